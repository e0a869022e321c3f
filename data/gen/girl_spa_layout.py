"""Where the spa's pieces lie: shared by the spa's pictures (girl_levels_art.py)
and its scene files (girl_spa.py), so that the overlays drawn over the face,
the hands and the arms meet the pieces the tools touch. World units."""

# The second part's face close-up: the bare face picture (150 x 170 units,
# the head's middle at (75, 92)) drawn FACE_SCALE times larger at FACE_AT.
FACE_AT = (-2.8, -0.15)
FACE_SCALE = 3.6
FACE_BOX = (150, 170)


def face_point(sx, sy):
    """A point of the face picture (its own units, y down) in the world."""
    return (round(FACE_AT[0] + (sx - 75) * FACE_SCALE / 100, 3),
            round(FACE_AT[1] - (sy - 85) * FACE_SCALE / 100, 3))


# Pieces on the face, in face units.
BUBBLES = [(48, 58), (102, 58), (30, 92), (120, 92), (38, 125), (112, 125), (75, 112), (75, 146)]
MASK_PIECES = [(50, 55), (100, 55), (28, 85), (75, 78), (122, 85), (40, 118), (110, 118), (75, 108),
               (55, 145), (95, 145)]
SPOTS = [(45, 55), (75, 50), (105, 55), (60, 70), (90, 70), (32, 110), (40, 132), (118, 110), (110, 132),
         (75, 115), (62, 148), (88, 148)]
# Drops 0..10 fade in the first massage pass (left cheek), 11 in the second (right cheek).
OIL_DROPS = [(45, 55), (75, 50), (105, 55), (60, 70), (90, 70), (32, 110), (40, 132), (75, 115), (62, 148),
             (88, 148), (124, 104), (112, 134)]
MASSAGE_SPOTS = [(40, 124), (110, 124)]
EYES = ((50, 100), (100, 100))

# The two hands on their cushion (the ten-nail spa), fingers up. Fingertips of
# the left hand from its middle, the right hand mirrored.
HANDS_AT = (-2.8, -3.45)
HAND_OFFSETS = (-1.6, 1.6)
FINGERTIPS = [(-0.8, 0.55), (-0.38, 0.95), (0.02, 1.1), (0.42, 0.95), (0.98, 0.2)]
NAIL_SIZE = (0.3, 0.42)
NAIL_BELOW_TIP = 0.16  # the nail's middle under the fingertip


def nails():
    """The ten nails' middles, world: left hand pinky to thumb, then right hand thumb to pinky."""
    out = []
    for hand, dx in enumerate(HAND_OFFSETS):
        tips = FINGERTIPS if hand == 0 else list(reversed([(-x, y) for x, y in FINGERTIPS]))
        for x, y in tips:
            out.append((round(HANDS_AT[0] + dx + x, 3), round(HANDS_AT[1] + y - NAIL_BELOW_TIP, 3)))
    return out


def nails_box():
    """The middle and size of the box around every nail (the damaged-nail overlay)."""
    ns = nails()
    xs = [x for x, _ in ns]
    ys = [y for _, y in ns]
    pad = 0.3
    w = max(xs) - min(xs) + 2 * pad
    h = max(ys) - min(ys) + 2 * pad + NAIL_SIZE[1]
    return ((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2), (round(w, 2), round(h, 2))


# The two forearms on the table (the five-nail spa's wax), and the six wax
# pieces and strip places along each.
ARMS_AT = [(-5.2, -3.95), (-0.4, -3.95)]
ARM_SIZE = (4.4, 1.1)
WAX_ALONG = [-1.6, -0.95, -0.3, 0.35, 1.0, 1.65]


def wax_places():
    return [(round(ax + dx, 3), round(ay + 0.05, 3)) for ax, ay in ARMS_AT for dx in WAX_ALONG]
