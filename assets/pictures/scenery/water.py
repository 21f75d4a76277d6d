"""The pond itself and its banks."""

from kit.palette import DEEP, WHITE, darker, lighter
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH
from kit.shading import shine
from kit.shapes import circle, ellipse, lens, rectangle
from kit.svg import blurred, clipped, faded, fill, join, place, radial, stroke, vertical

SHORE = 566


def pond(rng, far_shore, *colours, glitter=WHITE):
    """The far shore, and below it water that mirrors it."""
    surface = rectangle(0, SHORE, SCREEN_WIDTH, SCREEN_HEIGHT - SHORE)
    reflection = faded(0.24, blurred(2.5, place(0, SHORE * 1.8, far_shore, squash=-0.8)))

    def ripple(colour, opacity):
        near = rng.random() ** 1.4
        x, y = rng.uniform(0, SCREEN_WIDTH), SHORE + 10 + near * (SCREEN_HEIGHT - SHORE - 40)
        length = rng.uniform(30, 80) * (1 + near)
        return fill(lens(x, y, length, 2.5 + 3.5 * near), colour, rng.uniform(0.4, 1) * opacity)

    return join(far_shore, fill(surface, vertical(*colours)),
                clipped(surface, reflection, [ripple(colours[-1], 0.35) for _ in range(26)],
                        [ripple(glitter, 0.5) for _ in range(46)]),
                stroke(f"M0,{SHORE + 1}H{SCREEN_WIDTH}", glitter, 3, 0.55))


def _bank(shape, turf, soil, drop):
    return join(place(0, drop + 5, stroke(shape, WHITE, 9, 0.3), fill(shape, DEEP, 0.2)),
                place(0, drop, fill(shape, soil)),
                fill(shape, vertical(lighter(turf, 0.2), turf, darker(turf, 0.14))))


def side_banks(turf, soil):
    """Two tongues of land reaching into the water below the far shore."""
    left = "M-20,552C40,548 124,562 136,582C142,598 96,600 94,620C92,654 36,674 -20,680Z"
    return join(_bank(left, turf, soil, 9),
                place(SCREEN_WIDTH, 8, _bank(left, turf, soil, 9), flip=True))


def near_bank(turf, foot=None):
    edge = ("M-20,1010C60,1000 130,1050 230,1074C320,1094 420,1082 500,1050"
            "C560,1026 610,1000 660,1004")
    shape = edge + "V1150H-20Z"
    return join(place(0, -8, stroke(edge, WHITE, 5, 0.35), fill(shape, DEEP, 0.15)),
                fill(shape, vertical(lighter(turf, 0.1), foot or darker(turf, 0.22))),
                clipped(shape, stroke(edge, lighter(turf, 0.4), 12, 0.7)))


def rings(x, y, radius, squash=0.35):
    return join(stroke(ellipse(x, y, radius * share, radius * share * squash), WHITE, 2.2, opacity)
                for share, opacity in ((0.35, 0.55), (0.68, 0.36), (1, 0.18)))


def bubble(x, y, radius):
    skin = circle(0, 0, 10)
    return place(x, y, fill(skin, radial((WHITE, 0.05), (WHITE, 0.1), (WHITE, 0.5))),
                 stroke(skin, WHITE, 0.8, 0.7), shine(-3.5, -4.5, 3, 1.8, opacity=0.9),
                 scale=radius / 10)
