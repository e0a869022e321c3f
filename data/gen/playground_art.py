#!/usr/bin/env python3
"""Writes the playground's pictures (SVG, data/art/playground/) and its
catalog (data/catalog/playground.json: pictures, effects, clips; the sounds are the
game's shared ones of data/catalog/sounds.json).

    python3 data/gen/playground_art.py

Drawn with the art kit's helpers and style (data/art/README.md): soft ink
outlines by union, flat colours with one shade shape, no words. 100 viewBox
units are one world unit. Standard library only; the output is committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, BLUSH, GOLD, GREEN, PINK, RED, ORANGE, YELLOW, PURPLE, SKY, GRASS,  # noqa: E402
                     GRASS_SHADE, SUN, f, shade, ellipse, circle, path, rect, bottom_band, outlined, plain, line,
                     crescent, star_points, heart_path, big_eye, closed_eye, icon_disc)

FAMILY = "playground"
CATALOG = kit.ART.parent / "catalog" / "playground.json"
PICTURES = {}  # catalog name -> entry


def picture(name, w, h, body):
    """One SVG of w x h viewBox units, catalogued at w/100 x h/100 world units."""
    kit.write(f"{FAMILY}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FAMILY}/{name}.svg", "size": [w / 100, h / 100]}


def shape(name, entry):
    """A picture that is no drawing: an invisible press area or a soft glow."""
    PICTURES[name] = entry


def translucent(colour, opacity):
    return f'fill-opacity="{opacity}"'


# ---- the stage ------------------------------------------------------------------

def cloud(cx, cy, w, h):
    shapes = [ellipse(cx, cy + h * 0.12, w * 0.46, h * 0.32, WHITE), circle(cx - w * 0.16, cy - h * 0.02, h * 0.34, WHITE),
              circle(cx + w * 0.1, cy - h * 0.1, h * 0.4, WHITE), circle(cx + w * 0.3, cy + h * 0.08, h * 0.26, WHITE)]
    return outlined(shapes, width=3, ink="#9DBAD6") + plain(ellipse(cx, cy + h * 0.38, w * 0.36, h * 0.1, "#E4F2FC"))


def tree(x, ground, s):
    trunk = rect(x - 22 * s, ground - 150 * s, 44 * s, 150 * s, 12 * s, "#A1785C")
    crown = [circle(x, ground - 215 * s, 95 * s, "#5DAE4B"), circle(x - 70 * s, ground - 160 * s, 62 * s, "#5DAE4B"),
             circle(x + 72 * s, ground - 165 * s, 66 * s, "#5DAE4B")]
    body = outlined([trunk], width=4) + outlined(crown, width=4, ink="#3E7A33")
    body += plain(path(crescent(x, ground - 215 * s, 95 * s, 95 * s, 150, 30, ground - 150 * s), "#4F9A3F"))
    for dx, dy in ((-40, -240), (30, -200), (-10, -170), (55, -250)):
        body += plain(circle(x + dx * s, ground + dy * s, 8 * s, "#FF6B6B"))
    return body


def write_backdrop():
    ground = 310  # world y 1.9
    body = plain(rect(0, 0, 1800, 1000, 0, SKY), ellipse(900, 420, 1100, 260, shade(SKY, 0.35)))
    rays = "".join(line(f"M{f(1200 + 70 * math.cos(math.radians(a)))} {f(130 + 70 * math.sin(math.radians(a)))}"
                        f"L{f(1200 + 88 * math.cos(math.radians(a)))} {f(130 + 88 * math.sin(math.radians(a)))}",
                        colour="#FFB627", width=8) for a in range(0, 360, 30))
    body += rays + outlined([circle(1200, 130, 56, SUN)], width=4, ink="#E8A33A")
    body += plain(path(crescent(1200, 130, 56, 56, 160, 20, 168), YELLOW))
    body += cloud(420, 110, 250, 95) + cloud(760, 70, 170, 65) + cloud(1560, 170, 210, 80)
    body += outlined([ellipse(380, ground + 40, 560, 170, "#A5DC82")], width=4, ink="#5E9A45")
    body += outlined([ellipse(1420, ground + 50, 620, 190, "#A5DC82")], width=4, ink="#5E9A45")
    body += tree(330, ground + 20, 0.9) + tree(1560, ground + 30, 1.0)
    # the fence
    for x in range(60, 1800, 110):
        body += outlined([rect(x - 11, ground - 62, 22, 108, 8, "#FFF4E0")], width=3, ink="#C9A886")
    for y in (ground - 40, ground - 6):
        body += outlined([rect(0, y, 1800, 16, 6, "#FFF4E0")], width=3, ink="#C9A886")
    # the grass
    body += plain(rect(0, ground + 20, 1800, 1000 - ground, 0, GRASS))
    body += line(f"M0 {ground + 22}L1800 {ground + 22}", colour="#5E9A45", width=5)
    for cx, cy, rx in ((300, 820, 240), (1250, 900, 300), (900, 560, 180), (1600, 640, 150)):
        body += plain(ellipse(cx, cy, rx, rx * 0.18, GRASS_SHADE))
    for x, y in ((120, 560), (420, 480), (700, 930), (1080, 700), (1450, 520), (1700, 880), (260, 950), (980, 420)):
        body += line(f"M{x - 12} {y}L{x - 4} {y - 22}M{x} {y}L{x + 2} {y - 28}M{x + 12} {y}L{x + 8} {y - 20}",
                     colour=GRASS_SHADE, width=4)
    body += kit.flowers([(160, 640), (520, 900), (1380, 960), (1680, 740), (640, 470), (1500, 430), (60, 900)],
                        [WHITE, "#FF8FC8", "#FFD23F", "#C9A7F5"])
    picture("PlayBackdrop", 1800, 1000, body)


# ---- the kittens ------------------------------------------------------------------
# One rig, two coats. Parts and places (world units, the kitten's own space):
# back feet at (-0.62, -1.2) and (0.62, -1.2), tail at (0.85, -0.45) turned
# -25, body at (0, -0.5), front legs hanging from (-0.32, -0.75) and
# (0.32, -0.75), head at (0, 0.85) with the shut eyes laid over it.

KITTENS = [
    # coat, stripes, belly, eye
    ("#FFB26B", "#E07A2E", "#FFE6CC", "#5FB65A"),
    ("#B8C2CC", "#7D8A97", "#F2F5F8", "#4A90D9"),
]
HEAD = (190, 170)
KITTEN_EYES = ((66, 100), (124, 100))
KITTEN_EYE = (17, 20)


def kitten_body(coat, stripe, belly):
    body = outlined([ellipse(95, 88, 88, 78, coat)])
    body += plain(path(crescent(95, 88, 88, 78, 150, 30, 120), shade(coat, -0.14)))
    body += plain(ellipse(95, 100, 50, 56, belly))
    for x, tilt in ((28, 18), (162, -18)):
        body += line(f"M{x} 60Q{x + (12 if tilt > 0 else -12)} 76 {x} 94", colour=stripe, width=9)
    return body


def kitten_head(coat, stripe, belly, eye):
    w, h = HEAD
    ears = [path("M32 70L30 8L84 44Z", coat), path("M158 70L160 8L106 44Z", coat)]
    head = [ellipse(95, 100, 84, 66, coat), ellipse(60, 122, 42, 34, coat), ellipse(130, 122, 42, 34, coat)]
    body = outlined(ears + head)
    body += plain(path("M40 58L38 24L70 46Z", "#FFB3C7"), path("M150 58L152 24L120 46Z", "#FFB3C7"))
    body += plain(path("M22 128Q60 170 95 160Q130 170 168 128Q130 150 95 146Q60 150 22 128Z", shade(coat, -0.14)))
    body += plain(ellipse(95, 138, 36, 22, belly))
    for dx in (-18, 0, 18):
        body += line(f"M{95 + dx} 38L{95 + dx * 0.8} 56", colour=stripe, width=7)
    for (x, y) in KITTEN_EYES:
        body += big_eye(x, y, *KITTEN_EYE, iris=eye, look=(1, 3), lashes=False)
    body += plain(ellipse(44, 124, 12, 7, BLUSH, translucent(BLUSH, 0.55)),
                  ellipse(146, 124, 12, 7, BLUSH, translucent(BLUSH, 0.55)))
    body += plain(path("M86 124L104 124L95 134Z", "#F06292"))
    body += line("M95 134Q88 146 78 140M95 134Q102 146 112 140", width=3)
    body += line("M20 118L48 122M20 132L48 130M170 118L142 122M170 132L142 130", width=2.5)
    return body


def kitten_close_eye(coat):
    return "".join(closed_eye(x, y, *KITTEN_EYE, skin=coat) for (x, y) in KITTEN_EYES)


def kitten_front_leg(coat, belly):
    body = outlined([rect(8, -20, 32, 100, 16, coat), ellipse(24, 84, 20, 12, belly)], width=4)
    body += plain(rect(27, 0, 11, 70, 5, shade(coat, -0.14)))
    body += line("M18 88L18 94M30 88L30 94", width=2.5)
    return body


def kitten_back_foot(coat, belly):
    body = outlined([ellipse(36, 30, 32, 24, coat)], width=4)
    body += plain(path(crescent(36, 30, 32, 24, 160, 20, 44), shade(coat, -0.14)))
    body += plain(ellipse(36, 40, 18, 9, belly))
    return body


def kitten_tail(coat, stripe):
    tail = path("M22 146C8 110 8 70 20 36C26 18 36 8 46 12C40 30 30 60 30 92C30 116 34 132 40 146Z", coat)
    body = outlined([tail], width=4)
    for y in (40, 74, 108):
        body += line(f"M{14 + (y - 40) * 0.05} {y}L{36} {y - 6}", colour=stripe, width=7)
    return body


def write_kittens():
    for n, (coat, stripe, belly, eye) in enumerate(KITTENS, start=1):
        picture(f"PlayKitty{n}Body", 190, 170, kitten_body(coat, stripe, belly))
        picture(f"PlayKitty{n}Head", *HEAD, kitten_head(coat, stripe, belly, eye))
        picture(f"PlayKitty{n}CloseEye", *HEAD, kitten_close_eye(coat))
        picture(f"PlayKitty{n}Leg", 48, 100, kitten_front_leg(coat, belly))
        picture(f"PlayKitty{n}Foot", 72, 60, kitten_back_foot(coat, belly))
        picture(f"PlayKitty{n}Tail", 56, 150, kitten_tail(coat, stripe))
    shape("PlayPressArea", {"shape": "rectangle", "colour": "#FFFFFF00", "size": [1, 1]})
    picture("PlayChoiceGlow", 300, 90, plain(ellipse(150, 45, 146, 41, WHITE, translucent(WHITE, 0.55))))


# ---- toys and hints -------------------------------------------------------------------

def hand(w, h):
    """A pointing hand, the finger up."""
    s = w / 80
    palm = path(f"M{f(10 * s)} {f(50 * s)}Q{f(10 * s)} {f(40 * s)} {f(22 * s)} {f(42 * s)}L{f(28 * s)} {f(44 * s)}"
                f"L{f(28 * s)} {f(12 * s)}Q{f(28 * s)} {f(4 * s)} {f(36 * s)} {f(4 * s)}Q{f(44 * s)} {f(4 * s)} "
                f"{f(44 * s)} {f(12 * s)}L{f(44 * s)} {f(40 * s)}Q{f(70 * s)} {f(40 * s)} {f(72 * s)} {f(54 * s)}"
                f"L{f(72 * s)} {f(76 * s)}Q{f(70 * s)} {f(94 * s)} {f(50 * s)} {f(94 * s)}L{f(32 * s)} {f(94 * s)}"
                f"Q{f(14 * s)} {f(94 * s)} {f(10 * s)} {f(74 * s)}Z", "#FFE0C7")
    body = outlined([palm], width=4)
    body += plain(path(f"M{f(44 * s)} {f(62 * s)}Q{f(62 * s)} {f(60 * s)} {f(70 * s)} {f(72 * s)}Q{f(64 * s)} "
                       f"{f(90 * s)} {f(46 * s)} {f(90 * s)}Z", shade("#FFE0C7", -0.12)))
    body += line(f"M{f(44 * s)} {f(54 * s)}L{f(56 * s)} {f(54 * s)}M{f(44 * s)} {f(66 * s)}L{f(58 * s)} "
                 f"{f(66 * s)}", width=2.5)
    return body


def write_toys():
    picture("PlayBall", 80, 80, kit.ball(40, 40, 34))
    frisbee = outlined([ellipse(75, 30, 70, 24, "#4FC3F7")], width=4)
    frisbee += plain(path(crescent(75, 30, 70, 24, 160, 20, 44), shade("#4FC3F7", -0.15)))
    frisbee += outlined([ellipse(75, 26, 40, 11, "#B3E5FC")], width=3)
    picture("PlayFrisbee", 150, 60, frisbee)
    picture("PlayToySpark", 36, 36, outlined([path(star_points(18, 18, 15, 6, n=4), "#FFF59D")], width=2.5))
    picture("PlayToyGlow", 90, 90, plain(circle(45, 45, 44, WHITE, translucent(WHITE, 0.45)),
                                         circle(45, 45, 32, WHITE, translucent(WHITE, 0.35))))
    picture("PlayTapHand", 80, 100, hand(80, 100))


# ---- the list, the tray and the buttons ---------------------------------------------------

def tile(body_colour, icons, w=100, h=100):
    back = outlined([rect(6, 6, w - 12, h - 12, 22, body_colour)])
    back += plain(bottom_band(6, 6, w - 12, h - 12, 22, h * 0.26, shade(body_colour, -0.08)))
    return back + icons


def rope_icon(cx, cy, s, colour="#FF7043"):
    arc = f"M{f(cx - 30 * s)} {f(cy - 14 * s)}Q{f(cx)} {f(cy + 40 * s)} {f(cx + 30 * s)} {f(cy - 14 * s)}"
    body = line(arc, colour=INK, width=11 * s) + line(arc, colour=colour, width=5 * s)
    for x in (cx - 30 * s, cx + 30 * s):
        body += outlined([rect(x - 6 * s, cy - 30 * s, 12 * s, 24 * s, 6 * s, "#8D6E63")], width=2.5)
    return body


def note_icon(cx, cy, s, colour=PURPLE):
    shapes = [path(f"M{f(cx - 8 * s)} {f(cy - 24 * s)}L{f(cx + 20 * s)} {f(cy - 30 * s)}L{f(cx + 20 * s)} "
                   f"{f(cy - 18 * s)}L{f(cx - 2 * s)} {f(cy - 13 * s)}Z", colour),
              rect(cx - 8 * s, cy - 24 * s, 6 * s, 38 * s, 2 * s, colour),
              rect(cx + 14 * s, cy - 28 * s, 6 * s, 38 * s, 2 * s, colour),
              ellipse(cx - 12 * s, cy + 14 * s, 10 * s, 8 * s, colour),
              ellipse(cx + 10 * s, cy + 10 * s, 10 * s, 8 * s, colour)]
    return outlined(shapes, width=3)


def keys_icon(cx, cy, s):
    body = outlined([rect(cx - 34 * s, cy - 22 * s, 68 * s, 44 * s, 6 * s, WHITE)], width=3)
    for i in range(1, 5):
        x = cx - 34 * s + i * 13.6 * s
        body += line(f"M{f(x)} {f(cy - 20 * s)}L{f(x)} {f(cy + 20 * s)}", width=2)
    for i in (1, 2, 4):
        x = cx - 34 * s + i * 13.6 * s
        body += plain(rect(x - 4 * s, cy - 22 * s, 8 * s, 24 * s, 2 * s, INK))
    return body


def coil_path(cx, top, w, h, turns):
    pts = [f"M{f(cx - w / 2)} {f(top)}"]
    for i in range(1, turns * 2 + 1):
        x = cx + (w / 2 if i % 2 else -w / 2)
        pts.append(f"L{f(x)} {f(top + h * i / (turns * 2))}")
    return "".join(pts)


def spring_icon(cx, cy, s):
    d = coil_path(cx, cy - 24 * s, 34 * s, 44 * s, 4)
    body = line(d, colour=INK, width=9 * s) + line(d, colour="#B0BEC5", width=4 * s)
    body += outlined([rect(cx - 24 * s, cy + 20 * s, 48 * s, 10 * s, 4 * s, "#8D6E63"),
                      rect(cx - 22 * s, cy - 32 * s, 44 * s, 9 * s, 4 * s, PINK)], width=2.5)
    return body


def bubble_icon(cx, cy, r):
    return kit.bubble(cx, cy, r)


def house_icon(cx, cy, s, wall="#FFCC80", roof="#E57373", door="#8D6E63"):
    body = outlined([rect(cx - 24 * s, cy - 6 * s, 48 * s, 34 * s, 4 * s, wall)], width=3)
    body += outlined([path(f"M{f(cx - 32 * s)} {f(cy - 4 * s)}L{f(cx)} {f(cy - 30 * s)}L{f(cx + 32 * s)} "
                           f"{f(cy - 4 * s)}Z", roof)], width=3)
    body += plain(rect(cx - 7 * s, cy + 8 * s, 14 * s, 20 * s, 5 * s, door))
    return body


def cart_icon(cx, cy, s):
    body = outlined([path(f"M{f(cx - 24 * s)} {f(cy - 10 * s)}L{f(cx + 24 * s)} {f(cy - 10 * s)}L{f(cx + 18 * s)} "
                          f"{f(cy + 8 * s)}L{f(cx - 18 * s)} {f(cy + 8 * s)}Z", "#C98B5A")], width=3)
    body += outlined([circle(cx - 13 * s, cy + 12 * s, 7 * s, "#6D4C41"), circle(cx + 13 * s, cy + 12 * s, 7 * s,
                                                                             "#6D4C41")], width=2.5)
    body += plain(circle(cx - 13 * s, cy + 12 * s, 2.5 * s, "#FFE0B2"), circle(cx + 13 * s, cy + 12 * s, 2.5 * s,
                                                                               "#FFE0B2"))
    return body


def write_buttons():
    cream = "#FFFFFF"
    picture("PlayTileBall", 100, 100, tile(cream, kit.ball(50, 48, 26)))
    fr = outlined([ellipse(50, 50, 34, 13, "#4FC3F7")], width=3) + outlined([ellipse(50, 47, 18, 6, "#B3E5FC")],
                                                                          width=2.5)
    picture("PlayTileFrisbee", 100, 100, tile(cream, fr))
    picture("PlayTileRope", 100, 100, tile(cream, rope_icon(50, 50, 1.0)))
    picture("PlayTileMusic", 100, 100, tile(cream, note_icon(50, 52, 1.0)))
    picture("PlayTilePiano", 100, 100, tile(cream, keys_icon(50, 50, 1.0)))
    picture("PlayTileSpring", 100, 100, tile(cream, spring_icon(50, 50, 1.0)))
    hearts = outlined([path(heart_path(46, 54, 22), "#FF4081")], width=3.5) + bubble_icon(74, 28, 9) \
        + bubble_icon(24, 26, 7)
    picture("PlayTileHeart", 100, 100, tile(cream, hearts))
    picture("PlayTileHouse", 100, 100, tile(cream, house_icon(50, 54, 1.0)
                                            + plain(ellipse(50, 84, 30, 6, "#8D6E63"))))
    for n, (back, extra) in enumerate((("#AEE58F", plain(circle(20, 20, 8, SUN))),
                                       ("#FFE29A", plain(rect(10, 44, 44, 14, 6, "#7EC8F0"))),
                                       ("#7E8CE0", plain(circle(46, 18, 7, "#FFF2A8"), circle(16, 14, 2, WHITE),
                                                         circle(28, 24, 1.6, WHITE))))):
        picture(f"PlayRide{n}", 64, 64, tile(back, extra + cart_icon(32, 38, 0.85), 64, 64))
    picture("PlayStopButton", 100, 100, icon_disc(RED, ([rect(32, 32, 36, 36, 6, WHITE)], "")))
    panel = "#FFF4E0"
    picture("PlayListPanel", 230, 840, outlined([rect(8, 8, 214, 824, 36, panel)], width=5)
            + plain(bottom_band(8, 8, 214, 824, 36, 60, shade(panel, -0.06))))
    picture("PlayTrayPanel", 160, 350, outlined([rect(8, 8, 144, 334, 34, panel)], width=5)
            + plain(bottom_band(8, 8, 144, 334, 34, 40, shade(panel, -0.06))))
    picture("PlaySlot", 110, 110, plain(circle(55, 55, 50, shade(panel, -0.1))))
    picture("PlayHouseGridPanel", 160, 450, outlined([rect(8, 8, 144, 434, 34, panel)], width=5)
            + plain(bottom_band(8, 8, 144, 434, 34, 40, shade(panel, -0.06))))
    coin = outlined([circle(25, 25, 21, GOLD)], width=3) + plain(circle(25, 25, 14, shade(GOLD, 0.35)))
    coin += plain(path(star_points(25, 26, 9, 4), shade(GOLD, -0.12)))
    picture("PlayCoin", 50, 50, coin)
    picture("PlayCoinBarBack", 260, 76, outlined([rect(6, 6, 248, 64, 32, WHITE)], width=4)
            + plain(bottom_band(6, 6, 248, 64, 32, 20, shade(WHITE, -0.08))))


# ---- the praise pictures ------------------------------------------------------------------

def write_praise():
    picture("PlayPraiseStar", 110, 110, outlined([path(star_points(55, 58, 50, 22), GOLD)], width=4)
            + plain(path(star_points(55, 58, 50, 22).split("L")[0] + "L55 58Z", shade(GOLD, -0.12)),
                    circle(42, 44, 6, WHITE, 'fill-opacity="0.8"')))
    picture("PlayPraiseHeart", 100, 90, outlined([path(heart_path(50, 46, 36), "#FF5C8A")], width=4)
            + plain(circle(32, 30, 6, WHITE, 'fill-opacity="0.8"')))
    bands = ""
    for i, c in enumerate(("#F26B6B", "#FFB347", "#FFE066", "#5BC236", "#5AA9E6", "#AF7AC5")):
        r = 56 - i * 7
        bands += line(f"M{60 - r} 66A{r} {r} 0 0 1 {60 + r} 66", colour=c, width=7)
    rainbow = line("M4 66A56 56 0 0 1 116 66", colour=INK, width=12) + line("M18 66A42 42 0 0 1 102 66",
                                                                          colour=INK, width=4)
    picture("PlayPraiseRainbow", 120, 76, rainbow + bands + cloud(14, 64, 30, 18) + cloud(106, 64, 30, 18))
    petals = [circle(50 + 28 * math.cos(math.radians(a)), 50 + 28 * math.sin(math.radians(a)), 20, "#FF9ECF")
              for a in range(-90, 270, 60)]
    picture("PlayPraiseFlower", 100, 100, outlined(petals, width=3.5) + outlined([circle(50, 50, 18, YELLOW)],
                                                                               width=3))


# ---- rope, music, piano, spring -------------------------------------------------------------

def write_rope_music_piano_spring():
    arc = "M10 20Q220 300 430 20"
    picture("PlayRope", 440, 160, line(arc, colour=INK, width=14) + line(arc, colour="#FF7043", width=7))
    picture("PlayRopeHandle", 26, 60, outlined([rect(5, 5, 16, 50, 8, "#8D6E63")], width=3))
    box = outlined([rect(8, 30, 264, 160, 26, "#E91E63")])
    box += plain(bottom_band(8, 30, 264, 160, 26, 40, shade("#E91E63", -0.14)))
    box += line("M80 32Q80 10 140 10Q200 10 200 32", width=12) + line("M80 32Q80 10 140 10Q200 10 200 32",
                                                                    colour="#AD1457", width=6)
    for cx in (75, 205):
        box += outlined([circle(cx, 110, 46, "#455A64")], width=3) + plain(circle(cx, 110, 22, "#90A4AE"),
                                                                        circle(cx - 6, 104, 6, WHITE))
    box += outlined([rect(118, 60, 44, 22, 6, "#FFF59D")], width=2.5)
    picture("PlayBoombox", 280, 200, box)
    # the piano: a wooden case on short legs, ten white keys, seven black ones
    piano = outlined([rect(40, 250, 30, 80, 8, "#6D4C41"), rect(570, 250, 30, 80, 8, "#6D4C41"),
                      rect(6, 10, 628, 260, 30, "#8D6E63")])
    piano += plain(bottom_band(6, 10, 628, 260, 30, 50, shade("#8D6E63", -0.16)))
    piano += outlined([rect(30, 70, 580, 170, 10, WHITE)], width=3)
    for i in range(1, 10):
        x = 30 + i * 58
        piano += line(f"M{x} 72L{x} 238", width=3)
    for i in (1, 2, 4, 5, 6, 8, 9):
        x = 30 + i * 58
        piano += plain(rect(x - 14, 70, 28, 100, 6, INK))
    piano += plain(rect(30, 30, 580, 24, 10, shade("#8D6E63", 0.25)))
    picture("PlayPiano", 640, 340, piano)
    picture("PlayPianoKeyGlow", 56, 168, plain(rect(2, 2, 52, 164, 10, ORANGE)))
    picture("PlaySpringBase", 240, 44, outlined([rect(6, 6, 228, 32, 14, "#8D6E63")], width=4)
            + plain(bottom_band(6, 6, 228, 32, 14, 12, shade("#8D6E63", -0.16))))
    d = coil_path(75, 8, 120, 164, 5)
    picture("PlaySpringCoil", 150, 180, line(d, colour=INK, width=18) + line(d, colour="#B0BEC5", width=9)
            + line(d, colour=WHITE, width=3, extra='stroke-opacity="0.6"'))
    picture("PlaySpringTop", 220, 36, outlined([rect(6, 6, 208, 24, 12, PINK)], width=4)
            + plain(bottom_band(6, 6, 208, 24, 12, 9, shade(PINK, -0.15))))
    picture("PlaySparkle", 40, 40, outlined([path(star_points(20, 21, 17, 7), "#FFF176")], width=2.5))


# ---- heart bubbles and the plant -------------------------------------------------------------------

def write_heart_and_plant():
    picture("PlayHeart", 90, 80, outlined([path(heart_path(45, 40, 34), "#FF4081")], width=4)
            + plain(path(f"M45 {40 + 32}C70 55 80 40 78 28Q72 52 45 {40 + 32}Z", shade("#FF4081", -0.15)),
                    circle(28, 26, 6, WHITE, 'fill-opacity="0.8"')))
    picture("PlayBubble", 60, 60, plain(circle(30, 30, 27, "#D9F3FF", 'fill-opacity="0.55"'))
            + '<circle cx="30" cy="30" r="27" fill="none" stroke="#4B3550" stroke-width="3" stroke-opacity="0.7"/>'
            + plain(circle(20, 20, 6, WHITE), circle(40, 42, 3, WHITE, 'fill-opacity="0.7"')))
    wand = outlined([rect(21, 50, 8, 68, 4, "#CE93D8"), circle(25, 28, 22, "#CE93D8")], width=3.5)
    wand += plain(circle(25, 28, 13, "#E1F5FE"), circle(20, 23, 4, WHITE))
    picture("PlayWand", 50, 122, wand)
    pot = outlined([path("M16 40L134 40L116 126L34 126Z", "#E67E22"), rect(4, 20, 142, 30, 12, "#F39C4A")])
    pot += plain(path("M80 50L128 50L114 124L80 124Z", shade("#E67E22", -0.15)))
    picture("PlayPot", 150, 130, pot)
    stem = rect(60, 40, 10, 132, 5, "#43A047")
    leaves = [path("M64 150C30 150 8 122 6 96C36 96 58 118 64 150Z", "#66BB6A"),
              path("M66 120C100 120 124 94 124 66C94 68 72 90 66 120Z", "#66BB6A"),
              path("M64 92C40 88 26 66 30 44C50 48 62 68 64 92Z", "#66BB6A")]
    plant = outlined([stem] + leaves, width=4)
    plant += plain(path("M64 146C40 142 22 124 16 104C36 110 52 124 64 146Z", shade("#66BB6A", -0.14)),
                   path("M66 116C90 112 108 94 116 74C96 80 78 96 66 116Z", shade("#66BB6A", -0.14)))
    picture("PlayLeaves", 130, 175, plant)
    petals = [circle(30 + 15 * math.cos(math.radians(a)), 30 + 15 * math.sin(math.radians(a)), 11, "#FF6F91")
              for a in range(-90, 270, 72)]
    picture("PlayFlower", 60, 60, outlined(petals, width=3) + outlined([circle(30, 30, 9, YELLOW)], width=2.5))
    # the watering can, its spout to the left
    can = [path("M200 86L380 86L364 246L216 246Z", "#42A5F5"),
           path("M206 130L40 44L26 60L200 186Z", "#42A5F5"),
           ellipse(34, 50, 22, 14, "#42A5F5")]
    body = outlined(can)
    body += line("M236 86Q236 8 300 8Q364 8 364 86", width=22) + line("M236 86Q236 8 300 8Q364 8 364 86",
                                                                    colour="#1E88E5", width=12)
    body += plain(path("M300 94L376 94L362 238L300 238Z", shade("#42A5F5", -0.15)))
    body += plain(ellipse(34, 50, 12, 7, "#1565C0"))
    body += plain(circle(250, 130, 16, "#BBDEFB"), circle(270, 170, 9, "#BBDEFB"))
    picture("PlayCan", 400, 260, body)
    drops = "".join(plain(path(f"M{x} {y - 9}Q{x + 7} {y + 2} {x} {y + 6}Q{x - 7} {y + 2} {x} {y - 9}Z",
                               "#4FC3F7")) for x, y in ((14, 20), (30, 46), (18, 74), (36, 100), (22, 128),
                                                        (40, 150)))
    picture("PlayWaterStream", 54, 164, plain(path("M12 4L42 4L50 160L4 160Z", "#B3E5FC", 'fill-opacity="0.6"'))
            + drops)


# ---- the mud house ----------------------------------------------------------------------------

HOUSES = [
    # walls, roof, door
    ("#FFCC80", "#E57373", "#8D6E63"),
    ("#B3E5FC", "#7986CB", "#5C6BC0"),
    ("#C5E1A5", "#FFB74D", "#A1887F"),
]


def write_mud_house():
    mud = outlined([ellipse(170, 65, 162, 56, "#795548"), circle(40, 50, 30, "#795548"),
                    circle(300, 48, 26, "#795548")], width=4)
    mud += plain(path(crescent(170, 65, 162, 56, 160, 20, 96), shade("#795548", -0.18)))
    mud += plain(ellipse(120, 50, 30, 9, shade("#795548", 0.3)), ellipse(230, 70, 20, 6, shade("#795548", 0.3)))
    picture("PlayMud", 340, 130, mud)
    for name, colour, inside in (("PlayMudBucket", "#A1887F", "#5D4037"), ("PlayWaterBucket", "#4FC3F7", "#E1F5FE")):
        b = outlined([path("M8 18L102 18L90 96L20 96Z", colour), rect(2, 8, 106, 18, 8, shade(colour, 0.2))],
                     width=4)
        b += plain(ellipse(55, 17, 46, 6, inside))
        b += plain(path("M56 28L98 28L88 94L56 94Z", shade(colour, -0.15)))
        b += line("M14 12Q55 -28 96 12", width=4)
        picture(name, 110, 100, b)
    picture("PlayMudStream", 46, 130, plain(path("M12 2L34 2L42 128L4 128Z", "#6D4C41"))
            + line("M16 20L14 110M30 30L32 118", colour="#8D6E63", width=3))
    shovel = outlined([rect(34, 2, 12, 80, 5, "#A1785C"), rect(22, 2, 36, 12, 6, "#A1785C"),
                       path("M12 80L68 80L64 124Q40 150 16 124Z", "#B0BEC5")], width=4)
    shovel += plain(path("M42 84L66 84L62 122Q52 134 42 136Z", shade("#B0BEC5", -0.15)))
    picture("PlayShovel", 80, 150, shovel)
    wand = outlined([rect(21, 44, 8, 74, 4, "#AB47BC"), path(star_points(25, 28, 24, 10), GOLD)], width=3.5)
    picture("PlayHouseTool", 50, 122, wand)
    for i, (wall, roof, door) in enumerate(HOUSES):
        walls = outlined([rect(8, 6, 224, 150, 10, wall)])
        walls += plain(bottom_band(8, 6, 224, 150, 10, 30, shade(wall, -0.12)))
        for x in (40, 160):
            walls += outlined([rect(x, 36, 44, 40, 6, "#E1F5FE")], width=3)
            walls += line(f"M{x + 22} 38L{x + 22} 74M{x + 2} 56L{x + 42} 56", width=2.5)
        picture(f"PlayHouse{i}Walls", 240, 160, walls)
        roof_body = outlined([path("M8 122L150 8L292 122Z", roof)])
        roof_body += plain(path("M150 30L270 118L150 118Z", shade(roof, -0.14)))
        picture(f"PlayHouse{i}Roof", 300, 130, roof_body)
        d = outlined([rect(6, 6, 50, 86, 24, door)], width=4) + plain(circle(44, 54, 4, GOLD))
        picture(f"PlayHouse{i}Door", 62, 98, d)
        picture(f"PlayHouse{i}Button", 115, 115, tile("#FFFFFF", house_icon(57, 62, 1.3, wall, roof, door), 115,
                                                      115))


# ---- effects and clips (the sounds are the game's shared ones, data/catalog/sounds.json) ---------

EFFECTS = {
    "PlayHitSpark": {"duration": 0.6, "count": 26, "colour": "#FFF176", "spread": 1.6, "life": 0.45, "size": 0.16},
    "PlayConfetti": {"duration": 1.4, "count": 90, "colour": "#FF80AB", "spread": 9.0, "life": 1.0, "size": 0.26},
    "PlayNotes": {"duration": 1, "loop": True, "count": 10, "colour": "#CE93D8", "spread": 2.0, "life": 1.0,
                  "size": 0.22},
    "PlayPianoNotes": {"duration": 1, "loop": True, "count": 10, "colour": "#80DEEA", "spread": 2.4, "life": 1.0,
                       "size": 0.2},
}

CLIPS = {
    "PlayKittyIdle": {"duration": 2.4, "loop": True, "keys": [
        {"time": 0, "path": "Head", "rotation": [0, 0, 0]}, {"time": 1.2, "path": "Head", "rotation": [0, 0, 5]},
        {"time": 2.4, "path": "Head", "rotation": [0, 0, 0]},
        {"time": 0, "path": "Tail", "rotation": [0, 0, -25]}, {"time": 1.2, "path": "Tail", "rotation": [0, 0, -45]},
        {"time": 2.4, "path": "Tail", "rotation": [0, 0, -25]}]},
    "PlayKittyLegsUp": {"duration": 0.8, "keys": [
        {"time": 0, "path": "FrontLegL", "rotation": [0, 0, 0]},
        {"time": 0.3, "path": "FrontLegL", "rotation": [0, 0, -150]},
        {"time": 0.8, "path": "FrontLegL", "rotation": [0, 0, 0]},
        {"time": 0, "path": "FrontLegR", "rotation": [0, 0, 0]},
        {"time": 0.3, "path": "FrontLegR", "rotation": [0, 0, 150]},
        {"time": 0.8, "path": "FrontLegR", "rotation": [0, 0, 0]}]},
    "PlayRopeTurn": {"duration": 0.6, "loop": True, "keys": [
        {"time": 0, "scale": [1, 1, 1]}, {"time": 0.3, "scale": [1, -1, 1]}, {"time": 0.6, "scale": [1, 1, 1]}]},
    "PlaySpringGlow": {"duration": 0.5, "loop": True, "keys": [
        {"time": 0, "path": "Star", "rotation": [0, 0, 0]}, {"time": 0.5, "path": "Star", "rotation": [0, 0, 180]},
        {"time": 0, "path": "Star2", "rotation": [0, 0, 0]}, {"time": 0.5, "path": "Star2", "rotation": [0, 0, -180]}]},
}


def write_catalog():
    def section(name, entries):
        rows = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in entries.items()]
        return f'  "{name}": {{\n' + ",\n".join(rows) + "\n  }"
    head = ("{\n  // The pet playground (\"PlayGround\"). Written by data/gen/playground_art.py:\n"
            "  // edit the script and run it again.\n")
    body = ",\n".join(section(k, v) for k, v in (("pictures", dict(sorted(PICTURES.items()))),
                                                 ("effects", EFFECTS), ("clips", CLIPS)))
    CATALOG.write_text(head + body + "\n}\n")


def main():
    write_backdrop()
    write_kittens()
    write_toys()
    write_buttons()
    write_praise()
    write_rope_music_piano_spring()
    write_heart_and_plant()
    write_mud_house()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {kit.ART / FAMILY} and {CATALOG}")


if __name__ == "__main__":
    main()
