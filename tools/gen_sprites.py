#!/usr/bin/python3
"""Draws every sprite of the game and writes the sprite manifest.

Flat vector drawings in one style (tools/art/style.py), written as PNG under
content/resources/Sprites/ with their manifest entries (file, pixels per
unit, pivot, slice border) in content/resources/Sprites/manifest.json, and
the character rig's geometry in content/resources/Sprites/Rig.json.

Sheets (every sprite under a path, in item order) are listed in the
manifest's "sheets" object: a sheet path maps to the sprite paths in order.

Pictures are stored trimmed to their drawn pixels (and a transparent pixel
round them, so smoothing at their edges samples what the whole picture
would): the manifest keeps each picture's whole "size" and, for a trimmed
one, "trim" [x, y, w, h], the stored part's place in it (y from the bottom).
Every item of the character also gets a button picture
("Sprites/Opciones/<name>"), its category's part of the layer at the size
an option button shows it.

    /usr/bin/python3 tools/gen_sprites.py           rewrite the art
    /usr/bin/python3 tools/gen_sprites.py --check   exit 1 when the committed art is stale
                                                    (and warn of sprite paths the code names
                                                    that are not drawn; --strict fails on them)
    /usr/bin/python3 tools/gen_sprites.py --sheet FILE   a contact sheet of every family

Needs pycairo (Debian python3-cairo). Same input, same bytes.
"""

import argparse
import json
import os
import sys
from multiprocessing import Pool
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art import rig, things, wear  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "content/resources"
SPRITES = ROOT / "Sprites"
MANIFEST = SPRITES / "manifest.json"
RIG_FILE = SPRITES / "Rig.json"

# Pictures drawn by hand before the generator; kept as they are.
KEPT = {
    "Sprites/UI/RoundedPanel": {"file": "Sprites/UI/RoundedPanel.png", "pixelsPerUnit": 100,
                                "border": [24, 24, 24, 24]},
    "Sprites/UI/Circle": {"file": "Sprites/UI/Circle.png", "pixelsPerUnit": 100},
}

# Catalogue item numbers per category come from the catalogue generator.
sys.path.insert(0, str(Path(__file__).resolve().parent))
from gen_catalogue import ITEM_RUNS, TOP_UP_RUNS, WORLDS  # noqa: E402

WEARABLE = ["cuerpo", "boca", "cejas", "blush", "cabelloFrente", "cabelloAtras", "colitas",
            "ojos", "orejas", "camiseta", "vestido", "falda", "pantalon", "aretes", "lentes",
            "gorro", "collar", "sueter", "calcetines", "zapatos", "bolsa", "alas", "cuernos"]
# Free items per category ("gorro_0" ...). A random outfit draws free
# indices 0..17, so most categories have 18; the sweater hand tables cover
# 14 free sweaters; the example outfit wears cejas_36.
FREE = {c: 18 for c in WEARABLE}
FREE.update({"cejas": 40, "sueter": 14, "cuerpo": 14, "orejas": 8, "alas": 8, "cuernos": 8,
             "lentes": 10, "bolsa": 10})
ROOM_FREE = {"fondo": 12, "piso": 8, "mueble": 6, "sillon": 4, "ventana": 4, "objeto": 8,
             "comida": 6, "sticker": 24, "animal": 9, "estantes": 4, "extra": 6, "texto": 8}

# Sweater tables (which free/catalogue sweaters show skin, and their sleeves).
NO_SKIN_FREE = set(range(0, 12))
NO_SKIN_COMPRA = set([0, 1, 2, 10, 12, 104] + list(range(19, 24)) + list(range(35, 39)) +
                     list(range(53, 66)) + [76, 78, 80] + list(range(95, 102)))
HANDS_FREE = {i: 0 for i in (3, 8, 10, 12)}
HANDS_FREE.update({i: 1 for i in (1, 2, 13)})
HANDS_COMPRA_0 = set([1, 2, 3, 11, 14, 15, 17, 18, 26, 27, 28, 29, 31, 33, 39, 45, 52, 69, 72, 73,
                      74, 75, 77, 88, 89, 90, 92, 93, 94, 102])
HANDS_COMPRA_2 = set([19, 22, 36, 37, 38, 53, 54, 55, 57, 58, 59, 60, 61, 62, 63, 64, 96, 97, 99,
                      100, 104])


def hands_of(index, compra):
    if compra:
        return 0 if index in HANDS_COMPRA_0 else 2 if index in HANDS_COMPRA_2 else 1
    return HANDS_FREE.get(index, 2)


def catalogue_counts():
    counts = {}
    for _, _, category, _, last, _, _ in ITEM_RUNS:
        counts[category] = max(counts.get(category, 0), last + 1)
    for category, first, count in TOP_UP_RUNS:
        counts[category] = max(counts.get(category, 0), first + count)
    return counts




class Registry:
    def __init__(self):
        self.sprites = []   # (path, entry, job)
        self.sheets = {}
        self.families = {}  # family name -> paths, for the contact sheet

    def add(self, family, path, job, ppu=100, pivot=None, border=None):
        entry = {"file": path + ".png", "pixelsPerUnit": ppu}
        if pivot:
            entry["pivot"] = pivot
        if border:
            entry["border"] = border
        self.sprites.append((path, entry, job))
        self.families.setdefault(family, []).append(path)
        return path

    def sheet(self, path, paths):
        self.sheets[path] = list(paths)

    def option(self, layer, category):
        """The button picture of a character item, drawn from its layer."""
        name = layer.rsplit("/", 1)[1]
        return self.add("opciones", f"Sprites/Opciones/{name}", ("opcion", layer, category), 100)


def build_registry():
    r = Registry()
    compra = catalogue_counts()

    # The character: free lists, catalogue lists, "_1" second sprites.
    for c in WEARABLE:
        ppu = rig.ppu_of(c)
        free = [r.add("wear:" + c, f"Sprites/{c}/{c}_{i}", ("wear", c, i, False, False), ppu,
                      [0.5, 0.5]) for i in range(FREE[c])]
        r.sheet(f"Sprites/{c}/{c}", free)
        bought = []
        if compra.get(c):
            bought = [r.add("wear:" + c, f"Sprites/{c}/{c}Compra_{i}", ("wear", c, i, True, False),
                            ppu, [0.5, 0.5]) for i in range(compra[c])]
            r.sheet(f"Sprites/{c}/{c}Compra", bought)
        for layer in free + bought:
            r.option(layer, c)
    for i in range(FREE["sueter"]):
        if i not in NO_SKIN_FREE:
            r.add("wear:sueter_1", f"Sprites/sueter/sueter_{i}_1", ("wear", "sueter", i, False, True),
                  rig.PPU, [0.5, 0.5])
    for i in range(compra["sueter"]):
        if i not in NO_SKIN_COMPRA:
            r.add("wear:sueter_1", f"Sprites/sueter/sueterCompra_{i}_1",
                  ("wear", "sueter", i, True, True), rig.PPU, [0.5, 0.5])
    for i in range(FREE["cuerpo"]):
        if i not in NO_SKIN_FREE:
            r.add("wear:cuerpo_1", f"Sprites/cuerpo/cuerpo_{i}_1", ("wear", "cuerpo", i, False, True),
                  rig.ppu_of("cuerpo"), [0.5, 0.5])
    hands = [r.add("wear:manos", f"Sprites/manos/manos_{k}", ("manos", k), rig.PPU, [0.5, 0.5])
             for k in range(3)]
    r.sheet("Sprites/manos/manos", hands)

    # The room.
    fondo = [r.add("room:fondo", f"Sprites/fondo/fondo_{i}", ("fondo", i), 50)
             for i in range(ROOM_FREE["fondo"])]
    r.sheet("Sprites/fondo/fondo", fondo)
    piso = [r.add("room:piso", f"Sprites/piso/piso_{i}", ("piso", i, False), 50)
            for i in range(ROOM_FREE["piso"])]
    r.sheet("Sprites/piso/piso", piso)
    piso_c = [r.add("room:piso", f"Sprites/piso/pisoCompra_{i}", ("piso", i, True), 50)
              for i in range(compra["piso"])]
    r.sheet("Sprites/piso/pisoCompra", piso_c)
    for c in ("mueble", "sillon", "ventana", "objeto", "comida"):
        free = [r.add("room:" + c, f"Sprites/{c}/{c}_{i}", (c, i, False), 100)
                for i in range(ROOM_FREE[c])]
        r.sheet(f"Sprites/{c}/{c}", free)
        bought = [r.add("room:" + c, f"Sprites/{c}/{c}Compra_{i}", (c, i, True), 100)
                  for i in range(compra[c])]
        r.sheet(f"Sprites/{c}/{c}Compra", bought)
    for c, job in (("sticker", "sticker"), ("animal", "animal"), ("estantes", "estante"),
                   ("extra", "sticker")):
        items = [r.add("room:" + c, f"Sprites/{c}/{c}_{i}",
                       (job, i + (40 if c == "extra" else 0)), 100)
                 for i in range(ROOM_FREE[c])]
        r.sheet(f"Sprites/{c}/{c}", items)
    texts = [r.add("room:texto", f"Sprites/texto/texto_{i}", ("texto", i), 100,
                   border=[60, 60, 60, 60]) for i in range(ROOM_FREE["texto"])]
    r.sheet("Sprites/texto/texto", texts)
    # The cats as room stickers use the pet pictures (below).

    # The editor's buttons and badges.
    btn = [r.add("ui:botones", f"Sprites/botones/botones_{i}", ("icon", name, i, False), 100)
           for i, name in enumerate(things.ICONS)]
    r.sheet("Sprites/botones/botones", btn)
    cat_icons = category_icons()
    normal = [r.add("ui:categoria", f"Sprites/botones/categoria_{i}", ("caticon", i, False), 100)
              for i in range(len(cat_icons))]
    chosen = [r.add("ui:categoria", f"Sprites/botones/categoriaSeleccion_{i}",
                    ("caticon", i, True), 100) for i in range(len(cat_icons))]
    r.sheet("Sprites/botones/categoria", normal)
    r.sheet("Sprites/botones/categoriaSeleccion", chosen)
    r.add("ui:badges", "Sprites/botones/mascara", ("blank",), 100)
    for kind in ("locked", "offered", "world"):
        r.add("ui:badges", f"Sprites/botones/badge_{kind}", ("badge", kind), 100)
    r.add("ui:panels", "Sprites/botones/btnElementoFondo", ("plate", 240, 240, 10, 48), 100,
          border=[48, 48, 48, 48])
    for name, icon, k in (("btnCuerpo", "body", 3), ("btnCara", "face", 5), ("btnAdd", "plus", 1),
                          ("btnSkinColor_0", "palette", 7), ("btnSkinColor_1", "palette", 9),
                          ("btnSonido_0", "sound", 2), ("btnSonido_1", "close", 11),
                          ("btnMusica_0", "music", 4), ("btnMusica_1", "close", 12),
                          ("btnPosition", "move", 6)):
        r.add("ui:botones", f"Sprites/botones/{name}", ("icon", icon, k, False), 100)

    # Panels, bars and plates of the interface (sliced).
    for name, colour, w, h, b in (("Panel", 0, 300, 300, 80), ("PanelRosa", 1, 300, 300, 80),
                                  ("PanelAzul", 2, 300, 300, 80), ("Marco", 3, 200, 200, 50)):
        r.add("ui:panels", f"Sprites/UI/{name}", ("panel", w, h, colour, b), 100,
              border=[b, b, b, b])
    for name, colour in (("Boton", 4), ("BotonVerde", 5), ("BotonAzul", 6), ("BotonGris", 7)):
        r.add("ui:panels", f"Sprites/UI/{name}", ("plate", 240, 120, colour, 48), 100,
              border=[48, 48, 48, 48])
    for name, colour in (("BarraFondo", 8), ("BarraRelleno", 9)):
        r.add("ui:panels", f"Sprites/UI/{name}", ("bar", 120, 48, colour, 22), 100,
              border=[22, 22, 22, 22])
    r.add("ui:panels", "Sprites/UI/Burbuja", ("bubbledialog", 600, 360), 100,
          border=[90, 140, 90, 90])

    # Currencies, chests, gifts.
    for kind in ("corazon", "estrella", "moneda", "monedaGato", "diamante"):
        r.add("ui:currency", f"Sprites/Monedas/{kind}", ("currency", kind), 100)
    for k in range(3):
        r.add("ui:currency", f"Sprites/Monedas/paqueteCorazones_{k}", ("heartspack", k), 100)
    r.add("ui:badges", "Sprites/UI/Sello", ("stamp",), 100)
    r.add("ui:badges", "Sprites/UI/Alerta", ("alert",), 100)
    for level, name in ((0, "cofre_50"), (1, "cofre_100")):
        r.add("ui:chests", f"Sprites/Cofres/{name}", ("chest", level, False), 100)
        r.add("ui:chests", f"Sprites/Cofres/{name}_abierto", ("chest", level, True), 100)
    for k in range(3):
        r.add("ui:gifts", f"Sprites/Regalos/regalo_{k}", ("gift", False, k), 100)
    r.add("ui:gifts", "Sprites/Regalos/regalo_abierto", ("gift", True, 0), 100)

    # Tutorial: the hand and the highlight hole.
    r.add("tutorial", "Sprites/Tutorial/mano", ("hand", False), 100, pivot=[0.3, 0.85])
    r.add("tutorial", "Sprites/Tutorial/mano_toque", ("hand", True), 100, pivot=[0.3, 0.85])
    r.add("tutorial", "Sprites/Tutorial/circulo", ("spot",), 100)

    # The mascot's moods.
    for mood in ("idle", "talk", "happy", "sad", "surprised", "sleep"):
        r.add("mascot", f"Sprites/Mascota/{mood}", ("mascot", mood), 100)

    # The 50 cats: one sprite per level and the sheet in level order.
    pets = [r.add("pets", f"Sprites/Pet/Pet_{level}", ("pet", level), 100) for level in range(50)]
    r.sheet("Sprites/Pet/Pet", pets)

    # Worlds: backgrounds, the chooser's pictures, bubble kinds.
    for name, _ in WORLDS:
        layers = [r.add("worlds", f"Sprites/Mundo/{name}_{k}", ("world", name, k), 50)
                  for k in range(2)]
        r.sheet(f"Sprites/Mundo/{name}", layers)
        cards = [r.add("worlds", f"Sprites/Mundo/MundoSeleccion_{name}_{k}", ("card", name, k), 100)
                 for k in range(4)]
        r.sheet(f"Sprites/Mundo/MundoSeleccion_{name}", cards)
        kinds = [r.add("bubbles", f"Sprites/Burbujas/{name}_{k}", ("bubbleitem", name, k), 100)
                 for k in range(5)]
        r.sheet(f"Sprites/Burbujas/{name}", kinds)
    r.add("bubbles", "Sprites/Burbujas/burbuja", ("bubble",), 100)
    balloons = [r.add("balloons", f"Sprites/Globos/globo_{k}", ("balloon", k), 100)
                for k in range(6)]
    r.sheet("Sprites/Globos/globo", balloons)
    r.add("balloons", "Sprites/Globos/llama", ("flame",), 100)

    # The merge board's furniture.
    for name, job in (("espacio", "slot"), ("casa", "house"), ("basura", "trash"),
                      ("caja", "mysterybox")):
        r.add("merge", f"Sprites/Merge/{name}", (job,), 100)

    r.add("splash", "Sprites/Splash/GameSplash", ("splash",), 50)
    return r


# What each category button shows: an item of that category, or a pictogram.
CATEGORY_PICTURES = {
    0: "Sprites/alas/alas_0", 1: "Sprites/ojos/ojos_1", 2: "Sprites/colitas/colitas_0",
    3: "Sprites/cabelloAtras/cabelloAtras_2", 4: "Sprites/cabelloFrente/cabelloFrente_0",
    5: "Sprites/orejas/orejas_1", 7: "Sprites/blush/blush_2", 8: "Sprites/cejas/cejas_3",
    9: "Sprites/falda/falda_2", 10: "Sprites/falda/falda_1", 11: "Sprites/boca/boca_1",
    12: "Sprites/collar/collar_0", 13: "Sprites/lentes/lentes_0", 14: "Sprites/gorro/gorro_0",
    15: "Sprites/aretes/aretes_3", 16: "Sprites/pantalon/pantalon_2",
    17: "Sprites/zapatos/zapatos_0", 18: "Sprites/calcetines/calcetines_2",
    19: "Sprites/collar/collar_4", 20: "Sprites/sueter/sueter_0", 22: "Sprites/camiseta/camiseta_1",
    23: "Sprites/vestido/vestido_1", 24: "Sprites/mueble/mueble_0", 25: "Sprites/bolsa/bolsa_2",
    27: "Sprites/sticker/sticker_0", 28: "Sprites/texto/texto_2", 29: "Sprites/fondo/fondo_0",
    30: "Sprites/extra/extra_0", 31: "Sprites/cuerpo/cuerpo_0", 32: "Sprites/sillon/sillon_0",
    33: "Sprites/Pet/Pet_3", 34: "Sprites/piso/piso_1", 37: "Sprites/ventana/ventana_0",
    38: "Sprites/cuernos/cuernos_1", 39: "Sprites/objeto/objeto_0", 40: "Sprites/comida/comida_3",
}


# Tighter frames for the small face parts on their buttons.
ICON_REGIONS = {"cuerpo": [210, 150, 480, 480], "blush": [270, 440, 110, 90],
                "cejas": [300, 290, 300, 80], "boca": [395, 470, 110, 90],
                "ojos": [300, 360, 300, 130], "aretes": [170, 480, 110, 110],
                "orejas": [200, 120, 500, 250]}


def tinted(pic, colour):
    """A picture multiplied by a colour, as the game tints a layer."""
    import cairo
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, pic.get_width(), pic.get_height())
    cr = cairo.Context(out)
    cr.set_source_surface(pic, 0, 0)
    cr.paint()
    cr.set_operator(cairo.OPERATOR_MULTIPLY)
    cr.set_source_rgb(*colour)
    cr.mask_surface(pic, 0, 0)
    return out


def category_icon(slot, selected, jobs):
    """A category button: a disc with an item of the category inside."""
    import cairo
    import io
    path = CATEGORY_PICTURES.get(slot)
    if not path:
        return things.draw_icon_button(192, category_icons()[slot], slot, selected)
    base = cairo.ImageSurface.create_from_png(
        io.BytesIO(things.draw_icon_button(192, "none", slot, selected)))
    pic = cairo.ImageSurface.create_from_png(io.BytesIO(render(jobs[path])))
    category = path.split("/")[1]
    if jobs[path][0] in ("wear", "manos"):
        region = ICON_REGIONS.get(category) or rig.anchors()["regions"].get(category)
        pic = crop_to_region(pic, "wear:" + category, region)
        if category in TINTED:
            pic = tinted(pic, SKIN if category == "cuerpo" else (0.93, 0.62, 0.45))
    cr = cairo.Context(base)
    cr.arc(96, 92, 70, 0, 2 * 3.14159265)
    cr.clip()
    scale = 130 / max(pic.get_width(), pic.get_height())
    cr.translate(96 - pic.get_width() * scale / 2, 92 - pic.get_height() * scale / 2)
    cr.scale(scale, scale)
    cr.set_source_surface(pic, 0, 0)
    cr.paint()
    out = io.BytesIO()
    base.write_to_png(out)
    return out.getvalue()


def category_icons():
    """The category buttons' pictures by slot (41 slots)."""
    names = {0: "heart", 1: "eye", 2: "hanger", 3: "hanger", 4: "hanger", 5: "face", 6: "face",
             7: "heart", 8: "eye", 9: "shirt", 10: "shirt", 11: "face", 12: "star", 13: "eye",
             14: "crown", 15: "star", 16: "shirt", 17: "down", 18: "down", 19: "shirt",
             20: "shirt", 21: "shirt", 22: "shirt", 23: "shirt", 24: "bed", 25: "gift",
             26: "body", 27: "sticker", 28: "text", 29: "room", 30: "star", 31: "body",
             32: "sofa", 33: "cat", 34: "floor", 35: "body", 36: "question", 37: "window",
             38: "star", 39: "frame", 40: "food"}
    return [names[i] for i in range(41)]


SIZES = {"icon": 192, "currency": 160, "heartspack": 192, "stamp": 160, "chest": 256, "gift": 256, "badge": 96, "blank": 4,
         "hand": 192, "spot": 128, "mascot": 384, "pet": 256, "card": (400, 260),
         "bubble": 192, "bubbleitem": 128, "balloon": 192, "flame": 128,
         "mueble": 256, "sillon": 256, "ventana": 256, "objeto": 200, "comida": 160,
         "sticker": 160, "animal": 200, "estante": 256, "texto": (300, 160),
         "fondo": (540, 960), "piso": (540, 300), "world": (540, 960), "splash": (540, 960)}


_JOBS = {}


def job_table():
    if not _JOBS:
        _JOBS.update({path: job for path, _, job in build_registry().sprites})
    return _JOBS


def render(job):
    kind = job[0]
    if kind == "wear":
        _, category, index, compra, overlay = job
        if category == "sueter":
            return wear.draw(category, index, compra, overlay, hands_of(index, compra))
        if overlay:
            return wear.draw(category, index, compra, True)
        return wear.draw(category, index, compra)
    if kind == "manos":
        return wear.draw_manos(job[1])
    size = SIZES.get(kind)
    t = things
    if kind == "caticon":
        return category_icon(job[1], job[2], job_table())
    if kind == "icon":
        return t.draw_icon_button(size, job[1], job[2], job[3])
    if kind == "currency":
        return t.draw_currency(size, job[1])
    if kind == "heartspack":
        return t.draw_hearts_pack(size, job[1])
    if kind == "stamp":
        return t.draw_stamp(size)
    if kind == "alert":
        return t.draw_alert(96)
    if kind == "chest":
        return t.draw_chest(size, job[1], job[2])
    if kind == "gift":
        return t.draw_gift(size, job[1], job[2])
    if kind == "badge":
        return t.draw_badge(size, job[1])
    if kind == "blank":
        return t.draw_blank(size)
    if kind == "panel":
        return t.draw_panel(job[1], job[2], t.pastel(job[3] * 2), job[4])
    if kind == "plate":
        return t.draw_button_plate(job[1], job[2], t.pastel(job[3]), job[4])
    if kind == "bar":
        return t.draw_bar(job[1], job[2], t.pastel(job[3]), job[4])
    if kind == "bubbledialog":
        return t.draw_bubble_dialog(job[1], job[2])
    if kind == "hand":
        return t.draw_hand(size, job[1])
    if kind == "spot":
        return t.draw_spotlight(size)
    if kind == "mascot":
        return t.draw_mascot(size, job[1])
    if kind == "pet":
        return t.draw_pet(size, job[1])
    if kind == "world":
        return t.draw_world(*size, job[1], job[2])
    if kind == "card":
        return t.draw_world_card(*size, job[1], job[2])
    if kind == "bubble":
        return t.draw_bubble(size)
    if kind == "bubbleitem":
        return t.draw_bubble_item(size, job[1], job[2])
    if kind == "balloon":
        return t.draw_balloon(size, job[1])
    if kind == "flame":
        return t.draw_flame(size)
    if kind == "fondo":
        return t.draw_fondo(*size, job[1])
    if kind == "piso":
        return t.draw_piso(*size, job[1], job[2])
    if kind == "texto":
        return t.draw_texto(*size, job[1])
    if kind == "slot":
        return t.draw_slot(256)
    if kind == "house":
        return t.draw_house(256)
    if kind == "trash":
        return t.draw_trash(192)
    if kind == "mysterybox":
        return t.draw_mystery_box(256)
    if kind == "splash":
        return t.draw_splash(*size)
    if kind in ("mueble", "sillon", "ventana", "objeto", "comida"):
        return getattr(t, "draw_" + kind)(size, job[1], job[2])
    if kind in ("sticker", "animal", "estante"):
        return getattr(t, "draw_" + kind)(size, job[1])
    raise ValueError(f"no drawing for {job}")


# The option buttons' picture size (their longer side), as the editor shows them.
OPTION_PIXELS = 150
# A picture is stored trimmed when that keeps at most this share of its pixels.
TRIM_WORTH = 0.9


def render_option(args):
    """An item's button picture: its category's part of the layer, at the button's size."""
    import cairo
    import io
    png, category = args
    pic = cairo.ImageSurface.create_from_png(io.BytesIO(png))
    x, y, w, h = rig.anchors()["regions"][category]
    k = pic.get_width() / rig.CANVAS[0]
    scale = OPTION_PIXELS / (max(w, h) * k)
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, round(w * k * scale)),
                             max(1, round(h * k * scale)))
    cr = cairo.Context(out)
    cr.scale(scale, scale)
    cr.set_source_surface(pic, -x * k, -y * k)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint()
    data = io.BytesIO()
    out.write_to_png(data)
    return data.getvalue()


def drawn_box(surface):
    """The smallest box (x, y from the top, w, h) holding every pixel not fully clear."""
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    alpha = 3 if sys.byteorder == "little" else 0
    left, right, top, bottom = w, 0, None, None
    for y in range(h):
        row = data[y * stride + alpha:y * stride + w * 4:4]
        if not row.strip(b"\0"):
            continue
        top = y if top is None else top
        bottom = y + 1
        left = min(left, len(row) - len(row.lstrip(b"\0")))
        right = max(right, len(row.rstrip(b"\0")))
    if top is None:
        return None
    return left, top, right - left, bottom - top


def trimmed(args):
    """(stored PNG, whole size, trim or None) of a picture."""
    import cairo
    import io
    png, trimmable = args
    pic = cairo.ImageSurface.create_from_png(io.BytesIO(png))
    w, h = pic.get_width(), pic.get_height()
    box = drawn_box(pic) if trimmable else None
    if not box:
        return png, [w, h], None
    # One clear pixel kept round the drawn ones, where the picture has it.
    x0, y0 = max(0, box[0] - 1), max(0, box[1] - 1)
    x1, y1 = min(w, box[0] + box[2] + 1), min(h, box[1] + box[3] + 1)
    if (x1 - x0) * (y1 - y0) > TRIM_WORTH * w * h:
        return png, [w, h], None
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, x1 - x0, y1 - y0)
    cr = cairo.Context(out)
    cr.set_source_surface(pic, -x0, -y0)
    cr.set_operator(cairo.OPERATOR_SOURCE)
    cr.paint()
    data = io.BytesIO()
    out.write_to_png(data)
    return data.getvalue(), [w, h], [x0, h - y1, x1 - x0, y1 - y0]


def manifest_text(r, stored):
    sprites = dict(KEPT)
    for path, entry, _ in r.sprites:
        _, size, trim = stored[path]
        sprites[path] = dict(entry, size=size, **({"trim": trim} if trim else {}))
    # One line a sprite and a sheet: the game reads the whole listing at start.
    def block(items):
        return ",\n".join(f"  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}"
                          for k, v in items.items())
    return ('{\n "sprites": {\n' + block(sprites) + '\n },\n "sheets": {\n' + block(r.sheets) +
            "\n }\n}\n")


def rig_text():
    return json.dumps(rig.anchors(), indent=1) + "\n"


def draw_all(r):
    """Every picture whole, and as stored: {path: png}, {path: (png, size, trim)}."""
    layers = [(path, job) for path, _, job in r.sprites if job[0] != "opcion"]
    options = [(path, job) for path, _, job in r.sprites if job[0] == "opcion"]
    with Pool(min(16, os.cpu_count() or 4)) as pool:
        drawn = pool.map(render, [job for _, job in layers], chunksize=8)
        pictures = {path: png for (path, _), png in zip(layers, drawn)}
        drawn = pool.map(render_option, [(pictures[job[1]], job[2]) for _, job in options],
                         chunksize=8)
        pictures.update({path: png for (path, _), png in zip(options, drawn)})
        sliced = {path for path, entry, _ in r.sprites if "border" in entry}
        paths = [path for path, _, _ in r.sprites]
        stored = pool.map(trimmed, [(pictures[p], p not in sliced) for p in paths], chunksize=8)
    return pictures, dict(zip(paths, stored))


def generated_files(r, stored):
    files = {MANIFEST: manifest_text(r, stored).encode(), RIG_FILE: rig_text().encode()}
    for path, entry, _ in r.sprites:
        files[ROOT / entry["file"]] = stored[path][0]
    return files


def stale_pictures(files):
    """PNG files under the generated folders that the generator no longer writes."""
    kept = {ROOT / e["file"] for e in KEPT.values()}
    return [f for f in SPRITES.rglob("*.png") if f not in files and f not in kept]


SKIN = (253 / 255, 237 / 255, 223 / 255)
TINTED = {"cuerpo", "manos", "cabelloFrente", "cabelloAtras", "colitas", "cejas", "alas",
          "cuernos"}
# Sample outfits for the sheet: (skin, hair colour, items by category).
OUTFITS = [
    ((253, 237, 223), (255, 133, 208), {"cuerpo": "cuerpo_0", "manos": "manos_2", "ojos": "ojos_1",
     "boca": "boca_0", "blush": "blush_0", "cejas": "cejas_1", "cabelloFrente": "cabelloFrente_0",
     "cabelloAtras": "cabelloAtras_2", "camiseta": "camiseta_3", "falda": "falda_1",
     "calcetines": "calcetines_2", "zapatos": "zapatos_0", "gorro": "gorro_5"}),
    ((224, 172, 138), (120, 80, 60), {"cuerpo": "cuerpo_1", "manos": "manos_0", "ojos": "ojos_4",
     "boca": "boca_1", "cejas": "cejas_7", "cabelloFrente": "cabelloFrente_3",
     "colitas": "colitas_0", "sueter": "sueter_0", "pantalon": "pantalon_2",
     "zapatos": "zapatos_1", "lentes": "lentes_0", "bolsa": "bolsa_1"}),
    ((255, 220, 200), (255, 230, 120), {"cuerpo": "cuerpo_2", "manos": "manos_2", "ojos": "ojos_7",
     "boca": "boca_2", "blush": "blush_2", "cejas": "cejas_3", "cabelloFrente": "cabelloFrente_1",
     "cabelloAtras": "cabelloAtras_3", "vestido": "vestido_4", "zapatos": "zapatos_2",
     "orejas": "orejas_1", "collar": "collar_0", "alas": "alas_0", "aretes": "aretes_3"}),
    ((170, 120, 90), (150, 200, 255), {"cuerpo": "cuerpo_3", "manos": "manos_1", "ojos": "ojos_9",
     "boca": "boca_5", "cejas": "cejas_12", "cabelloFrente": "cabelloFrente_4",
     "cabelloAtras": "cabelloAtras_1", "sueterCompra": "sueterCompra_5", "falda": "faldaCompra_7",
     "calcetines": "calcetines_7", "zapatos": "zapatosCompra_3", "gorro": "gorroCompra_4",
     "cuernos": "cuernos_1"}),
]


def to_rig_pixels(pic):
    """A layer picture at the body's picture size (face parts are finer)."""
    import cairo
    if (pic.get_width(), pic.get_height()) == rig.PIXELS:
        return pic
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, *rig.PIXELS)
    cr = cairo.Context(out)
    cr.scale(rig.PIXELS[0] / pic.get_width(), rig.PIXELS[1] / pic.get_height())
    cr.set_source_surface(pic, 0, 0)
    cr.paint()
    return out


def compose(pictures, outfit):
    """A dressed character: the layers in rig order, tinted as the game tints."""
    import cairo
    import io
    skin, hair, items = outfit
    canvas = cairo.ImageSurface(cairo.FORMAT_ARGB32, *rig.PIXELS)
    cr = cairo.Context(canvas)
    by_layer = {}
    for key, name in items.items():
        by_layer[key.replace("Compra", "")] = name
    for layer in rig.LAYER_ORDER:
        name = by_layer.get(layer)
        if not name:
            continue
        folder = layer
        path = f"Sprites/{folder}/{name}"
        if path not in pictures:
            continue
        pic = to_rig_pixels(cairo.ImageSurface.create_from_png(io.BytesIO(pictures[path])))
        tint = None
        if layer in ("cuerpo", "manos"):
            tint = skin
        elif layer in TINTED:
            tint = hair
        if tint:
            tmp = cairo.ImageSurface(cairo.FORMAT_ARGB32, *rig.PIXELS)
            t = cairo.Context(tmp)
            t.set_source_surface(pic, 0, 0)
            t.paint()
            t.set_operator(cairo.OPERATOR_MULTIPLY)
            t.set_source_rgb(*(c / 255 for c in tint))
            t.mask_surface(pic, 0, 0)
            pic = tmp
        cr.set_source_surface(pic, 0, 0)
        cr.paint()
        if layer == "sueter" and path + "_1" in pictures:
            cr.set_source_surface(cairo.ImageSurface.create_from_png(
                io.BytesIO(pictures[path + "_1"])), 0, 0)
            cr.paint()
    return canvas


def crop_to_region(pic, family, region=None):
    """A rig layer cut to the part of the canvas its category covers."""
    import cairo
    if not family.startswith("wear:"):
        return pic
    category = family[5:].split("_")[0]
    x, y, w, h = region or rig.anchors()["regions"].get(category, [0, 0, *rig.CANVAS])
    k = pic.get_width() / rig.CANVAS[0]
    side = max(w, h) * k
    cx, cy = (x + w / 2) * k, (y + h / 2) * k
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(side), int(side))
    cr = cairo.Context(out)
    cr.set_source_surface(pic, -(cx - side / 2), -(cy - side / 2))
    cr.paint()
    return out


def contact_sheet(r, pictures, out):
    import cairo
    import io
    cell, cols, label_h = 96, 14, 26
    rows = []
    for family, paths in r.families.items():
        # Up to two rows a family, spread over its items so the variety shows.
        step = max(1, len(paths) // (cols * 2))
        chosen = paths[::step][:cols * 2]
        rows.append((family, len(paths), chosen))
    figure_h = 420
    height = sum(label_h + ((len(c) + cols - 1) // cols) * cell for _, _, c in rows) + 10
    height += label_h + figure_h
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, cols * cell + 20, height)
    cr = cairo.Context(surface)
    cr.set_source_rgb(0.96, 0.95, 0.97)
    cr.paint()
    y = 5
    cr.set_source_rgb(0.3, 0.25, 0.35)
    cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(15)
    cr.move_to(10, y + 18)
    cr.show_text("dressed characters (layers stacked in rig order, tinted)")
    y += label_h
    for k, outfit in enumerate(OUTFITS):
        fig = compose(pictures, outfit)
        s = figure_h / fig.get_height()
        cr.save()
        cr.translate(10 + k * (fig.get_width() * s + 10), y)
        cr.rectangle(0, 0, fig.get_width() * s, figure_h)
        cr.set_source_rgb(1, 1, 1)
        cr.fill()
        cr.scale(s, s)
        cr.set_source_surface(fig, 0, 0)
        cr.paint()
        cr.restore()
    y += figure_h
    for family, count, chosen in rows:
        cr.set_source_rgb(0.3, 0.25, 0.35)
        cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        cr.set_font_size(15)
        cr.move_to(10, y + 18)
        cr.show_text(f"{family} ({count})")
        y += label_h
        for i, path in enumerate(chosen):
            pic = cairo.ImageSurface.create_from_png(io.BytesIO(pictures[path]))
            pic = crop_to_region(pic, family)
            x = 10 + (i % cols) * cell
            yy = y + (i // cols) * cell
            cr.save()
            cr.rectangle(x + 2, yy + 2, cell - 4, cell - 4)
            cr.set_source_rgb(1, 1, 1)
            cr.fill()
            s = (cell - 8) / max(pic.get_width(), pic.get_height())
            cr.translate(x + (cell - pic.get_width() * s) / 2, yy + (cell - pic.get_height() * s) / 2)
            cr.scale(s, s)
            cr.set_source_surface(pic, 0, 0)
            cr.paint()
            cr.restore()
        y += ((len(chosen) + cols - 1) // cols) * cell
    surface.write_to_png(str(out))


CODE_FOLDERS = ["framework", "data", "services", "dressup", "games", "tutorial", "qa", "content",
                "app"]


def named_in_code():
    """Sprite paths the code spells out: (path, is a prefix, where)."""
    import re
    literal = re.compile(r'"(Sprites/[^"\\]*)"(\s*\+)?')
    found = []
    base = ROOT.parent.parent
    for folder in CODE_FOLDERS:
        for f in sorted((base / folder).rglob("*")):
            if f.suffix not in (".cpp", ".h") or not f.is_file():
                continue
            text = f.read_text(errors="replace")
            for m in literal.finditer(text):
                line_start = text.rfind("\n", 0, m.start()) + 1
                if "//" in text[line_start:m.start()]:
                    continue  # a comment naming a path pattern
                path = m.group(1)
                prefix = bool(m.group(2)) or path.endswith(("/", "_"))
                line = text.count("\n", 0, m.start()) + 1
                found.append((path, prefix, f"{f.relative_to(base)}:{line}"))
    return found


def missing_in_code(r):
    names = {path for path, _, _ in r.sprites} | set(KEPT) | set(r.sheets)
    missing = []
    for path, prefix, where in named_in_code():
        if (ROOT / (path + ".json")).exists():
            continue  # a data file beside the sprites (the rig's geometry)
        if prefix:
            ok = any(n.startswith(path) for n in names)
        else:
            ok = path in names
        if not ok:
            missing.append(f"{where}: {path}{'...' if prefix else ''}")
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when the committed art differs from what the generator draws")
    parser.add_argument("--sheet", metavar="FILE", help="write a contact sheet PNG of every family")
    parser.add_argument("--strict", action="store_true",
                        help="with --check, also fail when the code names a sprite not drawn")
    args = parser.parse_args()

    r = build_registry()
    pictures, stored = draw_all(r)
    files = generated_files(r, stored)
    if args.sheet:
        contact_sheet(r, pictures, Path(args.sheet))
        print(f"contact sheet: {args.sheet}")
        return 0
    if args.check:
        differ = [f for f, data in files.items() if not f.exists() or f.read_bytes() != data]
        extra = stale_pictures(files)
        for f in differ[:20]:
            print(f"stale: {f.relative_to(ROOT)}", file=sys.stderr)
        for f in extra[:20]:
            print(f"not generated: {f.relative_to(ROOT)}", file=sys.stderr)
        missing = missing_in_code(r)
        for m in missing:
            print(f"{'' if args.strict else 'warning: '}named in the code but not drawn: {m}",
                  file=sys.stderr)
        if not args.strict:
            missing = []
        if differ or extra or missing:
            print(f"{len(differ)} stale, {len(extra)} extra, {len(missing)} not drawn; "
                  "run: /usr/bin/python3 tools/gen_sprites.py (and draw what is missing)",
                  file=sys.stderr)
            return 1
        print(f"sprites: {len(r.sprites)} pictures and the manifest match the generator")
        return 0
    for f, data in files.items():
        if not f.exists() or f.read_bytes() != data:
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_bytes(data)
    for f in stale_pictures(files):
        f.unlink()
    for m in missing_in_code(r):
        print(f"warning: named in the code but not drawn: {m}", file=sys.stderr)
    total = sum(len(d) for d in files.values())
    print(f"wrote {len(r.sprites)} sprites, {len(r.sheets)} sheets, {total / 1e6:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
