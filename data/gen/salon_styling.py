#!/usr/bin/env python3
"""Writes the pony salon's styling data, so that "Level1" and "Level1B" style alike.

    python3 data/gen/salon_styling.py            # catalog and Level1B.json
    python3 data/gen/salon_styling.py --hub      # also the styling objects of Level1.json

Out: data/catalog/salon_styling.json (the style and colour pictures, the box,
bottle, machine and accessory pictures, their effects and clips) and
data/scenes/pony_salon/Level1B.json (the styling scene: the pony copied from
Level1.json without its spa pieces, its style layers, the colouring screen,
the boxes, the grids, the comb and the accessories).

With --hub the styling objects are written into Level1.json as well: every
top-level object named in STYLING_ROOTS is replaced (or added), and the
manager's and companion's styling fields are set. The rest of Level1.json is
hand-written and left as it is.
"""

import copy
import json
import math
import re
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent
CATALOG = DATA / "catalog" / "salon_styling.json"
LEVEL1 = DATA / "scenes" / "pony_salon" / "Level1.json"
LEVEL1B = DATA / "scenes" / "pony_salon" / "Level1B.json"

# ---- the style x colour table -------------------------------------------------

STYLE_COUNT = 15
STYLE_NAMES = ["straight", "wavy", "curly", "bob", "ponytail", "braid", "bun", "spiky", "fluffy",
               "long", "flicked", "twists", "layered", "crimped", "rainbow"]
# Each style's own colour (its single-style picture), and the colours of the colour grid.
STYLE_BASE = "#B04A8C"
COLOURS = [("Pink", "#FF6FAE"), ("Violet", "#9C6ADE"), ("Blue", "#4FA3F7"),
           ("Mint", "#3CC7A0"), ("Gold", "#F5B700"), ("Coral", "#FF7A59")]

BODY_STYLE_SIZE = [1.9, 2.7]   # the mane over the pony's neck, world units
HEAD_STYLE_SIZE = [1.6, 2.3]


def style_outline(s):
    """A mane outline of its own for every style: a blob whose edge ripples."""
    ripples = 2 + s % 5
    depth = 0.05 + 0.025 * (s % 4)
    lean = 0.04 * ((s % 3) - 1)
    points = []
    steps = 20
    for i in range(steps):
        a = 2 * math.pi * i / steps
        r = 0.5 - depth * (0.5 + 0.5 * math.sin(ripples * a + s))
        x = r * math.cos(a) * (0.82 if s % 2 else 0.95) + lean * math.sin(a)
        y = r * math.sin(a)
        points.append([round(max(-0.5, min(0.5, x)), 3), round(max(-0.5, min(0.5, y)), 3)])
    return points


def body_style(s):
    return f"StyleBody{s}"


def head_style(s):
    return f"StyleHead{s}"


def body_colour(s, colour):
    return f"StyleBody{s}{colour}"


def head_colour(s, colour):
    return f"StyleHead{s}{colour}"


def style_label(s, colour=None):
    name = f"{s + 1} {STYLE_NAMES[s]}"
    return f"{name} {colour.lower()}" if colour else name


# ---- catalog --------------------------------------------------------------------

def picture(shape, colour, size, label=None, **more):
    p = {"shape": shape, "colour": colour, "size": size}
    if label:
        p["label"] = label
    p.update(more)
    return p


def catalog():
    pictures = {}
    for s in range(STYLE_COUNT):
        outline = style_outline(s)
        pictures[body_style(s)] = picture("polygon", STYLE_BASE, BODY_STYLE_SIZE, style_label(s), points=outline)
        pictures[head_style(s)] = picture("polygon", STYLE_BASE, HEAD_STYLE_SIZE, style_label(s), points=outline)
        for colour, hex_ in COLOURS:
            pictures[body_colour(s, colour)] = picture("polygon", hex_, BODY_STYLE_SIZE, style_label(s, colour),
                                                       points=outline)
            pictures[head_colour(s, colour)] = picture("polygon", hex_, HEAD_STYLE_SIZE, style_label(s, colour),
                                                       points=outline)
    pictures.update({
        # The pony's styled tail and forelock that come with every body style.
        "StyleTail": picture("ellipse", "#C2185B", [1.0, 2.4]),
        "StyleForelock": picture("ellipse", "#C2185B", [1.1, 0.5]),
        # What the style tools lay on: waves, with their tail and forelock.
        "StyleToolWaves": picture("polygon", "#7E57C2", HEAD_STYLE_SIZE, "waves", points=style_outline(1)),
        "StyleToolWavesTail": picture("polygon", "#7E57C2", [1.0, 2.4], points=style_outline(1)),
        "StyleToolWavesForelock": picture("polygon", "#7E57C2", [1.1, 0.55], points=style_outline(1)),
        # Comb and brush, at the size the drag shows them before scaling.
        "StyleComb": picture("polygon", "#4DB6AC", [3.0, 1.6], "comb",
                             points=[[-0.5, 0.5], [0.5, 0.5], [0.5, 0.1], [0.4, -0.5], [0.3, 0.1], [0.2, -0.5],
                                     [0.1, 0.1], [0.0, -0.5], [-0.1, 0.1], [-0.2, -0.5], [-0.3, 0.1], [-0.4, -0.5],
                                     [-0.5, 0.1]]),
        "StyleBrush": picture("roundedRectangle", "#FFB74D", [2.0, 1.2], "brush", corner=0.4),
        "StyleHintHand": picture("polygon", "#FFE0B2", [0.7, 0.9], "press",
                                 points=[[-0.2, 0.5], [0.1, 0.5], [0.1, 0.0], [0.45, -0.1], [0.4, -0.5], [-0.3, -0.5],
                                         [-0.45, -0.1], [-0.2, 0.0]]),
        "StyleNeedle": picture("polygon", "#E53935", [40, 40], points=[[-0.5, 0.5], [0.5, 0.5], [0.0, -0.5]]),
        # The colouring screen, world units.
        "StyleColorBook": picture("roundedRectangle", "#FFF8E1", [2.9, 4.4], corner=0.08),
        "StyleColorTable": picture("roundedRectangle", "#E3F2FD", [2.5, 4.4], corner=0.08),
        "StyleTitleMix": picture("rectangle", "#FFF8E1", [2.2, 0.3], "pour three colours into the jug"),
        "StyleTitleHold": picture("rectangle", "#E3F2FD", [2.0, 0.3], "hold the button to mix"),
        "StyleJug": picture("roundedRectangle", "#FFFFFF99", [1.1, 1.4], "jug", corner=0.3),
        "StyleJugPink": picture("roundedRectangle", "#FF6FAECC", [0.95, 1.15], corner=0.3),
        "StyleJugBlue": picture("roundedRectangle", "#4FA3F7CC", [0.95, 1.15], corner=0.3),
        "StyleJugGold": picture("roundedRectangle", "#F5B700CC", [0.95, 1.15], corner=0.3),
        "StyleBottlePink": picture("roundedRectangle", "#FF6FAE", [0.36, 0.7], "pink", corner=0.35),
        "StyleBottleBlue": picture("roundedRectangle", "#4FA3F7", [0.36, 0.7], "blue", corner=0.35),
        "StyleBottleGold": picture("roundedRectangle", "#F5B700", [0.36, 0.7], "gold", corner=0.35),
        "StyleMixer": picture("roundedRectangle", "#90A4AE", [1.5, 1.6], corner=0.2),
        "StyleWhisk": picture("ellipse", "#ECEFF1", [0.35, 0.7]),
        # Canvas units from here on.
        "StyleGridPanel": picture("roundedRectangle", "#FFF3C4", [340, 880], corner=0.08),
        "StyleButtonFrame": picture("roundedRectangle", "#FFFFFF", [100, 150], corner=0.2),
        "StyleColorGridPanel": picture("roundedRectangle", "#E1F5FE", [340, 640], corner=0.08),
        "StyleAccessoryPanel": picture("roundedRectangle", "#FCE4EC", [340, 640], corner=0.08),
        "StyleDoneButton": picture("roundedRectangle", "#66BB6A", [220, 96], "Done", corner=0.45),
        "StyleNextButton": picture("polygon", "#5BC236", [130, 110], "Next",
                                   points=[[-0.5, 0.25], [0.05, 0.25], [0.05, 0.5], [0.5, 0.0], [0.05, -0.5],
                                           [0.05, -0.25], [-0.5, -0.25]]),
        "StyleHomeButton": picture("ellipse", "#FF8FC8", [96, 96], "Home"),
        # Back from the colours to the styles: an arrow pointing left.
        "StyleBackToStyles": picture("polygon", "#B04A8C", [120, 90],
                                     points=[[0.5, 0.25], [-0.05, 0.25], [-0.05, 0.5], [-0.5, 0.0], [-0.05, -0.5],
                                             [-0.05, -0.25], [0.5, -0.25]]),
        "StyleReplayButton": picture("ellipse", "#FFB347", [96, 96], "Again"),
        "StyleMachineButton": picture("ellipse", "#E53935", [150, 150], "hold"),
        "StyleSkipButton": picture("roundedRectangle", "#B0BEC5", [170, 80], "Skip", corner=0.45),
        "StyleBackButton": picture("roundedRectangle", "#B0BEC5", [170, 80], "Back", corner=0.45),
        "StyleBoxShine": picture("ellipse", "#FFF59D88", [380, 380]),
        "StyleBox1Closed": picture("roundedRectangle", "#8D6E63", [300, 200], "closed", corner=0.15),
        "StyleBox1Open": picture("roundedRectangle", "#A1887F", [300, 200], corner=0.15),
        "StyleBox2Closed": picture("roundedRectangle", "#7E57C2", [300, 200], "style box", corner=0.15),
        "StyleBox2Open": picture("roundedRectangle", "#9575CD", [300, 200], corner=0.15),
        "StyleBox2Lid": picture("roundedRectangle", "#B39DDB", [320, 70], "open me", corner=0.4),
        "StyleFirstItem": picture("ellipse", "#FFFFFF", [70, 70], "care"),
        "StyleClothes": picture("roundedRectangle", "#F8BBD0", [120, 70], "cape", corner=0.3),
        "StyleFlask": picture("polygon", "#4DD0E1", [90, 120], "colour",
                              points=[[-0.15, 0.5], [0.15, 0.5], [0.15, 0.15], [0.5, -0.5], [-0.5, -0.5],
                                      [-0.15, 0.15]]),
        "StyleAccessoryBadge": picture("ellipse", "#F48FB1", [80, 80], "bows"),
        "StyleColorBarPanel": picture("roundedRectangle", "#FFFFFF", [130, 560], corner=0.2),
        # Style tools and accessories in world units: the proxy carries them at this size.
        "StyleWavyTool": picture("roundedRectangle", "#7E57C2", [1.1, 1.1], "wavy", corner=0.3),
        "StyleStraightener": picture("roundedRectangle", "#455A64", [1.1, 1.1], "straight", corner=0.3),
        "StyleCurler": picture("ellipse", "#F06292", [1.1, 1.1], "curl"),
        "StyleAccBow": picture("polygon", "#E91E63", [0.9, 0.55], "bow",
                               points=[[-0.5, 0.5], [0.0, 0.15], [0.5, 0.5], [0.5, -0.5], [0.0, -0.15],
                                       [-0.5, -0.5]]),
        "StyleAccCrown": picture("polygon", "#FFC107", [1.0, 0.7], "crown",
                                 points=[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [0.25, 0.0], [0.0, 0.5],
                                         [-0.25, 0.0], [-0.5, 0.5]]),
        "StyleAccFlower": picture("ellipse", "#FF8A65", [0.75, 0.75], "flower"),
        "StyleAccStar": picture("polygon", "#FFEB3B", [0.75, 0.75], "star",
                                points=[[0, 0.5], [0.12, 0.16], [0.48, 0.15], [0.19, -0.06], [0.29, -0.4],
                                        [0, -0.2], [-0.29, -0.4], [-0.19, -0.06], [-0.48, 0.15], [-0.12, 0.16]]),
        "StyleAccNecklace": picture("ellipse", "#80DEEA", [1.3, 0.45], "beads"),
        "StyleAccHeart": picture("polygon", "#F44336", [0.7, 0.65], "heart",
                                 points=[[0.0, -0.5], [0.5, 0.1], [0.35, 0.5], [0.0, 0.25], [-0.35, 0.5],
                                         [-0.5, 0.1]]),
    })
    for name, hex_ in COLOURS:
        pictures[f"StyleSwatch{name}"] = picture("ellipse", hex_, [90, 90], name.lower())
    return {
        "pictures": pictures,
        "effects": {
            "StyleTouch": {"duration": 0.4, "count": 12, "colour": "#FFFFFF", "spread": 0.8, "life": 0.3,
                           "size": 0.12},
            "StyleSparkle": {"duration": 1.0, "loop": True, "count": 14, "colour": "#FFF59DCC", "spread": 1.6,
                             "life": 0.8, "size": 0.12},
        },
        "clips": {
            # A bottle tips over the jug and rights itself.
            "StylePour": {"duration": 1.6, "keys": [
                {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.4, "rotation": [0, 0, -110]},
                {"time": 1.2, "rotation": [0, 0, -110]}, {"time": 1.6, "rotation": [0, 0, 0]}]},
            # The machine's whisk turns while the button is held.
            "StyleWhiskSpin": {"duration": 0.4, "loop": True, "keys": [
                {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.2, "rotation": [0, 0, 180]},
                {"time": 0.4, "rotation": [0, 0, 359]}]},
            # The pony nods along once the style box is open.
            "StylePonyNod": {"duration": 2.0, "loop": True, "keys": [
                {"time": 0, "path": "Head", "rotation": [0, 0, 0]}, {"time": 1.0, "path": "Head", "rotation": [0, 0, 4]},
                {"time": 2.0, "path": "Head", "rotation": [0, 0, 0]}]},
        },
    }


# ---- scene pieces -----------------------------------------------------------------

def obj(name, **kw):
    o = {"name": name}
    for key in ("id", "tag", "shown", "position", "rotation", "scale", "parts", "scripts", "children"):
        if key in kw and kw[key] is not None:
            o[key] = kw[key]
    return o


def ui_picture(pic, size=None, pointer=True, **more):
    p = {"kind": "UiPicture", "picture": pic}
    if size:
        p["size"] = size
    if not pointer:
        p["pointerTarget"] = False
    p.update(more)
    return p


def view(pic, order, **more):
    p = {"kind": "PictureView", "picture": pic, "drawOrder": order}
    p.update(more)
    return p


def call(target, script, method, arg=None):
    c = {"target": target, "script": script, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def click(*calls):
    return {"kind": "UiButton", "onClick": list(calls)}


def styling(method):
    return call("@styling", "Level1B", method)


def manager(method):
    return call("@manager", "Level1Manager", method)


TAP = call("@buttonSound", "SoundSource", "play")

# Draw orders of the hair layers; each mask reveals only its own layer.
HEAD_LAYER_ORDER = 4     # style tools (and the head activity's comb) reveal this one
BODY_LAYER_ORDER = 5     # the body activity's comb and brush reveal this one
FORELOCK_ORDER = 8
COMB_ORDER = 50
PANEL_ORDER = 30
JUG_ORDER = 33
JUG_LAYER_ORDER = 34     # the class raises the pouring one to 35
BOTTLE_ORDER = 37
SPOT_ORDER = 40

# Pony-relative places (the pony stands at scale 1 in the body pose).
MANE_AT = [0.3, 0.85]
TAIL_FROM_MANE = [-3.3, -1.21]
FORELOCK_FROM_MANE = [1.3, 1.05]


def pieces(name, pid, tag, order, cols, rows, size, shown=True):
    """Rub pieces in a grid over a layer: each a hit box and a mask of its own layer."""
    w, h = size
    children = []
    for r in range(rows):
        for c in range(cols):
            x = round(-w / 2 + w * (c + 0.5) / cols, 3)
            y = round(h / 2 - h * (r + 0.5) / rows, 3)
            children.append(obj(f"Piece{r * cols + c + 1}", tag=tag, position=[x, y], parts=[
                {"kind": "HitBox", "size": [round(w / cols, 3), round(h / rows, 3)]},
                {"kind": "RevealMask", "enabled": False, "shape": "ellipse",
                 "size": [round(1.5 * w / cols, 3), round(1.5 * h / rows, 3)],
                 "fromDrawOrder": order, "toDrawOrder": order},
            ]))
    return obj(name, id=pid, shown=shown, children=children)


# The pony's generated children, after the rig's own (whose indices the salon manager reads).
PONY_STYLING = ("StylesGrandParent", "StylesGrandParent2", "StyleToolPieces", "AccessorySpots")


def hair_layers():
    """The style layers, children of the pony: body (shown in "Level1B"), head, and the style tools' pieces."""
    tail = [TAIL_FROM_MANE[0], TAIL_FROM_MANE[1]]
    body = obj("StylesGrandParent", id="stylesBody", children=[
        obj("LowerLayer2", id="lowerLayer2", position=MANE_AT,
            parts=[{"kind": "PictureView", "drawOrder": BODY_LAYER_ORDER}],
            children=[
                obj("StyleTail", position=tail, rotation=24, parts=[view("StyleTail", BODY_LAYER_ORDER)]),
                obj("StyleForelock", position=FORELOCK_FROM_MANE, rotation=-15,
                    parts=[view("StyleForelock", FORELOCK_ORDER)]),
            ]),
        obj("UpperLayer2", id="upperLayer2", position=MANE_AT,
            parts=[view(body_style(0), BODY_LAYER_ORDER, maskMode="insideMasks")]),
        # Twelve pieces: a comb pass completes at the seventh.
        obj("BodyPieces", position=MANE_AT, children=[
            pieces("maskParent2", "maskParent2", "mask2", BODY_LAYER_ORDER, 3, 4, BODY_STYLE_SIZE)]),
    ])
    head = obj("StylesGrandParent2", id="stylesHead", children=[
        obj("LowerLayer", id="lowerLayer", position=MANE_AT,
            parts=[{"kind": "PictureView", "drawOrder": HEAD_LAYER_ORDER}],
            children=[
                obj("LowerTail", position=tail, rotation=24,
                    parts=[{"kind": "PictureView", "drawOrder": HEAD_LAYER_ORDER}]),
                obj("LowerForelock", position=FORELOCK_FROM_MANE, rotation=-15,
                    parts=[{"kind": "PictureView", "drawOrder": HEAD_LAYER_ORDER}]),
            ]),
        obj("UpperLayer", id="upperLayer", position=MANE_AT, shown=False,
            parts=[view("StyleToolWaves", HEAD_LAYER_ORDER, maskMode="insideMasks")],
            children=[
                obj("WavesTail", position=tail, rotation=24,
                    parts=[view("StyleToolWavesTail", HEAD_LAYER_ORDER, maskMode="insideMasks")]),
                obj("WavesForelock", position=FORELOCK_FROM_MANE, rotation=-15,
                    parts=[view("StyleToolWavesForelock", HEAD_LAYER_ORDER, maskMode="insideMasks")]),
            ]),
        obj("HeadPieces", position=MANE_AT, children=[
            pieces("maskParent3", "maskParent3", "mask2", HEAD_LAYER_ORDER, 3, 4, HEAD_STYLE_SIZE, shown=False)]),
    ])
    # Hidden until the style box opens; eight pieces: a style-tool pass completes at the third.
    tools = obj("StyleToolPieces", id="styleToolPieces", shown=False, position=MANE_AT, children=[
        pieces("StyleMaskParent", "styleMaskParent", "mask", HEAD_LAYER_ORDER, 2, 4, HEAD_STYLE_SIZE, shown=False)])
    spots = obj("AccessorySpots", children=[
        obj("accessory", position=pos, parts=[
            {"kind": "HitBox", "size": [1.0, 1.0]},
            {"kind": "PictureView", "drawOrder": SPOT_ORDER, "visible": False}])
        for pos in ([1.95, 1.95], [0.7, -0.55], [-2.95, -0.3], [-0.7, -1.2])])
    return [body, head, tools, spots]


def style_grid(head):
    """A style panel of the manager (body, or head): fifteen buttons named by style number."""
    suffix = "2" if head else ""
    preview = head_style if head else body_style
    buttons = []
    for s in range(STYLE_COUNT):
        col, row = s % 3, s // 3
        buttons.append(obj(str(s), position=[-105 + 105 * col, 300 - 150 * row], parts=[
            ui_picture("StyleButtonFrame"),
            click(styling("SelectStyle"), TAP),
        ], children=[obj("Preview", parts=[ui_picture(preview(s), size=[90, 128], pointer=False)])]))
    content = obj("StyleContent", id="styleContent" + suffix, children=[
        obj("Panel", position=[0, -10], parts=[ui_picture("StyleGridPanel", pointer=False)]),
    ] + buttons)
    return obj("StyleGrid" + suffix, id="styleGrid" + suffix, shown=False, position=[-1200, 0], parts=[
        {"kind": "UiScrollView", "size": [340, 880], "scrollVertical": False, "scrollHorizontal": False,
         "content": "@styleContent" + suffix, "contentSize": [340, 880]}], children=[content])


def colour_grid():
    """The colour grid of the chosen style: buttons named by index, child 0 the picture."""
    buttons = []
    for i, (colour, _) in enumerate(COLOURS):
        col, row = i % 2, i // 2
        buttons.append(obj(str(i), position=[-80 + 160 * col, 170 - 190 * row], parts=[
            ui_picture("StyleButtonFrame", size=[140, 170]),
            click(styling("SelectStyle"), TAP),
        ], children=[obj(f"ColorImage{i}", id=f"colorImage{i}", shown=False,
                         parts=[ui_picture(body_colour(0, colour), size=[120, 150], pointer=False)])]))
    back = obj("StylesButton", position=[0, -390], parts=[
        ui_picture("StyleBackToStyles"), click(styling("showStyle"), TAP)])
    return obj("ColorGrid1", id="colorGrid1", shown=False, position=[-1200, 0], children=[
        obj("Panel", parts=[ui_picture("StyleColorGridPanel", pointer=False)]),
    ] + buttons + [back])


ACCESSORIES = ["StyleAccBow", "StyleAccCrown", "StyleAccFlower", "StyleAccStar", "StyleAccNecklace", "StyleAccHeart"]


def accessory_panel(head):
    suffix = "2" if head else ""
    icons = []
    for i, pic in enumerate(ACCESSORIES):
        col, row = i % 2, i // 2
        icons.append(obj("Ac", tag="tool", position=[-80 + 160 * col, 170 - 170 * row], parts=[
            ui_picture(pic, size=[120, 120]),
            {"kind": "HitBox", "size": [120, 120]},
        ], scripts=[{"kind": "Drag2", "dragged": "@proxy"}]))
    return obj("Acess2" if head else "Acess1", id="acess2" if head else "acess1", position=[-1200, 0], children=[
        obj("Panel", parts=[ui_picture("StyleAccessoryPanel", pointer=False)]),
        obj("AccessoryList", id="accessoryList" + suffix, parts=[
            {"kind": "UiScrollView", "size": [340, 520], "scrollVertical": True, "scrollHorizontal": False,
             "content": "@accessoryContent" + suffix, "contentSize": [340, 520]}],
            children=[obj("AccessoryContent", id="accessoryContent" + suffix, position=[0, -20], children=icons)]),
    ])


def colour_bars():
    """The flask's colour bars: swatches named by colour number."""
    def bar(name, bid):
        swatches = [obj(str(i), position=[0, 225 - 90 * i], parts=[
            ui_picture(f"StyleSwatch{colour}", size=[80, 80]), click(styling("SelectColor"), TAP)])
            for i, (colour, _) in enumerate(COLOURS)]
        return obj(name, id=bid, position=[-400, 0], scale=0, children=[
            obj("Panel", parts=[ui_picture("StyleColorBarPanel", pointer=False)])] + swatches)
    return obj("ColorBars", position=[-560, -60], children=[bar("ColorBar", "colorBar"), bar("ColorBar2", "colorBar2")])


def boxes():
    """The first box (closing) and the style box (opening) in the right column."""
    first = obj("Box1", id="box1", children=[
        obj("FirstBox", id="firstBox", parts=[ui_picture("StyleBox1Closed", pointer=False, enabled=False)],
            children=[obj("OpenBox", parts=[ui_picture("StyleBox1Open", pointer=False)])]),
        obj("FirstScrollerParent", id="firstScrollerParent", position=[0, 40], children=[
            obj("FirstScrollerpos", id="firstScrollerpos", position=[0, -60]),
            obj("FirstScroller", id="firstScroller", position=[0, 70], children=[
                obj(f"Item{i}", position=[-90 + 90 * i, 0], parts=[ui_picture("StyleFirstItem", pointer=False)])
                for i in range(3)]),
        ]),
        obj("Clothes", id="clothes", position=[0, -150], parts=[ui_picture("StyleClothes", pointer=False)]),
        obj("FirstBoxParticles", id="firstBoxParticles", parts=[
            {"kind": "EffectEmitter", "effect": "StyleSparkle", "playWhenShown": True}]),
    ])
    tools = [
        ("wavyHair", "wavyTool", "StyleWavyTool", False),
        ("staitner", "staitnerTool", "StyleStraightener", True),
        ("curl", "curlTool", "StyleCurler", False),
    ]
    icons = [obj(name, id=tid, tag="tool", position=[-115 + 115 * i, 0], parts=[
        ui_picture(pic, size=[100, 100]), {"kind": "HitBox", "size": [100, 100]}], scripts=[
        {"kind": "RotateHelper", "enabled": hint, "FinalScale": [0, 0, 14], "loopType": 2, "time": 0.35},
        {"kind": "Drag2", "dragged": "@proxy"}]) for i, (name, tid, pic, hint) in enumerate(tools)]
    second = obj("Box2", id="box2", position=[0, -260], scale=0.47, children=[
        obj("SecondBackShine", id="secondBackShine", shown=False, parts=[ui_picture("StyleBoxShine", pointer=False)]),
        obj("SecondBox", id="secondBox", parts=[ui_picture("StyleBox2Closed", pointer=False)],
            children=[obj("OpenBox", shown=False, parts=[ui_picture("StyleBox2Open", pointer=False)])]),
        obj("SecondScrollerParent", id="secondScrollerParent", position=[0, -10], scale=0, children=[
            obj("SecondScrollerpos", id="secondScrollerpos", position=[0, 0]),
            obj("SecondScroller", id="secondScroller", shown=False, position=[0, 160], children=icons),
        ]),
        obj("SecondBoxParticles", id="secondBoxParticles", shown=False, parts=[
            {"kind": "EffectEmitter", "effect": "StyleSparkle", "playWhenShown": True}]),
        obj("Box2Lid", id="box2Lid", position=[0, 120], parts=[
            ui_picture("StyleBox2Lid"), click(styling("ShowSecondBox"), TAP)],
            scripts=[{"kind": "PunchRotation", "FinalRotation": [0, 0, 10], "speed": 1.4, "time": 1.0}]),
        obj("Flask", id="flask", position=[100, -170], parts=[
            ui_picture("StyleFlask", pointer=False), click(manager("ShowColorBar"), TAP)]),
        obj("AccessoryImage", id="accessoryImage", shown=False, position=[-100, -170],
            parts=[ui_picture("StyleAccessoryBadge", pointer=False)]),
    ])
    return obj("Boxes", position=[720, 170], children=[
        obj("BackShine", id="backShine", parts=[ui_picture("StyleBoxShine", pointer=False)]),
        obj("Box2Pos", id="box2Pos", position=[0, -260]),
        first, second])


def colouring_world():
    """The colouring screen's world half: the book with bottles and jug, the table with the machine."""
    jug_layers = [obj(f"JugLayer{i}", id=f"jugLayer{i}", position=[0, -0.08], scale=0,
                      parts=[view(pic, JUG_LAYER_ORDER)])
                  for i, pic in enumerate(["StyleJugPink", "StyleJugBlue", "StyleJugGold"])]
    bottles = [obj(str(i), id=f"bottle{i}", tag="germs", position=[-1.0, 1.3 - 0.95 * i], parts=[
        view(pic, BOTTLE_ORDER), {"kind": "HitBox", "size": [0.36, 0.7]},
        {"kind": "ClipPlayer", "clips": ["StylePour"]}], scripts=[{"kind": "Drag"}])
        for i, pic in enumerate(["StyleBottlePink", "StyleBottleBlue", "StyleBottleGold"])]
    book = obj("ColorBook", id="colorBook", position=[-1.3, 0.12], parts=[view("StyleColorBook", PANEL_ORDER)],
               children=[
                   obj("Title", position=[0, 1.95], parts=[view("StyleTitleMix", JUG_ORDER)]),
                   obj("Jug", position=[0.55, -0.45], parts=[view("StyleJug", JUG_ORDER)],
                       children=jug_layers + [obj("machine0", parts=[{"kind": "HitBox", "size": [1.1, 1.4]}])]),
                   obj("BottleHand", id="bottleHand", shown=False, position=[0.55, 0.55],
                       parts=[view("StyleHintHand", BOTTLE_ORDER + 1)]),
               ] + bottles)
    table = obj("ColorTable", id="colorTable", position=[1.4, 0], parts=[view("StyleColorTable", PANEL_ORDER)],
                children=[
                    obj("Title", position=[0, 1.95], parts=[view("StyleTitleHold", JUG_ORDER)]),
                    obj("ColorMachine", id="colorMachine", position=[0, 0.55], parts=[view("StyleMixer", JUG_ORDER)],
                        children=[
                            obj("ColorBrush", id="colorBrush", position=[0, -0.1], parts=[
                                view("StyleWhisk", JUG_LAYER_ORDER),
                                {"kind": "ClipPlayer", "enabled": False, "clips": ["StyleWhiskSpin"],
                                 "playOnStart": True}]),
                            obj("steamParticles", id="steamParticles", shown=False, position=[0, 0.7], parts=[
                                {"kind": "EffectEmitter", "effect": "SalonSteam", "playWhenShown": True}]),
                        ]),
                    obj("MachineHand", id="machineHand", shown=False, position=[0.45, -1.45],
                        parts=[view("StyleHintHand", BOTTLE_ORDER + 1)]),
                ])
    return obj("Colouring", scale=2, children=[book, table])


def colouring_ui():
    """The colouring screen's buttons. The hold button and the skip button carry
    number names: the styling scene reads the last pressed button's name as the colour."""
    return obj("ColouringButtons", children=[
        obj("0", id="machineButton", shown=False, position=[280, -250], parts=[
            ui_picture("StyleMachineButton"),
            {"kind": "PressTrigger", "onPress": [styling("StartMachine")], "onRelease": [styling("StopMachine")]}]),
        obj("SatusSlider", position=[280, -360], parts=[
            {"kind": "UiSlider", "size": [300, 28], "fillColour": "#E53935"}], id="satusSlider"),
        obj("1", id="skipButton", position=[420, -440], parts=[
            ui_picture("StyleSkipButton"), click(styling("ColorDone"), TAP)]),
        obj("BackButton", id="backButton", position=[120, -440], parts=[
            ui_picture("StyleBackButton"), click(styling("BackToStyle"), TAP)]),
    ])


# The panels' holder sits at the screen's left edge, so that the companion's
# own places read as they are: (210, 260) from it is where a panel stands in
# view (StyleGridPos), (-400, 0) puts a panel away past the edge.
STYLE_PANELS_AT = [-930, -260]
STYLE_GRID_POS = [210, 260]


def style_panels():
    """The style, colour and accessory panels with the marker of the place in view."""
    return obj("StylePanels", position=STYLE_PANELS_AT, children=[
        obj("StyleGridPos", id="styleGridPos", position=STYLE_GRID_POS),
        style_grid(False),
        style_grid(True),
        colour_grid(),
        accessory_panel(False),
        accessory_panel(True),
    ])


def shared_canvas_objects():
    """The styling UI of both scenes: the panels, the bar and the done buttons. The colour
    done button puts the comb and the colour grids away as it brings in the accessories."""
    return [
        style_panels(),
        obj("statusSlider", id="statusSlider", shown=False, position=[0, 390], parts=[
            {"kind": "UiSlider", "size": [500, 30], "fillColour": "#66BB6A"}]),
        obj("done2", id="done2", shown=False, position=[430, -400], parts=[
            ui_picture("StyleDoneButton"), click(styling("StyleDone"), TAP)]),
        obj("ColorDoneButton", id="colorDoneButton", shown=False, position=[430, -400], parts=[
            ui_picture("StyleDoneButton"), click(styling("showAccessory2"), styling("showAccessory"), TAP)]),
    ]


def level1b_canvas():
    return obj("Canvas", scale=0.01, children=shared_canvas_objects() + [
        colour_bars(),
        obj("Needle", id="needle", position=[-1300, 0], parts=[ui_picture("StyleNeedle", pointer=False)]),
        # The style box comes out once the colouring is done (skipped or mixed).
        obj("GirlMakeuP", id="styleBoxes", shown=False, children=[boxes()]),
        colouring_ui(),
        obj("Navigation", children=[
            obj("HomeButton", position=[820, 380], parts=[ui_picture("StyleHomeButton"), click(manager("home"), TAP)]),
            obj("ReplayButton", position=[705, 380], parts=[
                ui_picture("StyleReplayButton"), click(styling("Replay"), TAP)]),
            obj("NextButton", position=[810, -425], parts=[ui_picture("StyleNextButton"), click(manager("Next"), TAP)]),
        ]),
        # What the styling-only scene keeps of the spa: places the manager's styling start moves.
        obj("ToolsGrid", id="toolsGrid", position=[-760, 40]),
        obj("toolGrid", id="toolGrid"),
        obj("toolGrid2", id="toolGrid2"),
        obj("SpaDone", id="spaDone", shown=False, position=[-720, 0]),
    ])


# ---- the pony and the rest of the styling scene ---------------------------------------

def read_json(path):
    text = path.read_text()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)


def find(objects, name):
    for root in objects:
        for o in walk(root):
            if o["name"] == name:
                return o
    raise KeyError(name)


def pony_for_styling(hub):
    """The hub's pony rig without its spa pieces, with ids for the hair and the style layers added."""
    pony = copy.deepcopy(find(hub["objects"], "Pony"))
    for o in walk(pony):
        o["children"] = [c for c in o.get("children", [])
                         if c["name"] not in ("HeadSpa", "BodyDrops", "DummyCollider", "DryerHairs") + PONY_STYLING]
        if not o["children"]:
            del o["children"]
    find([pony], "Mane")["id"] = "mane"
    find([pony], "Tail")["id"] = "tail"
    mane = find([pony], "Mane")
    mane["scripts"] = [{"kind": "RotateHelper", "enabled": False, "FinalScale": [0, 0, -6], "loopType": 2,
                        "time": 1.2}]
    pony["parts"] = [{"kind": "MotionMachine", "enabled": False, "machine": {
        "states": [{"name": "Nod", "clip": "StylePonyNod"}]}}]
    pony["children"] += hair_layers()
    return pony


def sound_bank():
    slots = [("DropSound", "SalonDrop"), ("PickSound", "StylePick"), ("CompletionSound", "SalonCompletion"),
             ("CombSound", "StyleComb"), ("rubSound", "SalonRub"), ("GuggleSound", "StyleGuggle")]
    # The styling sounds (StyleGuggle, StyleComb, StylePick) are named in data/catalog/sounds.json.
    voices = [("Voice1", "SalonVoiceYay"), ("Voice2", "SalonVoiceWow"), ("Voice3", "SalonVoiceGood"),
              ("Voice4", "VoiceSoPretty"), ("Voice5", "VoiceGreat")]
    bank = {"kind": "SoundsManagerr", "ExpressionSound": [f"@snd{v}" for v, _ in voices]}
    for slot, _ in slots:
        bank[slot] = f"@snd{slot}"
    children = [obj(s, id=f"snd{s}", parts=[{"kind": "SoundSource", "clip": c}]) for s, c in slots + voices]
    children.append(obj("ButtonSound", id="buttonSound", parts=[{"kind": "SoundSource", "clip": "MenuTap"}]))
    return obj("SoundsManagerr", id="sounds", scripts=[bank], children=children)


def effects():
    return obj("Effects", children=[
        obj("HitEffect", id="hitEffect", parts=[{"kind": "EffectEmitter", "effect": "SalonHit"}]),
        obj("FullScreenEffect", id="fullScreenEffect", position=[0, 0.5],
            parts=[{"kind": "EffectEmitter", "effect": "SalonStars"}]),
        obj("FullScreenEffects", children=[
            obj(n, id=i, position=[0, 0.5], parts=[{"kind": "EffectEmitter", "effect": e}])
            for n, i, e in (("Confetti", "confetti", "SalonConfetti"), ("Stars", "stars", "SalonStars"),
                            ("Hearts", "hearts", "SalonHearts"))]),
    ])


# The companion's fields whose objects only the styling scene has: the boxes, the
# style tools, the colour bars and the colouring screen.
STYLING_SCENE_ONLY = (
    "FirstScrollerpos", "FirstScroller", "FirstScrollerParent", "FirstBox", "BackShine", "FirstBoxParticles", "Box1",
    "Box2", "Box2Pos", "Clothes", "CurrentGirl", "SecondScrollerpos", "SecondScroller", "SecondScrollerParent",
    "SecondBox", "SecondBackShine", "SecondBoxParticles", "ColorButton", "StyleMaskParent", "Dragged",
    "StaitnerTool", "WavyTool", "ScessorMaskParent", "Needle", "AccessoryImage", "ColorBook",
    "ColorTable", "BackButton", "SkipButton", "Bottles", "BottleHand", "MachineHand", "MachineButton", "Juglayers",
    "ColorBrush", "steamParticles", "SatusSlider", "ColorMachine", "GirlMakeuP")


def companion_fields(hub=False):
    """The companion's scene data: the same in both salon scenes, less what the hub does not have."""
    f = {
        "kind": "Level1B",
        "FirstScrollerpos": "@firstScrollerpos", "FirstScroller": "@firstScroller",
        "FirstScrollerParent": "@firstScrollerParent", "FirstBox": "@firstBox", "BackShine": "@backShine",
        "FirstBoxParticles": "@firstBoxParticles", "HitEffect": "@hitEffect", "Box1": "@box1", "Box2": "@box2",
        "Box2Pos": "@box2Pos", "Clothes": "@clothes", "FullScreenEffect": "@stars",
        "CurrentGirl": "@pony", "SecondScrollerpos": "@secondScrollerpos", "SecondScroller": "@secondScroller",
        "SecondScrollerParent": "@secondScrollerParent", "SecondBox": "@secondBox",
        "SecondBackShine": "@secondBackShine", "SecondBoxParticles": "@secondBoxParticles",
        "ColorButton": "@flask", "UniCornHairs": ["@mane", "@fringe"], "StyleMaskParent": "@styleMaskParent",
        "Dragged": "@proxy", "UpperLayer": "@upperLayer", "LowerLayer": "@lowerLayer",
        "StaitnerTool": "@staitnerTool", "WavyTool": "@wavyTool", "statusSlider": "@statusSlider",
        "ScessorMaskParent": "@scessorMaskParent", "Needle": "@needle", "ColorGrid": "@colorGrid1",
        "StyleGrid": "@styleGrid", "AccessorySCroller": "@accessoryList", "AccessoryImage": "@accessoryImage",
        "comb": "@comb", "maskParent2": "@maskParent2", "StylesGrandParent": "@stylesBody",
        "TouchEffect": "@touchEffect", "BrushSprite": "StyleBrush", "CombSprite": "StyleComb",
        "donnnnnnn": "@done2", "ColorBook": "@colorBook", "ColorTable": "@colorTable",
        "BackButton": "@backButton", "SkipButton": "@skipButton",
        "Bottles": ["@bottle0", "@bottle1", "@bottle2"], "BottleHand": "@bottleHand",
        "MachineHand": "@machineHand", "MachineButton": "@machineButton",
        "Juglayers": ["@jugLayer0", "@jugLayer1", "@jugLayer2"], "ColorBrush": "@colorBrush",
        "steamParticles": "@steamParticles", "SatusSlider": "@satusSlider", "ColorMachine": "@colorMachine",
        "GirlMakeuP": "@styleBoxes", "done2": "@done2", "UpperLayer2": "@upperLayer2",
        "LowerLayer2": "@lowerLayer2", "StylePart1": [body_style(s) for s in range(STYLE_COUNT)],
        "ColorGrid2": "@colorBar2", "ColorGrid1": "@colorGrid1",
        "ColorImages": [f"@colorImage{i}" for i in range(len(COLOURS))],
    }
    for s in range(STYLE_COUNT):
        f[f"headColor{s + 1}"] = [body_colour(s, c) for c, _ in COLOURS]
    f.update({"StylesGrandParent2": "@stylesHead", "maskParent3": "@maskParent3",
              "StylePart1N": [head_style(s) for s in range(STYLE_COUNT)], "Tail": "@tail"})
    for s in range(STYLE_COUNT):
        f[f"headColor{s + 1}n"] = [head_colour(s, c) for c, _ in COLOURS]
    f.update({"ColorDoneButton": "@colorDoneButton", "Acess1": "@acess1", "Acess2": "@acess2"})
    if hub:
        f = {k: v for k, v in f.items() if k not in STYLING_SCENE_ONLY}
        # The hub has no colour bars: its one colour grid is the second one too.
        f["ColorGrid2"] = "@colorGrid1"
    return f


def world_styling_objects(hub=False):
    """Top-level objects of styling: the companion, its touch effect and the comb (and in the
    styling scene the colouring screen)."""
    return [
        obj("Level1B", id="styling", scripts=[companion_fields(hub)]),
        obj("StyleEffects", children=[
            obj("TouchEffect", id="touchEffect", parts=[{"kind": "EffectEmitter", "effect": "StyleTouch"}])]),
    ] + ([] if hub else [colouring_world()]) + [
        obj("comb", id="comb", position=[-3.83, -7.19], scale=0.3244, parts=[
            view("StyleComb", COMB_ORDER), {"kind": "HitBox", "enabled": False, "size": [1.0, 1.0]}],
            scripts=[{"kind": "Drag", "isStop": True}]),
    ]


def level1b(hub):
    background = copy.deepcopy(find(hub["objects"], "Background"))
    leftovers = obj("SpaLeftovers", shown=False, children=[
        obj("Tub", id="tub"), obj("Masklayer", id="maskLayer"), obj("ScessorMaskParent", id="scessorMaskParent"),
        obj("waterDropParent", id="waterDrops"), obj("ShamoDropParent", id="shampooDrops"),
        obj("spongeDropParent", id="spongeDrops"), obj("waterDropParent2", id="waterDrops2")])
    salon = {
        "kind": "Level1Manager", "isFirstActivity": True, "toolGrid": "@toolGrid", "toolGrid2": "@toolGrid2",
        "Ponies": ["@pony"], "FullScreenEffects": ["@confetti", "@stars", "@hearts"], "HitEffect": "@hitEffect",
        "FullScreenEffect": "@fullScreenEffect", "dragged": "@proxy", "doneButton": "@spaDone",
        "ToolsGrid": "@toolsGrid", "Tub": "@tub", "StyleGrid": "@styleGrid", "StyleGridPos": "@styleGridPos",
        "StyleGrid2": "@styleGrid2", "Masklayer": "@maskLayer", "ColorBar": "@colorBar", "ColorBar2": "@colorBar2",
        "Box2Lid": "@box2Lid", "ScessorMaskParent": "@scessorMaskParent", "waterDropParent": "@waterDrops",
        "ShamoDropParent": "@shampooDrops", "spongeDropParent": "@spongeDrops", "waterDropParent2": "@waterDrops2",
    }
    proxy = obj("DragProxy", id="proxy", tag="dummy", scripts=[{"kind": "Drag2"}], parts=[
        {"kind": "HitBox", "enabled": False, "size": [0.5, 0.5]},
        {"kind": "PictureView", "drawOrder": COMB_ORDER, "visible": False}])
    return {"objects": [
        copy.deepcopy(find(hub["objects"], "Main Camera")),
        sound_bank(),
        obj("Level1Manager", id="manager", scripts=[salon]),
        background,
        pony_for_styling(hub),
        effects(),
        leftovers,
    ] + world_styling_objects() + [level1b_canvas(), proxy]}


HEADER = ("// Written by data/gen/salon_styling.py; change the generator and run it again.\n"
          "// The styling-only salon: the pony, the style and colour grids, the comb and\n"
          "// brush, the colouring screen with the bottles and the hold-to-run machine,\n"
          "// the style box and the accessories. The UI canvas counts 100 units to a world unit.\n")


def fill_block(text, name, items, leading):
    """Replaces the lines between "// @styling NAME begin" and "// @styling NAME end" of a
    hand-written scene file with the items, one object a line, in a list that goes on after
    them (leading=False) or that has elements before them (leading=True)."""
    pattern = re.compile(r"^( *)// @styling " + name + r" begin[^\n]*\n(.*?)^ *// @styling " + name + r" end[^\n]*\n",
                         re.S | re.M)
    match = pattern.search(text)
    if not match:
        raise SystemExit(f"{LEVEL1.name}: no '// @styling {name} begin' ... end lines")
    indent = match.group(1)
    begin_line = text[match.start():text.index("\n", match.start()) + 1]
    end_line = indent + f"// @styling {name} end\n"
    body = ""
    for item in items:
        line = json.dumps(item)
        body += indent + (", " + line if leading else line + ",") + "\n"
    return text[:match.start()] + begin_line + body + end_line + text[match.end():]


def write(path, data, header=""):
    path.write_text(header + json.dumps(data, indent=1) + "\n")


def write_catalog(path, data, header):
    """One entry a line, so the catalog reads like the hand-written ones."""
    lines = [header + "{"]
    kinds = list(data.items())
    for k, (kind, entries) in enumerate(kinds):
        lines.append(f'  "{kind}": {{')
        items = list(entries.items())
        for i, (name, entry) in enumerate(items):
            comma = "," if i + 1 < len(items) else ""
            lines.append(f"    {json.dumps(name)}: {json.dumps(entry)}{comma}")
        lines.append("  }" + ("," if k + 1 < len(kinds) else ""))
    lines.append("}")
    path.write_text("\n".join(lines) + "\n")


def drawn(data):
    """Every picture of the catalog drawn in the art kit's style (data/art/README.md):
    an SVG under data/art/pony_salon/styling/, and its entry naming it. The shapes
    above stay the source of each picture's size, colour and outline."""
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    import artlib
    import props
    import scene_art
    pictures = {}
    for name, entry in data["pictures"].items():
        k = scene_art.scale_of(entry["size"])
        w, h = entry["size"][0] * k, entry["size"][1] * k
        drawing = props.styling_drawing(name, entry)
        body = drawing(w, h, entry) if drawing else scene_art.auto_picture(entry, w, h)
        rel = f"pony_salon/styling/{name}.svg"
        artlib.write(rel, w, h, body)
        pictures[name] = {"image": "art/" + rel, "size": entry["size"]}
    return dict(data, pictures=pictures)


def main():
    hub = read_json(LEVEL1)
    write_catalog(CATALOG, drawn(catalog()),
                  "// Written by data/gen/salon_styling.py: the salon's style, colour and styling pictures.\n")
    write(LEVEL1B, level1b(hub), HEADER)
    if "--hub" in sys.argv:
        text = LEVEL1.read_text()
        text = fill_block(text, "objects", world_styling_objects(hub=True), leading=False)
        text = fill_block(text, "pony", hair_layers(), leading=True)
        text = fill_block(text, "canvas", shared_canvas_objects(), leading=False)
        LEVEL1.write_text(text)


if __name__ == "__main__":
    main()
