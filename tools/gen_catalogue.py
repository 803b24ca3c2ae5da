#!/usr/bin/env python3
"""Writes the saved-variable catalogue with every new player's first-run content.

The catalogue (content/resources/SaveManager/CollectionsNew.json) lists the
collections and variable definitions of the save store; each definition's
default text is what a never-written variable reads as, so the defaults carry
the whole first-run progress: wallet, cat tables, achievements, daily tasks,
merge board, upgrades, worlds and the item catalogue.

    python3 tools/gen_catalogue.py          rewrite the asset
    python3 tools/gen_catalogue.py --check  exit 1 when the committed asset is stale

Standard library only; the output is byte-for-byte deterministic.
"""

import argparse
import json
import re
import sys
from pathlib import Path

ASSET = Path(__file__).resolve().parent.parent / "content/resources/SaveManager/CollectionsNew.json"

# VarOwner and TypeData codes of the save store.
OWNER_SAVE_MANAGER_CODE = 2
TYPE_STRING = 2
TYPE_DOUBLE = 5

# ItemIndividual.TipoItem and CoinType, written as their integer values.
MUNDO, AD, AD_FURNITURE = 2, 1, 3
STANDARD, CAT, PREMIUM = 0, 1, 2

CAT_LEVELS = 50
SHOP_PRICE = 100

# Item catalogue as runs of like rows: (first id, last id, category,
# first number, last number, pool, kind). Ids and numbers are inclusive.
# The eye run 390-407 really uses the pool "Random"; players' saves hold it.
ITEM_RUNS = [
    (0, 9, "camiseta", 0, 9, "strawberry", MUNDO),
    (10, 19, "camiseta", 10, 19, "cutePastel", MUNDO),
    (20, 29, "camiseta", 20, 29, "asiatic", MUNDO),
    (30, 39, "camiseta", 30, 39, "flower", MUNDO),
    (40, 49, "camiseta", 40, 49, "teddyBear", MUNDO),
    (50, 68, "camiseta", 50, 68, "random", AD),
    (69, 73, "aretes", 0, 4, "teddyBear", MUNDO),
    (74, 78, "aretes", 5, 9, "cutePastel", MUNDO),
    (79, 83, "aretes", 10, 14, "flower", MUNDO),
    (84, 88, "aretes", 15, 19, "strawberry", MUNDO),
    (89, 93, "aretes", 20, 24, "asiatic", MUNDO),
    (94, 98, "bolsa", 0, 4, "flower", MUNDO),
    (99, 103, "bolsa", 5, 9, "asiatic", MUNDO),
    (104, 108, "bolsa", 10, 14, "cutePastel", MUNDO),
    (109, 113, "bolsa", 15, 19, "teddyBear", MUNDO),
    (114, 118, "bolsa", 20, 24, "strawberry", MUNDO),
    (119, 128, "collar", 0, 9, "strawberry", MUNDO),
    (129, 138, "collar", 10, 19, "cutePastel", MUNDO),
    (139, 148, "collar", 20, 29, "asiatic", MUNDO),
    (149, 158, "collar", 30, 39, "flower", MUNDO),
    (159, 168, "collar", 40, 49, "teddyBear", MUNDO),
    (169, 173, "collar", 50, 54, "random", AD),
    (174, 183, "falda", 0, 9, "teddyBear", MUNDO),
    (184, 193, "falda", 10, 19, "flower", MUNDO),
    (194, 203, "falda", 20, 29, "asiatic", MUNDO),
    (204, 213, "falda", 30, 39, "cutePastel", MUNDO),
    (214, 223, "falda", 40, 49, "strawberry", MUNDO),
    (224, 225, "falda", 50, 51, "random", AD),
    (226, 235, "gorro", 0, 9, "random", AD),
    (236, 245, "gorro", 10, 19, "cutePastel", MUNDO),
    (246, 255, "gorro", 20, 29, "asiatic", MUNDO),
    (256, 265, "gorro", 30, 39, "strawberry", MUNDO),
    (266, 275, "gorro", 40, 49, "flower", MUNDO),
    (276, 285, "gorro", 50, 59, "teddyBear", MUNDO),
    (286, 303, "gorro", 60, 77, "random", AD),
    (304, 313, "vestido", 0, 9, "cutePastel", MUNDO),
    (314, 323, "vestido", 10, 19, "random", AD),
    (324, 333, "vestido", 20, 29, "strawberry", MUNDO),
    (334, 343, "vestido", 30, 39, "asiatic", MUNDO),
    (344, 353, "vestido", 40, 49, "flower", MUNDO),
    (354, 364, "vestido", 50, 60, "teddyBear", MUNDO),
    (365, 369, "ojos", 0, 4, "strawberry", MUNDO),
    (370, 374, "ojos", 5, 9, "cutePastel", MUNDO),
    (375, 379, "ojos", 10, 14, "asiatic", MUNDO),
    (380, 384, "ojos", 15, 19, "flower", MUNDO),
    (385, 389, "ojos", 20, 24, "teddyBear", MUNDO),
    (390, 407, "ojos", 25, 42, "Random", AD),
    (408, 412, "calcetines", 0, 4, "flower", MUNDO),
    (413, 417, "calcetines", 5, 9, "teddyBear", MUNDO),
    (418, 422, "calcetines", 10, 14, "asiatic", MUNDO),
    (423, 427, "calcetines", 15, 19, "cutePastel", MUNDO),
    (428, 433, "calcetines", 20, 25, "strawberry", MUNDO),
    (434, 438, "pantalon", 0, 4, "teddyBear", MUNDO),
    (439, 443, "pantalon", 5, 9, "flower", MUNDO),
    (444, 448, "pantalon", 10, 14, "asiatic", MUNDO),
    (449, 453, "pantalon", 15, 19, "strawberry", MUNDO),
    (454, 458, "pantalon", 20, 24, "cutePastel", MUNDO),
    (459, 468, "zapatos", 0, 9, "strawberry", MUNDO),
    (469, 478, "zapatos", 10, 19, "cutePastel", MUNDO),
    (479, 488, "zapatos", 20, 29, "asiatic", MUNDO),
    (489, 498, "zapatos", 30, 39, "flower", MUNDO),
    (499, 508, "zapatos", 40, 49, "teddyBear", MUNDO),
    (509, 527, "zapatos", 50, 68, "random", AD),
    (528, 537, "sueter", 0, 9, "cutePastel", MUNDO),
    (538, 547, "sueter", 10, 19, "flower", MUNDO),
    (548, 557, "sueter", 20, 29, "teddyBear", MUNDO),
    (558, 567, "sueter", 30, 39, "strawberry", MUNDO),
    (568, 587, "sueter", 40, 59, "random", AD),
    (588, 597, "sueter", 60, 69, "asiatic", MUNDO),
    (598, 606, "sueter", 70, 78, "random", AD),
    (607, 626, "mueble", 0, 19, "random", AD_FURNITURE),
    (627, 641, "sillon", 0, 14, "random", AD_FURNITURE),
    (642, 661, "ventana", 0, 19, "random", AD_FURNITURE),
    (662, 706, "objeto", 0, 44, "random", AD_FURNITURE),
    (707, 726, "comida", 0, 19, "random", AD_FURNITURE),
    (727, 743, "piso", 0, 16, "random", AD_FURNITURE),
    (744, 763, "cuernos", 0, 19, "random", AD),
    (764, 793, "ojos", 43, 72, "random", AD),
    (794, 821, "cabelloFrente", 0, 27, "random", AD),
    (822, 854, "cabelloAtras", 0, 32, "random", AD),
    (855, 878, "colitas", 0, 23, "random", AD),
    (879, 894, "collar", 55, 70, "random", AD),
    (895, 909, "aretes", 25, 39, "random", AD),
    (910, 915, "lentes", 0, 5, "random", AD),
    (916, 931, "gorro", 78, 93, "random", AD),
    (932, 947, "camiseta", 69, 84, "random", AD),
    (948, 968, "falda", 52, 72, "random", AD),
    (969, 984, "pantalon", 25, 40, "random", AD),
    (985, 1000, "vestido", 61, 76, "random", AD),
    (1001, 1016, "sueter", 79, 94, "random", AD),
    (1017, 1032, "calcetines", 26, 41, "random", AD),
    (1033, 1048, "zapatos", 69, 84, "random", AD),
]

# Worlds in selection order: (name, unlocked). A world's index is its position
# and its item total is counted from the catalogue.
# The "pastelgoth" world pack the game adds to a stored catalogue after the
# first run (data/catalogue/DatabaseData.cpp): (category, first number, count).
# Not in the first-run asset; listed here so its items get their pictures.
TOP_UP_RUNS = [
    ("aretes", 40, 5), ("calcetines", 42, 10), ("camiseta", 85, 10), ("collar", 71, 10),
    ("falda", 73, 10), ("gorro", 94, 10), ("ojos", 73, 5), ("pantalon", 41, 5),
    ("sueter", 95, 10), ("vestido", 77, 10), ("zapatos", 85, 10),
]

WORLDS = [
    ("cutePastel", True),
    ("flower", False),
    ("strawberry", False),
    ("teddyBear", False),
    ("asiatic", False),
]

# Achievement counters in the order of the counter document.
COUNTERS = [
    "GatosGenerados",
    "GatosComprados",
    "GatosCombinados",
    "ActividadesDiariasCompletadas",
    "ObjetosDesbloqueablesObtenidos",
    "GatoMaximoDesbloqueado",
]

CAT_THRESHOLDS = [10, 50, 100, 250, 500, 1000, 2000, 5000, 10000, 25000, 50000, 100000,
                  200000, 500000, 1000000]
CAT_REWARDS = [5, 5, 10, 10, 25, 50, 50, 100, 100, 100, 150, 300, 500, 500, 1000]

# Achievement tiers, one row per counter; tier ids count up through the rows.
TIER_ROWS = [
    ("Spawn cats", "GatosGenerados", CAT_THRESHOLDS, CAT_REWARDS),
    ("Merge cats", "GatosCombinados", CAT_THRESHOLDS, CAT_REWARDS),
    ("Buy cats", "GatosComprados", CAT_THRESHOLDS, CAT_REWARDS),
    ("Unlock items", "ObjetosDesbloqueablesObtenidos",
     [1, 5, 10, 25, 50, 100, 150],
     [5, 10, 25, 50, 100, 200, 500]),
    ("Complete daily tasks", "ActividadesDiariasCompletadas",
     [5, 10, 15, 20, 25, 50, 75, 100, 125, 150, 200, 250, 300, 500, 1825],
     [10, 20, 30, 40, 50, 100, 150, 200, 250, 300, 350, 400, 500, 1000, 5000]),
    ("Unlock new cats", "GatoMaximoDesbloqueado",
     [2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50],
     [5, 5, 10, 10, 50, 50, 100, 100, 200, 200, 500]),
]

# Daily tasks: (id, title, description, maximum, claim time text, reward, currency).
# The dress-up titles are placeholders, kept letter for letter (space included).
MERGE_TASKS = [
    (1, "The merger", "Merge cats", 10, "01/01/0001", 200, CAT),
    (2, "The buyer", "Buy cats", 5, "01/01/0001", 300, CAT),
    (3, "The spawner", "Spawn cats", 10, "01/01/0001", 15, PREMIUM),
    (4, "The logger", "Log in once a day", 1, "01/01/0001", 5, PREMIUM),
]
DRESSUP_TASKS = [
    (1, "a ", "Create dolls", 3, "", 200, STANDARD),
    (2, "a ", "Buy clothing", 5, "", 100, STANDARD),
    (3, " a", "Add dolls the scene", 3, "", 200, STANDARD),
    (4, " a", "Play 1 Gameplay", 1, "", 100, STANDARD),
    (5, " a", "Merge 10 pets", 10, "", 10, PREMIUM),
    (6, "a ", "Level up 1 level", 1, "", 5, PREMIUM),
]

# Merge board: 8 empty slots. The colours are RGBA(0.816, 0.992, 0.945, 1) and
# RGBA(0.796, 0.969, 1, 1) times 255, truncated (not rounded).
BOARD_SLOTS = 8
HOUSE_BACKGROUND = (208, 252, 240, 255)
BED_COLOUR = (202, 247, 255, 255)


def castle_number(slot):
    return -1 if slot < 4 else 0


# Merge upgrades, all locked: (id, last step) for spawn level, cat-shop price
# reduction and spawn time.
UPGRADES = [(0, 20), (1, 5), (2, 5)]

# Wallet balances as double texts: hearts, cat coins, stars.
WALLET = [("GoldenCatCoin", "300"), ("CatCoin", "0"), ("DiamondCatCoin", "0")]


def compact(document):
    return json.dumps(document, separators=(",", ":"))


def list_document(key, elements):
    return compact({key: elements})


def build_items():
    """Expands the runs, refusing a table whose ids or numbers leave gaps."""
    items = []
    next_number = {}
    for first, last, category, number_from, number_to, pool, kind in ITEM_RUNS:
        if first != len(items) or last - first != number_to - number_from:
            sys.exit(f"item run {first}-{last} does not continue the catalogue")
        if number_from != next_number.get(category, 0):
            sys.exit(f"item run {first}-{last} skips numbers of {category}")
        for offset in range(last - first + 1):
            items.append({
                "indice": first + offset,
                "precio": 0 if kind == MUNDO else SHOP_PRICE,
                "nombre": f"{category}Compra_{number_from + offset}",
                "categoria": category,
                "disponible": False,
                "paquete": pool,
                "porAd": False,
                "tipo": kind,
            })
        next_number[category] = number_to + 1
    return items


def build_worlds(items):
    return [{
        "_nombre": name,
        "_indice": index,
        "_totalItems": sum(1 for item in items if item["paquete"] == name),
        "_unlockedItems": 0,
        "_itemsDesbloqueados": 0,
        "_desbloqueado": unlocked,
    } for index, (name, unlocked) in enumerate(WORLDS)]


def build_counters():
    return [{"idBitacoraLogro": name, "cantidad": 0} for name in COUNTERS]


def build_tiers():
    tiers = []
    for description, counter, thresholds, rewards in TIER_ROWS:
        if len(thresholds) != len(rewards):
            sys.exit(f"tier row {description} pairs thresholds and rewards unevenly")
        for threshold, reward in zip(thresholds, rewards):
            tiers.append({
                "idLogro": len(tiers) + 1,
                "descripcionLogro": description,
                "progresoActual": 0,
                "progresoTotal": threshold,
                "bitacoraLogro": {"idBitacoraLogro": counter, "cantidad": 0},
                "completado": False,
                "reclamado": False,
                "recompenzaDCC": reward,
                "tituloLogro": "",
            })
    return tiers


def build_tasks(rows):
    return [{
        "idDailyTask": task_id,
        "tituloDailyTask": title,
        "descripcionDailyTask": description,
        "progresoActual": 0,
        "progresoMaximo": maximum,
        "reclamado": False,
        "fechaReclamado": claimed,
        "recompenzaDCC": reward,
        "tipoMoneda": currency,
    } for task_id, title, description, maximum, claimed, reward, currency in rows]


def colour(channels):
    return dict(zip("rgba", channels))


def build_board():
    return [{
        "idGato": -1,
        "posicion": slot,
        "numeroCasa": 0,
        "colorFondoCasa": colour(HOUSE_BACKGROUND),
        "colorCama": colour(BED_COLOUR),
        "numeroCastillo": castle_number(slot),
    } for slot in range(BOARD_SLOTS)]


def build_upgrades():
    return [{
        "idObjeto": upgrade_id,
        "progresoActual": 0,
        "progresoMaximo": last_step,
        "desbloqueado": False,
        "disponibleParaMejorar": True,
    } for upgrade_id, last_step in UPGRADES]


def build_collections():
    """Collections in catalogue order, each with its (name, type, default) rows."""
    items = build_items()
    cat_table = [(str(level), TYPE_DOUBLE, "0") for level in range(CAT_LEVELS)]
    return [
        ("MonedasJugador", [(name, TYPE_DOUBLE, value) for name, value in WALLET]),
        ("CostoGato", cat_table),
        ("GananciaGato", cat_table),
        ("BitacorasLogro", [("BitacorasLogro", TYPE_STRING,
                             list_document("bitacoras", build_counters()))]),
        ("Logros", [("Logros", TYPE_STRING, list_document("logros", build_tiers()))]),
        ("DailyTasks", [
            ("DailyTasks", TYPE_STRING, list_document("dailyTasks", build_tasks(MERGE_TASKS))),
            ("DailyTasksDressup", TYPE_STRING,
             list_document("dailyTasks", build_tasks(DRESSUP_TASKS))),
        ]),
        ("EspaciosJuego", [("EspaciosJuego", TYPE_STRING,
                            list_document("espacioJuegos", build_board()))]),
        ("Upgrades", [("Upgrades", TYPE_STRING, list_document("upgrades", build_upgrades()))]),
        ("Mundos", [("Mundos", TYPE_STRING, list_document("mundos", build_worlds(items)))]),
        ("ItemsIndividuales", [("ItemsIndividuales", TYPE_STRING,
                                list_document("itemIndividuals", items))]),
    ]


GUID_FORM = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")


def guid_of(path):
    # Stored values are keyed by GUID, so a GUID never changes once shipped;
    # a variable without one in the table is an authoring error.
    guid = GUIDS.get(path)
    if guid is None or not GUID_FORM.match(guid):
        sys.exit(f"no fixed GUID for {path}")
    return guid


def build_asset():
    collections = build_collections()
    variables = []
    for collection, rows in collections:
        for name, type_code, default in rows:
            variables.append({
                "idVariable": guid_of(f"{collection}:{name}"),
                "nameVariable": name,
                "description": "",
                "nameCollection": collection,
                "owner": OWNER_SAVE_MANAGER_CODE,
                "idType": type_code,
                "defaultValue": default,
            })
    guids = [variable["idVariable"] for variable in variables]
    if len(set(guids)) != len(guids) or len(guids) != len(GUIDS):
        sys.exit("the GUID table and the definitions do not match one to one")
    return {
        "$type": "Quorlin.VarnoxFramework.SaveController",
        "initialDate": 0,
        "Collections": {
            "Collections": [{"nameCollection": name, "description": ""}
                            for name, _ in collections],
        },
        "Variables": variables,
    }


def render():
    return (json.dumps(build_asset(), indent=2) + "\n").encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed asset instead of writing it")
    args = parser.parse_args()
    text = render()
    if args.check:
        if not ASSET.exists() or ASSET.read_bytes() != text:
            print(f"{ASSET} is out of date; run tools/gen_catalogue.py", file=sys.stderr)
            return 1
        return 0
    ASSET.parent.mkdir(parents=True, exist_ok=True)
    ASSET.write_bytes(text)
    return 0


# Fixed GUID of every definition, by collection ":" variable name. Generated
# once; never regenerate or edit, since players' saved values refer to them.
GUIDS = {
    "MonedasJugador:GoldenCatCoin": "e7c2ed64-0ab2-4144-806a-cee73d645386",
    "MonedasJugador:CatCoin": "1d33bdc9-2478-4fc5-85b3-0fc879880502",
    "MonedasJugador:DiamondCatCoin": "07605d17-2cab-46c6-9f10-ba458cd40d8c",
    "CostoGato:0": "f32aed78-5f65-4688-86df-4d5c246f5218",
    "CostoGato:1": "3c074f04-873e-49eb-89fc-935f744a263b",
    "CostoGato:2": "4051ec93-ffa7-4232-8183-2a18194bb19e",
    "CostoGato:3": "85326547-f3c7-4cb8-9b67-2d29ee7e9c42",
    "CostoGato:4": "e691d147-e8cf-4197-95ec-aeb1e0d0998a",
    "CostoGato:5": "3fc30a70-8df6-43b1-9df1-ba0d78fcd9d9",
    "CostoGato:6": "5fed9f14-c925-43ce-8089-cdaefc75d392",
    "CostoGato:7": "34346676-58f4-4239-b4eb-3e1f709ea575",
    "CostoGato:8": "a277b192-43ed-41e7-958b-0b37cd4ad360",
    "CostoGato:9": "054efdae-ca5a-4233-b10d-3abc541bc038",
    "CostoGato:10": "dd5dbec6-197c-4d42-8f87-03c6da4f86dc",
    "CostoGato:11": "0957cb34-4345-4a47-9cdf-af7ab61c157b",
    "CostoGato:12": "3268816d-2ca4-4235-a5c3-ca61fbc3e741",
    "CostoGato:13": "c1115a6b-9e52-4e29-be9e-c2ae585c9304",
    "CostoGato:14": "87a96b03-b662-4bf1-9578-ac958a6ef831",
    "CostoGato:15": "5b899f25-66e6-4fee-bfaa-fe7a4f653eaa",
    "CostoGato:16": "11a3beec-7e89-4cf1-a436-5c0b23efa412",
    "CostoGato:17": "de292287-8b18-42f8-b960-6d610fea34e5",
    "CostoGato:18": "b57042b2-7556-4d57-82a1-576bea533d92",
    "CostoGato:19": "b3bf90a9-450b-48fc-89b8-fc911f712393",
    "CostoGato:20": "2535ac11-78ee-4095-a9c0-11167e81232f",
    "CostoGato:21": "743bfcb3-ab3d-4933-a722-d974eb7e98a5",
    "CostoGato:22": "501fd0e8-833c-41db-a2ba-9fa84f4adf06",
    "CostoGato:23": "356aaffe-6269-4953-abe0-e430e144e580",
    "CostoGato:24": "5855329d-4245-4cd7-8911-9c33b1d03e88",
    "CostoGato:25": "82c7f25e-7230-4036-bfea-73e43e1196b5",
    "CostoGato:26": "aa9921cb-e8d3-4aa8-b4e6-bce17890de85",
    "CostoGato:27": "70fb232c-d499-42c6-a972-84b863d1ee27",
    "CostoGato:28": "297d24d8-88c5-4ca3-9ea4-0bdce1c8f522",
    "CostoGato:29": "0a035a44-0eab-4b13-bbfb-f50e2e9f28b3",
    "CostoGato:30": "9483c821-461e-45ab-ab5c-a1291d7d7621",
    "CostoGato:31": "e41174f8-ffd2-40e0-aa50-f89d2dce9c8b",
    "CostoGato:32": "6033be8d-6302-4d77-8871-1c4b31489e2e",
    "CostoGato:33": "84008438-695f-4de3-806e-4276a883758e",
    "CostoGato:34": "3665a5e4-b1ad-40a4-be25-91e7b1a5461d",
    "CostoGato:35": "f49c9204-b9d4-4785-9948-8eb3d53df824",
    "CostoGato:36": "3b882695-ca47-4f9c-85b1-6b9fcbe15f3a",
    "CostoGato:37": "082ecf16-1e37-4703-93e6-3bb98993cb0d",
    "CostoGato:38": "fa90c4f2-64e8-4dbb-92a6-671f120ba8c4",
    "CostoGato:39": "67297376-c28a-41ed-bbcb-d8de975d1961",
    "CostoGato:40": "11d1bfa6-a259-4abb-96ae-4ffdc1d61dc9",
    "CostoGato:41": "f2b140b2-280e-4644-a12c-505138231a88",
    "CostoGato:42": "2503654d-baca-4de5-bd39-37ceed1bf987",
    "CostoGato:43": "860af4a5-00e2-40bb-9aad-ffd6a36060fa",
    "CostoGato:44": "3a9f671e-da11-40dc-82e7-c3c2bf09fa3a",
    "CostoGato:45": "31a323a4-cbe5-4cb1-a2d3-6f5710b46438",
    "CostoGato:46": "a676605c-13f3-46b8-8d65-b41dfa290395",
    "CostoGato:47": "322dab40-5317-4c63-a652-00408062347f",
    "CostoGato:48": "e9a64c3c-52d7-48be-b082-3e4548a3cc0f",
    "CostoGato:49": "ad427b96-f6b3-4912-b7f3-46e186972650",
    "GananciaGato:0": "6a01430c-f50f-419a-a0a5-edd0121d0f08",
    "GananciaGato:1": "887edbcb-7311-46aa-8673-b903c9f8bcba",
    "GananciaGato:2": "971919bd-8ae4-4fae-bf80-421c4167f713",
    "GananciaGato:3": "d8d8bab9-565e-47cb-a75e-ae9040cc272d",
    "GananciaGato:4": "13b91e75-b203-4dcc-b080-7bc9d59433e2",
    "GananciaGato:5": "375a52b0-0e5e-4f16-aa38-1bc1eecb0f2f",
    "GananciaGato:6": "916ddacd-b03a-4ddc-9066-767b28bc3c9c",
    "GananciaGato:7": "818ff9ef-ae9b-4f63-b365-940d832c6278",
    "GananciaGato:8": "8ba18fbb-e6c8-4baf-805a-d9914931aa12",
    "GananciaGato:9": "05e20df8-cf50-441f-b08f-44d0842a9746",
    "GananciaGato:10": "cabd116a-f010-47a2-9777-e5969adbc66d",
    "GananciaGato:11": "61c74e47-353a-469e-824f-5384b8b991ab",
    "GananciaGato:12": "d686efb6-e0a2-4ac2-b766-bf6c45948f8a",
    "GananciaGato:13": "2484712a-9e60-460a-8808-db5cbbec932f",
    "GananciaGato:14": "6a2dc533-5a2c-482f-a07f-11b1c26d979e",
    "GananciaGato:15": "257e592a-0042-4109-b92a-f3817d8013e6",
    "GananciaGato:16": "a137ea22-3daf-416e-9ced-871d9461bfae",
    "GananciaGato:17": "32795602-9ed9-492c-a095-089c04c07c3a",
    "GananciaGato:18": "058f80dc-5419-435d-b361-19e9deb9e4dc",
    "GananciaGato:19": "a031e338-b57f-4c99-88be-8e6c8a3f9b44",
    "GananciaGato:20": "0698163d-6011-47be-9599-9a26b36db733",
    "GananciaGato:21": "36b2d3e3-86f9-4578-ae71-07352eba4c97",
    "GananciaGato:22": "1511ea05-f82b-4946-950d-8237d26fac85",
    "GananciaGato:23": "64059b23-585f-4ff5-9e5e-0e711ed6444b",
    "GananciaGato:24": "7f19bbcd-f4d2-4965-9fd3-2a8e611f225b",
    "GananciaGato:25": "de22e839-8775-4da7-8028-b5636d84d847",
    "GananciaGato:26": "501ac533-319f-4391-b6c0-54fe6c6da923",
    "GananciaGato:27": "ba457195-009b-4169-a897-9cb9db4582f3",
    "GananciaGato:28": "bb603a7a-fdb1-4d11-9271-21b26b704c07",
    "GananciaGato:29": "a58bf60c-39d6-454d-b9cc-e3080a5a0327",
    "GananciaGato:30": "b5ec8284-37d5-43c3-b550-ad4a2d3facf7",
    "GananciaGato:31": "da40dc45-8702-44b3-a156-ba0bfa238501",
    "GananciaGato:32": "bcbbbe8e-5d36-4643-bf29-34568fca83b8",
    "GananciaGato:33": "1597126d-a183-418b-8f07-428da7851981",
    "GananciaGato:34": "3cd85ca8-6e3f-4cd5-8689-8a7369d0b0bf",
    "GananciaGato:35": "0a02b706-5e7b-4351-b0f3-691b9bb4bd50",
    "GananciaGato:36": "ce60b9d5-96cc-45a6-8872-e11a67141eaf",
    "GananciaGato:37": "27747c27-3492-48f2-8dbe-bf80b7404417",
    "GananciaGato:38": "a78e00c9-8ecb-4625-b91c-e1a3416a6021",
    "GananciaGato:39": "7178999b-f1a9-4444-a815-0565fd6761f5",
    "GananciaGato:40": "abffdec4-982d-445a-8d41-1f10c2ec480b",
    "GananciaGato:41": "0932b674-ead6-43cd-95a8-43ecab56a489",
    "GananciaGato:42": "8f0a3fee-5d9a-4c0d-bee6-d98bec06cb73",
    "GananciaGato:43": "cfff68ca-b9e4-40ce-be03-2075178d9a4c",
    "GananciaGato:44": "ed9b0d6e-8336-491f-8bd8-590b8007cc5c",
    "GananciaGato:45": "8940e71d-0180-47d4-9eec-619350abd224",
    "GananciaGato:46": "5e397128-5c00-4046-9931-bb2db68993b4",
    "GananciaGato:47": "2b204819-d04a-4084-9a85-206459ad5e08",
    "GananciaGato:48": "9fd49146-ce6c-439b-8c73-47728270f0a9",
    "GananciaGato:49": "c3a25ed1-196d-4b72-a98a-40e8edf08977",
    "BitacorasLogro:BitacorasLogro": "ca804b59-4738-49c1-a266-6353f23e0f93",
    "Logros:Logros": "733b84b5-933f-4539-8848-8261fdfe7f15",
    "DailyTasks:DailyTasks": "533688e9-60b5-40e3-9bdf-b320b20fd1a5",
    "DailyTasks:DailyTasksDressup": "ea91959b-2498-4c6a-8d94-603c6f391974",
    "EspaciosJuego:EspaciosJuego": "c8d8e581-0762-45c2-af66-e8e2a7b6e0ac",
    "Upgrades:Upgrades": "45741260-094c-4926-8639-2d7745b0a1ab",
    "Mundos:Mundos": "495f6331-2ae5-4875-9a9e-433613896b3f",
    "ItemsIndividuales:ItemsIndividuales": "41ddfcdd-ad82-420f-b962-778f2a25b7aa",
}


if __name__ == "__main__":
    sys.exit(main())
