"""A child, and hands and feet."""

from figures.face import cheeks, eyes, grin
from kit.palette import BLUE, CREAM, SKIN, WHITE, darker
from kit.shading import shine, solid
from kit.shapes import circle, ellipse, slab
from kit.svg import fill, join, mirrored, place, stroke

_SKIN_EDGE = "#a85a3c"


def _skin(shape, *markings):
    return solid(shape, SKIN, markings, depth=4, edge=_SKIN_EDGE)


def _crease(lines):
    return stroke(lines, darker(SKIN, 0.28), 2.2)


def child():
    hair = "#96552e"
    fringe = ("M-44,2C-56,-40 -26,-56 -4,-52Q2,-64 14,-62Q9,-57 10,-52C40,-52 54,-30 44,2"
              "Q36,-8 33,-22Q20,-14 4,-27Q-10,-12 -32,-20Q-36,-6 -44,2Z")
    return join(solid(ellipse(0, 76, 42, 40), BLUE, stroke("M-44,58H44M-44,74H44", CREAM, 6)),
                mirrored(_skin(circle(43, 7, 9))), _skin(ellipse(0, 2, 42, 40)),
                solid(fringe, hair, shine(-20, -39, 12, 3.5, -22, 0.35)), cheeks(27, 16, 7),
                eyes(17, 2, 6.8), _crease("M-3,12Q0,15 3,12"), grin(19, 12, _SKIN_EDGE))


def open_hand():
    shape = ("M-14,44Q-16,32 -24,22L-39,2C-44,-8 -33,-14 -27,-6L-20,3L-24,-34"
             "C-25,-44 -12,-45 -11,-36L-8,-14L-7,-44C-7,-53 6,-53 6,-44L6,-14L12,-39"
             "C14,-48 26,-45 24,-36L19,-9L27,-24C31,-32 41,-27 38,-19L27,10Q25,30 16,36V44Z")
    return join(_skin(shape, _crease("M-12,8Q-2,12 -2,24M0,2Q10,6 18,4")),
                solid(slab(1, 46, 38, 13, 5), BLUE, depth=3))


def foot():
    toes = ((-15, -37, 9), (1, -40, 6.2), (13, -36, 5.6), (22, -28, 5), (27, -18, 4.4))
    sole = ("M-4,-28C18,-30 26,-12 22,4C18,20 18,44 0,44C-18,44 -16,26 -11,14C-8,4 -22,2 -22,-12"
            "Q-22,-26 -4,-28Z")
    return join((_skin(circle(*toe)) for toe in toes),
                _skin(sole, _crease("M-10,-4Q2,2 12,-6"), shine(0, 30, 6, 4, 0, 0.4)))


def pointing_hand():
    """The fingertip is at the origin."""
    shape = ("M-11,8C-11,-6 11,-6 11,8V44C14,35 30,36 31,48C36,41 50,43 50,55C56,50 68,53 68,65V88"
             "C68,106 60,114 56,124H2C-4,112 -18,102 -36,72C-42,60 -28,52 -20,61L-11,72Z")
    return place(0, 0, _skin(shape, _crease("M11,44V62M31,48V64M50,55V67"),
                             fill(slab(0, 10, 12, 14, 5), WHITE, 0.6)),
                 solid(slab(29, 130, 68, 24, 9), BLUE, shine(14, 124, 12, 2.5, 0)), turn=-22)
