"""The pieces of the play area: letter tiles, the spelling bar and the wheel."""

import math

from figures import frog
from kit.palette import CREAM, DEEP, LIME, PINK, POOL, TRIM, WHITE, darker, lighter, mix
from kit.picture import Picture
from kit.shading import glow
from kit.shapes import curve, ellipse, pair, polar, polyline, slab, twinkle
from kit.svg import blurred, clipped, fill, join, place, radial, stroke, vertical
from scenery.plants import lily_pad, water_lily
from scenery.water import bubble
from sprites.boxes import framed_well

_PAD = "#116257"
_NOTCH_ANGLE = 207
_NOTCH_DEPTH = 24
_NOTCH_HALF_ANGLE = math.radians(30)


def spelling_bar():
    # Faint, since the letters of a long word stand on them.
    ripples = stroke("M-150,20q15,-6 30,0t30,0M90,-12q15,-6 30,0t30,0M-30,12q15,-6 30,0t30,0",
                     WHITE, 2, 0.06)
    return framed_well(369, 69, 24, "#ffe9b0", POOL, 4, ripples,
                        fill("M-190,18Q-95,6 0,20T190,18V44H-190Z", WHITE, 0.06))


def letter_tile():
    """A pale pebble."""
    face = slab(0, 0, 92, 90, 38)
    side = slab(0, 3.5, 92, 97, 38)
    return join(blurred(1.2, fill(slab(0, 8, 90, 97, 38), "#052c2c", 0.45)),
                stroke(side, TRIM, 4), fill(side, vertical("#f0c478", "#d99a48")),
                fill(face, vertical(WHITE, CREAM, "#ffe7ae")),
                stroke(slab(0, 0, 87, 85, 36), vertical(WHITE, (WHITE, 0.5)), 3))


def _pad_edge(degrees, inset=0):
    """A point on the wheel's rim: squarer than an ellipse, to hold the tiles under the bar."""
    across, down = polar(1, degrees)
    reach = (abs(across) ** 2.3 + abs(down) ** 2.3) ** (-1 / 2.3)
    return across * reach * (238 - inset), down * reach * ((206 if down > 0 else 192) - inset)


def _notch_frame(inset):
    """The rim point at the notch, the rim's direction there and the direction into the pad."""
    here, ahead = _pad_edge(_NOTCH_ANGLE, inset), _pad_edge(_NOTCH_ANGLE + 0.01, inset)
    length = math.dist(here, ahead)
    along = [(b - a) / length for a, b in zip(here, ahead)]
    into = [-along[1], along[0]]  # The rim runs clockwise on screen, so the pad is on its left.
    return here, along, into


def _rim_angle(inset, offset):
    """The angle of the rim point that stands `offset` points along the rim from the notch."""
    here, along, _ = _notch_frame(inset)
    angle = _NOTCH_ANGLE
    for _ in range(8):
        point = _pad_edge(angle, inset)
        reached = sum((p - h) * a for p, h, a in zip(point, here, along))
        angle += (offset - reached) / (math.dist(_pad_edge(angle + 0.01, inset), point) / 0.01)
    return angle


def _pad_shape(inset):
    """The pad, shrunk by `inset`. The notch is a V square to the rim whose sides move in with the
    rim, so that the band between two insets runs round the notch at one width."""
    here, _, into = _notch_frame(inset)
    band = math.dist(here, _pad_edge(_NOTCH_ANGLE))
    depth = _NOTCH_DEPTH + band / math.sin(_NOTCH_HALF_ANGLE) - band
    half_width = depth * math.tan(_NOTCH_HALF_ANGLE)
    start, end = _rim_angle(inset, half_width), _rim_angle(inset, -half_width) + 360
    rim = [_pad_edge(start + step * (end - start) / 84, inset) for step in range(85)]
    tip = [h + depth * i for h, i in zip(here, into)]
    return f"{curve(rim)}L{pair(tip)}Z"


def wheel():
    """A giant lily pad with an upturned rim, dark enough for white and green paths."""
    outer, inner = _pad_shape(0), _pad_shape(9)
    angles = [_NOTCH_ANGLE + step * 360 / 14 for step in range(14)]
    veins = "".join(f"M0,-10L{pair(_pad_edge(angle, 24))}" + "".join(
        f"M{pair(_pad_edge(angle, 76))}Q{pair(_pad_edge(angle + fork * 0.7, 58))} "
        f"{pair(_pad_edge(angle + fork, 28))}" for fork in (-8, 8)) for angle in angles)
    panels = "".join(polyline([(0, -10), _pad_edge(start, -30), _pad_edge(end, -30)])
                     for start, end in zip(angles[::2], angles[1::2]))
    rim = "#6cc84a"
    return join(
        stroke(ellipse(0, 30, 258, 200), vertical((WHITE, 0), (WHITE, 0.05), (WHITE, 0.5)), 3),
        blurred(5, place(0, 16, fill(outer, DEEP, 0.4))),
        place(0, 8, stroke(outer, darker(rim, 0.62), 5), fill(outer, darker(rim, 0.38))),
        stroke(outer, darker(rim, 0.55), 5), fill(outer, vertical(lighter(rim, 0.4), rim)),
        fill(inner, radial(mix(_PAD, LIME, 0.1), _PAD, darker(_PAD, 0.12))),
        clipped(inner, fill(panels, DEEP, 0.13), stroke(veins, LIME, 2.4, 0.17),
                blurred(4, place(0, 5, stroke(inner, "#04302f", 12, 0.6)))),
        bubble(-176, -104, 7), bubble(-163, -118, 4),
        lily_pad(-200, 180, 50, rim, notch=230), water_lily(-200, 178, 0.95, PINK),
        lily_pad(206, 212, 60, rim), place(206, 148, frog.sitting(), scale=0.39))


def spark():
    return glow(0, 0, 13, 13, WHITE, 0.8) + fill(twinkle(15), WHITE)


PICTURES = [
    Picture("Spelling_bg.png", 374, 74, spelling_bar),
    Picture("BT1.png", 100, 120, letter_tile),
    Picture("BT_BG.png", 570, 500, wheel),
    Picture("spark.png", 32, 32, spark),
]
