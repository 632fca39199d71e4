"""An X client that takes the clipboard and the primary selection and never answers for them, as a
program that hangs while it owns them: each request for them is written to standard output, one
line "SELECTION TARGET PROPERTY", and left unanswered. The first line, "ready", says it owns
both. Runs until it is killed; its selections go with it. On libX11 through ctypes."""

import ctypes
import sys

_x11 = ctypes.CDLL("libX11.so.6")

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_SELECTION_REQUEST = 30
_CURRENT_TIME = 0


class _SelectionRequest(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", _Display),
        ("owner", _Window),
        ("requestor", _Window),
        ("selection", _Atom),
        ("target", _Atom),
        ("property", _Atom),
        ("time", ctypes.c_ulong),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselectionrequest", _SelectionRequest),
                ("pad", ctypes.c_long * 24)]


def _declare(name, result, *arguments):
    function = getattr(_x11, name)
    function.restype = result
    function.argtypes = list(arguments)
    return function


_XOpenDisplay = _declare("XOpenDisplay", _Display, ctypes.c_char_p)
_XDefaultRootWindow = _declare("XDefaultRootWindow", _Window, _Display)
_XCreateSimpleWindow = _declare(
    "XCreateSimpleWindow", _Window, _Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong)
_XInternAtom = _declare("XInternAtom", _Atom, _Display, ctypes.c_char_p, ctypes.c_int)
_XGetAtomName = _declare("XGetAtomName", ctypes.c_void_p, _Display, _Atom)
_XFree = _declare("XFree", ctypes.c_int, ctypes.c_void_p)
_XSetSelectionOwner = _declare(
    "XSetSelectionOwner", ctypes.c_int, _Display, _Atom, _Window, ctypes.c_ulong)
_XGetSelectionOwner = _declare("XGetSelectionOwner", _Window, _Display, _Atom)
_XNextEvent = _declare("XNextEvent", ctypes.c_int, _Display, ctypes.POINTER(_Event))


def _name(display, atom):
    if atom == 0:
        return "None"
    pointer = _XGetAtomName(display, atom)
    name = ctypes.string_at(pointer).decode()
    _XFree(pointer)
    return name


def main():
    display = _XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    window = _XCreateSimpleWindow(display, _XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    for selection in (b"CLIPBOARD", b"PRIMARY"):
        atom = _XInternAtom(display, selection, 0)
        _XSetSelectionOwner(display, atom, window, _CURRENT_TIME)
        if _XGetSelectionOwner(display, atom) != window:
            sys.exit(f"could not take {selection.decode()}")
    print("ready", flush=True)
    event = _Event()
    while True:
        _XNextEvent(display, ctypes.byref(event))
        if event.type == _SELECTION_REQUEST:
            request = event.xselectionrequest
            print(_name(display, request.selection), _name(display, request.target),
                  _name(display, request.property), flush=True)


if __name__ == "__main__":
    main()
