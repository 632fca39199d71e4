"""A small X client for the real-window tests, on libX11 and libXtst through ctypes.

It does what xdotool cannot, or not fast enough for hundreds of rounds: it closes a window as a
window manager's close box does (the WM_DELETE_WINDOW message), asks a window whether its
program answers (_NET_WM_PING), lists the mapped windows with a caption, and sends keys and mouse
input through the XTEST extension from one process.

As a command, for the shell scripts:
    x_client.py close WINDOW      sends WM_DELETE_WINDOW to the window
    x_client.py ping WINDOW       exits with 0 when the window's program answers within 10 s
"""

import ctypes
import select
import sys
import time

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_CLIENT_MESSAGE = 33
_IS_VIEWABLE = 2
_STRUCTURE_NOTIFY_MASK = 1 << 17
_ANY_PROPERTY_TYPE = 0


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", _Display),
        ("window", _Window),
        ("message_type", _Atom),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p),
        ("root", _Window),
        ("c_class", ctypes.c_int),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


def _declare(library, name, result, *arguments):
    function = getattr(library, name)
    function.restype = result
    function.argtypes = list(arguments)
    return function


_POINTER = ctypes.POINTER
_XOpenDisplay = _declare(_x11, "XOpenDisplay", _Display, ctypes.c_char_p)
_XCloseDisplay = _declare(_x11, "XCloseDisplay", ctypes.c_int, _Display)
_XDefaultRootWindow = _declare(_x11, "XDefaultRootWindow", _Window, _Display)
_XConnectionNumber = _declare(_x11, "XConnectionNumber", ctypes.c_int, _Display)
_XInternAtom = _declare(_x11, "XInternAtom", _Atom, _Display, ctypes.c_char_p, ctypes.c_int)
_XQueryTree = _declare(
    _x11, "XQueryTree", ctypes.c_int, _Display, _Window, _POINTER(_Window), _POINTER(_Window),
    _POINTER(_POINTER(_Window)), _POINTER(ctypes.c_uint))
_XFree = _declare(_x11, "XFree", ctypes.c_int, ctypes.c_void_p)
_XGetWindowAttributes = _declare(
    _x11, "XGetWindowAttributes", ctypes.c_int, _Display, _Window, _POINTER(_WindowAttributes))
_XGetWindowProperty = _declare(
    _x11, "XGetWindowProperty", ctypes.c_int, _Display, _Window, _Atom, ctypes.c_long,
    ctypes.c_long, ctypes.c_int, _Atom, _POINTER(_Atom), _POINTER(ctypes.c_int),
    _POINTER(ctypes.c_ulong), _POINTER(ctypes.c_ulong), _POINTER(ctypes.c_void_p))
_XGetInputFocus = _declare(
    _x11, "XGetInputFocus", ctypes.c_int, _Display, _POINTER(_Window), _POINTER(ctypes.c_int))
_XSendEvent = _declare(
    _x11, "XSendEvent", ctypes.c_int, _Display, _Window, ctypes.c_int, ctypes.c_long,
    _POINTER(_Event))
_XSelectInput = _declare(_x11, "XSelectInput", ctypes.c_int, _Display, _Window, ctypes.c_long)
_XPending = _declare(_x11, "XPending", ctypes.c_int, _Display)
_XNextEvent = _declare(_x11, "XNextEvent", ctypes.c_int, _Display, _POINTER(_Event))
_XSync = _declare(_x11, "XSync", ctypes.c_int, _Display, ctypes.c_int)
_XStringToKeysym = _declare(_x11, "XStringToKeysym", ctypes.c_ulong, ctypes.c_char_p)
_XKeysymToKeycode = _declare(_x11, "XKeysymToKeycode", ctypes.c_ubyte, _Display, ctypes.c_ulong)
_XKeycodeToKeysym = _declare(
    _x11, "XKeycodeToKeysym", ctypes.c_ulong, _Display, ctypes.c_ubyte, ctypes.c_int)
_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, _Display, ctypes.c_void_p)
_XSetErrorHandler = _declare(_x11, "XSetErrorHandler", ctypes.c_void_p, _ErrorHandler)
_XTestFakeKeyEvent = _declare(
    _xtst, "XTestFakeKeyEvent", ctypes.c_int, _Display, ctypes.c_uint, ctypes.c_int,
    ctypes.c_ulong)
_XTestFakeButtonEvent = _declare(
    _xtst, "XTestFakeButtonEvent", ctypes.c_int, _Display, ctypes.c_uint, ctypes.c_int,
    ctypes.c_ulong)
_XTestFakeMotionEvent = _declare(
    _xtst, "XTestFakeMotionEvent", ctypes.c_int, _Display, ctypes.c_int, ctypes.c_int,
    ctypes.c_int, ctypes.c_ulong)


# A window can go between two requests about it; its BadWindow must not end this process, as
# Xlib's own handler would.
@_ErrorHandler
def _ignore_error(_display, _event):
    return 0


_XSetErrorHandler(_ignore_error)

_MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


class NoAnswer(Exception):
    """The program did not answer a ping in time."""


class Window:
    """A mapped top-level window: its id and its client area on the screen."""

    def __init__(self, wid, x, y, width, height):
        self.id, self.x, self.y, self.width, self.height = wid, x, y, width, height

    def __repr__(self):
        return f"window 0x{self.id:x} {self.width}x{self.height}+{self.x}+{self.y}"


class XClient:
    """One connection to the X server of $DISPLAY."""

    def __init__(self):
        self._display = _XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self._root = _XDefaultRootWindow(self._display)
        self._atoms = {}
        self._ping_serial = 0
        # Answers to pings are sent to the root window, to the clients that watch its structure.
        _XSelectInput(self._display, self._root, _STRUCTURE_NOTIFY_MASK)
        _XSync(self._display, 0)

    def close_connection(self):
        _XCloseDisplay(self._display)

    def _atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _XInternAtom(self._display, name.encode(), 0)
        return self._atoms[name]

    def _name(self, wid):
        kind, unit, count, left = _Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _XGetWindowProperty(
            self._display, wid, self._atom("WM_NAME"), 0, 1024, 0, _ANY_PROPERTY_TYPE,
            ctypes.byref(kind), ctypes.byref(unit), ctypes.byref(count), ctypes.byref(left),
            ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        name = ctypes.string_at(data.value, count.value) if unit.value == 8 else b""
        _XFree(data)
        return name.decode("utf-8", "replace")

    def visible_windows(self, caption):
        """The viewable children of the root window whose WM_NAME is the caption."""
        root, parent = _Window(), _Window()
        children, count = _POINTER(_Window)(), ctypes.c_uint()
        if not _XQueryTree(self._display, self._root, ctypes.byref(root), ctypes.byref(parent),
                           ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            _XFree(children)
        windows = []
        for wid in ids:
            attributes = _WindowAttributes()
            if not _XGetWindowAttributes(self._display, wid, ctypes.byref(attributes)):
                continue
            if attributes.map_state == _IS_VIEWABLE and self._name(wid) == caption:
                windows.append(Window(wid, attributes.x, attributes.y, attributes.width,
                                      attributes.height))
        return windows

    def screen_size(self):
        attributes = _WindowAttributes()
        _XGetWindowAttributes(self._display, self._root, ctypes.byref(attributes))
        return attributes.width, attributes.height

    def _cardinals(self, wid, name):
        """The 32-bit values of a window's property, [] when it is not set."""
        kind, unit, count, left = _Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _XGetWindowProperty(
            self._display, wid, self._atom(name), 0, 1024, 0, _ANY_PROPERTY_TYPE,
            ctypes.byref(kind), ctypes.byref(unit), ctypes.byref(count), ctypes.byref(left),
            ctypes.byref(data))
        if status != 0 or not data.value:
            return []
        # Xlib hands 32-bit values as longs.
        values = list(ctypes.cast(data, _POINTER(ctypes.c_long))[:count.value]) \
            if unit.value == 32 else []
        _XFree(data)
        return values

    def available_area(self):
        """The part of the screen that windows may take, (left, top, width, height): the work
        area of the current desktop when a window manager sets _NET_WORKAREA, otherwise the
        whole root window, as Qt takes it."""
        workarea = self._cardinals(self._root, "_NET_WORKAREA")
        desktop = (self._cardinals(self._root, "_NET_CURRENT_DESKTOP") or [0])[0]
        if len(workarea) >= 4 * (desktop + 1):
            return tuple(workarea[4 * desktop:4 * desktop + 4])
        return (0, 0) + self.screen_size()

    def focus(self):
        """The window that has the keyboard focus."""
        wid, revert = _Window(), ctypes.c_int()
        _XGetInputFocus(self._display, ctypes.byref(wid), ctypes.byref(revert))
        return wid.value

    def _send_protocol(self, wid, protocol, *data):
        event = _Event()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = wid
        event.xclient.message_type = self._atom("WM_PROTOCOLS")
        event.xclient.format = 32
        values = (self._atom(protocol),) + data
        for i, value in enumerate(values):
            event.xclient.data[i] = value
        _XSendEvent(self._display, wid, 0, 0, ctypes.byref(event))
        _XSync(self._display, 0)

    def close(self, wid):
        """Asks the window to close, as the close box of a window manager does."""
        self._send_protocol(wid, "WM_DELETE_WINDOW", 0)

    def ping(self, wid, timeout):
        """Sends _NET_WM_PING to the window and waits for its program to send it back; the
        program answers only when its event loop has come to the message. Returns the seconds the
        answer took; raises NoAnswer after `timeout` seconds."""
        self._ping_serial += 1
        serial = self._ping_serial
        start = time.monotonic()
        self._send_protocol(wid, "_NET_WM_PING", serial, wid)
        deadline = start + timeout
        event = _Event()
        while True:
            while _XPending(self._display):
                _XNextEvent(self._display, ctypes.byref(event))
                message = event.xclient
                if (event.type == _CLIENT_MESSAGE
                        and message.data[0] == self._atom("_NET_WM_PING")
                        and message.data[1] == serial):
                    return time.monotonic() - start
            left = deadline - time.monotonic()
            if left <= 0:
                raise NoAnswer(f"no answer to a ping of window 0x{wid:x} in {timeout} s")
            select.select([_XConnectionNumber(self._display)], [], [], left)

    # Input through XTEST, as from the keyboard and the mouse.

    def _keycode(self, keysym_name):
        """The keycode of a keysym and whether it needs Shift, or None if no key has it."""
        if len(keysym_name) == 1 and " " <= keysym_name <= "~":
            keysym = ord(keysym_name)  # the keysyms of ASCII characters are their codes
        else:
            keysym = _XStringToKeysym(keysym_name.encode())
        if not keysym:
            return None
        code = _XKeysymToKeycode(self._display, keysym)
        if not code:
            return None
        return code, _XKeycodeToKeysym(self._display, code, 0) != keysym

    def key(self, combination):
        """Presses and releases a key given as xdotool names it: "Tab", "shift+Tab", "ctrl+v",
        "a", "A". Returns False if the keyboard has no such key."""
        *modifiers, name = combination.split("+") if combination != "+" else ["+"]
        found = self._keycode(name)
        if found is None:
            return False
        code, shifted = found
        held = [self._keycode(_MODIFIER_KEYS[m])[0] for m in modifiers]
        if shifted and "shift" not in modifiers:
            held.append(self._keycode("Shift_L")[0])
        for modifier in held:
            _XTestFakeKeyEvent(self._display, modifier, 1, 0)
        _XTestFakeKeyEvent(self._display, code, 1, 0)
        _XTestFakeKeyEvent(self._display, code, 0, 0)
        for modifier in reversed(held):
            _XTestFakeKeyEvent(self._display, modifier, 0, 0)
        _XSync(self._display, 0)
        return True

    def move(self, x, y):
        """Moves the pointer to (x, y) of the screen."""
        _XTestFakeMotionEvent(self._display, -1, x, y, 0)
        _XSync(self._display, 0)

    def button(self, number, press):
        _XTestFakeButtonEvent(self._display, number, 1 if press else 0, 0)
        _XSync(self._display, 0)

    def click(self, x, y, number=1, count=1):
        self.move(x, y)
        for _ in range(count):
            self.button(number, True)
            self.button(number, False)


def wait_for_form(client, caption, size, other_than=None, timeout=60):
    """Waits until the only mapped window with the caption has the size (width, height) and the
    keyboard focus, and is not the window `other_than`; returns it."""
    deadline = time.monotonic() + timeout
    while True:
        windows = client.visible_windows(caption)
        if (len(windows) == 1 and (windows[0].width, windows[0].height) == size
                and windows[0].id != other_than and client.focus() == windows[0].id):
            return windows[0]
        if time.monotonic() > deadline:
            raise TimeoutError(f"no form of {size[0]} x {size[1]} with the focus in {timeout} s;"
                               f" shown: {windows}")
        time.sleep(0.002)


def main(arguments):
    if len(arguments) != 2 or arguments[0] not in ("close", "ping"):
        sys.exit(__doc__)
    client = XClient()
    wid = int(arguments[1], 0)
    try:
        if arguments[0] == "close":
            client.close(wid)
        else:
            client.ping(wid, 60)
    except NoAnswer as error:
        sys.exit(str(error))
    finally:
        client.close_connection()


if __name__ == "__main__":
    main(sys.argv[1:])
