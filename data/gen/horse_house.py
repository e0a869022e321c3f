#!/usr/bin/env python3
"""Writes the horse house's data: its catalog and the scene "Level4".

    python3 data/gen/horse_house.py

Out: data/catalog/horse_house.json (pictures, effects, clips) and
data/scenes/horse_house/Level4.json. The house, its parts, nail slots and paint
cells are laid out here once, so that the places, the pictures and the cells
stay in step. World units throughout, apart from the UI canvas (scale 0.01:
100 canvas units to a world unit).
"""

import json
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent
CATALOG = DATA / "catalog" / "horse_house.json"
LEVEL4 = DATA / "scenes" / "horse_house" / "Level4.json"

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
    import math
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


# ---- the house -------------------------------------------------------------------------------------

HOUSE_X = -2.4
WALL_BOTTOM = GROUND_Y + 0.2
WALL_TOP = WALL_BOTTOM + 3.0
GABLE_TOP = WALL_TOP + 1.8
HALF_WIDTH = 2.6

# Each part: its name for the pictures, its place on the house, its picture's
# shape and size; listed by part number (the part's object name).
PARTS = [
    ("Floor", [HOUSE_X, WALL_BOTTOM - 0.2], "roundedRectangle", WOOD_DARK, [5.4, 0.45], {"corner": 0.3}),
    ("LeftWall", [HOUSE_X - 1.8, WALL_BOTTOM + 1.5], "rectangle", WOOD, [1.6, 3.0], {}),
    ("RightWall", [HOUSE_X + 1.8, WALL_BOTTOM + 1.5], "rectangle", WOOD, [1.6, 3.0], {}),
    ("Lintel", [HOUSE_X, WALL_TOP - 0.5], "rectangle", WOOD, [2.0, 1.0], {}),
    ("Gable", [HOUSE_X, WALL_TOP + 0.9], "polygon", WOOD, [5.2, 1.8],
     {"points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]}),
    ("RoofLeft", [HOUSE_X - 1.35, WALL_TOP + 1.05], "polygon", ROOF_WOOD, [3.2, 2.3],
     {"points": [[-0.5, -0.5], [-0.5, -0.18], [0.45, 0.5], [0.5, 0.5], [0.5, 0.18], [-0.35, -0.5]]}),
    ("RoofRight", [HOUSE_X + 1.35, WALL_TOP + 1.05], "polygon", ROOF_WOOD, [3.2, 2.3],
     {"points": [[0.5, -0.5], [0.5, -0.18], [-0.45, 0.5], [-0.5, 0.5], [-0.5, 0.18], [0.35, -0.5]]}),
    ("Door", [HOUSE_X, WALL_BOTTOM + 1.0], "roundedRectangle", WOOD_DARK, [1.8, 2.0], {"corner": 0.12}),
]
for name, _, shape, colour, size, more in PARTS:
    pic("HousePart" + name, shape, colour, size, **more)

# The part list: two columns of four, each part drawn to fit its cell.
LIST_CELL = [130, 165]
LIST_FIT = 110


def fitted(size):
    scale = LIST_FIT / max(size[0] * 100, size[1] * 100)
    return [size[0] * 100 * scale, size[1] * 100 * scale]


pic("HouseListPanel", "roundedRectangle", "#FFF3E0", [300, 740], corner=0.12)
LIST_OFF = [1300, -20]     # the lists wait off the right edge
LIST_REST = [680, -20]     # LeftPos: where they come to rest


def list_slot(i):
    col, row = i % 2, i // 2
    return [(col - 0.5) * LIST_CELL[0], (1.5 - row) * LIST_CELL[1]]


def parts_grid():
    items = []
    for i, (name, _, _, _, size, _) in enumerate(PARTS):
        icon = fitted(size)
        items.append(obj(str(i), list_slot(i), tag="Finish",
                         parts=[ui_picture("HousePart" + name, icon), box(icon)],
                         scripts=[{"kind": "Level4Drag"}]))
    return obj("partsGrid", LIST_OFF, id="partsGrid", children=[
        obj("Panel", parts=[ui_picture("HouseListPanel", pointerTarget=False)]),
        # The whole list fits the view, so nothing of it is cut off while a part is carried out.
        obj("PartsList", id="partsList", parts=[{"kind": "UiScrollView", "size": [300, 740], "scrollHorizontal": False,
                                                 "content": "@partsContent", "contentSize": [300, 740]}]),
        obj("PartsContent", id="partsContent", children=items),
    ])


def house():
    places = []
    for i, (name, at, _, _, _, _) in enumerate(PARTS):
        places.append(obj(str(i), at, id="place%d" % i, shown=False,
                          parts=[view("HousePart" + name, 5 + (i == 7), tintColor=OUTLINE_TINT)]))
    return obj("HouseParts", [0, 0], id="houseParts",
               parts=[box([5.6, GABLE_TOP - WALL_BOTTOM + 0.6], offset=[HOUSE_X, (GABLE_TOP + WALL_BOTTOM) / 2])],
               children=places)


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
    return obj("NailGrid", LIST_OFF, id="nailGrid", children=[
        obj("Panel", parts=[ui_picture("HouseListPanel", pointerTarget=False)]),
        obj("NailList", id="nailList", parts=[{"kind": "UiScrollView", "size": [300, 740], "scrollHorizontal": False,
                                               "content": "@nailContent", "contentSize": [300, 740]}]),
        obj("NailContent", id="nailContent", children=items),
    ])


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


# ---- painting (the colour panel comes in after the hammer) ---------------------------------------

PAINT = [
    # colour picture colour, cells: (centre, size) regions split into cells
    ("#EF5350", [(PARTS[1][1], [1.6, 3.0], [2, 3]), (PARTS[2][1], [1.6, 3.0], [2, 3]), (PARTS[3][1], [2.0, 1.0], [2, 1])]),
    ("#42A5F5", [([HOUSE_X - 1.35, WALL_TOP + 1.05], [2.8, 2.0], [2, 2]), ([HOUSE_X + 1.35, WALL_TOP + 1.05], [2.8, 2.0], [2, 2])]),
    ("#FFEE58", [(PARTS[7][1], [1.8, 2.0], [1, 2]), (PARTS[4][1], [5.2, 1.8], [4, 2])]),
    ("#66BB6A", [(PARTS[0][1], [5.4, 0.45], [4, 1])]),
]
# What each colour paints: the picture of that region in that colour.
PAINT_REGIONS = [[1, 2, 3], [5, 6], [7, 4], [0]]
pic("HouseColourButtonRing", "ellipse", "#FFFFFF", [118, 118])
pic("HouseColourPanel", "roundedRectangle", "#FFF3E0", [300, 620], corner=0.15)
pic("HouseMark", "ellipse", "#FFFFFF", [0.32, 0.32])
for c, (colour, _) in enumerate(PAINT):
    pic("HouseColour%d" % c, "ellipse", colour, [96, 96])
    pic("HouseMark%d" % c, "ellipse", colour, [0.3, 0.3])
    for i in PAINT_REGIONS[c]:
        name, _, shape, _, size, more = PARTS[i]
        pic("HousePaint%s%d" % (name, c), shape, colour, size, **more)


def paint_order(c):
    return 10 + c


def paint_cells():
    colour_parts = []
    colour_pictures = []
    for c, (_, regions) in enumerate(PAINT):
        cells = []
        for centre, size, split in regions:
            w, h = size[0] / split[0], size[1] / split[1]
            for row in range(split[1]):
                for col in range(split[0]):
                    at = [centre[0] - size[0] / 2 + (col + 0.5) * w, centre[1] - size[1] / 2 + (row + 0.5) * h]
                    cells.append(obj(str(len(cells)), at, tag="sp", parts=[
                        box([w, h], enabled=False),
                        {"kind": "RevealMask", "enabled": False, "size": r3([w, h]),
                         "fromDrawOrder": paint_order(c), "toDrawOrder": paint_order(c)}]))
        colour_parts.append(obj("Colour%d" % c, id="colourParts%d" % c, children=cells))
        for i in PAINT_REGIONS[c]:
            name, at, _, _, _, _ = PARTS[i]
            colour_pictures.append(obj("%s%d" % (name, c), at,
                                       parts=[view("HousePaint%s%d" % (name, c), paint_order(c), maskMode="insideMasks")]))
    return obj("PaintMaskParent", id="paintMaskParent", shown=False,
               children=[obj("Colours", children=colour_pictures)] + colour_parts)


def parts_numbers():
    """A mark of each region's colour, covered once the region is painted."""
    marks = []
    for c in range(len(PAINT)):
        for i in PAINT_REGIONS[c]:
            at = PARTS[i][1]
            marks.append(obj("Mark%d" % c, [at[0], at[1] + (0.3 if i == 4 else 0)],
                             parts=[view("HouseMark%d" % c, paint_order(c), maskMode="outsideMasks")]))
    return obj("PartsNumbers", id="partsNumbers", shown=False, children=marks)


def color_grid(bound):
    buttons = []
    for c in range(len(PAINT)):
        parts = [ui_picture("HouseColour%d" % c)]
        if bound:
            parts.append(button(manager_call("selectColor")))
        else:
            parts.append({"kind": "UiButton"})
        buttons.append(obj(str(c), [0, 210 - c * 140], parts=parts))
    return obj("colorGrid", LIST_OFF, id="colorGrid", children=[
        obj("Panel", parts=[ui_picture("HouseColourPanel", pointerTarget=False)]),
        obj("Colours", id="colourButtons", children=buttons),
    ])


# ---- buttons ----------------------------------------------------------------------------------------

pic("HouseArrowDown", "polygon", "#43A047", [130, 110],
    points=[[-0.5, 0.2], [0.1, 0.2], [0.1, 0.5], [0.5, 0.0], [0.1, -0.5], [0.1, -0.2], [-0.5, -0.2]])
pic("HouseArrowUp", "polygon", "#1E88E5", [130, 110],
    points=[[0.5, 0.2], [-0.1, 0.2], [-0.1, 0.5], [-0.5, 0.0], [-0.1, -0.5], [-0.1, -0.2], [0.5, -0.2]])
pic("HouseSkipButton", "polygon", "#FF7043", [130, 110],
    points=[[-0.5, 0.5], [0.0, 0.0], [0.0, 0.5], [0.5, 0.0], [0.0, -0.5], [0.0, 0.0], [-0.5, -0.5]])
pic("HouseHomeButton", "polygon", "#EC407A", [120, 110],
    points=[[-0.5, 0.0], [0.0, 0.5], [0.5, 0.0], [0.32, 0.0], [0.32, -0.5], [-0.32, -0.5], [-0.32, 0.0]])
pic("MenuHorseHouseButton", "polygon", "#A1662F", [1.3, 1.1],
    points=[[-0.5, 0.05], [0.0, 0.5], [0.5, 0.05], [0.36, 0.05], [0.36, -0.5], [0.1, -0.5], [0.1, -0.1],
            [-0.1, -0.1], [-0.1, -0.5], [-0.36, -0.5], [-0.36, 0.05]])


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


# ---- the scene -----------------------------------------------------------------------------------------

def level4():
    manager = {
        "kind": "Level4Manager", "sr": "@partsList", "sr2": "@nailList", "RearTyre": "@rearTyre",
        "FrontTyre": "@frontTyre", "Arm1": "@arm", "CrainHand": "@crainHand", "Crain": "@crain",
        "ControlButtons": ["@armUp", "@armDown", "@skip"], "Dig": "@dig", "truckSound": "@truckSound",
        "fullScreenEffect": "@confetti", "hitEffect": "@hitEffect", "Dig2": "@dig2", "partsGrid": "@partsGrid",
        "LeftPos": "@leftPos", "Shadows": ["@place%d" % i for i in range(len(PARTS))],
        "Shadows2": ["@slot%d" % i for i in range(len(NAIL_SLOTS))], "PartsNumbers": "@partsNumbers",
        "NailGrid": "@nailGrid", "NailParent": "@nailParent", "UpperButton": "@upperButton",
        "LowerButton": "@lowerButton", "Hammer": "@hammer", "Appliednail": "HouseNailIn",
        "PaintMaskParent": "@paintMaskParent", "colorGrid": "@colorGrid",
        "ColorParts": ["@colourParts%d" % c for c in range(len(PAINT))],
    }
    canvas = obj("Canvas", scale=0.01, children=[
        parts_grid(), nail_grid(), color_grid(False),
        obj("LeftPos", LIST_REST, id="leftPos"),
        *control_buttons(),
        obj("LowerButton", [-800, -400], id="lowerButton", parts=[
            ui_picture("HouseHomeButton"), button(manager_call("Home"))]),
        obj("UpperButton", [-800, 340], id="upperButton", shown=False, parts=[
            ui_picture("HouseHomeButton"), button(manager_call("Home"))]),
    ])
    return {
        "objects": [
            obj("Main Camera", [0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": 5}]),
            sound_bank([("DropSound", "Drop", {}), ("CompletionSound", "Fanfare", {}),
                        ("hitSound", "Knock", {}), ("rubSound", "Rub", {})]),
            obj("Level4Manager", id="manager", scripts=[manager]),
            yard(),
            dig_ground(),
            house(),
            paint_cells(),
            parts_numbers(),
            nail_slots(),
            crane(),
            hammer(),
            obj("Effects", children=[
                obj("HitEffect", id="hitEffect", parts=[{"kind": "EffectEmitter", "effect": "HouseHit"}]),
                obj("Confetti", [0, 0.5], id="confetti", parts=[{"kind": "EffectEmitter", "effect": "HouseConfetti"}]),
            ]),
            canvas,
        ],
    }


def write(path, data, comment):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, indent=1)
    path.write_text(HEADER + "// " + comment + "\n" + text + "\n")


def main():
    scene4 = level4()
    write(LEVEL4, scene4, "The horse house is built: the crane digs, the parts, the nails and the hammer.")
    # The sounds are the shared ones of data/catalog/sounds.json.
    write(CATALOG, {"pictures": pictures, "effects": effects, "clips": clips},
          "Pictures, effects and clips of the horse house scenes.")


if __name__ == "__main__":
    main()
