"""Vehicles, crayons, blocks and other things from the toy box."""

from figures.face import happy_face
from kit.lettering import caption
from kit.palette import (BLUE, CREAM, GOLD, INK, RAINBOW, RED, SAND, SKY, STONE, WHITE, darker,
                         lighter)
from kit.shading import outline_of, shine, solid
from kit.shapes import circle, ellipse, rectangle, scallop, slab
from kit.svg import fill, join, mirrored, place, stroke

_GLASS = "#bdeeff"


def _wheel(x, y):
    return join(solid(circle(x, y, 18), "#4d4763", depth=3),
                solid(circle(x, y, 9.5), "#e4ebf5", depth=2, outline=0),
                fill(circle(x, y, 3), STONE))


def car():
    body = ("M-76,22C-84,-4 -72,-14 -58,-16C-50,-58 22,-62 40,-18C70,-16 82,-4 78,22Q78,28 70,28"
            "H-68Q-75,28 -76,22Z")
    windows = [solid(pane, _GLASS, stroke("M-22,-46l-14,34M10,-46l-14,34", WHITE, 6, 0.7), depth=2,
                     outline=2, edge=outline_of(RED))
               for pane in ("M-46,-16Q-40,-39 -14,-41V-16Z", "M-5,-41Q18,-39 27,-16H-5Z")]
    return join(solid(body, RED, stroke("M-9,-10V24M-2,-4h9", darker(RED, 0.35), 2.2),
                      shine(50, -9, 13, 3, 12), depth=8), windows,
                solid(ellipse(73, 2, 6, 8), GOLD, depth=2, outline=2),
                mirrored(solid(slab(72, 23, 22, 10, 5), "#e4ebf5", depth=2, outline=2)),
                _wheel(-42, 27), _wheel(42, 27))


def aeroplane():
    body = "M-44,-26Q-34,-30 -26,-10H14C44,-12 50,14 20,16C-10,18 -34,10 -42,-2Z"
    return join(solid("M-4,-6L-12,-26Q-2,-30 12,-6Z", BLUE, depth=2),
                solid(body, GOLD, fill("".join(circle(x, 0, 3.6) for x in (-14, -2, 10))
                                       + "M22,-12H46V1H26Q21,0 22,-12Z", BLUE)),
                solid("M-8,8H12Q0,32 -18,30Z", BLUE, depth=2))


def hot_air_balloon():
    envelope = "M0,-30C32,-30 34,4 9,24H-9C-34,4 -32,-30 0,-30Z"
    return join(mirrored(stroke("M8,24L5,35", INK, 1.5)),
                solid(slab(0, 39, 15, 11, 3), SAND, depth=2, outline=2),
                solid(envelope, "#ff6fa8", fill(ellipse(0, -2, 16, 32), CREAM),
                      fill(ellipse(0, -2, 6, 32), "#ff6fa8")))


def rainbow():
    def arch(radius):
        return f"M{-radius},0A{radius},{radius} 0 0 1 {radius},0"

    puff = solid(scallop(0, 0, 30, 17, 8), "#f6fbff", edge=darker(SKY, 0.3))
    return join(stroke(arch(91) + arch(39), darker(RED, 0.5), 7),
                (stroke(arch(87.5 - 9 * band), colour, 9.4)
                 for band, colour in enumerate(RAINBOW)),
                stroke("M-66,-58A88,88 0 0 1 -24,-84", WHITE, 3.5, 0.6),
                (place(x, 2, puff, happy_face(0, -2, 0.68)) for x in (-70, 70)))


def crayon(colour):
    """Standing on the origin."""
    wrapper = fill(rectangle(-12, -46, 24, 38), lighter(colour, 0.45))
    return solid("M-10,0V-52H-7L-2,-70Q0,-73 2,-70L7,-52H10V0Z", colour, wrapper,
                 stroke("M-10,-41H10M-10,-13H10", darker(colour, 0.3), 2.5),
                 fill(ellipse(0, -27, 4.5, 8), colour), outline=2)


def letter_block(letter, colour):
    return join(solid(slab(0, 0, 58, 60, 12), colour, depth=7),
                fill(slab(0, -3, 46, 43, 8), WHITE, 0.25),
                place(0, -4, caption(letter, 44, darker(colour, 0.45))))


def open_book():
    page = solid("M0,0Q38,-24 88,-14L98,24Q44,14 0,36Z", CREAM,
                 stroke("M14,4Q42,-10 76,-5M14,14Q44,0 79,5M14,24Q46,10 66,13", SAND, 3), depth=4,
                 outline=2, edge="#a8783c")
    return join(solid("M-96,-6H96L108,34Q50,26 14,42Q0,48 -14,42Q-50,26 -108,34Z", RED),
                mirrored(page))
