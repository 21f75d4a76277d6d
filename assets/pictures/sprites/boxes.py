"""The answer boxes: a little framed pool for each theme."""

from functools import partial

from kit.palette import BLUSH, GOLD, LIME, POOL, RED, WHITE, darker
from kit.picture import Picture
from kit.shading import shadowed, solid
from kit.shapes import petal, slab, star
from kit.svg import clipped, fill, join, place, stroke, vertical
from scenery.land import starfish
from scenery.plants import flower


# Revealed boxes stand 90 apart, so a box and its shadow keep within 88 of its 96 points.
_FRAME = 81


def framed_well(width, height, radius, frame, well, border, *markings):
    """A raised frame around a sunken face, which is centred on the origin."""
    hollow = slab(0, 0, width - 2 * border, height - 2 * border, radius - border)
    return join(solid(slab(0, 0, width, height, radius), frame, depth=2, outline=2),
                stroke(hollow, darker(frame, 0.3), 1.6), fill(hollow, darker(well, 0.35)),
                clipped(hollow, place(0, 4, fill(hollow, vertical(darker(well, 0.14), well))),
                        markings))


def _sprig(*colours):
    leaves = [place(0, 0, solid(petal(21, 10), colour, depth=1.5, outline=1.2),
                    stroke("M0,-2V-13", darker(colour, 0.3), 1), turn=turn)
              for colour, turn in zip(colours, (-4, -88))]
    return place(_FRAME * 0.455, _FRAME * 0.445, leaves)


def _snow_cap():
    """Drawn for a frame 83 wide, and scaled to the one in use."""
    drift = ("M-42,-24Q-43,-43 -22,-43H22Q43,-43 42,-24Q38,-21 35,-29Q29,-36 21,-32Q14,-29 8,-33"
             "Q0,-36 -8,-33Q-15,-29 -22,-33Q-31,-36 -35,-27Q-38,-19 -42,-24Z")
    return place(0, 0, solid(drift, "#f6fcff", depth=2, outline=1, edge="#6f9cd6"),
                 scale=_FRAME / 83)


def _in_corner(ornament, scale=1):
    """Low down, since a W fills the upper corners."""
    return place(_FRAME * 0.385, _FRAME * 0.385, ornament, scale=scale, turn=-14)


# Each theme's frame, well and ornament. The wells are dark enough to carry white letters.
_LOOKS = {
    1: ("#ffc56b", "#a04620", _sprig(RED, "#ff8a2b")),
    2: ("#ffe0a3", "#7038a0", _in_corner(starfish("#ff6b57"), 0.4)),
    3: ("#ffdc66", POOL, _sprig("#5cc44a", LIME)),
    4: ("#ffe9a0", "#14607c", _in_corner(solid(star(12.5), GOLD, depth=2, outline=1.2))),
    5: ("#bfe6ff", "#2d5fbd", _snow_cap()),
    6: ("#ffd3e4", "#ad3577", _in_corner(flower(0, 0, 11, BLUSH))),
}


def answer_box(theme):
    frame, well, ornament = _LOOKS[theme]
    waves = [fill(f"M-40,{y}Q-20,{y + swell} 0,{y}T40,{y}V44H-40Z", WHITE, 0.05)
             for y, swell in ((16, -9), (26, 8))]
    return shadowed(framed_well(_FRAME, _FRAME, 20, frame, well, 5.5, waves), ornament, drop=1.5,
                    softness=0.8, tuck=1)


PICTURES = [Picture(f"Box_{theme}.png", 96, 96, partial(answer_box, theme)) for theme in _LOOKS]
