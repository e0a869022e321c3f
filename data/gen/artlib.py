"""The art kit's drawing helpers, shared by the generators of data/gen/.

Pictures are SVG text built from a few shapes; `outlined` gives a group of
shapes the kit's soft ink outline around their union (data/art/README.md).
100 viewBox units are one world unit. Standard library only.
"""

import math
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "art"

# ---- the shared palette (data/art/README.md lists it) -------------------------

INK = "#4B3550"        # every outline, pupils, mouths
WHITE = "#FFFFFF"
BLUSH = "#FF7BA9"
HOOF = "#8C6E8F"
SKY = "#BFE8FF"
GRASS = "#86C95F"
GRASS_SHADE = "#6FB34C"
SUN = "#FFE066"
GOLD = "#FFC61A"
RED = "#F26B6B"
GREEN = "#5BC236"
BLUE = "#5AA9E6"
PINK = "#FF8FC8"
ORANGE = "#FFB347"
YELLOW = "#FFD23F"
PURPLE = "#AF7AC5"
GREY = "#A7A2B0"

OUTLINE = 5            # viewBox units: 0.05 world units at scale 1

# ---- small helpers --------------------------------------------------------------


def f(v):
    """A number as short SVG text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def shade(hex_colour, amount):
    """Darker (amount < 0) or lighter (amount > 0) by a fraction towards black or white."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if amount < 0:
        rgb = [round(c * (1 + amount)) for c in rgb]
    else:
        rgb = [round(c + (255 - c) * amount) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02X}" for c in rgb)


def ellipse(cx, cy, rx, ry, fill=None, extra=""):
    return ("ellipse", f'cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"', fill, extra)


def circle(cx, cy, r, fill=None, extra=""):
    return ellipse(cx, cy, r, r, fill, extra)


def path(d, fill=None, extra=""):
    return ("path", f'd="{d}"', fill, extra)


def rect(x, y, w, h, r, fill=None, extra=""):
    return ("rect", f'x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}"', fill, extra)


def bottom_band(x, y, w, h, r, band, fill):
    """The lower band of a rounded rectangle, following its corners: a shade."""
    yt, yc = y + h - band, y + h - r
    if yt <= yc:
        d = (f"M{f(x)} {f(yt)}L{f(x + w)} {f(yt)}L{f(x + w)} {f(yc)}A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)}"
             f"L{f(x + r)} {f(y + h)}A{f(r)} {f(r)} 0 0 1 {f(x)} {f(yc)}Z")
    else:
        dx = r - math.sqrt(max(0.0, r * r - (yt - yc) ** 2))
        d = (f"M{f(x + dx)} {f(yt)}L{f(x + w - dx)} {f(yt)}A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)}"
             f"L{f(x + r)} {f(y + h)}A{f(r)} {f(r)} 0 0 1 {f(x + dx)} {f(yt)}Z")
    return path(d, fill)


def draw(shape, fill=None):
    tag, geo, own, extra = shape
    colour = fill if fill is not None else own
    paint = f' fill="{colour}"' if colour else ""
    return f"<{tag} {geo}{paint}{(' ' + extra) if extra else ''}/>"


def outlined(shapes, width=OUTLINE, ink=INK):
    """The shapes as one outlined silhouette: a wide ink pass under the fills,
    so only the outer edge of their union is outlined."""
    under = "".join(draw(s, ink) for s in shapes)
    over = "".join(draw(s) for s in shapes)
    return (f'<g stroke="{ink}" stroke-width="{f(2 * width)}" stroke-linejoin="round">{under}</g>'
            f"<g>{over}</g>")


def plain(*shapes):
    return "".join(draw(s) for s in shapes)


def line(d, colour=INK, width=3, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{(" " + extra) if extra else ""}/>')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
            f'viewBox="0 0 {f(w)} {f(h)}">{body}</svg>\n')


WRITTEN = []


def write(rel, w, h, body):
    out = ART / rel
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg(w, h, body))
    WRITTEN.append(rel)


def ellipse_point(cx, cy, rx, ry, degrees):
    a = math.radians(degrees)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def crescent(cx, cy, rx, ry, a0, a1, inner):
    """A shade along an ellipse's lower edge from angle a0 to a1 (degrees,
    y down), closed by a curve through (cx, inner)."""
    x0, y0 = ellipse_point(cx, cy, rx, ry, a0)
    x1, y1 = ellipse_point(cx, cy, rx, ry, a1)
    return f"M{f(x0)} {f(y0)}A{f(rx)} {f(ry)} 0 0 0 {f(x1)} {f(y1)}Q{f(cx)} {f(inner)} {f(x0)} {f(y0)}Z"


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / n)
        pts.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M" + "L".join(pts) + "Z"


def heart_path(cx, cy, s):
    """A heart of width about 2s, its middle at (cx, cy)."""
    return (f"M{f(cx)} {f(cy + s * 0.95)}C{f(cx - s * 1.3)} {f(cy + s * 0.1)} {f(cx - s * 0.9)} {f(cy - s * 0.95)} "
            f"{f(cx)} {f(cy - s * 0.45)}C{f(cx + s * 0.9)} {f(cy - s * 0.95)} {f(cx + s * 1.3)} {f(cy + s * 0.1)} "
            f"{f(cx)} {f(cy + s * 0.95)}Z")


def big_eye(cx, cy, rx, ry, iris, look=(2, 3), lashes=True):
    """A big friendly eye: white, coloured iris, dark pupil, two highlights."""
    lx, ly = look
    parts = outlined([ellipse(cx, cy, rx, ry, WHITE)], width=2.5)
    parts += plain(ellipse(cx + lx, cy + ly, rx * 0.76, ry * 0.78, iris),
                   ellipse(cx + lx * 1.2, cy + ly * 1.2, rx * 0.45, ry * 0.47, INK),
                   circle(cx + lx - rx * 0.28, cy + ly - ry * 0.3, rx * 0.3, WHITE),
                   circle(cx + lx + rx * 0.3, cy + ly + ry * 0.32, rx * 0.14, WHITE))
    if lashes:
        top = cy - ry
        parts += line(f"M{f(cx + rx * 0.45)} {f(top + ry * 0.2)}l{f(rx * 0.35)} {f(-ry * 0.3)}", width=2.5)
        parts += line(f"M{f(cx + rx * 0.85)} {f(top + ry * 0.55)}l{f(rx * 0.4)} {f(-ry * 0.15)}", width=2.5)
    return parts


def closed_eye(cx, cy, rx, ry, skin):
    """Covers an open eye with skin and draws the shut lid with its lashes."""
    parts = plain(ellipse(cx, cy, rx + 3.5, ry + 3.5, skin))
    parts += line(f"M{f(cx - rx)} {f(cy + ry * 0.1)}Q{f(cx)} {f(cy + ry * 0.75)} {f(cx + rx)} {f(cy + ry * 0.1)}",
                  width=3.5)
    parts += line(f"M{f(cx + rx * 0.55)} {f(cy + ry * 0.42)}l{f(rx * 0.25)} {f(ry * 0.35)}", width=2.5)
    parts += line(f"M{f(cx)} {f(cy + ry * 0.55)}l0 {f(ry * 0.38)}", width=2.5)
    return parts
