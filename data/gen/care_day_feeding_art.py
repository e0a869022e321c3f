#!/usr/bin/env python3
"""Writes the feeding scene's pictures (SVG) under data/art/care_day/ and their
catalog entries, data/catalog/care_day_feeding_art.json.

    python3 data/gen/care_day_feeding_art.py

The kitchen, the kitten, the foods of the list, the milk zoom's feeder, milk
bottle, sugar jar, spoon and machine, the dishes, and the table layout's
family room. Drawn with the art kit's helpers (data/gen/art_kit.py) in its
style (data/art/README.md); 100 viewBox units are one world unit.
Standard library only; the output is committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, BLUSH, GREEN, BLUE, PINK, ORANGE, RED, YELLOW, GOLD, f, shade, ellipse, circle,
                     path, rect, bottom_band, outlined, plain, line, crescent, big_eye, heart_path, star_points,
                     icon_disc, cloud_shapes)  # noqa: E402

ART = kit.ART
CATALOG = ART.parent / "catalog" / "care_day_feeding_art.json"
FOLDER = "care_day"

COAT = "#FFC48A"        # the kitten
COAT_DARK = shade(COAT, -0.16)
MUZZLE = "#FFF1DC"
EAR_PINK = "#FFB3C7"
KITTY_EYE = "#5BAE4A"
WOOD = "#E9B97E"
WOOD_DARK = shade(WOOD, -0.15)
CREAM = "#FFF4E0"
MILK = "#FFFFFF"

PICTURES = {}


def put(name, w, h, body):
    kit.write(f"{FOLDER}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FOLDER}/{name}.svg", "size": [w / 100, h / 100]}


def op(alpha):
    return f'fill-opacity="{alpha}"'


def rounded_box(x, y, w, h, r, colour, band=None, width=5):
    """An outlined rounded rectangle with its shade band."""
    body = outlined([rect(x, y, w, h, r, colour)], width=width)
    body += plain(bottom_band(x, y, w, h, r, band if band else h * 0.28, shade(colour, -0.12)))
    return body


# ---- the kitchen ------------------------------------------------------------------

def kitchen():
    wall = plain(rect(0, 0, 1780, 1000, 0, CREAM))
    for x in range(40, 1780, 110):
        wall += plain(rect(x, 0, 40, 600, 0, "#FFEBCC"))
    wall += plain(rect(0, 600, 1780, 240, 0, "#FCDDB8"), rect(0, 590, 1780, 22, 0, "#F2C38F"))
    for x in range(0, 1780, 90):
        wall += plain(rect(x + 6, 640, 78, 170, 10, "#F9D1A4"))
    # floor tiles
    wall += plain(rect(0, 840, 1780, 160, 0, "#EFC596"))
    for i, x in enumerate(range(0, 1780, 120)):
        wall += plain(rect(x, 840 + (i % 2) * 80, 120, 80, 0, "#E4B27E"))
    wall += plain(rect(0, 836, 1780, 10, 0, "#D59C62"))
    # the window, with curtains
    win = rounded_box(300, 220, 420, 300, 24, WHITE, band=1, width=5)
    win += plain(rect(322, 242, 376, 256, 14, "#BFE8FF"), ellipse(510, 498, 200, 40, "#D9F2FF"))
    win += outlined(cloud_shapes(150, 60, WHITE), width=2.5, ink="#9DBAD6").replace(
        "<g", '<g transform="translate(350 280)"', 2)
    win += outlined(cloud_shapes(110, 44, WHITE), width=2.5, ink="#9DBAD6").replace(
        "<g", '<g transform="translate(560 360)"', 2)
    win += plain(rect(502, 242, 16, 256, 4, WHITE), rect(322, 362, 376, 14, 4, WHITE))
    curtain = "#FF9EC8"
    win += outlined([path("M286 204Q326 360 292 540L356 540Q336 380 374 204Z", curtain),
                     path("M734 204Q694 360 728 540L664 540Q684 380 646 204Z", curtain)], width=4)
    win += plain(path("M300 230Q330 380 306 520L320 520Q344 380 316 230Z", shade(curtain, 0.35)))
    win += outlined([rect(270, 190, 480, 24, 12, "#C98E52")], width=4)
    # the shelf with jars and a plant
    shelf = outlined([rect(1140, 300, 420, 26, 13, "#C98E52")], width=4)
    jars = [(1190, 230, 60, 70, "#FF9E9E"), (1280, 216, 56, 84, "#A8E0A0"), (1370, 240, 66, 60, "#9FD3FF")]
    for x, y, w, h, c in jars:
        shelf += rounded_box(x, y, w, h, 16, c, width=4)
        shelf += outlined([rect(x + 6, y - 14, w - 12, 18, 6, "#F4D03F")], width=3)
    shelf += outlined([path("M1470 300L1480 250L1530 250L1540 300Z", "#E67E22")], width=4)
    shelf += outlined([ellipse(1490, 232, 22, 30, "#6FB34C"), ellipse(1524, 226, 20, 34, "#86C95F"),
                       ellipse(1508, 212, 18, 30, "#86C95F")], width=3)
    put("FeedingKitchen", 1780, 1000, wall + '<g transform="translate(40 60)">' + win + "</g>" + shelf)


def table():
    body = outlined([rect(80, 200, 58, 150, 14, WOOD_DARK), rect(1282, 200, 58, 150, 14, WOOD_DARK)], width=5)
    body += outlined([rect(36, 170, 1348, 70, 22, shade(WOOD, -0.08))], width=5)
    body += plain(rect(40, 214, 1340, 24, 12, shade(WOOD, -0.2)))
    body += outlined([rect(8, 8, 1404, 180, 40, WOOD)], width=5)
    body += plain(bottom_band(8, 8, 1404, 180, 40, 40, shade(WOOD, -0.1)))
    for x in (220, 520, 900, 1200):
        body += line(f"M{x} 40Q{x + 60} 70 {x + 140} 52", colour=shade(WOOD, -0.14), width=4)
    put("FeedingTable", 1420, 360, body)


# ---- the kitten ------------------------------------------------------------------
# Head 3.0 x 2.7 (ears included), body 2.8 x 3.0, its mouth a picture of its own
# so that the scene can open, close and round it.

KITTY_HEAD = (300, 270)
KITTY_MUZZLE = (150, 202)   # where the mouth goes, in the head's viewBox


def kitty_head(coat=COAT, eye=KITTY_EYE):
    ear_l = path("M40 120Q26 40 54 12Q98 36 122 80Z", coat)
    ear_r = path("M260 120Q274 40 246 12Q202 36 178 80Z", coat)
    face = ellipse(150, 160, 138, 104, coat)
    body = outlined([ear_l, ear_r, face])
    body += plain(path("M50 100Q44 56 60 34Q86 54 100 82Z", EAR_PINK), path("M250 100Q256 56 240 34Q214 54 200 82Z",
                                                                            EAR_PINK))
    body += plain(path(crescent(150, 160, 138, 104, 150, 30, 214), shade(coat, -0.1)))
    for dx in (-22, 0, 22):
        body += line(f"M{150 + dx} 62L{150 + dx * 1.2} 92", colour=shade(coat, -0.22), width=7)
    body += plain(ellipse(150, 206, 58, 40, MUZZLE))
    body += plain(ellipse(70, 196, 20, 12, BLUSH, op(0.55)), ellipse(230, 196, 20, 12, BLUSH, op(0.55)))
    body += big_eye(98, 148, 24, 30, eye, look=(2, 3))
    body += big_eye(202, 148, 24, 30, eye, look=(2, 3))
    body += outlined([path("M138 180Q150 176 162 180Q158 192 150 194Q142 192 138 180Z", "#FF8FAE")], width=2)
    for side in (-1, 1):
        for k, dy in enumerate((-6, 6)):
            x0 = 150 + side * 62
            body += line(f"M{x0} {204 + dy}L{x0 + side * 52} {200 + dy * 2.2}", width=2.5)
    return body


def kitty_body(coat=COAT):
    torso = ellipse(140, 165, 118, 128, coat)
    body = outlined([torso])
    body += plain(ellipse(140, 190, 70, 88, MUZZLE))
    body += plain(path(crescent(140, 165, 118, 128, 110, 10, 270), shade(coat, -0.1)))
    body += line("M100 64Q140 82 180 64", colour=shade(coat, -0.22), width=7)
    return body


def kitty_mouths():
    # open, smiling: the pet's normal mouth while it waits and eats
    put("FeedingKittyMouth", 64, 44, outlined([path("M6 8Q32 14 58 8Q56 38 32 38Q8 38 6 8Z", "#7A2E45")], width=2.5)
        + plain(path("M18 28Q32 20 46 28Q40 36 32 36Q24 36 18 28Z", "#FF8FAE")))
    # round, blowing the candles out
    put("FeedingKittyMouthRound", 44, 48, outlined([ellipse(22, 24, 15, 18, "#7A2E45")], width=2.5)
        + plain(ellipse(22, 30, 8, 7, "#FF8FAE")))
    # the lips closed over the open mouth, in the muzzle's colour
    put("FeedingKittyLips", 84, 50, plain(ellipse(42, 24, 38, 22, MUZZLE))
        + line("M14 16Q28 32 42 18Q56 32 70 16", width=3.5))


def kitty_paw(coat=COAT):
    body = outlined([ellipse(50, 36, 42, 28, coat)], width=4)
    body += plain(path(crescent(50, 36, 42, 28, 150, 30, 56), shade(coat, -0.1)))
    body += line("M36 20L36 34", width=2.5) + line("M50 16L50 32", width=2.5) + line("M64 20L64 34", width=2.5)
    return body


def kitty_tail(coat=COAT):
    d = "M40 240Q10 200 26 150Q44 100 22 60Q10 30 30 12Q50 4 56 26Q40 40 48 70Q66 120 52 170Q44 210 62 238Z"
    body = outlined([path(d, coat)], width=4)
    for y in (60, 120, 180):
        body += line(f"M{26} {y}Q40 {y + 10} 54 {y - 4}", colour=shade(coat, -0.22), width=7)
    return body


def write_kitty():
    put("FeedingKittyHead", *KITTY_HEAD, kitty_head())
    put("FeedingKittyBody", 280, 300, kitty_body())
    put("FeedingKittyPaw", 100, 72, kitty_paw())
    put("FeedingKittyTail", 70, 250, kitty_tail())
    kitty_mouths()
    # the family room's mother: a calico coat; and her apron, the babies' bibs
    put("FeedingMommyHead", *KITTY_HEAD, kitty_head("#F3E0C8", "#B5651D"))
    put("FeedingMommyBody", 280, 300, kitty_body("#F3E0C8"))
    put("FeedingApron", 170, 200, outlined([path("M50 10L120 10L160 190L10 190Z", "#7EC8F0")], width=4)
        + plain(path("M30 140L140 140L150 186L20 186Z", shade("#7EC8F0", -0.12)))
        + outlined([path(heart_path(85, 96, 18), "#FFB8D9")], width=2.5))
    put("FeedingBib", 100, 70, outlined([path("M10 10Q50 24 90 10Q92 60 50 62Q8 60 10 10Z", "#FFF2A8")], width=3.5)
        + outlined([path(heart_path(50, 36, 9), "#FF8FC8")], width=2))


# ---- the foods of the list (1.1 x 1.1 each) ------------------------------------------

def food(name, body):
    put(name, 110, 110, body)


def write_foods():
    food("FeedingMilkIcon", outlined([path("M28 40L40 14L70 14L82 40L82 102L28 102Z", WHITE)])
         + plain(rect(28, 56, 54, 30, 0, "#5AA9E6"), path("M40 14L55 40L70 14Z", "#E6EEF5"))
         + outlined([path(heart_path(55, 71, 8), WHITE)], width=1.5)
         + plain(rect(62, 40, 20, 62, 0, shade(WHITE, -0.08), op(0.8))))
    food("FeedingShakeIcon", line("M62 30L78 4", colour=INK, width=9) + line("M62 30L78 4", colour="#FF5C8A", width=5)
         + outlined([path("M22 36L88 36L76 104L34 104Z", "#FFB3CF")])
         + outlined([ellipse(38, 34, 16, 12, WHITE), ellipse(56, 28, 18, 14, WHITE), ellipse(74, 34, 16, 12, WHITE)],
                    width=3)
         + outlined([circle(58, 14, 8, RED)], width=3)
         + plain(path("M70 40L86 40L76 102L64 102Z", shade("#FFB3CF", -0.12))))
    food("FeedingChocolateIcon", outlined([rect(16, 24, 78, 64, 10, "#8B5A3C")])
         + "".join(plain(rect(22 + 24 * i, 30 + 20 * j, 18, 14, 4, shade("#8B5A3C", 0.15))) for i in range(3)
                   for j in range(2))
         + outlined([path("M14 70L96 70L96 94L14 94Z", RED)], width=4)
         + plain(rect(14, 82, 82, 10, 0, shade(RED, -0.15)), rect(48, 70, 14, 24, 0, GOLD)))
    food("FeedingPastryIcon", outlined([path("M8 72Q20 30 55 26Q90 30 102 72Q96 84 84 78Q72 94 55 88Q38 94 26 78Q14 84 8 72Z",
                                             "#F2B04E")])
         + line("M36 38Q40 60 34 80", colour=shade("#F2B04E", -0.2), width=4)
         + line("M55 30L55 86", colour=shade("#F2B04E", -0.2), width=4)
         + line("M74 38Q70 60 76 80", colour=shade("#F2B04E", -0.2), width=4)
         + plain(ellipse(46, 40, 10, 5, shade("#F2B04E", 0.4))))
    food("FeedingCookieIcon", outlined([circle(55, 55, 44, "#E0A85E")])
         + plain(path(crescent(55, 55, 44, 44, 160, 20, 86), shade("#E0A85E", -0.12)))
         + "".join(plain(ellipse(x, y, 7, 6, "#6B3E26")) for x, y in ((40, 36), (68, 40), (50, 60), (76, 66),
                                                                       (36, 72), (58, 82))))
    food("FeedingPopcornIcon", outlined([circle(34, 34, 16, "#FFF6D6"), circle(55, 24, 18, "#FFF6D6"),
                                         circle(76, 34, 16, "#FFF6D6"), circle(44, 40, 14, "#FFF6D6"),
                                         circle(66, 42, 14, "#FFF6D6")], width=3)
         + outlined([path("M20 44L90 44L80 104L30 104Z", WHITE)])
         + plain(path("M34 44L46 44L46 104L38 104Z", RED), path("M64 44L76 44L72 104L64 104Z", RED))
         + plain(circle(50, 20, 4, "#FFE066"), circle(72, 30, 4, "#FFE066")))
    food("FeedingTeaIcon", outlined([ellipse(55, 92, 48, 12, WHITE)], width=4)
         + outlined([path("M16 38L86 38Q86 86 51 88Q16 86 16 38Z", "#7FD1C9"),
                     path("M84 46Q104 46 102 62Q100 76 80 72L82 64Q94 64 94 58Q94 52 84 54Z", "#7FD1C9")])
         + plain(ellipse(51, 40, 34, 6, "#C98E52"))
         + line("M40 26Q34 18 40 10", colour="#B0C4D8", width=4) + line("M58 26Q52 16 58 8", colour="#B0C4D8", width=4))
    food("FeedingIceCreamIcon", outlined([path("M30 52L80 52L56 106Z", "#F5B971")])
         + line("M40 62L66 86", colour=shade("#F5B971", -0.2), width=3) + line("M70 62L46 92", colour=shade("#F5B971", -0.2),
                                                                                width=3)
         + outlined([circle(42, 44, 20, "#FFB3CF"), circle(68, 44, 20, "#C9E7A8"), circle(55, 24, 20, "#FFF2CC")],
                    width=4)
         + plain(circle(55, 6, 6, RED)))
    ring = "M55 16A42 36 0 1 0 55.1 16ZM55 42A14 11 0 1 1 54.9 42Z"
    food("FeedingDonutIcon", outlined([path(ring, "#E3A365", 'fill-rule="evenodd"')])
         + plain(path("M55 20A38 30 0 1 0 55.1 20ZM55 40A18 14 0 1 1 54.9 40Z", "#FF8FC8", 'fill-rule="evenodd"'))
         + "".join(plain(rect(x, y, 8, 3, 1.5, c, f'transform="rotate({r} {x} {y})"'))
                   for x, y, c, r in ((30, 40, "#FFE066", 30), (74, 38, "#7EC8F0", -20), (26, 64, WHITE, 60),
                                      (82, 62, "#86C95F", 10), (54, 82, "#FFE066", -40), (44, 26, "#86C95F", 0))))
    food("FeedingPizzaIcon", outlined([path("M12 24Q55 6 98 24L55 104Z", "#FFD36B")])
         + plain(path("M12 24Q55 6 98 24L92 36Q55 20 18 36Z", "#E39A4C"))
         + "".join(outlined([circle(x, y, 8, "#E25D4F")], width=2) for x, y in ((40, 44), (66, 42), (54, 68))))
    food("FeedingBurgerIcon", outlined([path("M14 54Q14 14 55 14Q96 14 96 54Z", "#F0A54E"),
                                        rect(10, 64, 90, 16, 8, "#8B4A2B"), rect(14, 80, 82, 20, 10, "#F0A54E")])
         + plain(path("M8 56Q20 66 30 56Q42 66 55 56Q68 66 80 56Q90 66 102 56L102 62L8 62Z", "#7CC46A"),
                 path("M20 64L90 64L80 74L70 64Z", "#FFD23F"))
         + "".join(plain(ellipse(x, y, 3, 2, "#FFF3D0")) for x, y in ((36, 30), (54, 24), (72, 32), (46, 40))))
    food("FeedingFishIcon", outlined([path("M12 55Q40 18 76 42L98 22L96 88L76 68Q40 92 12 55Z", "#FF9E5E")])
         + plain(path("M28 70Q48 80 70 66L60 60Q44 70 28 70Z", shade("#FF9E5E", -0.14)))
         + plain(circle(34, 48, 6, INK), circle(32, 46, 2, WHITE))
         + line("M52 40Q58 55 52 70", colour=shade("#FF9E5E", -0.25), width=3))
    food("FeedingCakeIcon", outlined([rect(14, 44, 82, 56, 12, "#FFD1E3")])
         + plain(path("M14 56Q24 68 34 56Q44 68 55 56Q66 68 76 56Q86 68 96 56L96 48Q55 40 14 48Z", WHITE))
         + plain(rect(14, 82, 82, 18, 10, shade("#FFD1E3", -0.12)))
         + outlined([circle(55, 34, 10, RED)], width=3) + line("M55 24Q58 14 64 12", width=3))
    food("FeedingCandyIcon", outlined([path("M10 30L34 46L34 64L10 80Z", "#C39BE0"),
                                       path("M100 30L76 46L76 64L100 80Z", "#C39BE0"),
                                       ellipse(55, 55, 26, 20, "#AF7AC5")])
         + line("M44 40Q55 55 44 70", colour=WHITE, width=4) + line("M60 38Q70 55 60 72", colour=WHITE, width=4))


# ---- the list, the buttons ---------------------------------------------------------------

def write_list_and_buttons():
    put("FeedingListBack", 240, 640, plain(rect(0, 0, 240, 640, 0, "#FFE6F2"))
        + "".join(plain(circle(30 + 60 * (i % 4), 40 + 80 * (i // 4), 6, "#FFD3E8")) for i in range(32)))
    put("FeedingListCap", 240, 240, outlined([rect(8, 8, 224, 224, 30, "#FFB8D9")], width=5)
        + plain(bottom_band(8, 8, 224, 224, 30, 60, shade("#FFB8D9", -0.1))))
    up = ([path("M50 24L80 62L62 62L62 78L38 78L38 62L20 62Z", WHITE)], "")
    down = ([path("M50 78L80 40L62 40L62 24L38 24L38 40L20 40Z", WHITE)], "")
    table_glyph = ([rect(18, 36, 64, 12, 5, WHITE), rect(26, 46, 10, 32, 4, WHITE), rect(64, 46, 10, 32, 4, WHITE),
                    circle(34, 24, 8, WHITE), circle(66, 24, 8, WHITE)], "")
    put("FeedingIconUp", 100, 100, icon_disc(PINK, up))
    put("FeedingIconDown", 100, 100, icon_disc(PINK, down))
    put("FeedingIconTable", 100, 100, icon_disc(ORANGE, table_glyph))
    push = ([path("M40 20L60 20L60 50L76 50L50 80L24 50L40 50Z", WHITE)], "")
    put("FeedingMachineButton", 170, 170, outlined([circle(85, 85, 76, RED)], width=6)
        + plain(path(crescent(85, 85, 76, 76, 160, 20, 134), shade(RED, -0.15)))
        + plain(ellipse(62, 52, 20, 12, WHITE, op(0.45))))
    put("FeedingMachineButtonGlow", 200, 200, plain(circle(100, 100, 96, "#FFE066", op(0.75)),
                                                    circle(100, 100, 80, "#FFF6B8", op(0.6))))
    put("FeedingMarkPush", 100, 100, outlined(push[0], width=4))


# ---- the milk zoom --------------------------------------------------------------------

def write_zoom():
    panel = outlined([rect(8, 8, 984, 654, 60, "#FF8FC8")], width=6)
    panel += plain(rect(28, 28, 944, 614, 44, "#FFF8EC"))
    panel += plain(rect(28, 470, 944, 172, 0, "#FCE3C3"), rect(28, 460, 944, 18, 6, "#F2C38F"))
    panel += plain(path("M28 600L972 600L972 598Q972 642 928 642L72 642Q28 642 28 598Z", "#FCE3C3"))
    for x in (120, 880):
        panel += outlined([path(heart_path(x, 90, 22), "#FFB8D9")], width=3)
    put("FeedingZoomPanel", 1000, 670, panel)

    # the baby bottle: a clear body (the milk level shows through), marks, a ring
    # Clear glass: outlined by a stroke, not the ink pass, which would show through.
    glass = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"'
    bottle = plain(rect(10, 18, 140, 276, 46, "#D6ECFF", op(0.55) + " " + glass))
    bottle += "".join(line(f"M96 {y}L128 {y}", colour="#7FB2E5", width=4) for y in (90, 140, 190, 240))
    bottle += plain(rect(28, 40, 16, 200, 8, WHITE, op(0.7)))
    bottle += outlined([rect(4, 6, 152, 30, 10, "#7EC8F0")], width=4)
    put("FeedingFeederBody", 160, 300, bottle)
    put("FeedingFeederLevel", 140, 260, plain(rect(0, 0, 140, 260, 44, MILK), rect(0, 0, 140, 20, 10, "#F2F7FF")))
    put("FeedingFeederTeat", 100, 96, outlined([path("M14 92L86 92L76 60Q64 50 62 30Q62 8 50 8Q38 8 38 30Q36 50 24 60Z",
                                                     "#F7C873")], width=4)
        + plain(path("M56 14Q58 34 62 52L70 60L62 62Q54 44 52 16Z", shade("#F7C873", -0.14))))
    put("FeedingFeederGlow", 260, 420, plain(ellipse(130, 210, 126, 206, "#FFF59D", op(0.45)),
                                             ellipse(130, 210, 96, 170, "#FFFDE0", op(0.35))))
    milk_bottle = outlined([path("M38 10L72 10L72 50Q102 66 102 100L102 206Q102 222 86 222L24 222Q8 222 8 206"
                                 "L8 100Q8 66 38 50Z", WHITE)])
    milk_bottle += plain(rect(8, 110, 94, 60, 0, BLUE), path("M72 50Q102 66 102 100L102 206Q102 222 86 222L80 222L80 60Z",
                                                             shade(WHITE, -0.08), op(0.8)))
    milk_bottle += outlined([path(heart_path(55, 140, 12), WHITE)], width=2)
    milk_bottle += outlined([rect(34, 2, 42, 16, 6, "#5AA9E6")], width=3)
    put("FeedingMilkBottle", 110, 230, milk_bottle)
    # the pour, from the tilted bottle's neck (top right) down into the feeder (bottom left)
    pour = "M178 14Q110 0 60 40Q30 66 16 100"
    put("FeedingMilkStream", 190, 110, line(pour, colour=INK, width=15) + line(pour, colour=MILK, width=9))
    jar = plain(path("M20 30L130 30L134 146Q134 166 114 166L36 166Q16 166 16 146Z", "#E3F2FD", op(0.85) + " " + glass))
    jar += plain(path("M20 96Q75 80 132 96L134 146Q134 160 114 160L36 160Q18 160 18 146Z", WHITE))
    jar += plain(rect(30, 44, 14, 90, 7, WHITE, op(0.7)))
    jar += outlined([rect(10, 16, 130, 22, 10, "#FFB8D9")], width=4)
    put("FeedingSugarJar", 150, 170, jar)
    put("FeedingSpoon", 46, 180, outlined([rect(17, 4, 12, 120, 6, "#C9D6DF"), ellipse(23, 146, 20, 30, "#C9D6DF")],
                                          width=4)
        + plain(ellipse(19, 140, 7, 14, WHITE, op(0.7))))
    put("FeedingSugarHeap", 50, 32, outlined([path("M6 28Q10 6 25 6Q40 6 44 28Z", WHITE)], width=2.5))
    put("FeedingStirSwirl", 100, 40, line("M10 20Q30 4 50 20Q70 36 90 20", colour=WHITE, width=8)
        + line("M20 30Q40 18 60 30", colour="#E3F2FD", width=5))
    machine = outlined([rect(20, 60, 260, 290, 40, "#9FD3FF"), rect(90, 10, 120, 70, 20, "#7EC8F0")])
    machine += plain(bottom_band(20, 60, 260, 290, 40, 80, shade("#9FD3FF", -0.12)))
    machine += outlined([circle(150, 130, 36, WHITE)], width=4) + line("M150 130L170 108", colour=RED, width=6)
    machine += plain(circle(150, 130, 6, INK))
    machine += outlined([rect(60, 286, 180, 28, 12, "#5C8DC4")], width=4)
    machine += plain(circle(60, 200, 12, "#FFE066"), circle(240, 200, 12, "#86C95F"))
    machine += outlined([path(heart_path(150, 210, 18), "#FFB8D9")], width=2.5)
    put("FeedingMilkMachine", 300, 360, machine)
    put("FeedingHand", 90, 110, outlined([path("M30 104L30 60Q18 56 14 44Q12 32 24 36L34 44L34 14Q34 4 44 4"
                                                "Q54 4 54 14L54 44Q62 38 70 44Q78 44 80 54L80 80Q80 104 60 104Z",
                                                "#FFE0C7")], width=4))
    # the filled feeder on the table, drawn for a quarter scale: 4 x 8
    full = outlined([rect(40, 230, 320, 560, 100, WHITE)], width=12)
    full += plain(rect(70, 420, 70, 320, 35, shade(WHITE, -0.05)))
    full += "".join(line(f"M250 {y}L320 {y}", colour="#7FB2E5", width=10) for y in (360, 460, 560, 660))
    full += outlined([rect(24, 196, 352, 64, 24, "#7EC8F0")], width=10)
    full += outlined([path("M90 200L310 200L280 120Q240 96 236 50Q236 12 200 12Q164 12 164 50Q160 96 120 120Z",
                           "#F7C873")], width=10)
    full += outlined([path(heart_path(200, 520, 40), "#FFB8D9")], width=6)
    put("FeedingTableFeeder", 400, 800, full)


def write_dishes():
    put("FeedingPlate", 220, 80, outlined([ellipse(110, 40, 102, 32, WHITE)])
        + plain(ellipse(110, 36, 76, 20, "#F3E5F5"), path(crescent(110, 40, 102, 32, 160, 20, 66), shade(WHITE, -0.08))))
    put("FeedingCakePlate", 260, 56, outlined([ellipse(130, 28, 122, 20, WHITE)], width=4)
        + plain(path(crescent(130, 28, 122, 20, 160, 20, 40), shade(WHITE, -0.08))))
    cake = outlined([rect(14, 40, 172, 92, 18, "#FFD1E3")])
    cake += plain(path("M14 56Q30 72 46 56Q62 72 78 56Q94 72 110 56Q126 72 142 56Q158 72 174 56Q186 64 186 56L186 50"
                       "Q100 30 14 50Z", WHITE))
    cake += plain(rect(14, 104, 172, 28, 14, shade("#FFD1E3", -0.12)))
    cake += "".join(plain(circle(x, 88, 6, c)) for x, c in ((50, RED), (100, "#7EC8F0"), (150, "#FFE066")))
    put("FeedingCake", 200, 140, cake)


# ---- the table layout's room ---------------------------------------------------------

def write_room():
    room = plain(rect(0, 0, 1780, 1000, 0, "#E8F5E9"))
    for x in range(0, 1780, 140):
        room += plain(rect(x + 60, 0, 20, 640, 0, "#DCEFDD"))
    room += plain(rect(0, 620, 1780, 380, 0, "#C5E1A5"), rect(0, 612, 1780, 18, 0, "#A5CF85"))
    for i, x in enumerate(range(0, 1780, 160)):
        room += plain(rect(x, 700 + (i % 2) * 90, 160, 90, 0, "#B7D993"))
    frame = rounded_box(1280, 160, 260, 200, 20, "#FFF4E0", band=1, width=5)
    frame += outlined([path(heart_path(1370, 250, 34), "#FF8FC8"), path(heart_path(1450, 262, 26), "#FFB8D9")],
                      width=3)
    window = rounded_box(260, 150, 360, 260, 24, WHITE, band=1)
    window += plain(rect(280, 170, 320, 220, 14, "#BFE8FF"), rect(432, 170, 16, 220, 4, WHITE))
    window += outlined(cloud_shapes(120, 50, WHITE), width=2.5, ink="#9DBAD6").replace(
        "<g", '<g transform="translate(300 220)"', 2)
    put("FeedingRoom", 1780, 1000, room + frame + window)

    def family_table(cloth):
        body = outlined([rect(40, 120, 36, 60, 10, WOOD_DARK), rect(384, 120, 36, 60, 10, WOOD_DARK)], width=4)
        body += outlined([rect(8, 8, 444, 130, 30, WOOD)], width=5)
        body += plain(bottom_band(8, 8, 444, 130, 30, 36, shade(WOOD, -0.1)))
        if cloth:
            body += outlined([path("M20 14L440 14L446 112Q420 136 392 112Q364 136 336 112Q308 136 280 112"
                                   "Q252 136 224 112Q196 136 168 112Q140 136 112 112Q84 136 56 112Q28 136 14 112Z",
                                   "#FFC2DE")], width=4)
            body += outlined([ellipse(120, 52, 62, 20, WHITE), ellipse(340, 52, 62, 20, WHITE)], width=3)
        return body
    put("FeedingBareTable", 460, 190, family_table(False))
    put("FeedingSetTable", 460, 190, family_table(True))
    chair = outlined([rect(20, 8, 140, 150, 30, "#C49A7E"), rect(30, 140, 18, 100, 8, "#A77E62"),
                      rect(132, 140, 18, 100, 8, "#A77E62")], width=4)
    chair += plain(rect(34, 24, 112, 110, 20, shade("#C49A7E", 0.2)))
    put("FeedingHighChair", 180, 250, chair)
    panel = outlined([rect(8, 8, 684, 424, 40, "#FFF4E0")], width=6)
    panel += plain(bottom_band(8, 8, 684, 424, 40, 80, shade("#FFF4E0", -0.06)))
    panel += outlined([rect(120, 90, 120, 250, 40, WHITE)])
    panel += outlined([path("M140 96L220 96L206 56Q190 48 190 30Q190 14 180 14Q170 14 170 30Q170 48 154 56Z",
                            "#F7C873")], width=4)
    panel += "".join(line(f"M200 {y}L228 {y}", colour="#7FB2E5", width=4) for y in (150, 200, 250, 300))
    for cx in (390, 560):
        panel += outlined([path(f"M{cx - 80} 250Q{cx - 80} 330 {cx} 330Q{cx + 80} 330 {cx + 80} 250Z", "#FF9E7A")])
        panel += plain(ellipse(cx, 250, 80, 16, "#FFF1DC"))
        panel += outlined([path(heart_path(cx, 290, 14), WHITE)], width=2)
    put("FeedingFamilyPanel", 700, 440, panel)
    put("FeedingTray", 240, 44, outlined([rect(8, 8, 224, 28, 14, "#BCAAA4")], width=4))
    put("FeedingGridTile", 130, 130, outlined([rect(8, 8, 114, 114, 26, WHITE)], width=4)
        + plain(bottom_band(8, 8, 114, 114, 26, 30, shade(WHITE, -0.06))))
    put("FeedingGridPlate", 110, 110, plain(circle(55, 55, 50, "#FFF1DC"), circle(55, 55, 40, "#FFE6C7")))
    put("FeedingGridBack", 980, 170, outlined([rect(8, 8, 964, 154, 50, "#FFE0B2")], width=5)
        + plain(bottom_band(8, 8, 964, 154, 50, 44, shade("#FFE0B2", -0.08))))


def write_catalog():
    lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(PICTURES.items())]
    CATALOG.write_text("{\n  \"pictures\": {\n" + ",\n".join(lines) + "\n  }\n}\n")


def main():
    kitchen()
    table()
    write_kitty()
    write_foods()
    write_list_and_buttons()
    write_zoom()
    write_dishes()
    write_room()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {ART / FOLDER}")


if __name__ == "__main__":
    main()
