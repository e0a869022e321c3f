#!/usr/bin/env python3
"""Writes the tailoring level "level4": its pictures (SVG) under
data/art/girl_tailoring/ with their catalog (data/catalog/girl_tailoring_art.json),
its effects and clips (data/catalog/girl_tailoring.json) and its scene file
(data/scenes/girl_tailoring/Tailoring.json).

    python3 data/gen/girl_tailoring.py

One script for all three because they share one geometry: the dress line on
the cloth, whose eight segments are chalked and cut, gives the line pieces of
the scene, the hand indicator's clips, the cut-off pieces of cloth and the
pictures drawn along it. Drawn with the art kit's helpers and style
(data/art/README.md). Standard library only; the output is committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artlib import (ART, BLUSH, GOLD, GREEN, GREY, INK, ORANGE, OUTLINE, PINK, PURPLE, WHITE, circle,  # noqa: E402
                    crescent, draw, ellipse, f, heart_path, line, outlined, path, plain, rect, shade, star_points,
                    svg)
from art_kit import icon_disc  # noqa: E402

FAMILY = "girl_tailoring"
DATA = ART.parent
ART_CATALOG = DATA / "catalog" / "girl_tailoring_art.json"
MEDIA_CATALOG = DATA / "catalog" / "girl_tailoring.json"
SCENE = DATA / "scenes" / "girl_tailoring" / "Tailoring.json"

PICTURES = {}


def write(name, w, h, body, size=None):
    """One picture: its SVG (viewBox w x h) and its catalog entry (size in world units)."""
    out = ART / FAMILY / f"{name}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg(w, h, body))
    PICTURES[name] = {"image": f"art/{FAMILY}/{name}.svg", "size": [round(v, 3) for v in (size or (w / 100, h / 100))]}


def r3(v):
    return round(v + 0.0, 3)


def v2(x, y):
    return [r3(x), r3(y)]


# ---- the geometry ------------------------------------------------------------------
# World units; the camera shows x -8.9..8.9, y -5..5, and nothing the child
# uses sits above y 4.3 (the banner's strip).

CLOTH_AT = (-1.2, -0.3)       # the cloth's middle
CLOTH_W, CLOTH_H = 6.0, 5.2
# The dress line on the cloth, cloth-relative, counter-clockwise from the
# hem's left corner: hem, right hip, waist, shoulder, neckline, left
# shoulder, waist, hip; the eighth segment closes it at the hem again.
DRESS = [(-2.2, -2.05), (2.2, -2.05), (1.3, -0.7), (0.72, 0.4),
         (0.88, 1.95), (-0.88, 1.95), (-0.72, 0.4), (-1.3, -0.7)]
DRESS_MIDDLE = (0.0, -0.3)     # the cut-off pieces fan out from here
PIECE_SPACING = 0.42           # line pieces along a segment
PANEL_AT = (4.5, 0.4)          # both tool panels rest here, and the category grids
TOOL_SLOTS = ((0.0, 1.7), (0.0, -1.9))  # panel-relative: the upper and the lower tool
BACK_POS = (14.0, 0.0)         # off screen to the right
SKIP_BELOW = -3.95             # panel-relative
DECO_ROW_X = -790              # canvas units: where the category buttons rest
DECO_OPEN_X = 790              # and the open category's items

# The sewing: the machine comes up from below, the spool in from the right.
MACHINE_OUT = (0.71, -9.0)
THREAD_OUT = (12.0, -0.44)
SPOOL_PIN = (0.6, 1.55)        # machine-relative: where the thread goes
MACHINE_BUTTON_AT = (1.0, 1.0)
STITCHING_TIME = 3.0           # seconds of holding the button
STITCH_INSET = 0.16            # the seam runs this far inside the dress's edge
STITCH_SPACING = 0.3
NEEDLE_AT = (-1.45, -0.78)     # machine-relative
WHEEL_AT = (1.78, 0.42)

FABRIC = "#FF9EC4"
FABRIC_DOT = "#FFFFFF"
CHALK = "#5AA9E6"
SKIN = "#FFE0C7"


def world(p):
    return (CLOTH_AT[0] + p[0], CLOTH_AT[1] + p[1])


def segment(s):
    """Segment s (1..8): its two ends, cloth-relative."""
    return DRESS[s - 1], DRESS[s % len(DRESS)]


def pieces_of(s):
    """The line pieces of segment s: (x, y, degrees, length each)."""
    (ax, ay), (bx, by) = segment(s)
    length = math.hypot(bx - ax, by - ay)
    n = max(3, round(length / PIECE_SPACING))
    angle = math.degrees(math.atan2(by - ay, bx - ax))
    return [(ax + (bx - ax) * (i + 0.5) / n, ay + (by - ay) * (i + 0.5) / n, angle, length / n) for i in range(n)]


# Cloth pictures share one viewBox: the cloth with a margin for its outline.
CLOTH_MARGIN = 10
CW = CLOTH_W * 100 + 2 * CLOTH_MARGIN
CH = CLOTH_H * 100 + 2 * CLOTH_MARGIN


def cx(x):
    return CW / 2 + x * 100


def cy(y):
    return CH / 2 - y * 100


def poly_d(points):
    return "M" + "L".join(f"{f(cx(x))} {f(cy(y))}" for x, y in points) + "Z"


def inside(poly, x, y):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def edge_distance(poly, x, y):
    best = 1e9
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def dots_in(poly, radius=0.07, step=0.5):
    """The fabric's dots that lie wholly inside the polygon, cloth-relative."""
    out = []
    rows = int(CLOTH_H / step) + 2
    for row in range(rows):
        y = -CLOTH_H / 2 + 0.25 + row * step
        shift = (row % 2) * step / 2
        x = -CLOTH_W / 2 + 0.25 + shift
        while x < CLOTH_W / 2:
            if inside(poly, x, y) and edge_distance(poly, x, y) > radius + 0.03:
                out.append((x, y))
            x += step
    return out


def fabric_dots(poly):
    return "".join(draw(circle(cx(x), cy(y), 7, FABRIC_DOT)) for x, y in dots_in(poly))


CLOTH_RECT = [(-CLOTH_W / 2, -CLOTH_H / 2), (CLOTH_W / 2, -CLOTH_H / 2),
              (CLOTH_W / 2, CLOTH_H / 2), (-CLOTH_W / 2, CLOTH_H / 2)]


def border_point(angle):
    """Where a ray from the dress's middle at that angle leaves the cloth."""
    mx, my = DRESS_MIDDLE
    dx, dy = math.cos(angle), math.sin(angle)
    ts = []
    for edge, d, o in ((CLOTH_W / 2, dx, mx), (-CLOTH_W / 2, dx, mx), (CLOTH_H / 2, dy, my), (-CLOTH_H / 2, dy, my)):
        if abs(d) > 1e-9:
            t = (edge - o) / d
            if t > 0:
                px, py = mx + dx * t, my + dy * t
                if abs(px) <= CLOTH_W / 2 + 1e-6 and abs(py) <= CLOTH_H / 2 + 1e-6:
                    ts.append(t)
    t = min(ts)
    return (mx + dx * t, my + dy * t)


def angle_of(p):
    return math.atan2(p[1] - DRESS_MIDDLE[1], p[0] - DRESS_MIDDLE[0])


def cut_region(s):
    """The piece of cloth outside segment s, between the rays through its ends."""
    a, b = segment(s)
    a0, a1 = angle_of(a), angle_of(b)
    while a1 <= a0:
        a1 += 2 * math.pi
    corners = []
    for c in CLOTH_RECT:
        ac = angle_of(c)
        while ac <= a0:
            ac += 2 * math.pi
        if ac < a1:
            corners.append((ac, c))
    corners.sort(reverse=True)
    return [a, b, border_point(a1)] + [c for _, c in corners] + [border_point(a0)]


def cut_border(s):
    """The cloth's own edge along the cut-off piece of segment s."""
    region = cut_region(s)
    return region[2:]


# ---- pictures: the room and the cloth -------------------------------------------------

def write_room():
    wall = "#FCE4EC"
    stripes = "".join(draw(rect(x, 0, 50, 860, 0, "#F8D3E1")) for x in range(25, 1800, 100))
    floor = plain(rect(0, 840, 1800, 160, 0, "#E3B98F"), rect(0, 840, 1800, 14, 0, shade("#E3B98F", -0.15)))
    boards = "".join(line(f"M{x} 860L{x - 30} 1000", colour=shade("#E3B98F", -0.12), width=4) for x in range(120, 1800, 180))
    # A shelf of thread spools on the left wall, below the banner's strip.
    shelf = outlined([rect(40, 300, 250, 18, 6, "#C8956C")], width=3)
    spools = ""
    for i, colour in enumerate(("#F26B6B", "#FFD23F", "#5BC236", "#5AA9E6", "#AF7AC5")):
        x = 62 + i * 46
        spools += outlined([rect(x, 262, 34, 10, 3, "#E8D5B9"), rect(x + 4, 226, 26, 38, 4, colour),
                            rect(x, 218, 34, 10, 3, "#E8D5B9")], width=2.5)
    # A dress form in the corner and a measuring tape on a hook.
    tape = line("M1650 180Q1700 300 1660 420Q1630 500 1680 560", colour="#FFD23F", width=14) \
        + "".join(line(f"M{1650 + 10 * (i % 2)} {200 + i * 40}l12 4", colour=INK, width=2) for i in range(9))
    hook = outlined([circle(1650, 170, 14, "#A7A2B0")], width=3)
    write("GirlTailorRoom", 1800, 1000, plain(rect(0, 0, 1800, 860, 0, wall)) + stripes + floor + boards
          + shelf + spools + hook + tape, size=(18, 10))
    # The cutting mat under the cloth (hidden when the sewing starts).
    grid = "".join(line(f"M{x} 24L{x} 596", colour="#5E9E62", width=2) for x in range(60, 700, 50)) \
        + "".join(line(f"M24 {y}L696 {y}", colour="#5E9E62", width=2) for y in range(60, 600, 50))
    write("GirlTailorMat", 720, 620, outlined([rect(10, 10, 700, 600, 24, "#7BC47F")], width=4, ink="#4C8A50")
          + grid + plain(rect(10, 560, 700, 50, 24, shade("#7BC47F", -0.14))))
    # A soft shadow the cloth casts while it is chalked.
    write("GirlTailorShadow", CW, CH, plain(rect(0, 0, CW, CH, 30, INK, 'fill-opacity="0.22"')),
          size=(CW / 100, CH / 100))


def write_cloth():
    full = CLOTH_RECT
    size = (CW / 100, CH / 100)
    body = plain(path(poly_d(full), FABRIC)) + fabric_dots(full)
    edge = line(poly_d(full), colour=INK, width=OUTLINE * 2)
    write("GirlTailorClothSmooth", CW, CH, edge + body, size=size)
    # Wrinkled: the same cloth with its folds, a shade of them each.
    folds = ""
    for x0, y0, x1, y1, bend in ((-2.4, 1.8, 1.9, 1.2, 0.4), (-2.6, 0.3, 2.4, 0.7, -0.5), (-1.8, -1.2, 2.5, -0.6, 0.5),
                                 (-2.5, -1.9, 1.0, -2.2, -0.3), (0.9, 2.3, 2.6, -0.2, 0.4)):
        mx, my = (x0 + x1) / 2 + bend * 0.3, (y0 + y1) / 2 + bend
        d = f"M{f(cx(x0))} {f(cy(y0))}Q{f(cx(mx))} {f(cy(my))} {f(cx(x1))} {f(cy(y1))}"
        folds += line(d, colour=shade(FABRIC, -0.2), width=12, extra='stroke-opacity="0.7"')
        folds += line(d.replace(f"M{f(cx(x0))} {f(cy(y0))}", f"M{f(cx(x0))} {f(cy(y0) - 10)}"),
                      colour=shade(FABRIC, 0.35), width=5)
    write("GirlTailorClothWrinkled", CW, CH, edge + body + folds, size=size)
    # Water drops all over it, faded in as it gets wet.
    drops = ""
    for i in range(30):
        x = -2.7 + (i * 1.37) % 5.4
        y = -2.3 + (i * 0.83) % 4.6
        px, py = cx(x), cy(y)
        drops += outlined([path(f"M{f(px)} {f(py - 18)}Q{f(px + 13)} {f(py)} {f(px + 11)} {f(py + 6)}"
                                f"Q{f(px + 8)} {f(py + 14)} {f(px)} {f(py + 14)}Q{f(px - 8)} {f(py + 14)} {f(px - 11)} "
                                f"{f(py + 6)}Q{f(px - 13)} {f(py)} {f(px)} {f(py - 18)}Z", "#5DADE2")], width=2)
        drops += draw(ellipse(px - 4, py + 4, 3, 5, WHITE, 'fill-opacity="0.8"'))
    write("GirlTailorDrops", CW, CH, drops, size=size)
    # The pattern to chalk over, as a faint dashed line.
    write("GirlTailorSketch", CW, CH, line(poly_d(DRESS), colour=WHITE, width=5,
                                           extra='stroke-dasharray="16 12" stroke-opacity="0.85"'), size=size)
    # The chalked line (shown only where its pieces' masks are on).
    write("GirlTailorChalkLine", CW, CH, line(poly_d(DRESS), colour=CHALK, width=15)
          + line(poly_d(DRESS), colour=WHITE, width=8), size=size)
    # The cloth while it is cut: the dress and the eight pieces around it,
    # each filled to its edge (a stroke of its own colour closes the seams).
    seam = f'stroke="{FABRIC}" stroke-width="3" stroke-linejoin="round"'
    write("GirlTailorClothDress", CW, CH, plain(path(poly_d(DRESS), FABRIC, seam)) + fabric_dots(DRESS), size=size)
    for s in range(1, 9):
        region = cut_region(s)
        border = cut_border(s)
        d = "M" + "L".join(f"{f(cx(x))} {f(cy(y))}" for x, y in border)
        write(f"GirlTailorCut{s}", CW, CH, line(d, colour=INK, width=OUTLINE * 2) + plain(path(poly_d(region), FABRIC, seam))
              + fabric_dots(region), size=size)
    # The cut-out dress, outlined, with its shade: its own box.
    xs = [p[0] for p in DRESS]
    ys = [p[1] for p in DRESS]
    w, h = (max(xs) - min(xs)) * 100 + 20, (max(ys) - min(ys)) * 100 + 20
    ox, oy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2

    def dx(x):
        return w / 2 + (x - ox) * 100

    def dy(y):
        return h / 2 - (y - oy) * 100

    dress_d = "M" + "L".join(f"{f(dx(x))} {f(dy(y))}" for x, y in DRESS) + "Z"
    dots = "".join(draw(circle(dx(x), dy(y), 7, FABRIC_DOT)) for x, y in dots_in(DRESS))
    shade_d = "M" + "L".join(f"{f(dx(x))} {f(dy(y))}" for x, y in
                             ((0.6, -2.05), (2.2, -2.05), (1.3, -0.7), (0.72, 0.4), (0.8, 1.2), (0.5, 0.35),
                              (0.92, -0.75))) + "Z"
    write("GirlTailorDress", w, h, f'<g stroke-linejoin="round">{outlined([path(dress_d, FABRIC)])}</g>'
          + plain(path(shade_d, shade(FABRIC, -0.12))) + dots)
    DRESS_BOX.update({"middle": (ox, oy)})


DRESS_BOX = {}


def write_markers():
    write("GirlTailorMarker", 44, 44, outlined([circle(22, 22, 15, WHITE)], width=3))
    write("GirlTailorMarkerFill", 34, 34, outlined([circle(17, 17, 12, GOLD)], width=2.5)
          + plain(circle(13, 13, 4, WHITE)))
    write("GirlTailorStart", 80, 80, line("M40 8A32 32 0 1 1 39.9 8", colour="#FFD23F", width=9)
          + line("M40 8A32 32 0 1 1 39.9 8", colour=WHITE, width=3, extra='stroke-opacity="0.7"'))


# ---- pictures: the tools and their panel ---------------------------------------------
# A tool is drawn at its catalog size and shown smaller (resting) or larger
# (working): its outline is drawn 1/k as wide, k its usual scale on screen.

def write_tools():
    k = 0.55
    w = OUTLINE / k
    metal = "#B0BEC5"
    head = "#4FC3F7"
    holes = "".join(draw(circle(228 + dx, 104 + dy, 9, "#1F78B4")) for dx, dy in
                    ((0, 0), (-30, 0), (30, 0), (0, -30), (0, 30), (-21, -21), (21, 21), (21, -21), (-21, 21)))
    write("GirlTailorShower", 340, 340, outlined([circle(228, 104, 76, head),
                                                 path("M180 160L70 300Q56 322 78 330L96 334Q114 334 124 316L224 176Z",
                                                      metal)], width=w)
          + plain(path("M176 196L86 318Q100 326 112 314L200 196Z", shade(metal, -0.16)),
                  circle(228, 104, 56, shade(head, 0.25)), path("M196 48Q222 36 250 44Q214 50 196 70Z", WHITE))
          + holes)
    k = 0.7
    w = OUTLINE / k
    body = "#F26B6B"
    write("GirlTailorIron", 320, 220, outlined([path("M20 190Q24 120 110 96L250 90Q300 90 300 140L300 190Z", body),
                                               path("M110 96Q120 30 180 30L250 30Q272 30 272 52L272 92L236 92L236 62"
                                                    "L186 62Q150 62 146 94Z", "#FFB347")], width=w)
          + plain(rect(20, 176, 280, 18, 6, "#CFD8DC"), path("M40 168Q60 128 120 112L150 112Q80 132 60 168Z",
                                                             shade(body, 0.35)),
                  path("M250 100Q290 104 292 140L292 174L262 174Z", shade(body, -0.15)),
                  circle(200, 140, 12, WHITE), circle(200, 140, 6, "#FFD23F")))
    k = 1.25
    w = OUTLINE / k
    write("GirlTailorChalk", 120, 55, outlined([path("M10 46L60 8L110 46Z", CHALK)], width=w)
          + plain(path("M60 8L110 46L70 46Z", shade(CHALK, -0.18)), path("M30 40L58 18L62 24L40 42Z", WHITE,
                                                                          'fill-opacity="0.6"')))
    # The scissors point right; each half turns about the pivot in the middle.
    k = 0.5
    w = OUTLINE / k
    blade = "#CFD8DC"
    ring = "#AF7AC5"
    write("GirlTailorBladeTop", 360, 240, outlined([path("M180 122L340 96Q352 100 340 108L184 134Z", blade),
                                                   ellipse(72, 82, 50, 32, ring)], width=w)
          + plain(ellipse(72, 82, 28, 14, WHITE), path("M190 124L336 102L338 106L190 130Z", shade(blade, 0.4)),
                  path("M120 100L184 120L180 128L116 110Z", ring)))
    write("GirlTailorBladeBottom", 360, 240, outlined([path("M180 118L340 144Q352 140 340 132L184 106Z", blade),
                                                      ellipse(72, 158, 50, 32, ring)], width=w)
          + plain(ellipse(72, 158, 28, 14, WHITE), path("M120 140L184 120L180 112L116 130Z", ring),
                  circle(180, 120, 10, INK), circle(177, 117, 3, WHITE)))
    # The panel the tools rest in: a cream board with two round wells.
    wells = "".join(draw(ellipse(130, 320 - y * 100, 104, 96, "#F3E3C8")) for _, y in TOOL_SLOTS)
    write("GirlTailorPanel", 260, 640, outlined([rect(8, 8, 244, 624, 40, "#FFF4E0")], width=5) + wells
          + plain(rect(8, 560, 244, 72, 36, shade("#FFF4E0", -0.08))))
    # The hand indicator: a pointing hand, its fingertip at the picture's top left.
    write("GirlTailorHand", 90, 110, outlined([rect(10, 6, 20, 62, 10, SKIN), ellipse(44, 78, 32, 27, SKIN),
                                               ellipse(72, 62, 12, 16, SKIN)], width=3.5)
          + plain(path("M20 90Q44 108 70 92Q60 102 44 104Q28 102 20 90Z", shade(SKIN, -0.14)),
                  ellipse(44, 80, 12, 8, BLUSH, 'fill-opacity="0.45"')))


# ---- the sewing ---------------------------------------------------------------------

def inset(poly, d):
    """The polygon (counter-clockwise) moved d inwards."""
    lines = []
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = -(y2 - y1) / length, (x2 - x1) / length
        lines.append(((x1 + nx * d, y1 + ny * d), (x2 - x1, y2 - y1)))
    out = []
    for i in range(len(lines)):
        (p, r), (q, t) = lines[i - 1], lines[i]
        cross = r[0] * t[1] - r[1] * t[0]
        u = ((q[0] - p[0]) * t[1] - (q[1] - p[1]) * t[0]) / cross
        out.append((p[0] + r[0] * u, p[1] + r[1] * u))
    return out


def seam():
    return inset(DRESS, STITCH_INSET)


def stitches():
    """The stitches along the seam, dress-relative: (x, y, degrees)."""
    out = []
    poly = seam()
    for i in range(len(poly)):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % len(poly)]
        length = math.hypot(bx - ax, by - ay)
        n = max(2, round(length / STITCH_SPACING))
        deg = math.degrees(math.atan2(by - ay, bx - ax))
        out += [(ax + (bx - ax) * (k + 0.5) / n, ay + (by - ay) * (k + 0.5) / n, deg) for k in range(n)]
    return out


def dress_frame():
    """The cut-out dress's own box: its size in viewBox units and its coordinate maps."""
    xs = [p[0] for p in DRESS]
    ys = [p[1] for p in DRESS]
    w, h = (max(xs) - min(xs)) * 100 + 20, (max(ys) - min(ys)) * 100 + 20
    ox, oy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return w, h, (lambda x: w / 2 + (x - ox) * 100), (lambda y: h / 2 - (y - oy) * 100)


def write_sewing():
    # The sewing room: a lilac wall with a window, the cloth and the machine on a table.
    wall = "#EDE3F6"
    stripes = "".join(draw(rect(x, 0, 40, 640, 0, "#E4D6F1")) for x in range(30, 1800, 110))
    window = outlined([rect(1260, 90, 400, 300, 24, "#BFE8FF")], width=6) \
        + plain(rect(1270, 300, 380, 80, 14, "#D8F1FF"), rect(1452, 96, 16, 288, 0, "#FFFFFF"),
                rect(1266, 232, 388, 14, 0, "#FFFFFF"), ellipse(1340, 170, 50, 22, WHITE, 'fill-opacity="0.9"')) \
        + outlined([path("M1240 70Q1300 230 1250 420L1210 420L1210 70Z", "#FF8FC8"),
                    path("M1680 70Q1620 230 1670 420L1710 420L1710 70Z", "#FF8FC8")], width=4)
    table = outlined([rect(-20, 600, 1840, 430, 0, "#D7A86E")], width=5) \
        + plain(rect(0, 600, 1800, 26, 0, shade("#D7A86E", 0.25)), rect(0, 940, 1800, 60, 0, shade("#D7A86E", -0.15)))
    grain = "".join(line(f"M{x} 650Q{x + 160} 700 {x + 320} 660", colour=shade("#D7A86E", -0.1), width=4)
                    for x in range(40, 1800, 360))
    write("GirlTailorSewingRoom", 1800, 1000, plain(rect(0, 0, 1800, 640, 0, wall)) + stripes + window + table + grain,
          size=(18, 10))
    # The machine: base, pillar, arm and head; its needle and wheel are parts of their own.
    body = "#7FD1C7"
    write("GirlTailorMachine", 420, 320, outlined([
        rect(10, 250, 400, 60, 18, "#E8E2F0"),
        rect(290, 90, 90, 180, 26, body),
        rect(40, 60, 340, 76, 34, body),
        rect(30, 64, 120, 166, 30, body),
        rect(264, 8, 14, 60, 6, GOLD)], width=6)
        + plain(rect(10, 286, 400, 24, 12, shade("#E8E2F0", -0.12)), rect(300, 200, 70, 60, 20, shade(body, -0.14)),
                rect(60, 70, 280, 18, 9, shade(body, 0.35)), rect(40, 176, 100, 40, 18, shade(body, -0.14)),
                rect(70, 236, 50, 14, 5, "#CFD8DC"), circle(215, 98, 14, GOLD), circle(210, 93, 5, WHITE),
                ellipse(271, 64, 26, 8, shade(GOLD, -0.2))))
    write("GirlTailorNeedle", 20, 70, outlined([rect(6, 2, 8, 64, 4, "#CFD8DC")], width=2.5)
          + plain(circle(10, 12, 2, INK)))
    spokes = "".join(line(f"M40 40L{f(40 + 28 * math.cos(math.radians(a)))} {f(40 + 28 * math.sin(math.radians(a)))}",
                          colour=shade(GOLD, -0.3), width=5) for a in (0, 72, 144, 216, 288))
    write("GirlTailorWheel", 80, 80, outlined([circle(40, 40, 34, GOLD)], width=4) + spokes + plain(circle(40, 40, 8, WHITE)))
    thread = "#F06292"
    turns = "".join(line(f"M22 {y}L68 {y + 6}", colour=shade(thread, -0.18), width=3) for y in range(30, 84, 10))
    write("GirlTailorSpool", 90, 110, outlined([rect(8, 6, 74, 18, 7, "#D7A86E"), rect(18, 20, 54, 72, 6, thread),
                                               rect(8, 86, 74, 18, 7, "#D7A86E")], width=4)
          + turns + plain(rect(56, 22, 14, 68, 6, shade(thread, -0.2)), rect(22, 24, 10, 62, 5, shade(thread, 0.35))))
    # A needle with its thread.
    needle = ([path("M68 22Q74 24 72 30L38 76L32 78L34 72Z", WHITE)],
              plain(ellipse(66, 30, 3, 5, INK, 'transform="rotate(40 66 30)"'))
              + line("M66 30Q84 44 70 58Q56 70 64 82", colour="#FF5C8A", width=4))
    write("GirlTailorMachineOff", 100, 100, icon_disc(GREY, needle), size=(1, 1))
    write("GirlTailorMachineOn", 100, 100, icon_disc(GREEN, needle), size=(1, 1))
    # The seam to sew, dashed, and one stitch of it.
    w, h, dx, dy = dress_frame()
    d = "M" + "L".join(f"{f(dx(x))} {f(dy(y))}" for x, y in seam()) + "Z"
    write("GirlTailorStitchGuide", w, h, line(d, colour=WHITE, width=5, extra='stroke-dasharray="12 14"'))
    write("GirlTailorStitch", 26, 10, outlined([rect(3, 2, 20, 6, 3, "#C2185B")], width=1.5, ink="#8E0F44"))


# ---- the decorations ------------------------------------------------------------------
# Three categories: a flower or bow on each shoulder, a belt at the waist and
# a trim along the hem; four of each. Their spots on the dress, dress-relative.

SHOULDER_SPOT = (-0.72, 1.72)
SHOULDER_TWIN = 1.44             # the right shoulder's, beside the left one
BELT_SPOT = (0.0, 0.42)
TRIM_SPOT = (0.0, -1.86)


def bow(colour):
    knot = shade(colour, -0.15)
    return 60, 50, outlined([path("M30 25L6 8Q2 25 6 42Z", colour), path("M30 25L54 8Q58 25 54 42Z", colour),
                             circle(30, 25, 8, knot)], width=3) \
        + plain(path("M26 25L10 14L10 22Z", shade(colour, 0.4)), circle(28, 23, 2.5, WHITE))


def flower(colour):
    petals = [circle(30 + 14 * math.cos(math.radians(a)), 25 + 14 * math.sin(math.radians(a)), 10, colour)
              for a in range(-90, 270, 72)]
    return 60, 50, outlined(petals, width=3) + plain(circle(30, 25, 8, GOLD), circle(27, 22, 3, WHITE))


def star_badge(colour):
    return 60, 50, outlined([path(star_points(30, 26, 22, 10), colour)], width=3) + plain(circle(25, 20, 3, WHITE))


SHOULDERS = [bow("#FF5C8A"), flower("#FFD23F"), bow("#5AA9E6"), star_badge("#B388FF")]


def belt(colour, middle):
    band = outlined([rect(6, 10, 138, 18, 9, colour)], width=3) + plain(rect(6, 20, 138, 8, 4, shade(colour, -0.15)))
    return 150, 38, band + middle


BELTS = [
    belt("#F26B6B", outlined([rect(62, 6, 26, 26, 6, GOLD)], width=3) + plain(rect(69, 13, 12, 12, 3, "#F26B6B"))),
    belt(WHITE, outlined([path(heart_path(75, 19, 13), "#FF5C8A")], width=3)),
    belt("#5BC236", outlined([circle(75, 19, 13, WHITE)], width=3) + plain(circle(75, 19, 6, GOLD))),
    belt("#AF7AC5", outlined([path(star_points(75, 20, 16, 7), GOLD)], width=3)),
]

TRIM_W = 410


def trim(kind):
    h = 42
    body = ""
    if kind == 0:   # white lace scallops
        body = outlined([path("M4 4L406 4L406 22" + "".join(f"Q{x + 12} 44 {x} 22" for x in range(394, 3, -24)) + "Z",
                              WHITE)], width=2.5) \
            + plain(*[circle(x, 16, 3.5, shade(WHITE, -0.12)) for x in range(16, 400, 24)])
    elif kind == 1:  # a gold zigzag ribbon
        pts = " ".join(f"L{x} {8 if (x // 20) % 2 == 0 else 34}" for x in range(4, 408, 20))
        body = outlined([rect(4, 10, 402, 22, 8, "#FFF4E0")], width=2.5) + line("M4 21" + pts, colour=GOLD, width=6)
    elif kind == 2:  # teal with white dots
        body = outlined([rect(4, 8, 402, 26, 12, "#26A69A")], width=2.5) \
            + plain(*[circle(x, 21, 5, WHITE) for x in range(20, 400, 26)])
    else:           # a row of hearts
        body = plain(rect(4, 18, 402, 6, 3, "#FF8FC8")) \
            + outlined([path(heart_path(x, 21, 11), "#F26B6B") for x in range(22, 400, 40)], width=2.5)
    return TRIM_W, h, body


TRIMS = [trim(k) for k in range(4)]


def write_decorations():
    for k, (w, h, body) in enumerate(SHOULDERS):
        write(f"GirlTailorShoulder{k}", w, h, body)
    for k, (w, h, body) in enumerate(BELTS):
        write(f"GirlTailorBelt{k}", w, h, body)
    for k, (w, h, body) in enumerate(TRIMS):
        write(f"GirlTailorTrim{k}", w, h, body)
        # Its button shows a short piece of it.
        write(f"GirlTailorTrimIcon{k}", 120, h, f'<g transform="translate(-4 0)">{body}</g>')
    cell = "#FFD6E8"
    write("GirlTailorCell", 128, 128, outlined([rect(6, 6, 116, 116, 28, cell)], width=3, ink="#E8A9C6")
          + plain(rect(6, 84, 116, 38, 19, shade(cell, -0.06))))
    write("GirlTailorListBoard", 170, 640, outlined([rect(6, 6, 158, 628, 36, "#FFF4E0")], width=5)
          + plain(rect(6, 570, 158, 64, 32, shade("#FFF4E0", -0.08))))

    def badge(body_w, body_h, body, scale, colour):
        s = scale
        tx, ty = 50 - body_w * s / 2, 50 - body_h * s / 2
        return outlined([circle(50, 50, 44, colour)]) + plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade(colour, -0.1))) \
            + f'<g transform="translate({f(tx)} {f(ty)}) scale({s})">{body}</g>'

    write("GirlTailorCategory0", 100, 100, badge(*SHOULDERS[0][:3], 1.1, "#FFF4E0"), size=(1, 1))
    write("GirlTailorCategory1", 100, 100, badge(*BELTS[0][:3], 0.5, "#FFF4E0"), size=(1, 1))
    lace = outlined([path("M20 40L80 40L80 52" + "".join(f"Q{x + 7.5} 66 {x} 52" for x in range(65, 19, -15)) + "Z",
                          WHITE)], width=3) + plain(*[circle(x, 48, 2.5, shade(WHITE, -0.15)) for x in range(27, 80, 15)])
    write("GirlTailorCategory2", 100, 100, badge(100, 100, lace, 1, "#D6ECFF"), size=(1, 1))
    # The way to the pony hand spa: a bottle of nail polish.
    polish = ([rect(40, 20, 20, 18, 4, INK), rect(30, 36, 40, 44, 12, "#FF5C8A")],
              plain(rect(36, 44, 8, 26, 4, WHITE, 'fill-opacity="0.7"'), path(star_points(74, 30, 10, 4), GOLD)))
    write("GirlTailorSpaButton", 100, 100, icon_disc(PINK, polish), size=(1, 1))
    skip = ([path("M26 30L50 50L26 70Z", WHITE), path("M50 30L74 50L50 70Z", WHITE)], "")
    write("GirlTailorSkip", 100, 100, icon_disc(ORANGE, skip), size=(1, 1))
    camera = ([rect(24, 36, 52, 36, 8, WHITE), rect(38, 28, 20, 12, 4, WHITE)],
              plain(circle(50, 54, 11, "#5AA9E6"), circle(47, 51, 3, WHITE)))
    write("GirlTailorCamera", 100, 100, icon_disc("#5AA9E6", camera), size=(1, 1))
    write("GirlTailorFlash", 180, 100, plain(rect(0, 0, 180, 100, 0, WHITE)), size=(18, 10))


# ---- effects and clips --------------------------------------------------------------

EFFECTS = {
    "GirlTailorSpray": {"duration": 0.6, "loop": True, "count": 26, "colour": "#B3E5FCDD", "spread": 1.6, "life": 0.4,
                        "size": 0.13},
    # The iron's steam runs out by itself when the ironing ends in a drag.
    "GirlTailorSteam": {"duration": 1.0, "count": 24, "colour": "#FFFFFFAA", "spread": 1.4, "life": 0.8, "size": 0.3},
    "GirlTailorBurst": {"duration": 0.8, "count": 30, "colour": "#FFD23F", "spread": 2.2, "life": 0.6, "size": 0.16},
    "GirlTailorChalkDust": {"duration": 1.2, "count": 40, "colour": "#D6ECFF", "spread": 3.4, "life": 0.8, "size": 0.16},
    "GirlTailorFlourish": {"duration": 1.6, "count": 90, "colour": "#FF8FC8", "spread": 9.0, "life": 1.2, "size": 0.24},
}

HAND_TRACE = 1.2   # seconds the hand takes along a segment
HAND_PAUSE = 0.4   # and rests at its end before it starts again


def hand_clips():
    clips = {}
    for s in range(1, 9):
        a, b = segment(s)
        wa, wb = world(a), world(b)
        clips[f"handIndi{s}To{s + 1}"] = {"duration": HAND_TRACE + HAND_PAUSE, "loop": True, "keys": [
            {"time": 0.0, "position": [r3(wa[0]), r3(wa[1]), 0], "rotation": [0, 0, 0]},
            {"time": 0.0, "path": "Hand", "position": [0, 0, 0]},
            {"time": HAND_TRACE, "position": [r3(wb[0]), r3(wb[1]), 0]},
            {"time": HAND_TRACE + HAND_PAUSE, "position": [r3(wb[0]), r3(wb[1]), 0]}]}
    return clips


def sewing_clips():
    needle_x, needle_y = NEEDLE_AT
    stitch_keys = []
    marks = stitches()
    for i in range(len(marks)):
        stitch_keys.append({"time": 0.0, "path": f"Stitch{i}", "shown": False})
        stitch_keys.append({"time": r3(STITCHING_TIME * (i + 1) / (len(marks) + 1)), "path": f"Stitch{i}", "shown": True})
    return {
        # The needle goes up and down and the wheel turns while the machine runs.
        "machine": {"duration": 0.3, "loop": True, "keys": [
            {"time": 0.0, "path": "Needle", "position": [needle_x, needle_y, 0]},
            {"time": 0.15, "path": "Needle", "position": [needle_x, r3(needle_y - 0.2), 0]},
            {"time": 0.3, "path": "Needle", "position": [needle_x, needle_y, 0]},
            {"time": 0.0, "path": "Wheel", "rotation": [0, 0, 0]},
            {"time": 0.3, "path": "Wheel", "rotation": [0, 0, -360]}]},
        "GirlTailorSpoolSpin": {"duration": 0.8, "loop": True, "keys": [
            {"time": 0.0, "rotation": [0, 0, 0]}, {"time": 0.2, "rotation": [0, 0, 8]},
            {"time": 0.6, "rotation": [0, 0, -8]}, {"time": 0.8, "rotation": [0, 0, 0]}]},
        # The seam's stitches appear one after the other; at its end the
        # stitching is done.
        "GirlTailorStitching": {"duration": STITCHING_TIME, "keys": stitch_keys,
                                "events": [{"time": STITCHING_TIME, "method": "animationEnd"}]},
        # The capture button's flash.
        "GirlTailorFlash": {"duration": 0.6, "keys": [
            {"time": 0.0, "tint": "#FFFFFF00"}, {"time": 0.06, "tint": "#FFFFFFE6"}, {"time": 0.6, "tint": "#FFFFFF00"}]},
    }


def tool_clips():
    return {
        # The scissors snap while they cut.
        "scissior": {"duration": 0.36, "loop": True, "keys": [
            {"time": 0.0, "path": "BladeTop", "rotation": [0, 0, 0]},
            {"time": 0.0, "path": "BladeBottom", "rotation": [0, 0, 0]},
            {"time": 0.18, "path": "BladeTop", "rotation": [0, 0, 14]},
            {"time": 0.18, "path": "BladeBottom", "rotation": [0, 0, -14]},
            {"time": 0.36, "path": "BladeTop", "rotation": [0, 0, 0]},
            {"time": 0.36, "path": "BladeBottom", "rotation": [0, 0, 0]}]},
    }


# ---- the scene ------------------------------------------------------------------------

def obj(name, *, id=None, tag=None, shown=None, at=None, rot=None, scale=None, parts=None, scripts=None,
        children=None):
    o = {"name": name}
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if shown is not None:
        o["shown"] = shown
    if at is not None:
        o["position"] = [r3(v) for v in at]
    if rot is not None:
        o["rotation"] = r3(rot)
    if scale is not None:
        o["scale"] = scale
    if parts:
        o["parts"] = parts
    if scripts:
        o["scripts"] = scripts
    if children:
        o["children"] = children
    return o


def picture(name, order, **extra):
    p = {"kind": "PictureView", "picture": name, "drawOrder": order}
    p.update(extra)
    return p


def hitbox(w, h, enabled=True, **extra):
    p = {"kind": "HitBox", "size": v2(w, h)}
    if not enabled:
        p["enabled"] = False
    p.update(extra)
    return p


def sound(clip, **extra):
    p = {"kind": "SoundSource", "clip": clip}
    p.update(extra)
    return p


def effect(name, **extra):
    p = {"kind": "EffectEmitter", "effect": name}
    p.update(extra)
    return p


def call(target, script, method, arg=None):
    c = {"target": target, "script": script, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def tool_scripts(hint_turn):
    return [{"kind": "RotateHelper", "enabled": False, "FinalScale": [0, 0, hint_turn], "loopType": 2, "time": 0.45},
            {"kind": "level4DragTool"}, {"kind": "level4Collider"}]


MANAGER = {}   # the manager's field values, filled as the scene is built
DECO = {}      # the decoration panel's


def cloth():
    pieces_parents = []
    for s in range(1, 9):
        kids = [obj("Piece", tag="mask", at=(x, y), rot=deg,
                    parts=[hitbox(0.3, 0.3, enabled=False),
                           {"kind": "RevealMask", "enabled": False, "shape": "ellipse", "size": v2(length * 1.35, 0.46),
                            "fromDrawOrder": 5, "toDrawOrder": 5}])
                for x, y, deg, length in pieces_of(s)]
        a = s + 1
        pid = f"spriteMaskParent{s}to{a}"
        pieces_parents.append(obj(f"Segment{s}", id=pid, shown=False, children=kids))
        MANAGER[pid] = "@" + pid
    cuts = []
    for s in range(1, 9):
        cuts.append(obj(f"Cut{s}", id=f"cut{s}", parts=[picture(f"GirlTailorCut{s}", 0)]))
        MANAGER[f"cut{s}"] = f"@cut{s}"
    markers = [obj(f"Marker{i}", at=DRESS[i], parts=[picture("GirlTailorMarker", 6)]) for i in range(8)]
    fills = [obj(f"Fill{i}", shown=False, at=DRESS[i], parts=[picture("GirlTailorMarkerFill", 7)]) for i in range(8)]
    mid = DRESS_BOX["middle"]
    MANAGER.update({"clothPressed": "@clothPressed", "clothwithoutPress": "@clothwithoutPress",
                    "dropsParent": "@dropsParent", "whitesketchParent": "@whitesketch", "shadowCloth": "@shadowCloth",
                    "clothCutting": "@clothCutting", "cuttedCloth": "@cuttedCloth", "counting": "@counting",
                    "fillCirlcleParent": "@fillCircles", "yellowcircle": "@yellowcircle"})
    return obj("Cloth", at=CLOTH_AT, children=[
        obj("ClothShadow", id="shadowCloth", shown=False, at=(0.14, -0.16), parts=[picture("GirlTailorShadow", -2)]),
        # Smooth under the wrinkles: the ironing fades the wrinkled one out.
        obj("ClothPressed", id="clothPressed", parts=[picture("GirlTailorClothSmooth", 1)], children=[
            obj("WhiteSketch", id="whitesketch", shown=False, parts=[picture("GirlTailorSketch", 4)])]),
        obj("ClothWithoutPress", id="clothwithoutPress", tag="Respawn",
            parts=[picture("GirlTailorClothWrinkled", 2), hitbox(CLOTH_W, CLOTH_H, enabled=False)]),
        obj("Drops", id="dropsParent", parts=[picture("GirlTailorDrops", 3, tintColor="#FFFFFF00")]),
        # Under the cloth until the chalking ends: the dress and the eight
        # pieces the scissors cut off, which together are the whole cloth.
        obj("ClothCutting", id="clothCutting", shown=False, parts=[picture("GirlTailorClothDress", 0)]),
        obj("CutPieces", id="cutPieces", children=cuts),
        # The chalk line shows where its pieces' masks are on.
        obj("ChalkLine", id="chalkLine", children=[
            obj("Line", parts=[picture("GirlTailorChalkLine", 5, maskMode="insideMasks")])] + pieces_parents),
        obj("Markers", id="counting", shown=False, children=markers),
        obj("FillCircles", id="fillCircles", children=fills),
        obj("StartCircle", id="yellowcircle", shown=False, at=DRESS[0], parts=[picture("GirlTailorStart", 6)]),
        obj("CuttedCloth", id="cuttedCloth", shown=False, at=mid, parts=[picture("GirlTailorDress", 2)],
            children=cut_dress_parts(mid)),
    ])


def cut_dress_parts(mid):
    """What the cut-out dress carries, dress-box-relative: the seam, its stitches, the decorations' spots."""
    def local(p):
        return (p[0] - mid[0], p[1] - mid[1])

    marks = [obj(f"Stitch{i}", shown=False, at=local((x, y)), rot=deg, parts=[picture("GirlTailorStitch", 4)])
             for i, (x, y, deg) in enumerate(stitches())]
    machine = {"states": [{"name": "Idle"}, {"name": "Stitch", "clip": "GirlTailorStitching"}],
               "flags": {"isMachine": False},
               "transitions": [{"from": "Idle", "to": "Stitch", "flag": "isMachine", "value": True}]}
    MANAGER.update({"whitestich": "@whitestich", "maskParent": "@maskParent", "stichCloth": "@maskParent"})
    DECO.update({"Deco1Image": "@deco1", "Deco2Image": "@deco2", "Deco3Image": "@deco3"})
    return [
        obj("StitchGuide", id="whitestich", shown=False, parts=[picture("GirlTailorStitchGuide", 3)]),
        # Its clip, run while the machine's button is held, ends the stitching.
        obj("Stitches", id="maskParent", shown=False,
            parts=[{"kind": "MotionMachine", "enabled": False, "machine": machine}],
            scripts=[{"kind": "level4Collider"}], children=marks),
        obj("ShoulderDeco", id="deco1", shown=False, at=local(SHOULDER_SPOT), parts=[{"kind": "PictureView", "drawOrder": 7}],
            children=[obj("OtherShoulder", at=(SHOULDER_TWIN, 0), parts=[{"kind": "PictureView", "drawOrder": 7}])]),
        obj("BeltDeco", id="deco2", shown=False, at=local(BELT_SPOT), parts=[{"kind": "PictureView", "drawOrder": 6}]),
        obj("TrimDeco", id="deco3", shown=False, at=local(TRIM_SPOT), parts=[{"kind": "PictureView", "drawOrder": 5}]),
    ]


def tool_panels():
    (ux, uy), (lx, ly) = TOOL_SLOTS
    MANAGER.update({"shower": "@shower", "iron": "@iron", "chowk": "@chowk", "scissor": "@scissor",
                    "screen1Grid": "@screen1Grid", "sceen2Grid": "@sceen2Grid", "showerPart": "@showerSpray",
                    "steam": "@steam"})
    first = obj("ToolPanel1", id="screen1Grid", at=PANEL_AT, children=[
        obj("Board", parts=[picture("GirlTailorPanel", 30)]),
        obj("shower", id="shower", at=(ux, uy), scale=[0.38, 0.38, 1],
            parts=[picture("GirlTailorShower", 40), hitbox(2.8, 2.8, enabled=False)], scripts=tool_scripts(10),
            children=[obj("Spray", id="showerSpray", at=(0.9, 0.35), parts=[effect("GirlTailorSpray")])]),
        obj("iron", id="iron", at=(lx, ly), scale=[0.44, 0.44, 1],
            parts=[picture("GirlTailorIron", 40), hitbox(2.8, 1.8, enabled=False)], scripts=tool_scripts(8),
            children=[obj("Steam", id="steam", at=(-0.9, -0.8), parts=[effect("GirlTailorSteam")])]),
    ])
    second = obj("ToolPanel2", id="sceen2Grid", at=(BACK_POS[0], PANEL_AT[1]), children=[
        obj("Board", parts=[picture("GirlTailorPanel", 30)]),
        obj("ChalkSlot", at=(ux, uy), children=[
            obj("chowk", id="chowk", parts=[picture("GirlTailorChalk", 40), hitbox(0.9, 0.5, enabled=False)],
                scripts=tool_scripts(12))]),
        obj("ScissorSlot", at=(lx, ly), children=[
            obj("scissor", id="scissor", scale=[0.3, 0.3, 1], parts=[
                hitbox(2.6, 1.9, enabled=False), {"kind": "ClipPlayer", "clips": ["scissior"]}],
                scripts=tool_scripts(10), children=[
                    obj("BladeTop", parts=[picture("GirlTailorBladeTop", 40)]),
                    obj("BladeBottom", parts=[picture("GirlTailorBladeBottom", 41)])])]),
        # Skips the rest of the chalk and the cut: it comes and goes with this panel.
        obj("SkipButton", at=(0, SKIP_BELOW), parts=[
            {"kind": "UiPicture", "picture": "GirlTailorSkip", "size": [1.1, 1.1]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "loadLevel2C")]}]),
    ])
    return [first, second]


def sounds():
    MANAGER.update({"spraySound": "@spraySound", "ironSound": "@ironSound", "completionSound": "@completionSound",
                    "clickSound": "@clickSound", "scissorSound": "@scissorSound", "rubbingSound": "@rubbingSound"})
    return obj("Sounds", children=[
        obj("Click", id="clickSound", parts=[sound("Tap")]),
        obj("Spray", id="spraySound", parts=[sound("Shower", loop=True)]),
        obj("Iron", id="ironSound", parts=[sound("Steam", loop=True)]),
        obj("Complete", id="completionSound", parts=[sound("Fanfare")]),
        obj("Scissors", id="scissorSound", parts=[sound("Scissors")]),
        obj("Rubbing", id="rubbingSound", parts=[sound("Rub")]),
        obj("Camera", id="cameraSound", parts=[sound("Sparkle")]),
        obj("Music", id="bgSound", parts=[sound("GirlMusic", loop=True, playWhenShown=True, volume=0.4)]),
        *dress_up_sounds(),
    ])


def effects():
    MANAGER.update({"explosion": "@explosion", "ApplyEffect": "@applyEffect", "fullScreenEffect": "@fullScreen"})
    return obj("Effects", children=[
        obj("Explosion", id="explosion", at=CLOTH_AT, parts=[effect("GirlTailorBurst")]),
        obj("ApplyEffect", id="applyEffect", at=CLOTH_AT, parts=[effect("GirlTailorChalkDust")]),
        obj("FullScreenEffect", id="fullScreen", at=(0, 0.3), parts=[effect("GirlTailorFlourish")]),
    ])


def sewing():
    MANAGER.update({"machine": "@machine", "thread": "@thread", "machineOnBtn": "GirlTailorMachineOn",
                    "machineOffBtn": "GirlTailorMachineOff", "bg1": "@bg1",
                    "PPPPPop": ["@clothPressed", "@chalkLine", "@cutPieces", "@counting", "@shadowCloth"]})
    pin_x, pin_y = SPOOL_PIN
    return [
        obj("SewingMachine", id="machine", at=MACHINE_OUT, parts=[
            picture("GirlTailorMachine", 20), {"kind": "ClipPlayer", "clips": ["machine"]}], children=[
                obj("Needle", at=NEEDLE_AT, parts=[picture("GirlTailorNeedle", 19)]),
                obj("Wheel", at=WHEEL_AT, parts=[picture("GirlTailorWheel", 21)]),
                # The spool goes on its pin.
                obj("Machine", at=(pin_x, pin_y), parts=[hitbox(1.0, 0.9)])]),
        obj("thread", id="thread", at=THREAD_OUT, parts=[
            picture("GirlTailorSpool", 22), hitbox(0.9, 1.1), {"kind": "ClipPlayer", "clips": ["GirlTailorSpoolSpin"]}],
            scripts=[{"kind": "Drag2N"}]),
    ]


PANEL_PARTS = [{"kind": "ClipPlayer", "clips": ["GirlTailorDecoAway"]}]


def deco_panel():
    """The decoration panel (canvas units): the category buttons slide in from
    the left, each category's items from the right."""
    DECO.update({"ButtonGrid": "@buttonGrid", "decogrids": ["@decoGrid0", "@decoGrid1", "@decoGrid2"],
                 "RightPos": "@rightPos", "LeftPos": "@leftPos", "skipButton": "@decoSkip",
                 "captureButton": "@capture",
                 "Deco1ImageSprites": [f"GirlTailorShoulder{k}" for k in range(4)],
                 "Deco2ImageSprites": [f"GirlTailorBelt{k}" for k in range(4)],
                 "Deco3ImageSprites": [f"GirlTailorTrim{k}" for k in range(4)],
                 "DecoPrefabe": "@flyingDeco"})
    categories = [obj(str(i), at=(0, 230 - 140 * i), parts=[
        {"kind": "UiPicture", "picture": f"GirlTailorCategory{i}", "size": [120, 120]},
        {"kind": "UiButton", "onClick": [call("@deco", "deco", "showGrid")]}]) for i in range(3)]
    icons = [[(f"GirlTailorShoulder{k}", [96, 80]) for k in range(4)],
             [(f"GirlTailorBelt{k}", [110, 28]) for k in range(4)],
             [(f"GirlTailorTrimIcon{k}", [100, 35]) for k in range(4)]]
    grids = []
    for g, row in enumerate(icons):
        items = [obj(str(k), at=(0, 225 - 150 * k), parts=[
            {"kind": "UiPicture", "picture": "GirlTailorCell", "size": [130, 130]},
            {"kind": "UiButton", "onClick": [call("@deco", "deco", f"Deco{g + 1}Func")]}], children=[
                obj("Item", parts=[{"kind": "UiPicture", "picture": name, "size": size, "pointerTarget": False}])])
            for k, (name, size) in enumerate(row)]
        grids.append(obj(f"DecoGrid{g}", id=f"decoGrid{g}", at=(DECO_OPEN_X + 200, 0), children=[
            obj("Board", parts=[{"kind": "UiPicture", "picture": "GirlTailorListBoard", "size": [170, 640],
                                 "pointerTarget": False}]),
            obj("Items", children=items)]))
    panel = [
        obj("LeftPos", id="leftPos", at=(DECO_ROW_X, 20)),
        obj("RightPos", id="rightPos", at=(DECO_OPEN_X, 0)),
        obj("DecoRow", id="buttonGrid", at=(DECO_ROW_X - 320, 20), children=[
            obj("Categories", children=categories),
            obj("SpaButton", at=(0, -230), parts=[
                {"kind": "UiPicture", "picture": "GirlTailorSpaButton", "size": [120, 120]},
                {"kind": "UiButton", "onClick": [call("@deco", "deco", "loadLevel2C")]}])]),
        *grids,
        # On to the dress-up screens: the panel slides away.
        obj("DecoSkipButton", id="decoSkip", shown=False, at=(DECO_OPEN_X, -410), parts=[
            {"kind": "UiPicture", "picture": "IconNext", "size": [110, 110]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "Screen4Come"),
                                             call("@decoPanel", "ClipPlayer", "playClip", "GirlTailorDecoAway")]}]),
        obj("CaptureButton", id="capture", shown=False, at=(DECO_OPEN_X - 160, -410), parts=[
            {"kind": "UiPicture", "picture": "GirlTailorCamera", "size": [110, 110]},
            {"kind": "UiButton", "onClick": [call("@flash", "ClipPlayer", "playClip", "GirlTailorFlash"),
                                             call("@cameraSound", "SoundSource", "play")]}]),
    ]
    return [obj("DecoPanel", id="decoPanel", parts=PANEL_PARTS, children=panel)]


def canvas():
    MANAGER.update({"statusSlider": "@statusSlider", "machineBtn": "@machineBtn"})
    bx, by = MACHINE_BUTTON_AT
    return obj("Canvas", id="canvas", scale=0.01, parts=[{"kind": "ClipPlayer", "clips": ["startlvl"]}], children=[
        obj("ProgressBar", id="statusSlider", shown=False, at=(CLOTH_AT[0] * 100, 355),
            parts=[{"kind": "UiSlider", "size": [420, 36], "fillColour": "#FF6FA8", "backColour": "#FFFFFFCC"}]),
        # Held to sew; it pulses while it waits.
        obj("MachineButton", id="machineBtn", shown=False, at=(bx * 100, by * 100), parts=[
            {"kind": "UiPicture", "picture": "GirlTailorMachineOff", "size": [150, 150]},
            {"kind": "PressTrigger", "onPress": [call("@manager", "level4", "machineOn")],
             "onRelease": [call("@manager", "level4", "machineOFf")]}],
            scripts=[{"kind": "ScaleHelper2", "FinalScale": [1.1, 1.1, 1], "loopType": 2, "time": 0.4}]),
        *deco_panel(),
        *dress_up_canvas(),
    ])


def scene():
    shop, sea, mermaid, proxy = dress_up_world()
    MANAGER.update({"bgSound": "@bgSound", "backPos": "@backPos", "screengridPos": "@screengridPos", "handIndi": "@handIndi",
                    "bg": "@bg", "bgN": "@bgN"})
    objects = [
        obj("Main Camera", at=(0, 0, -10), parts=[{"kind": "ViewCamera", "zoom": 5}]),
        obj("Room", id="bg", parts=[picture("GirlTailorRoom", -20)]),
        obj("SewingRoom", id="bg1", shown=False, parts=[picture("GirlTailorSewingRoom", -20)]),
        shop,
        sea,
        obj("Mat", id="bgN", at=CLOTH_AT, parts=[picture("GirlTailorMat", -15)]),
        cloth(),
        *tool_panels(),
        obj("BackPos", id="backPos", at=BACK_POS),
        obj("ScreenGridPos", id="screengridPos", at=PANEL_AT),
        obj("GridPos", id="gridPos", at=GRID_POS),
        # Circles over the cloth while the shower or the iron is held; traces
        # each segment (its clips) while the chalk or the scissors are.
        obj("HandIndicator", id="handIndi", shown=False, at=CLOTH_AT,
            parts=[{"kind": "ClipPlayer", "clips": [f"handIndi{s}To{s + 1}" for s in range(1, 9)]}],
            scripts=[{"kind": "Rotate", "speed": 4}],
            children=[obj("Hand", at=(0.7, 0), children=[
                obj("Picture", at=(0.3, -0.44), parts=[picture("GirlTailorHand", 70)])])]),
        *sewing(),
        mermaid,
        proxy,
        effects(),
        sounds(),
        canvas(),
        # The capture button's flash over everything.
        obj("Flash", id="flash", parts=[picture("GirlTailorFlash", 95, tintColor="#FFFFFF00"),
                                        {"kind": "ClipPlayer", "clips": ["GirlTailorFlash"]}]),
        # The decoration panel's sounds.
        obj("SoundBank", scripts=[{"kind": "SoundsManagerr", "hitSound": "@hitSound"}], children=[
            obj("Hit", id="hitSound", parts=[sound("Knock")])]),
        obj("deco", id="deco", scripts=[dict({"kind": "deco"}, **DECO)]),
    ]
    objects.append(obj("level4", id="manager", scripts=[dict({"kind": "level4"}, **MANAGER)]))
    templates = [obj("FlyingDeco", id="flyingDeco", scale=0.95, parts=[{"kind": "PictureView", "drawOrder": 60}])]
    return {"objects": objects, "templates": templates}


# ---- the dress-up screens -------------------------------------------------------------
# Screen 4: the mannequin wears the sewn dress and takes laces, buttons and a
# bear. Screen 5: the mermaid (the kit's Mia) takes a dress, a crown, a
# necklace, earrings, a wand and bracelets. Both screens' items are carried
# by one proxy at CARRY scale, the mermaid's own scale on screen: every item
# picture is drawn at the size it is shown (100 viewBox units a world unit)
# and catalogued CARRY times smaller, so the carried picture matches the worn one.

CARRY = 1.4                     # the proxy's scale and the mermaid figure's world scale
MERMAID_REST = 0.35             # the mermaid's own scale at rest
FIGURE_SCALE = CARRY / MERMAID_REST
FIGURE_LIFT = -0.55             # kit rig units: the crown stays below the banner's strip
MERMAID_OUT = (-14.0, 0.6)      # off screen to the left until screen 5
MANNEQUIN_AT = (-1.6, 0.35)
GRID_POS = (7.35, 0.45)         # where an open item list stands
# The category buttons and the lists wait off screen to the right, beyond
# backPos, where the retired tool panel rests.
BTN_GRID_OUT = (17.0, 0.4)
LISTS_OUT = (17.0, 0.0)
LIST_W, LIST_H = 170, 680       # canvas units
CELL = 140
ITEMS = 4                       # items in each list
GIRL = "Mia"
LEVEL_UP_AT = (4.2, 0.2)


def shown_write(name, w, h, body):
    """A carried item: viewBox at its shown size, catalogued CARRY times smaller."""
    write(name, w, h, body, size=(w / 100 / CARRY, h / 100 / CARRY))


def lace(k, w=440):
    h = 46
    if k == 0:   # white scallops with holes
        e = w - 4
        d = f"M4 4L{e} 4L{e} 20" + "".join(f"Q{x - 11} 44 {x - 22} 20" for x in range(e, 5, -22)) + "Z"
        return w, h, outlined([path(d, WHITE)], width=2.5) + plain(*[circle(x, 15, 3.5, shade(WHITE, -0.14))
                                                                    for x in range(15, w - 10, 22)])
    if k == 1:   # a pink ruffle
        e = w - 4
        d = f"M4 4L{e} 4L{e} 26" + "".join(f"Q{x - 9} 46 {x - 18} 26" for x in range(e, 5, -18)) + "Z"
        return w, h, outlined([path(d, "#FF8FC8")], width=2.5) + plain(rect(4, 4, w - 8, 9, 4, shade("#FF8FC8", -0.15)))
    if k == 2:   # gold ric-rac on cream
        pts = "".join(f"L{x} {12 if (x // 16) % 2 == 0 else 32}" for x in range(8, w - 4, 16))
        return w, h, outlined([rect(4, 6, w - 8, 32, 12, "#FFF4E0")], width=2.5) + line("M4 22" + pts, colour=GOLD, width=6)
    # blue pom-poms on a band
    return w, h, outlined([rect(4, 4, w - 8, 12, 6, "#5AA9E6")] + [circle(x, 30, 10, "#BFE8FF") for x in range(20, w - 10, 28)],
                          width=2.5) + plain(*[circle(x - 3, 27, 3, WHITE) for x in range(20, w - 10, 28)])


def buttons_column(k):
    w, h = 44, 150
    colour = ("#F26B6B", GOLD, "#5BC236", "#AF7AC5")[k]
    shapes, extra = [], ""
    for y in (25, 75, 125):
        if k == 1:
            shapes.append(path(star_points(22, y + 1, 19, 9), colour))
        elif k == 3:
            shapes.append(path(heart_path(22, y, 17), colour))
        else:
            shapes.append(circle(22, y, 17, colour))
        if k in (0, 2):
            extra += plain(circle(17, y - 4, 3, INK), circle(27, y - 4, 3, INK), circle(17, y + 5, 3, INK),
                           circle(27, y + 5, 3, INK))
        extra += plain(circle(15, y - 8, 3.5, WHITE))
    return w, h, outlined(shapes, width=3) + extra


def bear(k):
    fur = ("#C68B59", "#FFB6D5", "#F5F0E6", "#9BC9F0")[k]
    bow = ("#F26B6B", "#AF7AC5", "#FF8FC8", GOLD)[k]
    w, h = 110, 120
    body = outlined([circle(30, 22, 14, fur), circle(80, 22, 14, fur), ellipse(55, 44, 32, 28, fur),
                     ellipse(55, 90, 30, 26, fur), circle(24, 80, 12, fur), circle(86, 80, 12, fur),
                     ellipse(36, 110, 14, 9, fur), ellipse(74, 110, 14, 9, fur)], width=3.5)
    body += plain(circle(30, 22, 7, shade(fur, -0.15)), circle(80, 22, 7, shade(fur, -0.15)),
                  ellipse(55, 94, 17, 15, shade(fur, 0.3)), ellipse(55, 54, 13, 10, shade(fur, 0.35)),
                  path("M70 100Q82 96 84 84Q86 102 70 112Z", shade(fur, -0.14)))
    body += plain(circle(44, 40, 5, INK), circle(66, 40, 5, INK), circle(42.5, 38.5, 1.8, WHITE), circle(64.5, 38.5, 1.8, WHITE),
                  ellipse(55, 50, 6, 4.5, INK))
    body += line("M49 57Q55 62 61 57", width=2.5)
    body += outlined([path("M55 70L38 62L38 78Z", bow), path("M55 70L72 62L72 78Z", bow), circle(55, 70, 5, bow)], width=2.5)
    return w, h, body


def rig_box(x0, y1, x1, y0):
    """viewBox maps for a part drawn over kit-rig units x0..x1, y0..y1 (y up), shown at CARRY."""
    w, h = (x1 - x0) * 100 * CARRY, (y1 - y0) * 100 * CARRY
    return w, h, (lambda x: (x - x0) * 100 * CARRY), (lambda y: (y1 - y) * 100 * CARRY)


DRESS_BOX_RIG = (-0.78, 0.3, 0.78, -1.8)   # x0, y1, x1, y0: bodice from the shoulders, skirt over the tail
DRESS_AT = (0.0, -0.75)


def mermaid_dress(k):
    w, h, X, Y = rig_box(*DRESS_BOX_RIG)
    colour = ("#FF5C8A", "#B388FF", "#4DD0C8", "#FFC61A")[k]

    def pts(*ps):
        return "M" + "L".join(f"{f(X(x))} {f(Y(y))}" for x, y in ps)

    bodice = pts((-0.37, 0.05), (-0.24, 0.25), (-0.16, 0.25), (-0.1, 0.08), (0.1, 0.08), (0.16, 0.25), (0.24, 0.25),
                 (0.37, 0.05), (0.36, -0.8), (-0.36, -0.8)) + "Z"
    skirt = (f"M{f(X(-0.36))} {f(Y(-0.72))}L{f(X(0.36))} {f(Y(-0.72))}Q{f(X(0.55))} {f(Y(-1.2))} {f(X(0.74))} {f(Y(-1.7))}"
             f"Q{f(X(0))} {f(Y(-1.86))} {f(X(-0.74))} {f(Y(-1.7))}Q{f(X(-0.55))} {f(Y(-1.2))} {f(X(-0.36))} {f(Y(-0.72))}Z")
    body = outlined([path(skirt, colour), path(bodice, colour)], width=4)
    body += plain(path(f"M{f(X(0.2))} {f(Y(-0.8))}Q{f(X(0.5))} {f(Y(-1.25))} {f(X(0.7))} {f(Y(-1.68))}"
                       f"Q{f(X(0.45))} {f(Y(-1.74))} {f(X(0.3))} {f(Y(-1.76))}Q{f(X(0.34))} {f(Y(-1.2))} {f(X(0.2))} {f(Y(-0.8))}Z",
                       shade(colour, -0.14)))
    belt = shade(colour, -0.25) if k != 3 else "#FF8FC8"
    body += outlined([rect(X(-0.38), Y(-0.68), X(0.38) - X(-0.38), 16, 7, belt)], width=2.5)
    if k == 0:      # white dots
        for x, y in ((-0.4, -1.1), (0.0, -1.25), (0.4, -1.1), (-0.25, -1.5), (0.25, -1.5), (-0.55, -1.6), (0.55, -1.6),
                     (-0.15, -0.25), (0.17, -0.45)):
            body += draw(circle(X(x), Y(y), 7, WHITE))
    elif k == 1:    # two ruffled tiers
        for yy in (-1.2, -1.55):
            half = 0.46 if yy > -1.3 else 0.64
            xs = [(-half + i * half / 4) for i in range(9)]
            d = f"M{f(X(xs[0]))} {f(Y(yy))}" + "".join(f"Q{f(X(a + half / 8))} {f(Y(yy - 0.1))} {f(X(a + half / 4))} {f(Y(yy))}"
                                                      for a in xs[:-1])
            body += line(d, colour=WHITE, width=4)
        body += outlined([path(heart_path(X(0), Y(-0.3), 14), WHITE)], width=2.5)
    elif k == 2:    # gold stars
        for x, y in ((-0.35, -1.15), (0.3, -1.3), (-0.05, -1.55), (0.5, -1.62), (-0.5, -1.6), (0.0, -0.3)):
            body += outlined([path(star_points(X(x), Y(y), 12, 5), GOLD)], width=2)
    else:           # pink hearts and a white collar
        for x, y in ((-0.35, -1.2), (0.35, -1.2), (0.0, -1.45), (-0.5, -1.62), (0.5, -1.62)):
            body += plain(path(heart_path(X(x), Y(y), 11), "#FF8FC8"))
        body += outlined([path(pts((-0.12, 0.08), (0.12, 0.08), (0.0, -0.1)) + "Z", WHITE)], width=2.5)
    body += plain(path(f"M{f(X(-0.3))} {f(Y(-0.05))}Q{f(X(-0.28))} {f(Y(-0.4))} {f(X(-0.22))} {f(Y(-0.6))}L{f(X(-0.3))} {f(Y(-0.6))}Z",
                       shade(colour, 0.35)))
    return w, h, body


PREVIOUS_BOX = (-0.4, 0.12, 0.4, -0.82)


def previous_top():
    w, h, X, Y = rig_box(*PREVIOUS_BOX)
    colour = "#7FD1C7"
    d = ("M" + "L".join(f"{f(X(x))} {f(Y(y))}" for x, y in
                       ((-0.37, 0.02), (-0.22, 0.06), (-0.12, -0.08), (0.12, -0.08), (0.22, 0.06), (0.37, 0.02),
                        (0.36, -0.78), (-0.36, -0.78))) + "Z")
    return w, h, outlined([path(d, colour)], width=4) + plain(
        path(f"M{f(X(0.16))} {f(Y(-0.1))}L{f(X(0.34))} {f(Y(-0.05))}L{f(X(0.34))} {f(Y(-0.76))}L{f(X(0.2))} {f(Y(-0.76))}Z",
             shade(colour, -0.14)),
        rect(X(-0.36), Y(-0.66), X(0.36) - X(-0.36), 12, 5, shade(colour, -0.2)))


CROWN_RISE = 0.36              # from the face's top up onto the hair
CROWN_BOX = (-0.5, 2.8, 0.5, 2.15)
CROWN_AT = (0.0, 2.47 + CROWN_RISE)


def crown_of(k):
    w, h, X, Y = rig_box(*CROWN_BOX)
    gem = ("#F26B6B", "#5AA9E6", "#FF8FC8", "#5BC236")[k]
    if k == 2:      # a ring of flowers
        body = ""
        for i, x in enumerate((-0.34, -0.17, 0.0, 0.17, 0.34)):
            c = ("#FF8FC8", "#FFD23F", "#B388FF", "#FFD23F", "#FF8FC8")[i]
            body += outlined([circle(X(x) + dx * 8, Y(2.4) + dy * 8, 7, c) for dx, dy in
                              ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))], width=2)
            body += draw(circle(X(x), Y(2.4), 4.5, GOLD))
        return w, h, line(f"M{f(X(-0.42))} {f(Y(2.32))}Q{f(X(0))} {f(Y(2.22))} {f(X(0.42))} {f(Y(2.32))}", colour="#5BC236",
                          width=6) + body
    if k == 3:      # a tiara
        d = (f"M{f(X(-0.42))} {f(Y(2.25))}Q{f(X(-0.3))} {f(Y(2.5))} {f(X(-0.15))} {f(Y(2.45))}L{f(X(0))} {f(Y(2.74))}"
             f"L{f(X(0.15))} {f(Y(2.45))}Q{f(X(0.3))} {f(Y(2.5))} {f(X(0.42))} {f(Y(2.25))}Q{f(X(0))} {f(Y(2.35))} {f(X(-0.42))} {f(Y(2.25))}Z")
        return w, h, outlined([path(d, "#E0E6EE")], width=3) + outlined([circle(X(0), Y(2.47), 8, gem)], width=2) \
            + plain(circle(X(-0.22), Y(2.38), 4, gem), circle(X(0.22), Y(2.38), 4, gem), circle(X(-0.02), Y(2.5), 2.5, WHITE))
    points = 5 if k == 0 else 3
    top = []
    for i in range(points):
        x = -0.4 + 0.8 * i / (points - 1)
        top.append((x, 2.72 if i % 2 == 0 else 2.55) if k == 0 else (x, 2.74))
    d = f"M{f(X(-0.42))} {f(Y(2.22))}"
    for i, (x, y) in enumerate(top):
        d += f"L{f(X(x))} {f(Y(y))}"
        if i < len(top) - 1:
            nx = (x + top[i + 1][0]) / 2
            d += f"L{f(X(nx))} {f(Y(2.45))}"
    d += f"L{f(X(0.42))} {f(Y(2.22))}Z"
    body = outlined([path(d, GOLD)], width=3)
    body += plain(rect(X(-0.42), Y(2.32), X(0.42) - X(-0.42), Y(2.22) - Y(2.32), 4, shade(GOLD, -0.16)))
    body += outlined([circle(X(x), Y(2.35), 6, gem if i % 2 == 0 else WHITE) for i, x in enumerate((-0.25, 0.0, 0.25))], width=2)
    for x, y in top:
        body += outlined([circle(X(x), Y(y), 4.5, gem)], width=1.5)
    return w, h, body


NECK_BOX = (-0.36, 0.36, 0.36, -0.2)
NECK_AT = (0.0, 0.08)


def necklace(k):
    w, h, X, Y = rig_box(*NECK_BOX)
    arc = f"M{f(X(-0.22))} {f(Y(0.28))}Q{f(X(0))} {f(Y(-0.08))} {f(X(0.22))} {f(Y(0.28))}"
    if k == 0:      # pearls along the arc
        beads, shine = [], []
        for i in range(9):
            t = i / 8
            x = -0.22 * (1 - t) ** 2 + 0.22 * t * t
            y = 0.28 * (1 - t) ** 2 - 0.16 * (1 - t) * t + 0.28 * t * t
            beads.append(circle(X(x), Y(y), 5, "#FFF8F0"))
            shine.append(circle(X(x) - 1.5, Y(y) - 1.5, 1.6, WHITE))
        return w, h, outlined(beads, width=1.5) + plain(*shine)
    pendant_colour = ("", GOLD, "#5AA9E6", "#F26B6B")[k]
    chain = line(arc, colour=GOLD if k != 2 else "#CFD8DC", width=3.5)
    px, py = X(0), Y(0.02) + 10
    if k == 1:
        pendant = outlined([path(heart_path(px, py, 14), pendant_colour)], width=2.5)
    elif k == 2:
        pendant = outlined([path(star_points(px, py, 15, 7), pendant_colour)], width=2.5)
    else:
        pendant = outlined([path(f"M{f(px)} {f(py - 14)}L{f(px + 11)} {f(py)}L{f(px)} {f(py + 15)}L{f(px - 11)} {f(py)}Z",
                                 pendant_colour)], width=2.5) + plain(circle(px - 3, py - 4, 3, WHITE))
    return w, h, chain + pendant


EAR_BOX = (-0.72, 1.1, 0.72, 0.74)
EAR_AT = (0.0, 0.98)
EAR_X = 0.53


def earrings(k, single=False):
    w, h, X, Y = rig_box(*EAR_BOX)
    colour = ("#FFF8F0", GOLD, "#FF5C8A", "#5AA9E6")[k]
    body = ""
    if single:
        w = 60
    for ex in ((None,) if single else (-EAR_X, EAR_X)):
        cx, top = (30, 6) if single else (X(ex), Y(1.07))
        if k == 0:
            body += line(f"M{f(cx)} {f(top)}L{f(cx)} {f(top + 10)}", colour=GOLD, width=2.5)
            body += outlined([circle(cx, top + 22, 10, colour)], width=2) + plain(circle(cx - 3, top + 18, 3, WHITE))
        elif k == 1:
            body += line(f"M{f(cx)} {f(top)}A16 16 0 1 0 {f(cx + 0.1)} {f(top)}", colour=INK, width=8)
            body += line(f"M{f(cx)} {f(top)}A16 16 0 1 0 {f(cx + 0.1)} {f(top)}", colour=colour, width=4.5)
        elif k == 2:
            body += line(f"M{f(cx)} {f(top)}L{f(cx)} {f(top + 8)}", colour=GOLD, width=2.5)
            body += outlined([path(heart_path(cx, top + 22, 13), colour)], width=2)
        else:
            body += line(f"M{f(cx)} {f(top)}L{f(cx)} {f(top + 8)}", colour=GOLD, width=2.5)
            body += outlined([path(star_points(cx, top + 23, 15, 6.5), colour)], width=2)
    return w, h, body


WAND_BOX = (0.42, 0.48, 1.02, -0.95)
WAND_AT = (0.72, -0.235)
HAND = (0.56, -0.8)


def wand(k):
    w, h, X, Y = rig_box(*WAND_BOX)
    tip = (0.86, 0.22)
    stick = ("#FFFFFF", "#FF8FC8", "#B388FF", "#FFD23F")[k]
    hx, hy = X(HAND[0]), Y(HAND[1])
    tx, ty = X(tip[0]), Y(tip[1])
    body = line(f"M{f(hx)} {f(hy + 12)}L{f(tx)} {f(ty)}", colour=INK, width=11)
    body += line(f"M{f(hx)} {f(hy + 12)}L{f(tx)} {f(ty)}", colour=stick, width=6)
    head = ("#FFC61A", "#FF5C8A", "#FFF4C2", "#4DD0C8")[k]
    if k == 0:
        body += outlined([path(star_points(tx, ty, 26, 11), head)], width=3) + plain(circle(tx - 6, ty - 6, 4, WHITE))
    elif k == 1:
        body += outlined([path(heart_path(tx, ty, 24), head)], width=3) + plain(circle(tx - 7, ty - 5, 4, WHITE))
    elif k == 2:
        moon = f"M{f(tx + 6)} {f(ty - 24)}A24 24 0 1 0 {f(tx + 6)} {f(ty + 24)}A17 17 0 1 1 {f(tx + 6)} {f(ty - 24)}Z"
        body += outlined([path(moon, head)], width=3) + outlined([path(star_points(tx + 12, ty - 2, 9, 4), GOLD)], width=2)
    else:
        body += outlined([circle(tx, ty, 20, head)] + [circle(tx + 17 * math.cos(math.radians(a)), ty + 17 * math.sin(math.radians(a)), 9, head)
                                                       for a in range(0, 360, 60)], width=3) + plain(circle(tx, ty, 9, GOLD))
    return w, h, body


WRIST_Y = -0.6
BRACELET_BOX = (-0.17, WRIST_Y + 0.1, 0.17, WRIST_Y - 0.1)


def bracelet(k):
    w, h, X, Y = rig_box(*BRACELET_BOX)
    colour = (GOLD, "#FF8FC8", "#5AA9E6", "#FFF8F0")[k]
    band = outlined([rect(3, h / 2 - 7, w - 6, 14, 7, colour)], width=2)
    beads = ""
    if k == 3:
        beads = outlined([circle(x, h / 2, 6.5, colour) for x in (9, 19, 29, 39)], width=1.5)
        band = ""
    elif k == 0:
        beads = plain(circle(w / 2, h / 2, 5, "#F26B6B"))
    elif k == 1:
        beads = plain(path(heart_path(w / 2, h / 2, 7), "#F26B6B"))
    else:
        beads = plain(path(star_points(w / 2, h / 2 + 1, 7, 3), WHITE))
    return w, h, band + beads


WING_BOX = (-0.7, 0.1, 0.7, -1.45)   # wing-relative; its root on the right


def wing():
    w, h = 190, 210
    d1 = "M176 96C150 40 90 6 40 18C4 28 6 76 40 100C70 118 130 112 176 104Z"
    d2 = "M176 110C140 118 86 140 66 172C52 196 78 210 106 198C140 182 164 146 176 118Z"
    body = outlined([path(d1, "#CFF3FF"), path(d2, "#E3D4FF")], width=4)
    body += plain(path("M170 100C140 96 90 100 50 92C80 106 130 108 170 100Z", shade("#CFF3FF", -0.14)),
                  circle(56, 50, 9, WHITE), circle(90, 176, 7, WHITE), ellipse(110, 60, 12, 7, "#FFFFFF", 'fill-opacity="0.7"'))
    body += line("M174 100C130 70 80 50 44 44", colour="#9ADBEF", width=3)
    return w, h, body


def mannequin():
    """The dress form: a neck knob, padded shoulders, its pole and base; the dress goes over it."""
    w, h = 300, 690
    body = outlined([rect(138, 470, 24, 150, 8, "#C8956C"), path("M150 610L70 680L230 680Z", "#A7794F"),
                     circle(150, 34, 24, "#C8956C"), rect(140, 50, 20, 30, 6, "#C8956C"),
                     path("M150 70Q84 72 78 110L92 220L208 220L222 110Q216 72 150 70Z", "#EBD8C2")], width=5)
    body += plain(path("M160 620L220 676L200 676L152 626Z", shade("#A7794F", -0.15)),
                  path("M190 86Q212 94 214 118L202 210L188 210Z", shade("#EBD8C2", -0.12)),
                  circle(143, 27, 7, shade("#C8956C", 0.35)))
    return w, h, body


def shop_room():
    """Screen 4: a bright boutique with a rail of dresses and a mirror."""
    wall = "#FFF1D6"
    stripes = "".join(draw(rect(x, 0, 44, 820, 0, "#FFE6BA")) for x in range(20, 1800, 110))
    floor = plain(rect(0, 800, 1800, 200, 0, "#F3C9D9"), rect(0, 800, 1800, 14, 0, shade("#F3C9D9", -0.15)))
    tiles = "".join(line(f"M{x} 820L{x - 60} 1000", colour=shade("#F3C9D9", -0.1), width=4) for x in range(100, 1900, 200))
    rug = outlined([ellipse(740, 900, 330, 62, "#B388FF")], width=4) + plain(ellipse(740, 900, 250, 40, shade("#B388FF", 0.3)))
    rail = line("M40 210L430 210", colour=INK, width=16) + line("M40 210L430 210", colour="#CFD8DC", width=10)
    frocks = ""
    for i, c in enumerate(("#FF8FC8", "#7FD1C7", "#FFD23F", "#AF7AC5")):
        x = 90 + i * 95
        frocks += line(f"M{x} 214L{x} 236", colour=INK, width=3)
        frocks += outlined([path(f"M{x - 22} 236L{x + 22} 236L{x + 14} 290L{x + 44} 430L{x - 44} 430L{x - 14} 290Z", c)], width=4)
        frocks += plain(path(f"M{x + 8} 292L{x + 44} 430L{x + 20} 430Z", shade(c, -0.14)))
    legs = "".join(line(f"M{x} 210L{x} 800", colour="#9E9AA6", width=8) for x in (40, 430))
    mirror = line("M1000 40Q1350 120 1800 40", colour=INK, width=4)
    for i, x in enumerate(range(1060, 1800, 110)):
        y = 40 + 80 * math.sin(math.pi * (x - 1000) / 800) * 0.9
        c = ("#FF8FC8", "#7FD1C7", "#FFD23F", "#B388FF")[i % 4]
        mirror += outlined([path(f"M{x - 30} {y:.0f}L{x + 30} {y:.0f}L{x} {y + 60:.0f}Z", c)], width=3)
    lamp = line("M900 0L900 60", colour=INK, width=4) + outlined([path("M860 100Q900 40 940 100Z", "#FF8FC8")], width=4)
    return plain(rect(0, 0, 1800, 820, 0, wall)) + stripes + floor + tiles + rug + legs + rail + frocks + mirror + lamp


def sea_room():
    """Screen 5: under the sea, with sand, sea weed, shells and bubbles."""
    bands = "".join(draw(rect(0, i * 160, 1800, 170, 0, c)) for i, c in
                    enumerate(("#8FD8F5", "#74C9EE", "#5BB8E6", "#48A6DC", "#3A95D0")))
    rays = "".join(draw(path(f"M{x} 0L{x + 80} 0L{x + 260} 700L{x + 180} 700Z", "#FFFFFF", 'fill-opacity="0.12"'))
                   for x in (200, 700, 1200))
    sand = plain(path("M0 820Q300 770 600 812Q900 850 1200 800Q1500 760 1800 810L1800 1000L0 1000Z", "#F0D58C"),
                 path("M0 900Q400 870 800 905Q1200 940 1800 890L1800 1000L0 1000Z", shade("#F0D58C", -0.12)))
    weed = ""
    for x, hgt, c in ((80, 380, "#3FAE6A"), (150, 300, "#57C27E"), (1660, 420, "#3FAE6A"), (1730, 320, "#57C27E"),
                      (980, 200, "#57C27E")):
        weed += line(f"M{x} 840Q{x - 40} {840 - hgt / 3} {x} {840 - hgt / 2}Q{x + 40} {840 - 2 * hgt / 3} {x} {840 - hgt}",
                     colour=shade(c, -0.3), width=26) \
            + line(f"M{x} 840Q{x - 40} {840 - hgt / 3} {x} {840 - hgt / 2}Q{x + 40} {840 - 2 * hgt / 3} {x} {840 - hgt}",
                   colour=c, width=18)
    branches = "M300 850L310 730Q270 700 280 650M310 730Q350 700 360 640M305 780Q260 770 250 730"
    coral = line(branches, colour=shade("#FF7F7F", -0.3), width=28) + line(branches, colour="#FF7F7F", width=20)
    shells = outlined([path("M1000 910Q1030 860 1060 910Z", "#FFB6D5"), path(star_points(520, 880, 28, 12), "#FFB347")], width=4)
    bubbles = "".join(draw(circle(x, y, r, "#FFFFFF", 'fill-opacity="0.35"')) for x, y, r in
                      ((260, 600, 16), (290, 520, 10), (1280, 420, 18), (1310, 330, 11), (860, 200, 12), (1560, 620, 14)))
    rock = outlined([ellipse(560, 870, 90, 40, "#9FA8DA")], width=5) + plain(ellipse(580, 880, 60, 22, shade("#9FA8DA", -0.14)))
    return bands + rays + sand + rock + weed + coral + shells + bubbles


def star_picture():
    return outlined([path(star_points(50, 54, 46, 20), GOLD)], width=4) + plain(path("M50 54L96 44L68 72Z", shade(GOLD, -0.14)),
                                                                                circle(38, 40, 6, WHITE))


SCREEN4 = [("laces", lace, "GirlTailorLace"), ("button", buttons_column, "GirlTailorButtons"), ("bear", bear, "GirlTailorBear")]
SCREEN5 = [("dress", mermaid_dress, "GirlTailorMermaidDress"), ("crown", crown_of, "GirlTailorCrown"),
           ("neckless", necklace, "GirlTailorNecklace"), ("earRing", earrings, "GirlTailorEarrings"),
           ("stick", wand, "GirlTailorWand"), ("braclet", bracelet, "GirlTailorBracelet")]
ITEM_SIZES = {}   # picture name -> shown size in world units


# What a list shows of an item too long or too spread to read in its cell:
# a piece of the lace, one of the earrings.
ICONS_OF = {"GirlTailorLace": lambda k: lace(k, w=130), "GirlTailorEarrings": lambda k: earrings(k, single=True)}


def write_dress_up():
    for _, draw_item, stem in SCREEN4 + SCREEN5:
        for k in range(ITEMS):
            w, h, body = draw_item(k)
            shown_write(f"{stem}{k}", w, h, body)
            ITEM_SIZES[f"{stem}{k}"] = (w / 100, h / 100)
            if stem in ICONS_OF:
                iw, ih, icon = ICONS_OF[stem](k)
                shown_write(f"{stem}Icon{k}", iw, ih, icon)
                ITEM_SIZES[f"{stem}Icon{k}"] = (iw / 100, ih / 100)
    w, h, body = previous_top()
    shown_write("GirlTailorMermaidTop", w, h, body)
    w, h, body = wing()
    shown_write("GirlTailorWing", w, h, body)
    w, h, body = mannequin()
    write("GirlTailorMannequin", w, h, body)
    write("GirlTailorShop", 1800, 1000, shop_room(), size=(18, 10))
    write("GirlTailorSea", 1800, 1000, sea_room(), size=(18, 10))
    write("GirlTailorStar", 100, 100, star_picture(), size=(1, 1))
    write("GirlTailorItemList", LIST_W, LIST_H, outlined([rect(6, 6, LIST_W - 12, LIST_H - 12, 36, "#FFF4E0")], width=5)
          + plain(rect(6, LIST_H - 70, LIST_W - 12, 64, 32, shade("#FFF4E0", -0.08))))
    # A category button: item 0 of its list on a cream disc.
    for _, draw_item, stem in SCREEN4 + SCREEN5:
        w, h, body = ICONS_OF[stem](0) if stem in ICONS_OF else draw_item(0)
        s = min(70 / w, 70 / h)
        disc = outlined([circle(50, 50, 44, "#FFF4E0")]) + plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade("#FFF4E0", -0.1)))
        icon = f'<g transform="translate({50 - w * s / 2:.2f} {50 - h * s / 2:.2f}) scale({s:.4f})">{body}</g>'
        write(f"{stem}Category", 100, 100, disc + icon, size=(1, 1))


def fit(name, box):
    w, h = ITEM_SIZES[name]
    s = min(box / w, box / h)
    return [round(w * s, 1), round(h * s, 1)]


def item_list(lid, stem):
    """A list of ITEMS items, each named by its index, carried by the proxy."""
    cells, top = [], LIST_H / 2 - 30 - CELL / 2
    icon = f"{stem}Icon" if stem in ICONS_OF else stem
    for k in range(ITEMS):
        y = top - k * (CELL + 16)
        cells.append(obj(f"Cell{k}", at=(0, y), parts=[{"kind": "UiPicture", "picture": "GirlTailorCell", "size": [CELL, CELL],
                                                          "pointerTarget": False}]))
        cells.append(obj(str(k), tag="Finish", at=(0, y), parts=[
            {"kind": "UiPicture", "picture": f"{icon}{k}", "size": fit(f"{icon}{k}", 110), "pointerTarget": False},
            {"kind": "HitBox", "size": [CELL, CELL]}], scripts=[{"kind": "Drag2N", "dragged": "@proxy"}]))
    return obj(f"{stem}List", id=lid, at=(LISTS_OUT[0] * 100, LISTS_OUT[1] * 100), parts=[
        {"kind": "UiScrollView", "size": [LIST_W, LIST_H], "scrollHorizontal": False, "content": f"@{lid}Items",
         "contentSize": [LIST_W, LIST_H]}], children=[
        obj("Board", parts=[{"kind": "UiPicture", "picture": "GirlTailorItemList", "size": [LIST_W, LIST_H], "pointerTarget": False}]),
        obj("Items", id=f"{lid}Items", children=cells)])


SCROLLERS = {"dress": "dressUPSCroller", "crown": "crownScroller", "neckless": "neckleessScroller",
             "earRing": "EarRingScroller", "braclet": "bracletScroller", "stick": "StickScroller",
             "laces": "lacesScroller", "button": "buttonScroller", "bear": "bearScroller"}
SPRITES = {"laces": "lacesSprite", "button": "buttonSprite", "bear": "bearSprite", "dress": "dressSprite",
           "crown": "crownSprite", "neckless": "neklasSprite", "earRing": "earRingSprite", "stick": "stickSprite",
           "braclet": "bracletSprite"}


def category_grid(gid, entries, handler, columns):
    buttons = []
    rows = (len(entries) + columns - 1) // columns
    for i, (_, _, stem) in enumerate(entries):
        col, row = i % columns, i // columns
        x = (col - (columns - 1) / 2) * 135
        y = ((rows - 1) / 2 - row) * 150
        buttons.append(obj(str(i), at=(x, y), parts=[
            {"kind": "UiPicture", "picture": f"{stem}Category", "size": [120, 120]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", handler)]}]))
    return obj(gid, id=gid, at=(BTN_GRID_OUT[0] * 100, BTN_GRID_OUT[1] * 100), children=buttons)


# Screen 4's spots on the mannequin, mannequin-relative (the dress's middle at
# its origin): where each item is worn, its drop spot's size.
MANNEQUIN_SPOTS = {"laces": ((0.0, -2.18), (4.6, 1.0), "lacescollider"),
                   "button": ((0.0, 1.12), (1.2, 1.7), "buttoncollider"),
                   "bear": ((1.05, -1.05), (1.5, 1.5), "bearcollider")}
# Screen 5's, in kit-rig units of the mermaid's figure.
MERMAID_SPOTS = {"dress": (DRESS_AT, (1.1, 1.5), "dressCollider"),
                 "crown": (CROWN_AT, (1.1, 0.75), "crownCollider"),
                 "neckless": (NECK_AT, (0.8, 0.55), "necklessCollider"),
                 "earRing": (EAR_AT, (1.5, 0.6), "earRingCollider"),
                 "stick": (WAND_AT, (0.7, 1.0), "stickCollider"),
                 "braclet": ((0.0, WRIST_Y), (1.6, 0.55), "bracletCollider")}


def dress_up_world():
    """The world side of both screens: the boutique with its mannequin, the sea, the mermaid and the proxy."""
    sizes = {stem: ITEM_SIZES[f"{stem}0"] for _, _, stem in SCREEN4}
    worn = []
    colliders = []
    for key, _, stem in SCREEN4:
        (x, y), (bw, bh), name = MANNEQUIN_SPOTS[key]
        MANAGER[key] = f"@{key}Worn"
        MANAGER[SPRITES[key]] = [f"{stem}{k}" for k in range(ITEMS)]
        worn.append(obj(f"Worn{stem[len('GirlTailor'):]}", id=f"{key}Worn", at=(x, y), parts=[
            {"kind": "UiPicture", "enabled": False, "picture": f"{stem}0", "size": [round(v, 3) for v in sizes[stem]],
             "pointerTarget": False}]))
        colliders.append(obj(name, id=name, at=(x, y), parts=[hitbox(bw, bh, enabled=False)]))
    MANAGER["dummyCollider"] = ["@" + MANNEQUIN_SPOTS[key][2] for key, _, _ in SCREEN4]
    MANAGER.update({"dummyDress": "@mannequin", "bg2": "@bg2", "bg3": "@bg3", "mermaid": "@mermaid"})
    shop = obj("ShopRoom", id="bg2", shown=False, parts=[picture("GirlTailorShop", -20)], children=[
        obj("Mannequin", id="mannequin", at=MANNEQUIN_AT, children=[
            obj("Form", at=(0, -1.15), parts=[picture("GirlTailorMannequin", 0)]),
            obj("Dress", parts=[picture("GirlTailorDress", 1)])] + worn + colliders)])
    sea = obj("SeaRoom", id="bg3", shown=False, parts=[picture("GirlTailorSea", -20)])

    for key, _, stem in SCREEN5:
        MANAGER[SPRITES[key]] = [f"{stem}{k}" for k in range(ITEMS)]
    MANAGER["bracletExtrSprite"] = [f"GirlTailorBracelet{k}" for k in range(ITEMS)]
    MANAGER["mermaidCollider"] = ["@" + MERMAID_SPOTS[key][2] for key, _, _ in SCREEN5]
    MANAGER.update({"decdress": "@newDress", "priviousdress": "@oldDress", "crown": "@crownWorn", "nakles": "@necklaceWorn",
                    "earRing": "@earRingWorn", "stick": "@wandWorn", "braclet": "@braceletWorn",
                    "bracletExtra": "@braceletExtra", "leftWing": "@leftWing", "rightWing": "@rightWing"})
    hidden = {"kind": "PictureView", "visible": False}
    figure = [
        obj("LeftWing", id="leftWing", at=(-1.3, -0.2), parts=[picture("GirlTailorWing", 2)]),
        obj("RightWing", id="rightWing", at=(1.3, -0.2), parts=[picture("GirlTailorWing", 2, mirrorX=True)]),
        obj("Hair", at=(0, 1.55), parts=[picture(f"GirlHair{GIRL}", 1)]),
        obj("Body", at=(0, -1.1), parts=[picture(f"GirlTail{GIRL}", 4)]),
        obj("Face", at=(0, 1.35), parts=[picture(f"GirlFace{GIRL}", 5)]),
        obj("OldDress", id="oldDress", at=((PREVIOUS_BOX[0] + PREVIOUS_BOX[2]) / 2, (PREVIOUS_BOX[1] + PREVIOUS_BOX[3]) / 2),
            parts=[picture("GirlTailorMermaidTop", 6)]),
        obj("NewDress", id="newDress", at=((DRESS_BOX_RIG[0] + DRESS_BOX_RIG[2]) / 2, (DRESS_BOX_RIG[1] + DRESS_BOX_RIG[3]) / 2),
            parts=[dict(hidden, picture="GirlTailorMermaidDress0", drawOrder=10)]),
        obj("Necklace", id="necklaceWorn", at=((NECK_BOX[0] + NECK_BOX[2]) / 2, (NECK_BOX[1] + NECK_BOX[3]) / 2),
            parts=[dict(hidden, picture="GirlTailorNecklace0", drawOrder=12)]),
        obj("Crown", id="crownWorn", at=((CROWN_BOX[0] + CROWN_BOX[2]) / 2, (CROWN_BOX[1] + CROWN_BOX[3]) / 2 + CROWN_RISE),
            parts=[dict(hidden, picture="GirlTailorCrown0", drawOrder=12)]),
        obj("Earrings", id="earRingWorn", at=((EAR_BOX[0] + EAR_BOX[2]) / 2, (EAR_BOX[1] + EAR_BOX[3]) / 2),
            parts=[dict(hidden, picture="GirlTailorEarrings0", drawOrder=12)]),
        obj("Bracelet", id="braceletWorn", at=(-0.56, WRIST_Y), parts=[dict(hidden, picture="GirlTailorBracelet0", drawOrder=12)]),
        obj("BraceletExtra", id="braceletExtra", at=(0.56, WRIST_Y),
            parts=[dict(hidden, picture="GirlTailorBracelet0", drawOrder=12)]),
        obj("Wand", id="wandWorn", at=((WAND_BOX[0] + WAND_BOX[2]) / 2, (WAND_BOX[1] + WAND_BOX[3]) / 2),
            parts=[dict(hidden, picture="GirlTailorWand0", drawOrder=13)]),
    ]
    for key, _, _ in SCREEN5:
        (x, y), (bw, bh), name = MERMAID_SPOTS[key]
        figure.append(obj(name, id=name, at=(x, y), parts=[hitbox(bw, bh, enabled=False)]))
    mermaid = obj("Mermaid", id="mermaid", at=MERMAID_OUT, scale=[MERMAID_REST, MERMAID_REST, 1], children=[
        obj("Figure", at=(0, FIGURE_LIFT * FIGURE_SCALE), scale=[FIGURE_SCALE, FIGURE_SCALE, 1], children=figure)])
    # The proxy carries the chosen item's picture; its own `dragged` is itself,
    # so its picture goes when the item lands.
    proxy = obj("DragProxy", id="proxy", tag="dummy", scale=[CARRY, CARRY, 1], parts=[
        {"kind": "PictureView", "visible": False, "picture": "GirlTailorCrown0", "drawOrder": 60},
        hitbox(0.45, 0.45, enabled=False)], scripts=[{"kind": "Drag2N", "dragged": "@proxy"}])
    return shop, sea, mermaid, proxy


def dress_up_canvas():
    """The UI side: both category grids and their lists, the done and level buttons, the music button,
    the hint of "startlvl" and the level-up panel."""
    MANAGER.update({"screen4BtnGrid": "@screen4Grid", "mermaidGridbtn": "@screen5Grid", "gridPos": "@gridPos",
                    "doneBtn": "@doneBtn", "lvlBtn": "@lvlBtn", "levelUp": "@levelUp", "canvas": "@canvas",
                    "SoundOn": "IconMusicOn", "SoundOff": "IconMusicOff", "isSound": False,
                    "comeSound": "@comeSound", "decApplySound": "@decApplySound", "congratzSound": "@congratzSound"})
    lists4 = [item_list(f"{key}List", stem) for key, _, stem in SCREEN4]
    lists5 = [item_list(f"{key}List", stem) for key, _, stem in SCREEN5]
    MANAGER["screen4ItemGrid"] = [f"@{key}List" for key, _, _ in SCREEN4]
    MANAGER["decGrid"] = [f"@{key}List" for key, _, _ in SCREEN5]
    for key, _, _ in SCREEN4 + SCREEN5:
        MANAGER[SCROLLERS[key]] = f"@{key}List"
    pulse = {"kind": "ScaleHelper2", "enabled": False, "FinalScale": [1.12, 1.12, 1], "loopType": 2, "time": 0.45}
    return [
        category_grid("screen4Grid", SCREEN4, "screen4ItemIn", 1),
        category_grid("screen5Grid", SCREEN5, "GridItemIn", 2),
        *lists4, *lists5,
        obj("DoneButton", id="doneBtn", shown=False, at=(450, -330), parts=[
            {"kind": "UiPicture", "picture": "IconNext", "size": [140, 140]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "doneBtnClick")]}], scripts=[pulse]),
        obj("LevelButton", id="lvlBtn", shown=False, at=(450, -330), parts=[
            {"kind": "UiPicture", "picture": "IconNext", "size": [140, 140]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "lvlBtnClick")]}], scripts=[dict(pulse)]),
        obj("MusicButton", at=(-820, 370), parts=[
            {"kind": "UiPicture", "picture": "IconMusicOn", "size": [100, 100]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "SoundSwitch")]}]),
        # A way home at any time, beside the music button.
        obj("CornerHomeButton", at=(-700, 370), parts=[
            {"kind": "UiPicture", "picture": "IconHome", "size": [100, 100]},
            {"kind": "UiButton", "onClick": [call("@manager", "level4", "mainPage")]}]),
        # "startlvl" points at the mermaid's first category button for a moment.
        obj("StartHint", shown=False, parts=[{"kind": "UiPicture", "picture": "GirlTailorHand", "size": [90, 110],
                                               "pointerTarget": False}]),
        obj("LevelUp", id="levelUp", shown=False, children=[
            obj("Shade", parts=[{"kind": "UiPicture", "picture": "GirlTailorFlash", "size": [1800, 1000],
                                 "colour": "#4B355044"}]),
            # Beside the dressed mermaid.
            obj("Panel", at=(LEVEL_UP_AT[0] * 100, LEVEL_UP_AT[1] * 100), children=[
            obj("Board", parts=[{"kind": "UiPicture", "picture": "KitPanel", "size": [620, 440]}]),
            obj("Crown", at=(0, 190), parts=[{"kind": "UiPicture", "picture": "KitCrown", "size": [200, 140], "pointerTarget": False}]),
            obj("Star", at=(-170, 40), rot=12, parts=[{"kind": "UiPicture", "picture": "GirlTailorStar", "size": [120, 120],
                                                        "pointerTarget": False}]),
            obj("Star", at=(0, 60), parts=[{"kind": "UiPicture", "picture": "GirlTailorStar", "size": [150, 150], "pointerTarget": False}]),
            obj("Star", at=(170, 40), rot=-12, parts=[{"kind": "UiPicture", "picture": "GirlTailorStar", "size": [120, 120],
                                                        "pointerTarget": False}]),
            obj("RetryButton", at=(-120, -120), parts=[
                {"kind": "UiPicture", "picture": "IconRetry", "size": [140, 140]},
                {"kind": "UiButton", "onClick": [call("@manager", "level4", "retry")]}]),
            obj("HomeButton", at=(120, -120), parts=[
                {"kind": "UiPicture", "picture": "IconHome", "size": [140, 140]},
                {"kind": "UiButton", "onClick": [call("@manager", "level4", "mainPage")]}])])]),
    ]


def dress_up_sounds():
    return [obj("Come", id="comeSound", parts=[sound("Swish")]),
            obj("Apply", id="decApplySound", parts=[sound("Sparkle")]),
            obj("Congratz", id="congratzSound", parts=[sound("Applause")])]


def dress_up_clips():
    first = (3.85 - 0.675, 0.4 + 1.5)   # screen 5's first category button, world
    hint_at = [round((first[0] + 0.45) * 100, 1), round((first[1] - 0.5) * 100, 1), 0]
    hint_up = [hint_at[0] + 20, hint_at[1] + 20, 0]
    return {
        # The decoration panel slides down and away when the child goes on.
        "GirlTailorDecoAway": {"duration": 0.6, "keys": [
            {"time": 0.0, "path": "DecoSkipButton", "shown": False},
            {"time": 0.0, "path": "CaptureButton", "shown": False},
            {"time": 0.0, "position": [0, 0, 0]}, {"time": 0.6, "position": [0, -1200, 0]}]},
        "startlvl": {"duration": 2.6, "keys": [
            {"time": 0.0, "path": "StartHint", "shown": False},
            {"time": 0.5, "path": "StartHint", "shown": True},
            {"time": 0.5, "path": "StartHint", "position": hint_up},
            {"time": 0.9, "path": "StartHint", "position": hint_at},
            {"time": 1.3, "path": "StartHint", "position": hint_up},
            {"time": 1.7, "path": "StartHint", "position": hint_at},
            {"time": 2.1, "path": "StartHint", "position": hint_up},
            {"time": 2.6, "path": "StartHint", "shown": False}]},
    }


# ---- writing ------------------------------------------------------------------------

def dump(value, indent=0):
    """Objects with children over several lines, everything else on one."""
    pad = " " * indent
    if isinstance(value, dict) and "children" in value:
        head = {k: v for k, v in value.items() if k != "children"}
        inner = ",\n".join(dump(c, indent + 4) for c in value["children"])
        text = json.dumps(head)[:-1]
        return f'{pad}{text}, "children": [\n{inner}\n{pad}]}}'
    return pad + json.dumps(value)


def write_scene():
    data = scene()
    manager = data["objects"][-1]
    objects = ",\n".join(dump(o, 8) for o in data["objects"][:-1])
    templates = ",\n".join(dump(o, 8) for o in data.get("templates", []))
    script = manager["scripts"][0]
    fields = ",\n".join(f"             {json.dumps(k)}: {json.dumps(v)}" for k, v in script.items())
    head = json.dumps({k: v for k, v in manager.items() if k != "scripts"})[:-1]
    SCENE.parent.mkdir(parents=True, exist_ok=True)
    SCENE.write_text(
        "{\n"
        "    // The tailoring level \"level4\", written by data/gen/girl_tailoring.py: edit\n"
        "    // the generator and run it again. The cloth lies on its mat on the left,\n"
        "    // the tool panel stands on the right; nothing the child uses sits in the\n"
        "    // top 0.7 units, the ad banner's strip.\n"
        '    "objects": [\n' + objects + ",\n"
        f'        {head}, "scripts": [{{\n{fields}\n        }}]}}\n'
        "    ],\n"
        '    "templates": [\n' + templates + "\n    ]\n}\n")


def write_catalogs():
    def entries(d):
        return ",\n".join(f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(d.items()))

    ART_CATALOG.write_text("{\n  // The tailoring level's pictures, written by data/gen/girl_tailoring.py.\n"
                           '  "pictures": {\n' + entries(PICTURES) + "\n  }\n}\n")
    clips = dict(hand_clips())
    clips.update(tool_clips())
    clips.update(sewing_clips())
    clips.update(dress_up_clips())
    MEDIA_CATALOG.write_text(
        "{\n  // The tailoring level's effects and clips, written by data/gen/girl_tailoring.py;\n"
        "  // its pictures are in girl_tailoring_art.json, its sounds in sounds.json.\n"
        '  "effects": {\n' + entries(EFFECTS) + "\n  },\n"
        '  "clips": {\n' + entries(clips) + "\n  }\n}\n")


def main():
    write_room()
    write_cloth()
    write_markers()
    write_tools()
    write_sewing()
    write_decorations()
    write_dress_up()
    write_scene()
    write_catalogs()


if __name__ == "__main__":
    main()
