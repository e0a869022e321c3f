#!/usr/bin/env python3
"""Writes the pictures (SVG) of the girl hair style scene, the girl level board
and the spa under data/art/girl_salon/style/, board/ and spa/, and their
catalog entries, data/catalog/girl_salon_levels.json:

    python3 data/gen/girl_levels_art.py

The hair style scene's girl and her ten styles (each in every hair colour, a
front picture and a second picture), its tools, buttons and panels; the girl
level board's picture buttons; the spa's pictures. The style is the art kit's
(data/art/README.md), drawn with its helpers (data/gen/art_kit.py); 100
viewBox units are one world unit. Standard library only; the output is
committed.
"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import (BLUE, BLUSH, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW,  # noqa: E402
                     big_eye, bottom_band, circle, closed_eye, crescent, draw, ellipse, f, heart_path, line,
                     outlined, path, plain, rect, shade, star_points, svg)

DATA = Path(__file__).resolve().parent.parent
ART = DATA / "art"
CATALOG = DATA / "catalog" / "girl_salon_levels.json"
FAMILY = "girl_salon"

ENTRIES = {}


# The folder of a picture, by its name.
FOLDERS = {"GirlStyle": "style", "GirlBoard": "board", "GirlSpa": "spa"}


def write(name, w, h, body):
    """One picture: its file and its catalog entry (size = viewBox / 100)."""
    folder = next(v for k, v in FOLDERS.items() if name.startswith(k))
    rel = f"{FAMILY}/{folder}/{name}.svg"
    out = ART / rel
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg(w, h, body))
    ENTRIES[name] = {"image": "art/" + rel, "size": [round(w / 100, 2), round(h / 100, 2)]}


def group(body, dx=0, dy=0, s=1):
    return f'<g transform="translate({f(dx)} {f(dy)}) scale({f(s)})">{body}</g>'


# ---- the hair style scene's girl ------------------------------------------------
# Her head, without hair: the styles bring all of it. The face picture is
# 150 x 170 with the head's middle at (75, 92), as the kit's girls.

SKIN = "#FFE0C7"
EYES = "#3A8FD8"
FACE_EYES = ((50, 100), (100, 100))


def bare_face(skin=SKIN, eyes=EYES):
    head = ellipse(75, 92, 54, 62, skin)
    ears = [ellipse(22, 100, 10, 14, skin), ellipse(128, 100, 10, 14, skin)]
    body = outlined(ears + [head])
    body += plain(path("M30 120Q40 152 75 156Q52 146 42 118Z", shade(skin, -0.1)))
    body += plain(ellipse(40, 124, 10, 6, BLUSH, 'fill-opacity="0.6"'),
                  ellipse(110, 124, 10, 6, BLUSH, 'fill-opacity="0.6"'))
    for (x, y) in FACE_EYES:
        body += big_eye(x, y, 14, 17, eyes, look=(1, 2))
    body += line("M73 112Q76 118 72 121", colour=shade(skin, -0.35), width=2.5)
    body += outlined([path("M60 130Q75 146 90 130Q75 136 60 130Z", "#E0506E")], width=2.5)
    return body


# ---- hair styles ----------------------------------------------------------------
# Both pictures of a style share one frame: the head's middle at (150, 187),
# the head 54 x 62 around it (the face picture's head). The front picture is
# 300 x 360 and lies over the face: a cap over the top of the head, the fringe
# above the eyes (y < 172) and the side locks beside the cheeks. The second
# picture is 300 x 560 (the same frame, taller): curls and locks over the
# shoulders, or, for styles 6 and 7, the hair worn behind the girl.

HAIR_COLOURS = ["#F4C430", "#8B5A2B", "#2C2C34", "#C0392B", "#5DADE2", "#FF85C0"]
FRONT_SIZE = (300, 360)
SECOND_SIZE = (300, 560)
STYLE_COUNT = 10


def cap_straight():
    return path("M84 214C74 130 106 100 150 100C194 100 226 130 216 214L204 214C204 190 200 176 192 166"
                "L180 170L170 162L160 170L150 162L140 170L130 162L120 170L108 166C100 176 96 190 96 214Z")


def cap_side():
    return path("M84 214C74 130 106 100 150 100C194 100 226 130 216 214L204 214C204 186 200 166 194 154"
                "C170 168 136 178 104 180C98 190 96 200 96 214Z")


def cap_part():
    return path("M84 214C74 130 106 100 150 100C194 100 226 130 216 214L204 214C202 170 186 136 150 124"
                "C114 136 98 170 96 214Z")


def cap_curly():
    bumps = [circle(150, 112, 34), circle(112, 126, 30), circle(188, 126, 30), circle(92, 156, 24),
             circle(208, 156, 24), circle(126, 150, 20), circle(150, 152, 20), circle(174, 150, 20)]
    return bumps


def side_locks(bottom, width=22, wave=0):
    """Two locks beside the cheeks, from the temples down to `bottom`."""
    def one(sign):
        x0 = 150 + sign * 66
        xi = 150 + sign * 50
        mid = (190 + bottom) / 2
        w = wave * sign
        return path(f"M{f(x0)} 170C{f(x0 + sign * width)} {f(mid - 20)} {f(x0 + sign * width + w)} {f(mid + 20)} "
                    f"{f(x0 + sign * 6)} {f(bottom)}Q{f(xi + sign * 4)} {f(bottom + 10)} {f(xi - sign * 2)} "
                    f"{f(bottom - 8)}C{f(xi - w)} {f(mid + 20)} {f(xi + sign * 4)} {f(mid - 20)} {f(xi)} 170Z")
    return [one(-1), one(1)]


def puffs(points):
    return [circle(x, y, r) for x, y, r in points]


def strands(top, bottom, spread=70, width=26, wave=10):
    """Two long locks over the shoulders, in front of the body."""
    def one(sign):
        x = 150 + sign * spread
        c1 = top + (bottom - top) / 3
        c2 = top + 2 * (bottom - top) / 3
        return path(f"M{f(x - width / 2)} {f(top)}C{f(x - width / 2 + wave)} {f(c1)} {f(x - width / 2 - wave)} "
                    f"{f(c2)} {f(x - width / 3)} {f(bottom)}Q{f(x)} {f(bottom + 16)} {f(x + width / 3)} {f(bottom)}"
                    f"C{f(x + width / 2 - wave)} {f(c2)} {f(x + width / 2 + wave)} {f(c1)} {f(x + width / 2)} "
                    f"{f(top)}Z")
    return [one(-1), one(1)]


def braid(sign, top, bottom):
    x = 150 + sign * 72
    beads = []
    y = top
    while y < bottom:
        beads.append(ellipse(x + sign * 3 * math.sin(y / 20), y, 16, 14))
        y += 22
    beads.append(path(f"M{f(x - 8)} {f(y - 8)}L{f(x - 14)} {f(y + 22)}L{f(x + 14)} {f(y + 22)}L{f(x + 8)} {f(y - 8)}Z"))
    return beads


# front shapes, second shapes, extra (ribbon colour) per style
def style_shapes(n):
    if n == 0:  # bob with a straight fringe
        return [cap_straight()] + side_locks(262, 20), puffs([(94, 262, 13), (206, 262, 13)])
    if n == 1:  # side-swept, long
        return [cap_side()] + side_locks(300, 24, 8), strands(280, 440, 78, 30, 12)
    if n == 2:  # curls
        return cap_curly() + puffs([(86, 196, 22), (214, 196, 22), (88, 236, 20), (212, 236, 20)]), \
            puffs([(90, 272, 20), (210, 272, 20), (96, 306, 18), (204, 306, 18), (92, 340, 16), (208, 340, 16),
                   (98, 372, 14), (202, 372, 14)])
    if n == 3:  # pixie
        return [cap_side()] + side_locks(214, 14), puffs([(90, 218, 10), (210, 218, 10)])
    if n == 4:  # long waves with a middle parting
        return [cap_part()] + side_locks(320, 28, 16), strands(290, 470, 74, 30, 18)
    if n == 5:  # two buns
        return puffs([(94, 114, 30), (206, 114, 30)]) + [cap_part()] + side_locks(222, 14), \
            puffs([(90, 226, 11), (210, 226, 11)])
    if n == 6:  # a high ponytail, worn behind
        tail = path("M196 120C262 110 284 170 262 250C246 320 262 400 232 470C226 486 206 490 204 470"
                    "C214 400 196 320 208 250C218 190 214 160 188 150Z")
        return [cap_part()] + side_locks(216, 12), [tail, circle(198, 132, 22)]
    if n == 7:  # long hair, worn behind
        back = path("M150 96C72 96 52 170 56 260C60 350 44 420 56 500Q100 520 150 506Q200 520 244 500"
                    "C256 420 240 350 244 260C248 170 228 96 150 96Z")
        return [cap_part()] + side_locks(262, 18), [back]
    if n == 8:  # two braids
        return [cap_straight()] + side_locks(240, 14), braid(-1, 236, 460) + braid(1, 236, 460)
    # n == 9: a cloud of curls
    return puffs([(150, 100, 44), (100, 118, 38), (200, 118, 38), (72, 160, 32), (228, 160, 32),
                  (70, 206, 28), (230, 206, 28), (118, 146, 24), (150, 150, 22), (182, 146, 24)]), \
        puffs([(76, 250, 26), (224, 250, 26), (84, 292, 22), (216, 292, 22), (94, 328, 18), (206, 328, 18)])


def hair_body(shapes, colour):
    filled = [(t, g, colour, e) for t, g, _, e in shapes]
    body = outlined(filled)
    # one shade low and right, one light streak high and left
    body += plain(path("M196 150C214 170 214 196 208 214L200 214C204 192 200 170 190 156Z", shade(colour, -0.16)))
    return body


def streak(colour):
    return plain(path("M112 116C98 124 92 138 92 152C102 138 112 130 126 124Z", shade(colour, 0.35)))


def write_styles():
    w, h = FRONT_SIZE
    sw, sh = SECOND_SIZE
    for n in range(STYLE_COUNT):
        front, second = style_shapes(n)
        for c, colour in enumerate(HAIR_COLOURS):
            write(f"GirlStyleFront{n}_{c}", w, h, hair_body(front, colour) + streak(colour))
            body = outlined([(t, g, colour, e) for t, g, _, e in second])
            if n == 6:
                body += plain(circle(198, 132, 10, "#FF6FA8"))
            write(f"GirlStyleSecond{n}_{c}", sw, sh, body)
        # the list's picture of the style: the bare head wearing it, in its own colour
        colour = HAIR_COLOURS[n % len(HAIR_COLOURS)]
        second_body = outlined([(t, g, colour, e) for t, g, _, e in second])
        face = group(bare_face(), 75, 95)
        body = (second_body if n in (6, 7) else "") + face + hair_body(front, colour) + streak(colour) \
            + ("" if n in (6, 7) else second_body)
        write(f"GirlStyleThumb{n}", 300, 400, body)


def write_style_scene():
    write("GirlStyleFace", 150, 170, bare_face())
    # the salon wall, a mirror behind the girl, the floor
    stripes = "".join(draw(rect(x, 0, 50, 820, 0, "#FDE2EE")) for x in range(0, 1800, 100))
    hearts = "".join(draw(path(heart_path(x + (50 if (y // 200) % 2 else 0), y, 10), "#F9C6DD"))
                     for x in range(50, 1800, 200) for y in range(120, 800, 200))
    mirror = outlined([ellipse(930, 420, 300, 360, "#F7B9D3")], width=6) + plain(
        ellipse(930, 420, 262, 322, "#DDF3FB"), path("M760 300C780 220 840 160 920 140C860 190 820 240 800 320Z",
                                                      WHITE, 'fill-opacity="0.7"'))
    floor = plain(rect(0, 820, 1800, 180, 0, "#E8B9D0"), rect(0, 820, 1800, 16, 0, "#D79BBB")) + "".join(
        line(f"M{x} 836L{x - 60} 1000", colour="#D79BBB", width=4) for x in range(150, 1900, 200))
    write("GirlStyleWall", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#FFF0F6")) + stripes + hearts + mirror + floor)
    # a stool under the mermaid
    write("GirlStyleStool", 420, 140, outlined([rect(10, 10, 400, 70, 35, "#B39DDB"), rect(190, 60, 40, 76, 8,
                                                                                          "#9575CD")])
          + plain(bottom_band(10, 10, 400, 70, 35, 26, shade("#B39DDB", -0.15))))
    # the comb and the colour brush
    comb = outlined([rect(10, 10, 170, 36, 16, "#4DB6AC")] + [rect(22 + 14 * i, 38, 8, 34, 4, "#4DB6AC")
                                                               for i in range(11)])
    comb += plain(bottom_band(10, 10, 170, 36, 16, 12, shade("#4DB6AC", -0.15)),
                  circle(40, 24, 5, WHITE, 'fill-opacity="0.6"'))
    write("GirlStyleComb", 190, 80, comb)
    brush = outlined([rect(24, 8, 22, 104, 10, "#FFB347"), rect(16, 104, 38, 20, 6, "#B0BEC5"),
                      path("M16 122L54 122L50 168Q35 182 20 168Z", "#FF85C0")])
    brush += plain(rect(24, 8, 8, 104, 4, shade("#FFB347", 0.35)),
                   path("M40 124L54 122L50 168Q44 174 38 176Z", shade("#FF85C0", -0.15)))
    write("GirlStyleBrush", 70, 180, brush)
    # the three buttons: front styles, back styles, colours (discs with glyphs)
    write("GirlStyleFrontButton", 100, 100, disc(PINK, head_glyph(front=True)))
    write("GirlStyleBackButton", 100, 100, disc(PURPLE, head_glyph(front=False)))
    write("GirlStyleColorButton", 100, 100, disc(ORANGE, palette_glyph()))
    # list panels and cells
    write("GirlStylePanel", 280, 760, outlined([rect(8, 8, 264, 744, 40, "#FFF4E0")], width=5)
          + plain(rect(24, 24, 232, 712, 28, "#FFE9F2")))
    write("GirlStyleColorPanel", 130, 640, outlined([rect(8, 8, 114, 624, 40, "#FFF4E0")], width=5)
          + plain(rect(20, 20, 90, 600, 30, "#FFE9F2")))
    write("GirlStyleCell", 130, 130, outlined([rect(6, 6, 118, 118, 26, WHITE)], width=4)
          + plain(bottom_band(6, 6, 118, 118, 26, 30, "#F3E6EE")))
    for c, colour in enumerate(HAIR_COLOURS):
        body = outlined([path("M45 6C60 30 80 46 80 62A35 32 0 0 1 10 62C10 46 30 30 45 6Z", colour)], width=4)
        body += plain(path("M70 56A30 28 0 0 1 40 90C60 86 72 74 70 56Z", shade(colour, -0.18)),
                      ellipse(32, 58, 7, 11, WHITE, 'fill-opacity="0.6"'))
        write(f"GirlStyleColour{c}", 90, 100, body)


def disc(colour, glyph):
    body = outlined([circle(50, 50, 44, colour)])
    body += plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade(colour, -0.15)))
    return body + glyph


def head_glyph(front):
    face = outlined([circle(50, 54, 20, SKIN)], width=3)
    if front:
        hair = outlined([path("M26 56C22 28 40 20 50 20C60 20 78 28 74 56L66 56C64 44 58 40 50 42"
                              "C42 40 36 44 34 56Z", "#F4C430")], width=3)
        return face + hair + plain(circle(43, 56, 3, INK), circle(57, 56, 3, INK))
    tail = outlined([path("M64 30C86 30 88 56 80 80C76 88 70 86 72 78C78 58 76 44 62 40Z", "#F4C430")], width=3)
    hair = outlined([path("M28 54C26 30 40 24 50 24C62 24 74 32 72 54C64 40 58 36 50 36C42 36 34 42 28 54Z",
                          "#F4C430")], width=3)
    return tail + face + hair + plain(circle(43, 56, 3, INK), circle(57, 56, 3, INK))


def palette_glyph():
    board = outlined([path("M50 20C74 20 86 36 84 52C82 66 70 62 64 68C58 76 66 84 54 84C32 84 16 70 16 50"
                           "C16 32 30 20 50 20Z", "#FFF4E0")], width=3)
    dots = plain(circle(36, 40, 7, "#C0392B"), circle(54, 34, 7, "#5DADE2"), circle(70, 44, 7, "#F4C430"),
                 circle(32, 60, 7, "#FF85C0"))
    return board + dots


# ---- the girl level board ---------------------------------------------------------
# One picture card per level: 240 x 240, a round-cornered frame in the level's
# colour with its picture. No words.

def card(colour, picture):
    body = outlined([rect(8, 8, 224, 224, 44, colour)], width=6)
    body += plain(rect(24, 24, 192, 192, 32, WHITE, 'fill-opacity="0.85"'))
    body += plain(bottom_band(8, 8, 224, 224, 44, 30, shade(colour, -0.15)))
    return body + picture


def write_board():
    style = group(bare_face(), 87, 71, 0.44) + group(hair_body(style_shapes(4)[0], "#FF85C0")
                                                     + streak("#FF85C0"), 54, 30, 0.44)
    comb = group(outlined([rect(10, 10, 170, 36, 16, "#4DB6AC")] + [rect(22 + 14 * i, 38, 8, 34, 4, "#4DB6AC")
                                                                     for i in range(11)]), 120, 170, 0.5)
    write("GirlBoardHairStyle", 240, 240, card(PINK, style + comb))
    # the spa with five nails: a bowl with petals and steam
    bowl = outlined([path("M40 130L200 130Q196 196 120 200Q44 196 40 130Z", "#7FD3E6")], width=5)
    bowl += plain(ellipse(120, 130, 80, 14, "#BDEBF5"), path("M170 140Q176 176 130 192Q180 186 190 140Z",
                                                             shade("#7FD3E6", -0.15)))
    petals = "".join(outlined([ellipse(x, 128, 12, 7, c)], width=2.5) for x, c in
                     ((86, "#FF8FC8"), (112, "#FF6F91"), (140, "#FFB3C7"), (160, "#FF8FC8")))
    steam = "".join(line(f"M{x} 108C{x - 12} 92 {x + 12} 80 {x} 62", colour="#9FB8C8", width=6) for x in (92, 120, 148))
    write("GirlBoardSpa5", 240, 240, card("#58C7D9", steam + bowl + petals))
    # the spa with ten nails: a hand with painted nails
    write("GirlBoardSpa10", 240, 240, card(PURPLE, hand_picture(SKIN, "#FF6F91", 120, 130, 1.0)))
    # tailoring: a dress on a hanger with a needle
    dress = outlined([path("M100 64L140 64L150 100L186 196L54 196L90 100Z", "#FF8FC8"),
                      path("M96 64Q120 84 144 64L140 52L100 52Z", "#FF6FA8")], width=5)
    dress += plain(path("M150 100L186 196L150 196L132 110Z", shade("#FF8FC8", -0.15)))
    hanger = line("M120 52L120 40Q120 28 130 30", width=5) + line("M84 60L120 44L156 60", width=5)
    needle = line("M170 70L204 36", colour="#A7A2B0", width=6) + line("M170 70Q150 90 178 110", colour=RED, width=3)
    write("GirlBoardTailor", 240, 240, card(ORANGE, hanger + dress + needle))
    # make-up: a lipstick and a compact
    lip = outlined([rect(64, 120, 40, 80, 8, "#A7A2B0"), path("M70 120L70 78L98 62L98 120Z", "#E0506E")], width=5)
    lip += plain(rect(64, 150, 40, 10, 0, shade("#A7A2B0", -0.2)))
    compact = outlined([circle(160, 150, 46, "#FFD23F")], width=5) + plain(circle(160, 150, 34, "#FFC2D6"),
                                                                           circle(148, 138, 8, WHITE,
                                                                                  'fill-opacity="0.7"'))
    write("GirlBoardMakeUp", 240, 240, card(GREEN, lip + compact))


# ---- hands (the board's card and the spa) -------------------------------------------

def hand_picture(skin, nail, cx, cy, s):
    """An open hand, palm down, fingers up, with painted nails."""
    fingers = [(-46, -40, 15, 42, -14), (-18, -62, 15, 50, -4), (12, -64, 15, 52, 4), (40, -50, 14, 44, 12)]
    shapes = [ellipse(cx, cy + 10 * s, 58 * s, 50 * s, skin),
              ellipse(cx + 62 * s, cy + 6 * s, 13 * s, 32 * s, skin, f'transform="rotate(50 {f(cx + 62 * s)} '
                                                                    f'{f(cy + 6 * s)})"')]
    for dx, dy, rx, ry, turn in fingers:
        x, y = cx + dx * s, cy + dy * s
        shapes.append(ellipse(x, y, rx * s, ry * s, skin, f'transform="rotate({turn} {f(x)} {f(y)})"'))
    body = outlined(shapes, width=4)
    for dx, dy, rx, ry, turn in fingers:
        x, y = cx + dx * s, cy + (dy - ry + 14) * s
        body += outlined([ellipse(x, y, 9 * s, 11 * s, nail, f'transform="rotate({turn} {f(x)} {f(y)})"')], width=2.5)
    return body


# ---- the spa ------------------------------------------------------------------------
# Pictures of both spa scenes. The face close-up and its overlays share one
# frame (the face picture's units times FACE_SCALE), the hands' overlay the
# nails' box; girl_spa_layout.py says where everything lies.

import girl_spa_layout as L  # noqa: E402

TEAL = "#58C7D9"
WOOD = "#E0B07A"
TOWEL = "#FFFFFF"
PASTE = "#9BD67A"
OIL = "#F5B041"
SPA_SKIN = SKIN
NAIL = "#FFC2D6"
POLISH = "#C79A86"


def face_frame(body):
    """A picture in the face close-up's frame: the face's units, FACE_SCALE larger."""
    return group(body, 0, 0, L.FACE_SCALE)


def write_face_layer(name, body):
    w, h = L.FACE_BOX
    write(name, w * L.FACE_SCALE, h * L.FACE_SCALE, face_frame(body))


def pointing_hand():
    return outlined([path("M40 4C50 4 52 12 52 20L52 52L72 56C84 58 86 70 84 82L78 102L22 102L14 70"
                          "C12 60 22 56 28 62L28 20C28 12 30 4 40 4Z", SPA_SKIN)], width=4)


def write_spa_room():
    tiles = "".join(draw(rect(x + 4, y + 4, 92, 92, 10, "#E6F6F8")) for x in range(0, 1800, 100)
                    for y in range(0, 700, 100))
    # the shelf stands where the second part's tray will hide it
    shelf = outlined([rect(1300, 330, 340, 26, 8, WOOD)], width=4) + "".join(
        outlined([rect(x, 280, 62, 50, 10, c)], width=3) for x, c in ((1320, "#FFB3C7"), (1398, "#B9E4F0"),
                                                                      (1476, WHITE), (1554, "#FFE08A")))
    plant = outlined([path("M250 700C230 600 170 560 150 480C220 520 250 580 262 650C270 560 300 500 360 460"
                           "C350 540 300 600 282 700Z", "#7BC67E")], width=4, ink="#3E7D46") + outlined(
        [rect(200, 690, 110, 110, 20, "#F7A072")], width=4)
    floor = plain(rect(0, 700, 1800, 300, 0, "#CFEDEF"), rect(0, 700, 1800, 14, 0, "#A9D8DC"))
    write("GirlSpaWall", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#F4FBFC")) + tiles + floor + shelf + plant)
    # the decoration over the room's top corners: flower swags, then hanging leaves
    def swags(colour, flower):
        body = ""
        for sign in (-1, 1):
            x0 = 0 if sign < 0 else 1800
            d = (f"M{x0} 0L{x0 - sign * 330} 0Q{x0 - sign * 250} 150 {x0} 260Z")
            body += outlined([path(d, colour)], width=5)
            for i in range(4):
                t = i / 3
                body += outlined([circle(x0 - sign * (300 - 230 * t), 30 + 190 * t, 18, flower)], width=3) + plain(
                    circle(x0 - sign * (300 - 230 * t), 30 + 190 * t, 7, YELLOW))
        return body
    write("GirlSpaDecorFirst", 1800, 1000, swags("#FFD1E1", WHITE))
    write("GirlSpaDecorSecond", 1800, 1000, swags("#C9EEDB", "#FF8FC8"))
    write("GirlSpaTable", 1800, 260, outlined([rect(6, 6, 1788, 250, 30, WOOD)], width=5)
          + plain(rect(6, 6, 1788, 40, 20, shade(WOOD, 0.3)), bottom_band(6, 6, 1788, 250, 30, 60, shade(WOOD, -0.14))))
    write("GirlSpaTableFront", 1800, 70, outlined([rect(4, 6, 1792, 60, 20, shade(WOOD, -0.1))], width=4))
    write("GirlSpaSecTable", 560, 80, outlined([rect(6, 6, 548, 68, 20, WOOD)], width=4)
          + plain(bottom_band(6, 6, 548, 68, 20, 22, shade(WOOD, -0.14))))
    write("GirlSpaCandles", 260, 140, outlined([rect(10, 100, 240, 26, 8, WOOD)], width=4)
          + "".join(outlined([rect(x, 100 - hgt, 36, hgt, 8, WHITE)], width=3)
                    + outlined([path(f"M{x + 18} {100 - hgt - 30}Q{x + 30} {100 - hgt - 12} {x + 18} {100 - hgt - 4}"
                                     f"Q{x + 6} {100 - hgt - 12} {x + 18} {100 - hgt - 30}Z", "#FFB627")], width=2.5)
                    for x, hgt in ((40, 50), (110, 70), (180, 40))))


def write_spa_first_part():
    bowl = outlined([path("M10 40L250 40Q244 126 130 134Q16 126 10 40Z", TEAL), ellipse(130, 40, 120, 26, TEAL)])
    bowl += plain(ellipse(130, 40, 104, 18, shade(TEAL, 0.45)),
                  path("M200 56Q206 110 140 126Q220 116 236 56Z", shade(TEAL, -0.16)))
    write("GirlSpaBowl", 260, 140, bowl)
    write("GirlSpaBowlWater", 220, 50, outlined([ellipse(110, 25, 104, 19, "#8FD8F0")], width=3)
          + plain(ellipse(80, 20, 30, 6, WHITE, 'fill-opacity="0.6"')))
    write("GirlSpaBowlDrops", 180, 40, "".join(outlined([circle(x, 20, 9, c)], width=2.5)
                                               for x, c in ((30, "#FFD23F"), (75, "#FF8FC8"), (120, "#FFD23F"),
                                                            (155, WHITE))))
    wisps = "".join(line(f"M{x} 150C{x - 30} 110 {x + 30} 80 {x} 20", colour="#B8CCD6", width=10,
                         extra='stroke-opacity="0.8"') for x in (50, 80, 110))
    write("GirlSpaSteam", 160, 160, wisps)
    jug = outlined([path("M60 30L150 30L160 60C180 100 176 160 150 180L60 180C34 160 30 100 50 60Z", "#B9E4F0"),
                    path("M50 46L10 36L20 60L52 70Z", "#B9E4F0"),
                    path("M156 60C200 60 200 130 160 140L158 122C180 118 180 80 158 78Z", "#B9E4F0")])
    jug += plain(path("M140 70C160 110 156 150 138 172L150 172C170 150 172 110 156 70Z", shade("#B9E4F0", -0.16)),
                 path("M56 90L154 90C160 120 156 150 146 172L64 172C52 150 48 120 56 90Z", "#7FCDEA",
                      'fill-opacity="0.75"'))
    write("GirlSpaJug", 200, 190, jug)
    write("GirlSpaStream", 120, 120, line("M110 10C60 14 24 50 14 110", colour="#7FCDEA", width=14)
          + line("M110 10C60 14 24 50 14 110", colour=WHITE, width=4, extra='stroke-opacity="0.6"'))
    dropper = outlined([rect(30, 50, 70, 100, 20, "#C9A7F5"), rect(46, 28, 38, 26, 8, "#FF8FC8"),
                        path("M50 30L40 6L52 4L62 28Z", "#FF8FC8")])
    dropper += plain(rect(80, 60, 14, 84, 7, shade("#C9A7F5", -0.16)), rect(40, 70, 20, 50, 8, WHITE,
                                                                          'fill-opacity="0.5"'))
    write("GirlSpaDropper", 120, 160, dropper)
    write("GirlSpaDropperDrops", 120, 90, "".join(outlined([path(f"M{x} {y - 12}Q{x + 9} {y + 2} {x} {y + 8}"
                                                                  f"Q{x - 9} {y + 2} {x} {y - 12}Z", "#FFD23F")],
                                                            width=2.5)
                                                  for x, y in ((100, 16), (72, 38), (46, 60), (22, 80))))
    write("GirlSpaPlate", 260, 80, outlined([ellipse(130, 44, 124, 32, WHITE)]) + plain(
        ellipse(130, 40, 100, 20, "#F3E6EE")))
    for i, c in enumerate(("#FF8FC8", "#FF6F91", "#FFB3C7", "#FF8FC8", "#FFA1B5")):
        write(f"GirlSpaPetal{i}", 60, 40, outlined([path("M4 20C14 2 46 2 56 20C46 38 14 38 4 20Z", c)], width=3)
              + plain(path("M12 20C24 14 40 14 50 20", shade(c, -0.15))))
    write("GirlSpaPointHand", 100, 110, pointing_hand())
    write("GirlSpaForearm", 120, 45, outlined([rect(4, 6, 96, 32, 16, SPA_SKIN), ellipse(100, 22, 18, 16, SPA_SKIN)],
                                              width=4))
    hand = outlined([rect(40, 0, 44, 110, 20, SPA_SKIN), ellipse(62, 120, 44, 36, SPA_SKIN)]
                    + [ellipse(30 + 18 * i, 150, 9, 20, SPA_SKIN) for i in range(4)], width=4)
    write("GirlSpaHandOver", 130, 180, hand)
    hand_glyph = outlined([path("M50 24C56 24 58 30 58 34L58 50L66 38C70 32 78 36 74 44L64 62"
                                "C60 74 54 80 44 80C32 80 26 70 26 58L26 40C26 34 34 34 34 40L34 50"
                                "L36 30C36 24 44 24 44 30L44 48L44 30C44 24 50 24 50 24Z", SPA_SKIN)], width=3)
    write("GirlSpaHandButton", 100, 100, disc(TEAL, hand_glyph))
    steam_glyph = "".join(line(f"M{x} 78C{x - 10} 62 {x + 10} 50 {x} 30", colour=WHITE, width=7) for x in (36, 50, 64))
    write("GirlSpaSteamButton", 100, 100, disc("#5AA9E6", steam_glyph))


def write_spa_face():
    face = bare_face()
    write_face_layer("GirlSpaBigFace", face)
    turban = outlined([path("M14 80C4 40 40 6 75 6C110 6 146 40 136 80C120 64 100 58 75 58C50 58 30 64 14 80Z",
                            TOWEL),
                       circle(118, 26, 20, TOWEL)], width=4)
    turban += plain(path("M30 50C50 34 100 34 120 50", "#E3EEF2"), path("M40 62C60 50 90 50 110 62", "#E3EEF2"))
    write("GirlSpaTurban", 150 * L.FACE_SCALE, 90 * L.FACE_SCALE, group(turban, 0, 0, L.FACE_SCALE))
    robe = outlined([path("M40 0L110 0L150 60L150 70L0 70L0 60Z", "#FFC2D6")], width=4) + plain(
        path("M60 0L75 40L90 0Z", SPA_SKIN)) + line("M60 0L75 40L90 0", width=3)
    write("GirlSpaRobe", 150 * L.FACE_SCALE, 70 * L.FACE_SCALE, group(robe, 0, 0, L.FACE_SCALE))
    # dirt, then an oily shine, over the face
    specks = "".join(draw(circle(x, y, r, "#9C7B6B", 'fill-opacity="0.55"'))
                     for x, y, r in ((40, 60, 3), (58, 50, 2), (98, 62, 3), (112, 70, 2), (34, 118, 3), (46, 130, 2),
                                     (110, 120, 3), (120, 130, 2), (70, 118, 2), (84, 146, 2), (64, 146, 3)))
    write_face_layer("GirlSpaDust", specks)
    shine = "".join(draw(ellipse(x, y, rx, ry, "#C9B18F", 'fill-opacity="0.35"'))
                    for x, y, rx, ry in ((75, 56, 22, 8), (38, 124, 10, 7), (112, 124, 10, 7), (75, 112, 6, 8)))
    write_face_layer("GirlSpaDust2", shine)
    write("GirlSpaFoam", 110, 100, outlined([circle(40, 56, 30, WHITE), circle(70, 44, 28, WHITE),
                                              circle(76, 70, 22, WHITE)], width=3, ink="#9DBAD6")
          + plain(circle(36, 46, 8, "#E4F2FC"), circle(70, 36, 6, "#E4F2FC")))
    write("GirlSpaWaterDrop", 45, 60, outlined([path("M22 4C30 20 40 30 40 40A18 17 0 0 1 4 40"
                                                     "C4 30 14 20 22 4Z", "#8FD8F0")], width=3)
          + plain(ellipse(16, 38, 4, 7, WHITE, 'fill-opacity="0.7"')))
    # the face mask paste: the face's shape, with the eyes and the mouth left free
    holes = "".join(f"M{x - 19} {y}A19 22 0 1 0 {x + 19} {y}A19 22 0 1 0 {x - 19} {y}Z" for x, y in L.EYES)
    paste = (f'<path d="M21 92A54 62 0 1 0 129 92A54 62 0 1 0 21 92Z{holes}'
             f'M58 134Q75 152 92 134Q75 126 58 134Z" fill="{PASTE}" fill-rule="evenodd" fill-opacity="0.92"/>')
    write_face_layer("GirlSpaMaskPaste", paste)
    cucumber = outlined([circle(55, 55, 48, "#7BC67E")], width=4) + plain(circle(55, 55, 38, "#CDEBB0")) + "".join(
        draw(ellipse(55 + 22 * math.cos(math.radians(a)), 55 + 22 * math.sin(math.radians(a)), 4, 6, "#F4FBE8"))
        for a in range(0, 360, 60))
    write("GirlSpaCucumber", 110, 110, cucumber)
    clock = outlined([circle(80, 80, 72, WHITE)], width=6) + "".join(
        draw(circle(80 + 58 * math.cos(math.radians(a)), 80 + 58 * math.sin(math.radians(a)), 5, INK))
        for a in range(0, 360, 30))
    write("GirlSpaWaitClock", 160, 160, clock + plain(circle(80, 80, 8, INK)))
    write("GirlSpaClockHand", 20, 60, plain(rect(5, 0, 10, 60, 5, "#F26B6B")))
    write("GirlSpaSpot", 36, 36, outlined([circle(18, 18, 12, "#F28B82")], width=2.5)
          + plain(circle(14, 14, 4, "#FFD1CC")))
    # tired lines: faint, under the eyes, between the brows, at the temples
    tired = 'stroke-opacity="0.55"'
    lines = "".join(line(f"M{x - 12} {y}Q{x} {y + 5} {x + 12} {y}", colour="#D39A82", width=1.8, extra=tired)
                    for x, y in ((50, 119), (100, 119)))
    write_face_layer("GirlSpaWrinkles", lines)
    write_face_layer("GirlSpaWrinkles2", line("M70 70Q72 75 71 79M80 70Q78 75 79 79", colour="#D39A82", width=1.8,
                                              extra=tired))
    write_face_layer("GirlSpaWrinkles2b", line("M30 106Q28 111 30 115M120 106Q122 111 120 115", colour="#D39A82",
                                               width=1.8, extra=tired))
    sheen = "".join(draw(ellipse(x, y, rx, ry, WHITE, 'fill-opacity="0.7"'))
                    for x, y, rx, ry in ((60, 52, 12, 5), (34, 116, 6, 4), (104, 116, 6, 4), (74, 108, 3, 5)))
    write_face_layer("GirlSpaOilSheen", sheen)
    write_face_layer("GirlSpaOilSheen2", "".join(draw(ellipse(x, y, 5, 3, "#FFE8B0", 'fill-opacity="0.8"'))
                                                  for x, y in ((44, 130), (106, 130), (75, 146))))
    write("GirlSpaOilDrop", 40, 50, outlined([path("M20 4C26 16 34 24 34 32A14 13 0 0 1 6 32"
                                                   "C6 24 14 16 20 4Z", OIL)], width=2.5)
          + plain(ellipse(15, 30, 3, 5, WHITE, 'fill-opacity="0.7"')))
    write("GirlSpaMassageSpot", 140, 140, "".join(draw(circle(70, 70, r, "#FFD1E1", f'fill-opacity="{o}"'))
                                                  for r, o in ((64, 0.35), (46, 0.45), (28, 0.55)))
          + line("M40 70Q70 40 100 70Q70 100 40 70", colour="#FF8FC8", width=4))


def write_spa_tools():
    write("GirlSpaTray", 480, 820, outlined([rect(8, 8, 464, 804, 44, "#FFF4E0")], width=6)
          + plain(rect(26, 26, 428, 768, 30, "#EAF7F8")))
    write("GirlSpaSoap", 110, 80, outlined([rect(6, 10, 98, 62, 26, "#FFB3C7")], width=4)
          + plain(bottom_band(6, 10, 98, 62, 26, 18, shade("#FFB3C7", -0.15)), ellipse(40, 30, 18, 7, WHITE,
                                                                                      'fill-opacity="0.6"')))
    shower = outlined([rect(60, 50, 20, 80, 9, "#B0BEC5"), path("M20 60L120 60Q116 14 70 10Q24 14 20 60Z",
                                                                 "#90CAF9")], width=4)
    shower += plain(*[circle(34 + 18 * i, 56, 4, "#5AA9E6") for i in range(5)])
    write("GirlSpaShower", 140, 130, shower)
    write("GirlSpaShowerDrip", 60, 50, "".join(outlined([path(f"M{x} {y}Q{x + 6} {y + 10} {x} {y + 14}"
                                                              f"Q{x - 6} {y + 10} {x} {y}Z", "#8FD8F0")], width=2)
                                               for x, y in ((12, 4), (30, 14), (48, 4))))
    towel = outlined([rect(6, 10, 118, 80, 14, "#AEE3E8")], width=4) + plain(
        rect(6, 60, 118, 12, 0, WHITE), rect(6, 76, 118, 6, 0, WHITE))
    write("GirlSpaTowel", 130, 100, towel)
    brush = outlined([rect(26, 6, 18, 100, 9, "#C9A7F5"), rect(20, 100, 30, 16, 6, "#B0BEC5"),
                      path("M20 114L50 114L46 150Q35 160 24 150Z", PASTE)], width=4)
    write("GirlSpaMaskBrush", 70, 160, brush)
    write("GirlSpaCotton", 90, 90, outlined([circle(45, 45, 38, WHITE)], width=4, ink="#9DBAD6")
          + plain(circle(36, 36, 10, "#EEF4F8"), circle(56, 52, 7, "#EEF4F8")))
    bud = outlined([rect(16, 20, 8, 100, 4, "#B9E4F0"), ellipse(20, 16, 12, 14, WHITE), ellipse(20, 126, 12, 14,
                                                                                                WHITE)], width=3)
    write("GirlSpaSpotTool", 40, 140, bud)
    oil = outlined([rect(14, 40, 52, 84, 16, OIL), rect(28, 16, 24, 28, 6, "#8D6E63"),
                    path("M34 18L30 2L50 2L46 18Z", "#8D6E63")], width=4)
    oil += plain(rect(50, 48, 10, 70, 5, shade(OIL, -0.16)), rect(22, 60, 12, 40, 6, WHITE, 'fill-opacity="0.5"'))
    write("GirlSpaOil", 80, 130, oil)
    fingers = [ellipse(28 + 26 * i, 44 - (8 if i in (1, 2) else 0), 12, 30, SPA_SKIN) for i in range(4)]
    write("GirlSpaMassageHand", 140, 160, outlined(fingers + [ellipse(66, 104, 50, 46, SPA_SKIN),
                                                              ellipse(118, 100, 12, 28, SPA_SKIN,
                                                                      'transform="rotate(-30 118 100)"')], width=4))
    # wax and strips
    write("GirlSpaWaxTool", 60, 160, outlined([rect(22, 60, 16, 96, 8, WOOD), rect(8, 6, 44, 64, 20, "#F7D774")],
                                               width=4) + plain(rect(12, 10, 36, 22, 11, "#FBE7A1")))
    arm = outlined([rect(6, 20, 380, 70, 35, SPA_SKIN), ellipse(400, 55, 34, 40, SPA_SKIN)], width=4)
    arm += plain(bottom_band(6, 20, 380, 70, 35, 22, shade(SPA_SKIN, -0.1)))
    write("GirlSpaArm", 440, 110, arm)
    hairs = "".join(line(f"M{x} {y}l6 -10", colour="#8D6E63", width=2.5) for x in range(30, 400, 26)
                    for y in (42, 62))
    write("GirlSpaArmHair", 440, 110, hairs)
    write("GirlSpaWax", 440, 110, plain(rect(20, 26, 380, 58, 29, "#F7D774", 'fill-opacity="0.9"')))
    strip = outlined([rect(4, 4, 62, 38, 8, WHITE)], width=3, ink="#9DBAD6")
    write("GirlSpaStripPlaced", 70, 46, strip)
    write("GirlSpaStripRubbed", 70, 46, outlined([rect(4, 4, 62, 38, 8, "#FFF0C2")], width=3, ink="#C9A85A")
          + plain(rect(12, 10, 20, 6, 3, WHITE, 'fill-opacity="0.8"')))
    write("GirlSpaStripOpen", 70, 46, outlined([rect(4, 4, 62, 38, 8, "#FFF0C2")], width=3, ink="#C9A85A")
          + "".join(line(f"M{x} 30l4 -8", colour="#8D6E63", width=2) for x in range(14, 60, 10)))
    write("GirlSpaStripHint", 30, 30, outlined([path(star_points(15, 15, 13, 6), YELLOW)], width=2.5))
    write("GirlSpaStripTool", 100, 100, outlined([circle(50, 50, 42, WHITE)], width=4, ink="#9DBAD6")
          + plain(circle(50, 50, 16, "#F7D774")) + line("M50 8L96 8", colour="#9DBAD6", width=8))
    write("GirlSpaStripRub", 100, 100, outlined([rect(14, 30, 72, 44, 20, "#FF8FC8"), rect(44, 70, 12, 28, 5,
                                                                                           "#B0BEC5")], width=4))
    write("GirlSpaRubHint", 130, 100, group(pointing_hand(), 30, 0, 0.9)
          + line("M10 50L30 50M100 50L120 50", colour="#FF6FA8", width=6))
    write("GirlSpaStripDish", 160, 80, outlined([ellipse(80, 46, 74, 28, WHITE)], width=4)
          + plain(ellipse(80, 40, 60, 16, "#F3E6EE")))
    # nails
    skin = SPA_SKIN
    hand_shapes = [ellipse(130, 190, 86, 76, skin)]
    for (x, y) in L.FINGERTIPS[:4]:
        cx, cy = 130 + x * 100, 140 - y * 100
        hand_shapes.append(path(f"M{f(cx - 17)} {f(cy)}L{f(cx - 17)} 190L{f(cx + 17)} 190L{f(cx + 17)} {f(cy)}"
                                f"A17 17 0 0 0 {f(cx - 17)} {f(cy)}Z", skin))
    tx, ty = 130 + L.FINGERTIPS[4][0] * 100, 140 - L.FINGERTIPS[4][1] * 100
    hand_shapes.append(path(f"M150 210L{f(tx - 14)} {f(ty)}A16 16 0 0 1 {f(tx + 16)} {f(ty + 8)}L196 230Z", skin))
    write("GirlSpaNailHand", 260, 280, outlined(hand_shapes, width=4))
    nw, nh = L.NAIL_SIZE
    write("GirlSpaNail", nw * 100, nh * 100, outlined([rect(3, 3, nw * 100 - 6, nh * 100 - 6, 12, NAIL)], width=2.5)
          + plain(rect(8, 8, 6, 18, 3, WHITE, 'fill-opacity="0.7"')))
    (bx, by), (bw, bh) = L.nails_box()
    blobs = ""
    for i, (x, y) in enumerate(L.nails()):
        px, py = (x - bx + bw / 2) * 100, (by - y + bh / 2) * 100
        blobs += plain(path(f"M{f(px - 14)} {f(py - 18)}L{f(px + 14)} {f(py - 14)}L{f(px + 12)} {f(py + 6)}"
                            f"L{f(px + 4)} {f(py + 2)}L{f(px)} {f(py + 16)}L{f(px - 12)} {f(py + 10)}Z", POLISH))
    write("GirlSpaNailDirt", bw * 100, bh * 100, blobs)
    write("GirlSpaNailCrack", 30, 40, line("M8 4L18 16L10 24L20 36", colour="#7A5C50", width=3))
    write("GirlSpaNailSpeck", 20, 20, plain(circle(10, 10, 6, "#8D6E63"), circle(8, 8, 2, "#B39A8E")))
    write("GirlSpaNailCircle", 60, 76, f'<ellipse cx="30" cy="38" rx="26" ry="34" fill="none" stroke="{YELLOW}" '
                                       f'stroke-width="5" stroke-dasharray="10 6"/>')
    write("GirlSpaCushion", 720, 200, outlined([rect(8, 8, 704, 184, 70, "#C9A7F5")], width=5)
          + plain(bottom_band(8, 8, 704, 184, 70, 50, shade("#C9A7F5", -0.15))))
    write("GirlSpaRemover", 90, 90, outlined([circle(45, 45, 38, "#FFE3EC")], width=4, ink="#C98BA5")
          + plain(circle(45, 45, 20, "#FFC2D6")))
    cutter = outlined([rect(30, 40, 20, 76, 8, "#B0BEC5"), path("M20 10L60 10L56 44L24 44Z", "#90A4AE")], width=4)
    write("GirlSpaCutter", 80, 120, cutter + line("M26 30L54 30", colour=WHITE, width=3))
    write("GirlSpaFile", 40, 150, outlined([rect(10, 4, 20, 142, 10, "#F48FB1")], width=4)
          + "".join(line(f"M14 {y}L26 {y + 4}", colour=shade("#F48FB1", -0.2), width=2) for y in range(14, 130, 10)))


def write_spa():
    write_spa_room()
    write_spa_first_part()
    write_spa_face()
    write_spa_tools()


def main():
    write_spa()
    write_style_scene()
    write_styles()
    write_board()
    lines = [f'    {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(ENTRIES.items())]
    CATALOG.write_text("{\n  // Written by data/gen/girl_levels_art.py: the hair style scene, the level board and the spa.\n"
                       '  "pictures": {\n' + ",\n".join(lines) + "\n  }\n}\n")
    print(f"wrote {len(ENTRIES)} pictures under {ART / FAMILY}")


if __name__ == "__main__":
    main()
