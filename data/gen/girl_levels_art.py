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


def main():
    write_style_scene()
    write_styles()
    write_board()
    lines = [f'    {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(ENTRIES.items())]
    CATALOG.write_text("{\n  // Written by data/gen/girl_levels_art.py: the hair style scene, the level board and the spa.\n"
                       '  "pictures": {\n' + ",\n".join(lines) + "\n  }\n}\n")
    print(f"wrote {len(ENTRIES)} pictures under {ART / FAMILY}")


if __name__ == "__main__":
    main()
