#!/usr/bin/env python3
"""Writes the art kit's generated pictures (SVG) under data/art/.

    python3 data/gen/art_kit.py

The pony rig and the mermaid girls are drawn once here and recoloured for
every pony and girl; the icon buttons share one disc and differ in glyph and
colour; the shell scenes' backgrounds are drawn here too. The style rules are
in data/art/README.md. 100 viewBox units are one world unit.
Standard library only; the output is committed.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from artlib import *  # noqa: F401,F403  (the palette and the drawing helpers)
from artlib import ART, WRITTEN, write


# ---- ponies ---------------------------------------------------------------------
# One rig, six coats. The rig's part sizes and places are the scene data's:
# body 2.8 x 2.0 (the barrel with its neck), legs 0.34 / 0.38 x 1.15, face
# 1.15 x 1.25, ear 0.42 x 0.6, mane 0.7 x 1.3, tail 0.5 x 1.2 (world units).

PONIES = [
    # coat, mane, eye
    ("#FF9ECF", "#C2185B", "#8E3B8A"),
    ("#C9A7F5", "#6A3FB5", "#3F6FD8"),
    ("#9EE6C4", "#1E8C6E", "#2D8A5A"),
    ("#9FD3FF", "#2B6CB0", "#2E5FB8"),
    ("#FFE27A", "#E07A00", "#B5651D"),
    ("#FFC2A1", "#C0392B", "#7A4A2A"),
]

# The face picture's eye; the closed eye covers exactly this one.
PONY_EYE = (58, 56, 15, 19)


def pony_body(coat):
    cx, cy, rx, ry = 140, 100, 115, 67
    neck = path("M168 66C186 34 206 16 232 12L262 30C264 62 258 92 240 118L186 112Z", coat)
    barrel = ellipse(cx, cy, rx, ry, coat)
    body = outlined([neck, barrel])
    body += plain(path(crescent(cx, cy, rx, ry, 160, 25, 138), shade(coat, -0.12)))
    return body


def pony_leg(coat, width):
    w = width
    inner = w - 2 * 5
    leg = rect(5, -20, inner, 122, inner / 2, coat)
    hoof = path(f"M4 92L{f(w - 4)} 92L{f(w - 4)} 104Q{f(w - 4)} 110 {f(w - 10)} 110L10 110Q4 110 4 104Z", HOOF)
    body = outlined([leg, hoof], width=4)
    body += plain(rect(5 + inner * 0.62, 10, inner * 0.38, 80, inner * 0.19, shade(coat, -0.12)))
    body += line(f"M5 92L{f(w - 5)} 92", width=3)
    return body


def pony_face(coat, mane, eye):
    cranium = ellipse(46, 62, 38, 42, coat)
    cheek = ellipse(64, 78, 34, 32, coat)
    muzzle = ellipse(82, 90, 27, 21, coat)
    body = outlined([cranium, cheek, muzzle])
    body += plain(path("M22 92Q40 116 70 110Q52 104 40 84Z", shade(coat, -0.12)))
    body += plain(ellipse(84, 80, 9, 5.5, BLUSH, 'fill-opacity="0.55"'))
    body += plain(ellipse(98, 86, 3, 4, INK))
    body += line("M80 100Q90 106 100 99", width=3)
    x, y, rx, ry = PONY_EYE
    body += big_eye(x, y, rx, ry, eye)
    return body + pony_forelock(mane)


def pony_forelock(mane):
    """The tuft of mane over the forehead; the closed eye draws it again over its lid."""
    tuft = path("M14 46C14 16 44 2 74 16C64 18 58 24 56 32C50 24 42 26 38 36C34 30 24 34 14 46Z", mane)
    return outlined([tuft], width=3) + plain(path("M26 28C34 16 48 12 60 14C48 18 38 22 30 32Z", shade(mane, 0.35)))


def pony_close_eye(coat, mane):
    x, y, rx, ry = PONY_EYE
    return closed_eye(x, y, rx, ry, coat) + pony_forelock(mane)


def pony_ear(coat, mane):
    ear = path("M6 58Q4 24 26 5Q38 26 37 58Z", coat)
    body = outlined([ear], width=4)
    body += plain(path("M13 56Q13 32 25 16Q31 32 30 56Z", shade(coat, -0.18)))
    return body


def pony_mane(mane):
    lock = path("M48 6C22 2 6 20 9 44C3 60 12 76 7 92C3 108 14 124 31 125C23 113 30 104 29 96"
                "C39 110 53 112 62 104C51 96 51 84 53 76C61 86 67 80 66 70C58 60 58 40 63 28"
                "C65 16 60 8 48 6Z", mane)
    body = outlined([lock], width=4)
    body += plain(path("M40 14C26 18 20 34 22 52C24 70 18 84 20 98C26 84 30 70 30 54C30 38 34 24 40 14Z",
                       shade(mane, 0.35)))
    return body


def pony_tail(mane):
    lock = path("M40 70C50 52 48 28 34 12C24 2 10 4 6 14C16 14 22 22 20 34C16 54 6 72 8 92"
                "C10 106 20 116 32 116C26 106 26 96 30 88C32 100 38 106 46 104C40 94 36 82 40 70Z", mane)
    body = outlined([lock], width=4)
    body += plain(path("M16 24C22 36 16 56 14 74C13 86 16 96 22 104C20 88 22 76 24 62C26 48 26 34 16 24Z",
                       shade(mane, 0.35)))
    return body


def write_ponies():
    for n, (coat, mane, eye) in enumerate(PONIES):
        write(f"kit/pony/PonyBody{n}.svg", 280, 200, pony_body(coat))
        write(f"kit/pony/PonyFrontLeg{n}.svg", 34, 115, pony_leg(coat, 34))
        write(f"kit/pony/PonyBackLeg{n}.svg", 38, 115, pony_leg(coat, 38))
        write(f"kit/pony/PonyFace{n}.svg", 115, 125, pony_face(coat, mane, eye))
        write(f"kit/pony/PonyCloseEye{n}.svg", 115, 125, pony_close_eye(coat, mane))
        write(f"kit/pony/PonyEar{n}.svg", 42, 60, pony_ear(coat, mane))
        write(f"kit/pony/PonyMane{n}.svg", 70, 130, pony_mane(mane))
        write(f"kit/pony/PonyTail{n}.svg", 50, 120, pony_tail(mane))


# ---- mermaid girls --------------------------------------------------------------
# Hair 2.3 x 2.9 behind, body-and-tail 2.4 x 3.6, face 1.5 x 1.7 in front; the
# scene places them at (0, 1.55), (0, -1.1) and (0, 1.35) of the girl.

GIRLS = [
    # name, skin, hair, tail, eyes, hair style
    ("Mia", "#FFE0C7", "#F4C430", "#E74C3C", "#3A8FD8", "wavy"),
    ("Zoe", "#F2C29B", "#8B5A2B", "#8E44AD", "#6B4226", "straight"),
    ("Lia", "#E8B48A", "#2C2C34", "#16A085", "#3E2A1E", "wavy"),
    ("Ivy", "#FFE6D5", "#C0392B", "#2874A6", "#2E9E5B", "curly"),
    ("Ada", "#A66A43", "#5DADE2", "#D35400", "#4A2C1A", "curly"),
    ("Eva", "#D9A27C", "#FF85C0", "#C2185B", "#7D4CB0", "straight"),
]

GIRL_EYES = ((50, 100), (100, 100))
GIRL_TAIL_LIFT = 20
GIRL_EYE_SIZE = (14, 17)


def girl_hair(hair, style):
    if style == "curly":
        puffs = [circle(115, 70, 62), circle(64, 96, 44), circle(166, 96, 44), circle(54, 150, 42),
                 circle(176, 150, 42), circle(62, 205, 38), circle(168, 205, 38), circle(80, 250, 30),
                 circle(150, 250, 30), ellipse(115, 160, 80, 100)]
        shapes = [(t, g, hair, e) for t, g, _, e in puffs]
        streak = path("M86 34C70 44 62 60 64 78C76 62 88 52 104 46Z", shade(hair, 0.35))
    elif style == "straight":
        shapes = [path("M115 22C58 22 28 62 30 120L28 262Q60 282 86 266L84 150L146 150L144 266"
                       "Q172 282 202 262L200 120C202 62 172 22 115 22Z", hair)]
        streak = path("M72 48C54 66 50 100 50 140L50 250Q58 254 64 250L64 130C64 96 66 70 72 48Z",
                      shade(hair, 0.35))
    else:
        shapes = [path("M115 20C56 20 24 62 30 118C34 150 18 170 26 200C34 228 20 246 34 272"
                       "Q60 290 84 270C74 248 88 232 84 210L146 210C142 232 156 248 146 270"
                       "Q170 290 196 272C210 246 196 228 204 200C212 170 196 150 200 118"
                       "C206 62 174 20 115 20Z", hair)]
        streak = path("M70 48C50 70 46 106 50 140C54 170 42 196 48 226C58 200 62 170 60 140"
                      "C58 104 62 74 70 48Z", shade(hair, 0.35))
    return outlined(shapes) + plain(streak)


def girl_face(skin, hair, eyes, style):
    head = ellipse(75, 92, 54, 62, skin)
    ears = [ellipse(22, 100, 10, 14, skin), ellipse(128, 100, 10, 14, skin)]
    body = outlined(ears + [head])
    body += plain(path("M30 120Q40 152 75 156Q52 146 42 118Z", shade(skin, -0.1)))
    if style == "curly":
        bangs = path("M20 84C14 40 44 18 75 18C106 18 136 40 130 84C122 66 112 60 104 72"
                     "C98 56 86 54 76 66C66 54 54 56 48 72C40 60 28 66 20 84Z", hair)
    elif style == "straight":
        bangs = path("M20 90C16 42 44 18 75 18C106 18 134 42 130 90L120 90L116 62L100 70L96 56"
                     "L78 68L70 54L54 70L46 58L32 70L28 90Z", hair)
    else:
        bangs = path("M20 92C14 44 44 18 76 18C108 18 136 44 130 92C122 72 106 58 88 56"
                     "C104 64 110 72 112 80C94 72 70 62 52 58C60 64 64 70 64 76C50 70 30 76 20 92Z", hair)
    body += outlined([bangs], width=4)
    body += plain(path("M44 30C36 36 32 46 32 56C40 46 48 40 58 36Z", shade(hair, 0.35)))
    body += plain(ellipse(40, 124, 10, 6, BLUSH, 'fill-opacity="0.6"'),
                  ellipse(110, 124, 10, 6, BLUSH, 'fill-opacity="0.6"'))
    for (x, y) in GIRL_EYES:
        body += big_eye(x, y, *GIRL_EYE_SIZE, eyes, look=(1, 2))
    body += line("M73 112Q76 118 72 121", colour=shade(skin, -0.35), width=2.5)
    body += outlined([path("M60 130Q75 146 90 130Q75 136 60 130Z", "#E0506E")], width=2.5)
    return body


def girl_close_eye(skin):
    body = ""
    for (x, y) in GIRL_EYES:
        body += closed_eye(x, y, *GIRL_EYE_SIZE, skin)
    return body


def girl_tail(skin, tail):
    torso = path("M104 -20L136 -20L138 24C160 26 178 34 182 52L186 118Q186 130 176 130Q166 130 166 118"
                 "L160 70L156 96C160 110 160 120 158 128L82 128C80 120 80 110 84 96L80 70L74 118"
                 "Q74 130 64 130Q54 130 54 118L58 52C62 34 80 26 102 24Z", skin)
    tail_shape = path("M78 118C84 112 156 112 162 118C172 160 160 200 146 236C140 252 134 262 130 270"
                      "C150 262 182 270 204 296C184 308 150 316 120 300C90 316 56 308 36 296"
                      "C58 270 90 262 110 270C106 262 100 252 94 236C80 200 68 160 78 118Z", tail)
    body = outlined([torso, tail_shape])
    body += plain(path("M150 124C160 160 150 200 136 236C132 246 128 256 126 264C142 230 152 180 150 124Z",
                       shade(tail, -0.18)))
    # scales: a few light arcs down the tail
    light = shade(tail, 0.35)
    for (x, y, w) in [(100, 150, 14), (128, 150, 14), (114, 175, 13), (100, 200, 11), (126, 200, 11),
                      (114, 224, 10)]:
        body += line(f"M{f(x - w / 2)} {f(y)}Q{f(x)} {f(y + w * 0.7)} {f(x + w / 2)} {f(y)}",
                     colour=light, width=3)
    body += line("M120 300L120 282M90 300L104 284M150 300L136 284", colour=light, width=3)
    body_end = "</g>"
    # a shell top in the tail's colour
    shell = shade(tail, 0.45)
    body += outlined([path("M86 60Q98 48 112 60Q108 76 98 78Q88 76 86 60Z", shell),
                      path("M128 60Q142 48 154 60Q152 76 142 78Q132 76 128 60Z", shell)], width=2.5)
    # drawn 20 units down in a picture 40 taller, so the neck reaches up under the chin
    return f'<g transform="translate(0 {f(GIRL_TAIL_LIFT)})">' + body + body_end


def write_girls():
    for name, skin, hair, tail, eyes, style in GIRLS:
        write(f"kit/girl/GirlHair{name}.svg", 230, 290, girl_hair(hair, style))
        write(f"kit/girl/GirlFace{name}.svg", 150, 170, girl_face(skin, hair, eyes, style))
        write(f"kit/girl/GirlCloseEye{name}.svg", 150, 170, girl_close_eye(skin))
        write(f"kit/girl/GirlTail{name}.svg", 240, 320 + 2 * GIRL_TAIL_LIFT, girl_tail(skin, tail))


# ---- icon buttons ---------------------------------------------------------------
# A disc of the button's colour with a white glyph; 100 x 100 (1 x 1 world
# unit), scaled by the catalog entry's size.

def glyph_home():
    return [path("M50 20L82 48L73 48L73 80L27 80L27 48L18 48Z", WHITE)], \
        plain(rect(43, 58, 14, 22, 4, INK))


def glyph_arrow(right=True):
    d = "M24 40L50 40L50 24L80 50L50 76L50 60L24 60Z"
    if not right:
        d = "M76 40L50 40L50 24L20 50L50 76L50 60L76 60Z"
    return [path(d, WHITE)], ""


def glyph_play():
    return [path("M38 24L78 50L38 76Z", WHITE)], ""


def glyph_close():
    return [path("M30 22L50 42L70 22L78 30L58 50L78 70L70 78L50 58L30 78L22 70L42 50L22 30Z", WHITE)], ""


def glyph_tick():
    return [path("M20 52L30 42L44 56L72 26L82 36L44 76Z", WHITE)], ""


def glyph_star():
    return [path(star_points(50, 53, 32, 14), WHITE)], ""


def glyph_music():
    note = [path("M40 26L76 18L76 34L48 40Z", WHITE), rect(40, 28, 8, 46, 3, WHITE), rect(68, 20, 8, 46, 3, WHITE),
            ellipse(36, 72, 12, 9, WHITE), ellipse(64, 64, 12, 9, WHITE)]
    return note, ""


def glyph_music_off():
    note, _ = glyph_music()
    slash = line("M20 20L80 82", colour=INK, width=15) + line("M20 20L80 82", colour=RED, width=9)
    return note, slash


def glyph_retry():
    arc = ("M70 34A26 26 0 1 0 76 56")
    head = path("M60 24L82 22L78 44Z", WHITE)
    under = line(arc, colour=INK, width=20)
    over = line(arc, colour=WHITE, width=10)
    return [head], under + over


def glyph_more_games():
    tiles = [rect(22, 22, 24, 24, 6, "#FF8FC8"), rect(54, 22, 24, 24, 6, "#FFD23F"),
             rect(22, 54, 24, 24, 6, "#7EE081"), rect(54, 54, 24, 24, 6, "#FFFFFF")]
    return tiles, ""


def glyph_plus():
    return [path("M42 20L58 20L58 42L80 42L80 58L58 58L58 80L42 80L42 58L20 58L20 42L42 42Z", WHITE)], ""


def glyph_door():
    door = [rect(24, 18, 36, 64, 5, "#C98B5A"), path("M58 42L72 42L72 32L88 50L72 68L72 58L58 58Z", WHITE)]
    return door, plain(circle(52, 52, 3.5, INK))


def glyph_shield():
    # the grown-ups' button to the ad choices: a shield with a tick
    shield = path("M50 18L78 28L76 54Q72 72 50 84Q28 72 24 54L22 28Z", WHITE)
    tick = line("M36 50L46 60L66 38", colour=GREY, width=8)
    return [shield], tick


def icon_disc(colour, glyph, size=100):
    shapes, extra = glyph
    disc = outlined([circle(50, 50, 44, colour)])
    disc += plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade(colour, -0.15)))
    # the retry arc and the slash are drawn as lines: their ink is in 'extra'
    if shapes:
        under_first = "" if extra.startswith("<path d=\"M70 34") else ""
        disc += under_first + outlined(shapes, width=3.5)
    disc += extra
    return disc


ICONS = {
    "IconHome": (PINK, glyph_home),
    "IconNext": (GREEN, lambda: glyph_arrow(True)),
    "IconBack": (BLUE, lambda: glyph_arrow(False)),
    "IconRetry": (ORANGE, glyph_retry),
    "IconMusicOn": ("#58D68D", glyph_music),
    "IconMusicOff": (GREY, glyph_music_off),
    "IconClose": (RED, glyph_close),
    "IconPlay": (GREEN, glyph_play),
    "IconRate": (YELLOW, glyph_star),
    "IconMoreGames": ("#7EC8F0", glyph_more_games),
    "IconYes": (GREEN, glyph_tick),
    "IconMore": (ORANGE, glyph_plus),
    "IconExit": (RED, glyph_door),
    "IconAdChoices": (GREY, glyph_shield),
}


def icon_body(name):
    """The SVG body of a kit icon, 100 x 100."""
    colour, glyph = ICONS[name]
    shapes, extra = glyph()
    if name == "IconRetry":
        # the arc's ink goes under the head's outline
        body = outlined([circle(50, 50, 44, colour)])
        body += plain(path(crescent(50, 50, 44, 44, 160, 20, 78), shade(colour, -0.15)))
        return body + extra + outlined(shapes, width=3.5)
    return icon_disc(colour, (shapes, extra))


def write_icons():
    for name in ICONS:
        write(f"kit/icons/{name}.svg", 100, 100, icon_body(name))


# ---- shared pieces: balloons, stars, hearts, panels -----------------------------

def write_pieces():
    write("kit/Balloon.svg", 100, 125, outlined([path(
        "M50 4C76 4 96 26 96 54C96 88 70 118 50 121C30 118 4 88 4 54C4 26 24 4 50 4Z", "#FF4F7B")])
        + plain(path("M82 40C92 66 80 98 56 114C74 96 86 72 82 40Z", shade("#FF4F7B", -0.15))))
    write("kit/BalloonShine.svg", 22, 34, plain(ellipse(11, 17, 9, 15, WHITE, 'fill-opacity="0.75"')))
    write("kit/BalloonKnot.svg", 24, 16, outlined([path("M12 3L20 13L4 13Z", "#FF4F7B")], width=2.5))
    write("kit/BalloonString.svg", 10, 90, line("M5 2Q9 24 5 45Q1 66 5 88", colour=INK, width=2.5))
    write("kit/Star.svg", 100, 100, outlined([path(star_points(50, 54, 46, 20), GOLD)], width=4)
          + plain(path(star_points(50, 54, 46, 20).split("L")[0] + "L50 54Z", shade(GOLD, -0.12)))
          + plain(circle(38, 40, 5, WHITE, 'fill-opacity="0.8"')))
    write("kit/Heart.svg", 80, 70, outlined([path(heart_path(40, 37, 30), "#FFB8D9")], width=3.5)
          + plain(circle(26, 24, 5, WHITE, 'fill-opacity="0.8"')))
    write("kit/Crown.svg", 90, 60, outlined([path(
        "M6 54L10 14L28 34L45 6L62 34L80 14L84 54Z", GOLD)], width=3.5)
        + plain(rect(8, 44, 76, 10, 3, shade(GOLD, -0.15)), circle(45, 28, 5, "#FF4F7B"),
                circle(24, 40, 3.5, "#5AA9E6"), circle(66, 40, 3.5, "#5AA9E6")))
    # The exit panel: a cream board with a sad little pony face (asking to stay).
    write("kit/ExitPanelBack.svg", 800, 460, outlined([rect(10, 10, 780, 440, 60, "#FFF4E0")], width=6)
          + plain(bottom_band(10, 10, 780, 440, 60, 70, shade("#FFF4E0", -0.06)))
          + plain(path(heart_path(80, 70, 22), "#FFB8D9"), path(heart_path(720, 70, 22), "#FFB8D9")))
    # A plain board for a title or a message.
    write("kit/Panel.svg", 400, 300, outlined([rect(8, 8, 384, 284, 40, "#FFF4E0")], width=5)
          + plain(bottom_band(8, 8, 384, 284, 40, 52, shade("#FFF4E0", -0.06))))


# ---- shell backgrounds and buttons ----------------------------------------------

def pill(w, h, colour, icons):
    """A rounded button with icons and no words."""
    body = outlined([rect(6, 6, w - 12, h - 12, (h - 12) / 2, colour)])
    body += plain(bottom_band(6, 6, w - 12, h - 12, (h - 12) / 2, h * 0.36, shade(colour, -0.12)))
    return body + icons


def mermaid_badge(cx, cy, s):
    """A tiny mermaid face for the girl-salon button."""
    hair = outlined([circle(cx, cy, 30 * s, "#F4C430"), ellipse(cx, cy + 24 * s, 32 * s, 20 * s, "#F4C430")],
                    width=3)
    face = outlined([circle(cx, cy + 4 * s, 21 * s, "#FFE0C7")], width=3)
    eyes = plain(circle(cx - 8 * s, cy + 4 * s, 4 * s, INK), circle(cx + 8 * s, cy + 4 * s, 4 * s, INK),
                 circle(cx - 9.5 * s, cy + 2.5 * s, 1.5 * s, WHITE), circle(cx + 6.5 * s, cy + 2.5 * s, 1.5 * s, WHITE))
    smile = line(f"M{f(cx - 7 * s)} {f(cy + 13 * s)}Q{f(cx)} {f(cy + 19 * s)} {f(cx + 7 * s)} {f(cy + 13 * s)}",
                 width=2.5)
    bangs = plain(path(f"M{f(cx - 21 * s)} {f(cy)}Q{f(cx)} {f(cy - 30 * s)} {f(cx + 21 * s)} {f(cy)}"
                       f"Q{f(cx)} {f(cy - 10 * s)} {f(cx - 21 * s)} {f(cy)}Z", "#F4C430"))
    return hair + face + bangs + eyes + smile


def mermaid_tail(x, y, s, colour):
    """A little curled mermaid tail, its top at (x, y), about 60s wide."""
    d = ("M0 0C14 -2 26 4 30 16C34 30 30 40 36 48C44 42 58 42 64 48C56 56 44 60 34 58"
         "C34 66 30 76 22 80C20 70 22 62 26 56C14 48 6 34 4 20C2 10 0 4 0 0Z")
    return (f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})">'
            + outlined([path(d, colour)], width=3 / s) + plain(path("M6 6C18 10 24 22 24 36C20 24 14 14 6 6Z",
                                                                     shade(colour, 0.35))) + "</g>")


def bubble(cx, cy, r):
    return outlined([circle(cx, cy, r, "#D9F3FF")], width=3) + plain(circle(cx - r * 0.35, cy - r * 0.35, r * 0.25,
                                                                           WHITE))


def ball(cx, cy, r):
    body = outlined([circle(cx, cy, r, "#FF6B6B")], width=3)
    body += plain(path(f"M{f(cx - r)} {f(cy)}A{f(r)} {f(r)} 0 0 0 {f(cx + r)} {f(cy)}"
                       f"Q{f(cx)} {f(cy + r * 0.4)} {f(cx - r)} {f(cy)}Z", "#FFD23F"))
    body += plain(circle(cx - r * 0.4, cy - r * 0.4, r * 0.2, WHITE))
    return body


def cloud_shapes(w, h, colour):
    return [ellipse(w * 0.5, h * 0.62, w * 0.46, h * 0.32, colour), circle(w * 0.34, h * 0.48, h * 0.34, colour),
            circle(w * 0.6, h * 0.4, h * 0.4, colour), circle(w * 0.8, h * 0.58, h * 0.26, colour)]


def flowers(points, colours):
    out = ""
    for i, (x, y) in enumerate(points):
        c = colours[i % len(colours)]
        petals = [circle(x + 7 * math.cos(math.radians(a)), y + 7 * math.sin(math.radians(a)), 6, c)
                  for a in range(0, 360, 72)]
        out += outlined(petals, width=2) + plain(circle(x, y, 4.5, YELLOW))
    return out


def write_shell():
    # home screen
    write("shell/MenuSky.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, SKY),
                                                  ellipse(900, 1000, 1100, 380, shade(SKY, 0.3))))
    rays = "".join(line(f"M{f(90 + 70 * math.cos(math.radians(a)))} {f(90 + 70 * math.sin(math.radians(a)))}"
                        f"L{f(90 + 86 * math.cos(math.radians(a)))} {f(90 + 86 * math.sin(math.radians(a)))}",
                        colour="#FFB627", width=8) for a in range(0, 360, 30))
    write("shell/MenuSun.svg", 180, 180, rays + outlined([circle(90, 90, 58, SUN)], width=4, ink="#E8A33A")
          + plain(path(crescent(90, 90, 58, 58, 160, 20, 128), "#FFD23F"))
          + plain(circle(72, 84, 6, INK), circle(108, 84, 6, INK), circle(70, 82, 2, WHITE), circle(106, 82, 2, WHITE))
          + line("M76 106Q90 118 104 106", width=4)
          + plain(ellipse(62, 104, 8, 5, BLUSH, 'fill-opacity="0.6"'), ellipse(118, 104, 8, 5, BLUSH,
                                                                               'fill-opacity="0.6"')))
    write("shell/MenuCloud.svg", 280, 110, outlined(cloud_shapes(280, 110, WHITE), width=3, ink="#9DBAD6")
          + plain(ellipse(150, 88, 100, 12, "#E4F2FC")))
    write("shell/MenuHillBack.svg", 1400, 500, outlined([ellipse(700, 250, 694, 244, "#A5DC82")], width=4,
                                                        ink="#5E9A45")
          + flowers([(260, 120), (520, 70), (860, 80), (1120, 130), (380, 200), (980, 190)],
                    [WHITE, "#FFB8D9", "#FFF2A8"]))
    write("shell/MenuHillFront.svg", 1600, 440, outlined([ellipse(800, 220, 794, 214, GRASS)], width=4,
                                                         ink="#4F8A36")
          + plain(path(crescent(800, 220, 794, 214, 175, 5, 300), GRASS_SHADE))
          + flowers([(300, 110), (560, 60), (1000, 50), (1280, 100), (760, 120), (440, 170), (1150, 170)],
                    ["#FF8FC8", WHITE, "#FFD23F", "#C9A7F5"]))
    write("shell/MenuPlayButton.svg", 280, 280, outlined([circle(140, 140, 128, GREEN)], width=6)
          + plain(path(crescent(140, 140, 128, 128, 160, 20, 220), shade(GREEN, -0.15)))
          + plain(ellipse(96, 70, 30, 16, WHITE, 'fill-opacity="0.35" transform="rotate(-30 96 70)"'))
          + outlined([path("M108 76L200 140L108 204Z", WHITE)], width=5))
    write("shell/MenuGirlSalonButton.svg", 340, 115, pill(340, 115, PINK, mermaid_badge(120, 50, 1.15)
                                                              + mermaid_tail(188, 18, 1.0, "#16A085")
                                                              + bubble(270, 36, 11) + bubble(292, 62, 7)))
    write("shell/MenuPlaygroundButton.svg", 340, 115, pill(340, 115, ORANGE, ball(130, 57, 32)
                                                               + bubble(200, 48, 20) + bubble(238, 74, 12)
                                                               + bubble(260, 36, 9)))
    write("shell/MenuRateUsButton.svg", 220, 90, pill(220, 90, YELLOW, "".join(
        outlined([path(star_points(x, 46, 20, 9), WHITE)], width=3) for x in (62, 110, 158))))
    write("shell/MenuMoreGamesButton.svg", 270, 90, pill(270, 90, "#7EC8F0", "".join(
        outlined([rect(x, 24, 34, 34, 8, c)], width=3)
        for x, c in ((58, "#FF8FC8"), (102, "#FFD23F"), (146, "#7EE081"), (190, WHITE)))))
    # the chooser
    stripes = "".join(draw(rect(x, 0, 60, 1000, 0, "#FFE6F2")) for x in range(0, 1800, 120))
    dots = "".join(draw(path(heart_path(x + (60 if (y // 160) % 2 else 0), y, 12), "#FFD1E6"))
                   for x in range(60, 1800, 240) for y in range(80, 1000, 160))
    write("shell/ChooserWall.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#FFF0F7")) + stripes + dots)
    boards = "".join(line(f"M{x} 20L{x} 260", colour="#EDBCD5", width=4) for x in range(150, 1800, 300))
    write("shell/ChooserFloor.svg", 1800, 260, plain(rect(0, 0, 1800, 260, 0, "#F9D3E6"),
                                                     rect(0, 0, 1800, 24, 0, "#EDBCD5")) + boards)
    write("shell/ChooserCardGrass.svg", 500, 100, outlined([rect(6, 30, 488, 64, 30, "#9BD77A")], width=4,
                                                           ink="#5E9A45")
          + "".join(outlined([path(f"M{x - 10} 40L{x} 14L{x + 10} 40Z", "#9BD77A")], width=3, ink="#5E9A45")
                    for x in range(40, 480, 70))
          + plain(rect(6, 30, 488, 22, 11, "#9BD77A"))
          + flowers([(90, 62), (250, 70), (410, 60)], ["#FF8FC8", WHITE, "#FFD23F"]))
    for n, (coat, mane, _eye) in enumerate(PONIES):
        back = shade(coat, 0.72)
        write(f"shell/PonyCardBack{n}.svg", 560, 660, outlined([rect(8, 8, 544, 644, 70, back)], width=6)
              + plain(rect(30, 30, 500, 600, 54, WHITE, 'fill-opacity="0.55"'))
              + plain(path(heart_path(70, 600, 16), shade(coat, 0.3)), path(heart_path(490, 600, 16),
                                                                           shade(coat, 0.3))))
    # the girls' home screen
    write("shell/GirlSea.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#2E86C1"),
                                                  path("M200 0L420 0L260 1000L-40 1000Z", "#3A93CE"),
                                                  path("M900 0L1080 0L1000 1000L760 1000Z", "#3A93CE"),
                                                  path("M1500 0L1680 0L1820 1000L1540 1000Z", "#3A93CE")))
    waves = "".join(f"Q{f(x + 45)} {f(150 if i % 2 else 190)} {f(x + 90)} 170" for i, x in
                    enumerate(range(0, 1800, 90)))
    write("shell/GirlSeaSurface.svg", 1800, 220, plain(rect(0, 0, 1800, 170, 0, "#5DADE2"))
          + plain(path(f"M0 170{waves}L1800 0L0 0Z", "#5DADE2"))
          + line(f"M0 170{waves}", colour=WHITE, width=6, extra='stroke-opacity="0.7"'))
    pebbles = "".join(draw(ellipse(x, 100 + (x * 37) % 60, 14 + (x % 3) * 4, 8, "#DDBB6C"))
                      for x in range(60, 1800, 130))
    shells = "".join(outlined([path(f"M{x - 22} 120Q{x} 70 {x + 22} 120Z", "#FFB8D9")], width=3)
                     + line(f"M{x} 118L{x} 96M{x - 10} 118L{x - 6} 100M{x + 10} 118L{x + 6} 100",
                            colour="#E58AB5", width=2.5) for x in (240, 980, 1560))
    write("shell/GirlSand.svg", 1800, 180, plain(path("M0 30Q450 0 900 24Q1350 48 1800 20L1800 180L0 180Z",
                                                       "#F0D58C"))
          + line("M0 30Q450 0 900 24Q1350 48 1800 20", colour="#C9A85A", width=5) + pebbles + shells)
    write("shell/GirlWeed.svg", 80, 260, outlined([path(
        "M40 256C20 220 52 190 30 150C12 114 46 84 30 44C24 28 28 12 40 4C52 20 48 40 56 60"
        "C68 96 36 120 54 156C72 192 44 222 60 256Z", "#27AE60")], width=4, ink="#1D6B43")
        + plain(path("M46 240C40 210 58 190 44 156C36 130 50 110 44 80C54 104 46 130 54 156C64 190 48 214 46 240Z",
                     "#2ECC71")))
    for name, colour, w, h in (("Orange", "#FF8C42", 130, 75), ("Yellow", "#FFD93D", 110, 65),
                               ("Pink", "#FF6FA8", 120, 70)):
        s = h / 70
        body = outlined([path(f"M{f(w * 0.2)} {f(h / 2)}L{f(4)} {f(6 * s)}L{f(4)} {f(h - 6 * s)}Z", shade(colour, -0.1)),
                         ellipse(w * 0.58, h / 2, w * 0.38, h * 0.4, colour)], width=3.5)
        body += plain(path(crescent(w * 0.58, h / 2, w * 0.38, h * 0.4, 160, 20, h * 0.7), shade(colour, -0.12)))
        body += big_eye(w * 0.76, h * 0.42, 9 * s, 10 * s, INK, look=(1, 1), lashes=False)
        body += line(f"M{f(w * 0.86)} {f(h * 0.66)}Q{f(w * 0.9)} {f(h * 0.72)} {f(w * 0.94)} {f(h * 0.64)}", width=2.5)
        write(f"shell/GirlFish{name}.svg", w, h, body)
    # the girls' chooser
    arches = "".join(outlined([path(f"M{x - 105} 1000L{x - 105} 400A105 105 0 0 1 {x + 105} 400L{x + 105} 1000Z",
                                    "#FCE5E2")], width=4, ink="#E8B4AE") for x in (250, 510, 770, 1030, 1290, 1550))
    write("shell/GirlChooserWall.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#FADBD8")) + arches
          + "".join(bubble(x, y, r) for x, y, r in ((120, 300, 16), (160, 250, 9), (1660, 380, 14),
                                                    (1700, 320, 8), (620, 240, 10), (1200, 260, 12))))
    scallops = "".join(f"A30 30 0 0 0 {x + 60} 20" for x in range(0, 1800, 60))
    write("shell/GirlChooserStage.svg", 1800, 260, plain(rect(0, 20, 1800, 240, 0, "#F1948A"))
          + plain(path(f"M0 20{scallops}L1800 0L0 0Z", "#F5B7B1"))
          + line(f"M0 20{scallops}", colour="#C0675E", width=4)
          + "".join(draw(ellipse(x, 150, 40, 14, "#E67E73")) for x in range(100, 1800, 200)))
    write("shell/GirlAdLoadBg.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#000000",
                                                           'fill-opacity="0.67"'))
          + "".join(draw(circle(830 + 70 * i, 500, 18, WHITE, f'fill-opacity="{0.4 + 0.2 * i:.1f}"'))
                    for i in range(3)))
    write("shell/GirlPageWall.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#D6EAF8"),
                                                      rect(0, 800, 1800, 200, 0, "#C2DDF0"))
          + "".join(bubble(x, y, r) for x, y, r in ((200, 300, 30), (260, 220, 14), (1560, 260, 26),
                                                    (1620, 190, 12), (1400, 720, 18), (380, 700, 20))))
    write("shell/ConsentWall.svg", 1800, 1000, plain(rect(0, 0, 1800, 1000, 0, "#FFF0F7"),
                                                     rect(0, 800, 1800, 200, 0, "#F9D3E6")))


KIT_CATALOG = ART.parent / "catalog" / "kit.json"


def write_kit_catalog():
    """Catalog entries for the kit's shared pictures that no scene family owns:
    the icon buttons, the girls' parts by name, hearts, stars and panels."""
    import json
    entries = {}
    for rel in WRITTEN:
        name = Path(rel).stem
        if not (rel.startswith("kit/icons/") or rel.startswith("kit/girl/") or rel in KIT_PIECES):
            continue
        if name.startswith("GirlTail"):
            continue  # named by the girl chooser's catalog
        text = (ART / rel).read_text()
        w, h = text.split('viewBox="0 0 ')[1].split('"')[0].split()
        entries[KIT_PIECES.get(rel, name)] = {"image": "art/" + rel, "size": [float(w) / 100, float(h) / 100]}
    lines = [f'    {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(entries.items())]
    KIT_CATALOG.write_text('{\n  "pictures": {\n' + ",\n".join(lines) + "\n  }\n}\n")


# Shared pieces under the kit's own catalog names.
KIT_PIECES = {"kit/Heart.svg": "KitHeart", "kit/Crown.svg": "KitCrown", "kit/Panel.svg": "KitPanel"}


def main():
    write_ponies()
    write_girls()
    write_icons()
    write_pieces()
    write_shell()
    write_kit_catalog()
    print(f"wrote {len(WRITTEN)} pictures under {ART}")


if __name__ == "__main__":
    main()
