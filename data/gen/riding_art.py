#!/usr/bin/env python3
"""Writes the riding game's pictures (SVG, data/art/riding/) and its catalog
(data/catalog/riding.json).

    python3 data/gen/riding_art.py

Drawn with the art kit's helpers and style (data/art/README.md): soft ink
outlines by union, flat colours with one shade shape, no words. 100 viewBox
units are one world unit. The horse is the kit's pony rig, the cart, trees and
coins come from the horse house and the playground. Standard library only;
the output is committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, GOLD, GREEN, RED, ORANGE, YELLOW, SKY, GRASS, GRASS_SHADE, SUN,  # noqa: E402
                     PONIES, f, shade, ellipse, circle, path, rect, bottom_band, outlined, plain, line, crescent,
                     star_points, icon_disc)

FAMILY = "riding"
CATALOG = kit.ART.parent / "catalog" / "riding.json"
PICTURES = {}  # catalog name -> entry
CLIPS = {}


def picture(name, w, h, body):
    """One SVG of w x h viewBox units, catalogued at w/100 x h/100 world units."""
    kit.write(f"{FAMILY}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FAMILY}/{name}.svg", "size": [w / 100, h / 100]}


# ---- the three skies: meadow, seaside, night (the playground's mode tiles) -------------

W, H = 1800, 1000
HORIZON = 640  # where the far land meets the road's top, seen at the cart's height


def cloud(cx, cy, w, h, colour=WHITE, ink="#9DBAD6"):
    shapes = [ellipse(cx, cy + h * 0.12, w * 0.46, h * 0.32, colour), circle(cx - w * 0.16, cy - h * 0.02, h * 0.34, colour),
              circle(cx + w * 0.1, cy - h * 0.1, h * 0.4, colour), circle(cx + w * 0.3, cy + h * 0.08, h * 0.26, colour)]
    return outlined(shapes, width=3, ink=ink) + plain(ellipse(cx, cy + h * 0.38, w * 0.36, h * 0.1, shade(colour, -0.08)))


def sun(cx, cy, r, colour=SUN, rays="#FFB627"):
    out = "".join(line(f"M{f(cx + (r + 14) * math.cos(math.radians(a)))} {f(cy + (r + 14) * math.sin(math.radians(a)))}"
                       f"L{f(cx + (r + 32) * math.cos(math.radians(a)))} {f(cy + (r + 32) * math.sin(math.radians(a)))}",
                       colour=rays, width=8) for a in range(0, 360, 30))
    return out + outlined([circle(cx, cy, r, colour)], width=4, ink="#E8A33A") \
        + plain(path(crescent(cx, cy, r, r, 160, 20, cy + r * 0.7), shade(colour, -0.1)))


def hills(colour, ink, y, bumps):
    shapes = [ellipse(x, y, rx, ry, colour) for x, rx, ry in bumps]
    return outlined(shapes, width=4, ink=ink) + plain(rect(0, y, W, H - y, 0, colour))


def write_skies():
    meadow = plain(rect(0, 0, W, H, 0, SKY), ellipse(900, 520, 1100, 300, shade(SKY, 0.35)))
    meadow += sun(1450, 170, 70)
    meadow += cloud(380, 150, 260, 100) + cloud(820, 90, 180, 70) + cloud(1180, 230, 220, 80)
    meadow += hills("#A5DC82", "#5E9A45", HORIZON, ((250, 520, 170), (900, 460, 120), (1500, 560, 190)))
    meadow += plain(ellipse(600, HORIZON + 120, 380, 40, shade("#A5DC82", -0.1)),
                    ellipse(1400, HORIZON + 200, 300, 36, shade("#A5DC82", -0.1)))
    picture("RideSky0", W, H, meadow)

    warm = "#FFE7B8"
    sea = "#5DB7E8"
    seaside = plain(rect(0, 0, W, H, 0, warm), ellipse(900, 560, 1200, 320, shade(warm, 0.4)))
    seaside += sun(1300, 300, 90, colour="#FFB347", rays="#FF9A3C")
    seaside += cloud(360, 140, 240, 90, colour="#FFF6E5", ink="#E0B98A") + cloud(980, 110, 200, 74, "#FFF6E5", "#E0B98A")
    seaside += outlined([rect(-10, HORIZON - 150, W + 20, 200, 0, sea)], width=4, ink="#2E86C1")
    for x in range(40, W, 160):
        seaside += line(f"M{x} {HORIZON - 90}q20 -14 40 0q20 14 40 0", colour=WHITE, width=5)
    seaside += hills("#F0D58C", "#C9A55A", HORIZON, ((300, 420, 90), (1000, 520, 110), (1650, 380, 80)))
    seaside += plain(ellipse(700, HORIZON + 160, 320, 30, shade("#F0D58C", -0.1)))
    for x, y in ((220, HORIZON - 20), (1460, HORIZON - 10)):
        # a palm tree
        seaside += line(f"M{x} {y + 120}Q{x + 30} {y + 20} {x + 10} {y - 110}", colour=INK, width=26)
        seaside += line(f"M{x} {y + 120}Q{x + 30} {y + 20} {x + 10} {y - 110}", colour="#B08052", width=16)
        leaves = [ellipse(x + 10 + 70 * math.cos(math.radians(a)), y - 110 + 30 * math.sin(math.radians(a)), 70, 20,
                          "#5DAE4B", f'transform="rotate({a} {f(x + 10 + 70 * math.cos(math.radians(a)))} '
                                     f'{f(y - 110 + 30 * math.sin(math.radians(a)))})"')
                  for a in (-160, -110, -60, -10, 30, 150)]
        seaside += outlined(leaves, width=4, ink="#3E7A33")
    picture("RideSky1", W, H, seaside)

    night_sky = "#3D4A8F"
    night = plain(rect(0, 0, W, H, 0, night_sky), ellipse(900, 560, 1100, 320, shade(night_sky, 0.12)))
    night += outlined([circle(1380, 190, 80, "#FFF2A8")], width=4, ink="#E8C75A")
    night += plain(circle(1415, 165, 68, night_sky))
    for i, (x, y) in enumerate(((160, 120), (420, 260), (640, 90), (900, 200), (1100, 80), (1620, 300), (260, 420),
                                (780, 380), (1200, 360), (1700, 110), (520, 150), (1000, 470))):
        r = 16 if i % 3 == 0 else 11
        night += outlined([path(star_points(x, y, r, r * 0.45), "#FFF2A8")], width=2.5, ink="#E8C75A")
    night += cloud(560, 330, 220, 70, colour="#6F7BC0", ink="#2F3A75")
    night += hills("#4F7F5A", "#2F5238", HORIZON, ((280, 520, 160), (950, 440, 110), (1550, 560, 180)))
    for x, y in ((420, HORIZON + 40), (1280, HORIZON + 20)):
        night += outlined([rect(x - 60, y - 70, 120, 80, 10, "#8D6E63"), path(f"M{x - 75} {y - 66}L{x} {y - 130}L{x + 75} {y - 66}Z", "#C0392B")],
                          width=4) + plain(rect(x - 18, y - 50, 36, 30, 4, "#FFE066"))
    picture("RideSky2", W, H, night)


# ---- the road, the finish, the decorations ----------------------------------------------

def write_track():
    # 10 x 4 world units: a grass edge over a dirt road and the earth below.
    road = "#D7A86E"
    body = plain(rect(0, 40, 1000, 360, 0, "#B07A4A"), rect(0, 40, 1000, 120, 0, road))
    body += plain(rect(0, 120, 1000, 40, 0, shade(road, -0.12)))
    for x, y, rx in ((160, 260, 60), (520, 320, 90), (830, 240, 50), (380, 370, 40)):
        body += plain(ellipse(x, y, rx, rx * 0.35, shade("#B07A4A", -0.15)))
    body += plain(rect(0, 0, 1000, 44, 0, GRASS), rect(0, 30, 1000, 14, 0, GRASS_SHADE))
    for x in range(20, 1000, 60):
        body += line(f"M{x} 8L{x + 6} 0M{x + 14} 10L{x + 20} 0", colour=GRASS_SHADE, width=4)
    for x in range(70, 1000, 220):
        body += outlined([ellipse(x, 90, 16, 9, "#EAD2AC")], width=2.5, ink="#9C7A55")
    picture("RideRoad", 1000, 400, body)

    # The finish: two posts and a chequered banner, balloons on top.
    w, h = 300, 420
    posts = [rect(20, 60, 28, 360, 8, WHITE), rect(252, 60, 28, 360, 8, WHITE)]
    body = outlined(posts, width=4)
    for y in range(110, 420, 60):
        body += plain(rect(20, y, 28, 26, 0, RED), rect(252, y, 28, 26, 0, RED))
    banner = outlined([rect(10, 70, 280, 80, 10, WHITE)], width=4)
    cells = ""
    for row in range(2):
        for col in range(7):
            if (row + col) % 2 == 0:
                cells += plain(rect(14 + col * 39, 74 + row * 36, 39, 36, 0, INK))
    body += banner + cells
    for x, c in ((34, "#FF4F7B"), (150, YELLOW), (266, "#5AA9E6")):
        body += line(f"M{x} 70L{x} 46", colour=INK, width=3)
        body += outlined([ellipse(x, 28, 20, 24, c)], width=3.5) + plain(ellipse(x - 6, 20, 5, 8, WHITE, 'fill-opacity="0.7"'))
    picture("RideFinish", w, h, body)

    # A tree, its trunk long enough to stand behind the road's edge.
    trunk = rect(88, 150, 44, 160, 12, "#A1785C")
    crown = [circle(110, 100, 90, "#5DAE4B"), circle(46, 150, 58, "#5DAE4B"), circle(176, 146, 60, "#5DAE4B")]
    tree = outlined([trunk], width=4) + outlined(crown, width=4, ink="#3E7A33")
    tree += plain(path(crescent(110, 100, 90, 90, 150, 30, 160), "#4F9A3F"))
    for dx, dy in ((70, 80), (140, 110), (100, 150), (160, 60)):
        tree += plain(circle(dx, dy, 8, "#FF6B6B"))
    picture("RideTree", 220, 310, tree)

    bush = [circle(60, 70, 44, "#5DAE4B"), circle(120, 56, 52, "#5DAE4B"), circle(180, 74, 40, "#5DAE4B"),
            rect(30, 70, 180, 50, 20, "#5DAE4B")]
    picture("RideBush", 240, 130, outlined(bush, width=4, ink="#3E7A33")
            + plain(ellipse(140, 100, 70, 16, "#4F9A3F"), circle(96, 50, 7, "#FF6B6B"), circle(150, 40, 7, "#FF6B6B"),
                    circle(184, 70, 6, "#FF6B6B")))


# ---- buttons, bar icons and the result badges ---------------------------------------------

def write_buttons():
    up = [path("M50 16L78 46L60 46L60 80L40 80L40 46L22 46Z", WHITE)]
    picture("RideJumpButton", 100, 100, icon_disc(ORANGE, (up, "")))
    flag = outlined([rect(14, 10, 8, 50, 3, "#8D6E63")], width=2.5)
    flag += outlined([rect(22, 12, 30, 22, 3, WHITE)], width=2.5)
    flag += plain(rect(22, 12, 10, 11, 0, INK), rect(42, 12, 10, 11, 0, INK), rect(32, 23, 10, 11, 0, INK))
    picture("RideBarFlag", 60, 64, flag)
    cart = outlined([path("M8 18L56 18L50 36L14 36Z", "#C98B5A")], width=3)
    cart += outlined([circle(20, 40, 8, "#6D4C41"), circle(44, 40, 8, "#6D4C41")], width=2.5)
    picture("RideBarCart", 64, 52, cart)
    panel = "#FFF4E0"
    picture("RidePanel", 700, 460, outlined([rect(10, 10, 680, 440, 50, panel)], width=6)
            + plain(bottom_band(10, 10, 680, 440, 50, 70, shade(panel, -0.06))))

    # Won: a gold cup with stars around.
    cup = [path("M70 40L190 40L180 120Q170 170 130 176Q90 170 80 120Z", GOLD), rect(112, 172, 36, 40, 6, GOLD),
           rect(80, 206, 100, 26, 8, "#C98B5A")]
    ears = line("M74 60Q30 60 40 100Q48 126 84 126", colour=INK, width=16) \
        + line("M74 60Q30 60 40 100Q48 126 84 126", colour=GOLD, width=8) \
        + line("M186 60Q230 60 220 100Q212 126 176 126", colour=INK, width=16) \
        + line("M186 60Q230 60 220 100Q212 126 176 126", colour=GOLD, width=8)
    body = ears + outlined(cup, width=5) + plain(path("M150 50L180 50L172 118Q164 156 136 166Q162 140 150 50Z",
                                                      shade(GOLD, -0.14)))
    body += plain(ellipse(104, 70, 9, 20, WHITE, 'fill-opacity="0.7"'))
    body += outlined([path(star_points(130, 100, 28, 12), WHITE)], width=3)
    for x, y, r in ((24, 30, 16), (236, 24, 18), (20, 190, 12), (240, 184, 14)):
        body += outlined([path(star_points(x, y, r, r * 0.45), YELLOW)], width=2.5)
    picture("RideWinCup", 260, 240, body)

    # Not this time: a coin with a sleepy face under a little rain cloud.
    body = outlined([circle(130, 150, 70, GOLD)], width=5) + plain(circle(130, 150, 50, shade(GOLD, 0.3)))
    body += line("M102 146Q110 154 118 146", colour=INK, width=4) + line("M142 146Q150 154 158 146", colour=INK, width=4)
    body += line("M114 178Q130 170 146 178", colour=INK, width=4)
    body += cloud(130, 40, 150, 60, colour="#DDE7F2", ink="#8FA3BB")
    for x in (96, 130, 164):
        body += outlined([path(f"M{x} 76Q{x + 8} 90 {x} 96Q{x - 8} 90 {x} 76Z", "#5AA9E6")], width=2.5)
    picture("RideLoseCoin", 260, 230, body)


# ---- the horse's socks (the rig's second leg pieces, one per pony) ----------------------

def write_socks():
    for n, (coat, mane, eye) in enumerate(PONIES):
        picture(f"RideSock{n}", 40, 24, outlined([rect(4, 4, 32, 16, 7, mane)], width=3)
                + plain(rect(8, 12, 24, 5, 2, shade(mane, -0.15))))


# ---- the horse's run: the legs swing from their tops --------------------------------------

def write_clips():
    keys = []
    for leg, sign in (("FrontRight", 1), ("BackLeft", 1), ("FrontLeft", -1), ("BackRight", -1)):
        for t, a in ((0, 0), (0.15, 24 * sign), (0.45, -24 * sign), (0.6, 0)):
            keys.append({"time": t, "path": f"Body/{leg}", "rotation": [0, 0, a]})
    CLIPS["RideHorseRun"] = {"duration": 0.6, "loop": True, "keys": keys}
    CLIPS["RideHorseStand"] = {"duration": 1.0, "loop": True, "keys": [
        {"time": 0, "path": "Body/Neck", "rotation": [0, 0, 0]},
        {"time": 0.5, "path": "Body/Neck", "rotation": [0, 0, 4]},
        {"time": 1.0, "path": "Body/Neck", "rotation": [0, 0, 0]}]}


def write_catalog():
    def section(name, entries):
        rows = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in entries.items()]
        return f'  "{name}": {{\n' + ",\n".join(rows) + "\n  }"
    head = ("{\n  // The riding game (\"Riding\"). Written by data/gen/riding_art.py:\n"
            "  // edit the script and run it again.\n")
    body = ",\n".join(section(k, v) for k, v in (("pictures", dict(sorted(PICTURES.items()))), ("clips", CLIPS)))
    CATALOG.write_text(head + body + "\n}\n")


def main():
    write_skies()
    write_track()
    write_buttons()
    write_socks()
    write_clips()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {kit.ART / FAMILY} and {CATALOG}")


if __name__ == "__main__":
    main()
