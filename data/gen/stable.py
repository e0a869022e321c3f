#!/usr/bin/env python3
"""Writes the stable's data: its catalog and the scene "Level5".

    python3 data/gen/stable.py

Out: data/catalog/horse_house_stable.json (pictures, effects, clips),
data/art/horse_house/stable/*.svg and data/scenes/horse_house/Level5.json.
The stable chain's pieces, the yard's and the decoration spots are laid out
here once. World units throughout, apart from the UI canvas (scale 0.02: 50
canvas units to a world unit, so the screen is 889 x 500 canvas units).
The pictures are drawn by the horse house's shape painter (horse_house.py).
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import horse_house as hh  # noqa: E402  (its shapes, SVG painter and scene helpers)

DATA = hh.DATA
CATALOG = DATA / "catalog" / "horse_house_stable.json"
LEVEL5 = DATA / "scenes" / "horse_house" / "Level5.json"
ART = DATA / "art" / "horse_house" / "stable"

HEADER = "// Written by data/gen/stable.py: change the generator and run it again.\n"

obj, view, box, ui_picture, call, r3 = hh.obj, hh.view, hh.box, hh.ui_picture, hh.call, hh.r3

pictures = {}
effects = {}
clips = {}


def pic(name, shape, colour, size, **more):
    entry = {"shape": shape, "colour": colour, "size": [round(size[0], 3), round(size[1], 3)]}
    entry.update(more)
    pictures[name] = entry
    return name


def manager_call(method, arg=None):
    return call("@manager", "Level5Manager", method, arg)


def button(*calls):
    return {"kind": "UiButton", "onClick": list(calls) + [hh.TAP]}


def drag(**fields):
    return dict({"kind": "Level5Drag"}, **fields)


def pulse(on=True, intensity=1.12, delay=0.3):
    return {"kind": "HeartBeatAnimationEffect", "enabled": on, "intensity": intensity, "delay": delay}


def hint_scale(on=False, to=1.12, time=0.45):
    return {"kind": "ScaleHelper2", "enabled": on, "FinalScale": [to, to, 1], "loopType": 2, "time": time}


# ---- effects ---------------------------------------------------------------------------------------

effects.update({
    "StableHit": {"duration": 0.5, "count": 18, "colour": "#FFF3C4", "spread": 1.0, "life": 0.35, "size": 0.15},
    "StableBeeCatch": {"duration": 0.5, "count": 14, "colour": "#FFE066", "spread": 0.8, "life": 0.4, "size": 0.14},
    "StableDust": {"duration": 0.6, "count": 16, "colour": "#C8B8A6", "spread": 0.9, "life": 0.5, "size": 0.2},
    "StableConfetti": {"duration": 1.6, "count": 90, "colour": "#FFC61A", "spread": 9.0, "life": 1.2, "size": 0.24},
    "StableHearts": {"duration": 1.6, "count": 70, "colour": "#FF8FC8", "spread": 9.0, "life": 1.2, "size": 0.26},
    "StableStars": {"duration": 1.6, "count": 80, "colour": "#5AA9E6", "spread": 9.0, "life": 1.2, "size": 0.22},
})

# ---- the stable: wall, window, door, floor -------------------------------------------------------------

WALL_BOTTOM = -0.9

pic("StableWall", "rectangle", "#D9A066", [18, 6.0])
pic("StablePlank", "rectangle", "#C48A52", [18, 0.08])
pic("StableBeam", "rectangle", "#8E5A2E", [18, 0.45])
pic("StablePost", "rectangle", "#A36B3A", [0.35, 5.6])
pic("StableFloor", "rectangle", "#E8C98E", [18, 4.2])
pic("StableSkirting", "rectangle", "#8E5A2E", [18, 0.22])
pic("StableStraw", "polygon", "#F4D774", [0.9, 0.35],
    points=[[-0.5, -0.5], [-0.3, 0.3], [-0.15, -0.2], [0.0, 0.5], [0.15, -0.2], [0.3, 0.3], [0.5, -0.5]])
pic("StableWindowFrame", "roundedRectangle", "#8E5A2E", [2.3, 2.0], corner=0.1)
pic("StableWindowSky", "rectangle", "#BFE8FF", [1.9, 1.6])
pic("StableWindowBarAcross", "rectangle", "#8E5A2E", [1.9, 0.12])
pic("StableWindowBarDown", "rectangle", "#8E5A2E", [0.12, 1.6])
pic("StableDoorFrame", "roundedRectangle", "#8E5A2E", [2.8, 3.9], corner=0.08)
pic("StableDoorSky", "rectangle", "#BFE8FF", [2.4, 2.4])
pic("StableDoorGrass", "rectangle", "#86C95F", [2.4, 1.3])
pic("StableDoorHill", "ellipse", "#6FB34C", [2.0, 0.9])
pic("StableSun", "ellipse", "#FFE066", [0.7, 0.7])

WINDOW = [-6.3, 2.0]
DOOR = [6.0, 1.0]


def stable_room():
    wall_mid = [0, WALL_BOTTOM + 3.0]
    planks = [obj("Plank", [0, WALL_BOTTOM + 0.75 * (i + 1)], parts=[view("StablePlank", -29)]) for i in range(6)]
    posts = [obj("Post", [x, wall_mid[1]], parts=[view("StablePost", -28)]) for x in (-8.3, -3.6, 2.1)]
    straw = [obj("Straw", at, scale=s, parts=[view("StableStraw", -24)])
             for at, s in (([-7.9, -1.35], 1.0), ([-4.3, -1.6], 0.8), ([-0.8, -4.6], 1.1), ([1.9, -1.25], 0.9),
                           ([4.1, -4.55], 1.0), ([7.8, -4.3], 0.9), ([-5.6, -4.6], 0.8), ([7.6, -1.5], 0.8))]
    window = obj("Window", WINDOW, children=[
        obj("Frame", parts=[view("StableWindowFrame", -27)]),
        obj("Sky", parts=[view("StableWindowSky", -26)]),
        obj("Sun", [0.45, 0.35], parts=[view("StableSun", -25)]),
        obj("BarAcross", parts=[view("StableWindowBarAcross", -25)]),
        obj("BarDown", parts=[view("StableWindowBarDown", -25)]),
    ])
    door = obj("Door", DOOR, children=[
        obj("Frame", parts=[view("StableDoorFrame", -27)]),
        obj("Sky", [0, 0.55], parts=[view("StableDoorSky", -26)]),
        obj("Hill", [0.4, -0.45], parts=[view("StableDoorHill", -26)]),
        obj("Grass", [0, -1.2], parts=[view("StableDoorGrass", -25)]),
    ])
    return obj("Stable", children=[
        obj("Wall", wall_mid, parts=[view("StableWall", -30)]),
        *planks, *posts,
        obj("Beam", [0, 4.05], parts=[view("StableBeam", -27)]),
        window, door,
        obj("Floor", [0, WALL_BOTTOM - 2.1], parts=[view("StableFloor", -30)]),
        obj("Skirting", [0, WALL_BOTTOM], parts=[view("StableSkirting", -27)]),
        *straw,
    ])


# ---- the hint hand (the horse house's) -------------------------------------------------------------


def hand(name, ident, at, shown=False, order=60):
    return obj(name, at, id=ident, shown=shown, parts=[view("HouseHand", order)], scripts=[pulse(intensity=1.15, delay=0.2)])


# ---- 1. bees and the net ------------------------------------------------------------------------------

pic("StableBeeBody", "ellipse", "#FFC61A", [0.62, 0.46])
pic("StableBeeStripe", "roundedRectangle", "#4B3550", [0.09, 0.4], corner=0.5)
pic("StableBeeWing", "ellipse", "#E3F4FF", [0.34, 0.26])
pic("StableBeeEye", "ellipse", "#4B3550", [0.09, 0.09])
pic("StableBeeTrail", "ellipse", "#FFFFFF99", [0.32, 0.1])
pic("StableNetHoop", "ellipse", "#F2F2F2", [1.25, 1.05])
pic("StableNetMesh", "ellipse", "#D6EEF8", [1.05, 0.86])
pic("StableNetHandle", "roundedRectangle", "#A36B3A", [0.16, 1.7], corner=0.5)

BEE_POSES = [[-6.8, 3.0], [-4.2, 1.4], [-1.6, 3.2], [0.6, 1.6], [3.0, 3.1], [4.6, 1.3], [-7.4, 0.9], [1.8, 2.6]]
BEES = [[-6.0, 2.4], [-2.6, 1.2], [0.0, 3.0], [2.6, 1.8], [4.2, 2.9]]


def bees():
    poses = obj("BeePoses", children=[obj("Pose%d" % i, at, id="beePose%d" % i) for i, at in enumerate(BEE_POSES)])
    out = []
    for i, at in enumerate(BEES):
        out.append(obj("Bee%d" % i, at, tag="Player", parts=[box([0.8, 0.7]), view("StableBeeBody", 12)],
                       scripts=[{"kind": "Fly", "poses": ["@beePose%d" % j for j in range(len(BEE_POSES))]},
                                hint_scale(True, 1.1, 0.25)],
                       children=[
                           obj("Wings", [-0.02, 0.24], children=[
                               obj("Wing", [-0.12, 0], rotation=20, parts=[view("StableBeeWing", 11)]),
                               obj("Wing", [0.1, 0.02], rotation=-15, parts=[view("StableBeeWing", 11)])]),
                           obj("Trail", [-0.45, 0.04], parts=[view("StableBeeTrail", 10)]),
                           obj("Stripe", [-0.06, 0], parts=[view("StableBeeStripe", 13)]),
                           obj("Stripe", [0.1, 0], parts=[view("StableBeeStripe", 13)]),
                           obj("Eye", [0.2, 0.06], parts=[view("StableBeeEye", 14)])]))
    return [poses, obj("BeesParent", id="beesParent", children=out)]


def net():
    return obj("netCollider", [-4.76, -8.0], id="net", parts=[box([1.1, 0.9])], scripts=[drag()], children=[
        obj("Handle", [0.55, -1.05], rotation=28, parts=[view("StableNetHandle", 40)]),
        obj("Hoop", parts=[view("StableNetHoop", 41)]),
        obj("Mesh", parts=[view("StableNetMesh", 42, tintColor="#FFFFFFB3")]),
    ])


# ---- 2. cobwebs and the duster ----------------------------------------------------------------------------

pic("StableWeb", "polygon", "#FFFFFF", [1.3, 1.1],
    points=[[-0.5, 0.5], [0.5, 0.5], [0.35, 0.2], [0.1, -0.1], [-0.1, -0.5], [-0.3, -0.1], [-0.5, 0.1]])
pic("StableSpider", "ellipse", "#4B3550", [0.2, 0.2])
pic("StableSparkle", "polygon", "#FFE066", [0.45, 0.45],
    points=[[0.0, 0.5], [0.12, 0.12], [0.5, 0.0], [0.12, -0.12], [0.0, -0.5], [-0.12, -0.12], [-0.5, 0.0], [-0.12, 0.12]])
pic("StableDusterHandle", "roundedRectangle", "#8E5A2E", [0.18, 1.5], corner=0.5)
pic("StableDusterFeathers", "ellipse", "#FF8FC8", [1.0, 0.8])
pic("StableDusterFeathersLight", "ellipse", "#FFC1E3", [0.6, 0.45])

WEBS = [[-6.7, 3.45], [-3.9, 3.45], [-0.5, 3.5], [2.6, 3.45], [6.9, 3.45]]


def webs():
    out = []
    for i, at in enumerate(WEBS):
        out.append(obj("Web%d" % i, at, tag="Player",
                       parts=[box([1.2, 1.0], enabled=False), view("StableWeb", 8, tintColor="#FFFFFFFF")],
                       scripts=[hint_scale(False, 1.08, 0.4)], children=[
                           obj("Spider", [0.1, -0.25], parts=[view("StableSpider", 9)]),
                           obj("Marker", [0.0, -0.65], shown=False, parts=[view("StableSparkle", 9)],
                               scripts=[pulse(intensity=1.25, delay=0.1)])]))
    return obj("WebsParent", id="websParent", children=out)


def duster():
    return obj("WebCollider", [-4.76, -8.0], id="webTool", parts=[box([0.9, 0.8])],
               scripts=[drag(), hint_scale(False, 1.12, 0.4)], children=[
                   obj("Handle", [0.0, -0.95], parts=[view("StableDusterHandle", 40)]),
                   obj("Feathers", parts=[view("StableDusterFeathers", 41)]),
                   obj("Light", [-0.15, 0.12], parts=[view("StableDusterFeathersLight", 42)])])


# ---- 3. wall dust and the cloth --------------------------------------------------------------------------

pic("StableDustPatch", "ellipse", "#A7A2B0", [1.1, 0.8])
pic("StableClothBody", "roundedRectangle", "#5AA9E6", [1.0, 0.75], corner=0.35)
pic("StableClothFold", "roundedRectangle", "#8FC7F0", [0.7, 0.18], corner=0.5)

WALL_DUST = [[-7.9, 0.1], [-4.6, 2.9], [-4.2, 0.3], [-1.9, 2.0], [0.3, 3.0], [0.7, 0.4], [2.9, 2.3], [3.4, 0.1],
             [-2.0, -0.3]]


def wall_dust():
    out = [obj("Dust%d" % i, at, tag="Player", scale=0.8 + 0.1 * (i % 3),
               parts=[box([1.0, 0.75], enabled=False), view("StableDustPatch", 6, tintColor="#FFFFFFFF")])
           for i, at in enumerate(WALL_DUST)]
    return obj("wallDustParent", id="wallDustParent", children=out)


def cloth():
    return obj("wallDust", [-4.76, -8.0], id="wallDustTool", parts=[box([1.0, 0.75])], scripts=[drag()], children=[
        obj("Cloth", parts=[view("StableClothBody", 40)]),
        obj("Fold", [0, 0.1], parts=[view("StableClothFold", 41)])])


# ---- 4. water stains and the mop ---------------------------------------------------------------------------

pic("StableStain", "ellipse", "#7FB7D9", [1.4, 0.6])
pic("StableDroplet", "polygon", "#5AA9E6", [0.3, 0.42],
    points=[[0.0, 0.5], [0.4, -0.1], [0.3, -0.4], [0.0, -0.5], [-0.3, -0.4], [-0.4, -0.1]])
pic("StableMopHead", "roundedRectangle", "#F2F2F2", [1.1, 0.45], corner=0.4)
pic("StableMopStick", "roundedRectangle", "#A36B3A", [0.16, 2.0], corner=0.5)

STAINS = [[-7.4, -2.1], [-6.1, -4.3], [-1.7, -4.35], [-0.4, -2.4], [1.3, -3.3], [3.1, -2.0], [3.5, -4.35],
          [5.3, -1.6]]


def stains():
    out = [obj("Stain%d" % i, at, tag="Player",
               parts=[box([1.2, 0.5], enabled=False), view("StableStain", -20, tintColor="#FFFFFFFF")],
               children=[obj("Marker", [0.0, 0.45], shown=False, parts=[view("StableDroplet", -19)],
                             scripts=[pulse(intensity=1.2, delay=0.1)])])
           for i, at in enumerate(STAINS)]
    return obj("waterParent", id="waterParent", children=out)


def mop():
    return obj("waterCollider", [-3.52, -8.0], id="waterTool", parts=[box([1.0, 0.45])],
               scripts=[drag(), hint_scale(False, 1.1, 0.4)], children=[
                   obj("Stick", [0.25, 0.95], rotation=-15, parts=[view("StableMopStick", 40)]),
                   obj("Head", parts=[view("StableMopHead", 41)])])


# ---- 5. litter and the bin ------------------------------------------------------------------------------

pic("StableApple", "ellipse", "#F26B6B", [0.45, 0.5])
pic("StableAppleBite", "ellipse", "#FFF4E0", [0.2, 0.3])
pic("StablePaper", "ellipse", "#F2F2F2", [0.5, 0.44])
pic("StablePaperFold", "polygon", "#D5D0DC", [0.3, 0.2], points=[[-0.5, 0.5], [0.5, 0.0], [-0.2, -0.5]])
pic("StableCan", "roundedRectangle", "#5BC236", [0.34, 0.55], corner=0.25)
pic("StableCanBand", "rectangle", "#F2F2F2", [0.34, 0.12])
pic("StableBottle", "roundedRectangle", "#8FD1C8", [0.26, 0.62], corner=0.45)
pic("StableBottleCap", "roundedRectangle", "#F26B6B", [0.14, 0.12], corner=0.3)
pic("StablePeel", "polygon", "#FFD23F", [0.6, 0.42],
    points=[[-0.5, 0.3], [-0.1, -0.1], [0.0, 0.5], [0.15, -0.1], [0.5, 0.2], [0.2, -0.5], [-0.2, -0.5]])

LITTER = [
    ([-7.6, -3.8], [("StableApple", [0, 0]), ("StableAppleBite", [0.18, 0.02])]),
    ([-5.6, -1.7], [("StablePaper", [0, 0]), ("StablePaperFold", [0.05, 0.05])]),
    ([-2.3, -2.45], [("StableCan", [0, 0]), ("StableCanBand", [0, 0.05])]),
    ([1.8, -1.95], [("StableBottle", [0, 0]), ("StableBottleCap", [0, 0.34])]),
    ([3.9, -4.2], [("StablePeel", [0, 0])]),
]

pic("StableBinBody", "roundedRectangle", "#7CA982", [1.2, 1.3], corner=0.2)
pic("StableBinLid", "roundedRectangle", "#5E8A66", [1.36, 0.26], corner=0.5)
pic("StableBinGlow", "ellipse", "#FFE066", [1.9, 2.0])
pic("StableDungHeap", "ellipse", "#7A5230", [1.0, 0.4])
pic("StableBinWheel", "ellipse", "#4B3550", [0.3, 0.3])

BIN = [5.63, -2.69]


def litter():
    out = []
    for i, (at, shapes) in enumerate(LITTER):
        out.append(obj("Litter%d" % i, at, id="litter%d" % i, tag="sp", rotation=(i * 37) % 60 - 30,
                       parts=[box([0.6, 0.6], enabled=False)],
                       scripts=[drag(), pulse(False, 1.15, 0.2)],
                       children=[obj("Look", p, parts=[view(name, 30 + k)]) for k, (name, p) in enumerate(shapes)]))
    return obj("Litter", children=out)


clips["StableBinDump"] = {"duration": 0.8, "keys": [
    {"time": 0.0, "path": "", "position": [0, 1.1, 0]},
    {"time": 0.6, "path": "", "position": [0, 0.25, 0]},
    {"time": 0.0, "path": "", "shown": True},
    {"time": 0.8, "path": "", "shown": False},
]}


def the_bin():
    # Children by number: 0 glows while litter is held, 1 is the dung tipped in, 3 and 4 the heaps.
    return obj("Bin", BIN, id="bin", shown=False, parts=[box([1.2, 1.5]), view("StableBinBody", 20)], children=[
        obj("Glow", [0, 0.05], shown=False, parts=[view("StableBinGlow", 18, tintColor="#FFFFFF99")]),
        obj("Dump", [0, 0.25], shown=False, parts=[view("StableDung", 19), {"kind": "ClipPlayer", "clips": ["StableBinDump"]}]),
        obj("Lid", [0, 0.72], parts=[view("StableBinLid", 22)]),
        obj("FirstHeap", [0, 0.85], shown=False, parts=[view("StableDungHeap", 21)]),
        obj("SecondHeap", [0.1, 1.0], shown=False, scale=0.8, parts=[view("StableDungHeap", 21)]),
        obj("Wheel", [0.45, -0.68], parts=[view("StableBinWheel", 23)]),
    ])


# ---- 6. big items and their places ------------------------------------------------------------------------

pic("StableHay", "roundedRectangle", "#F4D774", [1.6, 1.0], corner=0.2)
pic("StableHayBand", "rectangle", "#C9A23A", [0.12, 1.0])
pic("StableTrough", "polygon", "#8E9AAF", [1.6, 0.8], points=[[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]])
pic("StableTroughWater", "roundedRectangle", "#7FC8F0", [1.4, 0.16], corner=0.5)
pic("StableSaddle", "polygon", "#B5703A", [1.4, 0.9],
    points=[[-0.5, 0.3], [-0.3, 0.5], [-0.1, 0.1], [0.15, 0.1], [0.35, 0.5], [0.5, 0.3], [0.35, -0.5], [-0.35, -0.5]])
pic("StableSaddleStrap", "roundedRectangle", "#8E5A2E", [0.14, 0.8], corner=0.5)
pic("StableLantern", "roundedRectangle", "#F26B6B", [0.6, 0.85], corner=0.2)
pic("StableLanternGlass", "roundedRectangle", "#FFE066", [0.4, 0.5], corner=0.3)
pic("StableLanternRing", "ellipse", "#4B3550", [0.22, 0.22])
pic("StableHayOutline", "roundedRectangle", "#FFFFFF", [1.6, 1.0], corner=0.2)
pic("StableTroughOutline", "polygon", "#FFFFFF", [1.6, 0.8], points=[[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]])
pic("StableSaddleOutline", "polygon", "#FFFFFF", [1.4, 0.9],
    points=[[-0.5, 0.3], [-0.3, 0.5], [-0.1, 0.1], [0.15, 0.1], [0.35, 0.5], [0.5, 0.3], [0.35, -0.5], [-0.35, -0.5]])
pic("StableLanternOutline", "roundedRectangle", "#FFFFFF", [0.6, 0.85], corner=0.2)
pic("StablePeg", "ellipse", "#8E5A2E", [0.22, 0.22])

# (outline, place, where it lies at first, its turn there, its look)
BIG_ITEMS = [
    ("StableHayOutline", [-6.9, -1.45], [-4.4, -3.35], 18,
     [("StableHay", [0, 0]), ("StableHayBand", [-0.4, 0]), ("StableHayBand", [0.4, 0])]),
    ("StableTroughOutline", [3.2, -1.35], [0.9, -3.95], -22,
     [("StableTrough", [0, 0]), ("StableTroughWater", [0, 0.3])]),
    ("StableSaddleOutline", [-2.9, 1.25], [-1.0, -4.15], 28,
     [("StableSaddle", [0, 0]), ("StableSaddleStrap", [0, -0.35])]),
    ("StableLanternOutline", [1.4, 2.45], [3.7, -3.0], -35,
     [("StableLantern", [0, 0]), ("StableLanternGlass", [0, -0.02]), ("StableLanternRing", [0, 0.5])]),
]


def big_items():
    places, items = [], []
    for n, (outline, place, lies, turn, shapes) in enumerate(BIG_ITEMS):
        places.append(obj(str(n), place, id="shadow%d" % n, shown=False,
                          parts=[box([0.9, 0.7]), view(outline, -10, tintColor="#FFFFFF99")]))
        items.append(obj(str(n), lies, id="big%d" % n, tag="Bigger", rotation=turn,
                         parts=[box([1.2, 0.8], enabled=False)], scripts=[drag(), pulse(False, 1.1, 0.3)],
                         children=[obj("Look", p, parts=[view(name, 24 + k)]) for k, (name, p) in enumerate(shapes)]))
    pegs = [obj("Peg", [BIG_ITEMS[2][1][0], BIG_ITEMS[2][1][1] + 0.5], parts=[view("StablePeg", -11)]),
            obj("Peg", [BIG_ITEMS[3][1][0], BIG_ITEMS[3][1][1] + 0.6], parts=[view("StablePeg", -11)])]
    return [obj("Places", children=pegs + places), obj("BigItems", children=items)]


# ---- the yard chain: dung, shovel and rake ------------------------------------------------------------------

pic("StableDung", "ellipse", "#7A5230", [0.55, 0.4])
pic("StableDungTop", "ellipse", "#946640", [0.3, 0.22])
# Blade and handle in one picture: the shovel's children are the dung it carries.
pic("StableShovel", "polygon", "#B0BEC5", [2.2, 1.6],
    points=[[-0.455, 0.47], [0.09, 0.47], [0.13, 0.4], [0.5, -0.43], [0.43, -0.5], [0.06, 0.2], [0.09, 0.125],
            [-0.455, 0.125]])
pic("StableRakeHead", "roundedRectangle", "#FFB347", [0.9, 0.2], corner=0.5)
pic("StableRakeTooth", "roundedRectangle", "#FFB347", [0.08, 0.3], corner=0.5)
pic("StableRakeHandle", "roundedRectangle", "#A36B3A", [0.14, 1.8], corner=0.5)

DUNG = [[-6.5, -3.0], [-4.9, -4.2], [-3.2, -3.15], [0.3, -3.7], [2.2, -2.75], [4.0, -3.7]]
RAKED = [[-0.35, -1.25], [0.05, -1.55], [0.45, -1.15], [0.85, -1.5], [1.2, -1.2], [1.55, -1.5]]


def dung_piece(name, at, on):
    return obj(name, at, tag="dummy", parts=[box([0.5, 0.4], enabled=on), view("StableDung", 15)], children=[
        obj("Top", [-0.04, 0.1], parts=[view("StableDungTop", 16)])])


def dung():
    first = obj("Dung", children=[dung_piece("Dung%d" % i, at, True) for i, at in enumerate(DUNG)])
    second = obj("GrassParent", id="grassParent", children=[dung_piece("Raked%d" % i, at, False)
                                                             for i, at in enumerate(RAKED)])
    return [first, second]


def shovel():
    # Its pan is where the dung rides; the scene's own pieces become its only children.
    return obj("pooCollider", [-1.15, -10.0], id="shovel", parts=[
        box([1.2, 0.7], offset=[-0.37, 0.45]), view("StableShovel", 44)],
        scripts=[drag(isStop=True), hint_scale(False, 1.1, 0.4)])


def rake():
    teeth = [obj("Tooth", [-0.36 + 0.18 * i, -0.2], parts=[view("StableRakeTooth", 43)]) for i in range(5)]
    return obj("pooCollider2", [3.74, -10.0], id="rake", parts=[box([0.25, 0.5], offset=[-0.3, -0.1])],
               scripts=[drag(), hint_scale(False, 1.1, 0.4)], children=[
                   obj("Handle", [0.5, 0.75], rotation=-35, parts=[view("StableRakeHandle", 42)]),
                   obj("Head", parts=[view("StableRakeHead", 44)]), *teeth])


# ---- the lawn: seed bucket and massage hand ------------------------------------------------------------------

pic("StableLawnSoil", "ellipse", "#B98A5E", [2.8, 1.3])
pic("StableGrassPatch", "ellipse", "#86C95F", [5.0, 2.6])
pic("StableGrassBlades", "polygon", "#6FB34C", [4.4, 1.4],
    points=[[-0.5, -0.5], [-0.42, 0.3], [-0.34, -0.2], [-0.22, 0.5], [-0.1, -0.2], [0.02, 0.4], [0.14, -0.2],
            [0.26, 0.5], [0.36, -0.2], [0.46, 0.3], [0.5, -0.5]])
pic("StableSeedBucket", "polygon", "#5AA9E6", [0.9, 0.9], points=[[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]])
pic("StableSeedBucketRim", "roundedRectangle", "#3E8CC9", [1.0, 0.16], corner=0.5)
pic("StableSeeds", "ellipse", "#C9A23A", [0.75, 0.22])
pic("StableGlove", "roundedRectangle", "#FF8FC8", [0.8, 0.9], corner=0.45)
pic("StableGloveThumb", "roundedRectangle", "#FF8FC8", [0.24, 0.5], corner=0.5)
pic("StableGloveCuff", "roundedRectangle", "#FFFFFF", [0.7, 0.2], corner=0.5)

LAWN = [-6.2, -3.4]

clips["StablePour"] = {"duration": 4.0, "keys": [
    {"time": 0.0, "path": "", "rotation": [0, 0, 0]},
    {"time": 0.6, "path": "", "rotation": [0, 0, 70]},
    {"time": 3.2, "path": "", "rotation": [0, 0, 70]},
    {"time": 3.8, "path": "", "rotation": [0, 0, 0]},
    {"time": 0.0, "path": "", "shown": True},
    {"time": 4.0, "path": "", "shown": False},
]}


def lawn():
    return [
        obj("dummyCollider", LAWN, id="lawn", shown=False, parts=[box([2.6, 1.3]), view("StableLawnSoil", -18)]),
        obj("GrassLayer", LAWN, id="grassLayer", scale=[0, 0, 1], children=[
            obj("Patch", parts=[view("StableGrassPatch", -17)]),
            obj("Blades", [0, 0.45], parts=[view("StableGrassBlades", -16)])]),
    ]


def seed_bucket():
    return obj("GrassBucket", [-2.38, -10.0], id="bucket",
               parts=[box([0.9, 0.9]), {"kind": "ClipPlayer", "clips": ["StablePour"]}],
               scripts=[drag()], children=[
                   obj("Pail", parts=[view("StableSeedBucket", 44)]),
                   obj("Seeds", [0, 0.38], parts=[view("StableSeeds", 45)]),
                   obj("Rim", [0, 0.45], parts=[view("StableSeedBucketRim", 46)])])


def glove():
    return obj("massageHand", [-4.05, -10.0], id="massageHand", parts=[box([0.8, 0.8])], scripts=[drag()], children=[
        obj("Thumb", [-0.42, -0.05], rotation=30, parts=[view("StableGloveThumb", 43)]),
        obj("Palm", parts=[view("StableGlove", 44)]),
        obj("Cuff", [0, -0.48], parts=[view("StableGloveCuff", 45)])])


# ---- the bin's wash: the pop-up, sponge, shower, towel, hammer ----------------------------------------------------

pic("StableBigBin", "roundedRectangle", "#5AA9E6", [3.0, 3.3], corner=0.15)
pic("StableBigBinLid", "roundedRectangle", "#3E8CC9", [3.4, 0.6], corner=0.5)
pic("StableBigBinBand", "roundedRectangle", "#8FC7F0", [2.4, 0.3], corner=0.5)
pic("StableBinDirt", "ellipse", "#8A6A48", [0.9, 0.6])
pic("StableFoam", "ellipse", "#FFFFFF", [0.8, 0.65])
pic("StableDrop", "polygon", "#7FC8F0", [0.36, 0.5],
    points=[[0.0, 0.5], [0.4, -0.1], [0.3, -0.4], [0.0, -0.5], [-0.3, -0.4], [-0.4, -0.1]])
pic("StableTyre", "ellipse", "#4B3550", [0.9, 0.9])
pic("StableTyreHub", "ellipse", "#A7A2B0", [0.4, 0.4])
pic("StableSponge", "roundedRectangle", "#FFD23F", [0.95, 0.65], corner=0.3)
pic("StableSpongeHole", "ellipse", "#E0B42A", [0.14, 0.1])
pic("StableShowerHead", "ellipse", "#A7A2B0", [0.9, 0.5])
pic("StableShowerPipe", "roundedRectangle", "#8C8798", [0.18, 1.2], corner=0.5)
pic("StableShowerSpray", "polygon", "#BFE8FF", [0.9, 0.8], points=[[-0.3, 0.5], [0.3, 0.5], [0.5, -0.5], [-0.5, -0.5]])
pic("StableTowel", "roundedRectangle", "#FF8FC8", [1.0, 0.8], corner=0.2)
pic("StableTowelStripe", "rectangle", "#FFFFFF", [1.0, 0.1])
pic("StableHammerHead", "roundedRectangle", "#8C8798", [0.9, 0.38], corner=0.25)
pic("StableHammerHandle", "roundedRectangle", "#A36B3A", [0.18, 1.3], corner=0.5)

BIN_PANEL_START = [-2.88, -12.0]
# Apart enough that a tool covers one at a time.
FOAM = [[-0.75, 1.0], [0.75, 1.0], [-0.75, 0.0], [0.75, 0.0], [-0.75, -1.0], [0.75, -1.0]]
DROPS = [[x, y - 0.1] for x, y in FOAM]
TYRE = [1.05, -1.75]

clips["StableHammerBlows"] = {"duration": 6.3, "keys": [
    {"time": 0.0, "path": "", "rotation": [0, 0, 0]},
    {"time": 2.6, "path": "", "rotation": [0, 0, 0]},
    {"time": 2.8, "path": "", "rotation": [0, 0, 40]},
    {"time": 3.0, "path": "", "rotation": [0, 0, 0]},
    {"time": 5.6, "path": "", "rotation": [0, 0, 0]},
    {"time": 5.8, "path": "", "rotation": [0, 0, 40]},
    {"time": 6.0, "path": "", "rotation": [0, 0, 0]},
    {"time": 0.0, "path": "", "shown": True},
    {"time": 6.3, "path": "", "shown": False},
]}


def bin_popup():
    foams = [obj("Foam%d" % i, at, tag="tool", parts=[box([0.5, 0.5]), view("StableFoam", 53, visible=False)],
                 scripts=[hint_scale(False, 1.15, 0.35)]) for i, at in enumerate(FOAM)]
    drops = [obj("Drop%d" % i, at, tag="mask2", parts=[box([0.45, 0.45]), view("StableDrop", 54, visible=False)],
                 scripts=[hint_scale(False, 1.15, 0.35)]) for i, at in enumerate(DROPS)]
    dirt = [obj("Dirt", at, scale=0.8 + 0.15 * (i % 3), parts=[view("StableBinDirt", 52)])
            for i, at in enumerate([[-0.8, 0.7], [0.6, 0.9], [0.1, -0.1], [-0.7, -0.9], [0.8, -0.7]])]
    big_bin = obj("BlueBin", id="blueBin", children=[
        obj("Body", parts=[view("StableBigBin", 50)]),
        obj("Band", [0, 0.6], parts=[view("StableBigBinBand", 51)]),
        obj("Lid", [0, 1.75], parts=[view("StableBigBinLid", 51)]),
        obj("binDustLayer", id="binDustLayer", children=dirt),
        obj("spongParent", id="spongParent", children=foams),
        obj("waterDropParent", id="waterDropParent", shown=False, children=drops),
        obj("tyre", TYRE, id="tyre", parts=[box([0.8, 0.8]), view("StableTyre", 55)], children=[
            obj("Marker", [0, 0.85], shown=False, parts=[view("StableSparkle", 57)], scripts=[pulse(intensity=1.25, delay=0.1)]),
            obj("Hub", parts=[view("StableTyreHub", 56)])]),
    ])
    return obj("DustBinPopUp", BIN_PANEL_START, id="dustBinPopUp", children=[big_bin])


def wash_tools():
    return [
        obj("spongeTool", [1.75, -10.0], id="sponge", parts=[box([0.95, 0.65]), view("StableSponge", 60)],
            scripts=[drag(), hint_scale(False, 1.1, 0.4)], children=[
                obj("Hole", at, parts=[view("StableSpongeHole", 61)]) for at in ([-0.2, 0.1], [0.2, -0.1], [0.25, 0.18])]),
        obj("shower", [1.75, -10.0], id="shower", parts=[box([0.9, 0.9], offset=[0, -0.5])], scripts=[drag()], children=[
            obj("Pipe", [0.25, 0.55], rotation=-20, parts=[view("StableShowerPipe", 60)]),
            obj("Head", parts=[view("StableShowerHead", 61)]),
            obj("Spray", [0, -0.6], parts=[view("StableShowerSpray", 59, tintColor="#FFFFFFB3")])]),
        obj("towelTool", [1.75, -10.0], id="towel", parts=[box([1.0, 0.8]), view("StableTowel", 60)], scripts=[drag()],
            children=[obj("Stripe", [0, y], parts=[view("StableTowelStripe", 61)]) for y in (0.2, -0.2)]),
        obj("hammer", [1.5, -10.0], id="hammer",
            parts=[box([0.9, 0.4]), {"kind": "ClipPlayer", "clips": ["StableHammerBlows"]}], scripts=[drag()], children=[
                obj("Handle", [0.3, -0.55], rotation=25, parts=[view("StableHammerHandle", 60)]),
                obj("Head", parts=[view("StableHammerHead", 61)])]),
    ]


# ---- the decoration: spots, bar, categories, panels -----------------------------------------------------

# Each category: its spot in the stable and its three looks (shape, colours, size).
DECO = [
    ("Flag", [-7.2, 3.5], "polygon", ["#F26B6B", "#5AA9E6", "#5BC236"], [0.8, 0.9],
     {"points": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.2], [0.0, -0.5], [-0.5, -0.2]]}),
    ("Star", [-5.0, 3.4], "polygon", ["#FFC61A", "#FF8FC8", "#AF7AC5"], [0.8, 0.8],
     {"points": [[0.0, 0.5], [0.12, 0.15], [0.5, 0.15], [0.2, -0.08], [0.31, -0.5], [0.0, -0.25], [-0.31, -0.5],
                 [-0.2, -0.08], [-0.5, 0.15], [-0.12, 0.15]]}),
    ("Heart", [-2.6, 3.3], "polygon", ["#FF8FC8", "#F26B6B", "#AF7AC5"], [0.8, 0.72],
     {"points": [[0.0, -0.5], [-0.5, 0.05], [-0.38, 0.45], [-0.12, 0.48], [0.0, 0.25], [0.12, 0.48], [0.38, 0.45],
                 [0.5, 0.05]]}),
    ("Clock", [1.3, 3.35], "ellipse", ["#FFF4E0", "#BFE8FF", "#FFE066"], [0.85, 0.85], {}),
    ("Horseshoe", [4.2, 3.3], "polygon", ["#A7A2B0", "#FFC61A", "#5AA9E6"], [0.8, 0.8],
     {"points": [[-0.5, 0.5], [-0.2, 0.5], [-0.2, -0.1], [0.0, -0.25], [0.2, -0.1], [0.2, 0.5], [0.5, 0.5],
                 [0.5, -0.2], [0.0, -0.5], [-0.5, -0.2]]}),
    ("Curtain", [WINDOW[0], WINDOW[1] + 0.75], "roundedRectangle", ["#FF8FC8", "#5AA9E6", "#FFD23F"], [2.5, 0.55],
     {"corner": 0.4}),
    ("Frame", [-0.9, 1.6], "roundedRectangle", ["#FFB347", "#AF7AC5", "#5BC236"], [1.1, 0.85], {"corner": 0.15}),
    ("Rosette", [4.7, 1.6], "ellipse", ["#5AA9E6", "#F26B6B", "#FFC61A"], [0.7, 0.7], {}),
    ("Plant", [-8.1, -1.5], "ellipse", ["#5BC236", "#86C95F", "#6FB34C"], [0.9, 1.2], {}),
    ("Rug", [-3.0, -3.1], "roundedRectangle", ["#F26B6B", "#AF7AC5", "#5AA9E6"], [2.6, 0.9], {"corner": 0.45}),
    ("Ball", [-1.8, -1.55], "ellipse", ["#FF8FC8", "#FFD23F", "#5BC236"], [0.6, 0.6], {}),
    ("Bell", [3.0, 3.5], "polygon", ["#FFC61A", "#A7A2B0", "#FF8FC8"], [0.6, 0.7],
     {"points": [[-0.5, -0.5], [-0.35, -0.2], [-0.3, 0.3], [0.0, 0.5], [0.3, 0.3], [0.35, -0.2], [0.5, -0.5]]}),
    ("Lamp", [-6.3, 0.4], "polygon", ["#FFE066", "#FFB347", "#BFE8FF"], [0.7, 0.6],
     {"points": [[-0.3, 0.5], [0.3, 0.5], [0.5, -0.5], [-0.5, -0.5]]}),
    ("Pot", [5.3, -1.35], "polygon", ["#B5703A", "#F26B6B", "#5AA9E6"], [0.8, 0.8],
     {"points": [[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]]}),
]
DECO_LOOKS = 3

for category, _, shape, colours, size, more in DECO:
    for i, colour in enumerate(colours):
        pic("StableDeco%s%d" % (category, i), shape, colour, size, **more)

# The two extra spots take pictures of their own lists.
# (their spots are UI pictures: canvas units)
EXTRA = [("Garland", [-25, 200], "roundedRectangle", ["#FF8FC8", "#FFC61A", "#5BC236"], [4.0, 0.3], {"corner": 0.5}),
         ("Banner", [205, -222], "roundedRectangle", ["#5AA9E6", "#AF7AC5", "#F26B6B"], [2.2, 0.35], {"corner": 0.5})]
for category, _, shape, colours, size, more in EXTRA:
    for i, colour in enumerate(colours):
        pic("StableDeco%s%d" % (category, i), shape, colour, size, **more)

pic("StableBarPanel", "roundedRectangle", "#FFF4E0", [300, 90], corner=0.45)
pic("StableCategoryPanel", "roundedRectangle", "#FFF4E0", [196, 420], corner=0.15)
pic("StableItemPanel", "roundedRectangle", "#FFF4E0", [130, 300], corner=0.2)
pic("StableYardButton", "ellipse", "#86C95F", [70, 70])
pic("StableDecoButton", "ellipse", "#FF8FC8", [70, 70])
pic("StableFoodButton", "ellipse", "#FFB347", [70, 70])
pic("StableExtraBack", "ellipse", "#F0DFC4", [50, 50])

# Canvas units (0.02 world units each).
LEFT_POS = [-335, -10]       # the category buttons' rest
GRID_START = [-600, -10]     # where they wait before the decoration opens
RIGHT_POS = [375, -10]       # the open panel's anchor: a panel parked 500 below it is off the screen
CATEGORY_CELL = 58  # two columns of seven


def deco_spots():
    spots = [obj("FirstImage%s" % ("0" if k == 0 else "0%d" % k), at, id="firstImage%d" % k, shown=False,
                 parts=[view("", 4)]) for k, (_, at, *_rest) in enumerate(DECO)]
    return obj("Decorations", children=spots)


def category_grid():
    rows = (len(DECO) + 1) // 2
    top = (rows - 1) * CATEGORY_CELL / 2
    buttons = [obj(str(k), [(k % 2 - 1) * CATEGORY_CELL, top - (k // 2) * CATEGORY_CELL],
                   parts=[ui_picture("StableDeco%s0" % category, [48, 48]), button(manager_call("showGrid"))])
               for k, (category, *_rest) in enumerate(DECO)]
    # A third column: the two extra spots' looks, three each.
    extras = []
    for e, (category, *_rest) in enumerate(EXTRA):
        method = "ChangeFirstDeco%d" % (e + 2)
        extras.append(obj(category + "Buttons", children=[
            obj(str(i), [CATEGORY_CELL, top - (e * DECO_LOOKS + i) * CATEGORY_CELL],
                parts=[ui_picture("StableExtraBack", [50, 50]), button(manager_call(method))],
                children=[obj("Look", parts=[ui_picture("StableDeco%s%d" % (category, i), [44, 12 if e == 0 else 14],
                                                        pointerTarget=False)])])
            for i in range(DECO_LOOKS)]))
    return obj("buttonGrid", GRID_START, id="buttonGrid", children=[
        obj("Panel", parts=[ui_picture("StableCategoryPanel", pointerTarget=False)]),
        obj("Categories", children=buttons),
        *extras,
    ])


def deco_panels():
    panels = []
    parked = [RIGHT_POS[0], RIGHT_POS[1] - 500]
    for k, (category, *_rest) in enumerate(DECO):
        items = [obj(str(i), [0, 90 - i * 90], parts=[ui_picture("StableDeco%s%d" % (category, i), [64, 64]),
                                                      button(manager_call("ChangeFirstDeco"))],
                     children=[obj("Look", parts=[ui_picture("StableDeco%s%d" % (category, i), [64, 64],
                                                             pointerTarget=False)])])
                 for i in range(DECO_LOOKS)]
        panels.append(obj("DecoGrid%d" % k, parked, id="decoGrid%d" % k, children=[
            obj("Panel", parts=[ui_picture("StableItemPanel", pointerTarget=False)]),
            obj("Items", children=items)]))
    return panels


def deco_bar():
    # Shown when a chain ends: the categories again, the yard (once), the horse's food.
    return obj("dcobuton", [-20, -212], id="dcobuton", shown=False, children=[
        obj("Panel", parts=[ui_picture("StableBarPanel", pointerTarget=False)]),
        obj("DecoButton", [-80, 0], id="decoButton", parts=[
            ui_picture("StableDecoButton"), button(manager_call("ShowDeco"))], children=[
            obj("Star", parts=[ui_picture("StableDecoStar0", [40, 40], pointerTarget=False)])]),
        obj("YardButton", [0, 0], id="yardButton", parts=[
            ui_picture("StableYardButton"), button(manager_call("OpenYard"))], children=[
            obj("Shovel", [0, 0], rotation=-30, parts=[ui_picture("StableShovel", [44, 32], pointerTarget=False)]),
            obj("Dung", [10, 16], parts=[ui_picture("StableDung", [22, 16], pointerTarget=False)])]),
        obj("FoodButton", [80, 0], id="foodButton", parts=[
            ui_picture("StableFoodButton"), button(manager_call("ShowFood"))], children=[
            obj("Apple", parts=[ui_picture("StableFoodApple", [40, 40], pointerTarget=False)])]),
    ])


# ---- feeding the horse ------------------------------------------------------------------------------------

FOODS = [
    ("Apple", "ellipse", "#F26B6B", [0.6, 0.62], {}),
    ("Carrot", "polygon", "#FFB347", [0.4, 0.8], {"points": [[-0.5, 0.5], [0.5, 0.5], [0.0, -0.5]]}),
    ("Hay", "roundedRectangle", "#F4D774", [0.8, 0.5], {"corner": 0.3}),
    ("Sugar", "roundedRectangle", "#FFFFFF", [0.45, 0.45], {"corner": 0.15}),
    ("Pear", "polygon", "#A5D65A", [0.55, 0.7],
     {"points": [[0.0, 0.5], [0.2, 0.2], [0.5, -0.2], [0.3, -0.5], [-0.3, -0.5], [-0.5, -0.2], [-0.2, 0.2]]}),
    ("Corn", "roundedRectangle", "#FFD23F", [0.35, 0.8], {"corner": 0.5}),
    ("Melon", "polygon", "#F26B6B", [0.8, 0.5], {"points": [[-0.5, 0.5], [0.5, 0.5], [0.0, -0.5]]}),
    ("Oats", "ellipse", "#E0C097", [0.7, 0.45], {}),
]
for name, shape, colour, size, more in FOODS:
    pic("StableFood%s" % name, shape, colour, size, **more)

pic("StableFoodPanel", "roundedRectangle", "#FFF4E0", [130, 380], corner=0.15)
pic("StableCountBadge", "ellipse", "#FFB347", [44, 44])
pic("StableArrowUp", "polygon", "#5AA9E6", [50, 34], points=[[0.0, 0.5], [0.5, -0.5], [-0.5, -0.5]])
pic("StableArrowDown", "polygon", "#5AA9E6", [50, 34], points=[[0.0, -0.5], [0.5, 0.5], [-0.5, 0.5]])
pic("StableTableTop", "roundedRectangle", "#B5703A", [2.6, 0.3], corner=0.4)
pic("StableTableLeg", "roundedRectangle", "#8E5A2E", [0.22, 0.8], corner=0.3)
pic("StablePlate", "ellipse", "#FFFFFF", [1.1, 0.3])
pic("StableFoodArrowNext", "polygon", "#5BC236", [0.5, 0.5], points=[[-0.5, 0.5], [0.5, 0.0], [-0.5, -0.5]])
pic("StableFoodArrowBack", "polygon", "#5BC236", [0.5, 0.5], points=[[0.5, 0.5], [-0.5, 0.0], [0.5, -0.5]])

FOOD_VIEW = [110, 290]
FOOD_CELL = 80
FOOD_PANEL_START = [0, -650]  # below the screen until the food button
TABLE_SPOT = [-0.93, -2.6]     # world: the plate comes under the horse's mouth, less (0.3, 2)
HORSE_START = [-12.0, -1.0]
HORSE_PONY = 4


def food_panel():
    foods = [obj(str(i), [0, (len(FOODS) - 1) * FOOD_CELL / 2 - i * FOOD_CELL],
                 parts=[ui_picture("StableExtraBack", [70, 70]), button(manager_call("SelectFood"))],
                 children=[obj("Look", parts=[ui_picture("StableFood%s" % name, [52, 52], pointerTarget=False)])])
             for i, (name, *_rest) in enumerate(FOODS)]
    grid = obj("FoodGrid", [RIGHT_POS[0] - 200 + 400, RIGHT_POS[1]], id="foodGrid", children=[
        obj("Panel", parts=[ui_picture("StableFoodPanel", pointerTarget=False)]),
        obj("FoodList", id="foodList", parts=[
            {"kind": "UiScrollView", "size": FOOD_VIEW, "scrollHorizontal": False,
             "contentSize": [FOOD_VIEW[0], len(FOODS) * FOOD_CELL], "content": "@foodContent",
             "verticalScrollbar": "@foodBar"}], children=[
            obj("FoodContent", id="foodContent", children=foods)]),
        obj("Scrollbar", [58, 0], id="foodBar", parts=[
            {"kind": "UiScrollbar", "size": [8, FOOD_VIEW[1]], "value": 1, "handleColour": "#A36B3A",
             "backColour": "#F0DFC4"}]),
        obj("Up", [0, 165], id="upButton", parts=[ui_picture("StableArrowUp"), button(manager_call("Up"))]),
        obj("Down", [0, -165], id="downButton", parts=[ui_picture("StableArrowDown"), button(manager_call("Down"))]),
        obj("CountBadge", [-62, 170], parts=[ui_picture("StableCountBadge", pointerTarget=False)], children=[
            obj("FoodCounter", id="foodCounter", shown=False, parts=[
                {"kind": "UiLabel", "text": "0", "size": [44, 30], "fontSize": 26, "colour": "#4B3550"}])]),
    ])
    return obj("FoodParent", FOOD_PANEL_START, id="foodParent", children=[grid])


def food_table():
    arrows = [
        obj("leftz", [1.05, 0.45], id="leftz", parts=[box([0.6, 0.6]), view("StableFoodArrowNext", 33)],
            scripts=[drag(isStop=True), pulse(True, 1.15, 0.3)]),
        obj("rightz", [-1.05, 0.45], id="rightz", parts=[box([0.6, 0.6]), view("StableFoodArrowBack", 33)],
            scripts=[drag(isStop=True), pulse(True, 1.15, 0.3)]),
    ]
    table = obj("FoodTable", [0, -6.0], id="foodTable", children=[
        obj("Leg", [-1.0, -0.55], parts=[view("StableTableLeg", 30)]),
        obj("Leg", [1.0, -0.55], parts=[view("StableTableLeg", 30)]),
        obj("Top", [0, -0.1], parts=[view("StableTableTop", 31)]),
        obj("Plate", [0, 0.45], children=[
            obj("PlateLook", [0, -0.2], parts=[view("StablePlate", 32)]),
            obj("eatenFood", id="eatenFood", shown=False, parts=[box([0.8, 0.8]), view("StableFoodApple", 34)],
                scripts=[drag(), hint_scale(False, 1.12, 0.4)])]),
        *arrows,
        hand("FoodHand", "foodHand", [0.3, -0.55]),
    ])
    return obj("TableSpot", TABLE_SPOT, children=[table])


def the_horse():
    # The kit's pony rig, placed as in the chooser, a little bigger; its mouth takes the food.
    n, o = HORSE_PONY, 22
    return obj("Horse", HORSE_START, id="horse", scale=1.3, children=[obj("Body", parts=[view("PonyBody%d" % n, o + 4)], children=[
        obj("BacktLeg2", [-0.78, -0.8], parts=[view("PonyBackLeg%d" % n, o + 2)]),
        obj("FrontLeg2", [0.5, -0.8], parts=[view("PonyFrontLeg%d" % n, o + 2)]),
        obj("BacktLeg1", [-0.5, -0.86], parts=[view("PonyBackLeg%d" % n, o + 3)]),
        obj("FrontLeg1", [0.78, -0.86], parts=[view("PonyFrontLeg%d" % n, o + 3)]),
        obj("Tail", [-1.25, 0.12], rotation=24, parts=[view("PonyTail%d" % n, o + 3)]),
        obj("Face", [1.08, 0.95], parts=[view("PonyFace%d" % n, o + 6)], children=[
            obj("LeftEar", [-0.2, 0.63], parts=[view("PonyEar%d" % n, o + 4)]),
            obj("RightEar", [0.08, 0.57], parts=[view("PonyEar%d" % n, o + 4)]),
            obj("Mane", [-0.5, 0.05], rotation=-12, parts=[view("PonyMane%d" % n, o + 5)]),
            obj("Mouthcollider", [0.38, -0.42], parts=[box([0.6, 0.5])])]),
    ])])


def corner_buttons():
    return [
        obj("HomeButton", [410, 185], id="homeButton", parts=[ui_picture("IconHome", [60, 60]),
                                                              button(manager_call("Home"))]),
        obj("NextButton", [340, 185], id="nextButton", parts=[ui_picture("IconNext", [60, 60]),
                                                              button(manager_call("LLLLLoadLevel", "Level4"))]),
        obj("BackButton", [270, 185], id="backButton", parts=[ui_picture("IconBack", [60, 60]),
                                                              button(manager_call("LLLLLoadLevel", "selection"))]),
        obj("FoodDoneButton", [300, -215], id="foodDoneButton", shown=False, parts=[
            ui_picture("IconRetry", [60, 60]), button(manager_call("HideFoodSystem"))]),
    ]


def extra_spots():
    return [obj("FirstImage%d" % (e + 2), at, id="firstImageExtra%d" % e, shown=False,
                parts=[ui_picture("StableDeco%s0" % category, [size[0] * 50, size[1] * 50], pointerTarget=False)])
            for e, (category, at, _shape, _colours, size, _more) in enumerate(EXTRA)]


# ---- the scene ----------------------------------------------------------------------------------------------

def effects_objects():
    return obj("Effects", children=[
        obj("HitEffect", id="hitEffect", parts=[{"kind": "EffectEmitter", "effect": "StableHit"}]),
        obj("BeeEffect", id="beeEffect", parts=[{"kind": "EffectEmitter", "effect": "StableBeeCatch"}]),
        obj("DustEffect", id="dustEffect", parts=[{"kind": "EffectEmitter", "effect": "StableDust"}]),
        obj("Confetti", [0, 0.5], id="confetti", parts=[{"kind": "EffectEmitter", "effect": "StableConfetti"}]),
        obj("Hearts", [0, 0.5], id="hearts", parts=[{"kind": "EffectEmitter", "effect": "StableHearts"}]),
        obj("Stars", [0, 0.5], id="stars", parts=[{"kind": "EffectEmitter", "effect": "StableStars"}]),
    ])


def manager():
    return {
        "kind": "Level5Manager",
        "BeeTool": "@net", "BeesParent": "@beesParent", "WebsParent": "@websParent", "WebTool": "@webTool",
        "BeeEffect": "@beeEffect", "wallDustTool": "@wallDustTool", "wallDustParent": "@wallDustParent",
        "hitEffect": "@hitEffect", "DustEffect": "@dustEffect", "watertool": "@waterTool",
        "waterParent": "@waterParent",
        "binItems": ["@litter%d" % i for i in range(len(LITTER))], "Bin": "@bin",
        "shadows": ["@shadow%d" % n for n in range(len(BIG_ITEMS))],
        "shadowItems": ["@big%d" % n for n in range(len(BIG_ITEMS))],
        "FullScreenEffects": ["@confetti", "@hearts", "@stars"],
        "pooTool": "@shovel", "pooTool2": "@rake", "pooHand": "@pooHand", "dustbinHand": "@dustbinHand",
        "GrassParent": "@grassParent", "GrassHand": "@secondPassHand", "grassHand": "@bucketHand",
        "DummyCollider": "@lawn", "GrassLayer": "@grassLayer", "bucket": "@bucket", "MassageHand": "@massageHand",
        "DustBinPopUp": "@dustBinPopUp", "spongeTool": "@sponge", "spongParent": "@spongParent",
        "binDustLayer": "@binDustLayer", "shower": "@shower", "waterDropParent": "@waterDropParent",
        "TowelTool": "@towel", "Hammer": "@hammer", "tyre": "@tyre", "BlueBin": "@blueBin", "oldBin": "@bin",
        "dcobuton": "@dcobuton", "buttonGrid": "@buttonGrid", "Leftpos": "@leftPos", "RightPos": "@rightPos",
        "decogrids": ["@decoGrid%d" % k for k in range(len(DECO))],
        "yardButton": "@yardButton",
        "FirstImage2": "@firstImageExtra0", "FirstImage3": "@firstImageExtra1",
        "FirstImageSprites2": ["StableDecoGarland%d" % i for i in range(DECO_LOOKS)],
        "FirstImageSprites3": ["StableDecoBanner%d" % i for i in range(DECO_LOOKS)],
        "DecoPrefabe": "@flyingDeco", "FoodParent": "@foodParent", "FoodGrid": "@foodGrid", "sbbbbbb": "@foodBar",
        "sb": "@foodBar", "FoodCounter": "@foodCounter", "FoodTable": "@foodTable", "horse": "@horse",
        "EatenFood": "@eatenFood", "FoodHand": "@foodHand", "leftButton": "@leftz", "rightbutton": "@rightz",
        "foodDoneButton": "@foodDoneButton", "homeButton": "@homeButton", "nexxtButton": "@nextButton",
        "BackButton": "@backButton",
        **{("FirstImage0" if k == 0 else "FirstImage0%d" % k): "@firstImage%d" % k for k in range(len(DECO))},
    }


def level5():
    canvas = obj("Canvas", scale=0.02, children=[
        *extra_spots(),
        category_grid(),
        *deco_panels(),
        obj("Leftpos", LEFT_POS, id="leftPos"),
        obj("RightPos", RIGHT_POS, id="rightPos"),
        food_panel(),
        deco_bar(),
        *corner_buttons(),
    ])
    hints = [
        hand("pooHand", "pooHand", [DUNG[0][0] + 0.3, DUNG[0][1] + 0.7]),
        hand("dustbinHand", "dustbinHand", [BIN[0], BIN[1] + 1.55]),
        hand("GrassHand", "secondPassHand", [RAKED[2][0] + 0.3, RAKED[2][1] + 0.8]),
        hand("grassHand", "bucketHand", [LAWN[0] + 0.3, LAWN[1] + 1.0]),
    ]
    return {
        "objects": hh.scene_start() + [
            obj("Level5Manager", id="manager", scripts=[manager()]),
            stable_room(),
            deco_spots(),
            *lawn(),
            *big_items(),
            stains(),
            wall_dust(),
            webs(),
            *dung(),
            litter(),
            the_bin(),
            *bees(),
            bin_popup(),
            net(), duster(), cloth(), mop(),
            shovel(), rake(), seed_bucket(), glove(),
            *wash_tools(),
            the_horse(),
            food_table(),
            *hints,
            effects_objects(),
            canvas,
        ],
        "templates": [obj("FlyingDeco", id="flyingDeco", parts=[view("", 70)])],
    }


# ---- the home screen's way in -----------------------------------------------------------------------

pic("MenuStableButton", "roundedRectangle", "#C98B4F", [2.2, 0.9], corner=0.5)  # drawn by menu_button_svg


def menu_button_svg():
    """A wooden pill like its neighbours, with a little red stable and a bee."""
    ink = hh.INK
    w, h = 220, 90
    barn = "84,46 110,24 136,46 136,76 84,76"
    body = ('<g stroke="%s" stroke-width="10" stroke-linejoin="round"><rect x="6" y="6" width="208" height="78" rx="39" '
            'fill="%s"/></g><rect x="6" y="6" width="208" height="78" rx="39" fill="#C98B4F"/>'
            '<path d="M7 56L213 56A39 39 0 0 1 175 84L45 84A39 39 0 0 1 7 56Z" fill="#AB7643"/>'
            '<g stroke="%s" stroke-width="6" stroke-linejoin="round"><polygon points="%s" fill="%s"/></g>'
            '<polygon points="%s" fill="#F26B6B"/>'
            '<rect x="99" y="54" width="22" height="22" rx="2" fill="#FFF4E0" stroke="%s" stroke-width="3"/>'
            '<path d="M99 54L121 76M121 54L99 76" stroke="%s" stroke-width="3"/>'
            '<polygon points="80,48 110,20 140,48 135,51 110,29 85,51" fill="#FFF4E0" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<ellipse cx="160" cy="36" rx="9" ry="7" fill="#E3F4FF" stroke="%s" stroke-width="2.5"/>'
            '<ellipse cx="158" cy="48" rx="13" ry="9" fill="#FFC61A" stroke="%s" stroke-width="3"/>'
            '<path d="M155 40L155 56M162 40L162 56" stroke="%s" stroke-width="3"/>'
            % (ink, ink, ink, barn, ink, barn, ink, ink, ink, ink, ink, ink))
    return w, h, body


# ---- the files ------------------------------------------------------------------------------------------

def write_art():
    ART.mkdir(parents=True, exist_ok=True)
    for old in ART.glob("*.svg"):
        old.unlink()
    catalog = {}
    for name, entry in sorted(pictures.items()):
        w, h, body = menu_button_svg() if name == "MenuStableButton" else hh.picture_svg(name, entry)
        (ART / (name + ".svg")).write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>\n'
            % (hh.fmt(w), hh.fmt(h), hh.fmt(w), hh.fmt(h), body))
        scale = 1 if max(entry["size"]) > 20 else 100
        catalog[name] = {"image": "art/horse_house/stable/%s.svg" % name,
                         "size": [round(w / scale, 3), round(h / scale, 3)]}
    return catalog


def write(path, data, comment):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(HEADER + "// " + comment + "\n" + json.dumps(data, indent=1) + "\n")


def main():
    write(LEVEL5, level5(), "The stable: bees, cobwebs, dust, stains, litter and big items; the yard; the decoration.")
    write(CATALOG, {"pictures": write_art(), "effects": effects, "clips": clips},
          "Pictures, effects and clips of the stable.")


if __name__ == "__main__":
    main()
