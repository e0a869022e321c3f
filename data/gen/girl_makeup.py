#!/usr/bin/env python3
"""Writes the girl make-up level "level5": its pictures (SVG) under
data/art/girl_tailoring/makeup/ with their catalog
(data/catalog/girl_makeup_art.json), its effects, clips and the girl's state
machine (data/catalog/girl_makeup.json) and its scene file
(data/scenes/girl_tailoring/MakeUp.json).

    python3 data/gen/girl_makeup.py

One script for all three because they share one geometry: the girl's face,
whose features give the make-up pictures, the rub pieces over them and the
lens and stone places. Drawn with the art kit's helpers and style
(data/art/README.md). Standard library only; the output is committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artlib import (ART, BLUE, BLUSH, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, WHITE, YELLOW, circle,  # noqa: E402
                    crescent, ellipse, f, heart_path, line, outlined, path, plain, rect, shade, star_points, svg)

DATA = ART.parent
FOLDER = "girl_tailoring/makeup"
ART_CATALOG = DATA / "catalog" / "girl_makeup_art.json"
MEDIA_CATALOG = DATA / "catalog" / "girl_makeup.json"
SCENE = DATA / "scenes" / "girl_tailoring" / "MakeUp.json"

PICTURES = {}


def write(name, w, h, body):
    """One picture: its SVG (viewBox w x h) and its catalog entry (100 units a world unit)."""
    out = ART / FOLDER / f"{name}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg(w, h, body))
    PICTURES[name] = {"image": f"art/{FOLDER}/{name}.svg", "size": [round(w / 100, 3), round(h / 100, 3)]}


def r3(v):
    return round(v + 0.0, 3)


# ---- the geometry ------------------------------------------------------------------
# World units; the camera shows x -8.9..8.9, y -5..5, and nothing the child
# uses sits above y 4.3 (the banner's strip).

FACE_AT = (1.2, -0.3)     # the face picture's middle
FACE_W, FACE_H = 440, 500  # viewBox of the face and of every make-up layer over it
SKIN = "#FFE0C7"
HAIR = "#8B5A2B"
IRIS = "#7A5230"

# Face features in the face picture's units (y down).
EYES = ((150, 275), (290, 275))
EYE_RX, EYE_RY = 40, 46
BROWS = ((148, 198), (292, 198))
LIPS = (220, 405)
CHEEKS = ((112, 350), (328, 350))
HEARTS = ((70, 300), (370, 300))      # the sketch colours' designs
STARS = ((118, 432), (322, 432))      # the paint colours' designs
STONE_AT = (220, 150)

WORKING_SPOT = (-3.85, -1.04)
TOOL_REST = (-11.5, -1.04)


def world(px, py):
    """A point of the face picture in world units."""
    return [r3(FACE_AT[0] + (px - FACE_W / 2) / 100), r3(FACE_AT[1] - (py - FACE_H / 2) / 100)]


# ---- colours ------------------------------------------------------------------------

SHADES = ["#B57EDC", "#5AA9E6", "#7BC96F", "#FF9EC4", "#E8B04A"]
LIPSTICKS = ["#E0405A", "#FF6FA8", "#C2185B", "#FF8A65", "#9B59B6"]
BLUSHES = ["#FF7BA9", "#FF9E80", "#F48FB1", "#E57373"]
BROW_COLOURS = ["#6B4226", "#2C2C34", "#C8963E", "#8B3A2B"]
LINERS = ["#2C2C34", "#3B5BA9", "#6A3D9A", "#1E7F6E"]
SKETCHES = ["#FF4F9A", "#AF7AC5", "#5AA9E6", "#FFC61A"]
PAINTS = ["#FFC61A", "#5BC236", "#F26B6B", "#4FC3F7"]
LENSES = ["#3A8FD8", "#2E9E5B", "#AF7AC5", "#5DD0C9"]
STONES = [("heart", PINK), ("star", GOLD), ("diamond", "#5AA9E6"), ("round", "#5BC236")]


# ---- the girl -------------------------------------------------------------------------

def face_body():
    cx, cy = FACE_W / 2, 262
    head = ellipse(cx, cy, 168, 196, SKIN)
    ears = [ellipse(cx - 168, 290, 26, 38, SKIN), ellipse(cx + 168, 290, 26, 38, SKIN)]
    body = outlined(ears + [head])
    body += plain(path(crescent(cx, cy, 168, 196, 140, 25, cy + 160), shade(SKIN, -0.08)))
    for (x, y) in EYES:
        body += outlined([ellipse(x, y, EYE_RX, EYE_RY, WHITE)], width=3)
        body += plain(ellipse(x + 3, y + 4, EYE_RX * 0.72, EYE_RY * 0.74, IRIS),
                      ellipse(x + 4, y + 6, EYE_RX * 0.4, EYE_RY * 0.42, INK),
                      circle(x - 9, y - 10, 11, WHITE), circle(x + 14, y + 18, 5, WHITE))
        # two lashes on the outer side
        side = -1 if x < cx else 1
        body += line(f"M{f(x + side * 30)} {f(y - 36)}l{f(side * 14)} {f(-12)}", width=3.5)
        body += line(f"M{f(x + side * 38)} {f(y - 22)}l{f(side * 16)} {f(-6)}", width=3.5)
    # thin brows of her own, under the eyebrow colours
    for (x, y) in BROWS:
        body += line(f"M{f(x - 34)} {f(y + 6)}Q{f(x)} {f(y - 10)} {f(x + 34)} {f(y + 4)}",
                     colour=shade(HAIR, -0.1), width=5)
    body += line(f"M{f(cx - 4)} {f(330)}Q{f(cx + 6)} {f(348)} {f(cx - 6)} {f(356)}",
                 colour=shade(SKIN, -0.35), width=4)
    return body


def hair_back_body():
    w, h = 560, 640
    shape = path("M280 20C120 20 40 130 44 280C46 380 30 460 60 560Q120 630 180 590L180 430L380 430L380 590"
                 "Q440 630 500 560C530 460 514 380 516 280C520 130 440 20 280 20Z", HAIR)
    body = outlined([shape])
    body += plain(path("M110 150C80 210 76 300 84 400C90 480 78 540 96 580C110 520 108 460 104 400"
                       "C96 300 98 220 110 150Z", shade(HAIR, 0.3)))
    return w, h, body


def fringe_body():
    # over the top of the head, the forehead left free for the stone
    w, h = 400, 160
    shape = path("M20 150C14 70 90 10 200 10C310 10 386 70 380 150C350 112 300 92 262 96"
                 "C280 108 286 120 288 130C250 104 200 92 150 96C160 104 164 112 164 120"
                 "C120 102 60 112 20 150Z", HAIR)
    return w, h, outlined([shape], width=4) + plain(path("M70 60C56 72 48 88 46 104C62 86 80 76 100 68Z",
                                                         shade(HAIR, 0.35)))


def body_body():
    w, h = 600, 260
    neck = rect(240, 0, 120, 120, 30, SKIN)
    top = path("M40 260C40 150 120 110 220 100L380 100C480 110 560 150 560 260Z", "#FF8FC8")
    body = outlined([neck, top])
    body += plain(path("M330 100L380 100C480 110 560 150 560 260L470 260C470 180 420 130 330 100Z",
                       shade("#FF8FC8", -0.14)))
    body += plain(path("M240 100Q300 150 360 100Z", shade(SKIN, -0.12)))
    return w, h, body


def mouth_body(open_):
    w, h = 120, 70
    if open_:
        shapes = [path("M20 24Q60 20 100 24Q96 62 60 64Q24 62 20 24Z", "#C0394F")]
        return w, h, outlined(shapes, width=3) + plain(ellipse(60, 50, 20, 9, "#FF8FA3"))
    return w, h, line("M24 30Q60 56 96 30", width=5)


def lips_body(colour):
    x, y = LIPS
    top = path(f"M{x - 52} {y - 4}Q{x - 30} {y - 30} {x} {y - 14}Q{x + 30} {y - 30} {x + 52} {y - 4}"
               f"Q{x} {y + 6} {x - 52} {y - 4}Z", colour)
    bottom = path(f"M{x - 52} {y - 4}Q{x} {y + 4} {x + 52} {y - 4}Q{x + 36} {y + 34} {x} {y + 36}"
                  f"Q{x - 36} {y + 34} {x - 52} {y - 4}Z", shade(colour, -0.1))
    body = outlined([top, bottom], width=3)
    body += plain(ellipse(x - 16, y + 18, 12, 5, shade(colour, 0.4)))
    return body


def shades_body(colour):
    body = ""
    for (x, y) in EYES:
        # the lid above the eye: the area between two arcs
        d = (f"M{x - EYE_RX - 8} {y - 6}Q{x - EYE_RX} {y - EYE_RY - 34} {x} {y - EYE_RY - 30}"
             f"Q{x + EYE_RX} {y - EYE_RY - 34} {x + EYE_RX + 8} {y - 6}"
             f"Q{x + EYE_RX - 2} {y - EYE_RY - 6} {x} {y - EYE_RY - 4}Q{x - EYE_RX + 2} {y - EYE_RY - 6} "
             f"{x - EYE_RX - 8} {y - 6}Z")
        body += plain(path(d, colour, 'fill-opacity="0.85"'))
    return body


def liner_body(colour):
    body = ""
    for (x, y) in EYES:
        side = -1 if x < FACE_W / 2 else 1
        outer = x + side * (EYE_RX + 2)
        inner = x - side * (EYE_RX - 4)
        d = (f"M{inner} {y - 6}Q{x} {y - EYE_RY - 10} {outer} {y - 10}L{outer + side * 22} {y - 26}"
             f"L{outer - side * 2} {y + 2}Q{x} {y - EYE_RY + 4} {inner} {y - 6}Z")
        body += plain(path(d, colour))
    return body


def brows_body(colour):
    body = ""
    for (x, y) in BROWS:
        d = (f"M{x - 40} {y + 10}Q{x - 8} {y - 22} {x + 40} {y - 2}Q{x + 44} {y + 6} {x + 36} {y + 8}"
             f"Q{x - 6} {y - 6} {x - 36} {y + 16}Q{x - 46} {y + 16} {x - 40} {y + 10}Z")
        body += outlined([path(d, colour)], width=2)
    return body


def blush_body(colour):
    return plain(*[ellipse(x, y, 40, 24, colour, 'fill-opacity="0.6"') for (x, y) in CHEEKS])


def sketch_body(colour):
    body = ""
    for (x, y) in HEARTS:
        body += outlined([path(heart_path(x, y, 24), colour)], width=3)
        body += plain(circle(x + (16 if x > FACE_W / 2 else -16), y - 44, 7, colour),
                      circle(x + (6 if x > FACE_W / 2 else -6), y - 66, 5, colour))
    return body


def paint_body(colour):
    body = ""
    for (x, y) in STARS:
        body += outlined([path(star_points(x, y, 26, 12), colour)], width=3)
        body += outlined([path(star_points(x + (30 if x > FACE_W / 2 else -30), y - 26, 11, 5), colour)],
                         width=2.5)
    return body


def lens_body(colour):
    # over the face's own iris: the same place and size
    w, h = 80, 92
    x, y = 40 + 3, 46 + 4
    return w, h, plain(ellipse(x, y, EYE_RX * 0.72, EYE_RY * 0.74, colour),
                       ellipse(x, y, EYE_RX * 0.5, EYE_RY * 0.52, shade(colour, -0.2)),
                       ellipse(x + 1, y + 2, EYE_RX * 0.4, EYE_RY * 0.42, INK),
                       circle(x - 12, y - 14, 11, WHITE), circle(x + 11, y + 14, 5, WHITE))


def gem_shape(kind, cx, cy, s, colour):
    if kind == "heart":
        return path(heart_path(cx, cy, s), colour)
    if kind == "star":
        return path(star_points(cx, cy, s * 1.15, s * 0.55), colour)
    if kind == "diamond":
        return path(f"M{f(cx)} {f(cy - s)}L{f(cx + s * 0.8)} {f(cy)}L{f(cx)} {f(cy + s)}L{f(cx - s * 0.8)} {f(cy)}Z",
                    colour)
    return circle(cx, cy, s * 0.85, colour)


def stone_body(kind, colour, size=60):
    c = size / 2
    body = outlined([gem_shape(kind, c, c, size * 0.38, colour)], width=3)
    body += plain(circle(c - size * 0.12, c - size * 0.12, size * 0.07, WHITE))
    return body


# ---- tools: the business end at the top ---------------------------------------------

def tool_lipstick():
    w, h = 80, 220
    body = outlined([path("M22 70L22 34Q40 4 58 20L58 70Z", "#E0405A"), rect(16, 66, 48, 40, 6, GOLD),
                     rect(12, 104, 56, 108, 12, "#C2185B")])
    body += plain(rect(46, 110, 16, 96, 8, shade("#C2185B", -0.15)), rect(50, 70, 10, 32, 3, shade(GOLD, -0.15)))
    return w, h, body


def tool_brush(bristle, handle):
    w, h = 80, 240
    body = outlined([ellipse(40, 44, 30, 38, bristle), rect(28, 74, 24, 30, 6, GOLD),
                     rect(30, 100, 20, 130, 10, handle)])
    body += plain(ellipse(50, 52, 14, 24, shade(bristle, -0.14)), rect(40, 104, 8, 120, 4, shade(handle, -0.15)))
    return w, h, body


def tool_pencil(lead, wood):
    w, h = 60, 240
    body = outlined([path("M30 8L44 48L16 48Z", "#F5D6A8"), rect(16, 46, 28, 184, 6, wood)])
    body += plain(path("M30 8L36 26L24 26Z", lead), rect(32, 52, 10, 172, 4, shade(wood, -0.15)))
    return w, h, body


def tool_liner():
    w, h = 60, 240
    body = outlined([path("M24 40L30 6L36 40Z", "#2C2C34"), rect(18, 38, 24, 40, 8, "#A7A2B0"),
                     rect(14, 76, 32, 154, 12, "#2C2C34")])
    body += plain(rect(32, 82, 10, 140, 5, "#4A4A58"), rect(22, 44, 6, 28, 3, WHITE))
    return w, h, body


# ---- buttons and panels --------------------------------------------------------------

def disc_button(colour, inner):
    """A round button of the kit's look: an outlined disc, its shade, an icon on it."""
    body = outlined([circle(50, 50, 44, colour)])
    body += plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade(colour, -0.15)))
    return body + inner


def swatch(colour, opacity=1.0):
    extra = f'fill-opacity="{opacity}"' if opacity < 1 else ""
    return disc_button(WHITE, outlined([circle(50, 50, 30, colour, extra)], width=3)
                       + plain(circle(40, 40, 8, WHITE, 'fill-opacity="0.7"')))


def icon_group(body, dx, dy, s):
    return f'<g transform="translate({f(dx)} {f(dy)}) scale({f(s)})">{body}</g>'


def category_icons():
    eye = (outlined([path("M18 52Q50 18 82 52Q50 82 18 52Z", WHITE)], width=3)
           + plain(circle(50, 52, 14, "#3A8FD8"), circle(50, 52, 7, INK), circle(45, 47, 4, WHITE)))
    shadow = (outlined([path("M16 56Q50 14 84 56Q50 34 16 56Z", "#B57EDC")], width=3)
              + outlined([path("M22 60Q50 40 78 60Q50 80 22 60Z", WHITE)], width=3)
              + plain(circle(50, 62, 8, INK)))
    _, _, lip = tool_lipstick()
    lipstick = icon_group(lip, 30, 8, 0.38)
    blush = (outlined([circle(50, 50, 30, "#FFE0C7")], width=3)
             + plain(ellipse(36, 58, 10, 6, BLUSH, 'fill-opacity="0.8"'), ellipse(64, 58, 10, 6, BLUSH,
                                                                               'fill-opacity="0.8"'))
             + line("M40 70Q50 78 60 70", width=3))
    brow = (line("M18 46Q48 22 82 40", colour="#6B4226", width=10)
            + outlined([path("M26 64Q50 44 74 64Q50 80 26 64Z", WHITE)], width=3) + plain(circle(50, 64, 7, INK)))
    liner = (outlined([path("M22 56Q50 30 78 56Q50 76 22 56Z", WHITE)], width=3)
             + line("M22 54Q50 28 80 50L90 40", width=6) + plain(circle(50, 58, 8, INK)))
    return {
        "GirlMakeUpCatShades": disc_button("#E9D8FF", shadow),
        "GirlMakeUpCatLips": disc_button("#FFD6E6", lipstick),
        "GirlMakeUpCatLens": disc_button("#D6ECFF", eye),
        "GirlMakeUpCatBlush": disc_button("#FFE9D6", blush),
        "GirlMakeUpCatBrows": disc_button("#F5E6D3", brow),
        "GirlMakeUpCatLiner": disc_button("#E6E6F0", liner),
        "GirlMakeUpCatSketch": disc_button("#FFE0F0", outlined([path(heart_path(50, 52, 22), "#FF4F9A")],
                                                               width=3)),
        "GirlMakeUpCatPaint": disc_button("#FFF4C2", outlined([path(star_points(50, 52, 28, 13), GOLD)],
                                                              width=3)),
    }


def kit_icons():
    bag = (line("M36 40Q36 22 50 22Q64 22 64 40", width=5)
           + outlined([rect(22, 38, 56, 42, 12, PINK)], width=3)
           + plain(rect(22, 66, 56, 14, 8, shade(PINK, -0.15)), circle(50, 52, 6, GOLD)))
    palette = (outlined([path("M50 20C76 20 86 40 84 54C82 66 70 62 64 68C58 76 66 84 54 84"
                              "C30 84 16 68 16 50C16 32 30 20 50 20Z", "#FFF4E0")], width=3)
               + plain(circle(36, 38, 7, "#FF4F9A"), circle(54, 32, 7, GOLD), circle(70, 44, 7, "#5AA9E6"),
                       circle(30, 58, 7, "#5BC236")))
    return {"GirlMakeUpKitBag": disc_button("#FFC2DD", bag),
            "GirlMakeUpKitPaint": disc_button("#FFE8A3", palette)}


def panel_body(w, h, colour="#FFF4E0"):
    body = outlined([rect(6, 6, w - 12, h - 12, 30, colour)])
    body += plain(rect(12, h - 40, w - 24, 28, 16, shade(colour, -0.08)))
    return body


def room_body():
    w, h = 1780, 1000
    body = plain(rect(0, 0, w, h, 0, "#F9D9EA"))
    for x in range(0, w, 120):
        body += plain(rect(x + 40, 0, 40, h, 0, "#F6CDE2"))
    # the vanity mirror behind the girl, with its bulbs
    mx, my = 890 + FACE_AT[0] * 100, 500 - 30
    body += outlined([ellipse(mx, my, 330, 400, "#FFE9A8")], width=6)
    body += plain(ellipse(mx, my, 300, 370, "#DFF3FF"), path(f"M{mx - 220} {my - 200}Q{mx - 160} {my - 300} "
                                                             f"{mx - 60} {my - 330}L{mx - 40} {my - 300}"
                                                             f"Q{mx - 150} {my - 260} {mx - 190} {my - 170}Z",
                                                             WHITE, 'fill-opacity="0.6"'))
    for k in range(11):
        a = -150 + k * 30
        bx = mx + 345 * math.cos(math.radians(a))
        by = my + 415 * math.sin(math.radians(a))
        body += outlined([circle(bx, by, 16, "#FFF7C2")], width=3)
    # the table at the bottom
    body += outlined([rect(-20, 900, w + 40, 140, 0, "#D8A6C9")], width=5)
    body += plain(rect(-20, 950, w + 40, 60, 0, shade("#D8A6C9", -0.12)))
    return w, h, body


def level_up_body():
    # A low band on the girl's shirt: the three buttons sit in its middle.
    w, h = 620, 230
    body = panel_body(w, h)
    for (x, y, s) in [(52, 105, 40), (568, 105, 40)]:
        body += outlined([path(star_points(x, y, s, s * 0.45), GOLD)])
        body += plain(circle(x - s * 0.25, y - s * 0.2, s * 0.14, WHITE, 'fill-opacity="0.7"'))
    for (x, y, s) in [(140, 40, 16), (480, 40, 16), (150, 180, 12), (470, 180, 12)]:
        body += outlined([path(star_points(x, y, s, s * 0.45), YELLOW)], width=3)
    return w, h, body


# ---- writing the pictures --------------------------------------------------------------

SHADES_PICS = [f"GirlMakeUpShades{k}" for k in range(len(SHADES))]
LIPS_PICS = [f"GirlMakeUpLips{k}" for k in range(len(LIPSTICKS))]
BLUSH_PICS = [f"GirlMakeUpBlush{k}" for k in range(len(BLUSHES))]
BROW_PICS = [f"GirlMakeUpBrows{k}" for k in range(len(BROW_COLOURS))]
LINER_PICS = [f"GirlMakeUpLiner{k}" for k in range(len(LINERS))]
SKETCH_PICS = [f"GirlMakeUpSketch{k}" for k in range(len(SKETCHES))]
PAINT_PICS = [f"GirlMakeUpPaint{k}" for k in range(len(PAINTS))]
LENS_LEFT = [f"GirlMakeUpLensL{k}" for k in range(len(LENSES))]
LENS_RIGHT = [f"GirlMakeUpLensR{k}" for k in range(len(LENSES))]
STONE_PICS = [f"GirlMakeUpStone{k}" for k in range(len(STONES))]


def write_pictures():
    write("GirlMakeUpFace", FACE_W, FACE_H, face_body())
    write("GirlMakeUpHairBack", *hair_back_body())
    write("GirlMakeUpFringe", *fringe_body())
    write("GirlMakeUpBody", *body_body())
    write("GirlMakeUpMouthShut", *mouth_body(False))
    write("GirlMakeUpMouthOpen", *mouth_body(True))
    write("GirlMakeUpRoom", *room_body())
    layers = [(SHADES_PICS, SHADES, shades_body), (LIPS_PICS, LIPSTICKS, lips_body),
              (BLUSH_PICS, BLUSHES, blush_body), (BROW_PICS, BROW_COLOURS, brows_body),
              (LINER_PICS, LINERS, liner_body), (SKETCH_PICS, SKETCHES, sketch_body),
              (PAINT_PICS, PAINTS, paint_body)]
    for names, colours, fn in layers:
        for name, colour in zip(names, colours):
            write(name, FACE_W, FACE_H, fn(colour))
    for k, colour in enumerate(LENSES):
        w, h, body = lens_body(colour)
        write(LENS_LEFT[k], w, h, body)
        # the right eye's highlight sits on the same side: the light is the room's
        write(LENS_RIGHT[k], w, h, body)
        write(f"GirlMakeUpLensButton{k}", 100, 100,
              disc_button(WHITE, outlined([ellipse(50, 50, 30, 30, colour)], width=3)
                          + plain(circle(50, 50, 13, INK), circle(42, 42, 7, WHITE))))
    for k, (kind, colour) in enumerate(STONES):
        write(STONE_PICS[k], 60, 60, stone_body(kind, colour))
        write(f"GirlMakeUpStoneButton{k}", 100, 100,
              disc_button("#FFF4E0", icon_group(stone_body(kind, colour), 14, 14, 1.2)))
    swatches = [("Shades", SHADES, 1.0), ("Lips", LIPSTICKS, 1.0), ("Blush", BLUSHES, 0.8),
                ("Brows", BROW_COLOURS, 1.0), ("Liner", LINERS, 1.0), ("Sketch", SKETCHES, 1.0),
                ("Paint", PAINTS, 1.0)]
    for what, colours, opacity in swatches:
        for k, colour in enumerate(colours):
            write(f"GirlMakeUpSwatch{what}{k}", 100, 100, swatch(colour, opacity))
    for name, body in {**category_icons(), **kit_icons()}.items():
        write(name, 100, 100, body)
    write("GirlMakeUpToolLipstick", *tool_lipstick())
    write("GirlMakeUpToolShadowBrush", *tool_brush("#D9B8F0", PURPLE))
    write("GirlMakeUpToolBlushBrush", *tool_brush("#FFC2D6", "#F26B9A"))
    write("GirlMakeUpToolBrowPencil", *tool_pencil("#6B4226", "#8B5A2B"))
    write("GirlMakeUpToolLiner", *tool_liner())
    write("GirlMakeUpToolShadow", 100, 40, plain(ellipse(50, 20, 46, 16, INK, 'fill-opacity="0.18"')))
    write("GirlMakeUpKitPanel", 150, 640, panel_body(150, 640))
    write("GirlMakeUpColourPanel", 160, 580, panel_body(160, 580, "#FFFFFF"))
    write("GirlMakeUpLevelUp", *level_up_body())
    write("GirlMakeUpDone", 100, 100, disc_button(GREEN, line("M30 52L45 67L72 36", colour=WHITE, width=10)))


# ---- the media catalog ---------------------------------------------------------------

def media_catalog():
    return {
        "effects": {
            "GirlMakeUpRing": {"duration": 0.6, "count": 22, "colour": "#FFFFFF", "spread": 1.0, "life": 0.45,
                               "size": 0.14},
            "GirlMakeUpApply": {"duration": 0.9, "count": 36, "colour": "#FFD23F", "spread": 2.6, "life": 0.7,
                                "size": 0.16},
            "GirlMakeUpFlourish": {"duration": 1.6, "count": 90, "colour": "#FF8FC8", "spread": 9.0, "life": 1.2,
                                   "size": 0.24},
        },
        "clips": {
            "GirlMakeUpChat": {"duration": 0.9, "loop": True, "keys": [
                {"time": 0.0, "path": "Mouth", "picture": "GirlMakeUpMouthShut"},
                {"time": 0.45, "path": "Mouth", "picture": "GirlMakeUpMouthOpen"},
                {"time": 0.7, "path": "Mouth", "picture": "GirlMakeUpMouthShut"}]},
            "GirlMakeUpQuiet": {"duration": 0.1, "keys": [
                {"time": 0.0, "path": "Mouth", "picture": "GirlMakeUpMouthShut"}]},
        },
        "machines": {
            "GirlMakeUpGirl": {"states": [{"name": "Quiet", "clip": "GirlMakeUpQuiet"},
                                          {"name": "Speak", "clip": "GirlMakeUpChat"}],
                               "flags": {"isSpeak": False},
                               "transitions": [{"from": "Quiet", "to": "Speak", "flag": "isSpeak", "value": True},
                                               {"from": "Speak", "to": "Quiet", "flag": "isSpeak", "value": False}],
                               "start": "Quiet"},
        },
    }


# ---- the scene ---------------------------------------------------------------------------

def view(picture, order, **more):
    part = {"kind": "PictureView", "picture": picture, "drawOrder": order}
    part.update(more)
    return part


# Draw orders: each front layer over its applied copy (its child 0); the rub
# pieces' masks reach only their own layer.
ORDERS = {"face": 10, "mouth": 12, "blush": 14, "sketch": 16, "shades": 18, "lens": 21, "liner": 22,
          "brows": 24, "lips": 26, "fringe": 28, "stone": 30}


def front_layer(name, fid, pictures, order, visible=True):
    more = {} if visible else {"visible": False}
    return {"name": name, "id": fid, "position": [0, 0],
            "parts": [view(pictures[0], order + 1, maskMode="insideMasks", **more)],
            "children": [{"name": name + "Applied", "parts": [view(None, order)]}]}


def girl():
    fx, fy = FACE_AT
    lens = [{"name": f"EyeLens{side}", "id": f"lens{side}",
             "position": [r3((x - FACE_W / 2) / 100 + 0.03), r3(-(y - FACE_H / 2) / 100 - 0.04)],
             "parts": [view(pics[0], ORDERS["lens"], visible=False)]}
            for side, (x, y), pics in (("Left", EYES[0], LENS_LEFT), ("Right", EYES[1], LENS_RIGHT))]
    sx, sy = STONE_AT
    return {
        "name": "Girl", "id": "girl", "position": [fx, fy],
        "parts": [{"kind": "MotionMachine", "machine": "GirlMakeUpGirl"}],
        "children": [
            {"name": "HairBack", "position": [0, 0.55], "parts": [view("GirlMakeUpHairBack", 5)]},
            {"name": "Body", "position": [0, -3.55], "parts": [view("GirlMakeUpBody", 8)]},
            {"name": "Face", "parts": [view("GirlMakeUpFace", ORDERS["face"])]},
            {"name": "Mouth", "position": [0, r3(-(LIPS[1] - 2 - FACE_H / 2) / 100)],
             "parts": [view("GirlMakeUpMouthShut", ORDERS["mouth"])]},
            front_layer("BlushOnFront", "blushFront", BLUSH_PICS, ORDERS["blush"]),
            front_layer("SketchFront", "sketchFront", SKETCH_PICS, ORDERS["sketch"], visible=False),
            front_layer("ShadesFront", "shadesFront", SHADES_PICS, ORDERS["shades"]),
            *lens,
            front_layer("LinerFront", "linerFront", LINER_PICS, ORDERS["liner"], visible=False),
            front_layer("EyebrowFront", "browFront", BROW_PICS, ORDERS["brows"], visible=False),
            front_layer("LipsStickFront", "lipsFront", LIPS_PICS, ORDERS["lips"]),
            {"name": "Fringe", "position": [0, 1.6], "parts": [view("GirlMakeUpFringe", ORDERS["fringe"])]},
            {"name": "Stone", "id": "stone",
             "position": [r3((sx - FACE_W / 2) / 100), r3(-(sy - FACE_H / 2) / 100)],
             "parts": [view(STONE_PICS[0], ORDERS["stone"], visible=False)]},
        ]}


def piece_points(centres, offsets):
    return [(cx + dx, cy + dy) for (cx, cy) in centres for (dx, dy) in offsets]


# Small boxes, far enough apart that the tip meets one piece at a time.
PIECE_BOX = 0.2

# Each rub area: its pieces (face picture units), their hit box and mask sizes
# (world units) and the layer its masks reveal.
AREAS = {
    "shades": (piece_points(EYES, [(-36, -50), (0, -62), (36, -50)]), PIECE_BOX, 0.75, "shades"),
    "lips": ([(LIPS[0] - 36, LIPS[1] + 2), (LIPS[0], LIPS[1] + 6), (LIPS[0] + 36, LIPS[1] + 2)], PIECE_BOX, 0.7,
             "lips"),
    "lens": (list(EYES), PIECE_BOX, 0.8, "lens"),
    "blush": (piece_points(CHEEKS, [(-20, 0), (20, 0)]), PIECE_BOX, 0.75, "blush"),
    "brows": (piece_points(BROWS, [(-36, 8), (0, -2), (36, 2)]), PIECE_BOX, 0.65, "brows"),
    "liner": (piece_points(EYES, [(-30, -36), (8, -46), (44, -28)]), PIECE_BOX, 0.65, "liner"),
    "sketch": (piece_points(HEARTS, [(0, 0), (0, -50)]), PIECE_BOX, 0.9, "sketch"),
    "paint": (piece_points(STARS, [(-14, 0), (24, -22)]), PIECE_BOX, 0.8, "sketch"),
}


def rub_area(name, aid):
    points, box, mask, layer = AREAS[name]
    order = ORDERS[layer] + 1
    pieces = [{"name": "Piece", "tag": "mask", "position": world(px, py),
               "parts": [{"kind": "HitBox", "enabled": False, "size": [box, box]},
                         {"kind": "RevealMask", "enabled": False, "shape": "ellipse", "size": [mask, mask],
                          "fromDrawOrder": order, "toDrawOrder": order}]}
              for (px, py) in points]
    return {"name": name.capitalize() + "Area", "id": aid, "shown": False, "children": pieces}


PULSE = {"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1.08, 1.08, 1], "easeType": 14, "loopType": 2,
         "time": 0.5}

# tool field, object name, tip name, picture, picture's height (world units)
TOOLS = [
    ("shadesTool", "BrowPencil", "shadeCollider", "GirlMakeUpToolBrowPencil", 2.4),
    ("LipsStickTool", "Lipstick", "lipCollider", "GirlMakeUpToolLipstick", 2.2),
    ("BlushOnTool", "BlushBrush", "brushCollider", "GirlMakeUpToolBlushBrush", 2.4),
    ("lashTool", "Liner", "lashCollider", "GirlMakeUpToolLiner", 2.4),
    ("sketchTool", "ShadowBrush", "sketchCollider", "GirlMakeUpToolShadowBrush", 2.4),
]
TIP_UP = 0.75      # the tip's place on its tool, above the tool's origin
TIP_BOX = [0.45, 0.5]
TIP_BOX_OFFSET = [0, -0.05]


def tool(field, name, tip, picture, height):
    # The picture hangs below the tip so that the business end is where the finger is.
    return {
        "name": name, "id": field, "position": [TOOL_REST[0], TOOL_REST[1], 0],
        "scripts": [dict(PULSE)],
        "children": [
            {"name": tip, "position": [0, TIP_UP, 0],
             "parts": [{"kind": "HitBox", "enabled": False, "size": TIP_BOX, "offset": TIP_BOX_OFFSET}],
             "scripts": [{"kind": "level5Drag"}],
             "children": [{"name": "Look", "position": [0, r3(0.2 - height / 2)],
                           "parts": [view(picture, 50)]}]},
            {"name": "Shadow", "position": [0, r3(TIP_UP + 0.2 - height - 0.05)], "parts": [view("GirlMakeUpToolShadow", 45)]},
        ]}


def ui_button(name, picture, size, position, calls, scripts=None, **more):
    obj = {"name": name, "position": position,
           "parts": [{"kind": "UiPicture", "picture": picture, "size": size},
                     {"kind": "UiButton", "onClick": calls}]}
    obj.update(more)
    if scripts:
        obj["scripts"] = scripts
    return obj


def call(method):
    return [{"target": "@manager", "script": "level5", "method": method}]


def load_call(scene):
    return [{"target": "@self", "script": "SceneLoadButton", "method": "LoadScene", "arg": scene}]


BACK_POS = [0, -1150]
GRID_POS = [-650, -60]
DEC_POS = [695, -60]
KIT_BUTTON = 95
COLOUR_BUTTON = 90


def column(names_pictures, method, top, step, size):
    return [ui_button(str(k), pic, [size, size], [0, top - step * k], call(method))
            for k, pic in enumerate(names_pictures)]


def kit_panel(name, pid, children):
    return {"name": name, "id": pid, "position": BACK_POS,
            "parts": [{"kind": "UiPicture", "picture": "GirlMakeUpKitPanel", "size": [150, 640],
                       "pointerTarget": False}],
            "children": children}


def colour_panel(name, pid, pictures, method):
    top = (len(pictures) - 1) * 110 / 2
    return {"name": name, "id": pid, "position": BACK_POS,
            "parts": [{"kind": "UiPicture", "picture": "GirlMakeUpColourPanel", "size": [160, 580],
                       "pointerTarget": False}],
            "children": column(pictures, method, top, 110, COLOUR_BUTTON)}


MAKEUP_CATEGORIES = ["GirlMakeUpCatShades", "GirlMakeUpCatLips", "GirlMakeUpCatLens", "GirlMakeUpCatBlush",
                     "GirlMakeUpCatBrows", "GirlMakeUpCatLiner"]


def swatches(what, colours):
    return [f"GirlMakeUpSwatch{what}{k}" for k in range(len(colours))]


def canvas():
    makeup_panel = kit_panel("MakeUpKitPanel", "makeupPanel", [
        {"name": "Categories", "children": column(MAKEUP_CATEGORIES, "decgridIn2", 250, 102, KIT_BUTTON)}])
    sketch_panel = kit_panel("SketchKitPanel", "sketchPanel", [
        {"name": "Categories", "children": column(["GirlMakeUpCatSketch", "GirlMakeUpCatPaint"], "decgridIn1",
                                                 250, 102, KIT_BUTTON)},
        {"name": "Stones", "position": [0, -5],
         "children": column([f"GirlMakeUpStoneButton{k}" for k in range(len(STONES))], "ChangeStone", 0, 90, 80)},
    ])
    return {
        "name": "Canvas", "scale": 0.01,
        "children": [
            {"name": "ProgressBar", "id": "statusSlider", "position": [120, 395],
             "parts": [{"kind": "UiSlider", "size": [420, 30], "fillColour": "#FF6FA8",
                        "backColour": "#FFFFFFCC"}]},
            {"name": "BackPos", "id": "backPos", "position": BACK_POS},
            {"name": "GridPos", "id": "gridPos", "position": GRID_POS},
            {"name": "DecPos", "id": "decPos", "position": DEC_POS},
            makeup_panel,
            sketch_panel,
            colour_panel("ShadesPanel", "shadesPanel", swatches("Shades", SHADES), "SelectColor"),
            colour_panel("LipsPanel", "lipsPanel", swatches("Lips", LIPSTICKS), "SelectColor"),
            colour_panel("LensPanel", "lensPanel", [f"GirlMakeUpLensButton{k}" for k in range(len(LENSES))],
                         "ChangeLense"),
            colour_panel("BlushPanel", "blushPanel", swatches("Blush", BLUSHES), "SelectColor"),
            colour_panel("BrowsPanel", "browsPanel", swatches("Brows", BROW_COLOURS), "SelectColor"),
            colour_panel("LinerPanel", "linerPanel", swatches("Liner", LINERS), "SelectColor"),
            colour_panel("SketchPanel", "sketchColours", swatches("Sketch", SKETCHES), "Select2Color"),
            colour_panel("PaintPanel", "paintColours", swatches("Paint", PAINTS), "Select2Color"),
            {"name": "Kits", "position": [-815, 0], "children": [
                ui_button("0", "GirlMakeUpKitBag", [120, 120], [0, 150], call("makeupGridIn"),
                          [{"kind": "ScaleHelper2", "FinalScale": [1.15, 1.15, 1], "easeType": 14, "loopType": 2,
                            "time": 0.6}], id="makeupkit"),
                ui_button("1", "GirlMakeUpKitPaint", [120, 120], [0, 10], call("makeupGridIn")),
            ]},
            ui_button("HomeButton", "IconHome", [100, 100], [-815, 350], load_call("MainPage"),
                      [{"kind": "SceneLoadButton"}]),
            ui_button("BoardButton", "IconBack", [100, 100], [-700, 350], load_call("selectionPage"),
                      [{"kind": "SceneLoadButton"}]),
            ui_button("MusicButton", "IconMusicOn", [100, 100], [-585, 350], call("SoundSwitch")),
            ui_button("DoneButton", "GirlMakeUpDone", [120, 120], [800, -420], call("doneBtnClick"),
                      id="doneBtn", shown=False),
            # Low over the girl's shirt, so that her made-up face stays in view.
            {"name": "LevelUp", "id": "lvlUp", "shown": False, "position": [120, -385],
             "parts": [{"kind": "UiPicture", "picture": "GirlMakeUpLevelUp", "size": [620, 230]}],
             "children": [
                 ui_button("ReplayButton", "IconRetry", [110, 110], [-140, 0], call("replay")),
                 ui_button("LevelUpHome", "IconHome", [110, 110], [0, 0], call("home")),
                 ui_button("NextButton", "IconNext", [110, 110], [140, 0], call("next")),
             ]},
        ]}


def sound(name, sid, clip, **more):
    part = {"kind": "SoundSource", "clip": clip}
    part.update(more)
    return {"name": name, "id": sid, "parts": [part]}


def manager():
    return {"name": "level5", "id": "manager", "scripts": [{
        "kind": "level5",
        "girl": "@girl",
        "grids": ["@makeupPanel", "@sketchPanel"],
        "backPos": "@backPos", "gridPos": "@gridPos", "toolbackPos": "@toolbackPos",
        "makeupkit": "@makeupkit",
        "decgrid": ["@sketchColours", "@paintColours"],
        "decGrid1": ["@shadesPanel", "@lipsPanel", "@lensPanel", "@blushPanel", "@browsPanel", "@linerPanel"],
        "decPos": "@decPos",
        "circularEffect": "@ring",
        "StatusSlider": "@statusSlider",
        **{field: "@" + field for field, *_ in TOOLS},
        "shadesFront": "@shadesFront", "LipsStickFront": "@lipsFront", "BlushOnFront": "@blushFront",
        "Eyebrowfront": "@browFront", "LinerFront": "@linerFront", "sketchFront": "@sketchFront",
        "shadesSprite": SHADES_PICS, "LipsSprite": LIPS_PICS, "BlushOnSprite": BLUSH_PICS,
        "EyebrowSprite": BROW_PICS, "LineFrontSprite": LINER_PICS, "sketchSprite": SKETCH_PICS,
        "paintFrontSprite": PAINT_PICS,
        "maskParent": ["@shadesArea", "@lipsArea", "@lensArea", "@blushArea", "@browsArea", "@linerArea"],
        "FullScreenEffect": "@fullScreen", "ApplyEffect": "@apply", "compSound": "@compSound",
        "eyeLensleftSprite": LENS_LEFT, "eyeLensRightSprite": LENS_RIGHT,
        "eyelensLeft": "@lensLeft", "eyelensright": "@lensRight",
        "decApplySound": "@decApplySound",
        "maskParent1": ["@sketchArea", "@paintArea"],
        "stone": "@stone", "doneBtn": "@doneBtn", "lvlUp": "@lvlUp", "stoneSprite": STONE_PICS,
        "clickSound": "@clickSound", "dragSound": "@dragSound", "touchSound": "@touchSound",
        "congratulationSound": "@congratulationSound",
        "SoundOn": "IconMusicOn", "SoundOff": "IconMusicOff", "bgSound": "@bgSound",
    }]}


def scene():
    objects = [
        {"name": "Main Camera", "position": [0, 0, -10], "parts": [{"kind": "ViewCamera", "zoom": 5}]},
        {"name": "Room", "parts": [view("GirlMakeUpRoom", -20)]},
        girl(),
        # The rub areas, after the girl and before the tools in scene order.
        {"name": "RubAreas", "children": [
            rub_area("shades", "shadesArea"), rub_area("lips", "lipsArea"), rub_area("lens", "lensArea"),
            rub_area("blush", "blushArea"), rub_area("brows", "browsArea"), rub_area("liner", "linerArea"),
            rub_area("sketch", "sketchArea"), rub_area("paint", "paintArea")]},
        # The tools' parent stays at the origin, unturned, at unit scale: their
        # moves mix world and parent-relative targets.
        {"name": "Tools", "children": [tool(*t) for t in TOOLS]},
        {"name": "ToolBackPos", "id": "toolbackPos", "position": [TOOL_REST[0], TOOL_REST[1], 0]},
        {"name": "Effects", "children": [
            {"name": "Ring", "id": "ring", "parts": [{"kind": "EffectEmitter", "effect": "GirlMakeUpRing"}]},
            {"name": "Apply", "id": "apply", "parts": [{"kind": "EffectEmitter", "effect": "GirlMakeUpApply"}]},
            {"name": "FullScreen", "id": "fullScreen", "position": [0, 0.5],
             "parts": [{"kind": "EffectEmitter", "effect": "GirlMakeUpFlourish"}]}]},
        {"name": "Sounds", "children": [
            sound("Complete", "compSound", "Sparkle"),
            sound("Decoration", "decApplySound", "Chime"),
            sound("Click", "clickSound", "Tap"),
            sound("Colour", "dragSound", "Pop"),
            sound("Touch", "touchSound", "Click"),
            sound("Congratulation", "congratulationSound", "Applause"),
            sound("Music", "bgSound", "GirlMusic", loop=True, playWhenShown=True, volume=0.4)]},
        canvas(),
        manager(),
    ]
    return {"objects": objects}


HEADER = """// Written by data/gen/girl_makeup.py: run it again after changing it.
// The girl make-up level: the girl's face in the middle of a vanity mirror,
// the two kit buttons, home, the way back to the level board and the music
// switch on the far left, the open kit's panel beside them, the open
// category's colours on the right; a chosen colour's tool comes to the
// working spot left of the face. Nothing sits in the top 0.7 units, the ad
// banner's strip.
"""


def catalog_text(header, entries):
    return header + json.dumps(entries, indent=1, sort_keys=True) + "\n"


def main():
    write_pictures()
    ART_CATALOG.write_text(catalog_text("// The girl make-up level's pictures, written by data/gen/girl_makeup.py.\n",
                                        {"pictures": PICTURES}))
    MEDIA_CATALOG.write_text(catalog_text(
        "// The girl make-up level's effects, clips and the girl's state machine, written by\n"
        "// data/gen/girl_makeup.py; its pictures are in girl_makeup_art.json.\n", media_catalog()))
    SCENE.parent.mkdir(parents=True, exist_ok=True)
    SCENE.write_text(HEADER + json.dumps(scene(), indent=1) + "\n")
    print(f"wrote {len(PICTURES)} pictures, {ART_CATALOG.name}, {MEDIA_CATALOG.name}, {SCENE}")


if __name__ == "__main__":
    main()
