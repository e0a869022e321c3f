#!/usr/bin/env python3
"""Writes the horse house's data: its catalog and the scenes "Level4" and "Level4B".

    python3 data/gen/horse_house.py

Out: data/catalog/horse_house.json (pictures, effects, clips) and
data/scenes/horse_house/Level4.json and Level4B.json. The house, its parts, nail slots and paint
cells are laid out here once, so that the places, the pictures and the cells
stay in step. World units throughout, apart from the UI canvas (scale 0.01:
100 canvas units to a world unit).
"""

import json
import math
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent
CATALOG = DATA / "catalog" / "horse_house.json"
LEVEL4 = DATA / "scenes" / "horse_house" / "Level4.json"
LEVEL4B = DATA / "scenes" / "horse_house" / "Level4B.json"

HEADER = "// Written by data/gen/horse_house.py: change the generator and run it again.\n"

# ---- colours of the pictures ------------------------------------------------------

WOOD = "#C98B4F"
WOOD_DARK = "#8E5A2E"
ROOF_WOOD = "#B5703A"
OUTLINE_TINT = "#FFFFFF66"  # a part's place before the part is there: see-through
SLOT_TINT = "#FFFFFF80"     # a nail's slot before the nail is there

pictures = {}
effects = {}
clips = {}


def pic(name, shape, colour, size, **more):
    entry = {"shape": shape, "colour": colour, "size": [round(size[0], 3), round(size[1], 3)]}
    entry.update(more)
    pictures[name] = entry
    return name


def r3(v):
    return [round(x, 3) for x in v]


# ---- scene helpers --------------------------------------------------------------------

def obj(name, pos=None, **more):
    o = {"name": name}
    if "id" in more:
        o["id"] = more.pop("id")
    if "tag" in more:
        o["tag"] = more.pop("tag")
    if "shown" in more:
        o["shown"] = more.pop("shown")
    if pos is not None:
        o["position"] = r3(pos)
    for key in ("rotation", "scale"):
        if key in more:
            o[key] = more.pop(key)
    for key in ("parts", "scripts", "children"):
        if key in more:
            o[key] = more.pop(key)
    assert not more, more
    return o


def view(picture, order, **more):
    p = {"kind": "PictureView", "picture": picture, "drawOrder": order}
    p.update(more)
    return p


def box(size, **more):
    p = {"kind": "HitBox", "size": r3(size)}
    p.update(more)
    return p


def ui_picture(picture, size=None, **more):
    p = {"kind": "UiPicture", "picture": picture}
    if size is not None:
        p["size"] = r3(size)
    p.update(more)
    return p


def call(target, script, method, arg=None):
    c = {"target": target, "script": script, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


TAP = call("@buttonSound", "SoundSource", "play")


def button(*calls):
    return {"kind": "UiButton", "onClick": list(calls) + [TAP]}


def manager_call(method, arg=None):
    return call("@manager", "Level4Manager", method, arg)


# ---- the sound bank and the effects -------------------------------------------------------

effects.update({
    "HouseHit": {"duration": 0.5, "count": 18, "colour": "#FFF3C4", "spread": 1.0, "life": 0.35, "size": 0.15},
    "HouseConfetti": {"duration": 1.6, "count": 90, "colour": "#FFB300", "spread": 9.0, "life": 1.2, "size": 0.24},
})


def sound_bank(slots):
    """The bank object: one child per slot, and the button tap."""
    children = []
    fields = {"kind": "SoundsManagerr"}
    for slot, clip, more in slots:
        sid = "snd" + slot
        children.append(obj(slot, id=sid, parts=[dict({"kind": "SoundSource", "clip": clip}, **more)]))
        fields[slot] = "@" + sid
    children.append(obj("ButtonSound", id="buttonSound", parts=[{"kind": "SoundSource", "clip": "Tap"}]))
    return obj("SoundsManagerr", id="sounds", scripts=[fields], children=children)


# ---- the yard --------------------------------------------------------------------------------

pic("HouseSky", "rectangle", "#BFE6FF", [18, 10])
pic("HouseSun", "ellipse", "#FFD54F", [1.6, 1.6])
pic("HouseCloud", "ellipse", "#FFFFFF", [2.6, 1.0])
pic("HouseHill", "ellipse", "#9CCC65", [12, 4])
pic("HouseGrass", "rectangle", "#7CB342", [18, 2.6])
pic("HouseFencePost", "roundedRectangle", "#E0C097", [0.22, 1.1], corner=0.3)
pic("HouseFenceRail", "rectangle", "#E0C097", [18, 0.14])
pic("HouseTree", "ellipse", "#558B2F", [2.2, 2.6])
pic("HouseTrunk", "rectangle", "#795548", [0.35, 1.4])

GROUND_Y = -2.7  # the top of the grass


def yard():
    children = [
        obj("Sky", parts=[view("HouseSky", -20)]),
        obj("Sun", [6.9, 3.2], parts=[view("HouseSun", -19)],
            scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.06, "delay": 0.8}]),
        obj("Cloud", [-6.2, 3.3], parts=[view("HouseCloud", -19)]),
        obj("Cloud", [2.8, 3.6], scale=0.75, parts=[view("HouseCloud", -19)]),
        obj("Hill", [-4.5, -2.2], parts=[view("HouseHill", -18)]),
        obj("Hill", [6.0, -2.4], scale=[0.8, 0.9], parts=[view("HouseHill", -18)]),
        obj("Trunk", [7.6, -1.6], parts=[view("HouseTrunk", -17)]),
        obj("Tree", [7.6, -0.4], parts=[view("HouseTree", -16)]),
        obj("FenceRail", [0, -2.1], parts=[view("HouseFenceRail", -15)]),
        obj("FenceRail", [0, -2.5], parts=[view("HouseFenceRail", -15)]),
    ]
    for i in range(19):
        children.append(obj("FencePost", [-8.8 + i * 0.98, -2.25], parts=[view("HouseFencePost", -14)]))
    children.append(obj("Grass", [0, GROUND_Y - 1.3], parts=[view("HouseGrass", -13)]))
    return obj("Yard", children=children)


# ---- the crane truck -----------------------------------------------------------------------------

pic("HouseTruckBody", "roundedRectangle", "#FFB300", [3.4, 1.1], corner=0.25)
pic("HouseTruckCab", "roundedRectangle", "#FB8C00", [1.3, 1.2], corner=0.3)
pic("HouseTruckWindow", "roundedRectangle", "#B3E5FC", [0.8, 0.55], corner=0.3)
pic("HouseTyre", "ellipse", "#37474F", [0.95, 0.95])
pic("HouseHubcap", "polygon", "#CFD8DC", [0.5, 0.5], points=[[-0.5, -0.1], [-0.1, -0.1], [-0.1, -0.5], [0.1, -0.5],
                                                          [0.1, -0.1], [0.5, -0.1], [0.5, 0.1], [0.1, 0.1],
                                                          [0.1, 0.5], [-0.1, 0.5], [-0.1, 0.1], [-0.5, 0.1]])
pic("HouseCraneBase", "roundedRectangle", "#F57C00", [0.9, 0.6], corner=0.3)
pic("HouseCraneBoom", "roundedRectangle", "#FFA000", [3.5, 0.34], corner=0.4)
pic("HouseCraneJoint", "ellipse", "#5D4037", [0.36, 0.36])
pic("HouseBucket", "polygon", "#757575", [0.95, 0.7],
    points=[[-0.5, 0.5], [0.5, 0.5], [0.5, -0.1], [0.2, -0.5], [-0.3, -0.5], [-0.5, -0.2]])
pic("HouseDigHole", "ellipse", "#5D4037", [2.4, 0.7])
pic("HouseFoundation", "roundedRectangle", "#A1887F", [5.8, 0.5], corner=0.3)

CRANE_ROAD = [2.6, -1.8]   # the truck's parent; it parks at (-2.04, 0) from there
CRANE_START = [12.5, 0]     # off the right edge
PIVOT = [0.4, 0.55]         # the arm's pivot on the truck
BOOM_LENGTH = 3.4
BOOM_ANGLE = 120            # the arm's direction at rotation 0
BUCKET_ANGLE = 190          # the bucket's direction from the hand's joint at rotation 0
BUCKET_REACH = 0.9
DIG_AT = [-2.0, -2.8]      # the dig target, where the bucket's tip reaches at the dig pose

# A dig: the arm scoops up and comes back to the pose a dig ends in (arm 72, hand 9.5).
clips["HouseCraneDig"] = {"duration": 3.8, "keys": [
    {"time": 0.0, "path": "Arm1", "rotation": [0, 0, 72]},
    {"time": 0.0, "path": "Arm1/CrainHand", "rotation": [0, 0, 9.5]},
    {"time": 0.9, "path": "Arm1", "rotation": [0, 0, 58]},
    {"time": 0.9, "path": "Arm1/CrainHand", "rotation": [0, 0, 45]},
    {"time": 1.8, "path": "Arm1", "rotation": [0, 0, 40]},
    {"time": 1.8, "path": "Arm1/CrainHand", "rotation": [0, 0, 70]},
    {"time": 2.8, "path": "Arm1", "rotation": [0, 0, 60]},
    {"time": 2.8, "path": "Arm1/CrainHand", "rotation": [0, 0, 30]},
    {"time": 3.8, "path": "Arm1", "rotation": [0, 0, 72]},
    {"time": 3.8, "path": "Arm1/CrainHand", "rotation": [0, 0, 9.5]},
]}


def along(angle, length):
    return [length * math.cos(math.radians(angle)), length * math.sin(math.radians(angle))]


def crane():
    boom_mid = along(BOOM_ANGLE, BOOM_LENGTH / 2)
    boom_end = along(BOOM_ANGLE, BOOM_LENGTH)
    bucket_mid = along(BUCKET_ANGLE, BUCKET_REACH / 2)
    tip = along(BUCKET_ANGLE, BUCKET_REACH)
    hand = obj("CrainHand", boom_end, id="crainHand", rotation=-15, children=[
        obj("Bucket", bucket_mid, rotation=BUCKET_ANGLE, parts=[view("HouseBucket", 3)]),
        obj("Joint", [0, 0], parts=[view("HouseCraneJoint", 4)]),
        # The bucket's tip touches the ground; a picked-up hand would stay where it is.
        obj("hand", tip + [0.1], parts=[box([0.5, 0.5])], scripts=[{"kind": "Level4Drag", "isStop": True}]),
    ])
    arm = obj("Arm1", PIVOT, id="arm", children=[
        obj("Boom", boom_mid, rotation=BOOM_ANGLE, parts=[view("HouseCraneBoom", 2)]),
        obj("Joint", [0, 0], parts=[view("HouseCraneJoint", 4)]),
        hand,
    ])
    return obj("CraneRoad", CRANE_ROAD, children=[
        obj("Crain", CRANE_START, id="crain",
            parts=[{"kind": "MotionMachine", "enabled": False, "machine": {
                "states": [{"name": "Idle"}, {"name": "DiggingAnimation", "clip": "HouseCraneDig"}]}}],
            children=[
                obj("Body", [0.35, -0.2], parts=[view("HouseTruckBody", 1)]),
                obj("Cab", [-1.55, 0.05], parts=[view("HouseTruckCab", 1)], children=[
                    obj("Window", [-0.1, 0.15], parts=[view("HouseTruckWindow", 2)])]),
                obj("Base", [0.4, 0.45], parts=[view("HouseCraneBase", 1)]),
                obj("RearTyre", [1.35, -0.85], id="rearTyre", parts=[view("HouseTyre", 5)],
                    scripts=[{"kind": "Rotate", "speed": 7}],
                    children=[obj("Hubcap", [0, 0], parts=[view("HouseHubcap", 6)])]),
                obj("FrontTyre", [-1.3, -0.85], id="frontTyre", parts=[view("HouseTyre", 5)],
                    scripts=[{"kind": "Rotate", "speed": 7}],
                    children=[obj("Hubcap", [0, 0], parts=[view("HouseHubcap", 6)])]),
                arm,
                obj("TruckSound", [0, 0], id="truckSound",
                    parts=[{"kind": "SoundSource", "clip": "Machine", "loop": True, "playWhenShown": True,
                            "volume": 0.5}]),
            ]),
    ])


def dig_ground():
    return obj("Ground", children=[
        # The hole grows with each dig, from nothing.
        obj("Dig", [DIG_AT[0] - 0.3, GROUND_Y - 0.25], id="dig", scale=[0, 0, 0], parts=[view("HouseDigHole", -6)]),
        obj("Dig2", [HOUSE_X, GROUND_Y - 0.2], id="dig2", shown=False, parts=[view("HouseFoundation", -6)]),
        obj("DigCollider", DIG_AT, parts=[box([1.4, 0.7])]),
    ])


# ---- the houses -------------------------------------------------------------------------------------

WALL_BOTTOM = GROUND_Y + 0.2

# "Level4" builds the horse house; "Level4B" a little wooden shed beside it.
# Each part: its name for the pictures, its place on the house, its picture's
# shape, colour, size; listed by part number (the part's object name). The
# paint: per colour, the colour and the regions it paints (part numbers), each
# region split into cells (columns, rows), and where its mark stands.
HOUSE_X = -2.4
WALL_TOP = WALL_BOTTOM + 3.0
GABLE_TOP = WALL_TOP + 1.8
ROOF_LEFT = [[-0.5, -0.5], [-0.5, -0.18], [0.45, 0.5], [0.5, 0.5], [0.5, 0.18], [-0.35, -0.5]]
ROOF_RIGHT = [[0.5, -0.5], [0.5, -0.18], [-0.45, 0.5], [-0.5, 0.5], [-0.5, 0.18], [0.35, -0.5]]
HOUSE = {
    "prefix": "House",
    "parts": [
        ("Floor", [HOUSE_X, WALL_BOTTOM - 0.2], "roundedRectangle", WOOD_DARK, [5.4, 0.45], {"corner": 0.3}),
        ("LeftWall", [HOUSE_X - 1.8, WALL_BOTTOM + 1.5], "rectangle", WOOD, [1.6, 3.0], {}),
        ("RightWall", [HOUSE_X + 1.8, WALL_BOTTOM + 1.5], "rectangle", WOOD, [1.6, 3.0], {}),
        ("Lintel", [HOUSE_X, WALL_TOP - 0.5], "rectangle", WOOD, [2.0, 1.0], {}),
        ("Gable", [HOUSE_X, WALL_TOP + 0.9], "polygon", WOOD, [5.2, 1.8], {"points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]}),
        ("RoofLeft", [HOUSE_X - 1.35, WALL_TOP + 1.05], "polygon", ROOF_WOOD, [3.2, 2.3], {"points": ROOF_LEFT}),
        ("RoofRight", [HOUSE_X + 1.35, WALL_TOP + 1.05], "polygon", ROOF_WOOD, [3.2, 2.3], {"points": ROOF_RIGHT}),
        ("Door", [HOUSE_X, WALL_BOTTOM + 1.0], "roundedRectangle", WOOD_DARK, [1.8, 2.0], {"corner": 0.12}),
    ],
    "paint": [
        ("#EF5350", [(1, [1.6, 3.0], [2, 3]), (2, [1.6, 3.0], [2, 3]), (3, [2.0, 1.0], [2, 1])]),
        ("#42A5F5", [(5, [2.8, 2.0], [2, 2]), (6, [2.8, 2.0], [2, 2])]),
        ("#FFEE58", [(7, [1.8, 2.0], [1, 2]), (4, [5.2, 1.8], [4, 2])]),
        ("#66BB6A", [(0, [5.4, 0.45], [4, 1])]),
    ],
    "marks": {4: [0, 0.3]},
    # The decoration spots: flower pots either side of the door, a sign over
    # it, a flag on the roof, a lantern on the right wall.
    "deco": [[HOUSE_X - 1.3, WALL_BOTTOM + 0.35], [HOUSE_X, WALL_TOP + 0.5], [HOUSE_X, GABLE_TOP + 0.55],
             [HOUSE_X + 1.8, WALL_BOTTOM + 2.1]],
    "pot_pair": 2.6,
    "box": [5.6, GABLE_TOP - WALL_BOTTOM + 0.6],
}

SHED_X = -3.0
SHED_TOP = WALL_BOTTOM + 2.4
SHED = {
    "prefix": "Shed",
    "parts": [
        ("Floor", [SHED_X, WALL_BOTTOM - 0.2], "roundedRectangle", WOOD_DARK, [4.2, 0.4], {"corner": 0.3}),
        ("Wall", [SHED_X, WALL_BOTTOM + 1.2], "rectangle", WOOD, [3.6, 2.4], {}),
        ("RoofLeft", [SHED_X - 0.95, SHED_TOP + 0.8], "polygon", ROOF_WOOD, [2.3, 1.8], {"points": ROOF_LEFT}),
        ("RoofRight", [SHED_X + 0.95, SHED_TOP + 0.8], "polygon", ROOF_WOOD, [2.3, 1.8], {"points": ROOF_RIGHT}),
        ("Door", [SHED_X, WALL_BOTTOM + 0.85], "roundedRectangle", WOOD_DARK, [1.3, 1.7], {"corner": 0.12}),
    ],
    "paint": [
        ("#F48FB1", [(1, [3.6, 2.4], [3, 2])]),
        ("#AB47BC", [(2, [2.0, 1.6], [1, 2]), (3, [2.0, 1.6], [1, 2])]),
        ("#FFA726", [(4, [1.3, 1.7], [1, 2])]),
        ("#26A69A", [(0, [4.2, 0.4], [3, 1])]),
    ],
    "marks": {1: [1.25, 0.5]},
    "deco": [[SHED_X - 1.0, WALL_BOTTOM + 0.3], [SHED_X, SHED_TOP - 0.3], [SHED_X, SHED_TOP + 1.85],
             [SHED_X + 1.45, WALL_BOTTOM + 1.6]],
    "pot_pair": 2.0,
    "box": [4.4, SHED_TOP + 1.8 - WALL_BOTTOM + 0.6],
}


def house_centre(h):
    floor = h["parts"][0][1]
    return [floor[0], WALL_BOTTOM + (h["box"][1] - 0.6) / 2]


for h in (HOUSE, SHED):
    for name, _, shape, colour, size, more in h["parts"]:
        pic(h["prefix"] + "Part" + name, shape, colour, size, **more)

# The part list: two columns, each part drawn to fit its cell.
LIST_CELL = [120, 165]
LIST_FIT = 100


def fitted(size):
    scale = LIST_FIT / max(size[0] * 100, size[1] * 100)
    return [size[0] * 100 * scale, size[1] * 100 * scale]


pic("HouseListPanel", "roundedRectangle", "#FFF3E0", [260, 740], corner=0.12)
# The shed's shorter list: the colour and category panels come to rest over it.
pic("ShedListPanel", "roundedRectangle", "#FFF3E0", [260, 620], corner=0.12)
LIST_OFF = [1300, -20]     # the lists wait off the right edge
LIST_REST = [560, -20]     # LeftPos: where they come to rest
LIST_VIEW = [260, 740]


def list_slot(i):
    col, row = i % 2, i // 2
    return [(col - 0.5) * LIST_CELL[0], (1.5 - row) * LIST_CELL[1]]


def list_panel(name, ident, kind, items, panel="HouseListPanel"):
    # The whole list fits its view, so nothing of it is cut off while an item is carried out.
    return obj(name, LIST_OFF, id=ident, children=[
        obj("Panel", parts=[ui_picture(panel, pointerTarget=False)]),
        obj(kind + "List", id=kind.lower() + "List", parts=[{"kind": "UiScrollView", "size": LIST_VIEW,
                                                           "scrollHorizontal": False, "contentSize": LIST_VIEW,
                                                           "content": "@" + kind.lower() + "Content"}]),
        obj(kind + "Content", id=kind.lower() + "Content", children=items),
    ])


def parts_grid(h):
    items = []
    for i, (name, _, _, _, size, _) in enumerate(h["parts"]):
        icon = fitted(size)
        items.append(obj(str(i), list_slot(i), tag="Finish",
                         parts=[ui_picture(h["prefix"] + "Part" + name, icon), box(icon)],
                         scripts=[{"kind": "Level4Drag"}]))
    if len(items) > 6:
        return list_panel("partsGrid", "partsGrid", "Parts", items)
    shifted = [dict(item, position=[item["position"][0], item["position"][1] - LIST_CELL[1] / 2]) for item in items]
    return list_panel("partsGrid", "partsGrid", "Parts", shifted, panel="ShedListPanel")


def house(h):
    places = []
    for i, (name, at, _, _, _, _) in enumerate(h["parts"]):
        places.append(obj(str(i), at, id="place%d" % i, shown=False,
                          parts=[view(h["prefix"] + "Part" + name, 5 + (name == "Door"), tintColor=OUTLINE_TINT)]))
    centre = house_centre(h)
    return obj("HouseParts", [0, 0], id="houseParts", parts=[box(h["box"], offset=centre)], children=places)


# ---- nails and the hammer ----------------------------------------------------------------------

pic("HouseNail", "polygon", "#90A4AE", [0.3, 0.7],
    points=[[-0.5, 0.5], [0.5, 0.5], [0.5, 0.32], [0.12, 0.32], [0.0, -0.5], [-0.12, 0.32], [-0.5, 0.32]])
pic("HouseNailIn", "ellipse", "#607D8B", [0.26, 0.26])
pic("HouseHammerHead", "roundedRectangle", "#607D8B", [1.1, 0.5], corner=0.3)
pic("HouseHammerHandle", "roundedRectangle", "#A1662F", [0.28, 1.9], corner=0.4)

NAIL_SLOTS = [
    [HOUSE_X - 2.3, WALL_BOTTOM + 0.35], [HOUSE_X - 2.3, WALL_TOP - 0.4],
    [HOUSE_X + 2.3, WALL_BOTTOM + 0.35], [HOUSE_X + 2.3, WALL_TOP - 0.4],
    [HOUSE_X - 0.75, WALL_TOP - 0.4], [HOUSE_X + 0.75, WALL_TOP - 0.4],
    [HOUSE_X - 1.2, WALL_TOP + 0.5], [HOUSE_X + 1.2, WALL_TOP + 0.5],
]
NAIL_ICON = [42, 98]


def nail_slots():
    slots = []
    for i, at in enumerate(NAIL_SLOTS):
        # Each slot stands a nail's length above its hole; the blows drive it down.
        slots.append(obj(str(i), [at[0], at[1] + 0.25], id="slot%d" % i, tag="tool", shown=False,
                         parts=[view("HouseNail", 20, tintColor=SLOT_TINT), box([0.4, 0.6])]))
    return obj("NailParent", id="nailParent", shown=False, children=slots)


def nail_grid():
    items = []
    for i in range(len(NAIL_SLOTS)):
        items.append(obj(str(i), list_slot(i), tag="dummy",
                         parts=[ui_picture("HouseNail", NAIL_ICON), box([80, 130])],
                         scripts=[{"kind": "Level4Drag"}]))
    return list_panel("NailGrid", "nailGrid", "Nail", items)


HAMMER_IN = [1.14, -2.13]


def hammer():
    # The hammer's origin is its head: the finger holds the hammer where it strikes.
    return obj("Hammer", [HAMMER_IN[0], -8.0], id="hammer", parts=[box([1.2, 2.4], offset=[0, -0.6])],
               scripts=[{"kind": "Level4Drag"}], children=[
        obj("Handle", [0, -1.05], parts=[view("HouseHammerHandle", 30)]),
        obj("Head", [0, 0], parts=[view("HouseHammerHead", 31)]),
        # Behind the hammer, so presses reach the hammer itself.
        obj("HammerCollider", [0, 0, 0.1], parts=[box([0.5, 0.45])], scripts=[{"kind": "Level4Drag", "isStop": True}]),
    ])


# ---- painting ----------------------------------------------------------------------------------

pic("HouseColourPanel", "roundedRectangle", "#FFF3E0", [260, 620], corner=0.12)
pic("HouseBrush", "polygon", "#8D6E63", [0.5, 2.2],
    points=[[-0.12, -0.5], [0.12, -0.5], [0.12, 0.2], [-0.12, 0.2]])
pic("HouseBrushTip", "polygon", "#FFFFFF", [0.5, 0.6], points=[[-0.5, 0.5], [0.5, 0.5], [0.3, -0.2], [0, -0.5], [-0.3, -0.2]])
pic("HouseHand", "polygon", "#FFE0B2", [0.9, 1.0],
    points=[[-0.15, 0.5], [0.05, 0.5], [0.05, 0.05], [0.4, 0.0], [0.45, -0.5], [-0.35, -0.5], [-0.45, -0.1], [-0.15, 0.0]])
for h in (HOUSE, SHED):
    for c, (colour, regions) in enumerate(h["paint"]):
        pic("%sColour%d" % (h["prefix"], c), "ellipse", colour, [96, 96])
        pic("%sMark%d" % (h["prefix"], c), "ellipse", colour, [0.3, 0.3])
        for i, _, _ in regions:
            name, _, shape, _, size, more = h["parts"][i]
            pic("%sPaint%s%d" % (h["prefix"], name, c), shape, colour, size, **more)


def paint_order(c):
    return 10 + c


def paint_cells(h):
    colour_parts = []
    colour_pictures = []
    for c, (_, regions) in enumerate(h["paint"]):
        cells = []
        for i, size, split in regions:
            centre = h["parts"][i][1]
            w, hh = size[0] / split[0], size[1] / split[1]
            for row in range(split[1]):
                for col in range(split[0]):
                    at = [centre[0] - size[0] / 2 + (col + 0.5) * w, centre[1] - size[1] / 2 + (row + 0.5) * hh]
                    cells.append(obj(str(len(cells)), at, tag="sp", parts=[
                        box([w, hh], enabled=False),
                        {"kind": "RevealMask", "enabled": False, "size": r3([w, hh]),
                         "fromDrawOrder": paint_order(c), "toDrawOrder": paint_order(c)}]))
            name = h["parts"][i][0]
            colour_pictures.append(obj("%s%d" % (name, c), centre, parts=[
                view("%sPaint%s%d" % (h["prefix"], name, c), paint_order(c), maskMode="insideMasks")]))
        colour_parts.append(obj("Colour%d" % c, id="colourParts%d" % c, children=cells))
    return obj("PaintMaskParent", id="paintMaskParent", shown=False,
               children=[obj("Colours", children=colour_pictures)] + colour_parts)


def mark_at(h, i):
    at = h["parts"][i][1]
    shift = h["marks"].get(i, [0, 0])
    return [at[0] + shift[0], at[1] + shift[1]]


def parts_numbers(h):
    """A mark of each region's colour, covered once the region is painted."""
    marks = []
    for c, (_, regions) in enumerate(h["paint"]):
        for i, _, _ in regions:
            marks.append(obj("Mark%d" % c, mark_at(h, i),
                             parts=[view("%sMark%d" % (h["prefix"], c), paint_order(c), maskMode="outsideMasks")]))
    return obj("PartsNumbers", id="partsNumbers", shown=False, children=marks)


def paint_hands(h):
    """Per colour, a hand pointing at the first region that colour paints."""
    hands = []
    for c, (_, regions) in enumerate(h["paint"]):
        at = mark_at(h, regions[0][0])
        hands.append(obj("PaintHand%d" % c, [at[0] + 0.35, at[1] - 0.45], id="paintHand%d" % c, shown=False,
                         parts=[view("HouseHand", 40)],
                         scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.15, "delay": 0.2}]))
    return obj("PaintHands", children=hands)


BRUSH_ROAD = [7.6, 0]  # the brush's parent: it rests at (-4.3, -2.44) from there, between the house and the panels


def paint_tool():
    # The brush's origin is its tip, where it paints.
    return obj("BrushRoad", BRUSH_ROAD, children=[
        obj("PaintTool", [-4.3, -8.0], id="paintTool", parts=[box([0.8, 2.4], offset=[0, 0.9])],
            scripts=[{"kind": "Level4Drag"}], children=[
                obj("Handle", [0, 1.3], parts=[view("HouseBrush", 30)]),
                obj("Tip", [0, 0.1], parts=[view("HouseBrushTip", 31)]),
                obj("PaintCollider", [0, 0, 0.1], parts=[box([0.3, 0.3])],
                    scripts=[{"kind": "Level4Drag", "isStop": True}]),
            ])])


def color_grid(h):
    buttons = []
    for c in range(len(h["paint"])):
        buttons.append(obj(str(c), [0, 210 - c * 140], parts=[
            ui_picture("%sColour%d" % (h["prefix"], c)), button(manager_call("selectColor"))]))
    return obj("colorGrid", LIST_OFF, id="colorGrid", children=[
        obj("Panel", parts=[ui_picture("HouseColourPanel", pointerTarget=False)]),
        obj("Colours", id="colourButtons", children=buttons),
    ])


# ---- decoration -----------------------------------------------------------------------------------

pic("HouseDoneButton", "polygon", "#43A047", [130, 110],
    points=[[-0.5, 0.05], [-0.2, -0.25], [0.38, 0.5], [0.5, 0.38], [-0.2, -0.5], [-0.5, -0.2]])
pic("HouseCategoryPanel", "roundedRectangle", "#FFF3E0", [260, 620], corner=0.12)
pic("HouseItemPanel", "roundedRectangle", "#FFE0B2", [190, 700], corner=0.2)
DECO = [
    # per category: its button's picture and its items (shape, colour, size, more)
    ("Pot", [("polygon", "#E57373", [0.6, 0.55], {"points": [[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]]}),
             ("polygon", "#64B5F6", [0.6, 0.55], {"points": [[-0.5, 0.5], [0.5, 0.5], [0.35, -0.5], [-0.35, -0.5]]}),
             ("ellipse", "#F06292", [0.7, 0.6], {}),
             ("ellipse", "#FFD54F", [0.7, 0.6], {})]),
    ("Sign", [("polygon", "#E91E63", [0.8, 0.7], {"points": [[0, -0.5], [0.5, 0.15], [0.3, 0.5], [0, 0.25], [-0.3, 0.5], [-0.5, 0.15]]}),
              ("polygon", "#FFC107", [0.85, 0.8], {"points": [[0, 0.5], [0.14, 0.16], [0.5, 0.15], [0.22, -0.08], [0.32, -0.5], [0, -0.25], [-0.32, -0.5], [-0.22, -0.08], [-0.5, 0.15], [-0.14, 0.16]]}),
              ("polygon", "#9E9E9E", [0.8, 0.8], {"points": [[-0.5, 0.5], [-0.3, 0.5], [-0.25, -0.15], [0, -0.3], [0.25, -0.15], [0.3, 0.5], [0.5, 0.5], [0.4, -0.3], [0, -0.5], [-0.4, -0.3]]}),
              ("ellipse", "#E53935", [0.7, 0.7], {})]),
    ("Flag", [("polygon", "#F44336", [0.9, 1.1], {"points": [[-0.5, -0.5], [-0.4, -0.5], [-0.4, 0.0], [0.5, 0.25], [-0.4, 0.5], [-0.5, 0.5]]}),
              ("polygon", "#3F51B5", [0.9, 1.1], {"points": [[-0.5, -0.5], [-0.4, -0.5], [-0.4, 0.0], [0.5, 0.25], [-0.4, 0.5], [-0.5, 0.5]]}),
              ("polygon", "#FFB300", [1.0, 1.0], {"points": [[-0.05, -0.5], [0.05, -0.5], [0.05, 0.1], [0.5, 0.1], [0.2, 0.3], [0.05, 0.3], [0.05, 0.5], [-0.05, 0.5], [-0.05, 0.3], [-0.5, 0.2], [-0.05, 0.1]]}),
              ("ellipse", "#8D6E63", [0.7, 0.5], {})]),
    ("Lamp", [("roundedRectangle", "#FFEB3B", [0.45, 0.65], {"corner": 0.4}),
              ("ellipse", "#FFCA28", [0.55, 0.55], {}),
              ("ellipse", "#66BB6A", [0.8, 0.8], {}),
              ("polygon", "#FF7043", [0.5, 0.7], {"points": [[-0.5, -0.5], [0.5, -0.5], [0.3, 0.3], [0, 0.5], [-0.3, 0.3]]})]),
]
for k, (category, items) in enumerate(DECO):
    for i, (shape, colour, size, more) in enumerate(items):
        pic("HouseDeco%s%d" % (category, i), shape, colour, size, **more)
RIGHT_POS = [790, -20]


def deco_spots(h):
    spots = []
    for k, at in enumerate(h["deco"]):
        children = []
        if k == 0:  # the second pot, on the door's other side
            children.append(obj("Pair", [h["pot_pair"], 0], parts=[view("", 22)]))
        spots.append(obj("Deco%d" % (k + 1), at, id="deco%d" % (k + 1), shown=False,
                         parts=[view("", 22)], children=children))
    return obj("Decorations", children=spots)


def deco_panels(done):
    buttons = []
    panels = []
    for k, (category, items) in enumerate(DECO):
        buttons.append(obj(str(k), [0, 210 - k * 140], parts=[
            ui_picture("HouseDeco%s0" % category, [100, 100]), button(manager_call("showGrid"))]))
        entries = []
        for i in range(len(items)):
            entries.append(obj(str(i), [0, 225 - i * 150], parts=[
                ui_picture("HouseDeco%s%d" % (category, i), [100, 100]),
                button(manager_call("Deco%dFunc" % (k + 1)))]))
        panels.append(obj("DecoGrid%d" % k, [RIGHT_POS[0] + 200, RIGHT_POS[1]], id="decoGrid%d" % k, children=[
            obj("Panel", parts=[ui_picture("HouseItemPanel", pointerTarget=False)]),
            obj("Items", children=entries)]))
    return [
        obj("ButtonGrid", LIST_OFF, id="buttonGrid", children=[
            obj("Panel", parts=[ui_picture("HouseCategoryPanel", pointerTarget=False)]),
            obj("Categories", children=buttons)]),
        *panels,
        obj("RightPos", RIGHT_POS, id="rightPos"),
        done,
    ]


# ---- buttons ----------------------------------------------------------------------------------------

pic("HouseArrowDown", "polygon", "#43A047", [130, 110],
    points=[[-0.5, 0.2], [0.1, 0.2], [0.1, 0.5], [0.5, 0.0], [0.1, -0.5], [0.1, -0.2], [-0.5, -0.2]])
pic("HouseArrowUp", "polygon", "#1E88E5", [130, 110],
    points=[[0.5, 0.2], [-0.1, 0.2], [-0.1, 0.5], [-0.5, 0.0], [-0.1, -0.5], [-0.1, -0.2], [0.5, -0.2]])
pic("HouseSkipButton", "polygon", "#FF7043", [130, 110],
    points=[[-0.5, 0.5], [0.0, 0.0], [0.0, 0.5], [0.5, 0.0], [0.0, -0.5], [0.0, 0.0], [-0.5, -0.5]])
pic("HouseHomeButton", "polygon", "#EC407A", [120, 110],
    points=[[-0.5, 0.0], [0.0, 0.5], [0.5, 0.0], [0.32, 0.0], [0.32, -0.5], [-0.32, -0.5], [-0.32, 0.0]])
pic("MenuHorseHouseButton", "roundedRectangle", "#C98B4F", [2.2, 0.9], corner=0.5)  # drawn by menu_button_svg


def control_buttons():
    return [
        obj("ArmUp", [420, -400], id="armUp", parts=[
            ui_picture("HouseArrowUp"), {"kind": "UiButton"},
            {"kind": "PressTrigger", "onPress": [manager_call("left"), TAP], "onRelease": [manager_call("Leave")]}]),
        obj("ArmDown", [600, -400], id="armDown", parts=[
            ui_picture("HouseArrowDown"), {"kind": "UiButton"},
            {"kind": "PressTrigger", "onPress": [manager_call("Right"), TAP], "onRelease": [manager_call("Leave")]}]),
        obj("Skip", [790, -400], id="skip", parts=[ui_picture("HouseSkipButton"), button(manager_call("SkipCrain"))]),
    ]


# ---- the wood design of "Level4B" -------------------------------------------------------------------

pic("HouseWorkbench", "roundedRectangle", "#6D4C41", [9.0, 6.0], corner=0.06)
pic("HouseBoard", "rectangle", "#E0B07A", [6.0, 3.2])
pic("HouseChalkLineAcross", "rectangle", "#FFFFFF", [6.1, 0.12])
pic("HouseChalkLineDown", "rectangle", "#FFFFFF", [0.12, 3.3])
pic("HouseWoodDesign", "polygon", "#FFFFFFAA", [2.6, 2.2],
    points=[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.15], [0.0, 0.5], [-0.5, 0.15]])
pic("HouseChalk", "roundedRectangle", "#FAFAFA", [0.4, 1.4], corner=0.45)
pic("HouseSawBlade", "polygon", "#B0BEC5", [2.0, 0.7],
    points=[[-0.5, 0.5], [0.5, 0.5], [0.5, -0.1], [0.4, -0.5], [0.3, -0.1], [0.2, -0.5], [0.1, -0.1], [0.0, -0.5],
            [-0.1, -0.1], [-0.2, -0.5], [-0.3, -0.1], [-0.4, -0.5], [-0.5, -0.1]])
pic("HouseSawHandle", "roundedRectangle", "#D84315", [0.8, 0.7], corner=0.4)
OFFCUTS = [  # the six pieces around the cut line, in the order they fall
    ([-2.0, 2.1], [4.0, 1.0]), ([2.0, 2.1], [4.0, 1.0]), ([3.5, 0], [1.0, 3.2]),
    ([2.0, -2.1], [4.0, 1.0]), ([-2.0, -2.1], [4.0, 1.0]), ([-3.5, 0], [1.0, 3.2]),
]
for n, (_, size) in enumerate(OFFCUTS):
    pic("HouseOffcut%d" % n, "rectangle", "#D9A066", size)
WOOD_PANEL = [-1.5, -0.83]  # world; the panel leaves for (-10, -0.83) of its parent, off the left edge
WORKSHOP = [-4.0, 0.0]
CHALK_ORDER = 35  # the panel pops up over the yard and the carts
DESIGN_CELL = 0.5
TOOL_TIP = [0.44, 0.44]


def design_cells():
    """Thirty cells round the cut line: ten along the top and the bottom, five down each side,
    apart enough that the tools' tips touch one at a time."""
    spots = [[-2.7 + 0.6 * i, 1.6] for i in range(10)]
    spots += [[3.0, 1.0 - 0.5 * i] for i in range(5)]
    spots += [[2.7 - 0.6 * i, -1.6] for i in range(10)]
    spots += [[-3.0, -1.0 + 0.5 * i] for i in range(5)]
    cells = []
    for i, at in enumerate(spots):
        cells.append(obj(str(i), at, tag="tool", parts=[
            box([DESIGN_CELL, DESIGN_CELL]),
            {"kind": "RevealMask", "enabled": False, "size": [DESIGN_CELL, DESIGN_CELL],
             "fromDrawOrder": CHALK_ORDER, "toDrawOrder": CHALK_ORDER}]))
    return cells


def wood_panel():
    lines = [obj("Top", [0, 1.6], parts=[view("HouseChalkLineAcross", CHALK_ORDER, maskMode="insideMasks")]),
             obj("Bottom", [0, -1.6], parts=[view("HouseChalkLineAcross", CHALK_ORDER, maskMode="insideMasks")]),
             obj("Left", [-3.0, 0], parts=[view("HouseChalkLineDown", CHALK_ORDER, maskMode="insideMasks")]),
             obj("Right", [3.0, 0], parts=[view("HouseChalkLineDown", CHALK_ORDER, maskMode="insideMasks")])]
    offcuts = [obj("Offcut%d" % n, at, id="offcut%d" % n, parts=[view("HouseOffcut%d" % n, 33)])
               for n, (at, _) in enumerate(OFFCUTS)]
    return obj("Workshop", WORKSHOP, children=[obj("WoodPopUp", [WOOD_PANEL[0] - WORKSHOP[0], WOOD_PANEL[1] - WORKSHOP[1]],
                                                   id="woodPopUp", shown=False, children=[
        obj("Bench", parts=[view("HouseWorkbench", 32)]),
        obj("Board", parts=[view("HouseBoard", 33)]),
        *offcuts,
        obj("WoodDesign", id="woodDesign", shown=False, parts=[view("HouseWoodDesign", 34)]),
        obj("ChalkLines", children=lines),
        obj("designMaskParent", id="designMask", children=design_cells()),
        obj("DesignIndi", [-2.7 + 0.3, 1.6 - 0.5], id="designIndi", parts=[view("HouseHand", 45)],
            scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.15, "delay": 0.2}]),
    ])])


def chalk_and_saw():
    # Each tool touches the cells with its own box, at its tip: once the tool is
    # retired (its box off) it touches nothing more, even while still held.
    return [
        obj("chockCollider", [12.0, -1.0], id="chokTool", parts=[box(TOOL_TIP)],
            scripts=[{"kind": "Level4Drag"}], children=[
                obj("Chalk", [0, 0.6], parts=[view("HouseChalk", 40)])]),
        obj("sawCollider", [3.26, -8.0], id="saw", parts=[box(TOOL_TIP)],
            scripts=[{"kind": "Level4Drag"}], children=[
                obj("Blade", [0.4, 0], parts=[view("HouseSawBlade", 40)]),
                obj("Handle", [1.55, 0.25], parts=[view("HouseSawHandle", 41)])]),
    ]


# ---- the horse and the carts ---------------------------------------------------------------------------

pic("HouseCart", "roundedRectangle", "#C62828", [2.0, 0.9], corner=0.2)
pic("HouseCartShaft", "rectangle", "#5D4037", [1.2, 0.1])
pic("HouseCartWheel", "ellipse", "#5D4037", [1.0, 1.0])
pic("HouseBarrow", "polygon", "#1E88E5", [1.8, 0.8], points=[[-0.5, 0.5], [0.5, 0.5], [0.3, -0.5], [-0.3, -0.5]])
pic("HouseBarrowWheel", "ellipse", "#37474F", [0.5, 0.5])

HORSE_START = [-12.0, -0.56]
HORSE_PONY = 4
HITCH = [-2.6, -1.04]          # the cart's parent: it stands where the horse stops, 2.6 behind it
BARROW_PARENT = [-2.2, 2.4]     # the barrow's: it runs along the bottom of the screen


def horse_and_carts():
    # The kit's pony rig, placed as in the chooser, a little bigger.
    n, o = HORSE_PONY, 22
    horse = obj("Horse", HORSE_START, id="horse", scale=1.3, children=[obj("Body", parts=[view("PonyBody%d" % n, o + 4)], children=[
        obj("BacktLeg2", [-0.78, -0.8], parts=[view("PonyBackLeg%d" % n, o + 2)]),
        obj("FrontLeg2", [0.5, -0.8], parts=[view("PonyFrontLeg%d" % n, o + 2)]),
        obj("BacktLeg1", [-0.5, -0.86], parts=[view("PonyBackLeg%d" % n, o + 3)]),
        obj("FrontLeg1", [0.78, -0.86], parts=[view("PonyFrontLeg%d" % n, o + 3)]),
        obj("Tail", [-1.25, 0.12], rotation=24, parts=[view("PonyTail%d" % n, o + 3)]),
        obj("Face", [1.08, 0.95], parts=[view("PonyFace%d" % n, o + 6)], children=[
            obj("LeftEar", [-0.2, 0.63], parts=[view("PonyEar%d" % n, o + 4)]),
            obj("RightEar", [0.08, 0.57], parts=[view("PonyEar%d" % n, o + 4)]),
            obj("Mane", [-0.5, 0.05], rotation=-12, parts=[view("PonyMane%d" % n, o + 5)])]),
    ])])
    cart = obj("Hitch", HITCH, children=[obj("Buggy", [3.0, -0.56], id="buggy", children=[
        obj("Shaft", [1.5, -0.1], parts=[view("HouseCartShaft", 23)]),
        obj("Box", [0, 0.1], parts=[view("HouseCart", 24)]),
        obj("Wheel", [0, -0.6], parts=[view("HouseCartWheel", 25)]),
    ])])
    barrow = obj("Barrow", BARROW_PARENT, children=[obj("Buggy2", [2.0, -6.02], id="buggy2", children=[
        obj("Tub", [0, 0.15], parts=[view("HouseBarrow", 24)]),
        obj("Offcut", [0, 0.6], rotation=8, scale=0.3, parts=[view("HouseOffcut0", 23)]),
        obj("Wheel", [0.55, -0.3], parts=[view("HouseBarrowWheel", 25)]),
    ])])
    return [cart, barrow, horse]


# ---- the scenes -----------------------------------------------------------------------------------------

def effects_objects():
    return obj("Effects", children=[
        obj("HitEffect", id="hitEffect", parts=[{"kind": "EffectEmitter", "effect": "HouseHit"}]),
        obj("Confetti", [0, 0.5], id="confetti", parts=[{"kind": "EffectEmitter", "effect": "HouseConfetti"}]),
    ])


def house_fields(h):
    """The manager's fields for the house, its paint and its decoration, the same in both scenes."""
    return {
        "sr": "@partsList", "fullScreenEffect": "@confetti", "hitEffect": "@hitEffect",
        "partsGrid": "@partsGrid", "LeftPos": "@leftPos",
        "Shadows": ["@place%d" % i for i in range(len(h["parts"]))], "PartsNumbers": "@partsNumbers",
        "PaintMaskParent": "@paintMaskParent", "colorGrid": "@colorGrid",
        "PaintHands": ["@paintHand%d" % c for c in range(len(h["paint"]))],
        "ColorParts": ["@colourParts%d" % c for c in range(len(h["paint"]))],
        "PaintTool": "@paintTool", "doneButton": "@doneButton", "ButtonGrid": "@buttonGrid",
        "decogrids": ["@decoGrid%d" % k for k in range(len(DECO))], "RightPos": "@rightPos",
        "Deco1Image": "@deco1", "Deco2Image": "@deco2", "Deco3Image": "@deco3", "Deco4Image": "@deco4",
        "DecoPrefabe": "@flyingDeco",
        **{"Deco%dImageSprites" % (k + 1): ["HouseDeco%s%d" % (category, i) for i in range(len(items))]
           for k, (category, items) in enumerate(DECO)},
    }


DONE_AT = [330, -400]


def done_button(name, ident, method):
    return obj(name, DONE_AT, id=ident, shown=False, parts=[ui_picture("HouseDoneButton"), button(manager_call(method))])


def house_objects(h):
    return [house(h), paint_cells(h), parts_numbers(h), deco_spots(h), paint_hands(h), paint_tool()]


def scene_start():
    return [
        obj("Main Camera", [0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": 5}]),
        sound_bank([("DropSound", "Drop", {}), ("CompletionSound", "Fanfare", {}),
                    ("hitSound", "Knock", {}), ("rubSound", "Rub", {})]),
    ]


TEMPLATES = [obj("FlyingDeco", id="flyingDeco", parts=[view("", 45)])]


def level4():
    manager = {
        "kind": "Level4Manager", **house_fields(HOUSE), "sr2": "@nailList", "RearTyre": "@rearTyre",
        "FrontTyre": "@frontTyre", "Arm1": "@arm", "CrainHand": "@crainHand", "Crain": "@crain",
        "ControlButtons": ["@armUp", "@armDown", "@skip"], "Dig": "@dig", "truckSound": "@truckSound",
        "Dig2": "@dig2", "Shadows2": ["@slot%d" % i for i in range(len(NAIL_SLOTS))], "NailGrid": "@nailGrid",
        "NailParent": "@nailParent", "UpperButton": "@upperButton", "LowerButton": "@lowerButton",
        "Hammer": "@hammer", "Appliednail": "HouseNailIn", "done2": "@done2",
    }
    canvas = obj("Canvas", scale=0.01, children=[
        parts_grid(HOUSE), nail_grid(), color_grid(HOUSE),
        *deco_panels(done_button("done2", "done2", "DecoDone")),
        obj("LeftPos", LIST_REST, id="leftPos"),
        *control_buttons(),
        done_button("DoneButton", "doneButton", "ColorDone"),
        obj("LowerButton", [-800, -400], id="lowerButton", parts=[
            ui_picture("HouseHomeButton"), button(manager_call("Home"))]),
        obj("UpperButton", [-800, 340], id="upperButton", shown=False, parts=[
            ui_picture("HouseHomeButton"), button(manager_call("Home"))]),
    ])
    return {
        "objects": scene_start() + [
            obj("Level4Manager", id="manager", scripts=[manager]),
            yard(),
            dig_ground(),
            *house_objects(HOUSE),
            nail_slots(),
            crane(),
            hammer(),
            effects_objects(),
            canvas,
        ],
        "templates": TEMPLATES,
    }


pic("HouseReplayButton", "polygon", "#7E57C2", [120, 110],
    points=[[-0.5, 0.5], [0.5, 0.0], [-0.5, -0.5]])


def level4b():
    manager = {
        "kind": "Level4Manager", **house_fields(SHED), "chokTool": "@chokTool", "done5": "@done5",
        "Horse": "@horse", "Buggy": "@buggy", "Buggy2": "@buggy2", "NailGrid": "@nailGrid",
    }
    wood = {
        "kind": "Level4BManager", "designMaskParent": "@designMask", "fullscreenEffect": "@confetti",
        "DesignIndi": "@designIndi", "Saw": "@saw", "WoodDesign": "@woodDesign",
        "parts": ["@offcut%d" % n for n in range(len(OFFCUTS))], "WoodPopUp": "@woodPopUp",
    }
    canvas = obj("Canvas", scale=0.01, children=[
        parts_grid(SHED), color_grid(SHED),
        # The shed has no nails: its nail panel stays empty and away, for the ending to hide.
        obj("NailGrid", LIST_OFF, id="nailGrid"),
        *deco_panels(done_button("done5", "done5", "DecoDone34456")),
        obj("LeftPos", LIST_REST, id="leftPos"),
        done_button("DoneButton", "doneButton", "ShowButtonGrid"),
        obj("HomeButton", [-800, 340], parts=[ui_picture("HouseHomeButton"), button(manager_call("Home"))]),
        obj("ReplayButton", [-640, 340], parts=[ui_picture("HouseReplayButton"),
                                                button(manager_call("LLLLLoadLevel", "Level4"))]),
    ])
    return {
        "objects": scene_start() + [
            obj("Level4Manager", id="manager", scripts=[manager]),
            obj("Level4BManager", id="woodManager", scripts=[wood]),
            yard(),
            obj("Foundation", [SHED_X, GROUND_Y - 0.2], scale=[0.78, 1, 1], parts=[view("HouseFoundation", -6)]),
            *house_objects(SHED),
            wood_panel(),
            *chalk_and_saw(),
            *horse_and_carts(),
            effects_objects(),
            canvas,
        ],
        "templates": TEMPLATES,
    }


# ---- the pictures as SVG files in the art kit's style ---------------------------------------------------
# Each shape is drawn outlined by union (an ink pass under the fill), in its
# flat colour with one shade shape low in it (the light comes from the top
# left). World pictures take 100 viewBox units to a world unit; the canvas's
# pictures (sizes in canvas units) take their size as it is.

ART = DATA / "art" / "horse_house"
INK = "#4B3550"
OUTLINE = 5
SHADE = -0.15
NO_OUTLINE = {"HouseChalkLineAcross", "HouseChalkLineDown", "HouseWoodDesign", "HouseSky"}
FULL_BLEED = {"HouseSky", "HouseGrass", "HouseFenceRail"}  # square corners: they run off the screen


def darker(hex_colour, amount=SHADE):
    h = hex_colour.lstrip("#")
    rgb = [round(int(h[i:i + 2], 16) * (1 + amount)) for i in (0, 2, 4)]
    return "#" + "".join("%02X" % max(0, min(255, c)) for c in rgb)


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def clip_below(points, y0):
    """The part of a polygon below the line y = y0 (SVG y runs down)."""
    out = []
    for i, (x1, y1) in enumerate(points):
        x2, y2 = points[(i + 1) % len(points)]
        in1, in2 = y1 >= y0, y2 >= y0
        if in1:
            out.append((x1, y1))
        if in1 != in2:
            t = (y0 - y1) / (y2 - y1)
            out.append((x1 + t * (x2 - x1), y0))
    return out


def shape_svg(entry, w, h, inset, square=False):
    """The shape's element (without fill) and its shade's element."""
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    bw, bh = x1 - x0, y1 - y0
    shape = entry["shape"]
    # Panels take a narrow shade at their foot, smaller things a third of their height.
    band = y0 + bh * (0.9 if h >= 300 else 0.62)
    if shape == "ellipse":
        cx, cy, rx, ry = w / 2, h / 2, bw / 2, bh / 2
        el = 'ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry))
        # A crescent along the lower edge.
        a0, a1 = math.radians(20), math.radians(160)
        sx0, sy0 = cx + rx * math.cos(a0), cy + ry * math.sin(a0)
        sx1, sy1 = cx + rx * math.cos(a1), cy + ry * math.sin(a1)
        shade = 'path d="M%s %sA%s %s 0 0 1 %s %sQ%s %s %s %sZ"' % (
            fmt(sx0), fmt(sy0), fmt(rx), fmt(ry), fmt(sx1), fmt(sy1), fmt(cx), fmt(cy + ry * 0.45), fmt(sx0), fmt(sy0))
        return el, shade
    if shape in ("rectangle", "roundedRectangle"):
        r = min(bw, bh) * (entry.get("corner", 0.2) if shape == "roundedRectangle" else 0.08)
        r = 0.01 if square else min(r, bw / 2, bh / 2)
        el = 'rect x="%s" y="%s" width="%s" height="%s" rx="%s"' % (fmt(x0), fmt(y0), fmt(bw), fmt(bh), fmt(r))
        yt, yc = band, y1 - r
        if yt <= yc:
            d = "M%s %sL%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 0 1 %s %sZ" % (
                fmt(x0), fmt(yt), fmt(x1), fmt(yt), fmt(x1), fmt(yc), fmt(r), fmt(r), fmt(x1 - r), fmt(y1),
                fmt(x0 + r), fmt(y1), fmt(r), fmt(r), fmt(x0), fmt(yc))
        else:
            dx = r - math.sqrt(max(0.0, r * r - (yt - yc) ** 2))
            d = "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 0 1 %s %sZ" % (
                fmt(x0 + dx), fmt(yt), fmt(x1 - dx), fmt(yt), fmt(r), fmt(r), fmt(x1 - r), fmt(y1),
                fmt(x0 + r), fmt(y1), fmt(r), fmt(r), fmt(x0 + dx), fmt(yt))
        return el, 'path d="%s"' % d
    pts = [(x0 + (px + 0.5) * bw, y0 + (0.5 - py) * bh) for px, py in entry["points"]]
    el = 'polygon points="%s"' % " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
    low = clip_below(pts, band)
    shade = ('polygon points="%s"' % " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in low)) if len(low) >= 3 else None
    return el, shade


def colour_and_opacity(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) == 8:
        return "#" + h[:6].upper(), int(h[6:], 16) / 255.0
    return "#" + h.upper(), 1.0


def picture_svg(name, entry):
    canvas = max(entry["size"]) > 20
    scale = 1 if canvas else 100
    w, h = entry["size"][0] * scale, entry["size"][1] * scale
    colour, opacity = colour_and_opacity(entry["colour"])
    outlined = name not in NO_OUTLINE and opacity == 1.0
    width = OUTLINE if min(w, h) >= 40 else 3
    el, shade = shape_svg(entry, w, h, width + 1 if outlined else 0, square=name in FULL_BLEED)
    body = ""
    if outlined:
        body += '<g stroke="%s" stroke-width="%s" stroke-linejoin="round"><%s fill="%s"/></g>' % (
            INK, fmt(2 * width), el, INK)
    alpha = "" if opacity == 1.0 else ' fill-opacity="%s"' % fmt(opacity)
    body += '<%s fill="%s"%s/>' % (el, colour, alpha)
    if shade and outlined:
        body += '<%s fill="%s"/>' % (shade, darker(colour))
    return w, h, body


def menu_button_svg():
    """The home screen's way in: a wooden pill like its neighbours, with a little red house."""
    w, h = 220, 90
    house_pts = [(85, 47), (110, 22), (135, 47), (130, 47), (130, 74), (90, 74), (90, 47)]
    pts = " ".join("%d,%d" % p for p in house_pts)
    body = ('<g stroke="%s" stroke-width="10" stroke-linejoin="round"><rect x="6" y="6" width="208" height="78" rx="39" '
            'fill="%s"/></g><rect x="6" y="6" width="208" height="78" rx="39" fill="#C98B4F"/>'
            '<path d="M7 56L213 56A39 39 0 0 1 175 84L45 84A39 39 0 0 1 7 56Z" fill="#AB7643"/>'
            '<g stroke="%s" stroke-width="6" stroke-linejoin="round"><polygon points="%s" fill="%s"/></g>'
            '<polygon points="%s" fill="#F26B6B"/><rect x="103" y="56" width="14" height="18" rx="3" fill="#8E5A2E"/>'
            '<polygon points="80,49 110,19 140,49 135,52 110,28 85,52" fill="#FFC61A" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>' % (INK, INK, INK, pts, INK, pts, INK))
    return w, h, body


# Ways out wear the kit's icons, so home and replay look as in every other scene.
KIT_FACES = {"HouseHomeButton": "IconHome", "HouseReplayButton": "IconRetry"}


def kit_face_svg(icon, size=110):
    text = (DATA / "art" / "kit" / "icons" / (icon + ".svg")).read_text()
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    return size, size, '<g transform="scale(%s)">%s</g>' % (fmt(size / 100), inner)


def write_art():
    """Every catalog picture as a file of data/art/horse_house/; the catalog then names the files."""
    ART.mkdir(parents=True, exist_ok=True)
    for old in ART.glob("*.svg"):
        old.unlink()
    catalog = {}
    for name, entry in sorted(pictures.items()):
        if name in KIT_FACES:
            w, h, body = kit_face_svg(KIT_FACES[name])
        elif name == "MenuHorseHouseButton":
            w, h, body = menu_button_svg()
        else:
            w, h, body = picture_svg(name, entry)
        (ART / (name + ".svg")).write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>\n'
            % (fmt(w), fmt(h), fmt(w), fmt(h), body))
        scale = 1 if max(entry["size"]) > 20 else 100
        catalog[name] = {"image": "art/horse_house/%s.svg" % name, "size": [round(w / scale, 3), round(h / scale, 3)]}
    return catalog


def write(path, data, comment):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, indent=1)
    path.write_text(HEADER + "// " + comment + "\n" + text + "\n")


def main():
    write(LEVEL4, level4(), "The horse house: the crane digs, the parts, nails and hammer, paint and decoration.")
    write(LEVEL4B, level4b(), "The shed: the wood design is chalked and sawn, built, painted and decorated; the horse comes.")
    # The sounds are the shared ones of data/catalog/sounds.json.
    write(CATALOG, {"pictures": write_art(), "effects": effects, "clips": clips},
          "Pictures, effects and clips of the horse house scenes.")


if __name__ == "__main__":
    main()
