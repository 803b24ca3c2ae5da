"""The character: body, face, hair and every garment, each on the shared rig
canvas (tools/art/rig.py). Families the player tints (body, hair, brows,
wings, horns) are drawn in light tones so a tint colours them."""

import math

from . import rig
from .style import (ACCENTS, CREAM, GOLD, GOLD_DEEP, INK, SILVER, WHITE, Pen, accent, darker,
                    lighter, mix, pastel, rgb, variant)

CX = rig.CX
BODY = WHITE
BODY_LINE = rgb("#c9a9a0")
HAIR = rgb("#f6dfb8")
HAIR_LINE = rgb("#b58d66")
BROW = rgb("#c7a27c")
TINTABLE = rgb("#f4efe9")
SKIN = rgb("#fdeddf")


_category = [None]  # the category being drawn, for its picture size


def pen():
    w, h = rig.pixels_of(_category[0])
    p = Pen(w, h, w / rig.CANVAS[0])
    p.line = 9
    return p


def draw(category, *args):
    _category[0] = category
    try:
        return DRAW[category](*args)
    finally:
        _category[0] = None


def seed_of(index, compra):
    return index + (37 if compra else 0)


# --- body ------------------------------------------------------------------
def torso_path(p, widen=0, top=None, bottom=None):
    s, w, h = rig.SHOULDERS, rig.WAIST, rig.HIPS
    top = rig.SHOULDERS["y"] if top is None else top
    bottom = h["y"] if bottom is None else bottom
    p.poly([(CX - s["halfWidth"] - widen, top + 10), (CX - s["halfWidth"] + 30 - widen, top - 8),
            (CX + s["halfWidth"] - 30 + widen, top - 8), (CX + s["halfWidth"] + widen, top + 10),
            (CX + w["halfWidth"] + widen, w["y"]), (CX + h["halfWidth"] + widen, bottom),
            (CX - h["halfWidth"] - widen, bottom), (CX - w["halfWidth"] - widen, w["y"])],
           smooth=True)


def legs_path(p, top, bottom, half=None, flare=0):
    half = half or rig.LEGS["halfWidth"]
    for x in (rig.LEGS["left"], rig.LEGS["right"]):
        p.poly([(x - half - 4, top), (x + half + 4, top), (x + half + flare, bottom),
                (x - half - flare, bottom)])


def head(p, index, fill=BODY, line=BODY_LINE):
    hx, hy = rig.HEAD["center"]
    rx, ry = rig.HEAD["radius"]
    rx += (index % 3 - 1) * 8
    p.ellipse(hx, hy, rx, ry)
    p.fill(fill, outline=line)


def feet(p, fill=BODY, line=BODY_LINE):
    for x, d in ((rig.LEGS["left"], -1), (rig.LEGS["right"], 1)):
        p.ellipse(x + d * 14, rig.SOLES_Y - 38, 62, 40)
        p.fill(fill, outline=line)


def draw_cuerpo(index, compra=False, overlay=False):
    p = pen()
    if overlay:
        # A body's overlay: freckles, star marks or a heart tattoo in ink.
        kind = index % 3
        cr = p.cr
        if kind == 0:
            for i in range(7):
                x = CX - 120 + i * 40 + (i % 2) * 12
                p.ellipse(x, 470 + (i % 3) * 14, 6, 6)
            p.fill(rgb("#c58a6e"), 0.7, outline=False)
        elif kind == 1:
            p.star(CX + 110, 760, 30)
            p.fill(accent(index), 0.8, outline=False)
        else:
            p.heart(CX - 90, 780, 30)
            p.fill(accent(index + 3), 0.8, outline=False)
        del cr
        return p.png()
    legs_path(p, rig.HIPS["y"] - 40, rig.ANKLES_Y + 20)
    p.fill(BODY, outline=BODY_LINE)
    feet(p)
    torso_path(p, widen=(index % 4) * 3)
    p.fill(BODY, outline=BODY_LINE)
    n = rig.NECK
    p.rrect(CX - n["halfWidth"], n["top"] - 20, n["halfWidth"] * 2, n["bottom"] - n["top"] + 40, 20)
    p.fill(BODY, outline=False)
    head(p, index)
    # A soft chin shadow and a small nose so the face reads without makeup.
    p.ellipse(CX, 590, 60, 14)
    p.fill(BODY_LINE, 0.35, outline=False)
    nose = index % 4
    if nose == 0:
        p.ellipse(CX, 478, 7, 5)
        p.fill(BODY_LINE, 0.9, outline=False)
    elif nose == 1:
        p.cr.move_to(CX - 8, 480)
        p.cr.line_to(CX, 470)
        p.cr.line_to(CX + 8, 480)
        p.stroke(BODY_LINE, 5)
    elif nose == 2:
        p.ellipse(CX, 476, 12, 8)
        p.fill(rgb("#f4c4c4"), outline=BODY_LINE, width=4)
    if index % 5 == 3:
        p.ellipse(CX + 150, 520, 5, 5)
        p.fill(rgb("#b07a6a"), outline=False)
    # Knee and belly-button marks.
    for x in (rig.LEGS["left"], rig.LEGS["right"]):
        p.cr.arc(x, rig.KNEES_Y, 16, 0.3, math.pi - 0.3)
        p.stroke(BODY_LINE, 4, 0.7)
    p.ellipse(CX, 880, 5, 7)
    p.fill(BODY_LINE, 0.8, outline=False)
    return p.png()


def arm(p, side, length, fill=BODY, line=BODY_LINE, hand=True):
    """One arm from the shoulder to `length` of the way to the wrist (0..1)."""
    a = rig.ARMS
    sx, sy = a["shoulderLeft" if side < 0 else "shoulderRight"]
    ex, ey = a["elbowLeft" if side < 0 else "elbowRight"]
    wx, wy = a["wristLeft" if side < 0 else "wristRight"]
    cr = p.cr
    if length > 0:
        start = (sx + (wx - sx) * (1 - length), sy + (wy - sy) * (1 - length))
        if length > 0.55:
            cr.move_to(*start)
            cr.curve_to(ex, ey, ex, ey, wx, wy)
        else:
            cr.move_to(*start)
            cr.line_to(wx, wy)
        cr.set_source_rgb(*line)
        cr.set_line_width(a["halfWidth"] * 2 + 9)
        cr.stroke_preserve()
        cr.set_source_rgb(*fill)
        cr.set_line_width(a["halfWidth"] * 2 - 4)
        cr.stroke()
    if hand:
        p.ellipse(wx + side * 4, rig.HANDS_Y, 34, 38)
        p.fill(fill, outline=line)


def draw_manos(kind):
    """Arms by hand type: 0 hands only, 1 forearms, 2 whole arms."""
    p = pen()
    for side in (-1, 1):
        arm(p, side, (0.0, 0.5, 1.0)[kind])
    return p.png()


# --- face ------------------------------------------------------------------
def draw_ojos(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    iris = accent(s * 3 + 1)
    # Closed, smiling eyes are a rare cut.
    shape = s % 6
    if shape == 4 and s % 13 != 4:
        shape = 0
    rx, ry = rig.EYES["radius"]
    for side, (x, y) in ((-1, rig.EYES["left"]), (1, rig.EYES["right"])):
        if shape == 4:  # happy closed arcs
            p.cr.arc(x, y + 12, rx * 0.8, math.pi + 0.3, 2 * math.pi - 0.3)
            p.stroke(INK, 11)
            continue
        sy = ry * (0.72 if shape == 3 else 1.0)
        p.ellipse(x, y, rx, sy)
        p.fill(WHITE, outline=INK, width=7)
        p.ellipse(x, y + 6, rx * 0.72, sy * 0.8)
        p.fill(iris, outline=darker(iris, 0.5), width=4)
        if shape == 5:
            p.heart(x, y + 6, rx * 0.38)
            p.fill(darker(iris, 0.6), outline=False)
        elif shape == 2:
            p.star(x, y + 6, rx * 0.42)
            p.fill(darker(iris, 0.6), outline=False)
        else:
            p.ellipse(x, y + 8, rx * 0.34, sy * 0.4)
            p.fill(darker(iris, 0.7), outline=False)
        p.shine(x + side * -16, y - 18, 13, 15, 0.95)
        p.shine(x + side * 12, y + 22, 6, 6, 0.8)
        # Lashes: a thicker upper lid, flicks on the outer corner.
        p.cr.arc(x, y, rx + 2, math.pi + 0.2, 2 * math.pi - 0.2)
        p.stroke(INK, 12 if s % 2 else 9)
        if s % 3 != 1:
            p.cr.move_to(x + side * (rx - 4), y - 22)
            p.cr.line_to(x + side * (rx + 16), y - 40)
            p.stroke(INK, 7)
    return p.png()


def draw_cejas(index, compra=False):
    p = pen()
    tilt = ((index % 5) - 2) * 6
    thick = 8 + (index % 4) * 4
    curve = 10 + (index // 5 % 4) * 7
    for side, (x, _) in ((-1, rig.EYES["left"]), (1, rig.EYES["right"])):
        y = rig.BROWS_Y + (index // 20) * 6
        cr = p.cr
        cr.move_to(x - 46, y + tilt * -side * 0.5 + 6)
        cr.curve_to(x - 20, y - curve, x + 20, y - curve, x + 46, y + tilt * side * 0.5 + 6)
        cr.set_source_rgb(*darker(BROW, 0.3))
        cr.set_line_width(thick + 5)
        cr.stroke_preserve()
        cr.set_source_rgb(*BROW)
        cr.set_line_width(thick)
        cr.stroke()
    return p.png()


def draw_boca(index, compra=False):
    p = pen()
    x, y = rig.MOUTH
    kind = index % 7
    cr = p.cr
    red = rgb("#e66a7e")
    if kind == 0:
        cr.arc(x, y - 14, 30, 0.35, math.pi - 0.35)
        p.stroke(INK, 7)
    elif kind == 1:
        cr.move_to(x - 36, y - 8)
        cr.curve_to(x - 30, y + 38, x + 30, y + 38, x + 36, y - 8)
        cr.close_path()
        p.fill(red, outline=INK, width=6)
        p.ellipse(x, y + 14, 16, 8)
        p.fill(rgb("#f7a3b0"), outline=False)
    elif kind == 2:  # cat mouth
        cr.arc(x - 14, y - 6, 14, 0.2, math.pi - 0.2)
        cr.new_sub_path()
        cr.arc(x + 14, y - 6, 14, 0.2, math.pi - 0.2)
        p.stroke(INK, 7)
    elif kind == 3:
        p.ellipse(x, y, 14, 17)
        p.fill(red, outline=INK, width=6)
    elif kind == 4:  # tongue out
        cr.arc(x, y - 12, 28, 0.3, math.pi - 0.3)
        p.stroke(INK, 7)
        p.ellipse(x + 8, y + 14, 12, 14)
        p.fill(rgb("#f58fa0"), outline=INK, width=5)
    elif kind == 5:  # grin with teeth
        p.rrect(x - 34, y - 16, 68, 34, 16)
        p.fill(WHITE, outline=INK, width=6)
        cr.move_to(x - 30, y + 1)
        cr.line_to(x + 30, y + 1)
        p.stroke(INK, 3)
    else:
        cr.move_to(x - 26, y)
        cr.curve_to(x - 10, y + 10, x + 10, y - 10, x + 26, y)
        p.stroke(INK, 7)
    if index >= 7 and kind in (0, 2, 4, 6):
        # Later items add a little fang.
        p.poly([(x + 10, y - 2), (x + 22, y - 2), (x + 16, y + 12)])
        p.fill(WHITE, outline=INK, width=3)
    elif index >= 14:
        p.ellipse(x + 44, y - 10, 8, 8)
        p.fill(accent(index), 0.8, outline=False)
    return p.png()


def draw_blush(index, compra=False):
    p = pen()
    kind = index % 5
    pink = mix(rgb("#ff8fb0"), accent(index), 0.25 if index > 5 else 0)
    for x, y in (rig.CHEEKS["left"], rig.CHEEKS["right"]):
        if kind == 0:
            p.ellipse(x, y, 44, 24)
            p.fill(pink, 0.45, outline=False)
        elif kind == 1:
            p.ellipse(x, y, 44, 24)
            p.fill(pink, 0.35, outline=False)
            for i in range(3):
                p.cr.move_to(x - 22 + i * 18, y + 10)
                p.cr.line_to(x - 12 + i * 18, y - 10)
            p.stroke(darker(pink, 0.2), 5, 0.8)
        elif kind == 2:
            p.heart(x, y, 20)
            p.fill(pink, 0.75, outline=False)
        elif kind == 3:
            p.star(x, y, 22)
            p.fill(pink, 0.75, outline=False)
        else:
            for i in range(4):
                p.ellipse(x - 22 + i * 14, y + (i % 2) * 10 - 4, 5, 5)
            p.fill(rgb("#c9876c"), 0.8, outline=False)
    return p.png()


def draw_orejas(index, compra=False):
    p = pen()
    kind = index % 6
    fill = pastel(index * 5 + 4) if index >= 6 else BODY
    line = darker(fill) if index >= 6 else BODY_LINE
    inner = rgb("#ffc2d4")
    hx, hy = rig.HEAD["center"]
    for side in (-1, 1):
        if kind == 0:  # round side ears
            x, y = rig.EARS["left" if side < 0 else "right"]
            p.ellipse(x, y, 34, 46)
            p.fill(fill, outline=line)
            p.ellipse(x, y, 16, 26)
            p.fill(inner, 0.7, outline=False)
            continue
        if kind == 5:  # pointed elf ears
            x, y = rig.EARS["left" if side < 0 else "right"]
            p.poly([(x + side * 20, y - 30), (x + side * 70, y - 70), (x + side * 12, y + 40)],
                   smooth=False)
            p.fill(fill, outline=line)
            continue
        tall = {1: 70, 2: 130, 3: 60, 4: 100}[kind]
        bx = hx + side * 140
        by = hy - 140
        if kind == 2:  # bunny
            p.ellipse(bx + side * 10, by - tall * 0.55, 42, tall * 0.6)
            p.fill(fill, outline=line)
            p.ellipse(bx + side * 10, by - tall * 0.55, 20, tall * 0.45)
            p.fill(inner, 0.8, outline=False)
        elif kind == 3:  # bear
            p.ellipse(bx + side * 22, by + 4, 56, 56)
            p.fill(fill, outline=line)
            p.ellipse(bx + side * 22, by + 4, 28, 28)
            p.fill(inner, 0.8, outline=False)
        else:  # cat and fox: triangles
            w = 70 if kind == 1 else 80
            pts = [(bx - w, by + 40), (bx + side * 20, by - tall), (bx + w, by + 40)]
            p.poly(pts, smooth=False)
            p.fill(fill, outline=line)
            p.poly([(bx - w * 0.5, by + 30), (bx + side * 16, by - tall * 0.6),
                    (bx + w * 0.5, by + 30)])
            p.fill(inner, 0.8, outline=False)
    return p.png()


# --- hair ------------------------------------------------------------------
def hair_fill(p):
    p.fill(HAIR, outline=HAIR_LINE)


def hair_strands(p, x0, y0, x1, y1, n=5):
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        p.cr.move_to(x, y0)
        p.cr.curve_to(x - 10, (y0 + y1) / 2, x + 10, (y0 + y1) / 2, x - 4, y1)
    p.stroke(HAIR_LINE, 4, 0.5)


def draw_cabelloFrente(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    hx, hy = rig.HEAD["center"]
    rx, ry = rig.HEAD["radius"]
    kind = s % 6
    cr = p.cr
    top = hy - ry - 18
    # The cap over the skull, then the fringe's lower edge by cut.
    cr.move_to(hx - rx - 14, hy + 40)
    cr.curve_to(hx - rx - 20, top - 20, hx + rx + 20, top - 20, hx + rx + 14, hy + 40)
    if kind == 0:  # straight fringe
        for i in range(8, -1, -1):
            x = hx - rx + i * (2 * rx / 8)
            cr.line_to(x, hy - 60 + (i % 2) * 16)
    elif kind == 1:  # side swept
        cr.line_to(hx + rx - 10, hy - 10)
        cr.curve_to(hx + 60, hy - 120, hx - 80, hy - 70, hx - rx + 10, hy - 40)
    elif kind == 2:  # parted in the middle
        cr.line_to(hx + rx - 20, hy - 20)
        cr.curve_to(hx + 100, hy - 120, hx + 20, hy - 170, hx, hy - 170)
        cr.curve_to(hx - 20, hy - 170, hx - 100, hy - 120, hx - rx + 20, hy - 20)
    elif kind == 3:  # spiky
        for i in range(7, -1, -1):
            x = hx - rx + i * (2 * rx / 7)
            cr.line_to(x + 18, hy - 40 - (i % 2) * 50)
    elif kind == 4:  # curly
        for i in range(6, -1, -1):
            x = hx - rx + 10 + i * ((2 * rx - 20) / 6)
            cr.curve_to(x + 30, hy - 40, x - 10, hy - 40, x, hy - 80)
    else:  # short crop
        cr.line_to(hx + rx - 30, hy - 110)
        cr.curve_to(hx + 60, hy - 150, hx - 60, hy - 150, hx - rx + 30, hy - 110)
    cr.close_path()
    hair_fill(p)
    hair_strands(p, hx - 120, top + 30, hx + 120, hy - 120, 4)
    p.shine(hx - 90, top + 60, 50, 16, 0.6)
    if s >= 6:
        # Later cuts carry a hair clip or a bow.
        if s % 2:
            p.heart(hx + 130, hy - 140, 26)
            p.fill(accent(s), outline=darker(accent(s)))
        else:
            p.rrect(hx - 160, hy - 150, 60, 18, 8)
            p.fill(accent(s + 2), outline=darker(accent(s + 2)))
    return p.png()


def draw_cabelloAtras(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    hx, hy = rig.HEAD["center"]
    rx = rig.HEAD["radius"][0] + 28
    length = (680, 860, 1060, 760)[s % 4] + (s // 4 % 3) * 30
    wavy = s % 3 == 1
    cr = p.cr
    cr.move_to(hx - rx, hy)
    cr.curve_to(hx - rx, hy - 300, hx + rx, hy - 300, hx + rx, hy)
    steps = 6
    x_out = rx + 10 + (s % 5) * 10
    cr.curve_to(hx + x_out, hy + 200, hx + x_out, length - 120, hx + x_out - 30, length)
    for i in range(steps, -1, -1):
        x = hx - x_out + 30 + i * (2 * (x_out - 30) / steps)
        if wavy:
            cr.curve_to(x + 30, length + 30, x + 10, length - 30, x, length)
        else:
            cr.line_to(x, length - (i % 2) * 26)
    cr.curve_to(hx - x_out, length - 120, hx - x_out, hy + 200, hx - rx, hy)
    cr.close_path()
    p.fill(mix(HAIR, HAIR_LINE, 0.12), outline=HAIR_LINE)
    hair_strands(p, hx - x_out + 40, hy + 120, hx + x_out - 40, length - 40, 6)
    return p.png()


def draw_colitas(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    kind = s % 4
    hx, hy = rig.HEAD["center"]
    tie = accent(s + 1)
    for side in (-1, 1):
        if kind == 0 or (kind == 3 and side < 0):  # twin tails or one side tail
            bx = hx + side * 230
            by = hy - 110
            p.cr.move_to(bx, by)
            p.cr.curve_to(bx + side * 150, by + 60, bx + side * 130, by + 380,
                          bx + side * 60, by + 520)
            p.cr.curve_to(bx + side * 40, by + 360, bx - side * 10, by + 150, bx, by)
            p.cr.close_path()
            hair_fill(p)
            p.ellipse(bx + side * 6, by + 4, 26, 26)
            p.fill(tie, outline=darker(tie))
        elif kind == 1:  # buns
            bx = hx + side * 170
            p.ellipse(bx, hy - 200, 80, 76)
            hair_fill(p)
            hair_strands(p, bx - 40, hy - 250, bx + 40, hy - 150, 3)
        elif kind == 2:  # braids
            bx = hx + side * 215
            for k in range(6):
                p.ellipse(bx + side * 8, hy + 10 + k * 62, 40, 40)
                hair_fill(p)
            p.rrect(bx + side * 8 - 22, hy + 380, 44, 24, 10)
            p.fill(tie, outline=darker(tie))
    return p.png()


# --- garments ----------------------------------------------------------------
def patterned(p, path_fn, colours, box):
    base, second, pattern = colours
    path_fn()
    p.cr.save()
    p.cr.clip_preserve()
    p.fill(base, outline=False, keep=True)
    p.pattern(pattern, second, *box, size=46, alpha=0.55)
    p.cr.restore()
    p.cr.new_path()
    path_fn()
    p.stroke(darker(base))


def sleeve(p, side, length, colours, top=rig.SHOULDERS["y"]):
    """A sleeve from the shoulder: length 0..1 of the arm."""
    if length <= 0:
        return
    a = rig.ARMS
    sx, sy = a["shoulderLeft" if side < 0 else "shoulderRight"]
    wx, wy = a["wristLeft" if side < 0 else "wristRight"]
    ex = sx + (wx - sx) * length
    ey = sy + (wy - sy) * length
    w = a["halfWidth"] + 12

    def path():
        p.poly([(sx - side * 30, top - 4), (sx + side * w, sy - 10), (ex + side * w, ey),
                (ex - side * w, ey), (sx - side * 40, sy + 60)])
    patterned(p, path, colours, (sx - 120, top - 20, sx + 120, ey + 20))
    p.rrect(ex - w - 2, ey - 14, 2 * w + 4, 24, 10)
    p.fill(darker(colours[0], 0.15), outline=darker(colours[0]))


def neckline(p, kind, colour):
    cr = p.cr
    y = rig.SHOULDERS["y"]
    if kind == 0:
        cr.arc(CX, y - 12, 48, 0.2, math.pi - 0.2)
        p.stroke(darker(colour), 9)
    elif kind == 1:
        cr.move_to(CX - 50, y - 8)
        cr.line_to(CX, y + 70)
        cr.line_to(CX + 50, y - 8)
        p.stroke(darker(colour), 9)
    else:
        for side in (-1, 1):
            p.poly([(CX, y + 10), (CX + side * 70, y - 14), (CX + side * 60, y + 44)])
            p.fill(WHITE, outline=darker(colour))


def chest_print(p, s, colour):
    kind = s % 5
    x, y = CX, 770
    if kind == 1:
        p.heart(x, y, 40)
    elif kind == 2:
        p.star(x, y, 44)
    elif kind == 3:
        p.flower(x, y, 48)
    else:
        return
    p.fill(colour, outline=darker(colour))


def draw_camiseta(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 1)
    for side in (-1, 1):
        sleeve(p, side, (0.22, 0.3, 0.0, 0.26)[s % 4], colours)
    bottom = rig.HIPS["y"] - (s % 3) * 50

    def body():
        torso_path(p, widen=12, top=rig.SHOULDERS["y"] - 6, bottom=bottom)
    patterned(p, body, colours, (250, 600, 650, 980))
    neckline(p, s % 3, colours[0])
    chest_print(p, s, colours[1])
    return p.png()


def draw_sueter(index, compra=False, overlay=False, hands=2):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 4)
    if overlay:
        # The skin shown through the garment: an open neck and shoulders.
        y = rig.SHOULDERS["y"] - 14
        p.cr.move_to(CX - 96, y)
        p.cr.curve_to(CX - 70, y + 120, CX + 70, y + 120, CX + 96, y)
        p.cr.close_path()
        p.fill(SKIN, outline=darker(colours[0]), width=10)
        return p.png()
    length = {0: 1.0, 1: 0.55, 2: 0.0}.get(hands, 0.0)
    for side in (-1, 1):
        sleeve(p, side, length or 0.12, colours)

    def body():
        torso_path(p, widen=22, top=rig.SHOULDERS["y"] - 12, bottom=rig.HIPS["y"] + 30)
    patterned(p, body, colours, (200, 600, 700, 1010))
    # Ribbed hem and collar mark a sweater.
    p.rrect(CX - rig.HIPS["halfWidth"] - 26, rig.HIPS["y"] + 4, 2 * rig.HIPS["halfWidth"] + 52,
            34, 14)
    p.fill(darker(colours[0], 0.15), outline=darker(colours[0]))
    for i in range(9):
        x = CX - rig.HIPS["halfWidth"] - 10 + i * 32
        p.cr.move_to(x, rig.HIPS["y"] + 10)
        p.cr.line_to(x, rig.HIPS["y"] + 32)
    p.stroke(darker(colours[0]), 4)
    p.ellipse(CX, rig.SHOULDERS["y"] - 4, 62, 26)
    p.fill(darker(colours[0], 0.15), outline=darker(colours[0]))
    if s % 4 == 1:
        for k in range(4):
            p.ellipse(CX, 700 + k * 60, 9, 9)
            p.fill(CREAM, outline=darker(colours[0]), width=4)
    chest_print(p, s + 1, colours[1])
    return p.png()


def skirt_path(p, top, bottom, flare, waves=0):
    w = rig.WAIST["halfWidth"] + 6
    cr = p.cr
    cr.move_to(CX - w, top)
    cr.line_to(CX + w, top)
    cr.line_to(CX + w + flare, bottom)
    n = 8
    for i in range(n, -1, -1):
        x = CX - w - flare + i * (2 * (w + flare) / n)
        cr.line_to(x, bottom + (waves if i % 2 else 0))
    cr.close_path()


def draw_vestido(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 2)
    for side in (-1, 1):
        sleeve(p, side, (0.0, 0.2, 0.5, 0.0, 1.0)[s % 5], colours)
    bottom = (1130, 1220, 1300)[s % 3]
    flare = (110, 160, 80, 190)[s % 4]

    def dress():
        torso_path(p, widen=8, top=rig.SHOULDERS["y"] - 6, bottom=rig.WAIST["y"] + 20)
        skirt_path(p, rig.WAIST["y"], bottom, flare, waves=18 if s % 2 else 0)
    patterned(p, dress, colours, (200, 600, 700, 1320))
    p.rrect(CX - rig.WAIST["halfWidth"] - 8, rig.WAIST["y"] - 10, 2 * rig.WAIST["halfWidth"] + 16,
            26, 12)
    p.fill(colours[1], outline=darker(colours[1]))
    if s % 3 == 0:
        p.heart(CX, rig.WAIST["y"] + 2, 26)
        p.fill(colours[1], outline=darker(colours[1]))
    neckline(p, s % 2, colours[0])
    return p.png()


def draw_falda(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 3)
    top = rig.WAIST["y"] + 10
    bottom = (1060, 1130, 1190)[s % 3]
    flare = (70, 120, 170)[s % 3]

    def skirt():
        skirt_path(p, top, bottom, flare, waves=20 if s % 4 == 1 else 0)
    patterned(p, skirt, colours, (250, 840, 650, 1220))
    if s % 4 == 2:  # pleats
        for i in range(1, 6):
            x = CX - rig.WAIST["halfWidth"] + i * (2 * rig.WAIST["halfWidth"] / 6)
            p.cr.move_to(x, top + 30)
            p.cr.line_to(CX + (x - CX) * 1.5, bottom - 6)
        p.stroke(darker(colours[0]), 4)
    p.rrect(CX - rig.WAIST["halfWidth"] - 8, top - 8, 2 * rig.WAIST["halfWidth"] + 16, 28, 12)
    p.fill(darker(colours[0], 0.12), outline=darker(colours[0]))
    return p.png()


def draw_pantalon(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 5)
    bottom = (1080, 1300, rig.ANKLES_Y, rig.ANKLES_Y - 30)[s % 4]
    flare = 18 if s % 4 == 3 else 4

    def trousers():
        p.poly([(CX - rig.WAIST["halfWidth"] - 6, rig.WAIST["y"] + 10),
                (CX + rig.WAIST["halfWidth"] + 6, rig.WAIST["y"] + 10),
                (CX + rig.HIPS["halfWidth"] + 4, rig.HIPS["y"] + 20),
                (CX + rig.HIPS["halfWidth"] - 10, rig.HIPS["y"] + 60)])
        for x in (rig.LEGS["left"], rig.LEGS["right"]):
            half = rig.LEGS["halfWidth"] + 12
            p.poly([(x - half, rig.HIPS["y"] - 40), (x + half, rig.HIPS["y"] - 40),
                    (x + half + flare, bottom), (x - half - flare, bottom)])
        torso_path(p, widen=8, top=rig.WAIST["y"] + 10, bottom=rig.HIPS["y"] + 30)
    patterned(p, trousers, colours, (300, 860, 600, rig.ANKLES_Y + 20))
    p.rrect(CX - rig.WAIST["halfWidth"] - 10, rig.WAIST["y"] + 2, 2 * rig.WAIST["halfWidth"] + 20,
            26, 10)
    p.fill(darker(colours[0], 0.15), outline=darker(colours[0]))
    p.cr.move_to(CX, rig.WAIST["y"] + 30)
    p.cr.line_to(CX, rig.HIPS["y"] + 20)
    p.stroke(darker(colours[0]), 5)
    return p.png()


def draw_calcetines(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 6)
    top = (rig.ANKLES_Y - 60, rig.KNEES_Y + 20, rig.KNEES_Y - 120)[s % 3]
    for x in (rig.LEGS["left"], rig.LEGS["right"]):
        half = rig.LEGS["halfWidth"] + 4

        def sock(x=x, half=half):
            p.poly([(x - half, top), (x + half, top), (x + half, rig.ANKLES_Y + 20),
                    (x - half, rig.ANKLES_Y + 20)])
        patterned(p, sock, (colours[0], colours[1], "hstripes" if s % 2 else colours[2]),
                  (x - 60, top - 10, x + 60, rig.ANKLES_Y + 30))
        p.rrect(x - half - 2, top - 6, 2 * half + 4, 24, 10)
        p.fill(lighter(colours[0], 0.3), outline=darker(colours[0]))
    feet(p, colours[0], darker(colours[0]))
    return p.png()


def draw_zapatos(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colour = pastel(s * 3 + 2)
    trim = accent(s * 2 + 5)
    kind = s % 4
    for x, d in ((rig.LEGS["left"], -1), (rig.LEGS["right"], 1)):
        if kind == 1:  # boots
            p.rrect(x - 56, rig.ANKLES_Y - 170, 112, 190, 30)
            p.fill(colour, outline=darker(colour))
        p.poly([(x - 66 + d * 10, rig.SOLES_Y - 84), (x + 66 + d * 18, rig.SOLES_Y - 84),
                (x + 72 + d * 24, rig.SOLES_Y - 10), (x - 72 + d * 6, rig.SOLES_Y - 10)],
               smooth=True)
        p.fill(colour, outline=darker(colour))
        p.rrect(x - 74 + d * 12, rig.SOLES_Y - 24, 148, 26, 12)
        p.fill(trim if kind != 2 else WHITE, outline=darker(trim))
        if kind == 0:  # sneakers: laces
            for k in range(3):
                p.cr.move_to(x - 24 + d * 10, rig.SOLES_Y - 70 + k * 14)
                p.cr.line_to(x + 24 + d * 10, rig.SOLES_Y - 70 + k * 14)
            p.stroke(WHITE, 6)
        elif kind == 2:  # strap shoes
            p.rrect(x - 50 + d * 10, rig.SOLES_Y - 78, 100, 16, 8)
            p.fill(trim, outline=darker(trim))
        elif kind == 3:
            p.heart(x + d * 20, rig.SOLES_Y - 54, 16)
            p.fill(trim, outline=False)
        p.shine(x - 20 + d * 10, rig.SOLES_Y - 66, 18, 8, 0.6)
    return p.png()


def draw_gorro(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 7)
    base, second, _ = colours
    hx, hy = rig.HEAD["center"]
    top = hy - rig.HEAD["radius"][1]
    kind = s % 7
    if kind == 0:  # beanie
        def cap():
            p.cr.arc(hx, top + 140, 238, math.pi, 2 * math.pi)
            p.cr.close_path()
        patterned(p, cap, colours, (200, top - 120, 700, top + 150))
        p.rrect(hx - 250, top + 90, 500, 60, 26)
        p.fill(darker(base, 0.1), outline=darker(base))
        p.ellipse(hx, top - 100, 40, 40)
        p.fill(second, outline=darker(second))
    elif kind == 1:  # beret
        p.ellipse(hx + 40, top + 40, 230, 80)
        p.fill(base, outline=darker(base))
        p.ellipse(hx + 60, top - 30, 14, 14)
        p.fill(darker(base), outline=False)
    elif kind == 2:  # cap with a brim
        p.cr.arc(hx, top + 110, 220, math.pi, 2 * math.pi)
        p.cr.close_path()
        p.fill(base, outline=darker(base))
        p.ellipse(hx + 150, top + 110, 150, 30)
        p.fill(second, outline=darker(second))
    elif kind == 3:  # top hat
        p.rrect(hx - 130, top - 200, 260, 250, 22)
        p.fill(base, outline=darker(base))
        p.rrect(hx - 130, top - 20, 260, 36, 6)
        p.fill(second, outline=darker(second))
        p.ellipse(hx, top + 50, 230, 34)
        p.fill(base, outline=darker(base))
    elif kind == 4:  # crown
        pts = [(hx - 150, top + 40), (hx - 150, top - 90), (hx - 80, top - 20), (hx, top - 130),
               (hx + 80, top - 20), (hx + 150, top - 90), (hx + 150, top + 40)]
        p.poly(pts)
        p.fill(GOLD, outline=GOLD_DEEP)
        for x in (-80, 0, 80):
            p.ellipse(hx + x, top + 6, 16, 16)
            p.fill(second, outline=darker(second))
    elif kind == 5:  # big bow
        for side in (-1, 1):
            p.poly([(hx + 120, top - 10), (hx + 120 + side * 110, top - 80),
                    (hx + 120 + side * 110, top + 60)], smooth=True)
            p.fill(base, outline=darker(base))
        p.ellipse(hx + 120, top - 10, 30, 30)
        p.fill(second, outline=darker(second))
    else:  # witch hat
        p.poly([(hx - 200, top + 60), (hx + 40, top - 300), (hx + 200, top + 60)])
        p.fill(base, outline=darker(base))
        p.ellipse(hx, top + 60, 270, 40)
        p.fill(base, outline=darker(base))
        p.star(hx + 10, top - 60, 34)
        p.fill(GOLD, outline=GOLD_DEEP)
    return p.png()


def draw_lentes(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    frame = accent(s * 3)
    kind = s % 5
    glass_alpha = 0.75 if kind == 4 else 0.25
    glass = INK if kind == 4 else lighter(frame, 0.7)
    for (x, y) in (rig.EYES["left"], rig.EYES["right"]):
        if kind == 0:
            p.ellipse(x, y, 74, 74)
        elif kind == 1:
            p.rrect(x - 78, y - 58, 156, 116, 22)
        elif kind == 2:
            p.heart(x, y, 70)
        elif kind == 3:
            p.star(x, y, 90, inner=0.6)
        else:
            p.rrect(x - 82, y - 50, 164, 100, 40)
        p.fill(glass, glass_alpha, outline=frame, width=12)
    p.cr.move_to(rig.EYES["left"][0] + 74, rig.EYES["left"][1] - 10)
    p.cr.line_to(rig.EYES["right"][0] - 74, rig.EYES["right"][1] - 10)
    p.stroke(frame, 10)
    return p.png()


def draw_aretes(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colour = (GOLD, SILVER, accent(s))[s % 3]
    kind = s % 5
    for x, y in (rig.EARS["left"], rig.EARS["right"]):
        y += 60
        if kind == 0:
            p.ellipse(x, y, 14, 14)
            p.fill(colour, outline=darker(colour))
        elif kind == 1:
            p.cr.arc(x, y + 24, 28, 0, 2 * math.pi)
            p.stroke(colour, 9)
        elif kind == 2:
            p.cr.move_to(x, y)
            p.cr.line_to(x, y + 40)
            p.stroke(darker(colour), 5)
            p.ellipse(x, y + 60, 16, 22)
            p.fill(accent(s + 4), outline=darker(accent(s + 4)))
        elif kind == 3:
            p.heart(x, y + 20, 20)
            p.fill(accent(s + 1), outline=darker(accent(s + 1)))
        else:
            p.star(x, y + 20, 24)
            p.fill(colour, outline=darker(colour))
    return p.png()


def draw_collar(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colour = (GOLD, SILVER, accent(s), pastel(s))[s % 4]
    kind = s % 5
    y = rig.NECK["bottom"] - 10
    if kind == 0:  # chain with pendant
        p.cr.arc(CX, y - 40, 80, 0.35, math.pi - 0.35)
        p.stroke(colour, 6)
        p.heart(CX, y + 46, 22)
        p.fill(accent(s + 2), outline=darker(accent(s + 2)))
    elif kind == 1:  # choker
        p.rrect(CX - 44, rig.NECK["top"] + 10, 88, 22, 8)
        p.fill(colour, outline=darker(colour))
        p.ellipse(CX, rig.NECK["top"] + 36, 10, 12)
        p.fill(accent(s + 4), outline=False)
    elif kind == 2:  # pearls
        for k in range(11):
            a = 0.35 + k * (math.pi - 0.7) / 10
            p.ellipse(CX + math.cos(a) * 84, y - 40 + math.sin(a) * 84, 10, 10)
            p.fill(CREAM, outline=darker(CREAM, 0.3), width=3)
    elif kind == 3:  # bow tie
        for side in (-1, 1):
            p.poly([(CX, y), (CX + side * 60, y - 30), (CX + side * 60, y + 30)], smooth=True)
            p.fill(colour, outline=darker(colour))
        p.ellipse(CX, y, 14, 14)
        p.fill(darker(colour, 0.2), outline=False)
    else:  # scarf: a striped band round the neck and one end hanging down
        p.cr.save()
        p.cr.translate(CX + 80, y + 10)
        p.cr.rotate(-0.15)
        p.rrect(-26, 0, 52, 130, 16)
        p.cr.restore()
        p.fill(colour, outline=darker(colour))
        p.rrect(CX - 110, y - 40, 220, 54, 26)
        p.fill(colour, outline=darker(colour))
        for k in range(4):
            p.cr.move_to(CX - 80 + k * 50, y - 36)
            p.cr.line_to(CX - 80 + k * 50, y + 10)
        p.stroke(lighter(colour, 0.5), 10)
        for k in range(4):
            p.cr.move_to(CX + 66 + k * 10, y + 140)
            p.cr.line_to(CX + 68 + k * 10, y + 164)
        p.stroke(darker(colour), 5)
    return p.png()


def draw_bolsa(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    colours = variant(s, 8)
    base, second, _ = colours
    bx, by = CX + 190, 930
    p.cr.move_to(CX - 110, rig.SHOULDERS["y"] - 4)
    p.cr.line_to(bx, by - 40)
    p.stroke(darker(base), 12)
    kind = s % 4
    if kind == 0:
        def bag():
            p.rrect(bx - 70, by - 50, 140, 110, 26)
    elif kind == 1:
        def bag():
            p.ellipse(bx, by, 74, 64)
    elif kind == 2:
        def bag():
            p.heart(bx, by, 70)
    else:
        def bag():
            p.ellipse(bx, by, 70, 62)
            p.ellipse(bx - 52, by - 52, 24, 24)
            p.ellipse(bx + 52, by - 52, 24, 24)
    patterned(p, bag, colours, (bx - 90, by - 90, bx + 90, by + 80))
    if kind == 3:
        p.ellipse(bx - 22, by - 8, 8, 8)
        p.ellipse(bx + 22, by - 8, 8, 8)
        p.fill(INK, outline=False)
    else:
        p.ellipse(bx, by - 10, 12, 12)
        p.fill(second, outline=darker(second))
    return p.png()


def draw_alas(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    kind = s % 4
    fill = TINTABLE
    line = darker(TINTABLE, 0.4)
    y = 700
    for side in (-1, 1):
        x = CX + side * 60
        if kind == 0:  # feathered: feathers fanning up and out
            for k in range(5):
                a = -0.9 + k * 0.32
                cx = x + side * (110 + math.cos(a) * 110)
                cy = y - 60 + math.sin(a) * 150
                p.cr.save()
                p.cr.translate(cx, cy)
                p.cr.rotate(side * (a + 0.2))
                p.ellipse(0, 0, 140 - k * 14, 40)
                p.cr.restore()
                p.fill(fill, outline=line)
        elif kind == 1:  # butterfly
            p.ellipse(x + side * 170, y - 40, 150, 130)
            p.fill(mix(fill, pastel(s), 0.4), outline=line)
            p.ellipse(x + side * 130, y + 140, 100, 90)
            p.fill(mix(fill, pastel(s + 3), 0.4), outline=line)
            p.ellipse(x + side * 170, y - 40, 50, 44)
            p.fill(WHITE, 0.6, outline=False)
        elif kind == 2:  # bat
            pts = [(x, y - 60), (x + side * 320, y - 130), (x + side * 270, y + 10),
                   (x + side * 200, y - 10), (x + side * 140, y + 70), (x + side * 60, y + 40)]
            p.poly(pts)
            p.fill(fill, outline=line)
        else:  # fairy
            p.poly([(x, y), (x + side * 300, y - 240), (x + side * 260, y + 40)], smooth=True)
            p.fill(fill, 0.85, outline=line)
            p.poly([(x, y + 40), (x + side * 220, y + 260), (x + side * 90, y + 220)],
                   smooth=True)
            p.fill(fill, 0.85, outline=line)
    return p.png()


def draw_cuernos(index, compra=False):
    p = pen()
    s = seed_of(index, compra)
    kind = s % 4
    fill = TINTABLE
    line = darker(TINTABLE, 0.45)
    hx, hy = rig.HEAD["center"]
    top = hy - rig.HEAD["radius"][1]
    if kind == 1:  # unicorn
        p.poly([(hx - 34, top + 30), (hx, top - 170), (hx + 34, top + 30)])
        p.fill(fill, outline=line)
        for k in range(3):
            p.cr.move_to(hx - 26 + k * 6, top - k * 50)
            p.cr.line_to(hx + 26 - k * 6, top - 30 - k * 50)
        p.stroke(line, 5)
        return p.png()
    for side in (-1, 1):
        bx = hx + side * 110
        if kind == 0:  # little devil horns
            p.poly([(bx - 40, top + 40), (bx + side * 30, top - 110), (bx + 40, top + 40)],
                   smooth=True)
        elif kind == 2:  # ram curls
            p.ellipse(bx + side * 60, top + 70, 64, 64)
            p.fill(fill, outline=line)
            p.cr.arc(bx + side * 60, top + 70, 30, 0, 1.5 * math.pi)
            p.stroke(line, 8)
            continue
        else:  # antlers: a stem with two tines
            for (x0, y0, x1, y1) in ((bx, top + 40, bx + side * 20, top - 110),
                                     (bx + side * 8, top - 30, bx + side * 70, top - 80),
                                     (bx + side * 14, top - 70, bx - side * 30, top - 120)):
                p.cr.move_to(x0, y0)
                p.cr.line_to(x1, y1)
                p.stroke(line, 34)
                p.cr.move_to(x0, y0)
                p.cr.line_to(x1, y1)
                p.stroke(fill, 22)
            continue
        p.fill(fill, outline=line)
    return p.png()


DRAW = {
    "cuerpo": draw_cuerpo, "ojos": draw_ojos, "cejas": draw_cejas, "boca": draw_boca,
    "blush": draw_blush, "orejas": draw_orejas, "cabelloFrente": draw_cabelloFrente,
    "cabelloAtras": draw_cabelloAtras, "colitas": draw_colitas, "camiseta": draw_camiseta,
    "sueter": draw_sueter, "vestido": draw_vestido, "falda": draw_falda,
    "pantalon": draw_pantalon, "calcetines": draw_calcetines, "zapatos": draw_zapatos,
    "gorro": draw_gorro, "lentes": draw_lentes, "aretes": draw_aretes, "collar": draw_collar,
    "bolsa": draw_bolsa, "alas": draw_alas, "cuernos": draw_cuernos,
}
