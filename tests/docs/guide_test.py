"""The documents against the repository and the screenshots' script:

- every local link of README.md and of docs/*.md leads somewhere: to a file or folder of the
  repository and, with a #anchor into a Markdown file, to one of its headings as GitHub makes their
  anchors;
- every image the guide, docs/guia.md, shows is one of the pictures of scripts/screenshots.sh
  (that it exists is a link that leads somewhere);
- the settings of each of those pictures are the guide's: the tables of settings between the
  picture and the heading or picture before it, in order, are the script's presses for it, value
  for value. A picture with no table of its own shows the presses of a picture before it that has
  them, and every table of settings comes before a picture.

Usage: guide_test.py SOURCE_DIR"""

import re
import sys
import unicodedata
from pathlib import Path
from urllib.parse import unquote

GUIDE = "docs/guia.md"
SCRIPT = "scripts/screenshots.sh"
SCREENSHOTS = "docs/screenshots"
# The form's labels of the rows of a table of settings, in the order of the bars: each row holds a
# setting of projectile 1 and of projectile 2, the last one the final time alone.
ROWS = ("Tiempo Inical", "Posición Horizontal Inicial", "Posición Vertical Inicial",
        "Ángulo Inicial", "Rapidez Inicial", "Tiempo Final")
TABLE_HEADER = ("Ajuste", "Proyectil 1", "Proyectil 2")
SETTINGS = 2 * len(ROWS) - 1

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$")
# [text](target) or ![alt](target), the text spanning lines, with at most one level of brackets
# inside it.
LINK = re.compile(r"(!?)\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\(\s*(<[^>]*>|[^\s()]*)(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(\S+)", re.MULTILINE)
HTML_ANCHOR = re.compile(r"<a\s[^>]*\b(?:id|name)=\"([^\"]+)\"", re.IGNORECASE)
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:|^//")

errors = []


def error(where, message):
    errors.append(f"{where}: {message}")


def without_code(text):
    """The text with its fenced code blocks and inline code spans blanked out, line for line, so
    that nothing in them reads as a link or a heading and line numbers stay."""
    lines = text.split("\n")
    fence = None
    for n, line in enumerate(lines):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            lines[n] = ""
        elif opening:
            fence = opening.group(1)
            lines[n] = ""
    text = "\n".join(lines)
    return re.sub(r"(`+)(?:(?!\1).)+?\1", lambda m: " " * len(m.group(0)), text, flags=re.DOTALL)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def slug(heading):
    """The anchor GitHub gives a heading: its text as shown, in lower case, without punctuation
    (anything but letters, digits, "_", "-" and spaces), spaces made hyphens."""
    shown = re.sub(r"!?\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\([^)]*\)", r"\1", heading)
    shown = re.sub(r"<[^>]+>", "", shown)
    shown = re.sub(r"(?<!\w)_+|_+(?!\w)", "", shown)  # emphasis, not a word's underscores
    shown = unicodedata.normalize("NFC", shown).lower()
    return re.sub(r"[^\w\- ]", "", shown).replace(" ", "-")


def anchors(text):
    """Every anchor of a Markdown text: its headings', a repeated one numbered as GitHub numbers
    it, and those of its HTML anchors."""
    found = set()
    seen = {}
    for line in without_code(text).split("\n"):
        heading = HEADING.match(line)
        if heading:
            base = slug(heading.group(2))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
    found.update(HTML_ANCHOR.findall(text))
    return found


def links(text):
    """(line, is an image, target) of every link and image of a Markdown text, those inside a
    link's text too, and of its reference definitions."""
    plain = without_code(text)
    found = []

    def scan(part, start):
        for match in LINK.finditer(part):
            target = match.group(3).strip("<>")
            found.append((line_of(plain, start + match.start()), match.group(1) == "!", target))
            scan(match.group(2), start + match.start(2))

    scan(plain, 0)
    for match in REFERENCE.finditer(plain):
        found.append((line_of(plain, match.start()), False, match.group(1)))
    return found


def check_links(root, document):
    """Every local link of the document leads to a file or folder of the repository, and an
    anchor to a heading of the Markdown file it names."""
    text = document.read_text(encoding="utf-8")
    name = document.relative_to(root)
    for line, _, target in links(text):
        if SCHEME.match(target):
            continue
        path, _, anchor = target.partition("#")
        where = f"{name}:{line}"
        linked = (document.parent / unquote(path)).resolve() if path else document
        if root not in linked.parents and linked != root:
            error(where, f"'{target}' leads out of the repository")
            continue
        if not linked.exists():
            error(where, f"'{target}': no file {linked.relative_to(root)}")
            continue
        if anchor and linked.suffix == ".md":
            if unquote(anchor) not in anchors(linked.read_text(encoding="utf-8")):
                error(where, f"'{target}': no heading of {linked.relative_to(root)} has the "
                      f"anchor #{unquote(anchor)}")


def script_pictures(root):
    """The pictures of the screenshots' script: {name: [press, ...]}, each press its settings as
    a tuple, from the table between <<'PICTURES' and PICTURES."""
    text = (root / SCRIPT).read_text(encoding="utf-8")
    table = re.search(r"<<'PICTURES'\n(.*?)^PICTURES$", text, re.MULTILINE | re.DOTALL)
    if not table:
        error(SCRIPT, "no table of pictures between <<'PICTURES' and PICTURES")
        return {}
    first = line_of(text, table.start(1))
    pictures = {}
    for n, line in enumerate(table.group(1).splitlines()):
        where = f"{SCRIPT}:{first + n}"
        fields = line.split("|")
        if len(fields) != 5:
            error(where, f"{len(fields)} fields, not 5 (name|keys before|presses|keys after|shot)")
            continue
        presses = []
        for press in filter(str.strip, fields[2].split(";")):
            values = press.split()
            if len(values) != SETTINGS or not all(re.fullmatch(r"-?\d+", v) for v in values):
                error(where, f"the press '{press.strip()}' is not {SETTINGS} integers")
                continue
            presses.append(tuple(int(v) for v in values))
        pictures[fields[0]] = presses
    return pictures


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def number(cell):
    cell = cell.replace("\u2212", "-")  # a typographic minus
    return int(cell) if re.fullmatch(r"-?\d+", cell) else None


def settings_table(lines, start, where):
    """The settings of the table whose header is lines[start], as a tuple in the order of the
    bars, or None when it is not one of settings as the guide writes them."""
    rows = []
    n = start + 2
    while n < len(lines) and lines[n].lstrip().startswith("|"):
        rows.append(cells(lines[n]))
        n += 1
    if start + 1 >= len(lines) or not re.fullmatch(r"\|?(\s*:?-+:?\s*\|){2}\s*:?-+:?\s*\|?",
                                                     lines[start + 1].strip()):
        error(where, "a table of settings without the line under its header")
        return None
    labels = tuple(row[0] for row in rows)
    if labels != ROWS:
        error(where, f"a table of settings with the rows {list(labels)}, not {list(ROWS)}")
        return None
    values = []
    for row, label in zip(rows, ROWS):
        wanted = 2 if label != ROWS[-1] else 1
        given = [number(cell) for cell in row[1:1 + wanted]]
        if len(row) != 3 or None in given or (wanted == 1 and row[2] != ""):
            error(where, f"the row '{label}' is {row[1:]}: it holds "
                  + ("two integers" if wanted == 2 else "one integer and an empty cell"))
            return None
        values.extend(given)
    return tuple(values)


def check_guide(root, pictures):
    """The guide's images are the script's pictures, and each shows the settings its tables give."""
    document = root / GUIDE
    text = document.read_text(encoding="utf-8")
    plain = without_code(text)
    lines = plain.split("\n")
    # The guide in order: ("heading",), ("table", settings), ("picture", name), by line.
    events = []
    for n, line in enumerate(lines):
        if HEADING.match(line):
            events.append((n + 1, "heading", None))
        elif line.lstrip().startswith("|") and tuple(cells(line)) == TABLE_HEADER:
            # A table that is wrong is said once, and so is not compared.
            events.append((n + 1, "table", settings_table(lines, n, f"{GUIDE}:{n + 1}")))
    screenshots = (root / SCREENSHOTS).resolve()
    for line, image, target in links(text):
        if not image or SCHEME.match(target):
            continue
        where = f"{GUIDE}:{line}"
        path = (document.parent / unquote(target.partition("#")[0])).resolve()
        if path.parent != screenshots or path.name not in pictures:
            error(where, f"the image '{target}' is none of the pictures of {SCRIPT}")
            continue
        events.append((line, "picture", path.name))
    events.sort(key=lambda event: event[0])

    given = {}  # the presses of each picture that has tables of its own
    tables = []
    for line, kind, value in events:
        where = f"{GUIDE}:{line}"
        if kind == "table":
            tables.append((line, value))
            continue
        if kind == "heading":
            for table_line, _ in tables:
                error(f"{GUIDE}:{table_line}", "a table of settings with no picture after it "
                      "before the next heading")
            tables = []
            continue
        wanted = pictures[value]
        shown = [settings for _, settings in tables]
        tables = []
        if None in shown:
            continue  # said already
        if shown:
            if shown != wanted:
                error(where, f"{value}: the guide's tables give the presses {shown}, "
                      f"{SCRIPT} presses {wanted}")
            else:
                print(f"ok: {value}: {len(shown)} press(es) as the guide's tables give them")
            given[value] = shown
        elif wanted in given.values():
            earlier = next(name for name, presses in given.items() if presses == wanted)
            print(f"ok: {value}: no table of its own, the presses of {earlier}")
        else:
            error(where, f"{value}: no table of settings before it, and its presses {wanted} are "
                  "those of no picture before it")
    for table_line, _ in tables:
        error(f"{GUIDE}:{table_line}", "a table of settings with no picture after it")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = Path(sys.argv[1]).resolve()
    documents = [root / "README.md", *sorted((root / "docs").rglob("*.md"))]
    for document in documents:
        check_links(root, document)
    print(f"checked the links of {', '.join(str(d.relative_to(root)) for d in documents)}")
    check_guide(root, script_pictures(root))
    for message in errors:
        print(f"FAIL: {message}", file=sys.stderr)
    if errors:
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
