#!/usr/bin/env python3
"""Writes the bath's pictures (SVG) under data/art/care_day/ and their catalog
entries, data/catalog/care_day_bath_art.json.

    python3 data/gen/care_day_bath_art.py

The bathroom, the tub and its water, the kitten's unicorn horn and wrinkles,
the tools (shower, foam, horn liquid, oil, soap, hand shower, towel, cotton
bud), the soap bubbles and water drops, the ear close-up with its germs and
the vibrating machine. The kitten itself is the feeding scene's
(data/gen/care_day_feeding_art.py). Drawn with the art kit's helpers in its
style (data/art/README.md); 100 viewBox units are one world unit.
Standard library only; the output is committed.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, BLUE, PINK, GOLD, GREEN, RED, shade, ellipse, circle, path, rect,  # noqa: E402
                     bottom_band, outlined, plain, line, crescent, heart_path, star_points, icon_disc)

ART = kit.ART
CATALOG = ART.parent / "catalog" / "care_day_bath_art.json"
FOLDER = "care_day"

TILE = "#CFEFFF"
TILE_LINE = "#A9DDF5"
TUB = "#FFFFFF"
TUB_SHADE = "#DCE9F5"
WATER = "#8FD3F4"
FOAM = "#FFFFFF"
FOAM_SHADE = "#E3F1FB"
HORN = "#FFE38A"
HORN_STRIPE = "#FFB8D9"
TOWEL = "#FF9EC8"
SOAP = "#FFD1E8"
GERM = "#8BD36A"
METAL = "#C9D6DF"

PICTURES = {}


def put(name, w, h, body):
    kit.write(f"{FOLDER}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FOLDER}/{name}.svg", "size": [w / 100, h / 100]}


def op(alpha):
    return f'fill-opacity="{alpha}"'


def foam_cluster(cx, cy, s, colour=FOAM):
    return [circle(cx - 14 * s, cy + 4 * s, 13 * s, colour), circle(cx + 2 * s, cy - 6 * s, 16 * s, colour),
            circle(cx + 17 * s, cy + 5 * s, 12 * s, colour), circle(cx + 2 * s, cy + 10 * s, 12 * s, colour)]


# ---- the room and the tub -------------------------------------------------------------

def room():
    body = plain(rect(0, 0, 1600, 900, 0, TILE))
    for x in range(0, 1600, 80):
        body += plain(rect(x, 0, 3, 620, 0, TILE_LINE))
    for y in range(0, 620, 80):
        body += plain(rect(0, y, 1600, 3, 0, TILE_LINE))
    body += plain(rect(0, 600, 1600, 30, 0, "#7EC8F0"))
    body += plain(rect(0, 630, 1600, 270, 0, "#F6D7E8"))
    for i, x in enumerate(range(0, 1600, 100)):
        body += plain(rect(x, 630 + (i % 2) * 70, 100, 70, 0, "#EFC3DA"))
    # a round mirror, a shelf with a duck, hanging bubbles
    body += outlined([circle(560, 280, 110, "#FFE7A8")], width=5)
    body += plain(circle(560, 280, 88, "#E9F8FF"), path("M500 240Q522 210 560 206L554 226Q526 230 512 250Z", WHITE))
    body += outlined([rect(1130, 300, 300, 22, 11, "#C98E52")], width=4)
    body += outlined([ellipse(1200, 270, 40, 30, "#FFE066"), circle(1228, 236, 22, "#FFE066"),
                      path("M1244 232L1270 238L1246 248Z", "#FFB347")], width=3)
    body += plain(circle(1232, 230, 4, INK))
    body += outlined([rect(1320, 230, 60, 70, 14, "#9FD3FF")], width=3)
    body += outlined([rect(1330, 214, 40, 20, 6, "#FF8FC8")], width=3)
    for cx, cy, r in ((380, 120, 30), (720, 150, 18), (980, 110, 26), (1060, 190, 14), (820, 80, 16)):
        body += plain(circle(cx, cy, r, WHITE, op(0.5)), circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, WHITE))
        body += line(f"M{cx - r} {cy}A{r} {r} 0 1 1 {cx + r} {cy}A{r} {r} 0 1 1 {cx - r} {cy}", colour="#9DD7F2",
                     width=2.5)
    put("BathRoom", 1600, 900, body)


def tub():
    back = outlined([rect(10, 10, 680, 120, 60, TUB_SHADE)], width=5)
    back += plain(rect(40, 40, 620, 80, 40, "#C8DDEE"))
    put("BathTubBack", 700, 140, back)
    front = outlined([path("M10 20Q10 10 20 10L680 10Q690 10 690 20L670 160Q660 210 600 210L100 210"
                           "Q40 210 30 160Z", TUB)], width=5)
    front += plain(path("M40 150Q60 196 110 196L590 196Q640 196 660 150L666 110Q620 170 350 170Q80 170 34 110Z",
                        TUB_SHADE))
    front += outlined([rect(10, 4, 680, 30, 15, "#F2F7FC")], width=4)
    for x in (120, 580):
        front += outlined([rect(x - 16, 200, 32, 40, 12, GOLD)], width=4)
    for cx in (230, 350, 470):
        front += outlined([path(heart_path(cx, 110, 20), "#FFB8D9")], width=3)
    put("BathTubFront", 700, 250, front)
    water = plain(rect(0, 40, 640, 80, 30, WATER, op(0.9)))
    water += plain(rect(20, 50, 600, 16, 8, shade(WATER, 0.4)))
    shapes = []
    for i, cx in enumerate(range(40, 640, 70)):
        shapes += foam_cluster(cx, 40 + (i % 2) * 8, 1.6)
    water += outlined(shapes, width=2.5, ink="#9DD7F2")
    put("BathWater", 640, 120, water)


# ---- the unicorn kitten's horn and wrinkles, the pieces to wash -------------------------------

def horn():
    d = "M30 150Q16 150 14 140L36 8Q40 0 44 8L66 140Q64 150 50 150Z"
    body = outlined([path(d, HORN)], width=4)
    for y in (40, 70, 100, 128):
        w = 6 + (y / 150) * 22
        body += line(f"M{40 - w} {y + 6}Q40 {y - 6} {40 + w} {y - 2}", colour=HORN_STRIPE, width=6)
    body += plain(path("M44 14L58 120Q54 130 50 128L40 20Z", shade(HORN, -0.12)))
    put("BathHorn", 80, 156, body)


def wrinkles():
    put("BathWrinkle", 70, 36, line("M6 10Q20 2 34 10Q48 18 64 10", colour="#B07A4A", width=4)
        + line("M10 26Q24 18 36 26Q50 32 60 26", colour="#B07A4A", width=4))


def pieces():
    put("BathSoapBubble", 80, 64, outlined(foam_cluster(40, 34, 1.2), width=2.5, ink="#9DD7F2")
        + plain(circle(34, 24, 5, WHITE), circle(52, 30, 3, FOAM_SHADE)))
    drop = "M25 4Q42 28 42 40Q42 56 25 56Q8 56 8 40Q8 28 25 4Z"
    put("BathWaterDrop", 50, 60, outlined([path(drop, "#7FD0F7")], width=3)
        + plain(ellipse(19, 38, 5, 9, WHITE, op(0.8))))


# ---- the tools ---------------------------------------------------------------------------------

def tools():
    # the big shower head of the tub step, and its spray
    # the handle up, the rose down with its holes
    head = outlined([rect(44, 8, 22, 84, 10, METAL), path("M10 90Q10 138 55 138Q100 138 100 90Z", "#7EC8F0")])
    head += plain(rect(14, 86, 82, 10, 5, shade("#7EC8F0", -0.15)))
    head += plain(path("M60 100Q92 104 94 96Q92 128 60 134Z", shade("#7EC8F0", -0.14)))
    head += "".join(plain(circle(x, y, 4, WHITE)) for x, y in ((34, 112), (48, 120), (62, 120), (76, 112), (55, 106)))
    put("BathShowerHead", 110, 150, head)
    spray = "".join(line(f"M{x} 6Q{x + (x - 60) * 0.3} 60 {x + (x - 60) * 0.6} 150", colour="#5FC3F0", width=6)
                    for x in (30, 45, 60, 75, 90))
    spray += "".join(plain(circle(x, y, 5, "#A5E0F7")) for x, y in ((20, 120), (100, 130), (60, 160), (40, 90)))
    put("BathShowerSpray", 120, 170, spray)
    # the foam bottle, the horn liquid, the oil and their pours
    foam = outlined([rect(20, 40, 70, 110, 22, "#FF9EC8"), rect(38, 14, 34, 30, 8, WHITE)])
    foam += plain(rect(62, 48, 22, 96, 11, shade("#FF9EC8", -0.14)))
    foam += outlined(foam_cluster(52, 90, 0.9), width=2)
    put("BathFoamBottle", 110, 160, foam)
    liquid = outlined([path("M20 40Q20 30 30 30L50 30Q60 30 60 40L62 100Q62 112 50 112L30 112Q18 112 18 100Z",
                            "#C39BE0"), rect(30, 8, 20, 24, 6, GOLD)])
    liquid += plain(path("M46 36L56 36L58 104Q56 108 48 108Z", shade("#C39BE0", -0.14)))
    liquid += outlined([path(star_points(40, 72, 14, 6), WHITE)], width=2)
    put("BathHornLiquid", 80, 120, liquid)
    oil = outlined([path("M10 36Q10 28 18 28L32 28Q40 28 40 36L42 82Q42 90 34 90L16 90Q8 90 8 82Z", "#FFD36B"),
                    rect(18, 6, 14, 24, 5, "#86C95F")])
    oil += plain(path("M30 34L36 34L38 82Q36 86 32 86Z", shade("#FFD36B", -0.14)))
    oil += plain(ellipse(25, 60, 7, 10, WHITE, op(0.6)))
    put("BathOilBottle", 50, 96, oil)
    pour = "M10 8Q30 40 26 80Q24 110 30 140"
    put("BathFoamPour", 40, 150, line(pour, colour="#D9EEF9", width=14) + line(pour, colour=WHITE, width=8))
    put("BathOilPour", 40, 150, line(pour, colour="#E6B43C", width=10) + line(pour, colour="#FFE08A", width=5))
    put("BathLiquidPour", 40, 150, line(pour, colour="#9B6FC4", width=10) + line(pour, colour="#E3CCF5", width=5))
    # the list: soap, hand shower, towel; 1.2 x 1.2 each, drawn at 0.64 at rest
    soap = outlined([rect(14, 34, 92, 56, 26, SOAP)])
    soap += plain(bottom_band(14, 34, 92, 56, 26, 18, shade(SOAP, -0.12)))
    soap += outlined(foam_cluster(50, 30, 1.0), width=2.5, ink="#9DD7F2")
    soap += outlined([path(heart_path(72, 64, 9), "#FF8FC8")], width=2)
    put("BathSoap", 120, 120, soap)
    hand_shower = outlined([rect(52, 50, 18, 66, 9, METAL), ellipse(48, 36, 38, 26, "#7EC8F0")])
    hand_shower += plain(ellipse(48, 40, 28, 16, shade("#7EC8F0", 0.35)))
    hand_shower += "".join(plain(circle(x, y, 3.5, "#3E8FC4")) for x, y in ((36, 36), (48, 32), (60, 36),
                                                                             (42, 46), (54, 46)))
    put("BathHandShower", 120, 120, hand_shower)
    put("BathHandSpray", 120, 120, "".join(line(f"M{x} 10Q{x - 16} 50 {x - 44} 100", colour="#5FC3F0", width=5)
                                           for x in (70, 88, 106)))
    towel = outlined([rect(14, 30, 92, 70, 18, TOWEL)])
    towel += plain(rect(14, 70, 92, 14, 0, shade(TOWEL, 0.4)), bottom_band(14, 30, 92, 70, 18, 12, shade(TOWEL, -0.14)))
    towel += line("M26 44L94 44", colour=shade(TOWEL, -0.2), width=3)
    put("BathTowel", 120, 120, towel)
    rub = outlined([path("M16 40Q30 20 60 26Q96 20 104 50Q110 80 86 92Q60 104 34 94Q8 80 16 40Z", TOWEL)])
    rub += line("M30 50Q50 40 70 52Q86 60 94 52", colour=shade(TOWEL, -0.2), width=4)
    rub += line("M28 74Q52 64 76 78", colour=shade(TOWEL, 0.4), width=6)
    put("BathTowelRub", 120, 120, rub)
    bud = outlined([rect(14, 18, 8, 64, 4, WHITE), ellipse(18, 14, 11, 12, WHITE), ellipse(18, 86, 11, 12, WHITE)],
                   width=3)
    bud += plain(ellipse(18, 86, 7, 8, "#E3F1FB"))
    put("BathCottonBud", 36, 100, bud)
    put("BathListBack", 170, 540, outlined([rect(8, 8, 154, 524, 40, "#FFF4E0")], width=5)
        + plain(bottom_band(8, 8, 154, 524, 40, 50, shade("#FFF4E0", -0.06))))


# ---- the ear close-up ----------------------------------------------------------------------------

def ear_zoom():
    panel = outlined([ellipse(180, 130, 172, 122, "#7EC8F0")], width=6)
    panel += plain(ellipse(180, 130, 156, 106, "#FFF8EC"))
    ear = "M80 230Q60 120 110 50Q150 10 190 40Q270 100 280 230Z"
    panel += outlined([path(ear, "#FFC48A")], width=5)
    panel += plain(path("M112 220Q100 130 132 78Q160 50 188 70Q246 118 250 220Z", "#FFB3C7"))
    panel += plain(path("M140 214Q136 150 160 110Q178 94 196 112Q224 150 222 214Z", shade("#FFB3C7", -0.12)))
    put("BathEarZoom", 360, 260, panel)
    germ = outlined([circle(30, 32, 20, GERM)] + [circle(30 + 22 * dx, 32 + 22 * dy, 6, GERM)
                                                  for dx, dy in ((1, 0), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                                                                 (0.7, -0.7), (-0.7, -0.7))], width=3)
    germ += plain(circle(23, 29, 5, WHITE), circle(37, 29, 5, WHITE), circle(24, 30, 2.5, INK), circle(38, 30, 2.5, INK))
    germ += line("M23 40Q30 45 37 40", width=2.5)
    put("BathGerm", 60, 64, germ)
    glass = ([circle(44, 44, 20, "#BFE8FF"), path("M58 58L78 78", None)], "")
    disc = icon_disc("#FFB347", ([], ""))
    disc += outlined([circle(44, 44, 20, "#BFE8FF")], width=3.5)
    disc += line("M58 58L76 76", colour=INK, width=13) + line("M58 58L76 76", colour=WHITE, width=7)
    del glass
    put("BathEarIcon", 100, 100, disc)


# ---- the vibrating machine ---------------------------------------------------------------------------

def machine():
    base = outlined([rect(10, 40, 380, 60, 30, "#AF7AC5")], width=5)
    base += plain(bottom_band(10, 40, 380, 60, 30, 20, shade("#AF7AC5", -0.15)))
    base += "".join(plain(circle(x, 70, 8, c)) for x, c in ((60, "#FFE066"), (340, "#86C95F")))
    base += outlined([rect(150, 10, 100, 34, 12, "#C39BE0")], width=4)
    put("BathMachineBase", 400, 110, base)
    seat = outlined([rect(10, 10, 300, 260, 90, "#FFB8D9")], width=5)
    seat += plain(rect(40, 40, 240, 200, 70, shade("#FFB8D9", 0.35)))
    for x in (110, 160, 210):
        seat += plain(circle(x, 140, 10, shade("#FFB8D9", -0.12)))
    put("BathMachineSeat", 320, 280, seat)
    buzz = line("M20 10L40 30L20 50L40 70L20 90", colour="#FFC61A", width=8)
    buzz += line("M50 20L64 34L50 48L64 62L50 76", colour="#FFC61A", width=6)
    put("BathMachineBuzz", 80, 100, buzz)


def write_catalog():
    lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(PICTURES.items())]
    CATALOG.write_text("{\n  \"pictures\": {\n" + ",\n".join(lines) + "\n  }\n}\n")


def main():
    room()
    tub()
    horn()
    wrinkles()
    pieces()
    tools()
    ear_zoom()
    machine()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {ART / FOLDER}")


if __name__ == "__main__":
    main()
