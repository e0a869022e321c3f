"""Drawings of the salon's and the dress-up scenes' pieces, by catalog name.

Each drawing takes the picture's viewBox width and height (100 units per
world unit) and its placeholder entry, and returns the SVG body. Small
pictograms ("glyphs") are drawn in a 100 x 100 box and placed with `put`.
"""

import math

from artlib import (BLUSH, GOLD, INK, WHITE, big_eye, bottom_band, circle, crescent, ellipse, f,
                    heart_path, line, outlined, path, plain, rect, shade, star_points)
import art_kit as K

DRAWINGS = {}


def hexa(colour):
    c = colour.lstrip("#")
    return "#" + c[:6].upper()


def put(body, x, y, size, box=100):
    """A drawing of a box x box square, placed with its top left at (x, y), size wide."""
    return f'<g transform="translate({f(x)} {f(y)}) scale({size / box:.4f})">{body}</g>'


def centred(body, w, h, frac=0.9, box=100):
    s = min(w, h) * frac
    return put(body, (w - s) / 2, (h - s) / 2, s, box)


def disc(colour, w=100, h=100):
    r = min(w, h) / 2 - 6
    cx, cy = w / 2, h / 2
    body = outlined([ellipse(cx, cy, r, r, colour)])
    body += plain(path(crescent(cx, cy, r, r, 160, 20, cy + r * 0.62), shade(colour, -0.15)))
    return body


def tile(w, h, colour, radius=0.22):
    """A rounded button or tile with its shade band."""
    r = min(w, h) * radius
    body = outlined([rect(6, 6, w - 12, h - 12, r, colour)])
    body += plain(bottom_band(6, 6, w - 12, h - 12, r, (h - 12) * 0.3, shade(colour, -0.12)))
    return body


def icon_button(name):
    """A kit icon, fitted into the button's box."""
    def draw(w, h, spec):
        return centred(K.icon_body(name), w, h, 1.0)
    return draw


def glyph_button(glyph, colour=None):
    """A round button of the placeholder's colour with a glyph in it."""
    def draw(w, h, spec):
        c = colour or hexa(spec["colour"])
        return centred(disc(c) + put(glyph(), 18, 18, 64), w, h, 1.0)
    return draw


def glyph_tile(glyph, colour=None, frac=0.78):
    """A rounded tile of the placeholder's colour with a glyph on a white round."""
    def draw(w, h, spec):
        c = colour or hexa(spec["colour"])
        s = min(w, h) * frac
        back = plain(circle(w / 2, h / 2 - 3, s / 2, WHITE, 'fill-opacity="0.85"'))
        return tile(w, h, c) + back + put(glyph(), (w - s * 0.84) / 2, (h - s * 0.84) / 2 - 3, s * 0.84)
    return draw


def glyph_picture(glyph, frac=1.0):
    def draw(w, h, spec):
        return centred(glyph(), w, h, frac)
    return draw


# ---- glyphs: 100 x 100 pictograms --------------------------------------------------

def g_tub():
    body = outlined([path("M10 44L90 44L86 66C82 80 70 86 50 86C30 86 18 80 14 66Z", WHITE),
                     rect(22, 80, 10, 12, 4, GOLD), rect(68, 80, 10, 12, 4, GOLD)], width=3.5)
    body += plain(rect(8, 38, 84, 10, 5, "#8FD3F4"))
    body += outlined([circle(34, 32, 9, "#D9F3FF"), circle(52, 24, 12, "#D9F3FF"), circle(70, 32, 8, "#D9F3FF")], width=3)
    return body


def g_comb():
    teeth = "".join(f"M{x} 52L{x} 78" for x in range(22, 84, 8))
    return (outlined([rect(14, 34, 72, 20, 8, "#FF8FC8")], width=3.5) + line(teeth, colour=INK, width=9)
            + line(teeth, colour="#FF8FC8", width=4))


def g_horseshoe():
    d = "M22 86L22 46C22 26 34 14 50 14C66 14 78 26 78 46L78 86L62 86L62 46C62 36 57 30 50 30C43 30 38 36 38 46L38 86Z"
    body = outlined([path(d, "#B0BEC5")], width=3.5)
    for (x, y) in ((30, 74), (30, 56), (70, 74), (70, 56)):
        body += plain(circle(x, y, 3.2, INK))
    return body


def g_tooth():
    d = "M28 20C40 14 46 22 50 22C54 22 60 14 72 20C84 28 80 48 74 62C70 74 68 88 62 88C56 88 56 70 50 70C44 70 44 88 38 88C32 88 30 74 26 62C20 48 16 28 28 20Z"
    return outlined([path(d, WHITE)], width=3.5) + plain(circle(38, 32, 5, "#D9F3FF"))


def g_lipstick(colour="#E53935"):
    body = outlined([rect(34, 52, 32, 38, 5, GOLD), path(f"M38 54L38 26L62 14L62 54Z", colour)], width=3.5)
    body += plain(rect(34, 64, 32, 6, 2, shade(GOLD, -0.2)))
    return body


def g_steam():
    return outlined([circle(34, 58, 18, WHITE), circle(56, 44, 22, WHITE), circle(72, 62, 15, WHITE)], width=3.5) \
        + line("M30 30Q36 22 30 14M50 18Q56 10 50 4", colour=WHITE, width=5)


def g_finger():
    hand = path("M40 90L40 40C40 30 54 30 54 40L54 56C62 52 70 54 72 60C78 58 84 62 84 70L84 78C84 86 78 92 70 92Z",
                "#FFD1B3")
    return outlined([hand], width=3.5) + line("M28 28L20 20M47 18L47 8M66 28L74 20", colour=WHITE, width=5)


def g_butterfly(colour="#F06292"):
    wings = [ellipse(30, 36, 22, 20, colour), ellipse(70, 36, 22, 20, colour), ellipse(34, 68, 16, 14, colour),
             ellipse(66, 68, 16, 14, colour)]
    body = outlined(wings, width=3.5) + outlined([ellipse(50, 52, 6, 30, INK)], width=1)
    body += plain(circle(30, 36, 7, WHITE, 'fill-opacity="0.7"'), circle(70, 36, 7, WHITE, 'fill-opacity="0.7"'))
    return body


def g_bracelet(colour=GOLD):
    body = outlined([ellipse(50, 54, 38, 26, colour)], width=3.5) + plain(ellipse(50, 54, 26, 14, WHITE))
    body += line("M13 54A38 26 0 0 0 87 54", colour=INK, width=3)
    for a in range(200, 341, 35):
        x, y = 50 + 32 * math.cos(math.radians(a)), 54 + 20 * math.sin(math.radians(a))
        body += outlined([circle(x, y, 6, "#FF4F7B")], width=2.5)
    return body


def g_polish(colour="#9575CD"):
    body = outlined([rect(40, 10, 20, 34, 5, INK), path("M26 48C26 40 74 40 74 48L74 82C74 90 26 90 26 82Z", colour)],
                    width=3)
    body += plain(rect(32, 52, 8, 26, 4, WHITE, 'fill-opacity="0.6"'))
    return body


def g_pony_head(coat="#FF9ECF", mane="#C2185B"):
    head = [ellipse(48, 50, 30, 32, coat), ellipse(66, 66, 24, 18, coat), path("M30 26L38 6L48 22Z", coat)]
    body = outlined([path("M22 30C10 44 12 70 24 84C22 66 28 50 34 40Z", mane)], width=3)
    body += outlined(head, width=3.5)
    body += outlined([path("M30 22C40 10 58 12 62 24C52 22 44 26 36 34Z", mane)], width=3)
    body += big_eye(54, 46, 9, 11, "#8E3B8A", look=(1, 2))
    body += plain(circle(80, 66, 2.5, INK)) + line("M64 76Q72 80 80 76", width=2.5)
    return body


def g_girl_head(skin="#FFE0C7", hair="#8B5A2B"):
    body = outlined([circle(50, 52, 40, hair), ellipse(50, 80, 40, 14, hair)], width=3.5)
    body += outlined([ellipse(50, 56, 28, 30, skin)], width=3.5)
    body += plain(path("M22 52C20 28 36 18 50 18C64 18 80 28 78 52C70 40 60 36 50 36C40 36 30 40 22 52Z", hair))
    body += big_eye(39, 58, 7, 8, "#3A8FD8", look=(1, 1), lashes=False)
    body += big_eye(61, 58, 7, 8, "#3A8FD8", look=(1, 1), lashes=False)
    body += line("M42 74Q50 80 58 74", width=2.5)
    body += plain(ellipse(32, 70, 5, 3, BLUSH, 'fill-opacity="0.6"'), ellipse(68, 70, 5, 3, BLUSH, 'fill-opacity="0.6"'))
    return body


def g_brush(colour="#FF8FB8"):
    body = outlined([rect(44, 40, 12, 52, 6, "#A1887F"), rect(40, 34, 20, 12, 3, "#CFD8DC"),
                     path("M40 36C36 22 42 8 50 6C58 8 64 22 60 36Z", colour)], width=3)
    return body


def g_star(colour=GOLD):
    return outlined([path(star_points(50, 54, 42, 18), colour)], width=3.5) + plain(circle(40, 40, 5, WHITE))


def g_heart(colour="#FF4081"):
    return outlined([path(heart_path(50, 52, 36), colour)], width=3.5) + plain(circle(36, 36, 6, WHITE))


def g_flower(colour="#7C4DFF"):
    petals = [circle(50 + 22 * math.cos(math.radians(a)), 50 + 22 * math.sin(math.radians(a)), 16, colour)
              for a in range(-90, 270, 72)]
    return outlined(petals, width=3.5) + outlined([circle(50, 50, 12, "#FFD23F")], width=3)


def g_palette(colour="#9575CD"):
    body = outlined([ellipse(50, 52, 42, 32, "#F5E6D3")], width=3.5)
    for (x, y, c) in ((30, 44, colour), (50, 34, shade(colour, 0.4)), (70, 44, shade(colour, -0.25)),
                      (62, 66, "#FF8FB8")):
        body += outlined([circle(x, y, 9, c)], width=2.5)
    return body


def g_eye(lid="#CE93D8", under=False):
    body = outlined([path("M10 52Q50 14 90 52Q50 90 10 52Z", WHITE)], width=3.5)
    body += plain(circle(50, 52, 17, "#3F6FD8"), circle(50, 52, 9, INK), circle(45, 46, 5, WHITE))
    if under:
        body += line("M16 60Q50 88 84 60", colour=lid, width=8)
    else:
        body += line("M14 46Q50 10 86 46", colour=lid, width=9)
    return body


def g_liner():
    body = outlined([path("M10 54Q50 20 90 54Q50 86 10 54Z", WHITE)], width=3.5)
    body += plain(circle(50, 54, 15, "#3F6FD8"), circle(50, 54, 8, INK), circle(45, 49, 4, WHITE))
    body += line("M10 52Q50 18 90 52L98 42", colour=INK, width=6)
    return body


def g_lashes():
    body = outlined([path("M12 60Q50 26 88 60Q50 90 12 60Z", WHITE)], width=3.5)
    body += plain(circle(50, 60, 14, "#3F6FD8"), circle(50, 60, 7, INK))
    body += line("M22 48L14 34M36 40L32 24M50 37L50 20M64 40L68 24M78 48L86 34", width=5)
    return body


def g_hoof(colour="#F50057"):
    return outlined([rect(30, 10, 40, 48, 12, "#FF9ECF"), path("M22 56L78 56L84 88L16 88Z", colour)], width=3.5) \
        + plain(rect(26, 62, 14, 6, 3, WHITE, 'fill-opacity="0.6"'))


def g_sock(colour="#90CAF9"):
    d = "M34 10L66 10L66 58C66 64 70 68 78 70C90 73 92 88 80 90L42 90C30 90 34 74 34 66Z"
    return outlined([path(d, colour)], width=3.5) + plain(rect(34, 10, 32, 12, 0, WHITE),
                                                           rect(34, 36, 32, 6, 0, WHITE, 'fill-opacity="0.7"'))


def g_lens(colour="#1E88E5"):
    return outlined([circle(50, 50, 38, colour)], width=3.5) + plain(circle(50, 50, 18, INK), circle(40, 38, 9, WHITE),
                                                                       circle(62, 62, 4, WHITE))


def g_nosepin(colour="#FFD700"):
    return outlined([circle(50, 50, 30, colour)], width=3.5) + plain(path(star_points(50, 51, 20, 9), WHITE))


def g_cap(colour="#E91E63"):
    return outlined([path("M18 64C18 34 34 20 52 20C70 20 82 34 82 64Z", colour),
                     path("M60 58L96 62Q96 72 84 72L60 70Z", shade(colour, -0.2))], width=3.5) \
        + plain(circle(52, 18, 6, WHITE))


def g_dress(colour="#FF80AB"):
    d = "M38 12L62 12L60 36C76 48 84 70 88 88L12 88C16 70 24 48 40 36Z"
    return outlined([path(d, colour)], width=3.5) + plain(rect(38, 34, 24, 6, 3, WHITE),
                                                           path(heart_path(50, 60, 8), WHITE))


def g_earring(colour="#FFD700"):
    return outlined([circle(50, 20, 8, colour), path("M50 28L66 56L50 88L34 56Z", colour)], width=3.5) \
        + plain(path("M50 40L58 56L50 72L42 56Z", WHITE, 'fill-opacity="0.6"'))


def g_glasses(colour="#212121"):
    body = line("M20 40Q50 28 80 40", colour=colour, width=6)
    body += outlined([ellipse(28, 54, 20, 16, colour), ellipse(72, 54, 20, 16, colour)], width=3)
    body += plain(ellipse(28, 54, 14, 10, "#8FD3F4"), ellipse(72, 54, 14, 10, "#8FD3F4"),
                  circle(22, 50, 4, WHITE), circle(66, 50, 4, WHITE))
    return body


def g_headphones(colour="#F44336"):
    body = line("M22 60C22 22 78 22 78 60", colour=INK, width=14) + line("M22 60C22 22 78 22 78 60", colour=colour,
                                                                          width=8)
    body += outlined([rect(10, 52, 22, 32, 9, colour), rect(68, 52, 22, 32, 9, colour)], width=3.5)
    return body


def g_horn(colour="#FFF59D"):
    body = outlined([path("M36 90L50 8L64 90Z", colour)], width=3.5)
    body += line("M40 72L60 64M43 54L57 48M46 36L54 32", colour=shade(colour, -0.3), width=3)
    return body


def g_wand(colour="#FFEB3B"):
    return outlined([rect(46, 40, 8, 54, 4, "#A1887F"), path(star_points(50, 30, 26, 11), colour)], width=3.5)


def g_sticker(colour="#FF6D00"):
    return outlined([path(star_points(50, 52, 42, 30, n=8), colour)], width=3.5) \
        + plain(path(heart_path(50, 52, 14), WHITE))


def g_necklace(colour="#FFD700"):
    body = line("M14 24Q50 80 86 24", colour=INK, width=7) + line("M14 24Q50 80 86 24", colour=colour, width=3)
    for t in (0.2, 0.35, 0.65, 0.8):
        x = 14 + 72 * t
        y = 24 + 2 * 28 * t * (1 - t) * 2
        body += outlined([circle(x, y, 5, colour)], width=2)
    body += outlined([path(heart_path(50, 64, 14), "#FF4F7B")], width=3)
    return body


def g_shoe(colour="#D81B60"):
    return outlined([path("M16 50C16 36 40 36 48 50L80 56C90 58 92 74 84 76L18 76C14 76 14 70 16 50Z", colour),
                     rect(16, 74, 22, 14, 3, shade(colour, -0.3))], width=3.5) \
        + plain(circle(56, 60, 5, WHITE))


def g_tail(colour="#E040FB"):
    d = "M60 8C80 18 82 40 70 58C62 72 66 84 76 92C56 94 40 84 38 66C36 50 48 40 46 26C44 16 50 8 60 8Z"
    return outlined([path(d, colour)], width=3.5) + plain(
        path("M56 16C64 26 62 40 54 52C48 62 48 74 54 84C44 76 44 62 48 50C54 38 58 28 56 16Z", shade(colour, 0.4)))


def g_wings(colour="#E1F5FE"):
    w = [path("M50 56C40 20 16 10 8 22C2 34 16 52 30 58C18 64 14 80 24 86C36 90 46 74 50 62Z", colour),
         path("M50 56C60 20 84 10 92 22C98 34 84 52 70 58C82 64 86 80 76 86C64 90 54 74 50 62Z", colour)]
    return outlined(w, width=3.5) + plain(circle(30, 32, 6, WHITE), circle(70, 32, 6, WHITE))


def g_bridle(colour="#8D6E63"):
    body = line("M20 30L20 70Q50 90 80 70L80 30", colour=INK, width=14)
    body += line("M20 30L20 70Q50 90 80 70L80 30", colour=colour, width=8)
    body += line("M20 48L80 48", colour=INK, width=12) + line("M20 48L80 48", colour=colour, width=6)
    body += outlined([circle(20, 48, 8, GOLD), circle(80, 48, 8, GOLD), path(heart_path(50, 20, 12), "#FF4F7B")], width=3)
    return body


def g_cart():
    body = outlined([path("M10 30L90 30L82 66L20 66Z", "#FFB74D")], width=3.5)
    body += outlined([circle(30, 78, 10, "#5D4037"), circle(72, 78, 10, "#5D4037")], width=3)
    body += plain(path(heart_path(50, 46, 10), WHITE))
    return body


def g_scissors():
    body = outlined([circle(28, 74, 14, "#FF8FC8"), circle(72, 74, 14, "#FF8FC8")], width=3.5)
    body += plain(circle(28, 74, 7, WHITE), circle(72, 74, 7, WHITE))
    body += outlined([path("M34 62L66 10L72 14L44 66Z", "#CFD8DC"), path("M66 62L34 10L28 14L56 66Z", "#CFD8DC")],
                     width=3)
    body += plain(circle(50, 38, 4, INK))
    return body


def g_dryer(colour="#F06292"):
    body = outlined([path("M20 30C20 16 30 12 44 12L70 16L70 52L44 56C30 56 20 48 20 30Z", colour),
                     rect(36, 50, 16, 40, 7, shade(colour, -0.15)),
                     rect(70, 20, 14, 28, 4, "#CFD8DC")], width=3.5)
    body += plain(circle(40, 32, 8, WHITE, 'fill-opacity="0.7"'))
    body += line("M90 24L98 22M90 34L99 34M90 44L98 46", colour="#8FD3F4", width=3.5)
    return body


def g_bottle(colour="#B388FF", cap="#FFFFFF", pump=True):
    body = outlined(([rect(44, 6, 12, 12, 3, cap), rect(42, 4, 26, 6, 3, cap)] if pump else [])
                    + [rect(38, 16, 24, 14, 4, cap),
                       path("M24 40C24 32 76 32 76 40L76 86C76 92 24 92 24 86Z", colour)], width=3.5)
    body += plain(path(heart_path(50, 62, 11), WHITE), rect(30, 42, 7, 36, 3.5, WHITE, 'fill-opacity="0.5"'))
    return body


def g_dropper(colour="#F5B041"):
    body = outlined([rect(44, 4, 12, 22, 5, "#6D4C41"), rect(38, 22, 24, 12, 3, "#6D4C41"),
                     path("M28 44C28 36 72 36 72 44L72 86C72 92 28 92 28 86Z", colour)], width=3.5)
    body += plain(path("M50 50C58 62 62 68 62 74C62 81 56 86 50 86C44 86 38 81 38 74C38 68 42 62 50 50Z",
                       shade(colour, 0.45)))
    return body


def g_spray(colour="#81C784"):
    body = outlined([rect(40, 10, 26, 14, 4, WHITE), path("M60 14L80 12L80 22L62 22Z", WHITE),
                     rect(44, 22, 16, 12, 3, WHITE),
                     path("M28 44C28 36 76 36 76 44L76 86C76 92 28 92 28 86Z", colour)], width=3.5)
    body += outlined([path("M52 76C40 70 38 56 48 48C52 58 58 62 52 76Z", "#2E7D32")], width=2.5)
    body += line("M86 8L94 4M88 18L98 18", colour="#8FD3F4", width=3.5)
    return body


def g_sponge(colour="#FFE066"):
    body = outlined([rect(12, 24, 76, 52, 18, colour)], width=3.5)
    body += plain(bottom_band(12, 24, 76, 52, 18, 14, shade(colour, -0.15)))
    for (x, y, r) in ((30, 42, 5), (50, 36, 4), (66, 48, 6), (38, 60, 4), (58, 64, 3.5), (74, 34, 3)):
        body += plain(circle(x, y, r, shade(colour, -0.25)))
    return body


def g_shower(colour="#4FC3F7"):
    body = outlined([path("M22 88L34 46L44 48L34 90Z", colour), path("M26 40C30 14 70 8 84 28L44 54Z", colour)],
                    width=3.5)
    for (x, y) in ((58, 62), (70, 54), (80, 46), (66, 74), (80, 66), (90, 58)):
        body += plain(circle(x, y, 3.5, "#8FD3F4"))
    return body


def g_towel(colour="#80CBC4"):
    body = outlined([rect(10, 52, 80, 28, 8, colour), rect(14, 30, 72, 26, 8, shade(colour, 0.25)),
                     rect(18, 10, 64, 24, 8, colour)], width=3.5)
    body += plain(rect(18, 18, 64, 5, 0, WHITE), rect(10, 62, 80, 5, 0, WHITE))
    return body


def g_towel_open(colour="#80CBC4"):
    body = outlined([rect(8, 12, 84, 76, 10, colour)], width=3.5)
    body += plain(rect(8, 26, 84, 7, 0, WHITE), rect(8, 66, 84, 7, 0, WHITE))
    body += line("M16 90L16 96M28 90L28 96M40 90L40 96M52 90L52 96M64 90L64 96M76 90L76 96M88 90L88 96", width=3)
    return body


def g_tweezers():
    body = outlined([path("M46 8L54 8L60 80L54 92L48 84Z", "#B0BEC5"), path("M46 8L54 8L42 84L34 92L36 80Z", "#CFD8DC")],
                    width=3)
    return body


def g_mask_jar(colour="#9CCC65"):
    body = outlined([rect(18, 36, 64, 50, 10, WHITE), rect(14, 24, 72, 16, 6, colour)], width=3.5)
    body += outlined([path("M30 40C30 28 70 28 70 40Z", colour)], width=2.5)
    body += plain(path(heart_path(50, 62, 12), colour))
    return body


def g_hand_glove(colour="#FFD1B3"):
    d = ("M30 92L30 48C30 42 38 42 38 48L38 20C38 12 48 12 48 20L48 14C48 6 58 6 58 14L58 22C58 14 68 14 68 22"
         "L68 32C68 24 78 24 78 32L78 64C78 80 68 92 54 92Z")
    return outlined([path(d, colour)], width=3.5) + plain(circle(56, 66, 10, shade(colour, -0.1)))


def g_steamer(colour="#B0BEC5"):
    body = outlined([rect(14, 40, 56, 46, 12, colour), path("M66 50L88 40L90 52L70 62Z", colour),
                     rect(30, 30, 24, 12, 4, shade(colour, -0.2))], width=3.5)
    body += plain(circle(42, 62, 10, WHITE, 'fill-opacity="0.7"'))
    body += outlined([circle(86, 26, 7, WHITE), circle(94, 16, 5, WHITE)], width=2.5)
    return body


def g_mist_machine(colour="#80DEEA"):
    body = outlined([rect(12, 40, 76, 46, 14, colour), rect(36, 26, 28, 16, 6, shade(colour, -0.2))], width=3.5)
    body += outlined([circle(40, 14, 8, WHITE), circle(56, 10, 9, WHITE), circle(68, 18, 6, WHITE)], width=2.5)
    body += plain(circle(50, 62, 10, WHITE, 'fill-opacity="0.7"'))
    return body


def g_pliers(colour="#B0BEC5"):
    body = outlined([path("M44 50L36 94L44 96L52 56Z", "#E57373"), path("M56 50L64 94L56 96L48 56Z", "#E57373"),
                     path("M42 8L50 46L58 8L54 6L50 30L46 6Z", colour)], width=3)
    body += plain(circle(50, 50, 5, INK))
    return body


def g_scoop(colour="#FFB74D"):
    return outlined([rect(44, 40, 12, 56, 6, "#8D6E63"), path("M24 10L76 10L72 42C70 50 30 50 28 42Z", colour)],
                    width=3.5)


def g_pick(colour="#90A4AE"):
    return outlined([rect(42, 36, 16, 60, 7, "#E57373"), path("M50 38C50 20 58 10 72 8L74 14C64 16 58 24 58 38Z",
                                                               colour)], width=3.5)


def g_shovel(colour="#AED581"):
    return outlined([rect(45, 6, 10, 50, 5, "#8D6E63"), rect(36, 4, 28, 10, 5, "#8D6E63"),
                     path("M28 54L72 54L70 82C64 94 36 94 30 82Z", colour)], width=3.5)


def g_cloth(colour="#4DD0E1"):
    d = "M12 30C30 18 50 34 70 24C80 20 88 24 88 30L88 74C70 84 50 66 30 76C20 80 12 78 12 72Z"
    return outlined([path(d, colour)], width=3.5) + line("M24 44Q50 52 76 40M24 60Q50 68 76 56",
                                                          colour=shade(colour, 0.4), width=4)


def g_file(colour="#BDBDBD"):
    body = outlined([rect(36, 4, 28, 66, 10, colour), rect(40, 66, 20, 30, 8, "#FF8FC8")], width=3.5)
    body += line("M42 16L58 22M42 28L58 34M42 40L58 46M42 52L58 58", colour=shade(colour, -0.3), width=3)
    return body


def g_nails(colour="#CFD8DC"):
    body = outlined([rect(8, 40, 84, 46, 12, "#8D6E63")], width=3.5)
    for x in (26, 42, 58, 74):
        body += outlined([rect(x - 3, 18, 6, 34, 2, colour), rect(x - 8, 14, 16, 6, 3, colour)], width=2.5)
    return body


def g_hammer():
    return outlined([rect(44, 34, 12, 60, 6, "#A1887F"), rect(18, 12, 64, 26, 8, "#90A4AE")], width=3.5) \
        + plain(rect(18, 30, 64, 8, 0, shade("#90A4AE", -0.2)))


def g_foam(colour="#E9D8FF"):
    return outlined([circle(32, 62, 22, colour), circle(56, 40, 26, colour), circle(74, 64, 18, colour),
                     circle(50, 72, 18, colour)], width=3) + plain(circle(48, 32, 6, WHITE), circle(26, 56, 4, WHITE),
                                                                   circle(70, 58, 4, WHITE))


def g_drop(colour="#5FB8F0"):
    d = "M50 6C62 30 80 48 80 66C80 84 66 94 50 94C34 94 20 84 20 66C20 48 38 30 50 6Z"
    return outlined([path(d, colour)], width=4) + plain(ellipse(38, 62, 6, 12, WHITE, 'fill-opacity="0.8"'))


def g_frizz(colour="#A87A5A"):
    d = ("M10 84C14 66 6 54 18 44C14 30 26 22 34 30C34 14 50 8 56 22C62 10 80 14 76 30C90 28 96 46 84 54"
         "C94 64 88 80 76 80C72 92 56 92 50 82C42 92 24 92 10 84Z")
    body = outlined([path(d, colour)], width=3.5)
    body += line("M26 62Q34 46 30 36M46 70Q52 50 46 30M64 68Q70 52 66 36M78 66Q84 56 80 46",
                 colour=shade(colour, -0.3), width=3.5)
    return body


def g_curls(colour="#C2185B"):
    body = ""
    for x in (28, 50, 72):
        body += line(f"M{x} 10C{x - 16} 22 {x + 16} 34 {x} 46C{x - 16} 58 {x + 16} 70 {x} 82", colour=INK, width=14)
        body += line(f"M{x} 10C{x - 16} 22 {x + 16} 34 {x} 46C{x - 16} 58 {x + 16} 70 {x} 82", colour=colour, width=8)
    return body


def g_wavy(colour="#C2185B"):
    body = ""
    for x in (30, 50, 70):
        d = f"M{x} 8Q{x - 12} 28 {x} 48Q{x + 12} 68 {x} 92"
        body += line(d, colour=INK, width=14) + line(d, colour=colour, width=8)
    return body


def g_straight(colour="#C2185B"):
    body = ""
    for x in (30, 50, 70):
        d = f"M{x} 10L{x} 90"
        body += line(d, colour=INK, width=14) + line(d, colour=colour, width=8)
    return body


def g_toolbox(colour="#E57373"):
    body = outlined([rect(6, 8, 88, 84, 12, colour)], width=3.5)
    body += plain(bottom_band(6, 8, 88, 84, 12, 22, shade(colour, -0.12)), rect(6, 30, 88, 8, 0, shade(colour, -0.2)),
                  rect(42, 24, 16, 18, 4, GOLD))
    return body


def box_lid(w, h, spec):
    colour = hexa(spec["colour"])
    body = outlined([rect(4, 4, w - 8, h - 8, (h - 8) / 2, colour)], width=3.5)
    return body + plain(rect(w * 0.1, h * 0.3, w * 0.8, h * 0.2, h * 0.1, shade(colour, 0.3)))


def g_bin(colour="#00897B"):
    body = outlined([path("M14 14L86 14L80 92L20 92Z", colour)], width=3.5)
    body += line("M36 28L38 80M50 28L50 80M64 28L62 80", colour=shade(colour, -0.25), width=5)
    return body


def g_door(colour="#A1887F"):
    body = outlined([rect(16, 6, 68, 90, 12, colour)], width=3.5)
    body += plain(rect(26, 16, 48, 30, 6, shade(colour, -0.12)), rect(26, 54, 48, 34, 6, shade(colour, -0.12)))
    body += outlined([circle(70, 52, 5, GOLD)], width=2)
    return body


def g_wax(colour="#FFE0B2"):
    return outlined([rect(6, 26, 88, 48, 10, colour)], width=3.5) + plain(
        rect(6, 26, 20, 48, 8, shade(colour, -0.15)), rect(30, 36, 56, 10, 5, WHITE, 'fill-opacity="0.6"'))


def g_pointing(colour="#FFD1B3"):
    d = "M8 40L56 40C64 40 64 52 56 52L70 52C78 52 78 62 70 62L66 62C74 62 74 72 66 72L40 72C24 72 16 64 16 56L8 56Z"
    return outlined([path(d, colour)], width=3.5)


# ---- pictures ------------------------------------------------------------------------

def tool(glyph, **kw):
    """A tool picture: its glyph filling the box, in the placeholder's colour."""
    def draw(w, h, spec):
        g = glyph(hexa(spec["colour"]), **kw) if glyph_takes_colour(glyph) else glyph()
        return centred(g, w, h, 1.0)
    return draw


def glyph_takes_colour(glyph):
    return glyph.__code__.co_argcount > 0


def stretched(glyph, colour_from_spec=True):
    """A glyph stretched over the whole box (for long or flat pieces)."""
    def draw(w, h, spec):
        g = glyph(hexa(spec["colour"])) if colour_from_spec and glyph_takes_colour(glyph) else glyph()
        return f'<g transform="scale({w / 100:.4f} {h / 100:.4f})">{g}</g>'
    return draw


def tub(w, h, spec):
    body = outlined([path(f"M10 {h * 0.3}L{w - 10} {h * 0.3}L{w - 24} {h * 0.78}C{w - 40} {h * 0.94} 40 {h * 0.94} 24 "
                          f"{h * 0.78}Z", WHITE),
                     rect(w * 0.16, h * 0.8, w * 0.08, h * 0.18, 8, GOLD), rect(w * 0.76, h * 0.8, w * 0.08, h * 0.18, 8,
                                                                                  GOLD)])
    body += plain(rect(4, h * 0.24, w - 8, h * 0.12, h * 0.06, "#FFC4DD"))
    body += outlined([rect(4, h * 0.24, w - 8, h * 0.12, h * 0.06, "#FFC4DD")])
    body += plain(path(f"M30 {h * 0.5}Q{w / 2} {h * 0.62} {w - 30} {h * 0.5}L{w - 40} {h * 0.74}Q{w / 2} {h * 0.84} 40 "
                       f"{h * 0.74}Z", shade(WHITE, -0.08)))
    body += plain(path(heart_path(w / 2, h * 0.56, 16), "#FF8FC8"))
    return body


def big_button(glyph):
    """An activity button: a big tile with a picture on it."""
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        s = min(w, h) * 0.78
        return tile(w, h, c) + plain(ellipse(w / 2, h / 2 - 4, s * 0.62, s * 0.5, WHITE, 'fill-opacity="0.85"')) \
            + put(glyph(), (w - s) / 2, (h - s) / 2 - 4, s)
    return draw


def design_tile(pattern):
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        body = outlined([path(f"M{w * 0.14} {h * 0.96}L{w * 0.14} {h * 0.48}C{w * 0.14} {h * 0.2} {w * 0.3} {h * 0.04} "
                              f"{w / 2} {h * 0.04}C{w * 0.7} {h * 0.04} {w * 0.86} {h * 0.2} {w * 0.86} {h * 0.48}"
                              f"L{w * 0.86} {h * 0.96}L{w * 0.64} {h * 0.96}L{w * 0.64} {h * 0.5}C{w * 0.64} {h * 0.34} "
                              f"{w * 0.58} {h * 0.26} {w / 2} {h * 0.26}C{w * 0.42} {h * 0.26} {w * 0.36} {h * 0.34} "
                              f"{w * 0.36} {h * 0.5}L{w * 0.36} {h * 0.96}Z", c)], width=8)
        return body + pattern(w, h)
    return draw


def pat_hearts(w, h):
    return "".join(plain(path(heart_path(x, y, 14), WHITE)) for x, y in ((w * 0.25, h * 0.6), (w * 0.3, h * 0.3),
                                                                           (w * 0.7, h * 0.3), (w * 0.75, h * 0.6),
                                                                           (w * 0.25, h * 0.85), (w * 0.75, h * 0.85)))


def pat_stars(w, h):
    return "".join(plain(path(star_points(x, y, 18, 8), WHITE)) for x, y in ((w * 0.25, h * 0.6), (w * 0.3, h * 0.3),
                                                                              (w * 0.7, h * 0.3), (w * 0.75, h * 0.6),
                                                                              (w * 0.25, h * 0.86), (w * 0.75, h * 0.86)))


def pat_rainbow(w, h):
    out = ""
    for i, c in enumerate(("#FF6B6B", "#FFD23F", "#7EE081", "#5AA9E6")):
        r = w * (0.33 - i * 0.04)
        out += line(f"M{f(w / 2 - r)} {f(h * 0.9)}L{f(w / 2 - r)} {f(h * 0.48)}A{f(r)} {f(r * 1.1)} 0 0 1 {f(w / 2 + r)} "
                    f"{f(h * 0.48)}L{f(w / 2 + r)} {f(h * 0.9)}", colour=c, width=10)
    return out


def pat_flowers(w, h):
    out = ""
    for x, y in ((w * 0.25, h * 0.62), (w * 0.32, h * 0.3), (w * 0.68, h * 0.3), (w * 0.75, h * 0.62),
                 (w * 0.25, h * 0.88), (w * 0.75, h * 0.88)):
        out += "".join(plain(circle(x + 9 * math.cos(math.radians(a)), y + 9 * math.sin(math.radians(a)), 7, WHITE))
                       for a in range(0, 360, 72))
        out += plain(circle(x, y, 5, GOLD))
    return out


def pat_dots(w, h):
    return "".join(plain(circle(x, y, 9, WHITE)) for x, y in ((w * 0.22, h * 0.5), (w * 0.3, h * 0.28), (w / 2, h * 0.14),
                                                               (w * 0.7, h * 0.28), (w * 0.78, h * 0.5),
                                                               (w * 0.24, h * 0.75), (w * 0.76, h * 0.75),
                                                               (w * 0.24, h * 0.92), (w * 0.76, h * 0.92)))


def pat_glitter(w, h):
    return "".join(plain(path(star_points(x, y, r, r * 0.35, n=4), WHITE))
                   for x, y, r in ((w * 0.24, h * 0.6, 12), (w * 0.3, h * 0.3, 9), (w / 2, h * 0.14, 10),
                                   (w * 0.7, h * 0.3, 12), (w * 0.76, h * 0.6, 9), (w * 0.25, h * 0.86, 10),
                                   (w * 0.75, h * 0.86, 12)))


def slot(w, h, spec):
    c = hexa(spec["colour"])
    r = min(w, h) * 0.4
    return plain(rect(4, 4, w - 8, h - 8, r, c, 'fill-opacity="0.35"')) + \
        f'<rect x="4" y="4" width="{f(w - 8)}" height="{f(h - 8)}" rx="{f(r)}" fill="none" stroke="{c}" ' \
        f'stroke-width="3" stroke-dasharray="8 6"/>'


def bracelet_band(beads):
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        body = outlined([rect(4, 4, w - 8, h - 8, (h - 8) / 2, c)], width=3)
        n = 7
        for i in range(n):
            x = 14 + (w - 28) * i / (n - 1)
            body += beads(x, h / 2, h * 0.26, i)
        return body
    return draw


def bead_pearl(x, y, r, i):
    return plain(circle(x, y, r, WHITE), circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#E3E3F0"))


def bead_gold(x, y, r, i):
    return plain(circle(x, y, r * 0.8, shade(GOLD, -0.2)), circle(x - r * 0.25, y - r * 0.25, r * 0.3, WHITE))


def bead_rainbow(x, y, r, i):
    c = ("#FF6B6B", "#FFB347", "#FFD23F", "#7EE081", "#5AA9E6", "#7E57C2", "#FF8FC8")[i % 7]
    return plain(circle(x, y, r, c))


def bead_heart(x, y, r, i):
    return plain(path(heart_path(x, y, r), WHITE))


def name_tag(glyph):
    def draw(w, h, spec):
        body = outlined([rect(6, 6, w - 12, h - 12, (h - 12) / 2, WHITE)], width=4)
        s = h * 0.72
        return body + put(glyph(), w / 2 - s / 2, (h - s) / 2, s) + plain(
            path(heart_path(w * 0.16, h / 2, h * 0.16), "#FF8FB8"), path(heart_path(w * 0.84, h / 2, h * 0.16), "#FF8FB8"))
    return draw


def chooser_card(glyph):
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        s = min(w, h) * 0.8
        return tile(w, h, c, 0.16) + plain(circle(w / 2, h / 2 - 4, s / 2, WHITE, 'fill-opacity="0.85"')) + \
            put(glyph(), (w - s * 0.9) / 2, (h - s * 0.9) / 2 - 4, s * 0.9)
    return draw


def makeup_tool(glyph):
    """A make-up tool standing upright: 0.7 x 1.8."""
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        s = w
        handle = outlined([rect(w * 0.3, h * 0.42, w * 0.4, h * 0.54, w * 0.18, shade(c, 0.55))], width=4)
        return handle + put(glyph(c), 0, h * 0.02, s)
    return draw


def c(fn, colour):
    """A glyph with a fixed colour."""
    return lambda: fn(colour)


# Buttons that are kit icons.
def g_tick():
    return outlined([path("M14 52L28 38L44 54L74 20L88 34L44 80Z", "#5BC236")], width=3.5)


for name, icon in (("SalonHomeButton", "IconHome"), ("SalonReplayButton", "IconRetry"),
                   ("SalonNextButton", "IconNext"),                    ("MakeUpHomeButton", "IconHome"), ("MakeUpNextButton", "IconNext"), ("MakeUpBackButton", "IconBack"),
                   ("MakeUpCategoriesButton", "IconBack"), ("HoofSalonButton", "IconBack")):
    DRAWINGS[name] = icon_button(icon)

DRAWINGS.update({
    "SalonDoneButton": glyph_tile(g_tick, frac=0.9),
    "CareSpaDoneButton": glyph_tile(g_tick, frac=0.9),
    # the hub's activity and scene buttons
    "SalonFullSpaButton": glyph_button(g_tub),
    "SalonStyleOnlyButton": glyph_button(g_comb),
    "SalonHoofButton": glyph_button(g_horseshoe),
    "SalonTeethButton": glyph_button(g_tooth),
    "SalonMakeUpButton": glyph_button(lambda: g_lipstick()),
    "SalonBodyActivityButton": big_button(g_tub),
    "SalonHeadActivityButton": big_button(g_comb),
    "CareSteamerButton": glyph_button(g_steam),
    "CareHoldButton": glyph_button(g_finger),
    "MakeUpOpenButton": glyph_tile(lambda: g_lipstick()),
    "MakeUpChooserButton": glyph_tile(g_pony_head),
    "MakeUpMyPonyButton": glyph_tile(g_pony_head),
    "SpaTattooTab": glyph_tile(g_butterfly),
    "SpaBraceletTab": glyph_tile(g_bracelet),
    "SpaNailTab": glyph_tile(g_polish),
    # tools
    "SalonPluckerIcon": tool(g_tweezers),
    "SalonShampooIcon": tool(g_bottle),
    "SalonSpongeIcon": tool(g_sponge),
    "SalonShowerIcon": tool(g_shower),
    "SalonTowelIcon": tool(g_towel),
    "SalonTowelFolded": tool(g_towel),
    "SalonTowelOpen": stretched(g_towel_open),
    "SalonDryerIcon": tool(g_dryer),
    "SalonOilIcon": tool(g_dropper),
    "SalonScissorsIcon": tool(g_scissors),
    "SalonGrowIcon": tool(g_spray),
    "SalonMaskBrush": stretched(g_brush),
    "SalonToolBox": stretched(g_toolbox),
    "SalonBoxLidClosed": box_lid,
    "SalonBoxLidOpen": box_lid,
    "SalonStyleStraight": glyph_tile(c(g_straight, "#C2185B")),
    "SalonStyleWavy": glyph_tile(c(g_wavy, "#8E44AD")),
    "SalonStyleCurls": glyph_tile(c(g_curls, "#2B6CB0")),
    "SalonTub": tub,
    "SalonTubWater": lambda w, h, spec: plain(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#8FD3F4", 'fill-opacity="0.8"'))
    + line(f"M{w * 0.15} {h * 0.5}Q{w * 0.3} {h * 0.3} {w * 0.45} {h * 0.5}T{w * 0.75} {h * 0.5}", colour=WHITE,
           width=4, extra='stroke-opacity="0.8"'),
    "CareHand": tool(g_hand_glove),
    "CareSteamer": tool(g_steamer),
    "CareMachine": tool(g_mist_machine),
    "CarePointHand": stretched(g_pointing),
    "MakeUpPointingHand": tool(g_pointing),
    "SpaMaskIcon": tool(g_mask_jar),
    "HoofMaskIcon": tool(g_mask_jar),
    "SpaSlot": slot,
    "SpaWaxStrip": stretched(g_wax),
    "SpaBraceletPearls": bracelet_band(bead_pearl),
    "SpaBraceletGold": bracelet_band(bead_gold),
    "SpaBraceletRainbow": bracelet_band(bead_rainbow),
    "SpaBraceletHearts": bracelet_band(bead_heart),
    "HoofPicker": stretched(g_pliers),
    "HoofDustPicker": stretched(g_scoop),
    "HoofStonePicker": stretched(g_pick),
    "HoofPooPicker": stretched(g_shovel),
    "HoofRubber": stretched(g_cloth),
    "HoofFile": stretched(g_file),
    "HoofNailPlate": stretched(g_nails, colour_from_spec=False),
    "HoofHammer": tool(g_hammer),
    "HoofBinFront": stretched(g_bin),
    "HoofDoor": stretched(g_door),
    "HoofDesignHearts": design_tile(pat_hearts),
    "HoofDesignStars": design_tile(pat_stars),
    "HoofDesignRainbow": design_tile(pat_rainbow),
    "HoofDesignFlowers": design_tile(pat_flowers),
    "HoofDesignDots": design_tile(pat_dots),
    "HoofDesignGlitter": design_tile(pat_glitter),
    # pieces on the pony
    "SalonFrizz": stretched(g_frizz),
    # a sheen over the forelock each pony's face carries in its own colour
    "SalonFringe": lambda w, h, spec: line(f"M{w * 0.15} {h * 0.75}Q{w * 0.45} {h * 0.1} {w * 0.85} {h * 0.4}",
                                           colour=WHITE, width=h * 0.16, extra='stroke-opacity="0.55"'),
    "SalonShampooFoam": stretched(g_foam),
    "SalonSpongeSuds": stretched(g_foam),
    "SalonWaterDrop": stretched(g_drop),
    # the dress-up scenes' chooser
    "ChooserPonyMakeUp": chooser_card(g_pony_head),
    "ChooserGirlMakeUp": chooser_card(g_girl_head),
    "ChooserCart": chooser_card(g_cart),
    "MakeUpPonyName": name_tag(g_pony_head),
    "MakeUpGirlName": name_tag(g_girl_head),
})

# make-up tools and their category buttons, in the tools' order
MAKEUP_GLYPHS = [g_brush, g_lipstick, lambda c: g_brush(c), lambda c: g_brush(c), g_star, g_heart, g_flower,
                 g_palette, lambda c: g_eye(c, under=True), lambda c: g_liner(), lambda c: g_lashes(), g_hoof, g_sock]
for i, g in enumerate(MAKEUP_GLYPHS):
    DRAWINGS[f"MakeUpTool{i}"] = makeup_tool(g)
CATEGORY_GLYPHS = MAKEUP_GLYPHS + [g_lens, g_nosepin]
for i, g in enumerate(CATEGORY_GLYPHS):
    DRAWINGS[f"MakeUpCategory{i}"] = (lambda g: lambda w, h, spec: glyph_tile(lambda: g(hexa(spec["colour"])))(w, h,
                                                                                                              spec))(g)

ACCESSORY_GLYPHS = [g_cap, g_dress, g_earring, g_bracelet, g_glasses, g_headphones, g_horn, g_wand, g_sticker,
                    g_necklace, g_nosepin, g_shoe, g_tail, g_wings]
for i, g in enumerate(ACCESSORY_GLYPHS):
    DRAWINGS[f"PonyAccCategory{i}"] = (lambda g: lambda w, h, spec: glyph_tile(
        lambda: g(hexa(spec["colour"])), colour=shade(hexa(spec["colour"]), 0.55))(w, h, spec))(g)

DRESSUP_GLYPHS = [("Tail", g_tail), ("Dress", g_dress), ("Bridle", g_bridle), ("Necklace", g_necklace)]
for i, (item, g) in enumerate(DRESSUP_GLYPHS):
    DRAWINGS[f"DressUpCategory{i}"] = (lambda g: lambda w, h, spec: glyph_tile(
        lambda: g(hexa(spec["colour"])), colour=shade(hexa(spec["colour"]), 0.55))(w, h, spec))(g)
    for n in range(4):
        DRAWINGS[f"DressUp{item}{n}"] = (lambda g: lambda w, h, spec: centred(g(hexa(spec["colour"])), w, h, 0.95))(g)


# ---- the show pony: the dress-up scenes' big pony rig --------------------------------
# Parts and places are the scene data's (rig units, the rig scaled about 1/3):
# body 9 x 5 at (0, -4), neck 2.6 x 5 at (1.2, 0.3) turned -20, head 5.6 x 5.2 at
# (0.3, 4.5), muzzle 3.2 x 2.6 at (2.6, 3.3), eye at (0.8, 5.0), ear 1.2 x 1.8 at
# (-0.6, 7.1), mane 2.4 x 6.4 at (-1.6, 4.0) turned 15, tail 2 x 5.5 at (-5, -3.4)
# turned 30, legs 1.4 x 3.2 at y -6.6, hooves 1.5 x 0.7 at y -8.

SHOW_OUTLINE = 12   # the rig is drawn at a third of its size


def sp_barrel(coat):
    return [ellipse(460, 690, 440, 240, coat)]


def sp_neck_shape(coat, d="M372 450L544 -20L788 70L616 540Z"):
    return path(d, coat)


def show_body(coat, neck=False, dress=None):
    """The barrel (900 x 500), or with neck the barrel and its neck (920 x 1380)."""
    if not neck:
        body = outlined([ellipse(450, 250, 436, 236, coat)], width=SHOW_OUTLINE)
        body += plain(path(crescent(450, 250, 436, 236, 160, 20, 330), shade(coat, -0.12)))
        if dress:
            body += dress_over(dress, 450, 250)
        return body
    neck_d = "M372 470C400 300 480 80 560 -20L800 80C720 200 660 380 640 560Z"
    body = outlined([path(neck_d, coat), ellipse(460, 690, 436, 236, coat)], width=SHOW_OUTLINE)
    body += plain(path("M640 560C660 380 720 200 800 80L760 60C690 180 640 360 610 540Z", shade(coat, -0.12)))
    body += plain(path(crescent(460, 690, 436, 236, 160, 20, 770), shade(coat, -0.12)))
    if dress:
        body += dress_over(dress, 460, 690)
    return body


def dress_over(colour, cx, cy):
    d = (f"M{cx - 330} {cy - 150}C{cx - 200} {cy - 220} {cx + 200} {cy - 220} {cx + 330} {cy - 150}"
         f"L{cx + 420} {cy + 200}Q{cx} {cy + 280} {cx - 420} {cy + 200}Z")
    body = outlined([path(d, colour)], width=SHOW_OUTLINE * 0.7)
    body += plain(path(f"M{cx - 400} {cy + 150}Q{cx} {cy + 240} {cx + 400} {cy + 150}L{cx + 420} {cy + 200}"
                       f"Q{cx} {cy + 280} {cx - 420} {cy + 200}Z", shade(colour, -0.15)))
    for x in range(cx - 260, cx + 261, 130):
        body += plain(path(heart_path(x, cy + 40, 26), WHITE, 'fill-opacity="0.8"'))
    return body


def show_head(coat, mane, muzzle=True, ears=False, small_muzzle=False, w=800, h=560):
    """The head, its centre at the box's middle: 800 x 560 with the muzzle, 560 x 520 without."""
    cx, cy = w / 2, h / 2
    shapes = [ellipse(cx, cy, 276, 256, coat)]
    if muzzle:
        if small_muzzle:
            shapes.append(ellipse(cx + 250, cy + 90, 90, 96, coat))
        else:
            shapes.append(ellipse(cx + 230, cy + 120, 158, 126, coat))
    body = ""
    if ears:
        ear = [path(f"M{cx - 190} {cy - 160}Q{cx - 230} {cy - 400} {cx - 80} {cy - 430}Q{cx - 20} {cy - 300} "
                    f"{cx - 10} {cy - 180}Z", coat)]
        body += outlined(ear, width=SHOW_OUTLINE) + plain(
            path(f"M{cx - 160} {cy - 190}Q{cx - 190} {cy - 370} {cx - 90} {cy - 390}Q{cx - 50} {cy - 290} "
                 f"{cx - 45} {cy - 200}Z", "#FFB8D9"))
    body += outlined(shapes, width=SHOW_OUTLINE)
    body += plain(path(f"M{cx - 250} {cy + 90}Q{cx - 120} {cy + 290} {cx + 100} {cy + 250}Q{cx - 80} {cy + 220} "
                       f"{cx - 180} {cy + 40}Z", shade(coat, -0.12 if muzzle else -0.05)))
    if muzzle and not small_muzzle:
        body += plain(ellipse(cx + 340, cy + 75, 16, 22, INK))
        body += line(f"M{cx + 240} {cy + 175}Q{cx + 300} {cy + 205} {cx + 360} {cy + 170}", width=10)
    elif muzzle:
        body += line(f"M{cx + 230} {cy + 140}Q{cx + 260} {cy + 160} {cx + 290} {cy + 135}", width=9)
    body += plain(ellipse(cx + 20, cy + 150, 60, 34, BLUSH, 'fill-opacity="0.5"'))
    return body


def show_ear(coat):
    body = outlined([path("M20 176Q10 70 64 8Q106 70 104 176Z", coat)], width=SHOW_OUTLINE * 0.8)
    return body + plain(path("M40 170Q36 90 64 40Q86 90 86 170Z", "#FFB8D9"))


def show_mane(mane):
    d = ("M160 14C70 0 20 60 28 150C10 220 34 290 20 360C8 430 40 500 30 560C60 620 120 630 150 600"
         "C120 560 130 520 128 480C160 540 200 560 226 530C190 490 188 430 196 380C220 410 236 390 232 350"
         "C210 310 206 240 214 180C224 100 214 24 160 14Z")
    body = outlined([path(d, mane)], width=SHOW_OUTLINE)
    body += plain(path("M120 50C80 90 70 160 78 240C86 320 64 400 74 480C96 400 104 320 100 240C96 160 100 100 120 50Z",
                       shade(mane, 0.35)))
    return body


def show_tail(mane):
    d = ("M120 20C170 60 180 140 150 220C130 290 160 360 150 430C140 500 90 540 40 530C80 500 76 450 60 400"
         "C30 320 34 230 60 150C74 100 90 40 120 20Z")
    body = outlined([path(d, mane)], width=SHOW_OUTLINE)
    body += plain(path("M110 60C130 120 116 200 100 270C86 340 96 410 110 470C70 420 66 340 78 260C90 180 104 120 110 60Z",
                       shade(mane, 0.35)))
    return body


def show_leg(coat):
    body = outlined([rect(14, -40, 112, 352, 50, coat)], width=SHOW_OUTLINE * 0.8)
    return body + plain(rect(80, 20, 34, 240, 17, shade(coat, -0.12)))


def show_hoof(colour):
    body = outlined([path("M10 20L140 20L144 56Q144 64 134 64L16 64Q6 64 6 56Z", colour)], width=SHOW_OUTLINE * 0.6)
    return body + plain(rect(20, 28, 40, 10, 5, WHITE, 'fill-opacity="0.4"'))


def show_eye_white():
    """The make-up rig's eye: the white; its iris is the lens layer."""
    return outlined([ellipse(75, 85, 64, 74, WHITE)], width=6) + line("M100 14L122 -4M130 36L150 22", width=8)


def show_eye(iris, w=100, h=130):
    return big_eye(w / 2, h / 2, w * 0.42, h * 0.44, iris, look=(2, 3))


def show_lens(colour, w=80, h=100):
    body = plain(ellipse(w / 2, h / 2, w * 0.46, h * 0.46, colour))
    body += plain(ellipse(w / 2 + 2, h / 2 + 3, w * 0.24, h * 0.25, INK),
                  circle(w * 0.36, h * 0.34, w * 0.13, WHITE), circle(w * 0.62, h * 0.64, w * 0.06, WHITE))
    return body


def fixed(fn, *args, **kw):
    return lambda w, h, spec: fn(*args, **kw)


def show_neck(coat):
    return outlined([rect(16, 10, 228, 480, 110, coat)], width=SHOW_OUTLINE) + \
        plain(rect(150, 60, 60, 380, 30, shade(coat, -0.12)))


def show_crown():
    return outlined([path("M10 130L20 30L70 80L120 10L170 80L220 30L230 130Z", GOLD)], width=8) + \
        plain(rect(16, 104, 208, 26, 8, shade(GOLD, -0.15)), circle(120, 62, 14, "#FF4F7B"),
              circle(62, 100, 9, "#5AA9E6"), circle(178, 100, 9, "#5AA9E6"))


SHOW_PONY_HOOF = "#8C6E8F"

# PonyAccessories' six ponies, coloured as the chooser's.
for n, (coat, mane, eye) in enumerate(K.PONIES):
    DRAWINGS[f"PonyAcc{n}Body"] = fixed(show_body, coat)
    DRAWINGS[f"PonyAcc{n}Neck"] = fixed(show_neck, coat)
    DRAWINGS[f"PonyAcc{n}Head"] = fixed(show_head, coat, mane, ears=True, h=900)
    DRAWINGS[f"PonyAcc{n}Mane"] = fixed(show_mane, mane)
    DRAWINGS[f"PonyAcc{n}Tail"] = fixed(show_tail, mane)
    DRAWINGS[f"PonyAcc{n}Leg"] = fixed(show_leg, coat)
    DRAWINGS[f"PonyAcc{n}Hoof"] = fixed(show_hoof, SHOW_PONY_HOOF)
    DRAWINGS[f"PonyAcc{n}Eye"] = fixed(show_eye, eye)

PRINCESS = ("#FCE4EC", "#F48FB1", "#8E3B8A")
DRAWINGS.update({
    "PonyAccPrincessBody": fixed(show_body, PRINCESS[0]),
    "PonyAccPrincessNeck": fixed(show_neck, PRINCESS[0]),
    "PonyAccPrincessHead": fixed(show_head, PRINCESS[0], PRINCESS[1], ears=True, h=900),
    "PonyAccPrincessMane": fixed(show_mane, PRINCESS[1]),
    "PonyAccPrincessTail": fixed(show_tail, PRINCESS[1]),
    "PonyAccPrincessLeg": fixed(show_leg, PRINCESS[0]),
    "PonyAccPrincessHoof": fixed(show_hoof, GOLD),
    "PonyAccPrincessEye": fixed(show_eye, PRINCESS[2]),
    "PonyAccPrincessCrown": fixed(show_crown),
})

# The make-up rig's pony (MakeUp, MakeUp3, DressUp): pony 0 under the scene's
# first names; the numbered lists for the rig dresser are in NEW_PICTURES.
COAT0, MANE0, _ = K.PONIES[0]
DRAWINGS.update({
    "MakeUpPonyBody": fixed(show_body, COAT0),
    "MakeUpPonyNeck": fixed(show_neck, COAT0),
    "MakeUpPonyHead": fixed(show_head, COAT0, MANE0, muzzle=False, w=560, h=520),
    "MakeUpPonyMuzzle": lambda w, h, spec: outlined([ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 12, COAT0)],
                                                    width=SHOW_OUTLINE),
    "MakeUpPonyEar": fixed(show_ear, COAT0),
    "MakeUpPonyMane": fixed(show_mane, MANE0),
    "MakeUpPonyTail": fixed(show_tail, MANE0),
    "MakeUpPonyLeg": fixed(show_leg, COAT0),
    "MakeUpPonyHoof": fixed(show_hoof, SHOW_PONY_HOOF),
    "MakeUpPonyEye": fixed(show_eye_white),
})

def girl_dress(colour, w, h):
    """A bodice and a wide skirt filling the box (650 x 600)."""
    d = (f"M{w * 0.4} 12L{w * 0.6} 12C{w * 0.7} 40 {w * 0.7} 120 {w * 0.66} {h * 0.36}"
         f"C{w * 0.8} {h * 0.5} {w * 0.94} {h * 0.74} {w - 12} {h * 0.92}Q{w / 2} {h - 4} 12 {h * 0.92}"
         f"C{w * 0.06} {h * 0.74} {w * 0.2} {h * 0.5} {w * 0.34} {h * 0.36}C{w * 0.3} 120 {w * 0.3} 40 {w * 0.4} 12Z")
    body = outlined([path(d, colour)], width=SHOW_OUTLINE * 0.8)
    body += plain(path(f"M{w * 0.66} {h * 0.36}C{w * 0.8} {h * 0.5} {w * 0.94} {h * 0.74} {w - 12} {h * 0.92}"
                       f"Q{w * 0.8} {h * 0.96} {w * 0.7} {h * 0.97}C{w * 0.76} {h * 0.7} {w * 0.7} {h * 0.5} "
                       f"{w * 0.6} {h * 0.38}Z", shade(colour, -0.15)))
    body += plain(rect(w * 0.32, h * 0.33, w * 0.36, h * 0.06, h * 0.03, WHITE))
    for x, y in ((0.3, 0.7), (0.5, 0.62), (0.7, 0.7), (0.4, 0.84), (0.6, 0.84)):
        body += plain(path(heart_path(w * x, h * y, 20), WHITE, 'fill-opacity="0.85"'))
    return body


# The girl pony of "MakeUp2": a skin-coloured coat, a brown mane and a dress.
GIRL_PONY = ("#FFE0C7", "#5D4037")
DRAWINGS.update({
    "MakeUpGirlBody": lambda w, h, spec: girl_dress("#FF80AB", w, h),
    "MakeUpGirlNeck": fixed(lambda: outlined([rect(14, 10, 112, 240, 50, GIRL_PONY[0])], width=SHOW_OUTLINE * 0.8)),
    "MakeUpGirlHead": fixed(show_head, GIRL_PONY[0], GIRL_PONY[1], muzzle=False, w=560, h=520),
    "MakeUpGirlMuzzle": lambda w, h, spec: outlined([ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10, GIRL_PONY[0])],
                                                    width=8) + line(f"M{w * 0.3} {h * 0.62}Q{w / 2} {h * 0.78} "
                                                                    f"{w * 0.7} {h * 0.62}", width=8),
    "MakeUpGirlEar": lambda w, h, spec: outlined([ellipse(w / 2, h / 2, w / 2 - 8, h / 2 - 8, "#F5C6A5")], width=8),
    "MakeUpGirlMane": lambda w, h, spec: f'<g transform="scale({w / 240:.3f} {h / 640:.3f})">'
                                         + show_mane(GIRL_PONY[1]) + "</g>",
    "MakeUpGirlTail": lambda w, h, spec: f'<g transform="scale({w / 200:.3f} {h / 550:.3f})">'
                                         + show_tail(GIRL_PONY[1]) + "</g>",
    "MakeUpGirlLeg": fixed(show_leg, "#F5C6A5"),
    "MakeUpGirlHoof": fixed(show_hoof, "#F5C6A5"),
    "MakeUpGirlEye": fixed(show_eye_white),
})

# make-up layers: the painted result, drawn
for n in range(6):
    DRAWINGS[f"MakeUpLens{n}"] = (lambda w, h, spec: show_lens(hexa(spec["colour"]), w, h))

# Pictures drawn larger than their placeholder (a head with its muzzle and ears).
SIZES = {f"PonyAcc{n}Head": [8.0, 9.0] for n in range(6)}
SIZES["PonyAccPrincessHead"] = [8.0, 9.0]

# New pictures (not in the placeholders): name -> (family, size, drawing).
NEW_PICTURES = {}
for n, (coat, mane, eye) in enumerate(K.PONIES):
    NEW_PICTURES[f"MakeUpPonyBody{n}"] = ("dress_up", [9.2, 13.8], fixed(show_body, coat, neck=True))
    NEW_PICTURES[f"MakeUpPonyHead{n}"] = ("dress_up", [8.0, 5.6], fixed(show_head, coat, mane))
    NEW_PICTURES[f"MakeUpPonyEar{n}"] = ("dress_up", [1.2, 1.8], fixed(show_ear, coat))
    NEW_PICTURES[f"MakeUpPonyMane{n}"] = ("dress_up", [2.4, 6.4], fixed(show_mane, mane))
    NEW_PICTURES[f"MakeUpPonyTail{n}"] = ("dress_up", [2.0, 5.5], fixed(show_tail, mane))
    NEW_PICTURES[f"MakeUpPonyLeg{n}"] = ("dress_up", [1.4, 3.2], fixed(show_leg, coat))


# ---- the styling companion's pictures (data/gen/salon_styling.py) --------------------

def smooth_closed(points):
    """A closed curve through the points (Catmull-Rom as cubic Béziers)."""
    n = len(points)
    d = f"M{f(points[0][0])} {f(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + "Z"


def hair_style(style, w, h, spec):
    """A mane of one style: its soft outline, strands and one light streak."""
    colour = hexa(spec["colour"])
    ow = 5
    pts = [((px + 0.5) * (w - 2 * ow - 4) + ow + 2, (0.5 - py) * (h - 2 * ow - 4) + ow + 2) for px, py in spec["points"]]
    d = smooth_closed(pts)
    body = outlined([path(d, colour)], width=ow)
    dark, light = shade(colour, -0.22), shade(colour, 0.4)
    kind = style % 3   # straight, wavy, curly strands in turn
    for i in range(5):
        x = w * (0.26 + 0.12 * i)
        if kind == 0:
            s = f"M{f(x)} {f(h * 0.18)}L{f(x)} {f(h * 0.82)}"
        elif kind == 1:
            s = f"M{f(x)} {f(h * 0.18)}Q{f(x - w * 0.06)} {f(h * 0.35)} {f(x)} {f(h * 0.5)}T{f(x)} {f(h * 0.82)}"
        else:
            s = "".join(f"M{f(x)} {f(y)}a{f(w * 0.035)} {f(w * 0.035)} 0 1 1 0.1 0" for y in
                        (h * 0.28, h * 0.44, h * 0.6, h * 0.76))
        body += line(s, colour=dark, width=3.5)
    body += line(f"M{f(w * 0.3)} {f(h * 0.14)}Q{f(w * 0.2)} {f(h * 0.4)} {f(w * 0.28)} {f(h * 0.66)}",
                 colour=light, width=7)
    return body


def g_hairbrush(colour="#FFB74D"):
    body = outlined([rect(4, 40, 44, 20, 10, shade(colour, -0.2)), ellipse(70, 50, 28, 22, colour)], width=3.5)
    for x in (56, 64, 72, 80, 88):
        for y in (40, 50, 60):
            body += plain(circle(x - 2, y, 2.5, INK))
    return body


def g_jug():
    body = outlined([path("M22 20L74 20L72 84C72 92 24 92 24 84Z", "#EAF7FF"),
                     path("M74 32C92 32 92 64 72 64L72 56C82 56 82 40 74 40Z", "#FFFFFF")], width=3.5)
    body += line("M30 30L30 76", colour=WHITE, width=5)
    return body


def g_bottle_plain(colour):
    return g_bottle(colour, cap=WHITE, pump=False)


def g_big_button(colour="#E53935"):
    body = outlined([ellipse(50, 64, 40, 20, "#90A4AE"), ellipse(50, 52, 34, 22, colour)], width=3.5)
    return body + plain(ellipse(40, 46, 10, 5, WHITE, 'fill-opacity="0.7"'))


def g_skip():
    return outlined([path("M14 26L46 50L14 74Z", WHITE), path("M48 26L80 50L48 74Z", WHITE),
                     rect(80, 26, 10, 48, 3, WHITE)], width=3.5)


def g_box(colour="#8D6E63", bow=None, lid_only=False):
    body = ""
    if not lid_only:
        body += outlined([rect(10, 36, 80, 56, 8, colour)], width=3.5)
        body += plain(rect(10, 36, 80, 12, 0, shade(colour, -0.15)))
    body += outlined([rect(4, 24 if not lid_only else 30, 92, 18 if not lid_only else 40, 6, shade(colour, 0.15))],
                     width=3.5)
    if bow:
        body += plain(rect(44, 24, 12, 68 if not lid_only else 40, 0, bow))
        body += outlined([ellipse(36, 18, 12, 8, bow), ellipse(64, 18, 12, 8, bow), circle(50, 20, 6, bow)], width=3)
    return body


def g_cape(colour="#F8BBD0"):
    return outlined([path("M30 14L70 14L92 88Q50 96 8 88Z", colour)], width=3.5) + outlined(
        [circle(50, 16, 7, GOLD)], width=2.5) + plain(path(heart_path(50, 56, 10), WHITE))


def g_flask():
    body = outlined([path("M40 8L60 8L60 36L88 84C92 92 86 96 80 96L20 96C14 96 8 92 12 84L40 36Z", WHITE)],
                    width=3.5)
    body += plain(path("M28 64L72 64L86 88C88 92 84 94 80 94L20 94C16 94 12 92 14 88Z", "#FF6FAE"),
                  rect(26, 72, 48, 8, 0, "#FFD23F"), rect(20, 80, 60, 8, 0, "#4FA3F7"))
    return body


def g_bow(colour="#E91E63"):
    return outlined([path("M50 50L12 24Q4 50 12 76Z", colour), path("M50 50L88 24Q96 50 88 76Z", colour),
                     circle(50, 50, 12, shade(colour, -0.15))], width=3.5)


def g_crown(colour=GOLD):
    return outlined([path("M10 80L14 26L34 50L50 16L66 50L86 26L90 80Z", colour)], width=3.5) + \
        plain(rect(12, 68, 76, 12, 3, shade(colour, -0.15)), circle(50, 44, 6, "#FF4F7B"))


def g_beads(colour="#80DEEA"):
    body = ""
    for i in range(9):
        a = math.radians(200 - i * 27.5)
        body += outlined([circle(50 + 40 * math.cos(a), 40 - 30 * math.sin(a) + 20, 8, colour)], width=2.5)
    return body


def g_curler(colour="#F06292"):
    body = outlined([rect(10, 30, 80, 40, 20, colour)], width=3.5)
    return body + line("M26 32L26 68M42 32L42 68M58 32L58 68M74 32L74 68", colour=shade(colour, -0.2), width=4)


def g_wave_iron(colour="#7E57C2"):
    body = outlined([rect(40, 50, 20, 44, 8, "#455A64"), path("M34 52C20 40 40 30 30 16L46 8C56 24 36 34 50 48Z",
                                                               colour),
                     path("M66 52C80 40 60 30 70 16L54 8C44 24 64 34 50 48Z", colour)], width=3.5)
    return body


def g_flat_iron(colour="#455A64"):
    return outlined([rect(38, 52, 24, 42, 8, colour), rect(30, 6, 16, 50, 6, "#FF8FC8"), rect(54, 6, 16, 50, 6,
                                                                                                "#FF8FC8")], width=3.5)


def g_paint_drop(colour):
    return outlined([path("M50 8C62 30 84 46 84 64C84 82 68 94 50 94C32 94 16 82 16 64C16 46 38 30 50 8Z", colour)],
                    width=4) + plain(ellipse(36, 60, 8, 14, WHITE, 'fill-opacity="0.7"'))


def hint_row(*glyphs):
    """A flat row of small pictograms, for a hint that was once a line of words."""
    def draw(w, h, spec):
        s = h * 0.9
        gap = (w - s * len(glyphs)) / (len(glyphs) + 1)
        back = plain(rect(2, 2, w - 4, h - 4, h * 0.3, hexa(spec["colour"])))
        return back + "".join(put(g(), gap + i * (s + gap), (h - s) / 2, s) for i, g in enumerate(glyphs))
    return draw


def g_arrow_small():
    return outlined([path("M10 40L56 40L56 22L90 50L56 78L56 60L10 60Z", "#FFB347")], width=4)


def g_whisk():
    return line("M50 90L50 50", colour=INK, width=10) + line("M50 50C20 30 30 4 50 4C70 4 80 30 50 50", colour=INK,
                                                            width=6) + line("M50 50C36 34 40 10 50 10C60 10 64 34 50 50",
                                                                            colour="#CFD8DC", width=4)


STYLING_DRAWINGS = {
    "StyleComb": stretched(g_comb, colour_from_spec=False),
    "StyleBrush": stretched(g_hairbrush),
    "StyleHintHand": tool(lambda colour: g_finger()),
    "StyleTitleMix": hint_row(c(g_paint_drop, "#FF6FAE"), c(g_paint_drop, "#4FA3F7"), c(g_paint_drop, "#F5B700"),
                              g_arrow_small, g_jug),
    "StyleTitleHold": hint_row(g_finger, c(g_big_button, "#E53935"), g_arrow_small, g_whisk),
    "StyleJug": tool(lambda colour: g_jug()),
    "StyleBottlePink": stretched(g_bottle_plain),
    "StyleBottleBlue": stretched(g_bottle_plain),
    "StyleBottleGold": stretched(g_bottle_plain),
    "StyleDoneButton": glyph_tile(g_tick, frac=0.9),
    "StyleNextButton": icon_button("IconNext"),
    "StyleHomeButton": icon_button("IconHome"),
    "StyleReplayButton": icon_button("IconRetry"),
    "StyleMachineButton": glyph_button(lambda: g_big_button("#FF8A80") + put(g_finger(), 40, 0, 60)),
    "StyleSkipButton": glyph_tile(lambda: outlined([path("M14 26L46 50L14 74Z", "#78909C"),
                                                    path("M48 26L80 50L48 74Z", "#78909C"),
                                                    rect(80, 26, 10, 48, 3, "#78909C")], width=3.5)),
    "StyleBackButton": glyph_tile(lambda: outlined([path("M76 40L50 40L50 24L20 50L50 76L50 60L76 60Z", "#78909C")],
                                                   width=3.5)),
    "StyleBox1Closed": stretched(lambda colour: g_box(colour)),
    "StyleBox1Open": stretched(lambda colour: g_box(colour) + plain(rect(14, 40, 72, 8, 3, INK, 'fill-opacity="0.4"'))),
    "StyleBox2Closed": stretched(lambda colour: g_box(colour, bow="#FFD23F")),
    "StyleBox2Open": stretched(lambda colour: g_box(colour) + plain(rect(14, 40, 72, 8, 3, INK, 'fill-opacity="0.4"'))),
    "StyleBox2Lid": stretched(lambda colour: g_box(colour, bow="#FFD23F", lid_only=True)),
    "StyleFirstItem": tool(lambda colour: g_bottle("#FF8FC8")),
    "StyleClothes": stretched(g_cape),
    "StyleFlask": tool(lambda colour: g_flask()),
    "StyleAccessoryBadge": glyph_button(c(g_bow, "#E91E63")),
    "StyleWavyTool": tool(g_wave_iron),
    "StyleStraightener": tool(g_flat_iron),
    "StyleCurler": tool(g_curler),
    "StyleAccBow": stretched(g_bow),
    "StyleAccCrown": stretched(g_crown),
    "StyleAccFlower": tool(g_flower),
    "StyleAccStar": tool(g_star),
    "StyleAccNecklace": stretched(g_beads),
    "StyleAccHeart": tool(g_heart),
    "StyleTail": lambda w, h, spec: f'<g transform="scale({w / 50:.3f} {h / 120:.3f})">'
                                    + K.pony_tail(hexa(spec["colour"])) + "</g>",
    "StyleForelock": lambda w, h, spec: outlined([path(f"M8 {h * 0.7}C{w * 0.2} 4 {w * 0.8} 4 {w - 8} {h * 0.5}"
                                                       f"C{w * 0.7} {h * 0.4} {w * 0.5} {h * 0.6} {w * 0.4} {h - 8}"
                                                       f"C{w * 0.3} {h * 0.6} {w * 0.2} {h * 0.6} 8 {h * 0.7}Z",
                                                       hexa(spec["colour"]))], width=4),
}
for _name in ("Pink", "Violet", "Blue", "Mint", "Gold", "Coral"):
    STYLING_DRAWINGS[f"StyleSwatch{_name}"] = tool(g_paint_drop)


def styling_drawing(name, spec):
    """The styling companion's drawing of a picture, or None (then its shape is styled)."""
    if name in STYLING_DRAWINGS:
        return STYLING_DRAWINGS[name]
    import re as _re
    m = _re.match(r"Style(Body|Head)(\d+)", name)
    if m or name.startswith("StyleToolWaves"):
        style = int(m.group(2)) if m else 1
        return lambda w, h, spec: hair_style(style, w, h, spec)
    return None


# ---- make-up layers: what painting reveals --------------------------------------------

def soft(colour, opacity):
    return f'fill-opacity="{opacity}"'


def mk_blush(w, h, spec):
    c = hexa(spec["colour"])
    return plain(ellipse(w / 2, h / 2, w * 0.46, h * 0.44, c, soft(c, 0.45)),
                 ellipse(w / 2, h / 2, w * 0.3, h * 0.28, c, soft(c, 0.55)),
                 ellipse(w * 0.4, h * 0.38, w * 0.08, h * 0.06, WHITE, soft(c, 0.6)))


def lips_path(w, h, top=True):
    if top:
        return (f"M{w * 0.04} {h * 0.55}C{w * 0.2} {h * 0.1} {w * 0.4} {h * 0.05} {w / 2} {h * 0.3}"
                f"C{w * 0.6} {h * 0.05} {w * 0.8} {h * 0.1} {w * 0.96} {h * 0.55}Q{w / 2} {h * 0.62} {w * 0.04} {h * 0.55}Z")
    return f"M{w * 0.04} {h * 0.55}Q{w / 2} {h * 0.62} {w * 0.96} {h * 0.55}C{w * 0.8} {h * 0.98} {w * 0.2} {h * 0.98} {w * 0.04} {h * 0.55}Z"


def mk_lipstick(w, h, spec):
    c = hexa(spec["colour"])
    body = outlined([path(lips_path(w, h), c), path(lips_path(w, h, False), shade(c, 0.12))], width=3,
                    ink=shade(c, -0.35))
    return body + plain(ellipse(w * 0.62, h * 0.72, w * 0.1, h * 0.08, WHITE, soft(c, 0.7)))


def mk_gloss(w, h, spec):
    c = hexa(spec["colour"])
    body = plain(path(lips_path(w, h), c, soft(c, 0.7)), path(lips_path(w, h, False), c, soft(c, 0.7)))
    body += line(f"M{w * 0.3} {h * 0.72}L{w * 0.42} {h * 0.76}M{w * 0.58} {h * 0.76}L{w * 0.7} {h * 0.72}",
                 colour=WHITE, width=max(2, h * 0.12))
    return body


def mk_eyebrow(w, h, spec):
    c = hexa(spec["colour"])
    d = (f"M{w * 0.04} {h * 0.85}C{w * 0.25} {h * 0.05} {w * 0.7} {h * 0.0} {w * 0.96} {h * 0.55}"
         f"C{w * 0.7} {h * 0.35} {w * 0.3} {h * 0.4} {w * 0.04} {h * 0.85}Z")
    return plain(path(d, c, soft(c, 0.9)))


def mk_shadow(w, h, spec):
    c = hexa(spec["colour"])
    d = f"M{w * 0.04} {h * 0.9}C{w * 0.1} {h * 0.05} {w * 0.9} {h * 0.05} {w * 0.96} {h * 0.9}Q{w / 2} {h * 0.55} {w * 0.04} {h * 0.9}Z"
    return plain(path(d, c, soft(c, 0.75))) + \
        line(f"M{w * 0.3} {h * 0.32}Q{w / 2} {h * 0.18} {w * 0.7} {h * 0.32}", colour=WHITE, width=h * 0.06,
             extra='stroke-opacity="0.6"')


def mk_lowerlid(w, h, spec):
    c = hexa(spec["colour"])
    d = f"M{w * 0.04} {h * 0.2}Q{w / 2} {h * 1.1} {w * 0.96} {h * 0.2}Q{w / 2} {h * 0.6} {w * 0.04} {h * 0.2}Z"
    return plain(path(d, c, soft(c, 0.8)))


def mk_liner(w, h, spec):
    c = hexa(spec["colour"])
    d = f"M{w * 0.02} {h * 0.7}Q{w / 2} {h * 0.1} {w * 0.88} {h * 0.45}L{w * 0.99} {h * 0.05}L{w * 0.9} {h * 0.9}Q{w / 2} {h * 0.6} {w * 0.02} {h * 0.7}Z"
    return plain(path(d, c))


def mk_lashes(w, h, spec):
    c = hexa(spec["colour"])
    body = ""
    for i in range(5):
        x0 = w * (0.15 + 0.17 * i)
        body += line(f"M{f(x0)} {f(h * 0.92)}Q{f(x0 + w * 0.02)} {f(h * 0.4)} {f(x0 + w * 0.1)} {f(h * 0.08)}",
                     colour=c, width=max(3, w * 0.045))
    return body


def mk_hooves(w, h, spec):
    c = hexa(spec["colour"])
    d = f"M{w * 0.08} {h * 0.12}L{w * 0.92} {h * 0.12}L{w * 0.97} {h * 0.88}Q{w / 2} {h * 0.98} {w * 0.03} {h * 0.88}Z"
    return outlined([path(d, c)], width=4) + plain(rect(w * 0.16, h * 0.26, w * 0.22, h * 0.16, h * 0.08, WHITE,
                                                        soft(c, 0.6)))


def mk_socks(w, h, spec):
    c = hexa(spec["colour"])
    body = outlined([rect(4, 4, w - 8, h - 8, h * 0.18, c)], width=4)
    for i in range(3):
        y = h * (0.25 + 0.25 * i)
        body += plain(rect(4, y - h * 0.05, w - 8, h * 0.1, 0, WHITE, soft(c, 0.8)))
    return body


def mk_sticker(glyph):
    return lambda w, h, spec: centred(glyph(hexa(spec["colour"])), w, h, 1.0)


for _n in range(8):
    DRAWINGS[f"MakeUpBlush{_n}"] = mk_blush
    DRAWINGS[f"MakeUpLipstick{_n}"] = mk_lipstick
    DRAWINGS[f"MakeUpGloss{_n}"] = mk_gloss
    DRAWINGS[f"MakeUpEyebrow{_n}"] = mk_eyebrow
    DRAWINGS[f"MakeUpStar{_n}"] = mk_sticker(g_star)
    DRAWINGS[f"MakeUpHeart{_n}"] = mk_sticker(g_heart)
    DRAWINGS[f"MakeUpFlower{_n}"] = mk_sticker(g_flower)
    DRAWINGS[f"MakeUpShadow{_n}"] = mk_shadow
    DRAWINGS[f"MakeUpLowerlid{_n}"] = mk_lowerlid
    DRAWINGS[f"MakeUpLiner{_n}"] = mk_liner
    DRAWINGS[f"MakeUpLashes{_n}"] = mk_lashes
    DRAWINGS[f"MakeUpHooves{_n}"] = mk_hooves
    DRAWINGS[f"MakeUpSocks{_n}"] = mk_socks
for _n in range(6):
    DRAWINGS[f"MakeUpNosePin{_n}"] = mk_sticker(g_nosepin)
    DRAWINGS[f"MakeUpNosePinSwatch{_n}"] = mk_sticker(g_nosepin)
    DRAWINGS[f"MakeUpLensSwatch{_n}"] = lambda w, h, spec: outlined([ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5, WHITE)],
                                                                     width=4) + show_lens(hexa(spec["colour"]), w, h)
# no pin yet: only a faint glint where one will go
DRAWINGS["MakeUpNosePinEmpty"] = lambda w, h, spec: plain(ellipse(w / 2, h / 2, w * 0.22, h * 0.16, WHITE,
                                                                   'fill-opacity="0.3"'))


# ---- accessories worn by the dress-up ponies, hoof-care pieces, salon effects ----------

def g_germ(colour="#43A047"):
    spikes = [circle(50 + 36 * math.cos(math.radians(a)), 50 + 36 * math.sin(math.radians(a)), 9, colour)
              for a in range(0, 360, 45)]
    body = outlined(spikes + [circle(50, 50, 32, colour)], width=3.5)
    body += plain(circle(40, 44, 8, WHITE), circle(60, 44, 8, WHITE), circle(42, 46, 4, INK), circle(62, 46, 4, INK))
    body += line("M40 64Q50 58 60 64", width=3.5)
    return body


def g_poo(colour="#6D4C41"):
    body = outlined([ellipse(50, 80, 40, 14, colour), ellipse(50, 62, 30, 12, colour), ellipse(50, 44, 20, 11, colour),
                     path("M44 34Q50 14 60 22Q56 30 56 36Z", colour)], width=3.5)
    return body + plain(ellipse(40, 60, 8, 3, shade(colour, 0.3)), ellipse(38, 78, 10, 4, shade(colour, 0.3)))


def g_stone(colour="#78909C"):
    body = outlined([path("M14 70C8 50 24 24 48 22C72 20 92 40 88 62C86 80 64 86 44 84C28 84 18 80 14 70Z", colour)],
                    width=3.5)
    return body + plain(path("M20 70C36 80 64 82 84 66C80 80 64 86 44 84C30 84 22 80 20 70Z", shade(colour, -0.18)),
                        ellipse(40, 38, 10, 5, WHITE, 'fill-opacity="0.5"'))


def g_dust(colour="#7B5E3B"):
    return plain(circle(36, 56, 22, colour, 'fill-opacity="0.7"'), circle(58, 44, 24, colour, 'fill-opacity="0.7"'),
                 circle(66, 64, 18, colour, 'fill-opacity="0.7"'))


def horseshoe_path(w, h):
    return (f"M{w * 0.12} {h * 0.96}L{w * 0.12} {h * 0.48}C{w * 0.12} {h * 0.2} {w * 0.3} {h * 0.04} {w / 2} {h * 0.04}"
            f"C{w * 0.7} {h * 0.04} {w * 0.88} {h * 0.2} {w * 0.88} {h * 0.48}L{w * 0.88} {h * 0.96}L{w * 0.66} {h * 0.96}"
            f"L{w * 0.66} {h * 0.5}C{w * 0.66} {h * 0.34} {w * 0.6} {h * 0.26} {w / 2} {h * 0.26}C{w * 0.4} {h * 0.26} "
            f"{w * 0.34} {h * 0.34} {w * 0.34} {h * 0.5}L{w * 0.34} {h * 0.96}Z")


def horseshoe(rusty):
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        ow = max(4, min(w, h) * 0.025)
        body = outlined([path(horseshoe_path(w, h), c)], width=ow)
        body += plain(path(f"M{w * 0.12} {h * 0.7}L{w * 0.34} {h * 0.7}L{w * 0.34} {h * 0.96}L{w * 0.12} {h * 0.96}Z",
                           shade(c, -0.15)))
        for (x, y) in ((0.23, 0.62), (0.23, 0.82), (0.77, 0.62), (0.77, 0.82), (0.3, 0.3), (0.7, 0.3)):
            body += plain(circle(w * x, h * y, min(w, h) * 0.025, INK))
        if rusty:
            for (x, y, r) in ((0.2, 0.45, 0.04), (0.8, 0.5, 0.05), (0.5, 0.12, 0.035), (0.75, 0.88, 0.03)):
                body += plain(circle(w * x, h * y, min(w, h) * r, "#B5651D", 'fill-opacity="0.8"'))
        else:
            body += line(f"M{w * 0.2} {h * 0.45}C{w * 0.22} {h * 0.25} {w * 0.34} {h * 0.14} {w / 2} {h * 0.12}",
                         colour=WHITE, width=min(w, h) * 0.03, extra='stroke-opacity="0.8"')
        return body
    return draw


def g_nail_pin(colour="#FFCA28"):
    return outlined([rect(40, 4, 20, 12, 5, colour), path("M44 14L56 14L52 92L48 92Z", "#CFD8DC")], width=3)


def g_clock():
    body = outlined([circle(50, 50, 44, "#FFF8E1")], width=4)
    for a in range(0, 360, 30):
        x, y = 50 + 36 * math.cos(math.radians(a)), 50 + 36 * math.sin(math.radians(a))
        body += plain(circle(x, y, 3.5 if a % 90 else 5, INK))
    return body


def g_bubble(colour="#FFFFFF"):
    return plain(circle(50, 50, 44, "#D9F3FF", 'fill-opacity="0.45"')) + \
        f'<circle cx="50" cy="50" r="44" fill="none" stroke="#8FD3F4" stroke-width="5"/>' + \
        plain(ellipse(34, 34, 12, 8, WHITE, 'fill-opacity="0.9"'))


def g_spray(colour="#B3E5FC"):
    body = plain(path("M40 0L60 0L96 100L4 100Z", colour, 'fill-opacity="0.45"'))
    for (x, y, r) in ((50, 20, 4), (40, 40, 5), (60, 44, 5), (30, 64, 6), (52, 70, 6), (72, 66, 6), (20, 90, 6),
                      (44, 92, 7), (66, 92, 7), (86, 90, 6)):
        body += plain(path(f"M{x} {y - r * 1.6}C{x + r} {y - r * 0.4} {x + r} {y + r} {x} {y + r}C{x - r} {y + r} "
                           f"{x - r} {y - r * 0.4} {x} {y - r * 1.6}Z", "#5FB8F0"))
    return body


def g_air(colour="#FFFFFF"):
    body = ""
    for y, l in ((26, 70), (50, 86), (74, 64)):
        d = f"M6 {y}L{l - 12} {y}C{l + 4} {y} {l + 4} {y - 20} {l - 10} {y - 16}"
        body += line(d, colour="#8FD3F4", width=9) + line(d, colour=WHITE, width=4)
    return body


def g_steam_puff(colour="#FFFFFF"):
    return plain(circle(32, 60, 24, WHITE, 'fill-opacity="0.75"'), circle(56, 44, 28, WHITE, 'fill-opacity="0.75"'),
                 circle(74, 62, 20, WHITE, 'fill-opacity="0.75"'))


def g_long_hair(colour="#C2185B"):
    d = "M40 4C60 20 36 40 54 56C70 70 48 84 60 96"
    return line(d, colour=INK, width=16) + line(d, colour=colour, width=10)


def g_cream(colour="#AED581"):
    d = "M10 70C8 48 26 40 36 44C40 24 64 22 70 38C88 34 96 56 88 70C80 84 20 86 10 70Z"
    return outlined([path(d, colour)], width=3.5) + plain(path("M28 54C36 46 48 46 56 52", WHITE, 'fill-opacity="0"'),
                                                          ellipse(40, 52, 10, 5, WHITE, 'fill-opacity="0.6"'))


def g_wand_long(colour):
    def draw(w, h, spec):
        c = hexa(spec["colour"])
        body = outlined([rect(w * 0.3, h * 0.16, w * 0.4, h * 0.82, w * 0.2, "#A1887F")], width=3)
        body += put(outlined([path(star_points(50, 50, 46, 20), c)], width=4) + plain(circle(40, 38, 6, WHITE)),
                    0, 0, w)
        return body
    return draw


def worn_dress(w, h, spec):
    c = hexa(spec["colour"])
    d = (f"M{w * 0.1} {h * 0.3}C{w * 0.3} {h * 0.02} {w * 0.7} {h * 0.02} {w * 0.9} {h * 0.3}L{w * 0.98} {h * 0.86}"
         f"Q{w / 2} {h * 1.0} {w * 0.02} {h * 0.86}Z")
    body = outlined([path(d, c)], width=8)
    body += plain(path(f"M{w * 0.04} {h * 0.72}Q{w / 2} {h * 0.88} {w * 0.96} {h * 0.72}L{w * 0.98} {h * 0.86}"
                       f"Q{w / 2} {h * 1.0} {w * 0.02} {h * 0.86}Z", shade(c, -0.15)))
    for x in (0.25, 0.5, 0.75):
        body += plain(path(heart_path(w * x, h * 0.5, h * 0.08), WHITE, 'fill-opacity="0.85"'))
    body += line(f"M{w * 0.06} {h * 0.8}Q{w / 2} {h * 0.95} {w * 0.94} {h * 0.8}", colour=WHITE, width=6,
                 extra='stroke-dasharray="14 10"')
    return body


def worn_band(w, h, spec):
    c = hexa(spec["colour"])
    body = outlined([rect(6, 6, w - 12, h - 12, (h - 12) / 2, c)], width=4)
    for i in range(5):
        body += plain(circle(w * (0.15 + 0.175 * i), h / 2, h * 0.16, WHITE, 'fill-opacity="0.8"'))
    return body


def worn_headphones(w, h, spec):
    c = hexa(spec["colour"])
    body = line(f"M{w * 0.12} {h * 0.6}Q{w / 2} {-h * 0.5} {w * 0.88} {h * 0.6}", colour=INK, width=h * 0.26)
    body += line(f"M{w * 0.12} {h * 0.6}Q{w / 2} {-h * 0.5} {w * 0.88} {h * 0.6}", colour=c, width=h * 0.14)
    body += outlined([rect(4, h * 0.3, w * 0.16, h * 0.66, h * 0.2, c), rect(w * 0.8, h * 0.3, w * 0.16, h * 0.66,
                                                                              h * 0.2, c)], width=4)
    return body


def worn_shoe(w, h, spec):
    c = hexa(spec["colour"])
    d = f"M{w * 0.1} {h * 0.1}L{w * 0.9} {h * 0.1}L{w * 0.97} {h * 0.9}L{w * 0.03} {h * 0.9}Z"
    body = outlined([path(d, c)], width=4)
    body += plain(rect(w * 0.03, h * 0.68, w * 0.94, h * 0.22, h * 0.08, shade(c, -0.25)))
    return body + outlined([path(heart_path(w / 2, h * 0.38, h * 0.16), WHITE)], width=2)


def scaled_drawing(fn, bw, bh):
    """A drawing made for a bw x bh box, stretched to the picture."""
    return lambda w, h, spec: f'<g transform="scale({w / bw:.4f} {h / bh:.4f})">' + fn(hexa(spec["colour"])) + "</g>"


for _n in range(3):
    DRAWINGS.update({
        f"PonyAccCap{_n}": stretched(g_cap),
        f"PonyAccDress{_n}": worn_dress,
        f"PonyAccEatRing{_n}": stretched(g_earring),
        f"PonyAccBangles{_n}": worn_band,
        f"PonyAccGlasses{_n}": stretched(g_glasses),
        f"PonyAccHeadPhone{_n}": worn_headphones,
        f"PonyAccHorns{_n}": stretched(g_horn),
        f"PonyAccMagicStick{_n}": g_wand_long(None),
        f"PonyAccNeckSticker{_n}": stretched(g_sticker),
        f"PonyAccNeckless{_n}": stretched(g_necklace),
        f"PonyAccNosePin{_n}": stretched(g_nosepin),
        f"PonyAccShoes{_n}": worn_shoe,
        f"PonyAccTail{_n}": scaled_drawing(show_tail, 200, 550),
        f"PonyAccWings{_n}": stretched(g_wings),
    })

DRAWINGS.update({
    "HoofGerm": stretched(g_germ),
    "HoofPoo": stretched(g_poo),
    "HoofStone": stretched(g_stone),
    "HoofDust": stretched(g_dust),
    "HoofFileDust": stretched(g_dust),
    "HoofOldShoe": horseshoe(True),
    "HoofOldShoeSmall": horseshoe(True),
    "HoofNewShoe": horseshoe(False),
    "HoofNewNail": stretched(g_nail_pin),
    "HoofClock": tool(lambda colour: g_clock()),
    "HoofMaskMud": stretched(g_cream),
    "SpaMaskCream": stretched(g_cream),
    "SpaTattooHeart": stretched(g_heart),
    "SpaTattooStar": stretched(g_star),
    "SpaTattooFlower": stretched(g_flower),
    "SpaTattooButterfly": stretched(g_butterfly),
    "SalonBow": stretched(g_bow),
    "SalonLongHair": stretched(g_long_hair),
    "SalonOilDrop": stretched(g_drop),
    "SalonTubDrops": stretched(g_drop),
    "SalonBubble": stretched(g_bubble),
    "SalonShowerSpray": stretched(g_spray),
    "SalonDryerAir": stretched(g_air),
    "CareSteamPuff": stretched(g_steam_puff),
    "CareMachineSteam": stretched(g_steam_puff),
    "SalonDecoBottle": stretched(g_bottle_plain),
    "SalonDecoBottle2": stretched(g_bottle_plain),
    "DressUpBottle0": stretched(g_bottle_plain),
    "DressUpBottle1": stretched(g_bottle_plain),
    "DressUpBottle2": stretched(g_bottle_plain),
})
