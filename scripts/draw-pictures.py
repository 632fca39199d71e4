#!/usr/bin/env python3
"""Draws Quiravel's two pictures from scratch and writes them to ui/resources/.

- quiravel.xpm / quiravel.png: the 32 x 32 window icon, in at most 16
  colours of the classic 16-colour palette: a high blue trajectory ending
  in a red ball and a lower green one, both leaving the origin of black
  axes with arrow heads, on a white rounded tile with a grey rim.
- quiravel-48.png ... quiravel-256.png: the same icon for the desktop's
  icon theme at 48, 64, 128 and 256 pixels, drawn anti-aliased from the
  icon's own geometry in its 32-pixel design units.
- emblem.png: the 162 x 142 emblem of the title window. Two trajectories,
  a high blue one and a flatter green one, leave a small launcher and fly
  over black axes with ticks on light graph paper; each has a ball in
  flight, with its remaining path dashed and its landing point crossed.

Everything is drawn here with signed distances (anti-aliased for the
emblem, hard-edged for the icon); only the Python standard library is used.

Run from the repository root:
    python3 scripts/draw-pictures.py
"""

import math
import os
import struct
import zlib

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "resources")

# The classic 16-colour palette.
PALETTE = {
    "black": (0, 0, 0),
    "maroon": (128, 0, 0),
    "green": (0, 128, 0),
    "olive": (128, 128, 0),
    "navy": (0, 0, 128),
    "purple": (128, 0, 128),
    "teal": (0, 128, 128),
    "silver": (192, 192, 192),
    "grey": (128, 128, 128),
    "red": (255, 0, 0),
    "lime": (0, 255, 0),
    "yellow": (255, 255, 0),
    "blue": (0, 0, 255),
    "fuchsia": (255, 0, 255),
    "aqua": (0, 255, 255),
    "white": (255, 255, 255),
}


# --------------------------------------------------------------------------
# Geometry helpers
# --------------------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def seg_dist(px, py, ax, ay, bx, by):
    """Distance from point p to segment ab."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    t = 0.0 if ll == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / ll)
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


def polygon_sdist(px, py, pts):
    """Signed distance to a closed polygon (negative inside)."""
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = min(d, seg_dist(px, py, ax, ay, bx, by))
        if (ay > py) != (by > py):
            xc = ax + (py - ay) * (bx - ax) / (by - ay)
            if px < xc:
                inside = not inside
    return -d if inside else d


def rounded_rect_sdist(px, py, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def parabola(x0, y0, rng, height, t0=0.0, t1=1.0, steps=80):
    """Points of a trajectory leaving (x0, y0), landing rng to the right and
    peaking height above (screen y grows downwards), for the fraction t0..t1
    of its horizontal extent."""
    pts = []
    for i in range(steps + 1):
        t = t0 + (t1 - t0) * i / steps
        pts.append((x0 + rng * t, y0 - 4.0 * height * t * (1.0 - t)))
    return pts


def split_dashes(pts, dash, gap, phase=0.0):
    """Cuts a polyline into dashes of length dash separated by gap."""
    out, cur = [], []
    period = dash + gap
    pos = phase
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        seg = math.hypot(bx - ax, by - ay)
        done = 0.0
        while done < seg:
            in_dash = (pos % period) < dash
            left = (dash - pos % period) if in_dash else (period - pos % period)
            step = min(left, seg - done)
            t0, t1 = done / seg, (done + step) / seg
            p0 = (ax + (bx - ax) * t0, ay + (by - ay) * t0)
            p1 = (ax + (bx - ax) * t1, ay + (by - ay) * t1)
            if in_dash:
                if not cur:
                    cur.append(p0)
                cur.append(p1)
            elif cur:
                out.append(cur)
                cur = []
            done += step
            pos += step
    if cur:
        out.append(cur)
    return out


# --------------------------------------------------------------------------
# Canvas: coverage from signed distance, blended (soft) or thresholded (hard)
# --------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255, 255), hard=False):
        self.w, self.h, self.hard = w, h, hard
        self.px = [[list(map(float, bg)) for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, colour, a):
        if self.hard:
            if a < 0.5:
                return
            a = 1.0
        if a <= 0.0:
            return
        p = self.px[y][x]
        ca = colour[3] / 255.0 if len(colour) > 3 else 1.0
        a *= ca
        # "over" with straight alpha
        da = p[3] / 255.0
        oa = a + da * (1.0 - a)
        if oa <= 0.0:
            p[:] = [0.0, 0.0, 0.0, 0.0]
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * da * (1.0 - a)) / oa
        p[3] = oa * 255.0

    def _area(self, x0, y0, x1, y1):
        xa, ya = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        xb, yb = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        return range(ya, yb), range(xa, xb)

    def fill_sdf(self, sdf, bbox, colour):
        """Fills where sdf(x, y) < 0; colour may be a function of (x, y)."""
        rows, cols = self._area(*bbox)
        for y in rows:
            for x in cols:
                cx, cy = x + 0.5, y + 0.5
                a = clamp(0.5 - sdf(cx, cy))
                if a > 0.0:
                    c = colour(cx, cy) if callable(colour) else colour
                    self.blend(x, y, c, a)

    def stroke(self, polylines, width, colour):
        """Strokes one or more polylines with round joins and caps."""
        if polylines and isinstance(polylines[0][0], (int, float)):
            polylines = [polylines]
        hw = width / 2.0
        dist = {}
        for pts in polylines:
            if len(pts) == 1:
                pts = [pts[0], pts[0]]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                rows, cols = self._area(min(ax, bx) - hw - 1, min(ay, by) - hw - 1,
                                        max(ax, bx) + hw + 1, max(ay, by) + hw + 1)
                for y in rows:
                    for x in cols:
                        d = seg_dist(x + 0.5, y + 0.5, ax, ay, bx, by)
                        if d < dist.get((x, y), 1e9):
                            dist[(x, y)] = d
        for (x, y), d in dist.items():
            a = clamp(hw - d + 0.5)
            if a > 0.0:
                self.blend(x, y, colour, a)

    def circle(self, cx, cy, r, colour):
        self.fill_sdf(lambda x, y: math.hypot(x - cx, y - cy) - r,
                      (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), colour)

    def polygon(self, pts, colour):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill_sdf(lambda x, y: polygon_sdist(x, y, pts),
                      (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1), colour)

    def set(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = list(map(float, colour)) + ([255.0] if len(colour) == 3 else [])

    def rgba_rows(self):
        return [[tuple(int(round(clamp(v, 0, 255))) for v in p) for p in row]
                for row in self.px]


# --------------------------------------------------------------------------
# File writers
# --------------------------------------------------------------------------

def write_png(path, rows, alpha):
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for p in row:
            raw.extend(p[:4] if alpha else p[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def write_xpm(path, name, rows):
    h, w = len(rows), len(rows[0])
    colours = []
    for row in rows:
        for p in row:
            key = p if p[3] else (0, 0, 0, 0)
            if key not in colours:
                colours.append(key)
    keys = " .#+@$%&*=-;>,'o"  # one character per colour, at most 16
    assert len(colours) <= len(keys), len(colours)
    code = {c: keys[i] for i, c in enumerate(colours)}
    lines = ["/* XPM */", "static const char *const %s[] = {" % name,
             '"%d %d %d 1",' % (w, h, len(colours))]
    for c in colours:
        value = "None" if c[3] == 0 else "#%02X%02X%02X" % c[:3]
        lines.append('"%s c %s",' % (code[c], value))
    for i, row in enumerate(rows):
        s = "".join(code[p if p[3] else (0, 0, 0, 0)] for p in row)
        lines.append('"%s"%s' % (s, "," if i < h - 1 else ""))
    lines.append("};")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------------
# The window icon, 32 x 32, classic palette only
# --------------------------------------------------------------------------

def pixel_arc(c, x0, y0, rng, hgt, t0, t1, colour, keep):
    """Draws part of a trajectory (see parabola) as a crisp line two pixels
    thick: column by column where it is flatter than 45 degrees, row by row
    where it is steeper."""
    def height(u):
        return y0 - 4.0 * hgt * u * (1.0 - u)

    flat = rng / (8.0 * hgt)   # |slope| <= 1 for |u - 0.5| <= flat
    pixels = set()
    for px in range(c.w):
        u = (px + 0.5 - x0) / rng
        if t0 <= u <= t1 and abs(u - 0.5) <= flat:
            py = int(round(height(u)))
            pixels.update({(px, py - 1), (px, py)})
    for py in range(c.h):
        k = 1.0 - (y0 - (py + 0.5)) / hgt
        if k < 0:
            continue
        for u in ((1.0 - math.sqrt(k)) / 2.0, (1.0 + math.sqrt(k)) / 2.0):
            if t0 <= u <= t1 and abs(u - 0.5) > flat:
                px = int(round(x0 + rng * u))
                pixels.update({(px - 1, py), (px, py)})
    for px, py in pixels:
        if keep(px, py):
            c.set(px, py, colour)


# The icon's two trajectories, in pixels: range, peak height and, for the
# blue one, how far along its range the ball is.
GREEN_RANGE, GREEN_HEIGHT = 16.0, 10.0
BLUE_RANGE, BLUE_HEIGHT, BLUE_BALL = 22.0, 18.0, 0.80


def draw_icon():
    P = PALETTE
    c = Canvas(32, 32, bg=(0, 0, 0, 0), hard=True)

    # White rounded tile with a grey rim.
    c.fill_sdf(lambda x, y: rounded_rect_sdist(x, y, 0, 0, 32, 32, 5.5),
               (0, 0, 32, 32), P["grey"])
    c.fill_sdf(lambda x, y: rounded_rect_sdist(x, y, 1, 1, 31, 31, 4.5),
               (0, 0, 32, 32), P["white"])

    # Axes: y axis in column ox, x axis in row oy, with filled arrow heads.
    ox, oy = 4, 27
    for y in range(5, oy + 1):
        c.set(ox, y, P["black"])
    for x in range(ox, 27):
        c.set(x, oy, P["black"])
    for d in (0, 1, 2):
        for e in range(-d, d + 1):
            c.set(ox + e, 3 + d, P["black"])
            c.set(28 - d, oy + e, P["black"])

    # Only the first quadrant is drawn on, leaving the axes clear.
    inside = lambda x, y: x > ox and y < oy
    x0, y0 = ox + 2.0, float(oy)

    # A short, low green trajectory.
    pixel_arc(c, x0, y0, GREEN_RANGE, GREEN_HEIGHT, 0.0, 1.0, P["green"], inside)

    # A long, high blue one, flown up to the ball.
    rng, hgt, tb = BLUE_RANGE, BLUE_HEIGHT, BLUE_BALL
    pixel_arc(c, x0, y0, rng, hgt, 0.0, tb, P["blue"], inside)

    # The ball: a 7 x 7 sprite, lit from the upper left.
    sprite = ["..rrr..",
              ".rrrrr.",
              "rrwrrrm",
              "rrrrrrm",
              "rrrrrmm",
              ".rrrmm.",
              "..mmm.."]
    inks = {"r": P["red"], "m": P["maroon"], "w": P["white"]}
    bx = int(round(x0 + rng * tb)) - 3
    by = int(round(y0 - 4 * hgt * tb * (1 - tb))) - 3
    for j, row in enumerate(sprite):
        for i, ch in enumerate(row):
            if ch in inks:
                c.set(bx + i, by + j, inks[ch])
    return c.rgba_rows()


# --------------------------------------------------------------------------
# The icon at the icon theme's larger sizes
# --------------------------------------------------------------------------

THEME_ICON_SIZES = (48, 64, 128, 256)


def draw_theme_icon(size):
    """The window icon's picture, anti-aliased at size x size: every length is
    in the 32-pixel icon's units (a pixel's centre at n + 0.5) scaled to size."""
    P = PALETTE
    k = size / 32.0
    c = Canvas(size, size, bg=(0, 0, 0, 0))

    def box(x0, y0, x1, y1):
        return (x0 * k, y0 * k, x1 * k, y1 * k)

    c.fill_sdf(lambda x, y: rounded_rect_sdist(x, y, 0, 0, size, size, 5.5 * k),
               box(0, 0, 32, 32), P["grey"])
    c.fill_sdf(lambda x, y: rounded_rect_sdist(x, y, k, k, 31 * k, 31 * k, 4.5 * k),
               box(0, 0, 32, 32), P["white"])

    ox, oy = 4, 27
    x0, y0 = ox + 2.0, float(oy)

    def path(rng, hgt, t1):
        return [(x * k, y * k) for x, y in parabola(x0, y0, rng, hgt, 0.0, t1, 120)]

    # The trajectories run two icon pixels wide, under the axes.
    c.stroke(path(GREEN_RANGE, GREEN_HEIGHT, 1.0), 2.0 * k, P["green"])
    c.stroke(path(BLUE_RANGE, BLUE_HEIGHT, BLUE_BALL), 2.0 * k, P["blue"])

    # Axes one icon pixel wide, through the centres of column ox and row oy.
    ax, ay = (ox + 0.5) * k, (oy + 0.5) * k
    c.stroke([(ax, 5 * k), (ax, ay)], k, P["black"])
    c.stroke([(ax, ay), (27 * k, ay)], k, P["black"])
    c.polygon([(ax, 3 * k), (ax - 3 * k, 6 * k), (ax + 3 * k, 6 * k)], P["black"])
    c.polygon([(29 * k, ay), (26 * k, ay - 3 * k), (26 * k, ay + 3 * k)], P["black"])

    # The ball, where the 7 x 7 sprite of the small icon sits.
    tb = BLUE_BALL
    bx = (round(x0 + BLUE_RANGE * tb) + 0.5) * k
    by = (round(y0 - 4 * BLUE_HEIGHT * tb * (1 - tb)) + 0.5) * k
    r = 3.5 * k
    c.circle(bx, by, r, ball_shader(bx, by, r, P["red"]))
    return c.rgba_rows()


# --------------------------------------------------------------------------
# The emblem, 162 x 142
# --------------------------------------------------------------------------

BLUE = (0, 0, 225)
GREEN = (0, 225, 0)


def ball_shader(cx, cy, r, base):
    """A softly lit ball: lighter towards the upper left, darker at the rim."""
    hx, hy = cx - 0.35 * r, cy - 0.4 * r

    def shade(x, y):
        d = clamp(math.hypot(x - hx, y - hy) / (1.45 * r))
        light = 1.0 - d
        k = 0.55 + 0.45 * (1.0 - d * d)
        col = [base[i] * k + 255 * 0.55 * light ** 3 for i in range(3)]
        return tuple(clamp(v, 0, 255) for v in col)
    return shade


def draw_emblem():
    W, H = 162, 142
    c = Canvas(W, H)

    # Light background with a gentle vertical gradient.
    for y in range(H):
        t = y / (H - 1)
        col = (248 - 10 * t, 250 - 7 * t, 253 - 3 * t, 255)
        for x in range(W):
            c.px[y][x] = list(col)

    ox, oy = 17.0, 127.0          # origin of the axes
    step = 20.0                   # tick and grid spacing
    x_end, y_end = 150.0, 9.0     # where the axis arrows point

    # Faint graph paper inside the first quadrant.
    grid = (214, 224, 236)
    lines = []
    k = 1
    while ox + k * step < x_end - 6:
        lines.append([(ox + k * step, oy), (ox + k * step, y_end + 6)])
        k += 1
    k = 1
    while oy - k * step > y_end + 6:
        lines.append([(ox, oy - k * step), (x_end - 6, oy - k * step)])
        k += 1
    c.stroke(lines, 1.0, grid)

    # Ground shading below the x axis.
    c.fill_sdf(lambda x, y: max(oy - y, y - (oy + 6), ox - 10 - x, x - x_end),
               (ox - 10, oy, x_end, oy + 6),
               lambda x, y: (200, 208, 218, 255 * (1 - (y - oy) / 6) * 0.6))

    # Trajectories: (range, height, where the ball is, colour).
    flights = [
        (104.0, 96.0, 0.70, BLUE),
        (116.0, 50.0, 0.72, GREEN),
    ]
    for rng, hgt, tb, col in flights:
        flown = parabola(ox, oy, rng, hgt, 0.0, tb, 120)
        ahead = parabola(ox, oy, rng, hgt, tb, 1.0, 60)
        c.stroke(flown, 2.4, col)
        c.stroke(split_dashes(ahead, 3.5, 3.0, 1.5), 1.6, col)
        # Landing mark.
        lx = ox + rng
        c.stroke([(lx - 3, oy - 3), (lx + 3, oy + 3)], 1.4, col)
        c.stroke([(lx - 3, oy + 3), (lx + 3, oy - 3)], 1.4, col)

    # Axes with ticks and arrow heads.
    black = (0, 0, 0)
    c.stroke([(ox, oy + 4), (ox, y_end + 2)], 1.6, black)
    c.stroke([(ox - 4, oy), (x_end - 2, oy)], 1.6, black)
    c.polygon([(ox, y_end - 2), (ox - 4, y_end + 8), (ox + 4, y_end + 8)], black)
    c.polygon([(x_end + 2, oy), (x_end - 8, oy - 4), (x_end - 8, oy + 4)], black)
    ticks = []
    k = 1
    while ox + k * step < x_end - 8:
        ticks.append([(ox + k * step, oy - 3), (ox + k * step, oy + 3)])
        k += 1
    k = 1
    while oy - k * step > y_end + 8:
        ticks.append([(ox - 3, oy - k * step), (ox + 3, oy - k * step)])
        k += 1
    c.stroke(ticks, 1.3, black)

    # Launcher at the origin: a barrel on a rounded mount, aimed between the
    # two launch angles.
    ang = math.radians(66)
    px_, py_ = ox, oy - 3.0
    ux, uy = math.cos(ang), -math.sin(ang)
    barrel = [(px_, py_), (px_ + ux * 15.0, py_ + uy * 15.0)]
    c.stroke(barrel, 7.0, (38, 44, 54))
    c.stroke([barrel[0], (px_ + ux * 13.8, py_ + uy * 13.8)], 4.0, (96, 106, 122))
    c.fill_sdf(lambda x, y: max(math.hypot(x - ox, y - oy) - 9.0, y - oy),
               (ox - 10, oy - 10, ox + 10, oy + 1), (58, 66, 78))
    c.fill_sdf(lambda x, y: math.hypot(x - px_, y - py_) - 2.2,
               (px_ - 3, py_ - 3, px_ + 3, py_ + 3), (160, 170, 184))

    # Balls in flight, each ringed in white so it stands off its path.
    for rng, hgt, tb, col in flights:
        bx = ox + rng * tb
        by = oy - 4 * hgt * tb * (1 - tb)
        r = 5.0
        c.circle(bx, by, r + 1.2, (255, 255, 255, 255))
        c.circle(bx, by, r, ball_shader(bx, by, r, col))
    return c.rgba_rows()


# --------------------------------------------------------------------------

def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    icon = draw_icon()
    write_xpm(os.path.join(OUT_DIR, "quiravel.xpm"), "window_icon_xpm", icon)
    write_png(os.path.join(OUT_DIR, "quiravel.png"), icon, alpha=True)
    written = ["quiravel.xpm", "quiravel.png"]
    for size in THEME_ICON_SIZES:
        name = "quiravel-%d.png" % size
        write_png(os.path.join(OUT_DIR, name), draw_theme_icon(size), alpha=True)
        written.append(name)
    emblem = draw_emblem()
    write_png(os.path.join(OUT_DIR, "emblem.png"), emblem, alpha=False)
    written.append("emblem.png")
    print("wrote " + ", ".join("ui/resources/" + name for name in written))


if __name__ == "__main__":
    main()
