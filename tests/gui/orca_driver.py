"""The program as a blind student meets it with Orca: what Orca speaks, read from its debug log.

Run by orca_test.sh inside a D-Bus session with an AT-SPI bus, a window manager and speech, on an
X server of its own:
    orca_driver.py PROGRAM WORK_DIR

It starts Orca, then the program in Spanish, and drives the program as a screen reader user
would: the keyboard through XTEST for Tab, Shift+Tab and R, and AT-SPI for what leaves the
focus where it is (grabbing the focus, setting scroll bars, pressing "Aceptar" through its
action). After each step it waits for Orca to say what the step should make it say, and checks:
  - Tab to an empty readout speaks its name;
  - a press that draws, with the plot focused, is answered with "Dibujado" and the final points,
    which have no parentheses, colons or semicolons; a refused press with "No se dibuja" and why;
  - the replay's "Repitiendo el vuelo", its pause, and a step of the paused replay with both
    projectiles' positions;
  - the keyboard's probe on the plot: each step of Home and Right is spoken as one utterance,
    the mark's text with its time, without colons, semicolons or equals signs;
  - F1 opens the list of keys: "Teclas" and its first row are spoken; Shift+F10 on the plot opens
    its menu with the first entry spoken;
  - a zoom step with the zoom it reaches, and a copy of the plot;
  - every readout and every mirror box is spoken with its whole number each time.

Orca writes its debug log through a pseudo-terminal, to which Python writes line by line (to a
file it would write in blocks); every line is kept in WORK_DIR/orca.log, and what Orca prints in
WORK_DIR/orca.out. Fails at once, saying why, when Orca ends before it speaks: Orca runs only one
of itself per user on the machine, and refuses to start beside another, which the driver then
names and leaves running. Exits with 77 when Orca runs but does not speak.
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import x_client  # noqa: E402

SKIP = 77
STEP_SECONDS = 60  # the longest any one step may take Orca to speak: a hang guard
START_SECONDS = 120  # the longest Orca may take to speak its first words
# What Orca 43 prints, and then exits with status 1, when another Orca of the user is running.
OTHER_ORCA_LINE = "Another screen reader process is already running"


class Failure(Exception):
    pass


class Speech:
    """What Orca speaks, as the texts of the SPEECH OUTPUT lines of its debug log, in order."""

    _LINE = re.compile(rb"SPEECH OUTPUT: '(.*)' ?\{")

    def __init__(self, log_path):
        self._master, self._slave = pty.openpty()
        tty.setraw(self._slave)
        self.terminal = os.ttyname(self._slave)
        self._log = open(log_path, "wb")
        self._spoken = []
        self._changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self._master, 1 << 16)
            except OSError:
                return
            if not data:
                return
            self._log.write(data)
            self._log.flush()
            *lines, pending = (pending + data).split(b"\n")
            with self._changed:
                for line in lines:
                    found = self._LINE.search(line)
                    if found:
                        self._spoken.append(found.group(1).decode("utf-8", "replace"))
                self._changed.notify_all()

    def mark(self):
        """Where what is spoken from now on starts."""
        with self._changed:
            return len(self._spoken)

    def since(self, mark):
        with self._changed:
            return list(self._spoken[mark:])

    def wait_for(self, mark, done, what, seconds=STEP_SECONDS):
        """Waits until done(texts spoken since mark) holds; returns those texts."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while not done(self._spoken[mark:]):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure(f"{what}: not spoken within {seconds} s; spoken since: "
                                  f"{self._spoken[mark:]}")
                self._changed.wait(left)
            return list(self._spoken[mark:])


class Output:
    """What a process prints, kept in a file and in memory as it comes."""

    def __init__(self, stream, path):
        self._stream = stream
        self._file = open(path, "wb")
        self._data = b""
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        for data in iter(lambda: self._stream.read1(1 << 16), b""):
            self._file.write(data)
            self._file.flush()
            with self._lock:
                self._data += data

    def text(self, seconds=0):
        """The output so far; with seconds, once the process has closed it or after that long."""
        if seconds:
            self._thread.join(seconds)
        with self._lock:
            return self._data.decode("utf-8", "replace")


def other_orcas(own):
    """The processes of this user named orca, but `own`, as Orca itself finds them (pgrep -u UID
    -x orca), with their command lines."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == own:
            continue
        try:
            with open(f"/proc/{entry}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
        except OSError:  # ended meanwhile
            continue
        if fields.get("Name", "").strip() == "orca" and \
                int(fields.get("Uid", "-1").split()[1]) == os.geteuid():
            found[int(entry)] = command
    return found


def wait_for_first_words(speech, orca, output):
    """Whether Orca speaks within START_SECONDS; raises Failure, saying why, when Orca ends
    first, as it does at once beside another Orca."""
    deadline = time.monotonic() + START_SECONDS
    while speech.mark() == 0:
        if orca.poll() is not None or OTHER_ORCA_LINE in output.text():
            try:
                status = orca.wait(10)
            except subprocess.TimeoutExpired:
                status = "none yet"
            printed = output.text(10).strip() or "nothing"
            if OTHER_ORCA_LINE not in printed:
                raise Failure(f"Orca ended before speaking, status {status}; it printed: "
                              f"{printed}")
            others = other_orcas(orca.pid)
            if others:
                running = ("another Orca of this user is running: " +
                           "; ".join(f"pid {pid} ({command})" for pid, command in others.items()) +
                           ". The test leaves it running: run the test once it has ended, or as "
                           "another user")
            else:
                running = "no other Orca of this user is running now: the one it met has ended"
            raise Failure(f"Orca refused to start, status {status}, as it does beside another "
                          f"Orca of the same user on this machine; {running}. Orca printed: "
                          f"{printed}")
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)
    return True


def said(text):
    """Whether one of the texts is `text`, give or take the period Orca ends an utterance with."""
    return lambda texts: any(t.rstrip(". ") == text.rstrip(". ") for t in texts)


def mentions(text):
    return lambda texts: any(text in t for t in texts)


class Program:
    """The program's accessible objects, found by name and role through AT-SPI."""

    def __init__(self, name):
        self._name = name
        self._app = None

    def find(self, name, role):
        app = self._application()
        stack = [app] if app else []
        while stack:
            node = stack.pop()
            if node.get_name() == name and node.get_role_name() == role:
                return node
            stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        raise Failure(f"no {role} named '{name}' in the program")

    def _application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == self._name:
                return app
        return None

    def shown(self):
        app = self._application()
        return app is not None and app.get_child_count() > 0


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"{what} within {seconds} s")
        time.sleep(0.05)


# The press: projectile 1 thrown level at 10 from the origin, projectile 2 dropped from x = -25,
# final time 2. Worked by hand: after 2 s projectile 1 is at x = 10 * 2 = 20, y = -4.9 * 2 * 2 =
# -19.6, with the velocity (10, -19.6): speed sqrt(100 + 384.16) = 22.004 and angle
# atan(-19.6 / 10) = -62.97 degrees; projectile 2 is at (-25, -19.6), falling straight down at
# 19.6. The plot spans x from -25 to 20 and y from -19.6 to 0. Both fall alike, level, so they are
# nearest at the start, 25 apart.
SETTINGS = {
    "Posición Horizontal Inicial, proyectil 2": -25,
    "Rapidez Inicial, proyectil 1": 10,
    "Tiempo Final": 2,
}
# What the press says at once: its final points, the letters named and a minus said.
DRAWN = ("Dibujado. Proyectil 1 termina en equis 20,0, ye menos 19,6. "
         "Proyectil 2 termina en equis menos 25,0, ye menos 19,6.")
# Projectile 1 launched at the final time, 2: nothing drawn.
LATE = "Tiempo Inical, proyectil 1"
REFUSED = "No se dibuja. El proyectil 1 sale en el tiempo final o después."
# The paused replay stepped back to its start, then one step on, to the time mark at 0.1: there
# projectile 1 is at x = 10 * 0.1 = 1, y = -4.9 * 0.01 = -0.049, projectile 2 at x = -25, y =
# -0.049, both shown with one decimal.
REPLAY_STEP = "t 0,1. Proyectil 1 equis 1,0, ye 0,0. Proyectil 2 equis menos 25,0, ye 0,0"
# More steps back than the flight has stops: 21 time marks and its key points, all within 2 s.
STEPS_BACK = 30
READOUTS = [
    ("Posición Horizontal Final, proyectil 1", "20,0"),
    ("Posición Horizontal Final, proyectil 2", "-25,0"),
    ("Posición Vertical Final, proyectil 1", "-19,6"),
    ("Posición Vertical Final, proyectil 2", "-19,6"),
    ("Ángulo Final, proyectil 1", "-63,0"),
    ("Ángulo Final, proyectil 2", "-90,0"),
    ("Rapidez Final, proyectil 1", "22,0"),
    ("Rapidez Final, proyectil 2", "19,6"),
]
# The keyboard's probe on projectile 1, worked by hand: its launch (the key point, its time with
# two decimals; the time mark at 0 is the same point and not a step of its own), then its time
# marks at 0.1, where x = 10 * 0.1 = 1, y = -4.9 * 0.01 = -0.049, vy = -0.98, the speed
# sqrt(100 + 0.9604) = 10.05 and the angle atan(-0.098) = -5.6 degrees, and at 0.2, where x = 2,
# y = -4.9 * 0.04 = -0.196, vy = -1.96, the speed sqrt(100 + 3.8416) = 10.19 and the angle
# atan(-0.196) = -11.1 degrees.
# A step says what changes from step to step: the time, the position and vy; the rest (vx, the
# speed and the angle) leads the plot's description, read with D or I.
PROBE_STEPS = [
    ("Home", "Proyectil 1, Lanzamiento, t 0,00, equis 0,0, ye 0,0, ve ye 0,0"),
    ("Right", "Proyectil 1, t 0,1, equis 1,0, ye 0,0, ve ye menos 1,0"),
    ("Right", "Proyectil 1, t 0,2, equis 2,0, ye menos 0,2, ve ye menos 2,0"),
]
# The first row's key of the list of keys that F1 opens (ui/forms/keys_dialog.cpp).
KEYS_FIRST_ROW = "Tab, Mayús+Tab"
# The first entry of the plot's menu, enabled on the test's screen.
MENU_FIRST_ENTRY = "Ampliar"
# The plot's menu's name, said as it opens (ui/forms/form1.cpp).
MENU_NAME = "Menú de la gráfica"
# The graphs against time, opened with G on the plot, the graph of x focused: Home puts the shared
# time on projectile 1's launch at 0, where projectile 2 is at x = -25, then Right on the time
# mark at 0.1, where projectile 1 is at x = 10 * 0.1 = 1 and projectile 2 still at -25 (dropped).
GRAPH_STEPS = [
    ("Home", "x frente a t, proyectil 1, t 0,0, x 0,0, proyectil 2, t 0,0, x -25,0"),
    ("Right", "x frente a t, proyectil 1, t 0,1, x 1,0, proyectil 2, t 0,1, x -25,0"),
]
# How long a step is watched after its utterance, for any other it would bring.
SETTLE_SECONDS = 1.5
# Each scroll bar then its mirror box, in the Tab order from the first bar.
ROWS = ["Tiempo Inical", "Posición Horizontal Inicial", "Posición Vertical Inicial",
        "Ángulo Inicial", "Rapidez Inicial"]
MIRRORS = [f"{row}, proyectil {n}" for row in ROWS for n in (1, 2)] + ["Tiempo Final"]


def numbers(text, name):
    """The numbers spoken in a text, leaving out those of the control's name."""
    return re.findall(r"-?\d+(?:,\d*)?", text.replace(name, ""))


class Walk:
    """The checks, each one printed; failures counted."""

    def __init__(self, speech, program, keys):
        self.speech, self.program, self.keys = speech, program, keys
        self.failures = 0

    def check(self, what, ok, detail=""):
        if ok:
            print(f"ok: {what}")
        else:
            print(f"FAIL: {what}: {detail}", file=sys.stderr)
            self.failures += 1

    def key(self, combination, then, what):
        """Presses a key and waits for what it should make Orca say."""
        mark = self.speech.mark()
        self.keys.key(combination)
        return self.speech.wait_for(mark, then, what)

    def focus(self, name, role):
        mark = self.speech.mark()
        Atspi.Component.grab_focus(self.program.find(name, role))
        self.speech.wait_for(mark, mentions(name), f"the focus on {name}")

    def step(self, what, action):
        """One check: the action raises Failure, or returns a detail of what failed, or None."""
        try:
            detail = action()
        except Failure as error:
            detail = str(error)
        self.check(what, detail is None, detail)

    def text_box(self, name, value, role="text"):
        """Tab to a box: Orca says its name, then its number, and every number it says is the
        box's whole one, after its name or before it (as a selection)."""
        named = f"{name} {role}"

        def after_name(texts):
            first = next((i for i, t in enumerate(texts) if named in t), None)
            return None if first is None else texts[first + 1:]

        def whole():
            spoken = self.key("Tab", lambda texts: after_name(texts), f"{name} and what follows")
            after = [n for t in after_name(spoken) for n in numbers(t, name)]
            if not after or any(n != value for t in spoken for n in numbers(t, name)):
                return f"spoken {spoken}"
            return None

        self.step(f"{name} is spoken whole ({value})", whole)

    def press(self, heard=DRAWN):
        for name, value in SETTINGS.items():
            Atspi.Value.set_current_value(self.program.find(name, "scroll bar"), value)
        mark = self.speech.mark()
        Atspi.Action.do_action(self.program.find("Aceptar", "push button"), 0)
        self.speech.wait_for(mark, said(heard), f"the press's {heard}")

    # Projectile 1 launched at the final time: refused, with the reason; then the bar put back and
    # the press drawn again, for the readouts that follow.
    def refused(self):
        late = self.program.find(LATE, "scroll bar")
        Atspi.Value.set_current_value(late, SETTINGS["Tiempo Final"])
        mark = self.speech.mark()
        Atspi.Action.do_action(self.program.find("Aceptar", "push button"), 0)
        self.speech.wait_for(mark, said(REFUSED), "the refusal")
        Atspi.Value.set_current_value(late, 0)
        self.press()

    # R, then Space once it is heard, which pauses the replay of 2 s wherever it is; the steps
    # back to its start, then one on, which says where both projectiles are then; Escape ends the
    # replay.
    def replay(self):
        self.key("r", said("Repitiendo el vuelo"), "the replay")
        self.key("space", mentions("Repetición en pausa"), "the pause")
        for _ in range(STEPS_BACK):
            self.keys.key("Left")
        self.key("Right", said(REPLAY_STEP), "the paused replay's step")
        self.keys.key("Escape")

    # A zoom step says the zoom it reaches; the reset says so; a copy of the plot says so.
    def zoom_and_copy(self):
        self.key("ctrl+plus", said("Ampliado al 125 por ciento"), "the zoom step")
        self.key("ctrl+0", said("Tamaño original"), "the zoom's reset")
        self.key("ctrl+c", said("Gráfica copiada"), "the copy")

    # Each step of the probe: one utterance, its text; then Esc hides it, saying nothing of it.
    def probe(self):
        for key, text in PROBE_STEPS:
            mark = self.speech.mark()
            self.keys.key(key)
            self.speech.wait_for(mark, said(text), f"the probe's step {key} to {text}")
            time.sleep(SETTLE_SECONDS)
            steps = [t for t in self.speech.since(mark) if "Proyectil" in t]
            if len(steps) != 1 or any(c in steps[0] for c in ":;="):
                return f"{key}: spoken {steps}"
        mark = self.speech.mark()
        self.keys.key("Escape")
        time.sleep(SETTLE_SECONDS)
        spoken = [t for t in self.speech.since(mark) if "Proyectil" in t]
        return f"Escape: spoken {spoken}" if spoken else None

    # F1 opens the list of keys: Orca says its name and its first row, key, place and what it
    # does; Esc closes it and the plot has the focus again.
    def keys_list(self):
        mark = self.speech.mark()
        self.keys.key("F1")
        try:
            self.speech.wait_for(mark, lambda texts: mentions("Teclas")(texts) and
                                 said(KEYS_FIRST_ROW)(texts), "«Teclas» and its first row")
        finally:
            mark = self.speech.mark()
            self.keys.key("Escape")
        self.speech.wait_for(mark, mentions("Gráfica chart"), "the plot again")

    # Shift+F10 opens the plot's menu, announced by its name (Orca 43 says nothing of a Qt popup
    # menu's own name), with its first entry active, which Orca reads; Esc closes it, back on the
    # plot.
    def plot_menu(self):
        mark = self.speech.mark()
        self.keys.key("shift+F10")
        try:
            self.speech.wait_for(mark, lambda texts: mentions(MENU_NAME)(texts) and
                                 said(MENU_FIRST_ENTRY)(texts), "the menu's name and first entry")
        finally:
            self.keys.key("Escape")
            time.sleep(SETTLE_SECONDS)
    # Each step of the keys on a graph: one utterance, the shared time's values; then G closes
    # the window and the focus is back on the plot.
    def graphs(self):
        self.key("g", mentions("x frente a t"), "the graphs' window, its graph of x focused")
        time.sleep(SETTLE_SECONDS)
        for key, text in GRAPH_STEPS:
            mark = self.speech.mark()
            self.keys.key(key)
            self.speech.wait_for(mark, said(text), f"the graph's step {key} to {text}")
            time.sleep(SETTLE_SECONDS)
            steps = [t for t in self.speech.since(mark) if "proyectil" in t]
            if len(steps) != 1 or any(c in steps[0] for c in ":;="):
                return f"{key}: spoken {steps}"
        self.key("g", mentions("Gráfica"), "the plot again, the window closed")
        return None

    def run(self):
        self.focus("Gráfica", "chart")
        # The readouts are only read: Orca names them "read only text".
        empty = f"{READOUTS[0][0]} read only text"
        self.step("Tab to an empty readout speaks its name",
                  lambda: self.key("Tab", mentions(empty), "the empty readout's name") and None)
        self.key("shift+Tab", mentions("Gráfica chart"), "the plot again")

        mark = self.speech.mark()
        self.step("a press with the plot focused is answered with its final points", self.press)
        described = [t for t in self.speech.since(mark) if "Proyectil" in t]
        self.check("the press spoken has no parentheses, colons or semicolons",
                   described and not any(c in t for t in described for c in "();:"),
                   f"spoken {described}")
        self.step("the replay, its pause and a step of it are spoken", self.replay)
        self.step("each step of the keyboard's probe is one utterance with its time", self.probe)
        self.step("F1 speaks «Teclas» and the list's first row; Esc goes back", self.keys_list)
        self.step("the plot's menu opened from the keyboard reads its first entry", self.plot_menu)
        self.step("each step of the keys on a graph against time is one utterance with the "
                  "shared time", self.graphs)
        self.step("a zoom step, its reset and a copy are spoken", self.zoom_and_copy)
        self.step("a refused press is spoken with its reason", self.refused)

        for name, value in READOUTS:
            self.text_box(name, value, "read only text")

        self.focus(MIRRORS[0], "scroll bar")
        for i, name in enumerate(MIRRORS):
            self.text_box(name, str(SETTINGS.get(name, 0)))
            if i + 1 < len(MIRRORS):
                bar = f"{MIRRORS[i + 1]} scroll bar"
                self.key("Tab", mentions(bar), bar)


def main(program_path, work):
    speech = Speech(os.path.join(work, "orca.log"))
    english = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    orca = subprocess.Popen(
        ["orca", "-u", os.path.join(work, "orca-settings"), f"--debug-file={speech.terminal}"],
        env=english, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = Output(orca.stdout, os.path.join(work, "orca.out"))
    program = None
    try:
        try:
            if not wait_for_first_words(speech, orca, output):
                print(f"SKIP: Orca runs but spoke nothing within {START_SECONDS} s",
                      file=sys.stderr)
                return SKIP
        except Failure as error:
            print(f"FAIL: {error}", file=sys.stderr)
            return 1
        spanish = dict(os.environ, LANG="es_ES.UTF-8", LC_ALL="es_ES.UTF-8",
                       QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for variable in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                         "QT_ENABLE_HIGHDPI_SCALING", "LANGUAGE"):
            spanish.pop(variable, None)
        mark = speech.mark()
        program = subprocess.Popen([program_path], env=spanish,
                                   stdout=open(os.path.join(work, "program.log"), "wb"),
                                   stderr=subprocess.STDOUT)
        quiravel = Program(os.path.basename(program_path))
        walk = Walk(speech, quiravel, x_client.XClient())
        try:
            wait_until(quiravel.shown, STEP_SECONDS, "the program's window on the AT-SPI bus")
            speech.wait_for(mark, mentions("Tiempo Inical, proyectil 1"),
                            "the first scroll bar, focused at start")
            walk.run()
        except Failure as error:
            walk.check("the walk", False, str(error))
        print(f"{walk.failures} failures")
        return 1 if walk.failures else 0
    finally:
        for process in (program, orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
