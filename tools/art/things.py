"""Everything that is not worn: the room (backgrounds, floors, furniture,
stickers, text boxes), the interface (buttons, category icons, badges,
currencies, chests, gifts, panels, the hand cursor), the mascot, the cats,
the worlds, bubbles, balloons and the splash. Each draw function takes the
picture size in pixels and draws in a 1000-unit square (or the picture's
own aspect for wide pictures)."""

import math

import cairo

from .style import (CREAM, GOLD, GOLD_DEEP, INK, SILVER, WHITE, Pen, accent, darker, lighter,
                    mix, pastel, rgb, variant)

WORLD_THEMES = {
    "cutePastel": (rgb("#f9c6e0"), rgb("#c9e6ff"), "hearts"),
    "flower": (rgb("#c9f0b8"), rgb("#ffd6e8"), "flowers"),
    "strawberry": (rgb("#ffc4c4"), rgb("#fff0d0"), "dots"),
    "teddyBear": (rgb("#f3d9b8"), rgb("#fff3e2"), "checks"),
    "asiatic": (rgb("#ffd9a8"), rgb("#e9d4ff"), "stars"),
}


def square(px, units=1000):
    p = Pen(px, px, px / units)
    p.line = 16
    return p


def box(w, h, units_w):
    p = Pen(w, h, w / units_w)
    p.line = 14
    return p


# --- shared little pictures --------------------------------------------------
def heart_icon(p, cx, cy, s, colour=rgb("#ff7fa8")):
    p.heart(cx, cy, s)
    p.fill(colour, outline=darker(colour, 0.45))
    p.shine(cx - s * 0.4, cy - s * 0.25, s * 0.2, s * 0.14, 0.8)


def star_icon(p, cx, cy, s, colour=GOLD):
    p.star(cx, cy, s, inner=0.52)
    p.fill(colour, outline=darker(colour, 0.45))
    p.shine(cx - s * 0.2, cy - s * 0.3, s * 0.14, s * 0.1, 0.8)


def coin_icon(p, cx, cy, s, face="coin"):
    p.ellipse(cx, cy, s, s)
    p.fill(GOLD, outline=GOLD_DEEP)
    p.ellipse(cx, cy, s * 0.74, s * 0.74)
    p.fill(lighter(GOLD, 0.25), outline=GOLD_DEEP, width=p.line * 0.6)
    if face == "cat":
        cat_face(p, cx, cy + s * 0.06, s * 0.45, GOLD_DEEP, simple=True)
    else:
        p.star(cx, cy, s * 0.4)
        p.fill(GOLD_DEEP, outline=False)
    p.shine(cx - s * 0.4, cy - s * 0.45, s * 0.2, s * 0.12, 0.8)


def diamond_icon(p, cx, cy, s, colour=rgb("#8fe3ff")):
    p.poly([(cx - s, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.8), (cx + s * 0.5, cy - s * 0.8),
            (cx + s, cy - s * 0.3), (cx, cy + s)])
    p.fill(colour, outline=darker(colour, 0.5))
    p.poly([(cx - s * 0.5, cy - s * 0.3), (cx, cy - s * 0.8), (cx + s * 0.5, cy - s * 0.3),
            (cx, cy + s * 0.8)])
    p.fill(WHITE, 0.35, outline=False)


def cat_face(p, cx, cy, s, colour, simple=False, line=None):
    line = line or darker(colour, 0.5)
    for side in (-1, 1):
        p.poly([(cx + side * s * 0.95, cy - s * 0.2), (cx + side * s * 0.75, cy - s * 1.15),
                (cx + side * s * 0.2, cy - s * 0.7)], smooth=False)
        p.fill(colour, outline=line)
    p.ellipse(cx, cy, s, s * 0.85)
    p.fill(colour, outline=line)
    eye = INK if not simple else line
    for side in (-1, 1):
        p.ellipse(cx + side * s * 0.38, cy - s * 0.05, s * 0.11, s * 0.15)
        p.fill(eye, outline=False)
    p.cr.arc(cx - s * 0.1, cy + s * 0.25, s * 0.1, 0.2, math.pi - 0.2)
    p.cr.new_sub_path()
    p.cr.arc(cx + s * 0.1, cy + s * 0.25, s * 0.1, 0.2, math.pi - 0.2)
    p.stroke(eye, p.line * 0.5)


# --- currencies, chests, gifts, badges ------------------------------------------
def draw_currency(px, kind):
    p = square(px)
    if kind == "corazon":
        heart_icon(p, 500, 520, 380)
    elif kind == "estrella":
        star_icon(p, 500, 530, 440)
    elif kind == "moneda":
        coin_icon(p, 500, 500, 400)
    elif kind == "monedaGato":
        coin_icon(p, 500, 500, 400, face="cat")
    else:
        diamond_icon(p, 500, 500, 400)
    return p.png()


def draw_hearts_pack(px, size):
    """A pack of hearts for the hearts shop: a small heap, a basket, a chest-full."""
    p = square(px)
    if size == 0:
        heaps = [(500, 560, 250), (330, 700, 150), (680, 700, 150)]
    elif size == 1:
        p.rrect(180, 600, 640, 260, 90)
        p.fill(rgb("#f3c6d9"), outline=darker(rgb("#f3c6d9")))
        heaps = [(330, 520, 170), (670, 520, 170), (500, 420, 210), (400, 640, 130),
                 (600, 640, 130)]
    else:
        p.rrect(140, 560, 720, 330, 70)
        p.fill(rgb("#c9a0f0"), outline=darker(rgb("#c9a0f0")))
        p.rrect(140, 640, 720, 40, 10)
        p.fill(GOLD, outline=GOLD_DEEP)
        heaps = [(260, 470, 150), (740, 470, 150), (500, 360, 220), (380, 540, 150),
                 (620, 540, 150), (500, 780, 110)]
    for cx, cy, r in heaps:
        heart_icon(p, cx, cy, r)
    if size == 2:
        for sx, sy in ((180, 220), (830, 260), (560, 130)):
            p.star(sx, sy, 50, inner=0.45)
            p.fill(GOLD, outline=False)
    return p.png()


def draw_alert(px):
    """The red dot with "!" that says something waits to be claimed."""
    p = square(px)
    red = rgb("#ef4f6b")
    p.ellipse(500, 500, 440, 440)
    p.fill(red, outline=darker(red, 0.3), width=40)
    p.rrect(445, 220, 110, 370, 55)
    p.fill(WHITE, outline=False)
    p.ellipse(500, 730, 70, 70)
    p.fill(WHITE, outline=False)
    return p.png()


def draw_stamp(px):
    """The claimed-day stamp: a round seal with a tick."""
    p = square(px)
    red = rgb("#e5578a")
    p.ellipse(500, 500, 420, 420)
    p.fill(red, 0.85, outline=darker(red, 0.3), width=30)
    p.ellipse(500, 500, 330, 330)
    p.stroke(WHITE, 22, alpha=0.8)
    p.cr.move_to(330, 510)
    p.cr.line_to(450, 630)
    p.cr.line_to(680, 370)
    p.stroke(WHITE, 70)
    return p.png()


def draw_chest(px, level, opened=False):
    p = square(px)
    body = (rgb("#d9a066"), rgb("#b58cf0"))[level]
    trim = (GOLD, SILVER)[level] if level == 0 else GOLD
    p.rrect(170, 470, 660, 380, 50)
    p.fill(body, outline=darker(body))
    if opened:
        p.ellipse(500, 470, 300, 90)
        p.fill(rgb("#fff3b0"), outline=darker(GOLD))
        for k in range(3 + level * 2):
            heart_icon(p, 320 + k * (360 / (2 + level * 2)), 420 - (k % 2) * 60, 70)
        p.rrect(150, 190, 700, 200, 60)
        p.fill(lighter(body, 0.2), outline=darker(body))
    else:
        p.cr.move_to(150, 490)
        p.cr.curve_to(150, 250, 850, 250, 850, 490)
        p.cr.close_path()
        p.fill(lighter(body, 0.2), outline=darker(body))
    for x in (260, 740):
        p.rrect(x - 35, 300 if not opened else 470, 70, 550 if not opened else 380, 20)
        p.fill(trim, outline=darker(trim))
    p.rrect(430, 520, 140, 150, 30)
    p.fill(trim, outline=darker(trim))
    heart_icon(p, 500, 590, 40)
    return p.png()


def draw_gift(px, opened=False, colour_index=0):
    p = square(px)
    paper = pastel(colour_index * 5 + 1)
    ribbon = accent(colour_index * 3)
    p.rrect(200, 450, 600, 420, 40)
    p.fill(paper, outline=darker(paper))
    p.rrect(450, 450, 100, 420, 10)
    p.fill(ribbon, outline=darker(ribbon))
    lid_y = 150 if opened else 330
    p.cr.save()
    if opened:
        p.cr.translate(500, lid_y + 70)
        p.cr.rotate(-0.35)
        p.cr.translate(-500, -(lid_y + 70))
    p.rrect(160, lid_y, 680, 150, 36)
    p.fill(lighter(paper, 0.15), outline=darker(paper))
    p.rrect(450, lid_y, 100, 150, 10)
    p.fill(ribbon, outline=darker(ribbon))
    if not opened:
        for side in (-1, 1):
            p.poly([(500, lid_y), (500 + side * 190, lid_y - 150), (500 + side * 150, lid_y + 20)],
                   smooth=True)
            p.fill(ribbon, outline=darker(ribbon))
        p.ellipse(500, lid_y - 10, 50, 45)
        p.fill(lighter(ribbon, 0.2), outline=darker(ribbon))
    p.cr.restore()
    if opened:
        for k in range(7):
            a = -math.pi / 2 + (k - 3) * 0.35
            star_icon(p, 500 + math.cos(a) * 330, 420 + math.sin(a) * 300, 45)
    return p.png()


def draw_badge(px, kind):
    p = square(px)
    if kind == "locked":
        p.ellipse(500, 500, 420, 420)
        p.fill(rgb("#a9a2b8"), outline=darker(rgb("#a9a2b8")))
        p.cr.arc(500, 420, 120, math.pi, 2 * math.pi)
        p.stroke(WHITE, 55)
        p.rrect(320, 420, 360, 270, 50)
        p.fill(WHITE, outline=False)
        p.ellipse(500, 530, 36, 36)
        p.fill(rgb("#a9a2b8"), outline=False)
    elif kind == "offered":
        p.ellipse(500, 500, 420, 420)
        p.fill(rgb("#ff9fc4"), outline=darker(rgb("#ff9fc4")))
        p.rrect(250, 400, 500, 330, 50)
        p.fill(WHITE, outline=False)
        p.cr.move_to(300, 400)
        p.cr.curve_to(300, 250, 700, 250, 700, 400)
        p.stroke(WHITE, 45)
    else:  # world item
        p.ellipse(500, 500, 420, 420)
        p.fill(rgb("#9fd8ff"), outline=darker(rgb("#9fd8ff")))
        p.ellipse(500, 500, 260, 260)
        p.fill(rgb("#b9f0a6"), outline=WHITE, width=24)
        p.cr.move_to(250, 500)
        p.cr.curve_to(400, 420, 600, 580, 750, 500)
        p.stroke(WHITE, 24)
    return p.png()


def draw_blank(px):
    return square(px).png()


# --- buttons and icons ----------------------------------------------------------
ICONS = ["save", "load", "share", "exit", "trash", "flip", "up", "down", "reset", "move",
         "colour", "camera", "gallery", "play", "home", "settings", "music", "sound", "shop",
         "plus", "minus", "check", "close", "left", "right", "heart", "star", "coin", "gift",
         "cat", "room", "shirt", "face", "body", "dice", "info", "lock", "video", "layers",
         "text", "sticker", "palette", "eye", "hanger", "world", "trophy", "calendar", "chest",
         "back", "menu", "question", "crown", "bubble", "frame", "balloon", "bed", "sofa",
         "window", "food", "floor"]


def glyph(p, name, cx, cy, s, colour):
    """A white pictogram of `name` in a disc of `colour`."""
    cr = p.cr
    ink = WHITE
    w = s * 0.14

    def line(*pts):
        cr.move_to(*pts[0])
        for q in pts[1:]:
            cr.line_to(*q)
        p.stroke(ink, w)

    if name in ("up", "down", "left", "right", "back"):
        ang = {"up": -math.pi / 2, "down": math.pi / 2, "left": math.pi, "right": 0,
               "back": math.pi}[name]
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(ang)
        line((-s * 0.45, 0), (s * 0.45, 0))
        line((s * 0.1, -s * 0.4), (s * 0.5, 0), (s * 0.1, s * 0.4))
        cr.restore()
    elif name in ("plus", "minus", "close", "check"):
        if name == "check":
            line((cx - s * 0.45, cy), (cx - s * 0.1, cy + s * 0.35), (cx + s * 0.5, cy - s * 0.35))
        elif name == "close":
            line((cx - s * 0.38, cy - s * 0.38), (cx + s * 0.38, cy + s * 0.38))
            line((cx + s * 0.38, cy - s * 0.38), (cx - s * 0.38, cy + s * 0.38))
        else:
            line((cx - s * 0.45, cy), (cx + s * 0.45, cy))
            if name == "plus":
                line((cx, cy - s * 0.45), (cx, cy + s * 0.45))
    elif name == "heart":
        p.heart(cx, cy, s * 0.5)
        p.fill(ink, outline=False)
    elif name in ("star", "crown", "trophy"):
        if name == "crown":
            p.poly([(cx - s * 0.5, cy + s * 0.35), (cx - s * 0.5, cy - s * 0.3), (cx - s * 0.2, cy),
                    (cx, cy - s * 0.45), (cx + s * 0.2, cy), (cx + s * 0.5, cy - s * 0.3),
                    (cx + s * 0.5, cy + s * 0.35)])
        elif name == "trophy":
            p.rrect(cx - s * 0.35, cy - s * 0.45, s * 0.7, s * 0.5, s * 0.2)
            p.rrect(cx - s * 0.1, cy, s * 0.2, s * 0.3, 4)
            p.rrect(cx - s * 0.3, cy + s * 0.28, s * 0.6, s * 0.15, 6)
        else:
            p.star(cx, cy, s * 0.55)
        p.fill(ink, outline=False)
    elif name == "coin":
        p.ellipse(cx, cy, s * 0.5, s * 0.5)
        p.stroke(ink, w)
        p.star(cx, cy, s * 0.25)
        p.fill(ink, outline=False)
    elif name == "cat":
        cat_face(p, cx, cy + s * 0.1, s * 0.42, ink, simple=True, line=ink)
    elif name in ("gift", "chest", "shop", "save", "load", "trash", "camera", "gallery",
                  "video", "calendar", "frame", "text", "sticker", "window", "bed", "sofa"):
        p.rrect(cx - s * 0.45, cy - s * 0.3, s * 0.9, s * 0.7, s * 0.12)
        p.stroke(ink, w)
        if name == "gift":
            line((cx, cy - s * 0.3), (cx, cy + s * 0.4))
            line((cx - s * 0.45, cy), (cx + s * 0.45, cy))
        elif name == "camera":
            p.ellipse(cx, cy + s * 0.05, s * 0.2, s * 0.2)
            p.stroke(ink, w)
        elif name == "video":
            p.poly([(cx - s * 0.12, cy - s * 0.15), (cx + s * 0.2, cy + s * 0.05),
                    (cx - s * 0.12, cy + s * 0.25)])
            p.fill(ink, outline=False)
        elif name == "save":
            line((cx - s * 0.2, cy - s * 0.3), (cx - s * 0.2, cy - s * 0.05), (cx + s * 0.2, cy - s * 0.05),
                 (cx + s * 0.2, cy - s * 0.3))
        elif name == "load":
            line((cx, cy - s * 0.2), (cx, cy + s * 0.25))
            line((cx - s * 0.15, cy + s * 0.1), (cx, cy + s * 0.25), (cx + s * 0.15, cy + s * 0.1))
        elif name == "trash":
            line((cx - s * 0.55, cy - s * 0.42), (cx + s * 0.55, cy - s * 0.42))
            for dx in (-0.18, 0, 0.18):
                line((cx + s * dx, cy - s * 0.15), (cx + s * dx, cy + s * 0.25))
        elif name == "text":
            line((cx - s * 0.25, cy - s * 0.12), (cx + s * 0.25, cy - s * 0.12))
            line((cx, cy - s * 0.12), (cx, cy + s * 0.25))
        elif name in ("window", "frame"):
            line((cx, cy - s * 0.3), (cx, cy + s * 0.4))
            line((cx - s * 0.45, cy + s * 0.05), (cx + s * 0.45, cy + s * 0.05))
        elif name == "sticker":
            p.star(cx, cy + s * 0.05, s * 0.2)
            p.fill(ink, outline=False)
        elif name in ("bed", "sofa"):
            line((cx - s * 0.45, cy + s * 0.1), (cx + s * 0.45, cy + s * 0.1))
        elif name == "calendar":
            line((cx - s * 0.45, cy - s * 0.1), (cx + s * 0.45, cy - s * 0.1))
        elif name == "shop":
            cr.arc(cx, cy - s * 0.3, s * 0.2, math.pi, 2 * math.pi)
            p.stroke(ink, w)
        elif name == "gallery":
            p.poly([(cx - s * 0.35, cy + s * 0.3), (cx - s * 0.1, cy), (cx + s * 0.1, cy + s * 0.15),
                    (cx + s * 0.25, cy + s * 0.0), (cx + s * 0.4, cy + s * 0.3)])
            p.fill(ink, outline=False)
        elif name == "chest":
            line((cx - s * 0.45, cy - s * 0.02), (cx + s * 0.45, cy - s * 0.02))
    elif name in ("settings", "dice", "info", "question", "lock", "eye", "palette", "world",
                  "bubble", "balloon", "food", "music", "sound", "home", "play", "flip",
                  "reset", "move", "colour", "share", "exit", "room", "shirt", "face", "body",
                  "layers", "hanger", "menu", "floor"):
        if name == "play":
            p.poly([(cx - s * 0.25, cy - s * 0.4), (cx + s * 0.4, cy), (cx - s * 0.25, cy + s * 0.4)])
            p.fill(ink, outline=False)
        elif name == "home":
            p.poly([(cx - s * 0.45, cy), (cx, cy - s * 0.45), (cx + s * 0.45, cy),
                    (cx + s * 0.32, cy), (cx + s * 0.32, cy + s * 0.4), (cx - s * 0.32, cy + s * 0.4),
                    (cx - s * 0.32, cy)])
            p.fill(ink, outline=False)
        elif name in ("settings", "reset"):
            cr.arc(cx, cy, s * 0.35, 0.4 if name == "reset" else 0, 2 * math.pi)
            p.stroke(ink, w * (1.6 if name == "settings" else 1))
            if name == "settings":
                for k in range(8):
                    a = k * math.pi / 4
                    line((cx + math.cos(a) * s * 0.4, cy + math.sin(a) * s * 0.4),
                         (cx + math.cos(a) * s * 0.55, cy + math.sin(a) * s * 0.55))
        elif name == "dice":
            p.rrect(cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8, s * 0.15)
            p.stroke(ink, w)
            for dx, dy in ((-0.2, -0.2), (0.2, 0.2), (0, 0), (0.2, -0.2), (-0.2, 0.2)):
                p.ellipse(cx + s * dx, cy + s * dy, s * 0.07, s * 0.07)
                p.fill(ink, outline=False)
        elif name in ("info", "question"):
            if name == "info":
                line((cx, cy - s * 0.05), (cx, cy + s * 0.4))
                p.ellipse(cx, cy - s * 0.3, s * 0.08, s * 0.08)
            else:
                cr.arc(cx, cy - s * 0.15, s * 0.22, math.pi, 2.4 * math.pi)
                p.stroke(ink, w)
                p.ellipse(cx, cy + s * 0.38, s * 0.08, s * 0.08)
            p.fill(ink, outline=False)
        elif name == "lock":
            cr.arc(cx, cy - s * 0.1, s * 0.22, math.pi, 2 * math.pi)
            p.stroke(ink, w)
            p.rrect(cx - s * 0.35, cy - s * 0.1, s * 0.7, s * 0.5, s * 0.1)
            p.fill(ink, outline=False)
        elif name == "eye":
            p.ellipse(cx, cy, s * 0.5, s * 0.3)
            p.stroke(ink, w)
            p.ellipse(cx, cy, s * 0.14, s * 0.14)
            p.fill(ink, outline=False)
        elif name in ("palette", "colour"):
            p.ellipse(cx, cy, s * 0.48, s * 0.42)
            p.stroke(ink, w)
            for k in range(4):
                a = -2.4 + k * 0.8
                p.ellipse(cx + math.cos(a) * s * 0.25, cy + math.sin(a) * s * 0.22, s * 0.08, s * 0.08)
                p.fill(ink, outline=False)
        elif name == "world":
            p.ellipse(cx, cy, s * 0.45, s * 0.45)
            p.stroke(ink, w)
            line((cx - s * 0.45, cy), (cx + s * 0.45, cy))
            p.ellipse(cx, cy, s * 0.2, s * 0.45)
            p.stroke(ink, w * 0.7)
        elif name in ("bubble", "balloon"):
            p.ellipse(cx, cy - s * 0.05, s * 0.38, s * (0.38 if name == "bubble" else 0.45))
            p.stroke(ink, w)
            if name == "balloon":
                line((cx, cy + s * 0.42), (cx - s * 0.08, cy + s * 0.6))
        elif name == "food":
            p.ellipse(cx, cy + s * 0.05, s * 0.4, s * 0.3)
            p.fill(ink, outline=False)
            line((cx, cy - s * 0.25), (cx + s * 0.1, cy - s * 0.45))
        elif name in ("music", "sound"):
            if name == "music":
                p.ellipse(cx - s * 0.15, cy + s * 0.3, s * 0.15, s * 0.12)
                p.fill(ink, outline=False)
                line((cx, cy + s * 0.3), (cx, cy - s * 0.4), (cx + s * 0.3, cy - s * 0.3))
            else:
                p.poly([(cx - s * 0.4, cy - s * 0.15), (cx - s * 0.15, cy - s * 0.15),
                        (cx + s * 0.1, cy - s * 0.4), (cx + s * 0.1, cy + s * 0.4),
                        (cx - s * 0.15, cy + s * 0.15), (cx - s * 0.4, cy + s * 0.15)])
                p.fill(ink, outline=False)
                cr.arc(cx + s * 0.1, cy, s * 0.3, -0.8, 0.8)
                p.stroke(ink, w)
        elif name in ("flip", "move"):
            line((cx - s * 0.45, cy), (cx + s * 0.45, cy))
            line((cx - s * 0.25, cy - s * 0.2), (cx - s * 0.45, cy), (cx - s * 0.25, cy + s * 0.2))
            line((cx + s * 0.25, cy - s * 0.2), (cx + s * 0.45, cy), (cx + s * 0.25, cy + s * 0.2))
            if name == "move":
                line((cx, cy - s * 0.45), (cx, cy + s * 0.45))
        elif name in ("share", "exit"):
            p.rrect(cx - s * 0.4, cy - s * 0.2, s * 0.55, s * 0.6, s * 0.1)
            p.stroke(ink, w)
            line((cx - s * 0.05, cy + s * 0.05), (cx + s * 0.45, cy - s * 0.4))
            line((cx + s * 0.2, cy - s * 0.42), (cx + s * 0.45, cy - s * 0.4), (cx + s * 0.43, cy - s * 0.15))
        elif name in ("room", "floor"):
            p.poly([(cx - s * 0.45, cy + s * 0.4), (cx - s * 0.45, cy - s * 0.1), (cx, cy - s * 0.45),
                    (cx + s * 0.45, cy - s * 0.1), (cx + s * 0.45, cy + s * 0.4)])
            p.stroke(ink, w)
        elif name in ("shirt", "hanger"):
            p.poly([(cx - s * 0.2, cy - s * 0.4), (cx - s * 0.5, cy - s * 0.15), (cx - s * 0.35, cy),
                    (cx - s * 0.25, cy - s * 0.05), (cx - s * 0.25, cy + s * 0.4), (cx + s * 0.25, cy + s * 0.4),
                    (cx + s * 0.25, cy - s * 0.05), (cx + s * 0.35, cy), (cx + s * 0.5, cy - s * 0.15),
                    (cx + s * 0.2, cy - s * 0.4)])
            p.fill(ink, outline=False)
        elif name in ("face", "body"):
            p.ellipse(cx, cy - (s * 0.2 if name == "body" else 0), s * 0.3 if name == "body" else s * 0.45,
                      s * 0.3 if name == "body" else s * 0.45)
            p.stroke(ink, w)
            if name == "body":
                line((cx, cy + s * 0.1), (cx, cy + s * 0.5))
            else:
                p.ellipse(cx - s * 0.15, cy - s * 0.05, s * 0.06, s * 0.08)
                p.ellipse(cx + s * 0.15, cy - s * 0.05, s * 0.06, s * 0.08)
                p.fill(ink, outline=False)
        else:  # layers, menu
            for k in range(3):
                line((cx - s * 0.4, cy - s * 0.3 + k * s * 0.3), (cx + s * 0.4, cy - s * 0.3 + k * s * 0.3))


def draw_icon_button(px, name, colour_index, selected=False):
    p = square(px)
    colour = accent(colour_index) if selected else pastel(colour_index)
    p.ellipse(500, 520, 430, 430)
    p.fill(darker(colour, 0.25), outline=False)
    p.ellipse(500, 480, 430, 430)
    p.fill(colour, outline=WHITE if selected else darker(colour), width=30 if selected else 16)
    p.shine(360, 260, 110, 50, 0.45)
    if name != "none":
        glyph(p, name, 500, 480, 560, colour)
    return p.png()


def draw_panel(w, h, colour, border):
    """A sliced panel: rounded corners of `border` pixels, flat middle."""
    p = Pen(w, h, 1)
    p.line = 6
    p.rrect(4, 4, w - 8, h - 8, border - 6)
    p.fill(colour, outline=darker(colour, 0.3))
    p.rrect(14, 14, w - 28, h * 0.35, border - 14)
    p.fill(WHITE, 0.25, outline=False)
    return p.png()


def draw_button_plate(w, h, colour, border):
    p = Pen(w, h, 1)
    p.line = 5
    p.rrect(4, 10, w - 8, h - 14, border - 6)
    p.fill(darker(colour, 0.25), outline=False)
    p.rrect(4, 4, w - 8, h - 14, border - 6)
    p.fill(colour, outline=darker(colour, 0.3))
    p.rrect(14, 10, w - 28, (h - 14) * 0.4, border - 14)
    p.fill(WHITE, 0.35, outline=False)
    return p.png()


def draw_bar(w, h, colour, border):
    p = Pen(w, h, 1)
    p.line = 4
    p.rrect(3, 3, w - 6, h - 6, border - 4)
    p.fill(colour, outline=darker(colour, 0.3))
    p.rrect(8, 6, w - 16, (h - 12) * 0.4, border - 8)
    p.fill(WHITE, 0.35, outline=False)
    return p.png()


def draw_hand(px, pressed=False):
    p = square(px)
    skin = rgb("#fff1e6")
    line = rgb("#b98a80")
    p.cr.save()
    p.cr.translate(500, 500)
    p.cr.rotate(-0.35)
    p.cr.translate(-500, -500)
    dy = 40 if pressed else 0
    p.rrect(420, 110 + dy, 120, 420, 60)  # pointing finger
    p.fill(skin, outline=line)
    p.rrect(300, 420 + dy, 420, 360, 150)
    p.fill(skin, outline=line)
    for k in range(3):
        p.ellipse(580 + k * 0, 470 + k * 90 + dy, 95, 50)
        p.fill(skin, outline=line)
    p.rrect(330, 740 + dy, 330, 140, 50)
    p.fill(rgb("#8fc7ff"), outline=darker(rgb("#8fc7ff")))
    p.ellipse(480, 150 + dy, 40, 28)
    p.fill(rgb("#ffd9df"), outline=False)
    p.cr.restore()
    if pressed:
        for k in range(3):
            a = -math.pi / 2 + (k - 1) * 0.7
            p.cr.move_to(380 + math.cos(a) * 150, 160 + math.sin(a) * 150)
            p.cr.line_to(380 + math.cos(a) * 230, 160 + math.sin(a) * 230)
        p.stroke(rgb("#ffb84d"), 26)
    return p.png()


def draw_spotlight(px):
    """The tutorial's highlight hole: a soft white disc."""
    p = square(px)
    p.ellipse(500, 500, 480, 480)
    p.fill(WHITE, outline=False)
    return p.png()


# --- mascot -----------------------------------------------------------------------
MASCOT = rgb("#ffe08a")


def draw_mascot(px, mood):
    p = square(px)
    body = MASCOT
    line = darker(body, 0.5)
    # A round cat-like creature with a cream belly and a heart tail.
    p.cr.move_to(760, 760)
    p.cr.curve_to(900, 720, 930, 560, 860, 480)
    p.stroke(line, 50)
    p.cr.move_to(760, 760)
    p.cr.curve_to(900, 720, 930, 560, 860, 480)
    p.stroke(body, 34)
    heart_icon(p, 860, 450, 60, rgb("#ff8fb5"))
    p.ellipse(500, 700, 300, 240)
    p.fill(body, outline=line)
    p.ellipse(500, 740, 180, 150)
    p.fill(CREAM, outline=False)
    for side in (-1, 1):
        p.ellipse(500 + side * 160, 900, 80, 50)
        p.fill(body, outline=line)
        p.poly([(500 + side * 300, 330), (500 + side * 280, 90), (500 + side * 120, 220)])
        p.fill(body, outline=line)
        p.poly([(500 + side * 270, 290), (500 + side * 262, 150), (500 + side * 165, 240)])
        p.fill(rgb("#ffc2d4"), outline=False)
    p.ellipse(500, 400, 320, 250)
    p.fill(body, outline=line)
    # Stripes on the forehead.
    for k in (-1, 0, 1):
        p.cr.move_to(500 + k * 60, 170)
        p.cr.line_to(500 + k * 50, 230)
    p.stroke(darker(body, 0.25), 22)
    cr = p.cr
    eye_y = 400
    for side in (-1, 1):
        ex = 500 + side * 120
        if mood == "sleep":
            cr.arc(ex, eye_y - 10, 45, 0.3, math.pi - 0.3)
            p.stroke(INK, 18)
        elif mood == "happy":
            cr.arc(ex, eye_y + 20, 48, math.pi + 0.3, 2 * math.pi - 0.3)
            p.stroke(INK, 20)
        else:
            ry = 70 if mood == "surprised" else 60
            p.ellipse(ex, eye_y, 48, ry)
            p.fill(INK, outline=False)
            p.shine(ex - 16, eye_y - 24, 16, 18, 0.95)
            if mood == "sad":
                cr.move_to(ex - side * 50, eye_y - 90)
                cr.line_to(ex + side * 40, eye_y - 110)
                p.stroke(INK, 14)
        p.ellipse(500 + side * 200, 480, 46, 26)
        p.fill(rgb("#ff9fb5"), 0.6, outline=False)
    p.poly([(480, 450), (520, 450), (500, 472)])
    p.fill(rgb("#ff8fa0"), outline=False)
    if mood == "talk":
        p.ellipse(500, 530, 60, 48)
        p.fill(rgb("#d9506a"), outline=INK, width=12)
        p.ellipse(500, 552, 34, 20)
        p.fill(rgb("#ff9fb0"), outline=False)
    elif mood == "happy":
        cr.move_to(430, 505)
        cr.curve_to(450, 590, 550, 590, 570, 505)
        cr.close_path()
        p.fill(rgb("#d9506a"), outline=INK, width=12)
    elif mood == "sad":
        cr.arc(500, 560, 40, math.pi + 0.4, 2 * math.pi - 0.4)
        p.stroke(INK, 14)
        p.ellipse(380, 500, 18, 26)
        p.fill(rgb("#8fd3ff"), outline=False)
    elif mood == "surprised":
        p.ellipse(500, 540, 30, 36)
        p.fill(rgb("#d9506a"), outline=INK, width=12)
    elif mood == "sleep":
        cr.arc(500, 520, 26, 0.3, math.pi - 0.3)
        p.stroke(INK, 14)
        for k, (x, y, s) in enumerate(((700, 200, 50), (790, 120, 38), (860, 60, 28))):
            cr.move_to(x - s, y - s)
            cr.line_to(x + s, y - s)
            cr.line_to(x - s, y + s)
            cr.line_to(x + s, y + s)
            p.stroke(rgb("#9fb8ff"), 14)
    else:
        cr.arc(470, 510, 30, 0.2, math.pi - 0.2)
        cr.new_sub_path()
        cr.arc(530, 510, 30, 0.2, math.pi - 0.2)
        p.stroke(INK, 14)
    return p.png()


# --- cats of the merge board ------------------------------------------------------------
CAT_COATS = [rgb(c) for c in (
    "#fff4e0", "#ffd9a8", "#e9e2f2", "#c9c2d0", "#ffcfdf", "#cfe9ff", "#d8f5c8", "#fff1a8",
    "#e8c9ff", "#ffc9b0")]


def draw_pet(px, level):
    """Cat of `level` (0..49): each tier (ten levels) adds finery, each step
    inside a tier a new coat and more sparkle; gold from level 40."""
    p = square(px)
    tier, step = divmod(level, 10)
    coat = CAT_COATS[(level * 3) % len(CAT_COATS)]
    if tier >= 4:
        coat = mix(GOLD, WHITE, 0.35 - step * 0.03)
    line = darker(coat, 0.5)
    cr = p.cr
    # Glow behind grander cats: rays from tier 2, more of them each level.
    if tier >= 1:
        rays = 6 + level // 3
        glow = (pastel(level), lighter(GOLD, 0.3), rgb("#ffe9a8"), GOLD)[min(tier - 1, 3)]
        for k in range(rays):
            a = k * 2 * math.pi / rays + level * 0.1
            cr.move_to(500, 540)
            cr.line_to(500 + math.cos(a - 0.1) * 520, 540 + math.sin(a - 0.1) * 520)
            cr.line_to(500 + math.cos(a + 0.1) * 520, 540 + math.sin(a + 0.1) * 520)
            cr.close_path()
        cr.set_source_rgba(*glow, 0.25 + tier * 0.08)
        cr.fill()
        p.ellipse(500, 560, 300 + tier * 30, 300 + tier * 30)
        p.fill(glow, 0.35, outline=False)
    # Wings from tier 3.
    if tier >= 3:
        for side in (-1, 1):
            for k in range(3):
                p.ellipse(500 + side * (230 + k * 40), 560 - k * 50, 130 - k * 20, 60)
                p.fill(WHITE, outline=darker(WHITE, 0.3))
    size = 0.78 + step * 0.012 + tier * 0.025
    cr.save()
    cr.translate(500, 600)
    cr.scale(size, size)
    cr.translate(-500, -600)
    # Tail
    cr.move_to(660, 800)
    cr.curve_to(860, 780, 860, 560, 760, 520)
    p.stroke(line, 70)
    cr.move_to(660, 800)
    cr.curve_to(860, 780, 860, 560, 760, 520)
    p.stroke(coat, 50)
    # Body and head
    p.ellipse(500, 760, 230, 180)
    p.fill(coat, outline=line)
    for side in (-1, 1):
        p.ellipse(500 + side * 110, 910, 70, 44)
        p.fill(coat, outline=line)
    patch = accent(level * 7 + 3)
    hx, hy, s = 500, 450, 250
    for side in (-1, 1):
        p.poly([(hx + side * s * 0.95, hy - s * 0.1), (hx + side * s * 0.8, hy - s * 1.05),
                (hx + side * s * 0.2, hy - s * 0.65)])
        p.fill(coat, outline=line)
        p.poly([(hx + side * s * 0.8, hy - s * 0.25), (hx + side * s * 0.74, hy - s * 0.8),
                (hx + side * s * 0.4, hy - s * 0.55)])
        p.fill(rgb("#ffc2d4"), outline=False)
    p.ellipse(hx, hy, s, s * 0.85)
    p.fill(coat, outline=line)
    # Coat markings by step: patches, stripes, socks, a mask.
    mark = step % 5
    cr.save()
    p.ellipse(hx, hy, s, s * 0.85)
    cr.clip()
    if mark == 1:
        p.ellipse(hx - 150, hy - 110, 120, 100)
        p.fill(mix(coat, patch, 0.5), outline=False)
    elif mark == 2:
        for k in (-1, 0, 1):
            p.rrect(hx + k * 60 - 14, hy - 230, 28, 110, 14)
        p.fill(darker(coat, 0.25), outline=False)
    elif mark == 3:
        p.ellipse(hx + 130, hy - 60, 130, 110)
        p.fill(mix(coat, INK, 0.3), outline=False)
    elif mark == 4:
        p.ellipse(hx, hy + 120, 170, 110)
        p.fill(WHITE, 0.9, outline=False)
    cr.restore()
    for side in (-1, 1):
        ex = hx + side * 95
        p.ellipse(ex, hy - 10, 34, 44)
        p.fill(INK, outline=False)
        p.shine(ex - 10, hy - 26, 12, 14, 0.95)
        p.ellipse(hx + side * 160, hy + 70, 40, 22)
        p.fill(rgb("#ff9fb5"), 0.55, outline=False)
        for k in (-1, 1):
            cr.move_to(hx + side * 150, hy + 40 + k * 16)
            cr.line_to(hx + side * 250, hy + 30 + k * 30)
        p.stroke(line, 8)
    p.poly([(hx - 18, hy + 40), (hx + 18, hy + 40), (hx, hy + 58)])
    p.fill(rgb("#ff8fa0"), outline=False)
    cr.arc(hx - 22, hy + 70, 22, 0.2, math.pi - 0.2)
    cr.new_sub_path()
    cr.arc(hx + 22, hy + 70, 22, 0.2, math.pi - 0.2)
    p.stroke(INK, 9)
    # Finery by tier: a bow (1), a collar with a bell (2+), a cape (3+),
    # a crown that grows with the level (4).
    if tier >= 1:
        # One bow by the right ear.
        bow = accent(level)
        bx, by = hx + 120, hy - 175
        for side in (-1, 1):
            p.poly([(bx, by), (bx + side * 75, by - 45), (bx + side * 75, by + 45)], smooth=True)
            p.fill(bow, outline=darker(bow))
        p.ellipse(bx, by, 20, 20)
        p.fill(lighter(bow, 0.3), outline=darker(bow))
    if tier >= 2:
        p.rrect(hx - 150, hy + 195, 300, 40, 20)
        p.fill(accent(level + 4), outline=darker(accent(level + 4)))
        p.ellipse(hx, hy + 250, 34, 34)
        p.fill(GOLD, outline=GOLD_DEEP)
    cr.restore()
    if tier >= 2:
        crown_h = 60 + (level - 20) * 4
        top = 170 - crown_h * 0.6
        pts = [(380, 210), (380, top + 20), (440, top + 60), (500, top), (560, top + 60),
               (620, top + 20), (620, 210)]
        p.poly(pts)
        p.fill(GOLD if tier >= 3 else SILVER, outline=GOLD_DEEP if tier >= 3 else darker(SILVER))
        gems = 1 + (level - 20) // 6
        for k in range(min(gems, 5)):
            x = 410 + k * (180 / max(1, min(gems, 5) - 1)) if gems > 1 else 500
            diamond_icon(p, x, 195, 16, accent(k + level))
    # Sparkles: one more every level.
    for k in range(level // 2 + (1 if level else 0)):
        a = k * 2.399 + level
        r = 380 + (k % 3) * 50
        x, y = 500 + math.cos(a) * r, 540 + math.sin(a) * r * 0.9
        if 40 < x < 960 and 40 < y < 960:
            p.star(x, y, 22 + tier * 4, inner=0.4)
            p.fill(WHITE if tier < 4 else GOLD, outline=GOLD_DEEP if tier >= 4 else accent(k),
                   width=5)
    # The level's rank: stars at the foot, one per step within the tier.
    for k in range(step + 1):
        x = 500 + (k - step / 2) * 54
        star_icon(p, x, 975, 24, (SILVER, GOLD, rgb("#ffb3d1"), rgb("#b3e5ff"), GOLD)[tier])
    return p.png()


# --- worlds, bubbles, balloons ---------------------------------------------------------
def scene_sky(p, w, h, top, bottom):
    import cairo
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    p.cr.rectangle(0, 0, w, h)
    p.cr.set_source(g)
    p.cr.fill()


def motif(p, kind, x, y, s, colour):
    if kind == "hearts":
        p.heart(x, y, s)
    elif kind == "flowers":
        p.flower(x, y, s * 1.4)
    elif kind == "stars":
        p.star(x, y, s * 1.2)
    elif kind == "checks":  # teddy: little bear heads
        p.ellipse(x, y, s, s)
        p.ellipse(x - s * 0.8, y - s * 0.8, s * 0.4, s * 0.4)
        p.ellipse(x + s * 0.8, y - s * 0.8, s * 0.4, s * 0.4)
        p.fill(colour, outline=darker(colour))
        for side in (-1, 1):
            p.ellipse(x + side * s * 0.35, y - s * 0.15, s * 0.1, s * 0.13)
            p.fill(INK, outline=False)
        p.ellipse(x, y + s * 0.3, s * 0.32, s * 0.24)
        p.fill(lighter(colour, 0.5), outline=False)
        p.ellipse(x, y + s * 0.2, s * 0.1, s * 0.07)
        p.fill(INK, outline=False)
        return
    else:  # strawberries: a berry with seeds and a leafy top
        p.heart(x, y, s)
        p.fill(colour, outline=darker(colour))
        for k in range(5):
            p.ellipse(x - s * 0.4 + (k % 3) * s * 0.4, y - s * 0.1 + (k // 3) * s * 0.4,
                      s * 0.06, s * 0.09)
            p.fill(rgb("#fff3b0"), outline=False)
        p.star(x, y - s * 0.55, s * 0.4, points=5, inner=0.45)
        p.fill(rgb("#7fcf6f"), outline=darker(rgb("#7fcf6f")))
        return
    p.fill(colour, outline=darker(colour))


def draw_world(w, h, world, layer, locked=False):
    p = box(w, h, 1080)
    main, second, kind = WORLD_THEMES[world]
    H = 1080 * h / w
    if layer == 0:
        scene_sky(p, 1080, H, lighter(second, 0.3), main)
        for k in range(5):
            p.ellipse(140 + k * 230, 260 + (k % 2) * 90, 120, 60)
            p.fill(WHITE, 0.8, outline=False)
        p.cr.move_to(0, H * 0.72)
        for k in range(7):
            p.cr.curve_to(k * 180 + 60, H * 0.64, k * 180 + 120, H * 0.64, (k + 1) * 180, H * 0.72)
        p.cr.line_to(1080, H)
        p.cr.line_to(0, H)
        p.cr.close_path()
        p.fill(darker(main, 0.12), outline=False)
        for k in range(9):
            motif(p, kind, 80 + (k * 137) % 1000, H * 0.78 + (k * 71) % int(H * 0.18), 40,
                  accent(k + len(world)))
    else:
        # The front layer: a frame of motifs around the play area.
        for k in range(14):
            x = (k % 7) * 170 + 40
            y = 60 if k < 7 else H - 80
            motif(p, kind, x, y, 48, accent(k * 2 + len(world)))
        if locked:
            p.cr.rectangle(0, 0, 1080, H)
            p.fill(INK, 0.45, outline=False)
    return p.png()


def draw_world_card(w, h, world, k):
    """The chooser's four pictures: 0 a big card, 1 a frame, 2 the emblem,
    3 a small badge."""
    p = box(w, h, 1000)
    main, second, kind = WORLD_THEMES[world]
    H = 1000 * h / w
    if k == 0:
        p.rrect(20, 20, 960, H - 40, 80)
        p.fill(main, outline=darker(main))
        for i in range(6):
            motif(p, kind, 140 + i * 150, H * 0.5 + (i % 2) * 60 - 30, 50, accent(i + len(world)))
    elif k == 1:
        p.rrect(30, 30, 940, H - 60, 90)
        p.fill(second, outline=darker(main), width=40)
    elif k == 2:
        p.ellipse(500, H / 2, 420, H / 2 - 40)
        p.fill(lighter(main, 0.3), outline=darker(main))
        motif(p, kind, 500, H / 2, H * 0.25, accent(len(world)))
    else:
        p.ellipse(500, H / 2, 380, H / 2 - 60)
        p.fill(second, outline=darker(second))
        star_icon(p, 500, H / 2, H * 0.25)
    return p.png()


def draw_bubble(px):
    import cairo
    p = square(px)
    g = cairo.RadialGradient(400, 380, 40, 500, 500, 470)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.25)
    g.add_color_stop_rgba(0.8, 0.8, 0.92, 1, 0.35)
    g.add_color_stop_rgba(1, 0.6, 0.8, 1, 0.85)
    p.ellipse(500, 500, 470, 470)
    p.cr.set_source(g)
    p.cr.fill_preserve()
    p.stroke(rgb("#9fcfff"), 14)
    p.cr.arc(500, 500, 400, math.pi * 1.05, math.pi * 1.45)
    p.stroke(WHITE, 34, 0.9)
    p.shine(700, 700, 40, 40, 0.7)
    return p.png()


# The shape each world's own motif already is, so its other bubble kinds differ.
MOTIF_SHAPE = {"hearts": "heart", "flowers": "flower", "stars": "star", "checks": "bear",
               "dots": "strawberry"}
KIND_SHAPES = ["heart", "star", "flower", "diamond", "cat", "moon"]
KIND_COLOURS = [rgb(c) for c in ("#ff6f9c", "#ffc93c", "#6fa8ff", "#7ed37a", "#b57bff")]


def bubble_kinds(world):
    """The five picture kinds of a world's bubbles: its motif, then four
    shapes unlike it and unlike each other."""
    motif_shape = MOTIF_SHAPE[WORLD_THEMES[world][2]]
    return ["motif"] + [k for k in KIND_SHAPES if k != motif_shape][:4]


def draw_bubble_item(px, world, k):
    p = square(px)
    main, second, kind = WORLD_THEMES[world]
    colour = KIND_COLOURS[k]
    shape = bubble_kinds(world)[k]
    if shape == "motif":
        motif(p, kind, 500, 520, 300, colour)
    elif shape == "heart":
        heart_icon(p, 500, 520, 300, colour)
    elif shape == "star":
        star_icon(p, 500, 520, 330, colour)
    elif shape == "flower":
        p.flower(500, 500, 380)
        p.fill(colour, outline=darker(colour))
        p.ellipse(500, 500, 110, 110)
        p.fill(GOLD, outline=GOLD_DEEP)
    elif shape == "diamond":
        diamond_icon(p, 500, 500, 300, colour)
    elif shape == "cat":
        cat_face(p, 500, 560, 280, colour)
    else:  # moon
        p.ellipse(500, 500, 300, 300)
        p.ellipse(620, 420, 240, 240)
        p.cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)  # a crescent
        p.fill(colour, outline=darker(colour))
    return p.png()


def draw_balloon(px, k):
    p = square(px)
    colour = pastel(k * 5 + 2)
    p.cr.move_to(500, 830)
    p.cr.curve_to(560, 900, 440, 940, 500, 1000)
    p.stroke(darker(colour), 10)
    p.ellipse(500, 430, 310, 380)
    p.fill(colour, outline=darker(colour))
    p.poly([(470, 820), (530, 820), (500, 790)])
    p.fill(darker(colour, 0.2), outline=darker(colour))
    p.shine(400, 260, 60, 100, 0.6)
    return p.png()


def draw_flame(px):
    p = square(px)
    p.poly([(500, 80), (760, 520), (700, 820), (500, 920), (300, 820), (240, 520)], smooth=True)
    p.fill(rgb("#ff9a4d"), outline=rgb("#e0602a"))
    p.poly([(500, 400), (620, 640), (580, 820), (500, 860), (420, 820), (380, 640)], smooth=True)
    p.fill(rgb("#ffe07a"), outline=False)
    return p.png()


# --- room ----------------------------------------------------------------------------------
def draw_fondo(w, h, index):
    p = box(w, h, 1080)
    H = 1080 * h / w
    base, second, pattern = variant(index, 9)
    wall = lighter(base, 0.35)
    p.cr.rectangle(0, 0, 1080, H)
    p.cr.save()
    p.cr.clip_preserve()
    p.fill(wall, outline=False)
    p.pattern(pattern if pattern != "plain" else "hstripes", lighter(second, 0.55), 0, 0, 1080, H,
              size=90, alpha=0.5)
    p.cr.restore()
    # A window and a shelf so the wall reads as a room.
    kind = index % 3
    if kind == 0:
        p.rrect(340, 360, 400, 460, 40)
        p.fill(rgb("#cfefff"), outline=WHITE, width=30)
        p.cr.move_to(540, 360)
        p.cr.line_to(540, 820)
        p.cr.move_to(340, 590)
        p.cr.line_to(740, 590)
        p.stroke(WHITE, 22)
    elif kind == 1:
        p.rrect(160, 520, 760, 36, 14)
        p.fill(rgb("#e8c7a0"), outline=darker(rgb("#e8c7a0")))
        for k in range(4):
            p.rrect(220 + k * 170, 420, 90, 100, 16)
            p.fill(pastel(index + k), outline=darker(pastel(index + k)))
    else:
        for k in range(3):
            p.rrect(170 + k * 270, 380, 200, 240, 20)
            p.fill(WHITE, outline=darker(wall))
            heart_icon(p, 270 + k * 270, 500, 50, accent(index + k))
    p.rrect(0, H - 140, 1080, 40, 0)
    p.fill(WHITE, 0.8, outline=False)
    return p.png()


def draw_piso(w, h, index, compra=False):
    p = box(w, h, 1080)
    H = 1080 * h / w
    s = index + (20 if compra else 0)
    base, second, pattern = variant(s, 10)
    kind = s % 3
    p.cr.rectangle(0, 0, 1080, H)
    p.cr.save()
    p.cr.clip_preserve()
    p.fill(base, outline=False)
    if kind == 0:  # planks
        for k in range(8):
            p.cr.move_to(0, k * H / 8)
            p.cr.line_to(1080, k * H / 8)
        p.stroke(darker(base, 0.2), 8)
    elif kind == 1:  # tiles
        p.pattern("checks", second, 0, 0, 1080, H, size=120, alpha=0.6)
    else:  # a rug on boards
        p.ellipse(540, H * 0.55, 420, H * 0.32)
        p.fill(second, 0.8, outline=WHITE, width=16)
    p.cr.restore()
    p.cr.rectangle(0, 0, 1080, 18)
    p.fill(darker(base, 0.25), outline=False)
    return p.png()


def draw_mueble(px, index, compra=False):
    """Furniture: wardrobes, tables, lamps, dressers."""
    p = square(px)
    s = index + (30 if compra else 0)
    base, second, _ = variant(s, 11)
    wood = mix(rgb("#e8c7a0"), base, 0.5)
    kind = s % 4
    if kind == 0:  # wardrobe
        p.rrect(260, 140, 480, 760, 40)
        p.fill(wood, outline=darker(wood))
        p.cr.move_to(500, 180)
        p.cr.line_to(500, 860)
        p.stroke(darker(wood), 10)
        for x in (460, 540):
            p.ellipse(x, 520, 16, 16)
            p.fill(GOLD, outline=GOLD_DEEP, width=6)
    elif kind == 1:  # table
        p.rrect(160, 420, 680, 70, 30)
        p.fill(wood, outline=darker(wood))
        for x in (220, 740):
            p.rrect(x, 480, 44, 380, 20)
            p.fill(darker(wood, 0.1), outline=darker(wood))
        p.ellipse(500, 380, 70, 50)
        p.fill(second, outline=darker(second))
    elif kind == 2:  # lamp
        p.poly([(360, 420), (640, 420), (570, 180), (430, 180)], smooth=False)
        p.fill(base, outline=darker(base))
        p.rrect(480, 420, 40, 400, 18)
        p.fill(darker(wood, 0.1), outline=darker(wood))
        p.ellipse(500, 850, 150, 50)
        p.fill(wood, outline=darker(wood))
    else:  # dresser
        p.rrect(200, 380, 600, 480, 40)
        p.fill(wood, outline=darker(wood))
        for k in range(3):
            p.rrect(250, 420 + k * 140, 500, 110, 24)
            p.fill(lighter(base, 0.3), outline=darker(wood))
            p.ellipse(500, 475 + k * 140, 18, 18)
            p.fill(GOLD, outline=GOLD_DEEP, width=6)
    return p.png()


def draw_sillon(px, index, compra=False):
    p = square(px)
    s = index + (30 if compra else 0)
    base, second, pattern = variant(s, 12)
    p.rrect(150, 300, 700, 420, 120)
    p.fill(base, outline=darker(base))
    p.rrect(100, 480, 170, 330, 70)
    p.fill(darker(base, 0.08), outline=darker(base))
    p.rrect(730, 480, 170, 330, 70)
    p.fill(darker(base, 0.08), outline=darker(base))
    p.rrect(230, 560, 540, 200, 50)
    p.fill(lighter(base, 0.2), outline=darker(base))
    if s % 2:
        heart_icon(p, 500, 440, 70, second)
    for x in (180, 820):
        p.rrect(x - 20, 800, 40, 90, 14)
        p.fill(rgb("#c79a6b"), outline=darker(rgb("#c79a6b")))
    return p.png()


def draw_ventana(px, index, compra=False):
    p = square(px)
    s = index + (30 if compra else 0)
    base, second, _ = variant(s, 13)
    round_top = s % 2
    if round_top:
        p.cr.move_to(220, 900)
        p.cr.line_to(220, 400)
        p.cr.arc(500, 400, 280, math.pi, 2 * math.pi)
        p.cr.line_to(780, 900)
        p.cr.close_path()
    else:
        p.rrect(220, 150, 560, 750, 40)
    p.fill(rgb("#cfeeff"), outline=WHITE, width=36)
    p.cr.move_to(500, 150)
    p.cr.line_to(500, 900)
    p.cr.move_to(220, 520)
    p.cr.line_to(780, 520)
    p.stroke(WHITE, 24)
    for side in (-1, 1):  # curtains
        p.poly([(500 + side * 320, 110), (500 + side * 200, 110), (500 + side * 250, 600),
                (500 + side * 330, 940)], smooth=True)
        p.fill(base, outline=darker(base))
    p.rrect(140, 80, 720, 40, 20)
    p.fill(second, outline=darker(second))
    return p.png()


def draw_objeto(px, index, compra=False):
    p = square(px)
    s = index + (45 if compra else 0)
    base, second, _ = variant(s, 14)
    kind = s % 6
    if kind == 0:  # plant
        p.rrect(380, 600, 240, 280, 40)
        p.fill(base, outline=darker(base))
        for k in range(5):
            a = -math.pi / 2 + (k - 2) * 0.5
            p.ellipse(500 + math.cos(a) * 170, 480 + math.sin(a) * 170, 70, 120)
            p.fill(rgb("#9fdc8f"), outline=darker(rgb("#9fdc8f")))
    elif kind == 1:  # teddy
        cat_face(p, 500, 420, 180, base)
        p.ellipse(500, 720, 200, 180)
        p.fill(base, outline=darker(base))
    elif kind == 2:  # books
        for k in range(4):
            p.rrect(270 + k * 120, 300 + (k % 2) * 60, 100, 560 - (k % 2) * 60, 20)
            p.fill(pastel(s + k * 3), outline=darker(pastel(s + k * 3)))
    elif kind == 3:  # clock
        p.ellipse(500, 500, 330, 330)
        p.fill(base, outline=darker(base))
        p.ellipse(500, 500, 260, 260)
        p.fill(CREAM, outline=darker(base))
        p.cr.move_to(500, 500)
        p.cr.line_to(500, 330)
        p.cr.move_to(500, 500)
        p.cr.line_to(620, 560)
        p.stroke(INK, 20)
    elif kind == 4:  # picture frame
        p.rrect(220, 220, 560, 560, 40)
        p.fill(second, outline=darker(second))
        p.rrect(290, 290, 420, 420, 20)
        p.fill(lighter(base, 0.4), outline=False)
        heart_icon(p, 500, 500, 110, accent(s))
    else:  # vase of flowers
        p.ellipse(500, 720, 170, 190)
        p.fill(base, outline=darker(base))
        for k in range(3):
            p.flower(380 + k * 120, 380 - (k % 2) * 70, 110)
            p.fill(accent(s + k), outline=darker(accent(s + k)))
    return p.png()


def draw_comida(px, index, compra=False):
    p = square(px)
    s = index + (25 if compra else 0)
    base, second, _ = variant(s, 15)
    kind = s % 5
    if kind == 0:  # cake
        p.rrect(230, 450, 540, 380, 50)
        p.fill(CREAM, outline=darker(CREAM, 0.3))
        p.rrect(230, 450, 540, 120, 50)
        p.fill(base, outline=darker(base))
        p.ellipse(500, 380, 60, 60)
        p.fill(rgb("#ff6b81"), outline=darker(rgb("#ff6b81")))
    elif kind == 1:  # ice cream
        p.poly([(370, 500), (630, 500), (500, 900)])
        p.fill(rgb("#f2c27a"), outline=darker(rgb("#f2c27a")))
        p.ellipse(500, 420, 190, 170)
        p.fill(base, outline=darker(base))
    elif kind == 2:  # donut
        p.ellipse(500, 520, 320, 280)
        p.fill(rgb("#f2c27a"), outline=darker(rgb("#f2c27a")))
        p.ellipse(500, 500, 280, 230)
        p.fill(base, outline=darker(base))
        p.ellipse(500, 520, 90, 70)
        p.fill(WHITE, outline=darker(base))
    elif kind == 3:  # strawberry
        p.heart(500, 520, 330)
        p.fill(rgb("#ff6b81"), outline=darker(rgb("#ff6b81")))
        for k in range(8):
            p.ellipse(380 + (k % 4) * 80, 440 + (k // 4) * 120, 10, 16)
            p.fill(rgb("#fff0a8"), outline=False)
        p.star(500, 240, 120, points=5, inner=0.4)
        p.fill(rgb("#7fcf6f"), outline=darker(rgb("#7fcf6f")))
    else:  # cup of tea
        p.rrect(290, 430, 380, 360, 80)
        p.fill(base, outline=darker(base))
        p.cr.arc(700, 580, 80, -math.pi / 2, math.pi / 2)
        p.stroke(darker(base), 36)
        p.ellipse(480, 820, 280, 50)
        p.fill(WHITE, outline=darker(base))
    return p.png()


def draw_sticker(px, index):
    p = square(px)
    colour = accent(index * 3)
    kind = index % 6
    p.ellipse(500, 500, 450, 450)
    p.fill(WHITE, outline=lighter(colour, 0.3), width=20)
    if kind == 0:
        heart_icon(p, 500, 520, 260, colour)
    elif kind == 1:
        star_icon(p, 500, 520, 300, colour)
    elif kind == 2:
        p.flower(500, 500, 330)
        p.fill(colour, outline=darker(colour))
        p.ellipse(500, 500, 90, 90)
        p.fill(GOLD, outline=GOLD_DEEP)
    elif kind == 3:
        cat_face(p, 500, 540, 230, lighter(colour, 0.4))
    elif kind == 4:
        p.cr.arc(500, 640, 300, math.pi, 2 * math.pi)
        for k, c in enumerate((rgb("#ff8fa8"), rgb("#ffd26b"), rgb("#9fe6a0"), rgb("#8fc7ff"))):
            p.cr.new_path()
            p.cr.arc(500, 640, 300 - k * 50, math.pi, 2 * math.pi)
            p.stroke(c, 46)
    else:
        diamond_icon(p, 500, 500, 280, colour)
    return p.png()


def draw_animal(px, index):
    p = square(px)
    colour = pastel(index * 4 + 1)
    kind = index % 3
    if kind == 0:
        cat_face(p, 500, 520, 300, colour)
    elif kind == 1:  # bunny
        for side in (-1, 1):
            p.ellipse(500 + side * 110, 260, 70, 200)
            p.fill(colour, outline=darker(colour))
        p.ellipse(500, 580, 300, 260)
        p.fill(colour, outline=darker(colour))
        for side in (-1, 1):
            p.ellipse(500 + side * 100, 560, 30, 40)
            p.fill(INK, outline=False)
    else:  # chick
        p.ellipse(500, 540, 320, 300)
        p.fill(rgb("#fff1a0"), outline=darker(rgb("#fff1a0")))
        p.poly([(460, 560), (540, 560), (500, 620)])
        p.fill(rgb("#ffaf5f"), outline=False)
        for side in (-1, 1):
            p.ellipse(500 + side * 100, 480, 30, 40)
            p.fill(INK, outline=False)
    return p.png()


def draw_estante(px, index):
    p = square(px)
    wood = mix(rgb("#e8c7a0"), pastel(index), 0.3)
    for k in range(3):
        p.rrect(180, 260 + k * 220, 640, 36, 14)
        p.fill(wood, outline=darker(wood))
        for j in range(3):
            c = pastel(index * 3 + k + j)
            p.rrect(220 + j * 200, 160 + k * 220, 120, 100, 20)
            p.fill(c, outline=darker(c))
    return p.png()


def draw_texto(w, h, index):
    """A text box for the room: a speech or label shape."""
    p = box(w, h, 1000)
    H = 1000 * h / w
    colour = pastel(index * 3)
    kind = index % 4
    if kind == 0:
        p.rrect(20, 20, 960, H - 40, 60)
    elif kind == 1:
        p.ellipse(500, H / 2, 480, H / 2 - 20)
    elif kind == 2:
        p.rrect(20, 20, 960, H - 90, 60)
        p.poly([(200, H - 75), (300, H - 75), (180, H - 10)])
    else:
        p.rrect(20, 20, 960, H - 40, 10)
    p.fill(lighter(colour, 0.4), outline=darker(colour))
    if kind == 3:
        for x in (60, 940):
            heart_icon(p, x, 60, 30, accent(index))
    return p.png()


def draw_bubble_dialog(w, h):
    p = box(w, h, 1000)
    H = 1000 * h / w
    p.rrect(20, 20, 960, H - 120, 80)
    p.poly([(140, H - 110), (260, H - 110), (110, H - 14)])
    p.fill(WHITE, outline=rgb("#b9a8d0"))
    return p.png()


def draw_splash(w, h):
    p = box(w, h, 1080)
    H = 1080 * h / w
    scene_sky(p, 1080, H, rgb("#ffd9ec"), rgb("#cfe8ff"))
    for k in range(26):
        # A low-discrepancy scatter: even cover, no rows or columns.
        x = ((k * 0.6180339887) % 1) * 1040 + 20
        y = ((k * 0.7548776662 + 0.3) % 1) * H
        if k % 3 == 0:
            p.heart(x, y, 28)
        elif k % 3 == 1:
            p.star(x, y, 30)
        else:
            p.ellipse(x, y, 14, 14)
        p.fill(WHITE, 0.6, outline=False)
    # The title plaque with the mascot peeking over it.
    mascot = Pen(1, 1, 1)
    del mascot
    p.cr.save()
    p.cr.translate(215, H * 0.13)
    p.cr.scale(0.65, 0.65)
    _mascot_into(p)
    p.cr.restore()
    p.rrect(120, H * 0.44, 840, 260, 120)
    p.fill(rgb("#ff9fc8"), outline=WHITE, width=24)
    word = "TOFFLINS"
    for i, ch in enumerate(word):
        x = 200 + i * 88
        p.ellipse(x, H * 0.44 + 130, 42, 60)
        p.fill(pastel(i * 2), outline=WHITE, width=10)
    letters(p, word, 200, H * 0.44 + 130, 88)
    for k in range(3):
        heart_icon(p, 400 + k * 140, H * 0.7, 50, accent(k * 2))
    return p.png()


def letters(p, word, x0, y, step):
    """Block letters from strokes, so the splash needs no font."""
    cr = p.cr
    strokes = {
        "T": [((-20, -34), (20, -34)), ((0, -34), (0, 34))],
        "O": "ring",
        "F": [((-16, -34), (-16, 34)), ((-16, -34), (20, -34)), ((-16, 0), (14, 0))],
        "L": [((-16, -34), (-16, 34)), ((-16, 34), (20, 34))],
        "I": [((0, -34), (0, 34))],
        "N": [((-18, 34), (-18, -34)), ((-18, -34), (18, 34)), ((18, 34), (18, -34))],
        "S": "s",
    }
    for i, ch in enumerate(word):
        x = x0 + i * step
        spec = strokes[ch]
        if spec == "ring":
            p.ellipse(x, y, 20, 32)
        elif spec == "s":
            cr.move_to(x + 18, y - 28)
            cr.curve_to(x - 30, y - 48, x - 30, y - 4, x, y)
            cr.curve_to(x + 30, y + 4, x + 30, y + 48, x - 18, y + 28)
        else:
            for (a, b) in spec:
                cr.move_to(x + a[0], y + a[1])
                cr.line_to(x + b[0], y + b[1])
        p.stroke(INK, 14)


def _mascot_into(p):
    """Draws the mascot (as draw_mascot does) into an existing pen."""
    import cairo
    pic = cairo.ImageSurface.create_from_png(_png_stream(draw_mascot(500, "happy")))
    p.cr.save()
    p.cr.scale(1000 / 500, 1000 / 500)
    p.cr.set_source_surface(pic, 0, 0)
    p.cr.paint()
    p.cr.restore()


def _png_stream(data):
    import io
    return io.BytesIO(data)


# --- the merge board ---------------------------------------------------------------
def draw_slot(px):
    """A cat's cushion on the board."""
    p = square(px)
    cushion = rgb("#ffd6e6")
    p.ellipse(500, 640, 420, 250)
    p.fill(darker(cushion, 0.15), outline=False)
    p.ellipse(500, 600, 420, 240)
    p.fill(cushion, outline=darker(cushion))
    p.ellipse(500, 580, 300, 150)
    p.fill(lighter(cushion, 0.4), outline=False)
    for k in range(4):
        a = k * math.pi / 2 + 0.6
        p.heart(500 + math.cos(a) * 330, 600 + math.sin(a) * 170, 26)
        p.fill(accent(k), outline=False)
    return p.png()


def draw_house(px):
    """The cat house that spawns new cats."""
    p = square(px)
    wall = rgb("#ffe2b8")
    roof = rgb("#ff9fb8")
    p.rrect(220, 420, 560, 460, 40)
    p.fill(wall, outline=darker(wall))
    p.poly([(140, 460), (500, 120), (860, 460)])
    p.fill(roof, outline=darker(roof))
    p.cr.move_to(360, 880)
    p.cr.line_to(360, 680)
    p.cr.arc(500, 680, 140, math.pi, 2 * math.pi)
    p.cr.line_to(640, 880)
    p.cr.close_path()
    p.fill(rgb("#8a6a8e"), outline=darker(rgb("#8a6a8e")))
    cat_face(p, 500, 330, 70, rgb("#fff4e0"))
    heart_icon(p, 680, 540, 40)
    return p.png()


def draw_trash(px):
    p = square(px)
    can = rgb("#cfe0f5")
    p.rrect(250, 300, 500, 600, 60)
    p.fill(can, outline=darker(can))
    p.rrect(200, 220, 600, 90, 40)
    p.fill(lighter(can, 0.2), outline=darker(can))
    p.rrect(420, 160, 160, 70, 30)
    p.fill(lighter(can, 0.2), outline=darker(can))
    for x in (380, 500, 620):
        p.rrect(x - 16, 380, 32, 440, 16)
        p.fill(darker(can, 0.15), outline=False)
    return p.png()


def draw_mystery_box(px):
    p = square(px)
    box_c = rgb("#c9b4f5")
    p.rrect(200, 330, 600, 540, 50)
    p.fill(box_c, outline=darker(box_c))
    p.rrect(160, 250, 680, 140, 40)
    p.fill(lighter(box_c, 0.2), outline=darker(box_c))
    p.cr.arc(500, 560, 90, math.pi * 1.05, math.pi * 2.15)
    p.cr.line_to(500, 680)
    p.stroke(WHITE, 48)
    p.ellipse(500, 770, 30, 30)
    p.fill(WHITE, outline=False)
    for k in range(5):
        star_icon(p, 200 + k * 150, 180 - (k % 2) * 60, 40)
    return p.png()
