#!/usr/bin/env python3
"""Writes the care day's hygiene scene files under data/scenes/care_day/:
the bath "WashroomSpa" (WashroomSpa.json), tooth brushing "BrushLevel"
(BrushLevel.json) and the toilet "comotLevel" (comotLevel.json).

    python3 data/gen/care_day_scenes.py

The pictures are drawn by data/gen/care_day_bath_art.py,
data/gen/care_day_brush_art.py and data/gen/care_day_feeding_art.py (the
kitten); clips, machines and effects are in data/catalog/care_day_bath.json
and care_day_brush.json; the sounds are the game's shared ones.
World objects are in world units. The UI canvas hangs under the camera and
counts one unit to a pixel of the 1280 x 720 screen at every zoom.
Standard library only; the output is committed.
"""

import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "scenes" / "care_day"


def o(name, **kw):
    d = {"name": name}
    for k in ("id", "tag", "shown", "position", "rotation", "scale", "parts", "scripts", "children"):
        if kw.get(k) is not None:
            d[k] = kw[k]
    return d


def pv(picture, order=0, **kw):
    d = {"kind": "PictureView", "picture": picture, "drawOrder": order}
    d.update(kw)
    return d


def hb(size, **kw):
    d = {"kind": "HitBox", "size": size}
    d.update(kw)
    return d


def uip(picture, size, **kw):
    d = {"kind": "UiPicture", "picture": picture, "size": size}
    d.update(kw)
    return d


def call(target, script, method, arg=None):
    d = {"target": target, "script": script, "method": method}
    if arg is not None:
        d["arg"] = arg
    return d


CLICK = call("@buttonSound", "SoundSource", "play")


def button(name, oid, at, picture, *calls, shown=None, size=110):
    return o(name, id=oid, shown=shown, position=at,
             parts=[uip(picture, [size, size], pointerTarget=True), {"kind": "UiButton", "onClick": list(calls) + [CLICK]}])


def snd(clip, **kw):
    d = {"kind": "SoundSource", "clip": clip}
    d.update(kw)
    return d


def fx(effect):
    return {"kind": "EffectEmitter", "effect": effect}


def scale_hint(final, time=0.5, enabled=True, loop=2):
    d = {"kind": "ScaleHelper2", "FinalScale": final, "loopType": loop, "time": time}
    if not enabled:
        d["enabled"] = False
    return d


def rotate_hint(final, time=0.4, enabled=True):
    d = {"kind": "RotateHelper", "FinalScale": final, "loopType": 2, "time": time}
    if not enabled:
        d["enabled"] = False
    return d


def hand(name, oid, at, tilt=0, scale=0.7):
    """A hint hand: the object stands where the fingertip points."""
    return o(name, id=oid, shown=False, position=at,
             children=[o("Look", position=[0.12 * scale, -0.5 * scale], rotation=tilt, scale=scale,
                         parts=[pv("FeedingHand", 40)], scripts=[scale_hint([scale * 1.12] * 3, 0.45)])])


VOICES = ["VoiceYay", "VoiceWow", "VoiceWellDone", "VoiceSoPretty", "VoiceGreat"]


def sound_bank(slots):
    """slots: (field, clip, loop) in order; the voice clips are added."""
    script = {"kind": "SoundsManagerr"}
    children = []
    for field, clip, loop in slots:
        script[field] = f"@snd{field}"
        children.append(o(field, id=f"snd{field}", parts=[snd(clip, loop=True) if loop else snd(clip)]))
    script["ExpressionSound"] = [f"@sndVoice{i + 1}" for i in range(len(VOICES))]
    for i, clip in enumerate(VOICES):
        children.append(o(f"Voice{i + 1}", id=f"sndVoice{i + 1}", parts=[snd(clip)]))
    children.append(o("ButtonSound", id="buttonSound", parts=[snd("Tap")]))
    return o("SoundsManagerr", id="sounds", scripts=[script], children=children)


# ---- writing --------------------------------------------------------------------


def emit(v, indent):
    pad = " " * indent
    if isinstance(v, dict) and "name" in v:
        head = {k: v[k] for k in v if k not in ("parts", "scripts", "children")}
        line = pad + json.dumps(head, separators=(", ", ": "))[:-1]
        lines = [line]
        for key in ("parts", "scripts"):
            if key in v:
                lines[-1] += f', "{key}": ' + json.dumps(v[key], separators=(", ", ": "))
        if "children" in v:
            lines[-1] += ', "children": ['
            for i, c in enumerate(v["children"]):
                lines.append(emit(c, indent + 2) + ("," if i < len(v["children"]) - 1 else ""))
            lines.append(pad + "  ]}")
        else:
            lines[-1] += "}"
        return "\n".join(lines)
    return pad + json.dumps(v)


def write_scene(file_name, comment, objects):
    out = ["{"] + [f"    // {c}" for c in comment]
    out.append("    // Written by data/gen/care_day_scenes.py: edit the script and run it again.")
    out.append('    "objects": [')
    for i, ob in enumerate(objects):
        out.append(emit(ob, 4) + ("," if i < len(objects) - 1 else ""))
    out.append("    ]")
    out.append("}")
    (OUT / file_name).write_text("\n".join(out) + "\n")


# ---- the kitten ---------------------------------------------------------------------
# The feeding scene's kitten with a unicorn horn. Head (0, 1.55), body (0, -0.7).

def kitten_parts(head_children):
    return [
        o("Tail", position=[1.35, -0.55], rotation=-20, parts=[pv("FeedingKittyTail", 2)]),
        o("Body", position=[0, -0.7], parts=[pv("FeedingKittyBody", 3)]),
        o("Head", position=[0, 1.55], parts=[pv("FeedingKittyHead", 5)], children=head_children),
    ]


# ---- the bath ---------------------------------------------------------------------------
# Kitty1 stands at (0, -0.5), sinks to (0, -1.1) after the foam, scale 0.75:
# its head is round (0, 0.06), the horn round (0, 1.26), the rim of the tub
# at y -1.5. The wash pieces hang under the kitten, in its own units.

BODY_SPOTS = [(-0.95, 2.25), (0.95, 2.25), (-1.25, 1.3), (1.25, 1.3), (-1.05, -0.1), (1.05, -0.1),
              (-0.4, -0.25), (0.4, -0.25)]
HORN_SPOTS = [(0, 2.65), (0, 3.15), (0, 3.65)]
GERM_SPOTS = [(-0.5, -0.65), (0, -0.65), (0.5, -0.65), (-0.45, 0.0), (0, 0.05), (0.45, 0.0)]


def pieces(name, oid, tag, spots, picture, order, scale=1.0, box=(0.7, 0.6), dy=0.0):
    children = [o(f"{name}{i}", tag=tag, position=[x, y + dy], scale=scale,
                  parts=[pv(picture, order, visible=False), hb(list(box))])
                for i, (x, y) in enumerate(spots)]
    return o(name, id=oid, shown=False, children=children)


def grid_tool(name, oid, at, picture, hint, box_on, in_hand=None):
    children = []
    if in_hand:
        children.append(o(in_hand[0], shown=False, position=in_hand[1],
                          parts=[uip(in_hand[2], [120, 120], pointerTarget=False)]))
    return o(name, id=oid, tag="Bigger", position=at, scale=0.64,
             parts=[uip(picture, [120, 120], pointerTarget=False), hb([120, 120], enabled=box_on)],
             scripts=[hint, {"kind": "SpaDrag"}], children=children or None)


def pourer(name, oid, at, look, look_size, stream, stream_at, stream_scale, box, stream_first=False, stream_order=29):
    look_child = o("Look", parts=[pv(look, 30)])
    stream_child = o("Stream", shown=False, position=stream_at, scale=stream_scale, parts=[pv(stream, stream_order)])
    children = [stream_child, look_child] if stream_first else [look_child, stream_child]
    return o(name, id=oid, position=at,
             parts=[hb(box), {"kind": "MotionMachine", "machine": "BathBottlePour", "enabled": False}],
             scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}], children=children)


def bath():
    manager = {
        "kind": "TubManager", "shower": "@shower", "IndicationHand": "@indicationHand",
        "FullScreenEffect": "@fullScreenEffect", "waterLayer": "@waterLayer", "foamLiquid": "@foamLiquid",
        "Kitty1": "@kitty", "GridParent": "@gridParent", "SoapBubbleParent": "@soapBubbles",
        "WaterDropParent": "@waterDrops", "GridPos": "@gridPos", "earButton": "@earButton",
        "RubbingEffect": "@rubbingEffect", "StatusSlider": "@statusSlider", "ShowerTool": "@gridShower",
        "TowelTool": "@gridTowel", "HornLiquid": "@hornLiquid", "HOrnHand": "@hornHand",
        "HornSoapParent": "@hornSoap", "SoapTool": "@gridSoap", "HornWaterDropParent": "@hornDrops",
        "Wrinkles": "@wrinkles", "Wrinkles2": "@wrinkles2", "OilBottle": "@oilBottle",
        "wrinkleN1": "@wrinkle1", "wrinkleN2": "@wrinkle2", "EarZoom": "@earZoom", "EarTool": "@earTool",
        "tub": "@tub", "machine": "@machine", "machineButton": "@machineButton",
        "SatusSlider": "@satusSlider", "doneButton": "@doneButton",
    }
    tub_call = lambda m: call("@manager", "TubManager", m)  # noqa: E731
    spa_call = lambda m, a=None: call("@manager", "SpaManager", m, a)  # noqa: E731

    head = [
        o("Mouth", position=[0, -0.8], parts=[pv("FeedingKittyMouth", 8)]),
        o("horn", id="horn", position=[0, 1.6], parts=[pv("BathHorn", 6), hb([0.8, 1.5])]),
        o("Wrinkles", id="wrinkles", shown=False, children=[
            o("Wrinkle", id="wrinkle1", tag="wrinkle", position=[-0.75, -0.45],
              parts=[pv("BathWrinkle", 7), hb([0.8, 0.5])],
              children=[o("Line", position=[0.05, -0.28], scale=0.6, parts=[pv("BathWrinkle", 7)])])]),
        o("Wrinkles2", id="wrinkles2", shown=False, children=[
            o("Wrinkle2", id="wrinkle2", tag="wrinkle2", position=[0.75, -0.45],
              parts=[pv("BathWrinkle", 7, mirrorX=True), hb([0.8, 0.5])])]),
    ]
    kitty = o("Kitty1", id="kitty", position=[0, -0.5], scale=0.75, children=kitten_parts(head) + [
        pieces("SoapBubbles", "soapBubbles", "mask", BODY_SPOTS, "BathSoapBubble", 14),
        pieces("WaterDrops", "waterDrops", "mask2", BODY_SPOTS, "BathWaterDrop", 15, dy=-0.12),
        pieces("HornSoap", "hornSoap", "mask3", HORN_SPOTS, "BathSoapBubble", 14, scale=0.7, box=(0.6, 0.55)),
        pieces("HornDrops", "hornDrops", "mask4", HORN_SPOTS, "BathWaterDrop", 15, scale=0.7, box=(0.6, 0.55)),
    ])

    tub = o("Tub", id="tub", position=[0, -2.45], children=[
        o("TubBack", position=[0, 0.85], parts=[pv("BathTubBack", 0)]),
        o("Water", id="waterLayer", position=[0, 0.75], scale=0,
          parts=[pv("BathWater", 10)], scripts=[scale_hint([1, 1, 1], 3.0, enabled=False, loop=0)]),
        # Its box is the tub's opening, above the rim: the water goes in from there.
        o("tubfront", position=[0, -0.3], parts=[pv("BathTubFront", 11), hb([5.4, 0.9], offset=[0, 1.75])]),
    ])

    shower = o("shower", id="shower", position=[-8, -2.2],
               parts=[hb([0.9, 0.8], offset=[0, -0.2]), {"kind": "ClipPlayer", "clips": ["BathShowerPour"]}],
               scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}],
               children=[o("Head", parts=[pv("BathShowerHead", 30)]),
                         o("Spray", shown=False, position=[0.05, -1.5], parts=[pv("BathShowerSpray", 9)])])

    ear_zoom = o("EarZoom", id="earZoom", shown=False, position=[0, 0.85], scale=0.95,
                 parts=[pv("BathEarZoom", 50)],
                 children=[o(f"Germ{i}", tag="germs", position=[x, y], scale=0.7,
                             parts=[pv("BathGerm", 51), hb([0.6, 0.6])]) for i, (x, y) in enumerate(GERM_SPOTS)])

    machine = o("Machine", id="machine", shown=False, position=[0.84, -2.3], children=[
        o("Base", position=[0, -0.95], parts=[pv("BathMachineBase", 9)]),
        o("Seat", position=[0, 0.4], parts=[pv("BathMachineSeat", 1)]),
        o("BuzzL", shown=False, position=[-2.1, 0.3], parts=[pv("BathMachineBuzz", 9, mirrorX=True)]),
        o("BuzzR", shown=False, position=[2.1, 0.3], parts=[pv("BathMachineBuzz", 9)]),
    ])

    canvas = o("Canvas", id="canvas", position=[0, 0, 10], scale=0.01,
               scripts=[{"kind": "ScreenCanvas", "designZoom": 3.6}], children=[
        o("StatusSlider", id="statusSlider", shown=False, position=[0, 275],
          parts=[{"kind": "UiSlider", "size": [500, 34], "fillColour": "#5BC236", "backColour": "#E8F5E9"}]),
        o("SatusSlider", id="satusSlider", shown=False, position=[0, 275],
          parts=[{"kind": "UiSlider", "size": [500, 34], "fillColour": "#FF8FC8", "backColour": "#FCE4EC"}]),
        button("HomeButton", "homeButton", [-570, 255], "IconHome", spa_call("Home")),
        button("BackButton", "backButton", [-450, 255], "IconBack", tub_call("back")),
        button("DoneButton", "doneButton", [570, 255], "IconNext", tub_call("Next"), shown=False),
        button("EarButton", "earButton", [216, 110], "BathEarIcon", tub_call("ShowEarZoom"), shown=False, size=100),
        o("MachineButton", id="machineButton", shown=False, position=[-188, -72],
          parts=[uip("FeedingMachineButton", [130, 130], pointerTarget=True),
                 {"kind": "PressTrigger", "onPress": [tub_call("StartMachine")], "onRelease": [tub_call("StopMachine")]}],
          children=[o("Mark", parts=[uip("FeedingMarkPush", [70, 70], pointerTarget=False)])]),
        o("GridPos", id="gridPos", position=[540, -60]),
        o("GridParent", id="gridParent", position=[900, -60], children=[
            o("ListBack", parts=[uip("BathListBack", [170, 540], pointerTarget=False)]),
            grid_tool("Gridsoap", "gridSoap", [0, 170], "BathSoap", scale_hint([0.75, 0.75, 1], enabled=False), True),
            grid_tool("gridShower", "gridShower", [0, 0], "BathHandShower", rotate_hint([0, 0, 15], enabled=False),
                      False, ("Spray", [-70, -40], "BathHandSpray")),
            grid_tool("gridTowel", "gridTowel", [0, -170], "BathTowel", scale_hint([0.75, 0.75, 1], enabled=False),
                      False, ("Rub", [0, 0], "BathTowelRub")),
        ]),
    ])

    objects = [
        o("Main Camera", id="camera", position=[0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": 2.2}],
          children=[canvas, o("FullScreenEffect", id="fullScreenEffect", position=[0, 0.5, 10],
                              parts=[fx("FeedingConfetti")])]),
        sound_bank([("DropSound", "Drop", False), ("ShowerSound", "Shower", True), ("ShampoSound", "Foam", True),
                    ("rubSound", "Rub", False), ("GuggleSound", "Bloop", False), ("MachineSound", "Machine", True),
                    ("CompletionSound", "Fanfare", False)]),
        o("TubManager", id="manager", scripts=[manager, {"kind": "SpaManager"}]),
        o("Room", parts=[pv("BathRoom", -20)]),
        tub,
        kitty,
        machine,
        shower,
        pourer("foamLiquid", "foamLiquid", [-8, -2.2], "BathFoamBottle", None, "BathFoamPour", [0.75, -0.95], 1.0,
               [1.0, 1.4], stream_order=9),
        pourer("HornLiquid", "hornLiquid", [8, 0.8], "BathHornLiquid", None, "BathLiquidPour", [0.55, -0.6], 0.6,
               [0.8, 1.2]),
        pourer("oilBottle", "oilBottle", [8, -0.13], "BathOilBottle", None, "BathOilPour", [0.4, -0.45], 0.45,
               [0.5, 0.96], stream_first=True),
        ear_zoom,
        o("earCollider", id="earTool", position=[8, 0.78],
          parts=[pv("BathCottonBud", 52), hb([0.34, 0.45], offset=[0, 0.28])],
          scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}]),
        hand("IndicationHand", "indicationHand", [-1.6, -1.0], tilt=10),
        hand("HOrnHand", "hornHand", [0.45, 1.1], tilt=20, scale=0.55),
        o("RubbingEffect", id="rubbingEffect", parts=[fx("BathBubbles")]),
    ]
    write_scene("WashroomSpa.json", [
        "The bath: the kitten stands in the tub; the shower fills it, the foam goes in,",
        "then the tool list on the right soaps, rinses and dries the body and the horn,",
        "the hand shower washes the wrinkles off, the oil goes on, the ear button opens",
        "the ear close-up with its germs, and the kitten sits on the vibrating machine.",
    ], objects)


def scene_buttons(home, back, extra=()):
    return [button("HomeButton", "homeButton", [-570, 255], "IconHome", home),
            button("BackButton", "backButton", [-450, 255], "IconBack", back)] + list(extra)


def camera(zoom=3.6):
    return o("Main Camera", id="camera", position=[0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": zoom}],
             children=[o("FullScreenEffect", id="fullScreenEffect", position=[0, 0.5, 10], parts=[fx("FeedingConfetti")])])


# ---- tooth brushing ------------------------------------------------------------------------
# Kitty1 at (0, -1.1), scale 1: the mouth at (0, -0.35), the counter's top at y -1.8.

# Far enough apart that the towel dries one at a time.
DRY_SPOTS = [(-1.0, 0.5), (0, 0.6), (1.0, 0.5), (-1.05, -0.45), (0, -0.35), (1.05, -0.45)]


def brushing():
    manager = {
        "kind": "BrushLevel", "Brush": "@brush", "past": "@paste", "FullScreenEffect": "@fullScreenEffect",
        "HitEffect": "@hitEffect", "Towel": "@towel", "Guggles": ["@gargle0", "@gargle1"],
        "waterSplash": "@waterSplash", "StatusSlider": "@statusSlider", "Bubbleparti": "@bubbles",
        "OpenMouth": "@openMouth", "Glass": "@glass", "DoneButton": "@doneButton",
    }
    bl = lambda m: call("@manager", "BrushLevel", m)  # noqa: E731
    head = [
        o("Mouth", position=[0, -0.8], parts=[pv("FeedingKittyMouth", 8)]),
        o("Horn", position=[0, 1.6], parts=[pv("BathHorn", 6)]),
        o("OpenMouth", id="openMouth", shown=False, position=[0, -0.78], parts=[pv("BrushOpenMouth", 9)]),
        o("Gargle0", id="gargle0", shown=False, position=[0, -0.72], parts=[pv("BrushGargle0", 9)]),
        o("Gargle1", id="gargle1", shown=False, position=[0, -0.72], parts=[pv("BrushGargle1", 9)]),
        o("MouthCollider", position=[0, -0.8], parts=[hb([1.2, 0.9])]),
        o("WaterSplash", id="waterSplash", shown=False,
          children=[o(f"Drop{i}", tag="sp", position=[x, y], parts=[pv("BathWaterDrop", 10), hb([0.5, 0.6])])
                    for i, (x, y) in enumerate(DRY_SPOTS)]),
    ]
    objects = [
        camera(),
        sound_bank([("DropSound", "Drop", False), ("rubSound", "Teeth", False), ("ShampoSound", "Foam", True),
                    ("LiquadSound", "Drink", False), ("CompletionSound", "Fanfare", False)]),
        o("BrushLevel", id="manager", scripts=[manager]),
        o("Room", parts=[pv("BathRoom", -20)]),
        o("Kitty1", id="kitty", position=[0, -1.1], children=kitten_parts(head)),
        o("Counter", position=[0, -2.9], parts=[pv("BrushCounter", 12)]),
        o("brush", id="brush", position=[8, -1.95],
          parts=[pv("BrushToothbrush", 20), hb([1.6, 0.5])],
          scripts=[scale_hint([1.1, 1.1, 1], 0.45, enabled=False), {"kind": "SpaDrag", "isStop": True}],
          children=[o("Paste", shown=False, position=[-0.64, 0.3], parts=[pv("BrushPaste", 21)])]),
        o("toothPast", id="paste", position=[-8, -1.82],
          parts=[hb([1.3, 0.65]), {"kind": "MotionMachine", "machine": "BrushSqueeze", "enabled": False}],
          scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}],
          children=[o("Look", parts=[pv("BrushPasteTube", 20)])]),
        o("Glass", id="glass", position=[0, -5.5],
          parts=[hb([0.8, 1.1]), {"kind": "MotionMachine", "machine": "BrushDrink", "enabled": False}],
          scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}],
          children=[o("Look", parts=[pv("BrushGlass", 22)],
                      children=[o("Water", position=[0, -0.12], parts=[pv("BrushGlassWater", 21)])])]),
        o("Towel", id="towel", position=[8, -1.72], parts=[pv("BathTowel", 20), hb([1.0, 0.9])],
          scripts=[scale_hint([1.08, 1.08, 1], 0.5), {"kind": "SpaDrag"}]),
        o("Bubbleparti", id="bubbles", position=[0, -0.35], parts=[fx("BrushFoam")]),
        o("HitEffect", id="hitEffect", parts=[fx("FeedingSparkle")]),
        o("Canvas", id="canvas", scale=0.01, children=[
            o("StatusSlider", id="statusSlider", shown=False, position=[0, 275],
              parts=[{"kind": "UiSlider", "size": [500, 34], "fillColour": "#5BC236", "backColour": "#E8F5E9"}]),
        ] + scene_buttons(bl("home"), bl("back"),
                          [button("DoneButton", "doneButton", [570, 255], "IconNext", bl("Next"), shown=False)])),
    ]
    write_scene("BrushLevel.json", [
        "Tooth brushing: the tube squeezes paste onto the brush, the brush brushes at",
        "the mouth, the glass of water rinses it, the towel dries six drops off the face.",
    ], objects)


# ---- the toilet -------------------------------------------------------------------------------
# The booth round (0.63, -0.3); the pet stands at (-3.36, -2.33) at scale 0.37.

def toilet():
    manager = {
        "kind": "ComotLevel", "curtain": "@curtain", "kitty1": "@kitty", "HitEffect": "@hitEffect",
        "clockpanel": "@clock", "unicornHand": "@hand", "tissue": "@tissue",
        "fullScreenEffect": "@fullScreenEffect",
    }
    cl = lambda m: call("@manager", "ComotLevel", m)  # noqa: E731
    head = [o("Mouth", position=[0, -0.8], parts=[pv("FeedingKittyMouth", 8)]),
            o("Horn", position=[0, 1.6], parts=[pv("BathHorn", 6)])]
    objects = [
        camera(),
        sound_bank([("DropSound", "Drop", False), ("GuggleSound", "Bloop", False), ("SecssorSound", "Swish", False),
                    ("DryerSound", "Chime", False), ("CombSound", "Knock", False),
                    ("CompletionSound", "Fanfare", False)]),
        o("ComotLevel", id="manager", scripts=[manager]),
        o("Room", parts=[pv("BathRoom", -20)]),
        o("Booth", position=[0.63, -0.3], parts=[pv("ToiletBooth", 0)]),
        o("Bowl", position=[0.63, -1.2], parts=[pv("ToiletBowl", 1)]),
        o("Kitty1", id="kitty", position=[-3.36, -2.33], scale=0.37, children=kitten_parts(head)),
        # The curtain hangs from the booth's left edge: scaled in x it opens to a strip there.
        o("Curtain", id="curtain", position=[-0.87, -0.25], scale=[0.2, 1, 1],
          scripts=[scale_hint([1, 1, 1], 0.5, enabled=False, loop=0)],
          children=[o("Look", position=[1.5, 0], parts=[pv("ToiletCurtain", 15)])]),
        o("ClockPanel", id="clock", shown=False, position=[3.4, -0.1], parts=[pv("ToiletClock", 18)],
          children=[o("Pivot", position=[0, -0.06], scripts=[{"kind": "Rotate", "speed": -6}],
                      children=[o("Hand", position=[0, 0.3], parts=[pv("ToiletClockHand", 19)])])]),
        o("handj", id="hand", shown=False, position=[-0.95, -0.5], rotation=-90,
          parts=[pv("FeedingKittyPaw", 16), hb([0.8, 1.0])],
          children=[o("Sheet", shown=False, position=[0, 0.3], rotation=90, parts=[pv("ToiletSheet", 17)])]),
        o("Tissuew", id="tissue", position=[-4.9, 0.5],
          parts=[pv("ToiletRoll", 10), hb([1.2, 1.3], enabled=False)],
          scripts=[scale_hint([1.15, 1.15, 1], 0.45, enabled=False), {"kind": "SpaDrag"}]),
        o("HitEffect", id="hitEffect", parts=[fx("FeedingSparkle")]),
        o("Canvas", id="canvas", scale=0.01, children=[
            button("StartButton", "startButton", [-336, 20], "IconPlay", cl("startComot"), size=120),
        ] + scene_buttons(cl("home"), cl("back"),
                          [button("NextButton", "nextButton", [570, 255], "IconNext", cl("Next"))])),
    ]
    write_scene("comotLevel.json", [
        "The toilet: the start button sends the kitten behind the curtain; after the",
        "clock a paw comes out, the child hands it the paper roll, and the kitten comes out.",
    ], objects)


def main():
    bath()
    brushing()
    toilet()


if __name__ == "__main__":
    main()
