"""The house style: a pastel palette, soft outlines and the few shapes every
family draws with. Colours are (r, g, b) in 0..1."""

import math

import cairo


def rgb(hexcode):
    h = hexcode.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


# Pastel fills, in an order where neighbours differ in hue.
PASTELS = [rgb(c) for c in (
    "#f7a8c4", "#a8d8f7", "#fde28a", "#b9e4a8", "#cdb4f5", "#ffc49b", "#9fe6d8",
    "#f5b3e8", "#b4c6f7", "#f9d0a0", "#c9f0a6", "#f4a3a3", "#a7ecf2", "#e3c4f9",
    "#fff0a8", "#ffb8d9", "#b7f0c9", "#d5d9f9",
)]
# Deeper accents for patterns and details.
ACCENTS = [rgb(c) for c in (
    "#e5578a", "#4f9fe0", "#f3b72f", "#62b85a", "#9168e0", "#f28a3c", "#2fb5a0",
    "#d452b8", "#6077e0", "#d99a4e", "#86c24a", "#d95757", "#3fb6c9", "#b07be0",
)]
WHITE = (1.0, 1.0, 1.0)
CREAM = rgb("#fffaf2")
INK = rgb("#5b4a5e")          # the darkest line colour of the house style
GOLD = rgb("#ffd24a")
GOLD_DEEP = rgb("#e0a21a")
SILVER = rgb("#dfe6ef")
SKIN_LINE = rgb("#d9a7a0")


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def darker(c, t=0.38):
    """The soft outline of a fill: the fill pulled toward the ink."""
    return mix(c, INK, t)


def lighter(c, t=0.5):
    return mix(c, WHITE, t)


def pastel(i):
    return PASTELS[i % len(PASTELS)]


def accent(i):
    return ACCENTS[i % len(ACCENTS)]


class Pen:
    """A cairo context in layout units with the house line style."""

    def __init__(self, width, height, scale):
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.cr = cairo.Context(self.surface)
        self.cr.scale(scale, scale)
        self.cr.set_line_join(cairo.LINE_JOIN_ROUND)
        self.cr.set_line_cap(cairo.LINE_CAP_ROUND)
        self.line = 7.0

    # --- paths -------------------------------------------------------------
    def ellipse(self, cx, cy, rx, ry):
        cr = self.cr
        cr.save()
        cr.translate(cx, cy)
        cr.scale(max(rx, 0.01), max(ry, 0.01))
        cr.new_sub_path()
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()

    def rrect(self, x, y, w, h, r):
        cr = self.cr
        r = max(0.0, min(r, w / 2, h / 2))
        cr.new_sub_path()
        cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        cr.close_path()

    def poly(self, points, smooth=False):
        cr = self.cr
        if not smooth:
            cr.move_to(*points[0])
            for p in points[1:]:
                cr.line_to(*p)
            cr.close_path()
            return
        # A closed curve through the points' midpoints (soft corners).
        n = len(points)
        mids = [((points[i][0] + points[(i + 1) % n][0]) / 2,
                 (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
        cr.move_to(*mids[-1])
        for i in range(n):
            p, m = points[i], mids[i]
            cr.curve_to(p[0], p[1], p[0], p[1], m[0], m[1])
        cr.close_path()

    def star(self, cx, cy, r, points=5, inner=0.5, turn=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            a = turn + i * math.pi / points
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        self.poly(pts)

    def heart(self, cx, cy, s):
        cr = self.cr
        cr.move_to(cx, cy + s * 0.9)
        cr.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35)
        cr.curve_to(cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
        cr.close_path()

    def flower(self, cx, cy, r, petals=5):
        # One outline around all petals: the path is a union when filled
        # with the nonzero rule, so callers fill it as one shape.
        for i in range(petals):
            a = i * 2 * math.pi / petals
            self.ellipse(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, r * 0.45)

    # --- paint -------------------------------------------------------------
    def fill(self, colour, alpha=1.0, outline=None, width=None, keep=False):
        """Fill the current path and give it the soft outline."""
        cr = self.cr
        cr.set_source_rgba(*colour, alpha)
        if outline is False:
            cr.fill_preserve() if keep else cr.fill()
            return
        if alpha < 1:
            cr.fill_preserve()
            cr.set_source_rgba(*(outline or darker(colour)), alpha)
            cr.set_line_width(width or self.line)
            cr.stroke_preserve() if keep else cr.stroke()
            return
        # The outline goes under the fill, so overlapping sub-paths (petals,
        # feathers) read as one shape with one soft edge.
        path = cr.copy_path()
        cr.new_path()
        cr.append_path(path)
        cr.set_source_rgba(*(outline or darker(colour)), alpha)
        cr.set_line_width((width or self.line) * 2)
        cr.stroke()
        cr.append_path(path)
        cr.set_source_rgba(*colour, alpha)
        cr.fill_preserve() if keep else cr.fill()

    def stroke(self, colour, width=None, alpha=1.0):
        cr = self.cr
        cr.set_source_rgba(*colour, alpha)
        cr.set_line_width(width or self.line)
        cr.stroke()

    def shine(self, cx, cy, rx, ry, alpha=0.55):
        self.ellipse(cx, cy, rx, ry)
        self.fill(WHITE, alpha, outline=False)

    def pattern(self, kind, colour, x0, y0, x1, y1, size=40, alpha=0.9):
        """Paints a pattern over the current clip."""
        cr = self.cr
        cr.set_source_rgba(*colour, alpha)
        if kind == "stripes":
            cr.set_line_width(size * 0.35)
            x = x0 - (y1 - y0)
            while x < x1:
                cr.move_to(x, y1)
                cr.line_to(x + (y1 - y0), y0)
                x += size
            cr.stroke()
        elif kind == "hstripes":
            y = y0 + size / 2
            while y < y1:
                cr.rectangle(x0, y, x1 - x0, size * 0.4)
                y += size
            cr.fill()
        elif kind in ("dots", "hearts", "stars", "flowers"):
            row = 0
            y = y0 + size / 2
            while y < y1 + size:
                x = x0 + (size / 2 if row % 2 else 0)
                while x < x1 + size:
                    if kind == "dots":
                        self.ellipse(x, y, size * 0.17, size * 0.17)
                    elif kind == "hearts":
                        self.heart(x, y, size * 0.2)
                    elif kind == "stars":
                        self.star(x, y, size * 0.24)
                    else:
                        self.flower(x, y, size * 0.3)
                    cr.fill()
                    x += size
                y += size * 0.85
                row += 1
        elif kind == "checks":
            cr.set_source_rgba(*colour, alpha * 0.55)
            y = y0
            row = 0
            while y < y1:
                x = x0 + (size if row % 2 else 0)
                while x < x1:
                    cr.rectangle(x, y, size, size)
                    x += size * 2
                y += size
                row += 1
            cr.fill()
        # "plain" paints nothing

    def png(self):
        import io
        buf = io.BytesIO()
        self.surface.flush()
        self.surface.write_to_png(buf)
        return buf.getvalue()


PATTERNS = ["plain", "stripes", "dots", "checks", "hearts", "hstripes", "stars", "flowers"]


def variant(index, salt=0):
    """Colour, second colour and pattern of item `index`: neighbours differ."""
    base = pastel(index * 7 + salt)
    second = accent(index * 5 + salt * 3 + 2)
    pattern = PATTERNS[(index // 2 + salt) % len(PATTERNS)] if index % 3 else "plain"
    return base, second, pattern
