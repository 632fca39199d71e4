"""The forms' sizes and where their controls are, in pixels of the client area (twips / 15), as
rectangles (left, top, width, height). The real-window drivers' own record of the layout."""


def _pixels(left, top, width, height):
    return (left // 15, top // 15, width // 15, height // 15)


MAIN_FORM = (725, 531)
TITLE_FORM = (602, 519)

# The main form: six rows of settings, the second column without the final time's row.
_ROWS = (360, 720, 1080, 1440, 1800, 2160)
SCROLL_BARS = [_pixels(2280, top, 1455, 255) for top in _ROWS] + [
    _pixels(5400, top, 1455, 255) for top in _ROWS[:5]]
MIRRORS = [_pixels(3960, top, 1215, 285) for top in _ROWS] + [
    _pixels(7080, top, 1455, 285) for top in _ROWS[:5]]
READOUTS = [_pixels(left, top, 1095, 285) for left in (2160, 3600)
            for top in (3120, 3600, 4080, 4560)]
ACEPTAR = _pixels(9000, 480, 1575, 375)
REGRESAR = _pixels(9000, 1440, 1575, 375)
PLOT = _pixels(4800, 2880, 6000, 5000)

# The title form.
EMBLEM = _pixels(3120, 240, 2430, 2130)
CONTINUAR = _pixels(840, 6600, 2895, 615)
SALIR = _pixels(5160, 6600, 2895, 615)


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def inside(rect, x, y, margin=0):
    left, top, width, height = rect
    return (left - margin <= x < left + width + margin
            and top - margin <= y < top + height + margin)
