#!/usr/bin/env python3
"""Writes the two spa scenes: data/scenes/girl_salon/Spa5.json ("level3", five
nails, whose second part waxes the arms and strips them) and Spa10.json
("Level3", ten nails, whose second part cleans, cuts and files the nails):

    python3 data/gen/girl_spa.py

Both are one make, told apart by a few places and by the road between the
face passes and the oil; where the pieces lie is girl_spa_layout.py, which the
pictures (girl_levels_art.py) share. Standard library only; the output is
committed.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import girl_spa_layout as L  # noqa: E402

SCENES = Path(__file__).resolve().parent.parent / "scenes" / "girl_salon"


# ---- small makers -------------------------------------------------------------------

def view(picture, order, **more):
    part = {"kind": "PictureView", "picture": picture, "drawOrder": order}
    part.update(more)
    return part


def box(size, enabled=True, offset=None):
    part = {"kind": "HitBox", "size": size}
    if not enabled:
        part["enabled"] = False
    if offset:
        part["offset"] = offset
    return part


def pulse(enabled=True, scale=1.12, time=0.5):
    return {"kind": "ScaleHelper2", "enabled": enabled, "FinalScale": [scale, scale, 1], "easeType": 14,
            "loopType": 2, "time": time}


def call(method, arg=None, target="@manager", script="level3Manager"):
    c = {"target": target, "script": script, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def obj(name, position=None, parts=None, scripts=None, children=None, **more):
    o = {"name": name}
    if position is not None:
        o["position"] = list(position)
    o.update(more)
    if parts:
        o["parts"] = parts
    if scripts:
        o["scripts"] = scripts
    if children:
        o["children"] = children
    return o


def rel(point, origin):
    return [round(point[0] - origin[0], 3), round(point[1] - origin[1], 3)]


# ---- the first part ---------------------------------------------------------------------

def girl(five):
    # The face at the rig's origin: in "level3" she leans in to (-1, 2) at 1.3.
    at = [-1.0, 1.2] if five else [0.0, 1.5]
    return obj("Girl", at, id="girl", scale=1.1 if five else 1.25, children=[
        obj("Hair", [0, 0.2], [view("GirlHairMia", -12)]),
        obj("Body", [0, -2.45], [view("GirlTailMia", -11)]),
        obj("Face", [0, 0], [view("GirlFaceMia", -10)]),
        obj("LeftElbow", [-0.8, -3.5], [view("GirlSpaForearm", -4)], id="leftElbow", rotation=-8),
        obj("RightElbow", [0.8, -3.5], [view("GirlSpaForearm", -4, mirrorX=True)], id="rightElbow", rotation=8),
    ])


PETALS = [(-0.85, 0.18), (-0.42, 0.28), (0.0, 0.18), (0.42, 0.28), (0.85, 0.18)]
PETAL_PLACES = [(-0.8, 0.36), (-0.4, 0.44), (0.0, 0.34), (0.4, 0.44), (0.8, 0.36)]
SIDE_BUTTON = [450, -100]  # canvas units: where the hand button, then the steamer, stand


def steam_button(name, ident, hint_child=True):
    children = [obj("PressHint", [62, -70], [{"kind": "UiPicture", "picture": "GirlSpaPointHand", "size": [80, 88],
                                              "pointerTarget": False}], [pulse()])] if hint_child else None
    return obj(name, SIDE_BUTTON, [
        {"kind": "UiPicture", "picture": "GirlSpaSteamButton", "size": [150, 150]},
        {"kind": "PressTrigger", "onPress": [call("TurnOnMachine")], "onRelease": [call("TurnOffMachine")]}],
        children=children, id=ident, shown=False)


def part1(five):
    front_hand = [0.16, -2.7] if five else [0.0, 0.45]
    hand_indication = steam_button("HandIndication", "handIndication") if five else obj(
        "HandIndication", SIDE_BUTTON, [{"kind": "UiPicture", "picture": "GirlSpaPointHand", "size": [80, 88],
                                         "pointerTarget": False}], id="handIndication", shown=False)
    bowl = obj("Bowl", [-12, -4], [view("GirlSpaBowl", 0), box([2.6, 1.4])], id="bowl", children=[
        obj("Water", [0, 0.3], [view("GirlSpaBowlWater", 1)],
            [{"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1, 1, 1], "easeType": 21, "time": 3.5}],
            scale=[1, 0.2, 1]),
        obj("Drops", [0, 0.32], [view("GirlSpaBowlDrops", 2)],
            [{"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1, 1, 1], "easeType": 21, "time": 2.0}],
            scale=[0.1, 0.1, 1]),
    ] + [obj(f"Place{i}", p, id=f"place{i}") for i, p in enumerate(PETAL_PLACES)] + [
        obj("Steam", [0, 1.25], [view("GirlSpaSteam", 6),
                                 {"kind": "EffectEmitter", "effect": "GirlSpaSteamPuffs", "playWhenShown": True}],
            id="steam", shown=False)])
    jug = obj("WaterJug", [12, -3.55], [view("GirlSpaJug", 8), box([1.8, 1.8]),
                                        {"kind": "PressTrigger", "onPress": [call("WaterJugTouch", "@jug")]}],
              [pulse(), {"kind": "Drag"}], id="jug",
              children=[obj("Stream", [-1.64, 0.51], [view("GirlSpaStream", 7)], rotation=-45, shown=False)])
    dropper = obj("DropTool", [12, -4], [view("GirlSpaDropper", 8), box([1.1, 1.5]),
                                         {"kind": "PressTrigger", "onPress": [call("DropToolTouch", "@dropTool")]}],
                  [pulse(False), {"kind": "Drag"}], id="dropTool",
                  children=[obj("Drops", [-1.19, 0.81], [view("GirlSpaDropperDrops", 7)], rotation=-45,
                                shown=False)])
    petals = [obj(f"Petal{i}", [x, y, -1], [view(f"GirlSpaPetal{i}", 9), box([0.7, 0.55]),
                                            {"kind": "PressTrigger", "onPress": [call("patelTouch", f"@petal{i}")]}],
                  [pulse(), {"kind": "Drag"}], id=f"petal{i}") for i, (x, y) in enumerate(PETALS)]
    plate = obj("FlowerPlate", [12, -4], [view("GirlSpaPlate", 2)], id="plate", children=petals + [
        obj("PetalHand", [0, 1.05], [view("GirlSpaPointHand", 40)], [pulse()], id="petalHand", rotation=180,
            shown=False)])
    return obj("Part1", id="part1", children=[
        obj("Table", [0, -3.9], [view("GirlSpaTable", -5)]),
        bowl, jug, dropper, plate,
        obj("PingPongHand", [3.2, -2.1], [view("GirlSpaPointHand", 40)], [pulse()], id="pingpongHand", rotation=200),
        obj("FrontHand", front_hand, [view("GirlSpaHandOver", 5)], id="frontHand", shown=False,
            scale=1.0 if five else 0.85),
        obj("Part1Canvas", scale=0.01, children=[
            obj("HandButton", SIDE_BUTTON, [{"kind": "UiPicture", "picture": "GirlSpaHandButton", "size": [150, 150]},
                                            {"kind": "UiButton", "onClick": [call("ShowHand")]}],
                [pulse()], id="handButton", shown=False),
            steam_button("SteamerButton", "steamerButton"),
            hand_indication,
        ]),
    ])


# ---- the second part --------------------------------------------------------------------

def at_face(point):
    return list(L.face_point(*point))


def face_parts():
    F = list(L.FACE_AT)
    parts = [
        obj("Robe", [F[0], -3.9], [view("GirlSpaRobe", 10)]),
        obj("Face", F, [view("GirlSpaBigFace", 11)], id="bigFace"),
        obj("Dust", F, [view("GirlSpaDust", 12)], id="dust"),
        obj("Dust2", F, [view("GirlSpaDust2", 13)], id="dust2"),
        obj("Wrinkles", F, [view("GirlSpaWrinkles", 14)], id="wrinkles"),
        obj("Wrinkles2", F, [view("GirlSpaWrinkles2", 14)], id="wrinkles2",
            children=[obj("More", [0, 0], [view("GirlSpaWrinkles2b", 14)])]),
        obj("OilSheen", F, [view("GirlSpaOilSheen", 15, tintColor=[1, 1, 1, 0])], id="oilSheen"),
        obj("OilSheen2", F, [view("GirlSpaOilSheen2", 15, tintColor=[1, 1, 1, 0])], id="oilSheen2"),
        # The turban sits higher than the face's own top, clear of the forehead.
        obj("Turban", [F[0], F[1] + 3.4 - 1.8 + 0.72], [view("GirlSpaTurban", 19)]),
    ]
    # The mask pieces: each mask hides the paste under it until the mask brush touches it.
    parts.append(obj("MaskParent", id="maskParent", shown=False, children=[
        obj("MaskPiece", at_face(p), [box([1.0, 1.0]),
                                      {"kind": "RevealMask", "shape": "ellipse", "size": [2.6, 2.6],
                                       "fromDrawOrder": 16, "toDrawOrder": 16}]) for p in L.MASK_PIECES]))
    parts.append(obj("MaskParent2", id="maskParent2", shown=False, children=[
        obj("Paste", F, [view("GirlSpaMaskPaste", 16, maskMode="outsideMasks")]),
        obj("Cucumber", at_face(L.EYES[0]), [view("GirlSpaCucumber", 18)]),
        obj("Cucumber", at_face(L.EYES[1]), [view("GirlSpaCucumber", 18)]),
    ]))
    parts.append(obj("SoapBubbleParent", id="bubbles", children=[
        obj("Bubble", at_face(p), [view("GirlSpaFoam", 20, visible=False), box([1.0, 1.0])], [pulse(False, 1.15)])
        for p in L.BUBBLES]))
    parts.append(obj("WaterDropParent", id="drops", shown=False, children=[
        obj("Drop", [round(x + 0.25, 3), round(y - 0.15, 3)], [view("GirlSpaWaterDrop", 21, visible=False),
                                                              box([1.0, 1.0])], [pulse(False, 1.15)])
        for x, y in (L.face_point(*p) for p in L.BUBBLES)]))
    parts.append(obj("SpotsParent", id="spots", children=[
        obj("SpotHolder", at_face(p), children=[obj("Spot", [0, 0], [view("GirlSpaSpot", 22), box([0.5, 0.5])],
                                                    shown=False)]) for p in L.SPOTS]))
    parts.append(obj("OilDropParent", id="oilDrops", shown=False, children=[
        obj("OilDrop", at_face(p), [view("GirlSpaOilDrop", 23, visible=False), box([0.45, 0.45])], [pulse(False, 1.2)])
        for p in L.OIL_DROPS]))
    parts.append(obj("MassageSpotLeft", at_face(L.MASSAGE_SPOTS[0]), [view("GirlSpaMassageSpot", 24),
                                                                      box([1.2, 1.2])], id="massage1", shown=False))
    parts.append(obj("MassageSpotRight", at_face(L.MASSAGE_SPOTS[1]), [view("GirlSpaMassageSpot", 24),
                                                                       box([1.2, 1.2])], id="massage2", shown=False))
    parts.append(obj("WaitPanel", [1.9, 1.3], [view("GirlSpaWaitClock", 40)], id="waitPanel", shown=False,
                     children=[obj("Pivot", [0, 0], scripts=[{"kind": "Rotate", "speed": -6}],
                                   children=[obj("Hand", [0, 0.25], [view("GirlSpaClockHand", 41)])])]))
    return parts


def arms():
    """The five-nail spa's road: the arms are waxed, stripped and peeled."""
    places = L.wax_places()
    # A strip's Drag holds still (isStop): pressed, a strip peels and is not dragged about.
    strips = [obj("Strip", p, [view("GirlSpaStripPlaced", 73, tintColor=[1, 1, 1, 0]), box([0.6, 0.5]),
                               {"kind": "PressTrigger", "onPress": [call("StripClick", f"@strip{i}")]}],
                  [{"kind": "Drag", "enabled": False, "isStop": True}], id=f"strip{i}",
                  children=[obj("Hint", [0, 0.35], [view("GirlSpaStripHint", 75)], shown=False),
                            obj("Rubbed", [0, 0], [view("GirlSpaStripRubbed", 74, tintColor=[1, 1, 1, 0])])])
              for i, p in enumerate(places)]
    removed = [obj("Peeled", [-0.35 + 0.06 * i, 0.1 + 0.03 * i], [view("GirlSpaStripOpen", 77)], shown=False)
               for i in range(12)]
    (lx, ly), (rx, ry) = L.ARMS_AT
    layer = obj("ArmsGroup", id="waxLayer2", shown=False, children=[
        obj("ArmLeft", [lx, ly], [view("GirlSpaArm", 70)]),
        obj("ArmRight", [rx, ry], [view("GirlSpaArm", 70, mirrorX=True)]),
        obj("HairLeft", [lx, ly], [view("GirlSpaArmHair", 71)], id="hairLayer"),
        obj("HairRight", [rx, ry], [view("GirlSpaArmHair", 71, mirrorX=True)], id="hairLayer2"),
        obj("WaxLeft", [lx, ly], [view("GirlSpaWax", 72, maskMode="outsideMasks")]),
        obj("WaxRight", [rx, ry], [view("GirlSpaWax", 72, maskMode="outsideMasks", mirrorX=True)]),
        obj("Strips", id="strips", children=strips),
        obj("StripIndications", id="stripHints", shown=False, children=[
            obj("Point", [lx + 1.2, ly + 1.1], [view("GirlSpaPointHand", 76)], [pulse()], rotation=180),
            obj("Point", [rx - 1.2, ry + 1.1], [view("GirlSpaPointHand", 76)], [pulse()], rotation=180)]),
        obj("RubHint", [2.0, -2.4], [view("GirlSpaRubHint", 76)], [pulse()], id="rubText", shown=False),
        obj("StripDish", [2.6, -4.35], [view("GirlSpaStripDish", 76)], id="removed", children=removed),
    ])
    pieces = obj("WaxPieces", id="waxPieces", shown=False, children=[
        obj("WaxPiece", p, [box([0.6, 0.6]), {"kind": "RevealMask", "shape": "box", "size": [0.8, 1.0],
                                               "fromDrawOrder": 72, "toDrawOrder": 72}]) for p in places])
    return [layer, pieces]


def nail_hands():
    """The ten-nail spa's road: the nails are cleaned, cut and filed."""
    (bx, by), _ = L.nails_box()
    nails = []
    for i, (x, y) in enumerate(L.nails()):
        pieces = [obj("Cut", [dx, dy], [box([0.15, 0.06]),
                                        {"kind": "RevealMask", "enabled": False, "shape": "box", "size": [0.16, 0.055],
                                         "fromDrawOrder": 62, "toDrawOrder": 62}])
                  for dy in (0.184, 0.131) for dx in (-0.075, 0.075)]
        nails.append(obj("0", [x, y], [view("GirlSpaNail", 62)], tag=str(i), children=pieces))
    cleaning = []
    for i, (x, y) in enumerate(L.nails()):
        children = [obj("Dirt", [0.04, 0.05], [view("GirlSpaNailSpeck", 65)])]
        if i == 0:
            children.append(obj("Inner", [0, 0], [view("GirlSpaNailCrack", 64)]))
        cleaning.append(obj("Clean", rel((x, y), (bx, by)),
                            [box([0.34, 0.44]), {"kind": "RevealMask", "enabled": False, "shape": "ellipse",
                                                 "size": [0.4, 0.56], "fromDrawOrder": 63, "toDrawOrder": 64}],
                            children=children, shown=False))
    circles = [obj("Circle", [x, y], [view("GirlSpaNailCircle", 66)], [pulse(True, 1.1, 0.6)], id=f"circle{i}",
                   shown=False) for i, (x, y) in enumerate(L.nails())]
    hx, hy = L.HANDS_AT
    hands = obj("NailHands", id="nailHands", shown=False, children=[
        obj("Cushion", [hx, hy - 0.35], [view("GirlSpaCushion", 60)]),
        obj("HandLeft", [hx + L.HAND_OFFSETS[0], hy], [view("GirlSpaNailHand", 61)]),
        obj("HandRight", [hx + L.HAND_OFFSETS[1], hy], [view("GirlSpaNailHand", 61, mirrorX=True)]),
        obj("NailsParent", id="nails", children=nails),
        obj("DamagedNail", [round(bx, 3), round(by, 3)], [view("GirlSpaNailDirt", 63)], id="damagedNail",
            children=cleaning),
        obj("Circles", children=circles),
    ])
    # Shown with the hands (hideTool2): its clip's event opens the cleaning.
    opener = obj("NailsOpen", hands_sparkle(), [{"kind": "EffectEmitter", "effect": "GirlSpaApply",
                                                 "playWhenShown": True},
                                                {"kind": "ClipPlayer", "clips": ["GirlSpaNailsOpen"],
                                                 "playOnStart": True}],
                 [{"kind": "ClipEventCall", "calls": [call("NailRemovingWorking")]}], id="nailsOpen", shown=False,
                 children=[obj("HairLayer", id="hairLayer"), obj("HairLayer2", id="hairLayer2")])
    return [hands, opener]


def hands_sparkle():
    return [L.HANDS_AT[0], L.HANDS_AT[1] + 0.6]


SLOTS_X = [4.9, 6.3, 7.7]
SLOTS_Y = [2.4, 0.5, -1.4, -3.3]


def slot(col, row):
    return [SLOTS_X[col], SLOTS_Y[row]]


def tool(name, ident, picture, at, hit, armed=False, offset=None, children=None, touching=None, **more):
    """A tray tool: its picture, its box (on when armed, or when `touching`), its hint, Drag and the router."""
    scripts = [pulse(armed), {"kind": "Drag"}, {"kind": "SpaRouting"}]
    on = armed if touching is None else touching
    return obj(name, at, [view(picture, 50), box(hit, on, offset)], scripts, children, id=ident, **more)


def tip_of(name, ident, at):
    return obj(name, at + [1], [box([0.3, 0.3])], [{"kind": "SpaRouting"}], id=ident)


def tools(five):
    ts = [
        obj("Tray", [6.3, -0.7], [view("GirlSpaTray", 30)]),
        tool("Soap", "soap", "GirlSpaSoap", slot(0, 0), [0.9, 0.7], armed=True),
        tool("Shower", "shower", "GirlSpaShower", slot(1, 0), [0.9, 0.9],
             children=[obj("Drip", [0, -0.72], [view("GirlSpaShowerDrip", 51)])]),
        tool("Towel", "towel", "GirlSpaTowel", slot(2, 0), [0.9, 0.8]),
        obj("MaskBrush", slot(0, 1), [view("GirlSpaMaskBrush", 50), box([0.6, 1.4], False)],
            [pulse(False), {"kind": "Drag"}], [tip_of("Tip", "maskTip", [0, -0.6])], id="maskTool"),
        tool("Cotton", "cotton", "GirlSpaCotton", slot(1, 1), [0.7, 0.7]),
        tool("SpotTool", "spotTool", "GirlSpaSpotTool", slot(2, 1), [0.44, 0.44], offset=[0, 0.5]),
        tool("Oil", "oilTool", "GirlSpaOil", slot(0, 3), [0.5, 0.5], offset=[0, 0.35]),
        tool("SpaMassageHand", "massageHand", "GirlSpaMassageHand", slot(1, 3), [1.0, 1.0]),
    ]
    if five:
        stand_scale = 0.4
        home = [13, -1.5]
        stand_at = [round(SLOTS_X[1] - stand_scale * home[0], 3), round(SLOTS_Y[2] - stand_scale * home[1], 3)]
        ts += [
            obj("WaxSpatula", slot(0, 2), [view("GirlSpaWaxTool", 50), box([0.55, 1.4], False)],
                [pulse(False), {"kind": "Drag"}], [tip_of("Tip", "waxTip", [0, 0.5])], id="waxTool"),
            # The strip tool rests at (13, -1.5) in its stand's space, where each strip sends it back.
            obj("StripStand", stand_at, scale=stand_scale, children=[
                tool("StripTool", "stripTool", "GirlSpaStripTool", home, [0.5, 0.5], scale=1 / stand_scale)]),
            # Shown when the strips are placed; it touches as soon as it is shown.
            tool("StripRub", "stripRub", "GirlSpaStripRub", slot(2, 2), [0.5, 0.5], touching=True, shown=False),
        ]
    else:
        ts.append(obj("NailTools", id="nailTools", children=[
            tool("Remover", "remover", "GirlSpaRemover", slot(0, 2), [0.45, 0.45]),
            tool("NailCutter", "cutter", "GirlSpaCutter", slot(1, 2), [0.4, 0.4], offset=[0, 0.35],
                 children=[obj("Grip", [0, -0.3]),
                           obj("Snips", [0, 0.4], [{"kind": "EffectEmitter", "effect": "GirlSpaSnips"}])]),
            tool("NailFile", "file", "GirlSpaFile", slot(2, 2), [0.35, 0.5], offset=[0, 0.45],
                 children=[obj("Dust", [0, 0.5], [{"kind": "EffectEmitter", "effect": "GirlSpaFileDust"}])]),
        ]))
    return obj("Tools", id="tools", children=ts)


def part2(five):
    return obj("Part2", id="part2", shown=False,
               children=face_parts() + (arms() if five else nail_hands()) + [tools(five)])


# ---- buttons, effects, sounds, the manager ----------------------------------------------

def canvas():
    return obj("Canvas", scale=0.01, children=[
        obj("Decor", parts=[{"kind": "UiPicture", "picture": "GirlSpaDecorFirst", "size": [1800, 1000],
                             "pointerTarget": False}], id="bg"),
        obj("FrontTable", [0, -465], [{"kind": "UiPicture", "picture": "GirlSpaTableFront", "size": [1800, 70],
                                       "pointerTarget": False}], id="frontTable"),
        obj("ProgressBar", [0, 392], [{"kind": "UiSlider", "size": [460, 30], "fillColour": "#58C7D9",
                                       "backColour": "#FFFFFFCC"}], id="bar"),
        obj("HomeButton", [-790, 355], [{"kind": "UiPicture", "picture": "IconHome", "size": [110, 110]},
                                        {"kind": "UiButton", "onClick": [call("Home")]}]),
        obj("NextButton", [670, 355], [{"kind": "UiPicture", "picture": "IconNext", "size": [110, 110]},
                                       {"kind": "UiButton", "onClick": [call("LoadNextScene")]}]),
        obj("MusicButton", [795, 355], [{"kind": "UiPicture", "picture": "IconMusicOn", "size": [110, 110]},
                                        {"kind": "UiButton", "onClick": [call("SoundSwitch")]}]),
        obj("LevelDonePanel", [0, 0], [{"kind": "UiPicture", "picture": "KitPanel", "size": [520, 390]}],
            id="donePanel", shown=False, children=[
                obj("DoneButton", [0, -40], [{"kind": "UiPicture", "picture": "IconYes", "size": [150, 150]},
                                             {"kind": "UiButton", "onClick": [call("LoadNextScene")]}],
                    id="doneButton")]),
    ])


SLOTS = [("TouchSound", "Touch", "Pop"), ("PickSound", "Pick", "Pick"), ("DropSound", "Drop", "Drop"),
         ("CompletionSound", "Complete", "Fanfare"), ("rubSound", "Rub", "Rub"), ("ApplySound", "Apply", "Sparkle")]
VOICES = ["VoiceYay", "VoiceWow", "VoiceWellDone", "VoiceSoPretty", "VoiceGreat"]


def sound_bank():
    children = [obj(name, parts=[{"kind": "SoundSource", "clip": clip}], id="snd" + name) for _, name, clip in SLOTS]
    children.append(obj("Steamer", parts=[{"kind": "SoundSource", "clip": "Steam", "loop": True}], id="sndSteamer"))
    children += [obj(f"Voice{i + 1}", parts=[{"kind": "SoundSource", "clip": v}], id=f"voice{i + 1}")
                 for i, v in enumerate(VOICES)]
    fields = {"kind": "SoundsManagerr", "SteamerSound": "@sndSteamer",
              "ExpressionSound": [f"@voice{i + 1}" for i in range(len(VOICES))]}
    fields.update({slot: "@snd" + name for slot, name, _ in SLOTS})
    return obj("SoundsManagerr", scripts=[fields], children=children)


def manager(five):
    f = {
        "kind": "level3Manager",
        "Bowl": "@bowl", "WaterJug": "@jug", "pingpongHand": "@pingpongHand", "steam": "@steam",
        "DropTool": "@dropTool", "FlowerPlate": "@plate", "PetalHand": "@petalHand",
        "patelpos": [f"@place{i}" for i in range(len(PETAL_PLACES))],
        "HandButton": "@handButton", "FrontHand": "@frontHand", "Girl": "@girl",
        "leftelbow": "@leftElbow", "rightelbow": "@rightElbow", "handIndication": "@handIndication",
        "SteamerButon": "@steamerButton", "bg": "@bg", "secondPartBg": "GirlSpaDecorSecond",
        "FitstPartBg": "GirlSpaDecorFirst", "part1": "@part1", "part2": "@part2",
        "FullScreenEffect": "@fullScreen", "FullScreenEffect2": "@fullScreen2", "FrontTable": "@frontTable",
        "FirstTable": "GirlSpaTableFront", "DoneButton": "@doneButton", "StatusSlider": "@bar",
        "SoapBubbleParent": "@bubbles", "secondpartupperImage": "@upperImage", "secTable": "@secTable",
        "dustlayer2": "@dust2", "DustLaye": "@dust", "waterDropParent": "@drops", "ShowerTool": "@shower",
        "Towel": "@towel", "SoapTool": "@soap", "MaskTool": "@maskTool", "maskParent": "@maskParent",
        "maskParent2": "@maskParent2", "WaitPanel": "@waitPanel", "cottonTool": "@cotton", "SpotTool": "@spotTool",
        "SpotsParent": "@spots",
        "ApplyEffect": "@apply",
        "oilTool": "@oilTool", "OilDropParent": "@oilDrops", "MassageHand": "@massageHand",
        "DummyCollider": "@massage1", "DummyCollider1": "@massage2",
        "OilLayer": "@oilSheen", "OilLayer2": "@oilSheen2", "WrinkleLayer": "@wrinkles", "WrinkleLayer2": "@wrinkles2",
        "LevelDonePanel": "@donePanel",
        "SoundOn": "IconMusicOn", "SoundOff": "IconMusicOff", "bgSound": "@music",
    }
    if five:
        f.update({"waxTool": "@waxTool", "waxmaskParent": "@waxPieces", "HairLayer": "@hairLayer",
                  "waxmaskLayer2": "@waxLayer2", "stripTool": "@stripTool", "hairLayer2": "@hairLayer2",
                  "stParent": "@strips", "stripCollider": "@stripRub", "stripIndications": "@stripHints",
                  "RubText": "@rubText", "OpenStrip": "GirlSpaStripOpen", "removingparent": "@removed"})
    else:
        # The nail road: hideTool2 arms the remover and brings the hands in; the
        # massage set-up takes the nail tools off the tray with the hands.
        f.update({"waxTool": "@remover", "waxmaskParent": "@nailHands", "HairLayer": "@hairLayer",
                  "waxmaskLayer2": "@nailsOpen", "hairLayer2": "@hairLayer2", "stParent": "@nailTools",
                  "DamagedNail": "@damagedNail", "NailCutter": "@cutter",
                  "CutterCircles": [f"@circle{i}" for i in range(10)], "NailsParent": "@nails",
                  "Nailfiler": "@file"})
    return obj("level3Manager", id="manager", scripts=[f], children=[
        obj("Music", parts=[{"kind": "SoundSource", "clip": "GirlMusic", "loop": True, "playWhenShown": True,
                             "volume": 0.4}], id="music")])


def scene(five):
    return {"objects": [
        obj("Main Camera", [0, 0, -10], [{"kind": "ViewCamera", "zoom": 5}]),
        canvas(),
        obj("Room", parts=[view("GirlSpaWall", -30)]),
        obj("Candles", [-7.3, 2.0], [view("GirlSpaCandles", -20)], id="upperImage", shown=False),
        girl(five),
        part1(five),
        obj("SecondTable", [6.3, -4.7], [view("GirlSpaSecTable", 29)], id="secTable", shown=False),
        part2(five),
        obj("Effects", children=[
            obj("FullScreenEffect", [0, 0.3], [{"kind": "EffectEmitter", "effect": "GirlSpaFlourish"}],
                id="fullScreen"),
            obj("FullScreenEffect2", [0, 0.3], [{"kind": "EffectEmitter", "effect": "GirlSpaStars"}],
                id="fullScreen2"),
            obj("ApplyEffect", [0, 0], [{"kind": "EffectEmitter", "effect": "GirlSpaApply"}], id="apply")]),
        sound_bank(),
        manager(five),
    ]}


HEADER = """// Written by data/gen/girl_spa.py: run it again after changing it.
// The girl spa, scene "{name}" ({nails} nails): the first part steams the
// girl's hand over a bowl, the second works on her face with the tools on the
// tray at the right, then {road}, then oil and massage. Nothing sits in the
// top 0.7 units, the ad banner's strip.
"""


def main():
    for five, file, name in ((True, "Spa5.json", "level3"), (False, "Spa10.json", "Level3")):
        road = "waxes and strips her arms" if five else "cleans, cuts and files her nails"
        text = HEADER.format(name=name, nails=5 if five else 10, road=road) + json.dumps(scene(five), indent=1) + "\n"
        (SCENES / file).write_text(text)
        print(f"wrote {SCENES / file}")


if __name__ == "__main__":
    main()
