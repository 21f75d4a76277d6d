"""The title: the frog peeping over the name, afloat on a lily pad."""

from figures import frog
from figures.pond_life import dragonfly
from kit.lettering import headline
from kit.palette import GOLD, ORANGE, PINK, SKY, WHITE
from kit.picture import Picture
from kit.shading import glint, shadowed, shine, solid
from kit.shapes import DROP
from kit.svg import join, mirrored, place, stroke
from scenery.plants import leaf_fan, lily_pad, water_lily

_EDGE = "#124a6b"


def _splash():
    drop = solid(DROP, SKY, shine(-3, 2, 3.5, 2, -70, 0.9), depth=3, outline=1.8)
    return [place(x, y, drop, scale=scale, turn=turn) for x, y, scale, turn in
            ((158, -66, 1.15, 222), (190, -44, 0.8, 246), (136, -96, 0.7, 204))]


def logo():
    name = headline("Lexipond", 590, [GOLD] * 4 + ["#4fd0ff"] * 4, _EDGE, arch=14)
    return join(
        shadowed(lily_pad(0, 112, 212, "#5cc44a", notch=165, squash=0.26),
                 place(0, -72, frog.torso(), frog.head(), scale=1.05), mirrored(_splash()),
                 place(0, 52, name),
                 mirrored(frog.hand(104, -10, 186, 1.05)), water_lily(150, 150, 0.95, PINK),
                 place(-222, -104, dragonfly(), turn=36, scale=0.95), drop=4, softness=3, opacity=0.3),
        glint(-262, 22, 15), glint(236, -92, 13), glint(262, -54, 8))


PICTURES = [Picture("SplashTitle.png", 620, 400, logo)]
