#!/usr/bin/env python3
"""Writes the playground's scene file, data/scenes/playground/PlayGround.json.

    python3 data/gen/playground_scene.py

The pictures and sounds it names are in data/catalog/playground.json
(data/gen/playground_art.py) and data/catalog/kit.json. Standard library only;
the output is committed.
"""

import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "scenes" / "playground" / "PlayGround.json"

def o(name, **kw):
    d = {"name": name}
    for k in ("id", "tag", "shown", "position", "rotation", "scale", "parts", "scripts", "children"):
        if kw.get(k) is not None:
            d[k] = kw[k]
    return d
def pv(picture, order=0, **kw):
    d = {"kind": "PictureView", "picture": picture, "drawOrder": order}; d.update(kw); return d
def hb(size, **kw):
    d = {"kind": "HitBox", "size": size}; d.update(kw); return d
def uip(picture, **kw):
    d = {"kind": "UiPicture", "picture": picture}; d.update(kw); return d
def call(target, script, method, arg=None):
    d = {"target": target, "script": script, "method": method}
    if arg is not None: d["arg"] = arg
    return d
def btn(*calls, **kw):
    d = {"kind": "UiButton", "onClick": list(calls)}; d.update(kw); return d
def snd(clip, **kw):
    d = {"kind": "SoundSource", "clip": clip}; d.update(kw); return d
def fx(effect, **kw):
    d = {"kind": "EffectEmitter", "effect": effect}; d.update(kw); return d
CLICK = call("@buttonSound", "SoundSource", "play")
def pm(method, arg=None): return call("@manager", "PlayManager", method, arg)
def bound(method):
    """A button bound to the manager, with the button's click."""
    return [pm(method), CLICK]

def tile(name, at, icon_children, calls, tid=None, picture="PlayTile", shown=None):
    """A button: its picture, its bound calls and any icon pictures on it."""
    return o(name, id=tid, shown=shown, position=at, parts=[uip(picture), btn(*calls)],
             children=[dict(c) for c in icon_children])

# ---- the kittens ------------------------------------------------------------
def kitten(n, at, button_name, kid):
    K = f"PlayKitty{n}"
    rig = o("Rig", id=f"{kid}Rig",
            parts=[{"kind": "MotionMachine", "machine": {
                "states": [{"name": "Idle", "clip": "PlayKittyIdle"}, {"name": "LegsUp", "clip": "PlayKittyLegsUp"}],
                "transitions": [{"from": "LegsUp", "to": "Idle", "afterClip": True}]}}],
            children=[
                o("Tail", position=[0.85, -0.45], rotation=-25, parts=[pv(K + "Tail", 9)]),
                o("BackFootL", position=[-0.62, -1.2], parts=[pv(K + "Foot", 10)]),
                o("BackFootR", position=[0.62, -1.2], parts=[pv(K + "Foot", 10)]),
                o("Body", position=[0, -0.5], parts=[pv(K + "Body", 11)]),
                o("FrontLegL", position=[-0.32, -0.75], children=[o("Leg", position=[0, -0.3], parts=[pv(K + "Leg", 12)])]),
                o("FrontLegR", position=[0.32, -0.75], children=[o("Leg", position=[0, -0.3], parts=[pv(K + "Leg", 12)])]),
                o("Head", position=[0, 0.85], parts=[pv(K + "Head", 14)], children=[
                    o("CloseEye", id=f"{kid}CloseEye", shown=False, parts=[pv(K + "CloseEye", 15)])])])
    choose = o(button_name, id=f"{kid}Button",
               parts=[uip("PlayPressArea", size=[2.6, 3.2]), btn(pm("SelectKityFirst"), CLICK)],
               children=[o("Glow", position=[0, -1.45], parts=[pv("PlayChoiceGlow", 5)],
                           scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.12, "delay": 0.3}])])
    return o(f"Kitty{n}", id=kid, tag="Player", position=list(at),
             parts=[hb([2.2, 2.9], offset=[0, 0.1])],
             scripts=[{"kind": "EyeClose", "closeEye": f"@{kid}CloseEye"}],
             children=[rig, choose])

# ---- the scene --------------------------------------------------------------
objects = []
objects.append(o("Main Camera", position=[0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": 5}]))
# The bank's slots, with the game's shared sounds (data/catalog/sounds.json).
bank_slots = {"PickSound": "Pick", "DropSound": "Drop", "CompletionSound": "Fanfare",
              "GuggleSound": "Bloop", "ApplySound": "Sparkle", "hitSound": "Knock",
              "failSound": "Fail", "CoinSound": "Coin", "JumpSound": "Jump",
              "MusicSound": "DanceMusic", "ShowerSound": "Shower", "TeethSound": "Water",
              "rubSound": "Rub"}
looping = {"JumpSound", "MusicSound"}
voices = ["VoiceYay", "VoiceWow", "VoiceWellDone", "VoiceSoPretty", "VoiceGreat"]
bank = {"kind": "SoundsManagerr"}
children = []
for slot, clip in bank_slots.items():
    bank[slot] = "@snd" + slot
    children.append(o(slot, id="snd" + slot, parts=[snd(clip, loop=True) if slot in looping else snd(clip)]))
bank["ExpressionSound"] = [f"@sndVoice{i}" for i in range(1, len(voices) + 1)]
for i, clip in enumerate(voices, start=1):
    children.append(o(f"Voice{i}", id=f"sndVoice{i}", parts=[snd(clip)]))
children.append(o("ButtonSound", id="buttonSound", parts=[snd("Tap")]))
children.append(o("BackgroundMusic", id="bgSound", parts=[snd("PonyMusic", loop=True, volume=0.4, playWhenShown=True)]))
for i in range(10):
    children.append(o(f"Note{i}", id=f"note{i}", parts=[snd(f"Piano{i}")]))
objects.append(o("SoundsManagerr", id="sounds", scripts=[bank], children=children))

manager_fields = {
    "sb": "@activityList", "CoinsText": "@coinsText", "CoinPrefabe": "@coinTemplate", "CoinBar": "@coinBar",
    "words": ["PlayPraiseStar", "PlayPraiseHeart", "PlayPraiseRainbow", "PlayPraiseFlower"],
    "wordPrefabe": "@wordTemplate", "kitty1": "@kitty1", "kitty2": "@kitty2", "Grid": "@grid",
    "kitty1Button": "@kitty1Button", "kitty2Button": "@kitty2Button", "nextBtn": "@nextBtn", "ball": "@ball",
    "Poses": ["@pose0", "@pose1", "@pose2", "@pose3"], "tapText": "@tapText", "TryAgainText": "@tryAgain",
    "FrisBee": "@frisbee", "HitEffect": "@hitEffect", "ropeButton": "@ropeButton", "rope": "@rope",
    "MusicPlayer": "@musicPlayer", "MusicButton": "@musicButton", "MusicEffect": "@musicEffect",
    "HeartTool": "@heartKiss", "BubbleTool": "@bubbleTool", "BubblePrefabe": "@bubbleTemplate",
    "BubblePos": "@bubblePos", "Plant": "@plant", "waterCatle": "@waterCatle", "Piano": "@piano",
    "PianoButtonParent": "@pianoKeys", "pianoParticles": "@pianoNotes",
    "pianoSounds": [f"@note{i}" for i in range(10)], "spring": "@spring", "springButton": "@springButton",
    "SpringBottom": "@springBottom", "MudBucket": "@mudBucket", "mudLayer": "@mudLayer",
    "HouseWorking": "@houseWorking", "bgSound": "@bgSound", "MouthHand": "@mouthHand",
    "housButton": "@housButton", "FirstMudHand": "@firstMudHand", "WaterBucket": "@waterBucket",
    "Digger": "@digger", "HouseGrid": "@houseGrid", "HouseGridPos": "@houseGridPos", "sl": "@progress",
    "Housees": ["@house0", "@house1", "@house2"], "secondHand": "@secondHand", "tool": "@houseTool",
    "fullScreeenEffect": "@confetti"}
mgr = {"kind": "PlayManager"}; mgr.update(manager_fields)
objects.append(o("PlayManager", id="manager", scripts=[mgr]))

# the stage
objects.append(o("Background", parts=[pv("PlayBackdrop", -20)]))

# Items let go up here jump home: nothing is dragged under the banner.
objects.append(o("Black Strip", position=[0, 4.75], parts=[hb([18, 0.9])]))

# the stage props of the activities (hidden until chosen)
plant = o("PlantGroup", id="plantGroup", shown=False, children=[
    o("Pot", position=[2.2, -3.15], parts=[pv("PlayPot", 7)]),
    o("Plant", id="plant", position=[2.2, -2.6], parts=[hb([1.3, 1.8], offset=[0, 0.8])],
      scripts=[{"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1.55, 1.55, 1], "time": 2.0}],
      children=[o("Leaves", position=[0, 0.8], parts=[pv("PlayLeaves", 6)]),
                o("Flower", position=[0.02, 1.62], parts=[pv("PlayFlower", 7)])])])
objects.append(plant)

piano_keys = []
for i in range(10):
    piano_keys.append(o(str(i), position=[round(-2.61 + 0.58 * i, 2), 0.0],
                        parts=[uip("PlayPianoKeyGlow", colour="#FFFFFF00"), btn(pm("PlayPiano"))]))
piano_children = [o("Body", parts=[pv("PlayPiano", 4)]),
                  o("PianoKeys", id="pianoKeys", position=[0, 0.15], children=piano_keys),
                  o("Notes", id="pianoNotesObject", position=[0, 1.8], parts=[fx("PlayPianoNotes")]),
                  tile("StopPiano", [3.8, 1.2], [], bound("StopPiano"), picture="PlayStopButton")]
objects.append(o("Piano", id="piano", shown=False, position=[0.8, -2.0], children=piano_children))

objects.append(o("MusicPlayer", id="musicPlayer", shown=False, position=[2.6, -1.1], parts=[pv("PlayBoombox", 5)]))
objects.append(o("MusicEffect", id="musicEffect", shown=False, position=[2.6, 0.2],
                 parts=[fx("PlayNotes", playWhenShown=True)]))

objects.append(o("Rope", id="rope", shown=False, position=[-0.41, 0.75],
                 parts=[{"kind": "MotionMachine", "enabled": False,
                         "machine": {"states": [{"name": "Turn", "clip": "PlayRopeTurn"}]}}],
                 children=[o("Arc", position=[0, -1.65], parts=[pv("PlayRope", 16)]),
                           o("HandleL", position=[-2.1, -2.3], parts=[pv("PlayRopeHandle", 17)]),
                           o("HandleR", position=[2.1, -2.3], parts=[pv("PlayRopeHandle", 17)])]))

objects.append(o("Spring", id="spring", shown=False, children=[
    o("SpringBottom", id="springBottom", position=[2.6, -3.75],
      parts=[{"kind": "ClipPlayer", "enabled": False, "playOnStart": True, "clip": "PlaySpringGlow"}],
      children=[o("Base", position=[0, 0.22], parts=[pv("PlaySpringBase", 6)]),
                o("Coil", position=[0, 0.98], scale=[1, 0.6], parts=[pv("PlaySpringCoil", 5)]),
                o("Top", position=[0, 1.62], parts=[pv("PlaySpringTop", 6)]),
                o("Star", position=[-0.9, 1.62], parts=[pv("PlaySparkle", 7)]),
                o("Star2", position=[0.9, 1.62], parts=[pv("PlaySparkle", 7)])])]))

# the mud house: the mud spot, its houses and tools
houses = []
for i in range(3):
    houses.append(o(f"House{i}", id=f"house{i}", shown=(i == 0), position=[0.3, -0.95], children=[
        o("Walls", position=[0, -0.35], parts=[pv(f"PlayHouse{i}Walls", 6, tintColor=[1, 1, 1, 0])]),
        o("Roof", position=[0, 1.08], parts=[pv(f"PlayHouse{i}Roof", 7, tintColor=[1, 1, 1, 0])]),
        o("Door", position=[0, -0.66], parts=[pv(f"PlayHouse{i}Door", 8, tintColor=[1, 1, 1, 0])])]))
def mud_item(name, oid, picture, inside, stream, box, **kw):
    return o(name, id=oid, position=[2.82 - 1.0, -5.53], parts=[pv(picture, 22), hb(box)],
             scripts=[{"kind": "MakingDrag"}],
             children=[o("Stream", shown=False, **stream)], **kw)
objects.append(o("HouseWorking", id="houseWorking", shown=False, children=[
    o("MudLayer", id="mudLayer", position=[0.3, -1.75], scale=0, parts=[pv("PlayMud", 4)]),
    # clear of the house tool where it waits below the spot
    o("MudCollider", position=[0.4, -1.1], parts=[hb([3.6, 2.2])]),
    *houses,
    o("MudTools", position=[1.0, 0.0], children=[
        mud_item("mudBucket", "mudBucket", "PlayMudBucket", None,
                 {"position": [-1.03, 0.13], "rotation": -55, "parts": [pv("PlayMudStream", 21)]}, [1.1, 1.0]),
        mud_item("waterBucket", "waterBucket", "PlayWaterBucket", None,
                 {"position": [-1.03, 0.13], "rotation": -55, "parts": [pv("PlayWaterStream", 21)]}, [1.1, 1.0]),
        # the shovel drawn a little low, so its handle stays under the edge where it rests
        o("Digger", id="digger", position=[1.82, -5.53], parts=[hb([0.8, 1.5])],
          scripts=[{"kind": "MakingDrag"}],
          children=[o("Shovel", position=[0, -0.3], parts=[pv("PlayShovel", 22)])]),
        o("Tool", id="houseTool", position=[-4.0, -5.78], parts=[pv("PlayHouseTool", 22), hb([0.6, 1.2])],
          scripts=[{"kind": "MakingDrag"}])]),
    o("FirstMudHand", id="firstMudHand", position=[5.0, -3.4], rotation=30, parts=[pv("PlayTapHand", 24)],
      scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": 2, "time": 0.4}]),
    o("secondHand", id="secondHand", shown=False, position=[1.9, -4.0], rotation=30, parts=[pv("PlayTapHand", 24)],
      scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": 2, "time": 0.4}])]))

# the pets, under a parent at the world origin: (0, -1) is the stage spot
objects.append(o("Pets", children=[kitten(1, [-3.2, -1.0], "0", "kitty1"), kitten(2, [3.2, -1.0], "1", "kitty2")]))

# ball and frisbee, in front of the pets
def toy(name, oid, picture, extra, at):
    return o(name, id=oid, shown=False, position=at, scale=(1.75 if name == "Ball" else 0.75),
             parts=[pv(picture, 20), hb([0.9, 0.9] if name == "Ball" else [1.5, 0.7])],
             scripts=[{"kind": "MakingDrag"}],
             children=[o("Spark", position=[0.18, 0.18], parts=[pv("PlayToySpark", 21)]),
                       o("Glow", parts=[pv("PlayToyGlow", 19)],
                         scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": 2, "time": 0.5}]),
                       *extra])
objects.append(toy("Ball", "ball", "PlayBall", [], [0, -2]))
objects.append(toy("Frisbee", "frisbee", "PlayFrisbee", [], [0, -2.45]))
objects.append(o("Poses", children=[o("Pose", id=f"pose{i}", position=p) for i, p in
                                    enumerate(([-2.2, 0.9], [0.2, 1.5], [2.4, 0.7], [3.6, 1.3]))]))
objects.append(o("tapText", id="tapText", shown=False, position=[1.0, -2.9], rotation=20, parts=[pv("PlayTapHand", 26)],
                 scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": 2, "time": 0.4}]))
objects.append(o("TryAgainText", id="tryAgain", shown=False, position=[0, -2.0], scale=1.2, parts=[pv("IconRetry", 26)],
                 scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.12, "delay": 0.2}]))

# heart bubbles
objects.append(o("BubblePos", id="bubblePos", position=[-1.3, 1.2]))
objects.append(o("BubbleTool", id="bubbleTool", shown=False, position=[-0.7, 1.7], rotation=-25,
                 parts=[pv("PlayWand", 24)]))
objects.append(o("MouthHand", id="mouthHand", shown=False, position=[-0.9, 0.6], rotation=135,
                 parts=[pv("PlayTapHand", 26)],
                 scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": 2, "time": 0.4}]))

objects.append(o("Effects", children=[
    o("HitEffect", id="hitEffect", parts=[fx("PlayHitSpark")]),
    o("FullScreenEffect", id="confettiObject", parts=[fx("PlayConfetti")])]))

# ---- UI: the list, the tray, the way out, the coins ------------------------
rows = [
    ("BallTile", "PlayTileBall", [pm("BallClick"), CLICK]),
    ("FrisbeeTile", "PlayTileFrisbee", [pm("FrisbeeClick"), CLICK]),
    ("RopeTile", "PlayTileRope", bound("RopeClick")),
    ("MusicTile", "PlayTileMusic", bound("MusicClick")),
    ("PianoTile", "PlayTilePiano", bound("ShowPiano")),
    ("SpringTile", "PlayTileSpring", bound("EnableSpring")),
    ("HeartTile", "PlayTileHeart", bound("HeartClick")),
    ("HouseTile", "PlayTileHouse", bound("EnableMudHouse")),
]
spacing = 1.15
n_rows = len(rows) + 1
content_h = n_rows * spacing + 0.2
top = content_h / 2 - 0.1 - spacing / 2
content = []
for i, (name, picture, calls) in enumerate(rows):
    t = tile(name, [0, round(top - i * spacing, 3)], [], calls, picture=picture,
             tid=("housButtonObject" if name == "HouseTile" else None))
    content.append(t)
ride_y = round(top - len(rows) * spacing, 3)
ride = []
for j in range(3):
    ride.append(tile(str(j), [round(-0.68 + j * 0.68, 2), ride_y], [], [pm("SelectMode"), CLICK],
                     picture=f"PlayRide{j}"))
content.append(o("RidingButtons", children=ride))

grid = o("Grid", id="grid", shown=False, children=[
    o("ListPanel", position=[-7.65, -0.35], parts=[uip("PlayListPanel", pointerTarget=False)]),
    o("ActivityList", id="activityList", position=[-7.65, -0.35],
      parts=[{"kind": "UiScrollView", "size": [2.2, 8.1], "scrollHorizontal": False, "content": "@activityContent",
              "contentSize": [2.2, round(content_h, 3)]}],
      children=[o("ActivityContent", id="activityContent", children=content)]),
    o("TrayPanel", position=[8.05, 0.55], parts=[uip("PlayTrayPanel", pointerTarget=False)]),
    o("HeartSlot", position=[8.05, 1.55], parts=[uip("PlaySlot", pointerTarget=False)], children=[
        o("HeartKiss", id="heartKiss", parts=[uip("PlayHeart"), hb([0.9, 0.8])], scripts=[{"kind": "MakingDrag"}])]),
    o("CanSlot", position=[8.05, -0.3], parts=[uip("PlaySlot", pointerTarget=False)], children=[
        o("WaterCatle", id="waterCatle", scale=0.3, parts=[uip("PlayCan"), hb([2.4, 2.0])],
          scripts=[{"kind": "MakingDrag"}],
          children=[o("Water", shown=False, position=[-2.55, 0.33], rotation=-55,
                      parts=[uip("PlayWaterStream", pointerTarget=False)])])])])

houseButtons = []
for i in range(3):
    houseButtons.append(o(str(i), position=[0, round(1.4 - i * 1.4, 2)],
                          parts=[uip(f"PlayHouse{i}Button"), btn(*bound("SelectHouse"))]))
canvas = o("Canvas", children=[
    grid,
    o("CoinBar", position=[5.55, 3.65], parts=[uip("PlayCoinBarBack", pointerTarget=False)], children=[
        o("CoinIcon", id="coinBar", position=[-0.85, 0], scale=1.2, parts=[uip("PlayCoin", pointerTarget=False)]),
        o("CoinsText", id="coinsTextObject", position=[0.35, 0],
          parts=[{"kind": "UiLabel", "text": "0", "size": [1.6, 0.7], "fontSize": 0.55, "colour": "#7A4A00"}],
          scripts=[{"kind": "CoinTotalLabel"}])]),
    o("HomeButton", position=[8.15, 3.65], scale=0.9, parts=[uip("IconHome"), btn(pm("Home"), CLICK)]),
    o("NextButton", id="nextBtn", shown=False, position=[8.0, -4.2], scale=1.1, parts=[uip("IconNext"), btn(pm("Next"), CLICK)],
      scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.08, "delay": 1.0}]),
    o("Progress", id="progressObject", shown=False, position=[1.0, 3.65],
      parts=[{"kind": "UiSlider", "size": [4.0, 0.36], "fillColour": "#8D6E63", "backColour": "#FFF3E0"}]),
    o("HouseGridPos", id="houseGridPos", position=[5.9, -0.9]),
    o("HouseGrid", id="houseGrid", shown=False, position=[11.5, -0.9], children=[
        o("Panel", parts=[uip("PlayHouseGridPanel", pointerTarget=False)]),
        o("HouseButtons", children=houseButtons)]),
    # controls of the rope, the music and the spring
    o("ropeButton", id="ropeButton", shown=False, position=[3.3, -3.6], children=[
        tile("Start", [0, 0], [], picture="IconPlay", calls=bound("StartJumping")),
        tile("Stop", [1.2, 0], [], picture="PlayStopButton", calls=bound("StopJumping"))]),
    o("MusicButton", id="musicButton", shown=False, position=[2.0, -3.3], children=[
        tile("Start", [0, 0], [], picture="IconPlay", calls=bound("StartMusic")),
        tile("Stop", [1.2, 0], [], picture="PlayStopButton", calls=bound("StopMusic"))]),
    o("springButton", id="springButton", shown=False, position=[5.0, -3.3], children=[
        tile("Start", [0, 0], [], picture="IconPlay", calls=bound("StartSpring")),
        tile("Stop", [1.2, 0], [], picture="PlayStopButton", calls=bound("StopSpring"))]),
])
objects.append(canvas)

templates = [
    o("Coin", id="coinTemplate", scale=1.2, parts=[pv("PlayCoin", 31)]),
    o("Word", id="wordTemplate", scale=0.4, parts=[pv("PlayPraiseStar", 30)],
      scripts=[{"kind": "ScaleHelper2", "FinalScale": [1, 1, 1], "easeType": 27, "time": 0.4}]),
    o("Bubble", id="bubbleTemplate", tag="glitter", scale=0, parts=[pv("PlayBubble", 25), hb([0.6, 0.6])],
      scripts=[{"kind": "Bubble"}]),
]

# references to parts: the first part of the kind on the object
refs_to_parts = {"@activityList": "UiScrollView", "@coinsText": "UiLabel", "@pianoNotes": "EffectEmitter",
                 "@bgSound": "SoundSource", "@housButton": "UiButton", "@progress": "UiSlider", "@confetti": "EffectEmitter"}
alias = {"@coinsText": "@coinsTextObject", "@pianoNotes": "@pianoNotesObject", "@housButton": "@housButtonObject",
         "@progress": "@progressObject", "@confetti": "@confettiObject"}
for k, v in list(mgr.items()):
    if isinstance(v, str) and v in alias: mgr[k] = alias[v]

def emit(v, indent):
    pad = "  " * indent
    if isinstance(v, dict) and "name" in v:
        # an object: scalars on the first line, parts and scripts one per line, children nested
        head = {k: v[k] for k in v if k not in ("parts", "scripts", "children")}
        s = json.dumps(head, separators=(", ", ": "))[:-1]
        lines = [pad + s]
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

out = ["{",
       "    // The pet playground. The child first chooses a kitten (the choice is",
       "    // stored and the scene loaded again); then the list on the left offers the",
       "    // activities, the tray on the right the heart and the watering can. The",
       "    // pets and toys stand under parents at the world origin, which",
       "    // the manager's parent-relative moves rely on. UI in world units.",
       "    // Written by data/gen/playground_scene.py: edit the script and run it again.",
       '    "objects": [']
for i, ob in enumerate(objects):
    out.append(emit(ob, 4) + ("," if i < len(objects) - 1 else ""))
out.append("    ],")
out.append('    "templates": [')
for i, ob in enumerate(templates):
    out.append(emit(ob, 4) + ("," if i < len(templates) - 1 else ""))
out.append("    ]")
out.append("}")
OUT.write_text("\n".join(out) + "\n")
