#!/usr/bin/env python3
"""Writes the hair style and colour scene, data/scenes/girl_salon/HairStyle.json:

    python3 data/gen/girl_hair_style.py

The scene repeats itself a lot (eighteen mask pieces, ten style items, six
colours, twenty picture tables), so it is written from the few numbers
below. Its pictures come from data/gen/girl_salon_art.py. Standard library
only; the output is committed.
"""

import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "scenes" / "girl_salon" / "HairStyle.json"

STYLES = 10        # five in each list
COLOURS = 6
STYLES_PER_LIST = 5

# The girl, drawn at this scale; her parts in her own units (the art kit's rig).
GIRL_AT = [0.3, -0.3]
GIRL_SCALE = 1.45
HEAD_AT = [0, 1.35]          # the face, and the front hair over it
SECOND_OFFSET = [0, -1.0]    # the second pictures' frame, from the front one

# The mask pieces over the hair, world units: a grid the comb or brush rubs.
PIECE_COLUMNS = [-0.9, 0.3, 1.5]
PIECE_ROWS = [3.3, 2.1, 0.9, -0.3, -1.5, -2.7]
PIECE_BOX = [1.0, 1.0]
PIECE_MASK = [1.8, 1.8]


def front(style, colour):
    return f"GirlStyleFront{style}_{colour}"


def second(style, colour):
    return f"GirlStyleSecond{style}_{colour}"


def own_colour(style):
    return style % COLOURS


def view(picture, order, **more):
    part = {"kind": "PictureView", "picture": picture, "drawOrder": order}
    part.update(more)
    return part


def girl():
    return {
        "name": "Girl", "position": GIRL_AT, "scale": [GIRL_SCALE, GIRL_SCALE, 1],
        "children": [
            {"name": "Body", "position": [0, -1.1], "parts": [view("GirlTailMia", 10)]},
            {"name": "Face", "position": HEAD_AT, "parts": [view("GirlStyleFace", 20)]},
            # The overlay: the new look, only where the touched pieces' masks lie.
            {"name": "FrontHair", "id": "frontHair", "position": HEAD_AT,
             "parts": [view(front(0, 0), 31, maskMode="insideMasks", tintColor=[1, 1, 1, 0])],
             "children": [
                 {"name": "WornHair", "id": "wornHair", "parts": [view(front(0, 0), 30)],
                  "children": [{"name": "WornSecond", "id": "downLayer", "position": SECOND_OFFSET,
                                "parts": [view(second(0, 0), 27)]}]},
                 {"name": "NewSecond", "shown": False, "position": SECOND_OFFSET,
                  "parts": [view(None, 29, maskMode="insideMasks")]},
             ]},
            # Placement anchors the passes set; nothing is drawn on them.
            {"name": "FrontPos", "id": "frontPos", "position": [0.18, -0.49]},
            {"name": "DownPos", "id": "downPos", "position": [0, -1.0]},
            {"name": "UpperLayerPosition", "id": "upperLayer", "position": [0.54, 0.17]},
        ]}


def pieces():
    children = []
    for y in PIECE_ROWS:
        for x in PIECE_COLUMNS:
            children.append({"name": "Piece", "tag": "mask", "position": [x, y],
                             "parts": [{"kind": "HitBox", "enabled": False, "size": PIECE_BOX},
                                       {"kind": "RevealMask", "enabled": False, "shape": "ellipse",
                                        "size": PIECE_MASK}]})
    return {"name": "MaskParent", "id": "maskParent", "children": children}


def button(name, picture, size, position, calls, scripts=None, **more):
    obj = {"name": name, "position": position,
           "parts": [{"kind": "UiPicture", "picture": picture, "size": size},
                     {"kind": "UiButton", "onClick": calls}]}
    obj.update(more)
    if scripts:
        obj["scripts"] = scripts
    return obj


def manager_call(method):
    return [{"target": "@manager", "script": "level2HairManager", "method": method}]


def load_call(target, scene):
    return [{"target": target, "script": "SceneLoadButton", "method": "LoadScene", "arg": scene}]


CELL = [130, 130]
ITEM_STEP = 145


def style_grid(name, grid_id, content_id, scroller_id, first_style, parked):
    holders = []
    for i in range(STYLES_PER_LIST):
        style = first_style + i
        holders.append({
            "name": "Holder", "position": [0, 290 - ITEM_STEP * i],
            "children": [{
                "name": str(style),
                "parts": [{"kind": "UiPicture", "picture": "GirlStyleCell", "size": CELL},
                          {"kind": "UiButton", "onClick": manager_call("SelectStyle")}],
                "children": [{"name": "Look", "position": [0, -4],
                              "parts": [{"kind": "UiPicture", "picture": f"GirlStyleThumb{style}",
                                         "size": [108, 144], "pointerTarget": False}]}]}]})
    return {
        "name": name, "id": grid_id, "position": parked,
        "parts": [{"kind": "UiPicture", "picture": "GirlStylePanel", "size": [280, 760], "pointerTarget": False}],
        "children": [{
            "name": "List", "id": scroller_id,
            "parts": [{"kind": "UiScrollView", "size": [260, 740], "scrollHorizontal": False,
                       "content": "@" + content_id, "contentSize": [260, 740]}],
            "children": [{"name": "Content", "id": content_id, "children": holders}]}]}


def colour_grid(parked):
    items = [{"name": str(c), "position": [0, 250 - 100 * c],
              "parts": [{"kind": "UiPicture", "picture": f"GirlStyleColour{c}", "size": [72, 80]},
                        {"kind": "UiButton", "onClick": manager_call("SelectColor")}]}
             for c in range(COLOURS)]
    return {
        "name": "ColorGrid", "id": "colorGrid", "position": parked,
        "parts": [{"kind": "UiPicture", "picture": "GirlStyleColorPanel", "size": [130, 640], "pointerTarget": False}],
        "children": [{
            "name": "List", "id": "colorScroller",
            "parts": [{"kind": "UiScrollView", "size": [120, 620], "scrollHorizontal": False,
                       "content": "@colorContent", "contentSize": [120, 620]}],
            "children": [{"name": "Content", "id": "colorContent", "children": items}]}]}


PULSE = {"kind": "ScaleHelper2", "FinalScale": [1.15, 1.15, 1], "easeType": 14, "loopType": 2, "time": 0.6}
SWAY = {"kind": "RotateHelper", "FinalScale": [0, 0, 14], "easeType": 14, "loopType": 2, "time": 0.6}

GRID_SHOWN = [660, -20]
GRID_PARKED = [1150, -20]
COLOUR_SHOWN = [365, -20]
COLOUR_PARKED = [365, -900]


def canvas():
    return {
        "name": "Canvas", "scale": 0.01,
        "children": [
            {"name": "ProgressBar", "id": "statusSlider", "position": [30, 392],
             "parts": [{"kind": "UiSlider", "size": [460, 30], "fillColour": "#FF6FA8", "backColour": "#FFFFFFCC"}]},
            # Where the lists stand and where a style list waits.
            {"name": "GridPos", "id": "gridPos", "position": GRID_SHOWN},
            {"name": "GridBackPos", "id": "gridbackPos", "position": GRID_PARKED},
            {"name": "ColorPos", "id": "colorPos", "position": COLOUR_SHOWN},
            style_grid("FrontHairGrid", "frontGrid", "frontContent", "frontScroller", 0, GRID_PARKED),
            style_grid("BackHairGrid", "backGrid", "backContent", "backScroller", STYLES_PER_LIST, GRID_PARKED),
            colour_grid(COLOUR_PARKED),
            button("FrontButton", "GirlStyleFrontButton", [120, 120], [-770, 190], manager_call("fronthair"),
                   [PULSE], id="frontBtn"),
            button("BackButton", "GirlStyleBackButton", [120, 120], [-770, 30], manager_call("backhair"),
                   [PULSE], id="backBtn"),
            button("ColorButton", "GirlStyleColorButton", [120, 120], [-770, -130], manager_call("colorGridIn"),
                   [SWAY], id="colorBtn"),
            button("HomeButton", "IconHome", [100, 100], [-800, 355], load_call("@self", "MainPage"),
                   [{"kind": "SceneLoadButton"}]),
            button("BoardButton", "IconBack", [100, 100], [-680, 355], load_call("@self", "selectionPage"),
                   [{"kind": "SceneLoadButton"}]),
        ]}


def tables():
    fields = {}
    for style in range(STYLES):
        suffix = "" if style == 0 else str(style)
        front_name = "frontHairColor" + suffix
        second_name = "lowerlayerColor" if style == 0 else "lowerHairColor" + suffix
        fields[front_name] = [front(style, c) for c in range(COLOURS)]
        fields[second_name] = [second(style, c) for c in range(COLOURS)]
    return fields


def manager():
    fields = {
        "kind": "level2HairManager",
        "colorPos": "@colorPos", "gridPos": "@gridPos", "gridbackPos": "@gridbackPos",
        "fronthairGrid": "@frontGrid", "backthairGrid": "@backGrid",
        "frontBtn": "@frontBtn", "backBtn": "@backBtn", "colorGrid": "@colorGrid", "colorBtn": "@colorBtn",
        "hairFrontlayer": [front(s, own_colour(s)) for s in range(STYLES)],
        "hairDownlayer": [second(s, own_colour(s)) for s in range(STYLES)],
        "hairCurlingLayer": [second(s, own_colour(s)) for s in range(STYLES)],
        "FrontHair": "@frontHair",
        "Comb": "@comb",
        "colorScroller": "@colorScroller", "frontScroller": "@frontScroller", "backScroller": "@backScroller",
        "statusSlider": "@statusSlider",
        "MaskParent": "@maskParent",
        "downLayer": "@downLayer",
        "fullScreenEffect": "@fullScreen",
        "completeionSound": "@completeSound",
        # The anchors carry nothing drawn: every style's pictures share one frame.
        "FronthairPos": [[0.18, -0.49, 0]] * STYLES,
        "downLayerPos": [[0, -1.0, 0]] * STYLES,
        "frontPos": "@frontPos", "downPos": "@downPos",
        "brush": "@brush",
        "statenerTool": "@brush",
        "UpperLayerPsition": "@upperLayer",
    }
    fields.update(tables())
    return {"name": "level2HairManager", "id": "manager", "scripts": [fields]}


def scene():
    objects = [
        {"name": "Main Camera", "position": [0, 0, -10], "parts": [{"kind": "ViewCamera", "zoom": 5}]},
        {"name": "Wall", "parts": [view("GirlStyleWall", -20)]},
        {"name": "Stool", "position": [0.3, -4.45], "parts": [view("GirlStyleStool", 5)]},
        girl(),
        pieces(),
        # After the pieces in scene order, so that a press on a tool over the
        # hair takes the tool.
        {"name": "Comb", "id": "comb", "position": [-20, 0, 0],
         "parts": [view("GirlStyleComb", 50), {"kind": "HitBox", "enabled": False, "size": [1.2, 0.8]}],
         "scripts": [{"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1.12, 1.12, 1], "loopType": 2,
                      "time": 0.5},
                     {"kind": "lvl2hairDrag"}],
         "children": [{"name": "Sparkle", "position": [0, 0.2],
                       "parts": [{"kind": "EffectEmitter", "effect": "GirlStyleCombSparkle"}]}]},
        {"name": "brushCollider", "id": "brush", "position": [-20, 0, 0],
         "parts": [view("GirlStyleBrush", 50), {"kind": "HitBox", "size": [0.8, 1.0]}],
         "scripts": [{"kind": "lvl2hairDrag"}]},
        {"name": "FullScreenEffect", "id": "fullScreen", "position": [0, 0.5],
         "parts": [{"kind": "EffectEmitter", "effect": "GirlStyleFlourish"}]},
        {"name": "Sounds", "children": [
            {"name": "Complete", "id": "completeSound", "parts": [{"kind": "SoundSource", "clip": "Fanfare"}]},
            {"name": "Music", "parts": [{"kind": "SoundSource", "clip": "GirlMusic", "loop": True,
                                         "playWhenShown": True, "volume": 0.4}]}]},
        canvas(),
        manager(),
    ]
    return {"objects": objects}


HEADER = """// Written by data/gen/girl_hair_style.py: run it again after changing it.
// The hair style and colour scene: the girl in the middle, the comb and the
// brush on her left, the three list buttons, home and the way back to the
// level board on the far left, the colour list and the style lists sliding
// in on the right. Nothing sits in the top 0.7 units, the ad banner's strip.
"""


def main():
    OUT.write_text(HEADER + json.dumps(scene(), indent=1) + "\n")
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
