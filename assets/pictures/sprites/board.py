"""The pieces of the play area: answer boxes, letter tiles, the spelling bar and the wheel."""

from functools import partial

from figures import frog
from kit.palette import CREAM, DEEP, LIME, PINK, WHITE, WOOD, darker, lighter, mix
from kit.picture import Picture
from kit.shading import glint, glow, shadowed, shine, solid
from kit.shapes import circle, curve, ellipse, pair, petal, polar, slab, twinkle
from kit.svg import blurred, clipped, fill, join, mirrored, place, radial, stroke, vertical
from scenery.plants import lily_pad, water_lily
from scenery.water import bubble

# The frame and the well of each theme's box. Wells are dark enough to carry white letters.
BOX_COLOURS = {
    1: ("#f29a3a", "#96401f"),
    2: ("#ffd98f", "#6a3596"),
    3: ("#ffd75e", "#17709c"),
    4: ("#c4c0ff", "#4b3fae"),
    5: ("#e9f8ff", "#2d5fbd"),
    6: ("#ffc4dc", "#ad3577"),
}

_PAD = "#13695c"
_NOTCH_ANGLE = 204


def framed_well(width, height, radius, frame, well, border, *markings):
    """A raised frame around a sunken face, which is centred on the origin."""
    hollow = slab(0, 0, width - 2 * border, height - 2 * border, radius - border)
    return join(solid(slab(0, 0, width, height, radius), frame, depth=2.5, outline=2),
                stroke(hollow, darker(frame, 0.35), 2.4),
                fill(hollow, darker(well, 0.35)),
                clipped(hollow, place(0, 4.5, fill(hollow, vertical(darker(well, 0.14), well))),
                        markings),
                stroke(f"M{5 - width / 2},{radius - height / 2 - 5}q3,-9 12,-11", WHITE, 2.2, 0.8))


def answer_box(theme):
    frame, well = BOX_COLOURS[theme]
    ripples = fill("M-40,18Q-20,9 0,18T40,18V44H-40Z", WHITE, 0.06) + fill(
        "M-40,27Q-20,35 0,27T40,27V44H-40Z", WHITE, 0.07)
    return shadowed(framed_well(83, 83, 20, frame, well, 5.5, ripples), drop=1.5, softness=1)


def spelling_bar():
    ripples = stroke("M-150,20q15,-6 30,0t30,0M90,-12q15,-6 30,0t30,0M-30,12q15,-6 30,0t30,0",
                     WHITE, 2, 0.1)
    return framed_well(369, 69, 24, "#f0b866", "#155f78", 4, ripples,
                        fill("M-190,18Q-95,6 0,20T190,18V44H-190Z", WHITE, 0.06))


def letter_tile():
    """A pale pebble."""
    face = slab(0, 0, 92, 90, 38)
    side = slab(0, 3.5, 92, 97, 38)
    return join(blurred(1.2, fill(slab(0, 8, 90, 97, 38), "#052c2c", 0.45)),
                stroke(side, "#8a5624", 4), fill(side, vertical("#f0c478", "#d99a48")),
                fill(face, vertical(WHITE, CREAM, "#ffe7ae")),
                stroke(slab(0, 0, 87, 85, 36), vertical(WHITE, (WHITE, 0.5)), 3))


def _pad_edge(degrees, inset=0):
    """A point on the wheel's rim: squarer than an ellipse, to hold the tiles under the bar."""
    across, down = polar(1, degrees)
    reach = (abs(across) ** 2.3 + abs(down) ** 2.3) ** (-1 / 2.3)
    return across * reach * (238 - inset), down * reach * ((206 if down > 0 else 193) - inset)


def _pad_shape(inset):
    gap = 4 + inset * 0.33
    rim = [_pad_edge(_NOTCH_ANGLE + gap + step * (360 - 2 * gap) / 84, inset) for step in range(85)]
    return f"{curve(rim)}L{pair(_pad_edge(_NOTCH_ANGLE, 26 + inset * 1.6))}Z"


def wheel():
    """A giant lily pad with an upturned rim, dark enough for white and green paths."""
    outer, inner = _pad_shape(0), _pad_shape(9)
    angles = [_NOTCH_ANGLE + step * 360 / 14 for step in range(14)]
    veins = "".join(f"M0,-10L{pair(_pad_edge(angle, 24))}" + "".join(
        f"M{pair(_pad_edge(angle, 76))}Q{pair(_pad_edge(angle + fork * 0.7, 58))} "
        f"{pair(_pad_edge(angle + fork, 28))}" for fork in (-8, 8)) for angle in angles)
    panels = "".join(f"M0,-10L{pair(_pad_edge(angle, -30))}L{pair(_pad_edge(angle + 360 / 14, -30))}Z"
                     for angle in angles[::2])
    rim = "#6cc84a"
    return join(
        stroke(ellipse(0, 30, 258, 200), vertical((WHITE, 0), (WHITE, 0.05), (WHITE, 0.5)), 3),
        blurred(5, place(0, 16, fill(outer, DEEP, 0.4))),
        place(0, 8, stroke(outer, darker(rim, 0.62), 5), fill(outer, darker(rim, 0.38))),
        stroke(outer, darker(rim, 0.55), 5), fill(outer, vertical(lighter(rim, 0.4), rim)),
        fill(inner, radial(mix(_PAD, LIME, 0.1), _PAD, darker(_PAD, 0.12))),
        clipped(inner, fill(panels, DEEP, 0.13), stroke(veins, LIME, 2.4, 0.17),
                blurred(4, place(0, 5, stroke(inner, "#04302f", 12, 0.6)))),
        bubble(-176, -104, 7), bubble(-163, -118, 4), bubble(196, -84, 5),
        lily_pad(-200, 180, 50, rim, notch=230), water_lily(-200, 178, 0.95, PINK),
        lily_pad(206, 212, 60, rim), place(206, 148, frog.sitting(), scale=0.39))


def spark():
    return glow(0, 0, 13, 13, WHITE, 0.8) + fill(twinkle(15), WHITE)


PICTURES = [
    *(Picture(f"Box_{theme}.png", 96, 96, partial(answer_box, theme)) for theme in BOX_COLOURS),
    Picture("Spelling_bg.png", 374, 74, spelling_bar),
    Picture("BT1.png", 100, 120, letter_tile),
    Picture("BT_BG.png", 570, 500, wheel),
    Picture("spark.png", 32, 32, spark),
]
