#!/usr/bin/env python3
"""Writes the pictures (SVG) of tooth brushing and of the toilet scene under
data/art/care_day/ and their catalog entries,
data/catalog/care_day_brush_art.json.

    python3 data/gen/care_day_brush_art.py

Tooth brushing: the counter, the brush and its paste, the tube, the glass,
the open mouth and the gargling cheeks. The toilet: the booth, the bowl, the
curtain, the clock, the paper roll and a sheet of it. The room, the kitten,
the drops and the towel are the bath's and the feeding scene's pictures.
Drawn with the art kit's helpers in its style (data/art/README.md); 100
viewBox units are one world unit. Standard library only; the output is
committed.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, GOLD, shade, ellipse, circle, path, rect, bottom_band, outlined,  # noqa: E402
                     plain, line, heart_path)

ART = kit.ART
CATALOG = ART.parent / "catalog" / "care_day_brush_art.json"
FOLDER = "care_day"

PICTURES = {}


def put(name, w, h, body):
    kit.write(f"{FOLDER}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FOLDER}/{name}.svg", "size": [w / 100, h / 100]}


def op(alpha):
    return f'fill-opacity="{alpha}"'


# ---- tooth brushing ----------------------------------------------------------------------

def brushing():
    counter = outlined([rect(8, 8, 1384, 60, 24, "#FFFFFF")], width=5)
    counter += outlined([rect(30, 60, 1340, 150, 10, "#9FD3FF")], width=5)
    counter += plain(rect(34, 170, 1332, 36, 0, shade("#9FD3FF", -0.12)))
    for x in (240, 700, 1160):
        counter += outlined([circle(x, 120, 14, GOLD)], width=3)
    put("BrushCounter", 1400, 220, counter)

    brush = outlined([rect(50, 26, 140, 22, 11, "#5AA9E6"), rect(6, 16, 60, 18, 6, "#E3F1FB")], width=4)
    brush += "".join(line(f"M{x} 16L{x} 4", colour=WHITE, width=5) for x in (14, 24, 34, 44, 54))
    brush += "".join(line(f"M{x} 16L{x} 4", colour="#BFE8FF", width=2) for x in (19, 29, 39, 49))
    brush += plain(rect(150, 30, 30, 10, 5, shade("#5AA9E6", 0.4)))
    brush += outlined([path(heart_path(120, 37, 7), "#FF8FC8")], width=1.5)
    put("BrushToothbrush", 200, 60, brush)
    paste = "M8 6Q20 -2 30 6Q40 -2 52 6Q58 10 52 14L8 14Q2 10 8 6Z"
    put("BrushPaste", 60, 18, outlined([path(paste, WHITE)], width=2.5)
        + line("M14 8Q30 4 48 8", colour="#7EC8F0", width=3))
    tube = outlined([path("M20 10L110 18L110 52L20 60Q10 35 20 10Z", "#FFFFFF"),
                     rect(106, 22, 22, 26, 6, "#FF8FC8")], width=4)
    tube += plain(path("M30 14L100 20L100 30L30 26Z", "#7EC8F0"))
    tube += plain(path("M20 44L110 46L110 52L20 60Z", shade(WHITE, -0.1)))
    tube += outlined([path(heart_path(64, 40, 8), "#FF8FC8")], width=1.5)
    put("BrushPasteTube", 136, 70, tube)

    glass = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"'
    cup = plain(path("M10 8L70 8L62 94Q60 102 52 102L28 102Q20 102 18 94Z", "#E3F6FF", op(0.7) + " " + glass))
    cup += plain(rect(20, 20, 10, 70, 5, WHITE, op(0.8)))
    put("BrushGlass", 80, 110, cup)
    put("BrushGlassWater", 60, 70, plain(path("M2 4L58 4L52 62Q50 68 44 68L16 68Q10 68 8 62Z", "#8FD3F4", op(0.85))))

    mouth = outlined([path("M6 12Q50 22 94 12Q92 62 50 64Q8 62 6 12Z", "#7A2E45")], width=3)
    mouth += plain(path("M14 16Q50 24 86 16L84 28Q50 34 16 28Z", WHITE))
    mouth += "".join(line(f"M{x} 18L{x} 30", colour="#E7E0EA", width=2) for x in (30, 50, 70))
    mouth += plain(path("M26 48Q50 38 74 48Q66 60 50 60Q34 60 26 48Z", "#FF8FAE"))
    put("BrushOpenMouth", 100, 70, mouth)

    def gargle(cheek):
        body = outlined([ellipse(30, 40, 26, 24, cheek), ellipse(110, 40, 26, 24, cheek)], width=3)
        body += outlined([ellipse(70, 46, 16, 12, "#7A2E45")], width=3)
        for cx, cy, r in ((58, 18, 7), (76, 10, 9), (92, 22, 6), (66, 2, 5)):
            body += plain(circle(cx, cy + 4, r, "#BFE8FF", op(0.8)), circle(cx - r * 0.3, cy + 4 - r * 0.3, r * 0.3, WHITE))
        return body
    put("BrushGargle0", 140, 70, gargle("#FFC48A"))
    put("BrushGargle1", 140, 70, gargle("#F3E0C8"))


# ---- the toilet -------------------------------------------------------------------------

def toilet():
    booth = outlined([rect(8, 8, 324, 444, 40, "#FFE7F2")], width=5)
    booth += plain(rect(28, 28, 284, 404, 28, "#F9CFE3"))
    booth += "".join(plain(rect(28, y, 284, 3, 0, "#F2B9D4")) for y in range(80, 430, 60))
    booth += outlined([rect(0, 0, 340, 26, 13, "#C98E52")], width=4)
    put("ToiletBooth", 340, 460, booth)
    bowl = outlined([rect(34, 6, 92, 70, 18, WHITE), ellipse(80, 96, 66, 26, WHITE),
                     path("M34 104Q40 150 80 152Q120 150 126 104Z", WHITE)], width=5)
    bowl += plain(ellipse(80, 94, 50, 16, "#BFE8FF"), rect(50, 24, 60, 10, 5, "#E3F1FB"))
    bowl += plain(path("M90 116Q116 114 120 108Q116 142 88 148Z", shade(WHITE, -0.1)))
    bowl += outlined([rect(92, 18, 24, 10, 5, "#C9D6DF")], width=2.5)
    put("ToiletBowl", 160, 160, bowl)
    curtain = outlined([path("M6 10L294 10L294 420Q270 440 246 420Q222 440 198 420Q174 440 150 420Q126 440 102 420"
                             "Q78 440 54 420Q30 440 6 420Z", "#7EC8F0")], width=5)
    for x in (54, 102, 150, 198, 246):
        curtain += line(f"M{x} 18L{x} 410", colour=shade("#7EC8F0", -0.14), width=5)
    for x, y in ((78, 120), (174, 220), (126, 320), (222, 110), (30, 300), (262, 330)):
        curtain += outlined([path(heart_path(x, y, 14), WHITE)], width=2)
    curtain += "".join(outlined([circle(x, 10, 9, GOLD)], width=2.5) for x in range(20, 300, 44))
    put("ToiletCurtain", 300, 440, curtain)
    clock = outlined([circle(80, 84, 66, "#FFD23F"), circle(34, 24, 18, "#FF8FC8"), circle(126, 24, 18, "#FF8FC8")])
    clock += plain(circle(80, 84, 52, WHITE))
    clock += "".join(plain(circle(80 + 42 * dx, 84 + 42 * dy, 5, INK)) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    clock += line("M80 84L80 54", width=6)
    clock += plain(circle(80, 84, 6, INK))
    put("ToiletClock", 160, 156, clock)
    put("ToiletClockHand", 20, 90, line("M10 80L10 10", colour="#F26B6B", width=6))
    roll = outlined([rect(14, 20, 92, 80, 20, WHITE), ellipse(106, 60, 16, 40, WHITE)], width=4)
    roll += plain(ellipse(106, 60, 7, 16, "#C9D6DF"), path("M20 90L100 90L100 100L20 100Z", shade(WHITE, -0.08)))
    roll += outlined([path("M30 98L80 98L76 132L34 128Z", WHITE)], width=3)
    roll += outlined([path(heart_path(56, 58, 10), "#FFB8D9")], width=2)
    put("ToiletRoll", 130, 140, roll)
    put("ToiletSheet", 60, 60, outlined([path("M8 10L52 6L54 50L10 54Z", WHITE)], width=3)
        + line("M14 20L46 18", colour="#E3F1FB", width=3) + line("M14 34L46 32", colour="#E3F1FB", width=3))


def write_catalog():
    lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(PICTURES.items())]
    CATALOG.write_text("{\n  \"pictures\": {\n" + ",\n".join(lines) + "\n  }\n}\n")


def main():
    brushing()
    toilet()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {ART / FOLDER}")


if __name__ == "__main__":
    main()
