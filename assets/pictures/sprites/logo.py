"""The title: the frog waving over the name, afloat on lily pads."""

from figures import frog
from figures.pond_life import dragonfly
from kit.lettering import headline
from kit.palette import BLUSH, GOLD, PINK, WOOD, lighter
from kit.picture import Picture
from kit.shading import glint, shadowed, shine, solid, tube
from kit.shapes import blade, slab
from kit.svg import join, place, stroke
from scenery.plants import water_lily

_EDGE = "#124a6b"
_LEAF = "#58c447"


def _bulrushes():
    def rush(length):
        return join(tube(f"M0,0V{-length - 34}", _LEAF, 3.5),
                    solid(slab(0, -length, 19, 50, 9.5), WOOD, shine(-3, -length - 8, 2, 10, 0)))

    return join(place(-4, 0, rush(150), turn=-5), place(10, 0, rush(120), turn=13),
                (place(x, 0, solid(blade(length, 20, lean), _LEAF))
                 for x, length, lean in ((-10, 134, -50), (18, 108, 66), (2, 100, 4))))


def _raft():
    pad = "M150,8L256,-8A258,58 0 1 0 243,20Z"
    veins = "".join(f"M{x * 0.3},-10L{x},{y}" for x, y in
                    ((-216, 20), (-150, 39), (-66, 48), (24, 50), (112, 44), (190, 31)))
    return solid(pad, _LEAF, stroke(veins, lighter(_LEAF, 0.5), 3, 0.7), depth=9, outline=3.5)


def logo():
    name = headline("Lexipond", 576, [GOLD] * 4 + ["#4fd0ff"] * 4, _EDGE)
    waving_frog = join(frog.raised_arm(), frog.torso(), frog.head())
    return join(
        shadowed(place(0, 112, _raft()), place(-186, 44, _bulrushes()),
                 place(86, -72, waving_frog, turn=3), place(0, 52, name),
                 frog.hand(12, -2, 176, 0.95), water_lily(-160, 164, 0.95, PINK),
                 water_lily(-96, 170, 0.55, BLUSH), place(-80, -116, dragonfly(), turn=52),
                 drop=4, softness=3, opacity=0.3),
        glint(-262, -84, 12), glint(250, -128, 14), glint(274, -92, 8))


PICTURES = [Picture("SplashTitle.png", 604, 390, logo)]
