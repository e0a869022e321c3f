#!/usr/bin/env python3
"""Writes the mermaid hair salon's pictures (SVG) under data/art/girl_salon/
and their catalog entries, data/catalog/girl_salon_art.json.

    python3 data/gen/girl_salon_art.py

Drawn with the art kit's helpers and style (data/art/README.md, data/gen/art_kit.py):
ink outlines by union, flat fills with one shade, no text. 100 viewBox units
are one unit of the picture's catalog size. The mermaid's pieces are sized for
her rig (the kit girl's units); the tools for the drag proxy, which carries the
brush and the comb at 0.6 and the growth spray at 0.3 of their size, so those
are drawn larger with outlines to match. Standard library only; the output is
committed.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import (ART, BLUSH, INK, OUTLINE, WHITE, circle, crescent, draw, ellipse, f,  # noqa: E402
                     heart_path, line, outlined, path, plain, rect, shade, star_points, svg)

FAMILY = "girl_salon"
CATALOG = ART.parent / "catalog" / "girl_salon_art.json"

# The salon's mermaid: the kit's Mia (her face is the kit's GirlFaceMia).
SKIN = "#FFE0C7"
HAIR = "#F4C430"
TAIL = "#E74C3C"
NEW_HAIR = "#FF85C0"   # the new style the comb brings in
SEA_GREEN = "#1ABC9C"

ENTRIES = {}


def write(name, w, h, body, size=None):
    """One picture: its SVG and its catalog entry (size in catalog units)."""
    out = ART / FAMILY / f"{name}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg(w, h, body))
    ENTRIES[name] = {"image": f"art/{FAMILY}/{name}.svg", "size": list(size or (w / 100, h / 100))}


def bubble_cluster(spots, colour, ink, width):
    return outlined([circle(x, y, r, colour) for x, y, r in spots], width=width, ink=ink)


# ---- the mermaid ----------------------------------------------------------------
# Her long back hair reaches below her shoulders in two locks whose ends the
# scissors cut; the wet sheen, the new style and the split ends share its lines.

BACK_HAIR = ("M125 18C62 18 28 62 32 120C36 160 20 190 28 230C36 262 22 288 36 318Q62 336 90 316"
             "C80 290 94 262 88 236L162 236C156 262 170 290 160 316Q188 336 214 318"
             "C228 288 214 262 222 230C230 190 214 160 218 120C222 62 188 18 125 18Z")
BACK_STREAK = "M72 50C52 74 48 110 52 146C56 178 44 206 50 238C60 210 64 178 62 146C60 110 64 80 72 50Z"


def write_mermaid():
    write("GirlSalonBackHair", 250, 340, outlined([path(BACK_HAIR, HAIR)])
          + plain(path(BACK_STREAK, shade(HAIR, 0.35)),
                  path("M200 130C206 170 196 200 204 232C208 260 198 286 206 310C216 284 212 256 212 230"
                       "C212 196 214 164 200 130Z", shade(HAIR, -0.14))))
    # Wet: the same outline, darker and glossy, with drips.
    wet = shade(HAIR, -0.22)
    drips = "".join(line(f"M{x} {y}l0 24", colour="#BFE8FF", width=6) for x, y in
                    ((60, 120), (80, 200), (190, 110), (174, 190), (58, 270), (188, 270)))
    write("GirlSalonWetHair", 250, 340, outlined([path(BACK_HAIR, wet)])
          + plain(path(BACK_STREAK, "#BFE8FF", 'fill-opacity="0.55"')) + drips)
    # The new style, pink and curly, is drawn over her face: it frames it,
    # open from the face down between the locks, and its fringe of curls
    # covers the old one.
    framing = ("M125 18C62 18 28 62 32 120C36 160 20 190 28 230C36 262 22 288 36 318Q62 336 90 316"
               "C80 290 94 262 88 240L93 240A50 42 0 1 1 157 240L162 240C156 262 170 290 160 316"
               "Q188 336 214 318C228 288 214 262 222 230C230 190 214 160 218 120C222 62 188 18 125 18Z")
    curls = [circle(x, y, r, NEW_HAIR) for x, y, r in
             ((40, 120, 26), (210, 120, 26), (34, 180, 24), (216, 180, 24), (40, 240, 22), (210, 240, 22),
              (52, 300, 22), (198, 300, 22), (80, 36, 26), (125, 26, 28), (170, 36, 26))]
    fringe = [circle(x, 164, 14, NEW_HAIR) for x in (82, 103, 125, 147, 168)]
    write("GirlSalonNewHair", 250, 340, outlined([path(framing, NEW_HAIR)] + curls) + outlined(fringe, width=3)
          + plain(path("M70 56C52 74 46 100 48 126C58 104 66 86 82 72Z", shade(NEW_HAIR, 0.4)),
                  *[circle(x - 5, 158, 4, shade(NEW_HAIR, 0.4)) for x in (82, 125, 168)]))
    # Split ends at each lock's tip, for the repair spray.
    frizz = "M8 6L22 30L14 30L30 52L20 50L34 72L4 60L14 56L2 40L12 40L2 20Z"
    write("GirlSalonDamagedHair", 40, 80, outlined([path(frizz, shade(HAIR, -0.3))], width=3)
          + plain(path("M12 24L20 34L16 36Z", shade(HAIR, -0.45))))
    # The body and the tail, apart: the tail hides while she turns round.
    torso = path("M104 -20L136 -20L138 24C160 26 178 34 182 52L186 118Q186 130 176 130Q166 130 166 118"
                 "L160 70L156 96C160 110 160 120 158 128L82 128C80 120 80 110 84 96L80 70L74 118"
                 "Q74 130 64 130Q54 130 54 118L58 52C62 34 80 26 102 24Z", SKIN)
    shell_top = shade(TAIL, 0.45)
    write("GirlSalonTorso", 240, 360, '<g transform="translate(0 20)">' + outlined([torso])
          + outlined([path("M86 60Q98 48 112 60Q108 76 98 78Q88 76 86 60Z", shell_top),
                      path("M128 60Q142 48 154 60Q152 76 142 78Q132 76 128 60Z", shell_top)], width=2.5)
          + "</g>")
    tail = path("M78 118C84 112 156 112 162 118C172 160 160 200 146 236C140 252 134 262 130 270"
                "C150 262 182 270 204 296C184 308 150 316 120 300C90 316 56 308 36 296"
                "C58 270 90 262 110 270C106 262 100 252 94 236C80 200 68 160 78 118Z", TAIL)
    light = shade(TAIL, 0.35)
    scales = "".join(line(f"M{f(x - w / 2)} {f(y)}Q{f(x)} {f(y + w * 0.7)} {f(x + w / 2)} {f(y)}", colour=light,
                          width=3) for x, y, w in ((100, 150, 14), (128, 150, 14), (114, 175, 13), (100, 200, 11),
                                                   (126, 200, 11), (114, 224, 10)))
    write("GirlSalonTail", 240, 360, '<g transform="translate(0 20)">' + outlined([tail])
          + plain(path("M150 124C160 160 150 200 136 236C132 246 128 256 126 264C142 230 152 180 150 124Z",
                       shade(TAIL, -0.18)))
          + scales + line("M120 300L120 282M90 300L104 284M150 300L136 284", colour=light, width=3) + "</g>")


# ---- what the washing chain puts on the hair ---------------------------------------

def foam_spots():
    spots = []
    for row, y in enumerate(range(40, 330, 46)):
        for x in range(40 + (row % 2) * 24, 230, 48):
            spots.append((x, y, 30 + ((x + y) % 3) * 4))
    return spots


def write_washing():
    spots = foam_spots()
    highlights = "".join(draw(circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE)) for x, y, r in spots[::2])
    write("GirlSalonSoapFoam", 260, 360, bubble_cluster(spots, "#FFFFFF", "#A9C6E0", 3)
          + "".join(draw(circle(x + 6, y + 8, r * 0.3, "#E3F1FA")) for x, y, r in spots[1::3]))
    write("GirlSalonHairMask", 260, 360, bubble_cluster(spots, "#A8E6CF", "#4E9C7E", 3)
          + plain(*[circle(x + 4, y + 6, r * 0.45, shade("#A8E6CF", -0.12)) for x, y, r in spots[::3]])
          + highlights)
    write("GirlSalonMaskPaste", 260, 360, bubble_cluster(spots, "#C8A2E8", "#7A5A9E", 3)
          + plain(*[circle(x + 4, y + 6, r * 0.45, shade("#C8A2E8", -0.12)) for x, y, r in spots[::3]])
          + highlights)
    write("GirlSalonShampooBlob", 70, 58, bubble_cluster([(22, 34, 16), (40, 24, 18), (52, 38, 13)],
                                                         "#E9D8FF", "#8E6FC7", 2.5)
          + plain(circle(34, 18, 4, WHITE), circle(50, 32, 2.5, WHITE)), size=(0.7, 0.58))
    write("GirlSalonDust", 30, 22, outlined([ellipse(15, 11, 11, 7, "#A1887F")], width=2)
          + plain(ellipse(18, 13, 5, 3, "#8D6E63")), size=(0.3, 0.22))
    write("GirlSalonWaterDrop", 22, 30, outlined([path("M11 3Q20 16 19 21Q17 28 11 28Q5 28 3 21Q2 16 11 3Z",
                                                       "#5DADE2")], width=2)
          + plain(ellipse(8, 19, 2.5, 4, WHITE, 'fill-opacity="0.8"')), size=(0.22, 0.3))
    write("GirlSalonOilDrop", 26, 34, outlined([path("M13 3Q24 18 23 24Q21 32 13 32Q5 32 3 24Q2 18 13 3Z",
                                                     "#F5B041")], width=2)
          + plain(ellipse(9, 22, 3, 4.5, WHITE, 'fill-opacity="0.7"')), size=(0.26, 0.34))


# ---- things in her hair, the plate and its sea horses ---------------------------------

def write_items():
    write("GirlSalonStarfish", 56, 56, outlined([path(star_points(28, 30, 26, 11), "#FF9F43")], width=3)
          + plain(*[circle(28 + dx, 30 + dy, 2.2, shade("#FF9F43", 0.45)) for dx, dy in
                    ((0, -12), (11, -3), (7, 9), (-7, 9), (-11, -3))]), size=(0.56, 0.56))
    ribs = "".join(line(f"M28 44L{x} 14", colour=shade("#FF8FC8", -0.2), width=2.5) for x in (12, 20, 28, 36, 44))
    write("GirlSalonShell", 56, 50, outlined([path("M28 46L4 20Q10 4 28 4Q46 4 52 20Z", "#FF8FC8"),
                                              rect(20, 40, 16, 8, 3, "#FF8FC8")], width=3) + ribs,
          size=(0.56, 0.5))
    write("GirlSalonPearl", 46, 46, outlined([circle(23, 23, 19, "#F4F1FF")], width=3)
          + plain(path(crescent(23, 23, 19, 19, 160, 20, 38), "#DCD6EE"), circle(16, 15, 5, WHITE)),
          size=(0.46, 0.46))
    write("GirlSalonSeaweed", 40, 62, outlined([path("M20 60C8 48 26 40 14 28C6 20 16 8 20 2C28 12 24 22 30 30"
                                                     "C38 42 22 48 30 60Z", "#27AE60")], width=3, ink="#1D6B43")
          + plain(path("M22 52C18 44 28 38 22 30C28 36 26 44 24 52Z", "#2ECC71")), size=(0.4, 0.62))
    # The plate: a wide scallop-shell tray.
    scallop = "".join(line(f"M150 104L{x} 22", colour=shade("#FFC6DE", -0.12), width=3) for x in range(40, 270, 40))
    write("GirlSalonPlate", 300, 110, outlined([path("M8 60Q20 12 150 12Q280 12 292 60Q286 104 150 104"
                                                     "Q14 104 8 60Z", "#FFC6DE")])
          + scallop + plain(path("M20 74Q150 120 280 74Q270 100 150 102Q30 100 20 74Z", shade("#FFC6DE", -0.14))))
    write("GirlSalonSeaHorse", 36, 60, outlined([path(
        "M18 4Q30 2 32 12Q30 18 24 18Q28 26 26 34Q22 44 16 48Q12 54 16 58Q8 56 10 48Q14 42 16 36"
        "Q10 30 12 20Q8 16 8 10Q10 4 18 4Z", "#FFD23F")], width=2.5)
        + plain(circle(22, 10, 2.5, INK), circle(21.3, 9.3, 0.9, WHITE),
                path("M8 22Q2 26 6 30Q10 28 12 24Z", shade("#FFD23F", -0.15))), size=(0.36, 0.6))


# ---- the tools --------------------------------------------------------------------------
# World size at the proxy's scale 1; `k` is how much larger a tool is drawn
# than it is carried, so its outline keeps the kit's width on screen.

def write_tools():
    write("GirlSalonPicker", 80, 140, outlined([path("M34 132L46 132L72 14Q70 6 64 8L40 96L16 8Q10 6 8 14Z",
                                                     "#B0BEC5")])
          + plain(path("M40 96L60 20L64 22L42 110Z", shade("#B0BEC5", 0.35)), rect(32, 118, 16, 14, 4, "#90A4AE")))
    write("GirlSalonShampoo", 90, 140, outlined([rect(14, 40, 62, 94, 22, "#B388FF"), rect(32, 10, 26, 34, 6, WHITE),
                                                 rect(40, 2, 10, 12, 3, WHITE)])
          + plain(rect(22, 70, 46, 36, 10, WHITE, 'fill-opacity="0.55"'), path(heart_path(45, 88, 10), "#FF8FC8"),
                  rect(58, 48, 10, 78, 5, shade("#B388FF", -0.14))))
    holes = "".join(draw(circle(x, y, 5, shade("#FFE066", -0.2))) for x, y in
                    ((36, 36), (70, 30), (100, 42), (52, 62), (88, 66), (112, 70), (30, 70)))
    write("GirlSalonSponge", 140, 95, outlined([rect(10, 10, 120, 76, 26, "#FFE066")]) + holes
          + plain(rect(10, 64, 120, 22, 11, shade("#FFE066", -0.14))))
    jets = "".join(line(f"M{x} 58l{d} 22", colour="#5DADE2", width=4) for x, d in ((40, -8), (56, -3), (72, 3), (88, 8)))
    write("GirlSalonShower", 140, 140, outlined([path("M20 20Q64 6 108 20L96 56L32 56Z", "#4FC3F7"),
                                                 rect(58, 52, 18, 80, 8, "#4FC3F7")])
          + plain(path("M92 24L104 22L94 52L84 52Z", shade("#4FC3F7", -0.15)),
                  *[circle(x, 46, 4, "#1F78B4") for x in (44, 56, 68, 80)]) + jets)
    write("GirlSalonTowel", 140, 100, outlined([rect(10, 14, 120, 74, 14, "#80CBC4")])
          + plain(rect(10, 66, 120, 22, 11, shade("#80CBC4", -0.14)), rect(10, 30, 120, 10, 0, WHITE),
                  rect(10, 48, 120, 6, 0, WHITE, 'fill-opacity="0.7"')))
    # The brush is carried at 0.6: its outline is drawn wider to match.
    k = 1 / 0.6
    bristles = "".join(line(f"M{x} 28l0 -16", colour=INK, width=4 * k) for x in range(32, 120, 15))
    write("brush", 140, 230, bristles + outlined([rect(16, 24, 108, 66, 30, "#FFB74D"),
                                                  rect(56, 84, 28, 140, 14, "#FFB74D")], width=OUTLINE * k)
          + plain(rect(16, 60, 108, 30, 15, shade("#FFB74D", -0.14)), rect(70, 96, 10, 118, 5, shade("#FFB74D", 0.3))))
    write("GirlSalonDryer", 140, 140, outlined([path("M14 30Q14 10 40 10L104 14Q126 16 126 42Q126 66 104 68L40 72"
                                                     "Q14 72 14 50Z", "#F06292"),
                                                rect(56, 64, 24, 68, 10, "#F06292")])
          + plain(ellipse(116, 41, 8, 20, shade("#F06292", -0.2)), rect(62, 80, 12, 18, 4, WHITE),
                  path("M24 28Q30 18 44 18L60 18Q40 22 34 34Z", shade("#F06292", 0.4))))
    write("GirlSalonSteamer", 120, 140, outlined([rect(20, 40, 80, 90, 20, "#90CAF9"),
                                                  path("M42 40Q42 12 60 12Q78 12 78 40Z", "#90CAF9")])
          + plain(rect(20, 100, 80, 30, 15, shade("#90CAF9", -0.14)), circle(60, 74, 14, WHITE),
                  circle(60, 74, 7, "#5AA9E6"))
          + line("M40 30Q34 18 42 8M60 26Q54 14 62 4M80 30Q74 18 82 8", colour=WHITE, width=4))
    blade = "#CFD8DC"
    write("scissor", 140, 140, outlined([path("M62 78L112 8Q120 6 120 16L74 86Z", blade),
                                         path("M78 78L28 8Q20 6 20 16L66 86Z", blade)])
          + outlined([circle(44, 112, 20, "#F06292"), circle(96, 112, 20, "#F06292")])
          + plain(circle(44, 112, 9, WHITE), circle(96, 112, 9, WHITE), circle(70, 82, 5, INK)))
    # The growth spray is carried at 0.3.
    k = 1 / 0.3
    w = OUTLINE * k
    write("grow", 280, 460, outlined([rect(50, 150, 180, 290, 60, "#81C784"), rect(100, 70, 80, 90, 16, WHITE),
                                      path("M110 80L110 30L210 30L230 60L180 60L180 80Z", WHITE)], width=w)
          + plain(rect(50, 360, 180, 80, 40, shade("#81C784", -0.14)),
                  path("M140 230L140 330M90 280L190 280", "none",
                       f'stroke="{WHITE}" stroke-width="{f(7 * k)}" stroke-linecap="round"')))
    write("oil", 85, 140, outlined([rect(12, 50, 61, 84, 26, "#F5B041"), rect(30, 20, 25, 34, 8, "#A1887F"),
                                    path("M42 2Q50 12 50 16Q48 22 42 22Q36 22 34 16Q34 12 42 2Z", "#F5B041")])
          + plain(rect(12, 104, 61, 30, 15, shade("#F5B041", -0.15)),
                  path("M42 70Q52 84 52 90Q50 98 42 98Q34 98 32 90Q32 84 42 70Z", WHITE, 'fill-opacity="0.75"')))
    k = 1 / 0.6
    teeth = [rect(x, 50, 14, 70, 6, "#4DB6AC") for x in range(22, 214, 24)]
    write("comb", 230, 130, outlined([rect(12, 10, 206, 52, 20, "#4DB6AC")] + teeth, width=OUTLINE * k)
          + plain(rect(12, 40, 206, 22, 11, shade("#4DB6AC", -0.14)), rect(30, 20, 120, 10, 5, shade("#4DB6AC", 0.4))))
    write("GirlSalonBlades", 70, 50, outlined([path("M6 6L36 44L40 36Z", "#ECEFF1"), path("M64 6L34 44L30 36Z",
                                                                                          "#ECEFF1")], width=2.5))
    write("GirlSalonDryerAir", 100, 60, plain(*[ellipse(x, y, rx, ry, WHITE, 'fill-opacity="0.55"') for x, y, rx, ry in
                                               ((26, 30, 22, 16), (54, 24, 20, 14), (76, 34, 20, 16))])
          + line("M10 14Q30 4 50 12M16 48Q40 58 70 48", colour=WHITE, width=4, extra='stroke-opacity="0.8"'))


# ---- hands, the tool list, the room ---------------------------------------------------

def hand(w, h, fingers, colour):
    return outlined([ellipse(w * 0.5, h * 0.66, w * 0.36, h * 0.3, colour)] + fingers, width=3.5)


def write_hands_and_room():
    skin = SKIN
    write("GirlSalonPointHand", 80, 100, outlined([rect(30, 6, 18, 56, 9, skin), ellipse(42, 70, 28, 24, skin),
                                                   ellipse(18, 62, 9, 14, skin)], width=3.5)
          + plain(path(crescent(42, 70, 28, 24, 150, 30, 88), shade(skin, -0.12))))
    fingers = [rect(x, y, 16, 52, 8, skin) for x, y in ((22, 12), (42, 4), (62, 8), (82, 20))]
    write("GirlSalonMassageHand", 130, 150, hand(130, 150, fingers + [ellipse(18, 92, 12, 20, skin)], skin)
          + plain(path(crescent(65, 99, 47, 45, 150, 30, 130), shade(skin, -0.12)),
                  ellipse(60, 100, 14, 10, BLUSH, 'fill-opacity="0.5"')))
    write("GirlSalonToolPanel", 300, 890, outlined([rect(6, 6, 288, 878, 40, "#FFF4E0")], width=5)
          + plain(rect(20, 20, 260, 60, 24, WHITE, 'fill-opacity="0.5"')), size=(300, 890))
    write("GirlSalonToolCell", 128, 128, outlined([rect(6, 6, 116, 116, 28, "#FFD6E8")], width=3, ink="#E8A9C6")
          + plain(rect(6, 84, 116, 38, 19, shade("#FFD6E8", -0.06))), size=(128, 128))
    # The room: a shell mirror behind her and a clam seat under her tail.
    write("GirlSalonMirror", 400, 500, outlined([path("M200 10C90 10 20 110 30 260C40 400 110 490 200 490"
                                                      "C290 490 360 400 370 260C380 110 310 10 200 10Z", "#FFB8D9")],
                                                width=6)
          + plain(path("M200 40C110 40 56 130 62 260C68 380 124 460 200 460C276 460 332 380 338 260"
                       "C344 130 290 40 200 40Z", "#D9F3FF"),
                  path("M110 120Q150 80 200 76L150 160Z", WHITE, 'fill-opacity="0.7"')))
    ribs = "".join(line(f"M210 150L{x} 30", colour=shade("#C9A7F5", -0.15), width=4) for x in range(50, 380, 55))
    write("GirlSalonSeat", 420, 160, outlined([path("M10 120Q20 20 210 20Q400 20 410 120Q380 150 210 150"
                                                    "Q40 150 10 120Z", "#C9A7F5")], width=6) + ribs
          + plain(path("M20 126Q210 170 400 126Q390 146 210 148Q30 146 20 126Z", shade("#C9A7F5", -0.16))))
    write("GirlSalonCoral", 160, 180, outlined([path("M70 176L70 110Q40 90 30 50Q26 34 38 32Q48 34 50 54Q56 80 72 90"
                                                     "L72 40Q72 24 84 24Q96 26 94 42L92 92Q112 80 116 56Q120 40 130 44"
                                                     "Q140 50 132 68Q124 96 94 116L94 176Z", "#FF8A80")], width=4,
                                               ink="#C0504A")
          + plain(path("M82 100L86 170L90 100Z", shade("#FF8A80", -0.15))))
    write("GirlSalonBubble", 36, 36, outlined([circle(18, 18, 15, "#D9F3FF")], width=3)
          + plain(circle(13, 13, 4, WHITE)), size=(0.36, 0.36))


# ---- the steamer machine, its hold button and the level-up stars -----------------------

def write_machine_and_panel():
    body = "#B3E5FC"
    write("GirlSalonSteamMachine", 220, 260, outlined([rect(96, 120, 20, 110, 8, "#90A4AE"),
                                                       ellipse(106, 236, 60, 16, "#90A4AE"),
                                                       path("M20 96Q24 20 110 16Q196 20 200 96Q160 120 110 120"
                                                            "Q60 120 20 96Z", body),
                                                       rect(150, 86, 58, 30, 14, body)])
          + plain(path(crescent(110, 70, 90, 50, 150, 30, 112), shade(body, -0.15)),
                  path("M50 40Q80 26 120 28L70 58Z", WHITE, 'fill-opacity="0.6"'),
                  circle(76, 80, 8, "#FF8FC8"), circle(104, 84, 8, "#FFD23F"), circle(132, 80, 8, "#7EE081"),
                  ellipse(106, 240, 50, 8, shade("#90A4AE", -0.15))))
    # The hold button, up and pressed down: a steam cloud on a round key.
    for name, top, press in (("GirlSalonMachineOff", "#FF8FC8", 0), ("GirlSalonMachineOn", "#7EE081", 6)):
        y = 44 + press
        button = outlined([circle(50, 50, 44, shade(top, -0.25))])
        button += outlined([circle(50, y, 36, top)], width=3.5)
        button += outlined([circle(38, y + 8, 12, WHITE), circle(52, y, 14, WHITE), circle(66, y + 8, 12, WHITE),
                            rect(30, y + 6, 44, 14, 7, WHITE)], width=2.5)
        write(name, 100, 100, button, size=(1.4, 1.4))
    write("GirlSalonStar", 100, 100, outlined([path(star_points(50, 54, 46, 20), "#FFC61A")], width=4)
          + plain(path(star_points(50, 54, 46, 20).split("L")[0] + "L50 54Z", shade("#FFC61A", -0.12)),
                  circle(38, 40, 5, WHITE, 'fill-opacity="0.8"')))


def main():
    write_mermaid()
    write_washing()
    write_items()
    write_tools()
    write_hands_and_room()
    write_machine_and_panel()
    lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(ENTRIES.items())]
    CATALOG.write_text('{\n  "pictures": {\n' + ",\n".join(lines) + "\n  }\n}\n")
    print(f"wrote {len(ENTRIES)} pictures under {ART / FAMILY}")


if __name__ == "__main__":
    main()
