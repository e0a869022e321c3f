#!/usr/bin/env python3
"""Writes the pictures of the feeding scene's meals and panels (SVG) under
data/art/care_day/ and their catalog entries,
data/catalog/care_day_meals_art.json.

    python3 data/gen/care_day_meals_art.py

The dummies the kitten eats at its mouth, the ice-cream machine's cones and
swirls, the donut glazes, the pizza and its toppings, the burger's layers,
the fish machine and its dish, the cake's candles and the candies. Drawn with
the art kit's helpers in its style (data/art/README.md); 100 viewBox units
are one world unit. Standard library only; the output is committed.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import art_kit as kit  # noqa: E402
from art_kit import (INK, WHITE, RED, shade, ellipse, circle, path, rect, bottom_band, outlined, plain, line,  # noqa: E402
                     heart_path)

ART = kit.ART
CATALOG = ART.parent / "catalog" / "care_day_meals_art.json"
FOLDER = "care_day"

PICTURES = {}


def put(name, w, h, body):
    kit.write(f"{FOLDER}/{name}.svg", w, h, body)
    PICTURES[name] = {"image": f"art/{FOLDER}/{name}.svg", "size": [w / 100, h / 100]}


def alias(name, of, size):
    """An icon of the list drawn bigger or smaller, for the dummies at the mouth."""
    PICTURES[name] = {"image": f"art/{FOLDER}/{of}.svg", "size": [size, size]}


def op(alpha):
    return f'fill-opacity="{alpha}"'


GLASS = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'


# ---- at the mouth -----------------------------------------------------------------

def write_dummies():
    put("FeedingDummyGlass", 80, 100, line("M50 40L66 4", colour=INK, width=8) + line("M50 40L66 4", colour=RED, width=4)
        + plain(path("M10 24L70 24L62 96L18 96Z", "#E3F2FD", op(0.5) + " " + GLASS)))
    put("FeedingDummyShake", 56, 66, plain(path("M2 4L54 4L47 64L9 64Z", "#FFB3CF"),
                                           ellipse(28, 6, 26, 6, "#FFD6E5")))
    choc = "#8B5A3C"
    bar = outlined([path("M6 10L74 10L74 30Q66 24 62 32Q58 40 66 46L74 50L6 50Z", choc)], width=4)
    bar += "".join(plain(rect(12 + 20 * i, 16, 14, 12, 3, shade(choc, 0.15))) for i in range(3))
    bar += plain(rect(12, 34, 14, 12, 3, shade(choc, 0.15)), rect(32, 34, 14, 12, 3, shade(choc, 0.15)))
    put("FeedingDummyChocolate", 80, 60, bar)
    alias("FeedingDummyPastry", "FeedingPastryIcon", 1.8)
    alias("FeedingDummyCookie", "FeedingCookieIcon", 0.75)
    alias("FeedingDummyPopcorn", "FeedingPopcornIcon", 1.8)
    alias("FeedingDummyTea", "FeedingTeaIcon", 1.8)


# ---- the ice-cream machine --------------------------------------------------------------

FLAVOURS = {
    "Strawberry": "#FF9EC4",
    "Vanilla": "#FFF1C9",
    "Chocolate": "#A9714B",
    "Mint": "#A8E6C8",
    "Blueberry": "#A9B8FF",
}


def swirl(colour):
    """A soft-serve swirl standing on the picture's middle line: the lower half
    is empty, so that the swirl grows upward from the cone when scaled."""
    body = outlined([path("M14 120Q8 100 30 94Q20 76 44 70Q40 50 66 46Q70 24 76 4Q88 28 100 46Q118 52 108 70"
                          "Q132 78 120 94Q142 100 136 120Z", colour)], width=4)
    body += plain(path("M30 94Q75 104 120 94Q112 100 75 102Q40 100 30 94Z", shade(colour, -0.14)),
                  path("M44 70Q75 78 108 70Q100 76 75 78Q52 76 44 70Z", shade(colour, -0.14)),
                  ellipse(56, 82, 8, 5, WHITE, op(0.55)))
    return body


def write_ice_cream():
    housing = outlined([rect(10, 10, 880, 150, 40, "#FFD1E3")], width=5)
    housing += plain(bottom_band(10, 10, 880, 150, 40, 40, shade("#FFD1E3", -0.1)))
    housing += "".join(plain(circle(60 + 95 * i, 58, 14, WHITE, op(0.8))) for i in range(9))
    housing += outlined([rect(380, 150, 140, 70, 16, "#FFB8D9")], width=4)
    put("FeedingIceMachine", 900, 230, housing)
    put("FeedingIceNozzle", 90, 80, outlined([path("M10 4L80 4L66 50L54 76L36 76L24 50Z", "#E1E6EE")], width=4)
        + plain(rect(16, 12, 58, 10, 5, shade("#E1E6EE", -0.12))))
    cone = outlined([path("M8 12L122 12L68 166L62 166Z", "#F5B971")], width=4)
    # The waffle: lines parallel to each side, from the rim to the other side.
    slope = (62 - 8) / (166 - 12)
    for x0 in (30, 54, 78, 102):
        t = (122 - x0) / (2 * slope)
        cone += line(f"M{x0} 14L{x0 + slope * t:.1f} {12 + t:.1f}", colour=shade("#F5B971", -0.22), width=3)
        cone += line(f"M{130 - x0} 14L{130 - x0 - slope * t:.1f} {12 + t:.1f}", colour=shade("#F5B971", -0.22),
                     width=3)
    cone += outlined([rect(2, 2, 126, 20, 10, "#F0A859")], width=4)
    put("FeedingCone", 130, 170, cone)
    for name, colour in FLAVOURS.items():
        put(f"FeedingSwirl{name}", 150, 240, swirl(colour))
        put(f"FeedingPour{name}", 30, 120, outlined([rect(7, 0, 16, 116, 8, colour)], width=3))
    put("FeedingPanelBack", 1060, 720, outlined([rect(8, 8, 1044, 704, 60, "#FFF8EC")], width=6)
        + plain(rect(28, 520, 1004, 172, 30, "#FFE6F2"))
        + "".join(outlined([path(heart_path(90 + 880 * i, 620, 22), "#FFB8D9")], width=3) for i in range(2)))


# ---- donut, pizza, burger ---------------------------------------------------------------

GLAZES = {"Pink": "#FF8FC8", "Chocolate": "#8B5A3C", "Vanilla": "#FFF4D6", "Blue": "#7EC8F0"}
SPRINKLES = ("#FFE066", "#7EC8F0", WHITE, "#86C95F", "#FF6B6B")


def donut(glaze):
    ring = "M200 30A170 150 0 1 0 200.1 30ZM200 150A56 44 0 1 1 199.9 150Z"
    body = outlined([path(ring, "#E3A365", 'fill-rule="evenodd"')], width=8)
    body += plain(path("M200 46A154 132 0 1 0 200.1 46ZM200 140A70 56 0 1 1 199.9 140Z", glaze, 'fill-rule="evenodd"'))
    body += plain(path("M70 210Q80 290 200 318Q320 290 330 210Q320 300 200 332Q80 300 70 210Z", shade("#E3A365", -0.15)))
    spots = ((110, 130, 30), (290, 120, -20), (96, 230, 60), (304, 236, 10), (200, 300, -40), (160, 80, 0),
             (250, 80, 40), (140, 280, 80), (270, 290, -60), (330, 180, 20), (70, 180, -30))
    for i, (x, y, r) in enumerate(spots):
        body += plain(rect(x, y, 26, 9, 4.5, SPRINKLES[i % len(SPRINKLES)], f'transform="rotate({r} {x} {y})"'))
    return body


TOPPINGS = ("Cheese", "Pepperoni", "Mushroom", "Olive")


def pizza_topping(kind):
    if kind == "Cheese":
        return plain(path("M120 110Q220 60 330 120Q380 220 320 320Q220 380 120 320Q60 220 120 110Z", "#FFE27A",
                          op(0.9)))
    if kind == "Pepperoni":
        return "".join(outlined([circle(x, y, 30, "#E25D4F")], width=3) + plain(circle(x - 8, y - 8, 6, "#F28B7E"))
                       for x, y in ((160, 150), (280, 140), (220, 230), (140, 280), (300, 290)))
    if kind == "Mushroom":
        return "".join(outlined([path(f"M{x - 26} {y}Q{x} {y - 34} {x + 26} {y}Z", "#D7B899"),
                                 rect(x - 8, y, 16, 20, 5, "#F3E5D0")], width=3)
                       for x, y in ((220, 130), (130, 210), (310, 210), (200, 300), (270, 260)))
    return "".join(outlined([circle(x, y, 14, "#3E5C3A")], width=3) + plain(circle(x, y, 6, "#A5C48F"))
                   for x, y in ((180, 110), (110, 170), (330, 170), (250, 190), (170, 250), (330, 260), (240, 330)))


def topping_icon(kind):
    if kind == "Cheese":
        return outlined([path("M14 90L106 90L106 40L14 70Z", "#FFE27A")]) + plain(
            circle(50, 76, 7, "#F2C94C"), circle(84, 64, 6, "#F2C94C"))
    if kind == "Pepperoni":
        return outlined([circle(60, 60, 40, "#E25D4F")]) + plain(circle(48, 48, 8, "#F28B7E"), circle(74, 72, 6,
                                                                                                      "#F28B7E"))
    if kind == "Mushroom":
        return outlined([path("M14 64Q60 0 106 64Z", "#D7B899"), rect(44, 62, 32, 40, 10, "#F3E5D0")])
    return outlined([circle(60, 60, 34, "#3E5C3A")]) + plain(circle(60, 60, 14, "#A5C48F"))


def write_pizza_and_donut():
    for name, glaze in GLAZES.items():
        put(f"FeedingDonut{name}", 400, 400, donut(glaze))
    base = outlined([circle(220, 220, 206, "#E8A451")], width=8)
    base += plain(circle(220, 220, 176, "#F06A4F"), circle(196, 196, 30, shade("#F06A4F", 0.2), op(0.5)))
    put("FeedingPizzaBase", 440, 440, base)
    for kind in TOPPINGS:
        put(f"FeedingPizza{kind}", 440, 440, pizza_topping(kind))
        put(f"FeedingTopping{kind}", 120, 120, topping_icon(kind))


LAYERS = ("Patty", "Cheese", "Lettuce")


def write_burger():
    """Drawn at the table burger's size (1.4 wide); the panel shows them larger."""
    bun = "#F0A54E"
    put("FeedingBunBottom", 140, 40, outlined([path("M6 6L134 6L134 16Q134 34 112 34L28 34Q6 34 6 16Z", bun)], width=4)
        + plain(rect(10, 22, 120, 10, 5, shade(bun, -0.14))))
    # The dome fills the upper 65 units; the rest is empty, so that the bun's
    # place is 21 units above its bottom edge.
    put("FeedingBunTop", 140, 93, outlined([path("M6 62Q6 6 70 6Q134 6 134 62Z", bun)], width=4)
        + "".join(plain(ellipse(x, y, 5, 3, "#FFF3D0")) for x, y in ((40, 28), (66, 18), (92, 30), (54, 42),
                                                                       (84, 44)))
        + plain(path("M12 58Q70 44 128 58L128 62L12 62Z", shade(bun, -0.1))))
    put("FeedingPatty", 140, 19, outlined([rect(4, 3, 132, 13, 6, "#8B4A2B")], width=3))
    put("FeedingBurgerCheese", 140, 14, outlined([path("M3 2L137 2L137 7L104 7L94 12L84 7L3 7Z", "#FFD23F")],
                                                 width=2))
    put("FeedingLettuce", 145, 11, outlined([path("M3 5Q12 10 21 5Q30 10 39 5Q48 10 57 5Q66 10 75 5Q84 10 93 5Q102 10 "
                                                  "111 5Q120 10 129 5Q138 10 142 5L142 2L3 2Z", "#7CC46A")], width=2))
    put("FeedingLayerPattyIcon", 120, 120, outlined([rect(10, 40, 100, 40, 18, "#8B4A2B")]))
    put("FeedingLayerCheeseIcon", 120, 120, outlined([path("M10 40L110 40L110 60L80 60L66 90L52 60L10 60Z",
                                                           "#FFD23F")]))
    put("FeedingLayerLettuceIcon", 120, 120, outlined([path("M10 50Q26 80 42 54Q58 84 74 54Q90 84 110 50L110 36L10 36Z",
                                                            "#7CC46A")]))


# ---- the fish machine ------------------------------------------------------------------

def write_fish():
    metal = "#B8C7D9"
    body = outlined([rect(10, 40, 500, 390, 40, metal)], width=6)
    body += plain(bottom_band(10, 40, 500, 390, 40, 80, shade(metal, -0.12)))
    body += outlined([rect(60, 100, 400, 230, 30, "#4B3550")], width=5)
    body += plain(rect(76, 116, 368, 198, 22, "#6E5A7A"))
    for x in range(110, 440, 60):
        body += line(f"M{x} 128L{x} 300", colour="#9B8AA6", width=6)
    body += outlined([rect(150, 6, 220, 44, 18, "#FF8FC8")], width=4)
    for x in (120, 400):
        body += outlined([circle(x, 380, 22, "#FFE066")], width=4)
    put("FeedingFishMachine", 520, 440, body)
    fish = outlined([path("M10 55Q70 0 150 40L206 10L200 100L150 70Q70 110 10 55Z", "#FF9E5E")], width=4)
    fish += plain(circle(52, 46, 9, INK), circle(49, 43, 3, WHITE))
    fish += line("M110 34Q124 55 110 78", colour=shade("#FF9E5E", -0.25), width=4)
    put("FeedingFishRaw", 220, 110, fish)
    put("FeedingFishHeat", 400, 200, "".join(line(f"M{x} 180Q{x - 24} 140 {x} 100Q{x + 24} 60 {x} 20",
                                                      colour="#FFB347", width=10) for x in (80, 160, 240, 320))
        + "".join(line(f"M{x} 180Q{x - 24} 140 {x} 100Q{x + 24} 60 {x} 20", colour="#FFE066", width=4)
                  for x in (80, 160, 240, 320)))
    dish = outlined([ellipse(100, 76, 94, 26, WHITE)], width=4) + plain(ellipse(100, 72, 74, 16, "#EEF3F8"))
    cooked = "#E0884A"
    dish += outlined([path("M28 60Q80 20 136 48L176 26L172 92L136 72Q80 96 28 60Z", cooked)], width=4)
    for x in (70, 96, 122):
        dish += line(f"M{x} 44L{x + 16} 78", colour=shade(cooked, -0.3), width=5)
    dish += plain(circle(52, 54, 6, INK)) + outlined([ellipse(150, 86, 14, 8, "#FFE066")], width=2)
    put("FeedingFishDish", 200, 110, dish)


# ---- cake and candies -----------------------------------------------------------------

CANDIES = ("#FF8FC8", "#7EC8F0", "#FFD23F", "#86C95F", "#C39BE0")


def write_cake_and_candies():
    candle = outlined([rect(9, 34, 12, 54, 4, "#7EC8F0")], width=3)
    candle += "".join(line(f"M9 {y}L21 {y - 6}", colour=WHITE, width=3) for y in (50, 64, 78))
    candle += outlined([path("M15 4Q26 18 22 26Q18 32 15 32Q8 30 9 22Q10 14 15 4Z", "#FFB347")], width=2)
    candle += plain(path("M15 14Q20 22 18 26Q16 28 15 28Q12 26 13 22Z", "#FFE066"))
    put("FeedingCandle", 30, 90, candle)
    puff = outlined([circle(16, 40, 12, "#E8E4EC"), circle(30, 34, 14, "#E8E4EC"), circle(24, 20, 12, "#F4F1F7"),
                     circle(34, 10, 8, "#F4F1F7")], width=2.5)
    put("FeedingCandleSmoke", 50, 56, puff)
    for i, colour in enumerate(CANDIES):
        put(f"FeedingCandy{i + 1}", 70, 44, outlined([path("M4 8L20 18L20 28L4 38Z", shade(colour, 0.2)),
                                                       path("M66 8L50 18L50 28L66 38Z", shade(colour, 0.2)),
                                                       ellipse(35, 23, 18, 15, colour)], width=3)
            + line("M28 12Q36 23 28 34", colour=WHITE, width=3))


def write_catalog():
    lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(PICTURES.items())]
    CATALOG.write_text("{\n  \"pictures\": {\n" + ",\n".join(lines) + "\n  }\n}\n")


def main():
    write_dummies()
    write_ice_cream()
    write_pizza_and_donut()
    write_burger()
    write_fish()
    write_cake_and_candies()
    write_catalog()
    print(f"wrote {len(PICTURES)} pictures under {ART / FOLDER}")


if __name__ == "__main__":
    main()
