#!/usr/bin/env python3
"""Writes the riding game's scene file, data/scenes/riding/Riding.json.

    python3 data/gen/riding_scene.py

The pictures it names are in data/catalog/riding.json (data/gen/riding_art.py),
data/catalog/horse_house.json, playground.json, shell.json and kit.json; the
sounds are the game's shared ones. Standard library only; the output is
committed.

The track: the road's top is y = 0 from the start (x = 0) to the finish at
END_X. Coins lie along the road, where the cart meets them driving, and in
little arcs over it, where only a jump reaches: the road alone gives
ROAD_COINS x 4, too few to win; each arc jumped adds three.
"""

import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "scenes" / "riding" / "Riding.json"

END_X = 232.0
CART_START = [0.0, 1.21]          # the box's centre: its bottom just over the road
CART_BOX = [5.2, 2.4]
ROAD_COINS = 60
ROAD_COIN_Y = 1.0
ARCS = [18 + 21 * i for i in range(10)]   # where each arc of three begins
ARC_COINS = ((0.0, 3.7), (1.1, 4.2), (2.2, 3.7))
HORSE_PONY = 2
SKIN_PONIES = range(6)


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
def body(size, **kw):
    d = {"kind": "PhysicsBody", "size": size}; d.update(kw); return d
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
CLICK = call("@buttonSound", "SoundSource", "play")
def hc(method): return call("@controller", "HorseController", method)
def button(name, at, picture, method, scale=1.0, oid=None):
    return o(name, id=oid, position=at, scale=scale, parts=[uip(picture), btn(hc(method), CLICK)])

# ---- the horse and the cart ---------------------------------------------------
# The pony rig of the kit (its places in data/art/README.md); each leg hangs
# from a pivot at its top so that the run swings it, and wears a sock.
def horse():
    n, z = HORSE_PONY, 40
    def leg(name, at, picture, order, sock_as_sibling=False):
        pivot = [at[0], round(at[1] + 0.45, 3)]
        sock = o("Sock", position=[0, -0.3] if not sock_as_sibling else [0, -0.75],
                 parts=[pv(f"RideSock{n}", order + 1)])
        legpart = o("Leg", position=[0, -0.45], parts=[pv(picture, order)],
                    children=None if sock_as_sibling else [sock])
        return o(name, position=pivot, children=[legpart, sock] if sock_as_sibling else [legpart])
    rig = o("Body", parts=[pv(f"PonyBody{n}", z + 4)],
            scripts=[{"kind": "RotateHelper", "enabled": False, "FinalScale": [0, 0, 3], "loopType": 2, "time": 0.3}],
            children=[
                o("Tail", position=[-1.25, 0.12], rotation=24, parts=[pv(f"PonyTail{n}", z + 3)]),
                o("Neck", position=[1.08, 0.95], children=[
                    o("Face", parts=[pv(f"PonyFace{n}", z + 7)], children=[
                        o("Ear", position=[-0.2, 0.63], parts=[pv(f"PonyEar{n}", z + 5)]),
                        o("Ear2", position=[0.08, 0.57], parts=[pv(f"PonyEar{n}", z + 5)]),
                        o("Mane", position=[-0.5, 0.05], rotation=-12, parts=[pv(f"PonyMane{n}", z + 6)])])]),
                leg("BackRight", [-0.5, -0.86], f"PonyBackLeg{n}", z + 2),
                leg("BackLeft", [-0.78, -0.8], f"PonyBackLeg{n}", z),
                leg("FrontRight", [0.78, -0.86], f"PonyFrontLeg{n}", z + 2, sock_as_sibling=True),
                leg("FrontLeft", [0.5, -0.8], f"PonyFrontLeg{n}", z)])
    skins = {
        "Body": [f"PonyBody{i}" for i in SKIN_PONIES], "faces": [f"PonyFace{i}" for i in SKIN_PONIES],
        "Ears": [f"PonyEar{i}" for i in SKIN_PONIES]}
    for side, kind in (("BackRight", "Back"), ("BackLeft", "Back"), ("FrontRight", "Front"), ("FrontLeft", "Front")):
        skins[side + "1"] = [f"Pony{kind}Leg{i}" for i in SKIN_PONIES]
        skins[side + "2"] = [f"RideSock{i}" for i in SKIN_PONIES]
    change = {"kind": "HorseChange"}; change.update(skins)
    machine = {"kind": "MotionMachine", "enabled": False,
               "machine": {"states": [{"name": "Run", "clip": "RideHorseRun"}]}}
    return o("Horse", id="horse", position=[1.3, -0.14], scale=0.72, parts=[machine],
             scripts=[change, {"kind": "ScaleHelper2", "enabled": False, "FinalScale": [0.66, 0.6, 1],
                               "loopType": 2, "time": 0.3}],
             children=[rig])


def cart():
    tyres = [o(f"Tyre{i}", id=f"tyre{i}", position=[x, -0.72], scale=0.9, parts=[pv("HouseCartWheel", 38)],
               children=[o("Hubcap", parts=[pv("HouseHubcap", 39)])],
               scripts=[{"kind": "Rotate", "enabled": False, "speed": -14}]) for i, x in enumerate((-2.0, -1.0))]
    return o("Player", id="player", tag="Player", position=CART_START,
             parts=[body(CART_BOX, gravityFactor=5, friction=0, fixedRotation=True), hb(CART_BOX)],
             scripts=[{"kind": "CollectCoins", "statusSlider": "@barObject", "end": "@end", "CoinsText": "@coinsObject",
                       "coinsSound": "@coinSound", "win": "@win", "lose": "@lose"}],
             children=[o("Shaft", position=[0.0, -0.3], rotation=4, parts=[pv("HouseCartShaft", 36)]),
                       o("Box", position=[-1.5, -0.2], parts=[pv("HouseCart", 37)]),
                       *tyres, horse()])


# ---- the scene --------------------------------------------------------------------
objects = []
follow = {"kind": "SmoothFollow2D", "targetTag": "Player", "position": [0.3, 0.42]}
skies = [o(f"BackGround{m}", id=f"background{m}", position=[0, 0, 10], parts=[pv(f"RideSky{m}", -100)])
         for m in range(3)]

hud = [
    o("CoinBar", position=[-6.1, 3.6], children=[
        o("Back", scale=[1.25, 1], parts=[uip("PlayCoinBarBack", pointerTarget=False)]),
        o("CoinIcon", position=[-1.18, 0], scale=1.2, parts=[uip("PlayCoin", pointerTarget=False)]),
        o("CoinsText", id="coinsObject", position=[0.3, 0],
          parts=[{"kind": "UiLabel", "text": "0/300", "size": [1.8, 0.7], "fontSize": 0.5, "colour": "#7A4A00"}])]),
    o("Progress", position=[0.6, 3.6], children=[
        o("Bar", id="barObject", parts=[{"kind": "UiSlider", "size": [5.0, 0.34], "fillColour": "#FFB347",
                                          "backColour": "#FFF3E0"}]),
        o("CartIcon", position=[-3.05, 0.05], parts=[uip("RideBarCart", pointerTarget=False)]),
        o("FlagIcon", position=[2.95, 0.1], parts=[uip("RideBarFlag", pointerTarget=False)])]),
    button("HomeButton", [8.15, 3.6], "IconHome", "home", scale=0.9),
    button("BackButton", [-7.6, -3.9], "IconBack", "Back", scale=1.2),
    button("StopButton", [-6.2, -3.9], "PlayStopButton", "StopHorse", scale=1.2),
    button("RunButton", [-4.8, -3.9], "IconNext", "Run", scale=1.2),
    button("JumpButton", [7.5, -3.7], "RideJumpButton", "Jump", scale=1.6, oid="jumpButtonObject"),
]


def panel(name, pid, badge, sound):
    return o(name, id=pid, shown=False, position=[0, 0.2], children=[
        o("Panel", parts=[uip("RidePanel", pointerTarget=False)]),
        o("Badge", position=[0, 0.6], parts=[uip(badge, pointerTarget=False)],
          scripts=[{"kind": "HeartBeatAnimationEffect", "intensity": 1.08, "delay": 0.3}]),
        o("Sound", parts=[snd(sound, playWhenShown=True)]),
        button("ReplayButton", [-1.7, -1.35], "IconRetry", "replay"),
        button("PlayGroundButton", [0, -1.35], "PlayTileBall", "PlayLevel"),
        button("HomeButton", [1.7, -1.35], "IconHome", "home")])


hud.append(panel("Win", "win", "RideWinCup", "Fanfare"))
hud.append(panel("Lose", "lose", "RideLoseCoin", "Fail"))
camera = o("Main Camera", position=[0, 0, -10], parts=[{"kind": "ViewCamera", "zoom": 5}], scripts=[follow],
           children=[o("BackGrounds", children=skies), o("Canvas", position=[0, 0, 10], children=hud)])
objects.append(camera)

sounds = o("Sounds", children=[
    o("HorseSound", id="horseSound", parts=[snd("Gallop", loop=True)]),
    o("JumpSound", id="jumpSound", parts=[snd("Jump")]),
    o("CoinSound", id="coinSound", parts=[snd("Coin")]),
    o("ButtonSound", id="buttonSound", parts=[snd("Tap")]),
    o("Music", parts=[snd("PonyMusic", loop=True, volume=0.35, playWhenShown=True)])])
objects.append(sounds)

controller = {"kind": "HorseController", "BackGrounds": [f"@background{m}" for m in range(3)], "anim": "@horse",
              "horse": "@horse", "Player": "@player", "Tyres": ["@tyre0", "@tyre1"], "horseSound": "@horseSound",
              "JumpButton": "@jumpButtonObject", "jumpSound": "@jumpSound"}
objects.append(o("HorseController", id="controller", scripts=[controller]))

# The road: one body from before the start to past the finish, drawn in tiles.
road_from, road_to = -20.0, END_X + 20.0
tiles = [o(f"Road{i}", position=[round(road_from + 5 + 10 * i - (road_from + road_to) / 2, 2), 0],
           parts=[pv("RideRoad", -10)]) for i in range(int((road_to - road_from) / 10))]
objects.append(o("Ground", position=[(road_from + road_to) / 2, -2.0],
                 parts=[body([road_to - road_from, 4.0], bodyType="static")], children=tiles))

# Trees and bushes along the way, behind the road's edge.
scenery = []
for i, x in enumerate(range(-12, int(END_X) + 12, 9)):
    if i % 3 == 0:
        scenery.append(o(f"Tree{i}", position=[x + 2.5, 1.3], scale=1.1, parts=[pv("RideTree", -20)]))
    else:
        scenery.append(o(f"Bush{i}", position=[x, 0.45], parts=[pv("RideBush", -19)]))
objects.append(o("Scenery", children=scenery))

objects.append(cart())

coins = []
step = (END_X - 16.0) / ROAD_COINS
for i in range(ROAD_COINS):
    coins.append(o("Coin", tag="tool", position=[round(8.0 + i * step, 2), ROAD_COIN_Y], scale=1.2,
                   parts=[pv("PlayCoin", 30), hb([0.5, 0.5])]))
for a in ARCS:
    for dx, y in ARC_COINS:
        coins.append(o("Coin", tag="tool", position=[round(a + dx, 2), y], scale=1.2,
                       parts=[pv("PlayCoin", 30), hb([0.5, 0.5])]))
objects.append(o("Coins", children=coins))

# The finish: its trigger reaches a little before the wall that ends the ride.
objects.append(o("end", id="end", position=[END_X, 3.0],
                 parts=[body([0.4, 12.0], bodyType="static"), hb([1.6, 6.0], offset=[-0.6, 0])],
                 children=[o("Arch", position=[-1.3, -0.9], parts=[pv("RideFinish", 20)])]))


def emit(v, indent):
    pad = "  " * indent
    if isinstance(v, dict) and "name" in v:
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
       "    // The riding game. The camera follows the cart (tag \"Player\"); the skies and",
       "    // the buttons ride along as its children. The cart drives on its physics body",
       "    // over the road's body; coins (tag \"tool\") lie on the road and in arcs over it.",
       "    // Written by data/gen/riding_scene.py: edit the script and run it again.",
       '    "objects": [']
for i, ob in enumerate(objects):
    out.append(emit(ob, 4) + ("," if i < len(objects) - 1 else ""))
out.append("    ]")
out.append("}")
OUT.parent.mkdir(parents=True, exist_ok=True)
OUT.write_text("\n".join(out) + "\n")
print(f"wrote {OUT} with {len(coins)} coins")
