#!/usr/bin/env python3
"""Draws the salon's and the dress-up scenes' pictures in the art kit's style.

    python3 data/gen/scene_art.py

In: data/gen/art_placeholders.json, the pictures' first placeholder shapes
(their size, colour and outline stay the source of every picture's place and
size), and the drawings of this file for the pieces that need more than a
shape (tools, buttons, the ponies). Out: one SVG per picture under
data/art/<family>/, and the catalog entries of data/catalog/ that name them
(each entry is rewritten in place as {"image", "size"}; the rest of the
catalog file is left as it is). A picture whose drawing is not here is
drawn from its placeholder shape: outlined, shaded, with a highlight.
"""

import json
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import artlib as A  # noqa: E402
from artlib import (INK, WHITE, circle, ellipse, f, line, outlined, path, plain, rect,  # noqa: E402
                    shade)
import props as P  # noqa: E402

DATA = Path(__file__).resolve().parent.parent
SPECS = Path(__file__).resolve().parent / "art_placeholders.json"


def scale_of(size):
    """viewBox units per size unit: world sizes get 100 per unit; sizes in a
    canvas of 1/100 scale are already in those units."""
    return 100.0 if max(size) <= 20 else 1.0


def hexa(colour):
    """#RRGGBB and opacity from #RRGGBB or #RRGGBBAA."""
    c = colour.lstrip("#")
    if len(c) == 8:
        return "#" + c[:6].upper(), int(c[6:], 16) / 255
    return "#" + c[:6].upper(), 1.0


def outline_width(w, h):
    return max(3.0, min(12.0, min(w, h) * 0.03))


def shape_geometry(spec, w, h, inset):
    """The placeholder's shape in a w x h viewBox, `inset` in from the edge."""
    kind = spec.get("shape", "rectangle")
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    if kind == "ellipse":
        return ellipse(w / 2, h / 2, (x1 - x0) / 2, (y1 - y0) / 2)
    if kind in ("rectangle", "roundedRectangle"):
        frac = spec.get("corner", 0.2) if kind == "roundedRectangle" else spec.get("corner", 0.08)
        r = frac * min(x1 - x0, y1 - y0)
        return rect(x0, y0, x1 - x0, y1 - y0, r)
    pts = spec["points"]
    d = "M" + "L".join(f"{f(x0 + (px + 0.5) * (x1 - x0))} {f(y0 + (0.5 - py) * (y1 - y0))}" for px, py in pts) + "Z"
    return path(d)


def with_fill(shape, fill, extra=""):
    tag, geo, _, old = shape
    return (tag, geo, fill, extra or old)


def scaled(shape, k, cx, cy):
    tag, geo, fill, extra = shape
    t = f'transform="translate({f(cx)} {f(cy)}) scale({k}) translate({f(-cx)} {f(-cy)})"'
    return (tag, geo, fill, (extra + " " + t).strip())


def auto_picture(spec, w, h):
    """A placeholder shape in the kit's style."""
    colour, alpha = hexa(spec.get("colour", "#FFFFFF"))
    big = max(w, h) >= 1000
    if alpha < 0.99:
        # see-through pieces (shades, glass, mist) stay soft and unoutlined
        geo = shape_geometry(spec, w, h, 0)
        return plain(with_fill(geo, colour, f'fill-opacity="{alpha:.2f}"'))
    if big:
        # a wall or a floor: flat, square-cornered, with a soft band along the bottom
        geo = shape_geometry(dict(spec, shape="rectangle", corner=0) if spec.get("shape") != "ellipse" else spec, w, h, 0)
        body = plain(with_fill(geo, colour))
        body += plain(rect(0, h * 0.86, w, h * 0.14, 0, shade(colour, -0.05)))
        return body
    ow = outline_width(w, h)
    inset = ow + 0.5
    geo = shape_geometry(spec, w, h, inset)
    body = outlined([with_fill(geo, colour)], width=ow)
    kind = spec.get("shape", "rectangle")
    dark = shade(colour, -0.12)
    # one shade shape on the side away from the light
    if kind == "ellipse":
        rx, ry = w / 2 - inset, h / 2 - inset
        body += plain(path(A.crescent(w / 2, h / 2, rx, ry, 160, 20, h / 2 + ry * 0.55), dark))
    elif kind in ("rectangle", "roundedRectangle"):
        frac = spec.get("corner", 0.2) if kind == "roundedRectangle" else spec.get("corner", 0.08)
        r = frac * min(w - 2 * inset, h - 2 * inset)
        body += plain(A.bottom_band(inset, inset, w - 2 * inset, h - 2 * inset, r, min(h * 0.22, r + h * 0.1), dark))
    else:
        body += plain(with_fill(geo, dark))
        body += plain(scaled(with_fill(geo, colour), 0.86, w * 0.42, h * 0.38))
    # a highlight near the top left
    if min(w, h) < 300:
        body += plain(ellipse(w * 0.3, h * 0.26, w * 0.09, h * 0.06, WHITE, 'fill-opacity="0.55"'))
    return body


def load_specs():
    return json.loads(SPECS.read_text())


def num(v):
    """A size as the catalog writes it: no float noise, no rounding."""
    return f"{v:.6g}"


def rewrite_catalog(catalog, entries):
    """Every named entry of the catalog file becomes {"image", "size"}."""
    p = DATA / "catalog" / f"{catalog}.json"
    text = p.read_text()
    for name, (rel, size) in entries.items():
        new = f'"{name}": {{"image": "{rel}", "size": [{num(size[0])}, {num(size[1])}]}}'
        pat = re.compile(r'"' + re.escape(name) + r'":\s*\{[^{}]*\}', re.S)
        text, n = pat.subn(lambda _m: new, text)
        if n != 1:
            sys.exit(f"{catalog}.json: entry {name}: found {n} times")
    p.write_text(text)


def main():
    specs = load_specs()
    catalogs = {}
    drawn = 0
    for name, spec in specs.items():
        size = P.SIZES.get(name, spec["size"])
        k = scale_of(size)
        w, h = size[0] * k, size[1] * k
        drawing = P.DRAWINGS.get(name)
        body = drawing(w, h, spec) if drawing else auto_picture(spec, w, h)
        drawn += bool(drawing)
        rel = f"{spec['family']}/{name}.svg"
        A.write(rel, w, h, body)
        catalogs.setdefault(spec["catalog"], {})[name] = ("art/" + rel, size)
    for catalog, entries in catalogs.items():
        rewrite_catalog(catalog, entries)
    # pictures with no placeholder: a catalog of their own
    new = {}
    for name, (family, size, drawing) in P.NEW_PICTURES.items():
        k = scale_of(size)
        rel = f"{family}/{name}.svg"
        A.write(rel, size[0] * k, size[1] * k, drawing(size[0] * k, size[1] * k, {}))
        new.setdefault(family, []).append(f'    "{name}": {{"image": "art/{rel}", "size": [{num(size[0])}, {num(size[1])}]}}')
    for family, lines in new.items():
        (DATA / "catalog" / f"{family}_art.json").write_text(
            '{\n  // Written by data/gen/scene_art.py.\n  "pictures": {\n' + ",\n".join(lines) + "\n  }\n}\n")
    print(f"wrote {len(specs)} pictures ({drawn} drawn, the rest from their shapes)")


if __name__ == "__main__":
    main()
