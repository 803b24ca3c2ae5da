"""Where the character's parts sit. Every layer of a character (body, face,
hair, each garment) is drawn on one canvas of CANVAS units with the same
origin, so layers drawn at the same position stack into one figure. The
geometry is written out to content/resources/Sprites/Rig.json for the game.

Units: canvas units, origin top-left, y down. A picture is PIXELS big and is
shown at CANVAS size (pixels per unit PPU)."""

CANVAS = (900, 1600)
PIXELS = (360, 640)
PPU = 40  # picture pixels per 100 canvas units: 360 px shown as 900 units
SCALE = PIXELS[0] / CANVAS[0]
# The face and head are drawn finer: the editor's face view zooms in on them.
FACE = {"ojos", "boca", "cejas", "blush", "lentes", "aretes", "cuerpo", "cabelloFrente",
        "orejas"}
FACE_PIXELS = (540, 960)
FACE_PPU = 60


def pixels_of(category):
    return FACE_PIXELS if category in FACE else PIXELS


def ppu_of(category):
    return FACE_PPU if category in FACE else PPU

CX = 450
HEAD = {"center": [CX, 380], "radius": [232, 214]}
EYES = {"left": [365, 425], "right": [535, 425], "radius": [52, 62]}
BROWS_Y = 330
MOUTH = [CX, 515]
CHEEKS = {"left": [322, 488], "right": [578, 488]}
EARS = {"left": [222, 452], "right": [678, 452]}
HAIR_TOP_Y = 150
NECK = {"top": 575, "bottom": 630, "halfWidth": 38}
SHOULDERS = {"y": 640, "halfWidth": 128}
WAIST = {"y": 860, "halfWidth": 104}
HIPS = {"y": 960, "halfWidth": 122}
KNEES_Y = 1200
ANKLES_Y = 1430
SOLES_Y = 1520
LEGS = {"left": CX - 50, "right": CX + 50, "halfWidth": 44}
ARMS = {"shoulderLeft": [CX - 138, 660], "shoulderRight": [CX + 138, 660],
        "elbowLeft": [CX - 178, 830], "elbowRight": [CX + 178, 830],
        "wristLeft": [CX - 196, 990], "wristRight": [CX + 196, 990], "halfWidth": 30}
HANDS_Y = 1020

# Suggested drawing order, bottom first: wings and back hair behind the
# body, the arms below the clothes (so sleeves cover them), the face over
# the clothes, front hair and hats on top.
LAYER_ORDER = [
    "alas", "cabelloAtras", "colitas", "cuerpo", "orejas", "manos", "calcetines", "zapatos",
    "pantalon", "falda", "camiseta", "vestido", "sueter", "collar", "bolsa", "ojos", "boca",
    "blush", "cejas", "aretes", "lentes", "cabelloFrente", "cuernos", "gorro",
]


def anchors():
    """The layer anchors as the game reads them (canvas units, y down)."""
    return {
        "about": "Every character layer is one picture of canvas size sharing the canvas origin: "
                 "put all layers at the same position and size and they stack. Points are canvas "
                 "units from the top-left corner, y down.",
        "canvas": list(CANVAS),
        "pivot": [0.5, 0.5],
        "layerOrder": LAYER_ORDER,
        "anchors": {
            "head": HEAD,
            "eyes": EYES,
            "brows": {"y": BROWS_Y},
            "mouth": MOUTH,
            "cheeks": CHEEKS,
            "ears": EARS,
            "hairTop": {"y": HAIR_TOP_Y},
            "neck": NECK,
            "torso": {"shoulders": SHOULDERS, "waist": WAIST, "hips": HIPS},
            "legs": {"centres": [LEGS["left"], LEGS["right"]], "halfWidth": LEGS["halfWidth"],
                     "kneesY": KNEES_Y, "anklesY": ANKLES_Y},
            "feet": {"anklesY": ANKLES_Y, "solesY": SOLES_Y},
            "arms": ARMS,
            "handsY": HANDS_Y,
        },
        # The part of the canvas each category covers, [x, y, w, h]: an item's
        # button shows its sprite zoomed to this part, so the icon reads.
        "regions": {
            "cuerpo": [200, 140, 500, 1400],
            "ojos": [300, 350, 300, 150], "cejas": [300, 300, 300, 60], "boca": [380, 470, 140, 90],
            "blush": [270, 450, 360, 80], "orejas": [180, 0, 540, 540],
            "cabelloFrente": [200, 120, 500, 330], "cabelloAtras": [160, 140, 580, 900],
            "colitas": [60, 80, 780, 820], "gorro": [180, 20, 540, 320],
            "cuernos": [220, 0, 460, 300], "lentes": [280, 360, 340, 140],
            "aretes": [190, 440, 520, 150], "collar": [280, 560, 340, 260],
            "camiseta": [240, 620, 420, 340], "sueter": [200, 620, 500, 420],
            "vestido": [200, 620, 500, 620], "falda": [270, 840, 360, 320],
            "pantalon": [300, 840, 300, 620], "calcetines": [340, 1200, 220, 280],
            "zapatos": [320, 1380, 260, 170], "bolsa": [280, 620, 420, 460],
            "alas": [60, 460, 780, 700], "manos": [220, 640, 460, 420],
        },
    }
