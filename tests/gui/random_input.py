"""Seeded random input on the real window: clicks, drags, the wheel, key storms, typed and pasted
text on the main form, the zoom's keys on both forms, the main form's close box, "Regresar" and
"Continuar", for a given time. Run by
tests/gui/random_input_test.sh, which starts the X server and the program; it ends with the main
form shown and focused, at 100 %. Every action is written to ACTION_LOG, and the same seed gives
the same actions. After every action every shown form must lie inside the screen's available area.

Usage: random_input.py PID CAPTION SECONDS SEED ACTION_LOG

It never ends the program: it never presses "Salir" and never closes the title form. It makes
sure the title form is shown only by its own deliberate actions, "Regresar" clicked and the main
form's close box, after which it waits for it, and leaves it only by clicking "Continuar"; so no
input meant for the main form reaches the title form, however slow the program is:
- no pointer button is pressed on or near "Regresar" but by that action, nor anywhere near the
  place of "Salir";
- no burst of keys holds both a key that moves the focus (Tab, the arrows) and one that presses
  the focused button (space, Return, Enter), and a burst that may press a button starts with a
  click that gives the focus to a text box or to "Aceptar";
- no context menu is opened but by a right click on a text box, and Escape closes it; the
  focus stays in that text box.
It follows the zoom: after every action it takes the zoom from the main form's size, and places
what it presses by the layout at that zoom.
"""

import math
import os
import random
import subprocess
import sys
import time

import x_client
from form_layout import Layout, inside, zoom_of

# Seconds the program may take to answer a ping, or to show a form: only a hang takes that long,
# however loaded the machine (XS_PATIENCE of x_session.sh).
ANSWER_TIMEOUT = 60
SALIR_MARGIN = 12
REGRESAR_MARGIN = 4

FOCUS_KEYS = ["Tab", "shift+Tab", "ISO_Left_Tab", "ctrl+Tab", "Left", "Right", "Up", "Down",
              "shift+Left", "shift+Right", "ctrl+Left", "ctrl+Right"]
PRESS_KEYS = ["space", "Return", "KP_Enter", "shift+space"]
# The keypad's 0 is left out: with NumLock off, as on this X server, it is another key.
ZOOM_KEYS = ["ctrl+plus", "ctrl+equal", "ctrl+KP_Add", "ctrl+minus", "ctrl+KP_Subtract",
             "ctrl+0"]
# No key that opens a window of its own, which takes the focus: F1 (the list of keys), and on the
# focused plot G (the graphs against time) and F5 (the presentation view).
NEUTRAL_KEYS = (
    list("abcdefhijklmnopqrstuvwxyzABCXYZ0123456789-+.,;:/*eE'\"!?()[]{}<>=_#$%&@^|~`\\")
    + ["BackSpace", "Delete", "Home", "End", "Prior", "Next", "Escape", "Insert",
       "shift+Home", "shift+End", "shift+Insert", "shift+Delete", "ctrl+Insert",
       "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+z", "ctrl+y", "ctrl+shift+z",
       "ctrl+BackSpace", "ctrl+Delete", "ctrl+Home", "ctrl+End", "alt+a", "alt+c", "alt+s",
       "alt+r", "ctrl+q", "ctrl+w", "F2", "F12"])

# Pieces of text to paste: digits and signs, accents, other scripts and directions, combining
# marks, joiners and direction overrides, astral characters, control characters.
TEXT_PIECES = [
    "0", "-0", "12", "-100", "3.5", "2,5", "1e308", "-1e-308", "NaN", "inf", "0x1F", " ",
    "áéíóúñÑüÜ¿¡", "Ελληνικά", "Кириллица", "עברית", "العربية", "हिन्दी", "中文字符", "日本語",
    "한국어", "ไทย", "\u0301\u0308\u20dd", "\u200d\u200c\u200b", "\u202e\u202d\u2066\u2069",
    "\U0001f680\U0001f469\u200d\U0001f52c", "\U00010348\U0001d11e", "\t", "\n", "\r\n",
    "\x00", "\x07\x1b[31m", "\ufffd", "\ufeff", "%s%n", "<b>x</b>", "' OR 1=1 --"]


class Failure(Exception):
    """The program ended, stopped answering, or showed what it should not."""


class RandomRun:
    def __init__(self, pid, caption, seed, log):
        self.pid, self.caption, self.log_file = pid, caption, log
        self.rng = random.Random(seed)
        self.client = x_client.XClient()
        self.start = time.monotonic()
        self.actions = 0
        self.counts = {}
        self.layout = Layout()
        self.main = x_client.wait_for_form(self.client, caption, self.layout.main_form,
                                           timeout=ANSWER_TIMEOUT)

    # Bookkeeping.

    def log(self, kind, text):
        self.actions += 1
        self.counts[kind] = self.counts.get(kind, 0) + 1
        self.log_file.write(f"{time.monotonic() - self.start:8.3f} {kind}: {text}\n")

    def check_alive(self):
        try:
            os.kill(self.pid, 0)
            with open(f"/proc/{self.pid}/stat", encoding="ascii") as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
        except (OSError, IndexError):
            state = "gone"
        if state in ("Z", "X", "gone"):
            raise Failure("the program ended during the random input")

    def ping(self, window):
        """Waits until the program's event loop has read the input sent before."""
        self.check_alive()
        try:
            self.client.ping(window.id, ANSWER_TIMEOUT)
        except x_client.NoAnswer as error:
            self.check_alive()
            raise Failure(f"the program does not answer: {error}") from error

    def resting(self):
        """Whether the program's main thread waits in poll(), which its event loop does only
        when nothing is left for it to do."""
        try:
            with open(f"/proc/{self.pid}/task/{self.pid}/stat", encoding="ascii") as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
            with open(f"/proc/{self.pid}/task/{self.pid}/wchan", encoding="ascii") as wchan:
                waits_in = wchan.read()
        except (OSError, IndexError):
            return False
        return state == "S" and "poll" in waits_in

    def settle(self, window):
        """Waits until the program has handled the input sent before, and asked the X server
        for what it changes on the screen. A ping alone does not tell: Qt answers it where it
        reads X events, and it goes on reading them while more come before it hands the input
        read with them on to the windows, so many pings can be answered first. Once a ping is
        answered the input before it has been read; once then the event loop rests, that input
        has been handled; the answer to a ping after that comes after what it asked for."""
        self.ping(window)
        deadline = time.monotonic() + ANSWER_TIMEOUT
        while not self.resting():
            self.check_alive()
            if time.monotonic() > deadline:
                raise Failure(f"the program did not come to rest in {ANSWER_TIMEOUT} s")
            time.sleep(0.001)
        self.ping(window)

    # Places on the screen.

    def salir(self):
        """Where "Salir" is on the screen, shown or not: the title form is centred on the
        available area (rounded down, as the program places it)."""
        left, top, width, height = self.client.available_area()
        form_width, form_height = self.layout.title_form
        form_left = math.floor(left + width / 2 - form_width / 2)
        form_top = math.floor(top + height / 2 - form_height / 2)
        x, y, salir_width, salir_height = self.layout.salir
        return form_left + x, form_top + y, salir_width, salir_height

    def screen_point(self, rect, window, margin=0, regresar=False):
        """A random point of a rectangle of the window's client area, on the screen, where no
        press can reach "Salir", nor "Regresar" of the main form unless asked for."""
        left, top, width, height = rect
        salir = self.salir()
        while True:
            x = window.x + self.rng.randrange(left - margin, left + width + margin)
            y = window.y + self.rng.randrange(top - margin, top + height + margin)
            near_regresar = window is self.main and inside(
                self.layout.regresar, x - window.x, y - window.y, REGRESAR_MARGIN)
            if not inside(salir, x, y, SALIR_MARGIN) and (regresar or not near_regresar):
                return x, y

    def main_target(self):
        """A place to press on the main form, mostly on a control."""
        rng, layout = self.rng, self.layout
        choice = rng.random()
        if choice < 0.3:
            rect, name = layout.scroll_bars[rng.randrange(len(layout.scroll_bars))], "scroll bar"
            # Its arrows are the first and last 16 pixels, at 100 %.
            if rng.random() < 0.5:
                arrow = round(16 * layout.zoom)
                end = rng.choice((0, rect[2] - arrow))
                rect, name = (rect[0] + end, rect[1], arrow, rect[3]), "scroll arrow"
        elif choice < 0.5:
            rect, name = layout.mirrors[rng.randrange(len(layout.mirrors))], "mirror box"
        elif choice < 0.6:
            rect, name = layout.readouts[rng.randrange(len(layout.readouts))], "readout"
        elif choice < 0.7:
            rect, name = layout.aceptar, "Aceptar"
        elif choice < 0.8:
            rect, name = layout.plot, "plot"
        else:
            rect, name = (0, 0) + layout.main_form, "anywhere"
        x, y = self.screen_point(rect, self.main)
        return x, y, name

    # Actions on the main form.

    def click(self):
        x, y, name = self.main_target()
        button = self.rng.choices((1, 2), (20, 1))[0]
        count = self.rng.choices((1, 2, 3), (16, 3, 1))[0]
        self.client.click(x, y, button, count)
        self.log("click", f"button {button} x{count} at {x},{y} ({name})")

    def drag(self):
        x, y, name = self.main_target()
        if name in ("scroll bar", "scroll arrow") or self.rng.random() < 0.5:
            end_x, end_y = x + self.rng.randint(-150, 150), y + self.rng.randint(-8, 8)
        else:
            end_x, end_y, _ = self.main_target()
        button = self.rng.choices((1, 2), (20, 1))[0]
        steps = self.rng.randint(1, 8)
        self.client.move(x, y)
        self.client.button(button, True)
        for step in range(1, steps + 1):
            self.client.move(x + (end_x - x) * step // steps, y + (end_y - y) * step // steps)
        self.client.button(button, False)
        self.log("drag", f"button {button} from {x},{y} ({name}) to {end_x},{end_y}")

    def wheel(self):
        x, y, name = self.main_target()
        button = self.rng.choice((4, 5, 6, 7))
        count = self.rng.randint(1, 10)
        self.client.click(x, y, button, count)
        self.log("wheel", f"button {button} x{count} at {x},{y} ({name})")

    def focus_on_known_control(self, buttons_too=True):
        """Clicks a text box, or "Aceptar", so that the keys that follow cannot press another
        button. Returns what was clicked."""
        boxes = self.layout.mirrors + self.layout.readouts
        if buttons_too and self.rng.random() < 0.2:
            rect, name = self.layout.aceptar, "Aceptar"
        else:
            rect, name = boxes[self.rng.randrange(len(boxes))], "text box"
        x, y = self.screen_point(rect, self.main, margin=-2)
        self.client.click(x, y)
        return f"{name} clicked at {x},{y}"

    def keys(self):
        """A burst of keys that either may move the focus or may press a button, never both."""
        rng = self.rng
        count = rng.choices((1, 3, 10, 30), (8, 4, 2, 1))[0]
        if rng.random() < 0.6:
            special, start = FOCUS_KEYS, ""
        else:
            special, start = PRESS_KEYS, self.focus_on_known_control() + ", then "
        names = [rng.choice(special) if rng.random() < 0.4 else rng.choice(NEUTRAL_KEYS)
                 for _ in range(count)]
        self.send_keys(names)
        self.log("keys", start + " ".join(names))

    def context_menu(self):
        """A text box's context menu: a few keys in it, then Escape."""
        boxes = self.layout.mirrors + self.layout.readouts
        x, y = self.screen_point(boxes[self.rng.randrange(len(boxes))], self.main, margin=-2)
        self.client.click(x, y, 3)
        # A key may have opened a submenu: one Escape for each.
        names = [self.rng.choice(NEUTRAL_KEYS) for _ in range(self.rng.randint(0, 4))]
        names += ["Escape", "Escape"]
        self.send_keys(names)
        self.log("menu", f"at {x},{y}, then " + " ".join(names))

    def zoom(self):
        """A few of the zoom's keys, on the main form."""
        names = [self.rng.choice(ZOOM_KEYS) for _ in range(self.rng.choice((1, 1, 2, 3)))]
        self.send_keys(names)
        self.settle(self.main)
        self.check_main_form_shown("zoom")
        self.log("zoom", f"{' '.join(names)}, then at {float(self.layout.zoom) * 100:g} %")

    def send_keys(self, names):
        for name in names:
            if not self.client.key(name):
                raise RuntimeError(f"the keyboard has no key {name}")

    def type_text(self):
        """Printable ASCII typed key by key into a text box."""
        start = self.focus_on_known_control(buttons_too=False)
        text = "".join(self.rng.choice(" -.,0123456789eE+abcxyz")
                       for _ in range(self.rng.randint(1, 40)))
        self.send_keys(list(text))
        self.log("type", f"{start}, then {text!r}")

    def random_text(self):
        rng = self.rng
        size = int(10 ** rng.uniform(0, 5.3))  # up to 200 000 characters
        if rng.random() < 0.02:
            size = 1_000_000
        pieces = []
        length = 0
        while length < size:
            piece = rng.choice(TEXT_PIECES) if rng.random() < 0.7 else str(rng.randint(-999, 999))
            pieces.append(piece)
            length += len(piece)
        return "".join(pieces)[:size]

    def set_selection(self, selection):
        text = self.random_text()
        data = text.encode("utf-8")
        if self.rng.random() < 0.05:
            data += bytes(self.rng.randrange(256) for _ in range(64))  # not UTF-8
        # xclip keeps the selection from the background until another client takes it.
        subprocess.run(["xclip", "-selection", selection, "-i"], input=data, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        return len(text)

    def paste(self):
        length = self.set_selection("clipboard")
        start = self.focus_on_known_control(False) + ", " if self.rng.random() < 0.5 else ""
        names = (["ctrl+a"] if self.rng.random() < 0.3 else []) + [
            self.rng.choice(("ctrl+v", "shift+Insert"))]
        self.send_keys(names)
        self.log("paste", f"{length} characters, {start}{' '.join(names)}")

    def middle_click_paste(self):
        length = self.set_selection("primary")
        x, y, name = self.main_target()
        self.client.click(x, y, 2)
        self.log("paste", f"{length} characters of the primary selection at {x},{y} ({name})")

    def close_main(self):
        self.client.close(self.main.id)
        self.log("close", f"the main form, {self.main}")

    def regresar(self):
        x, y = self.screen_point(self.layout.regresar, self.main, margin=-3, regresar=True)
        self.client.click(x, y)
        self.log("Regresar", f"click at {x},{y}")

    # The title form, and back to the main form.

    def check_forms_inside(self, after):
        """Every shown form lies inside the screen's available area, as the X server shows it
        now. Without a window manager, as here, a form has no frame and nothing reserves a part
        of the screen: the area is the whole root window, which Qt takes as the screen's
        available geometry too."""
        left, top, width, height = self.client.available_area()
        for window in self.client.visible_windows(self.caption):
            if not (left <= window.x and window.x + window.width <= left + width
                    and top <= window.y and window.y + window.height <= top + height):
                raise Failure(f"after {after}, {window} is not inside the available area"
                              f" {width}x{height}+{left}+{top}")

    def check_main_form_shown(self, action):
        """The main form alone is shown, at a zoom; it is followed where it goes."""
        windows = self.client.visible_windows(self.caption)
        if [w.id for w in windows] != [self.main.id]:
            raise Failure(f"after {action}, the main form alone should be shown;"
                          f" shown: {windows}")
        self.main = windows[0]
        zoom = zoom_of("main_form", (self.main.width, self.main.height))
        if zoom is None:
            raise Failure(f"after {action}, the main form is {self.main}, at no zoom")
        self.layout = Layout(zoom)

    def title_form_shown(self, action):
        """The title form, once it alone is shown, at a zoom; the layout follows that zoom."""
        windows = self.client.visible_windows(self.caption)
        zoom = zoom_of("title_form", (windows[0].width, windows[0].height)) \
            if len(windows) == 1 else None
        if zoom is None:
            raise Failure(f"after {action}, the title form alone should be shown at a zoom;"
                          f" shown: {windows}")
        self.layout = Layout(zoom)
        return windows[0]

    def leave_title_form(self):
        title = x_client.wait_for_form(self.client, self.caption, self.layout.title_form,
                                       timeout=ANSWER_TIMEOUT)
        self.check_forms_inside("the title form was shown")
        for _ in range(self.rng.choice((0, 0, 1, 2))):
            if self.rng.random() < 0.3:
                names = [self.rng.choice(ZOOM_KEYS) for _ in range(self.rng.choice((1, 2)))]
                self.send_keys(names)
                self.settle(title)
                title = self.title_form_shown("a zoom on the title form")
                self.log("title form", f"zoom {' '.join(names)}, then at"
                                       f" {float(self.layout.zoom) * 100:g} %")
                self.check_forms_inside("a zoom on the title form")
                continue
            layout = self.layout
            x, y = self.screen_point(self.rng.choice((layout.emblem, (0, 0) + layout.title_form)),
                                     title)
            if inside(layout.continuar, x - title.x, y - title.y):
                continue
            self.client.click(x, y)
            self.log("title form", f"click at {x},{y}")
            self.ping(title)
            self.check_forms_inside(f"a click at {x},{y} on the title form")
        x, y = self.screen_point(self.layout.continuar, title, margin=-4)
        self.client.click(x, y)
        self.log("Continuar", f"click at {x},{y}")
        self.main = x_client.wait_for_form(self.client, self.caption, self.layout.main_form,
                                           timeout=ANSWER_TIMEOUT)
        self.check_forms_inside("Continuar")

    def run(self, seconds):
        actions = [
            (self.click, 30), (self.drag, 12), (self.wheel, 8), (self.keys, 25),
            (self.type_text, 8), (self.paste, 6), (self.middle_click_paste, 3),
            (self.context_menu, 2), (self.zoom, 3), (self.close_main, 1.5),
            (self.regresar, 1.5)]
        functions, weights = zip(*actions)
        while time.monotonic() - self.start < seconds:
            action = self.rng.choices(functions, weights)[0]
            action()
            if action in (self.close_main, self.regresar):
                self.leave_title_form()
            else:
                # The zoom's own action waits for the program to settle; for the others a ping
                # is enough, and the input goes on while the program may still be handling it.
                self.ping(self.main)
                self.check_main_form_shown(action.__name__)
                self.check_forms_inside(action.__name__)
        self.settle(self.main)
        self.check_main_form_shown("the last action")
        self.check_forms_inside("the last action")
        # Back to 100 %, where the caller's own input expects the form.
        if self.layout.zoom != 1:
            self.send_keys(["ctrl+0"])
            self.log("zoom", "ctrl+0, at the end")
            self.layout = Layout()
            self.main = x_client.wait_for_form(self.client, self.caption, self.layout.main_form,
                                               timeout=ANSWER_TIMEOUT)
            self.check_forms_inside("ctrl+0 at the end")
        self.ping(self.main)


def main(arguments):
    if len(arguments) != 5:
        sys.exit(__doc__)
    pid, caption, seconds, seed, log_path = (int(arguments[0]), arguments[1],
                                            float(arguments[2]), int(arguments[3]),
                                            arguments[4])
    with open(log_path, "w", encoding="utf-8") as log:
        run = RandomRun(pid, caption, seed, log)
        try:
            run.run(seconds)
        except (Failure, TimeoutError) as error:
            sys.exit(f"FAIL after {run.actions} actions: {error}")
        finally:
            log.flush()
    spent = time.monotonic() - run.start
    kinds = ", ".join(f"{count} {kind}" for kind, count in sorted(run.counts.items()))
    print(f"{run.actions} actions in {spent:.1f} s, {run.actions / spent:.1f} a second: {kinds}")


if __name__ == "__main__":
    main(sys.argv[1:])
