"""The forms' sizes and where their controls are, in pixels of the client area, as rectangles
(left, top, width, height): their twips / 15 at 100 %, and at a zoom their twips times the zoom,
each number rounded by itself as the program rounds it. The real-window drivers' own record of the
layout."""

from fractions import Fraction
import math


def pixels(twips, zoom=1):
    """Lengths in twips as pixels at a zoom (a binary fraction), each rounded to the nearest, a
    half up."""
    return tuple(math.floor(Fraction(t) * Fraction(zoom) / 15 + Fraction(1, 2)) for t in twips)


class Layout:
    """Both forms at one zoom."""

    def __init__(self, zoom=1):
        def at(*twips):
            return pixels(twips, zoom)

        self.zoom = zoom
        self.main_form = at(10875, 7965)
        self.title_form = at(9030, 7785)
        # The main form: six rows of settings, the second column without the final time's row.
        rows = (360, 720, 1080, 1440, 1800, 2160)
        self.scroll_bars = [at(2280, top, 1455, 255) for top in rows] + [
            at(5400, top, 1455, 255) for top in rows[:5]]
        self.mirrors = [at(3960, top, 1215, 285) for top in rows] + [
            at(7080, top, 1455, 285) for top in rows[:5]]
        self.readouts = [at(left, top, 1095, 285) for left in (2160, 3600)
                         for top in (3120, 3600, 4080, 4560)]
        self.aceptar = at(9000, 480, 1575, 375)
        self.regresar = at(9000, 1440, 1575, 375)
        self.plot = at(4800, 2880, 6000, 5000)
        # The title form.
        self.emblem = at(3120, 240, 2430, 2130)
        self.continuar = at(840, 6600, 2895, 615)
        self.salir = at(5160, 6600, 2895, 615)


def zoom_of(form, size):
    """The zoom, a multiple of 1/16 from 1 to 4, at which a form ("main_form" or "title_form")
    has this client size (width, height); None if at none."""
    for sixteenths in range(16, 65):
        zoom = Fraction(sixteenths, 16)
        if getattr(Layout(zoom), form) == tuple(size):
            return zoom
    return None


_AT_100 = Layout()
MAIN_FORM = _AT_100.main_form
TITLE_FORM = _AT_100.title_form
CONTINUAR = _AT_100.continuar


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def inside(rect, x, y, margin=0):
    left, top, width, height = rect
    return (left - margin <= x < left + width + margin
            and top - margin <= y < top + height + margin)
