"""The cheers shown when a level is finished."""

from functools import partial
from random import Random

from figures import frog
from figures.pond_life import duckling, goldfish
from kit.lettering import headline
from kit.palette import (BLUE, GOLD, LIME, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, TEAL, darker)
from kit.picture import Picture
from kit.shading import glint, glow, gold_star, solid, sunburst
from kit.shapes import HEART, circle, polar, slab, star
from kit.svg import fill, join, mirrored, place, stroke
from scenery.water import bubble


def _confetti(rng):
    def piece():
        colour = rng.choice((*RAINBOW, PINK, SKY))
        return rng.choice((fill(slab(0, 0, 18, 9, 2), colour), fill(circle(0, 0, 5.5), colour),
                           fill(star(11), colour), place(0, 0, fill(HEART, colour), scale=0.38),
                           stroke("M-16,0q5,-10 10,0t10,0t10,0", colour, 4)))

    return [place(*polar(rng.uniform(190, 288), angle + rng.uniform(-3, 3)), piece(),
                  turn=rng.uniform(0, 360), scale=rng.uniform(0.7, 1.2)) for angle in range(0, 360, 7)]


def _ribbon(colour):
    tail = solid("M220,12L304,30L282,72L298,120L214,104Z", darker(colour, 0.2), outline=3)
    band = "M-266,-26Q0,-74 266,-26Q274,36 258,98Q0,54 -258,98Q-274,36 -266,-26Z"
    return join(mirrored(tail), solid(band, colour, depth=8, outline=3),
                stroke("M-256,-17Q0,-63 256,-17M-250,83Q0,41 250,83", GOLD, 3))


def _leaping_fish():
    return join(place(14, 0, goldfish(), scale=1.45, turn=-22),
                bubble(136, -72, 14), bubble(160, -106, 9), bubble(128, -118, 6))


def praise(word, inks, ribbon, friend):
    width = min(520, 84 * len(word))
    return join(
        glow(0, 0, 300, 300, "#ffe98f", 0.5), sunburst(305, "#fff2b0", rays=16, opacity=0.6),
        _confetti(Random(word)), place(0, -118, friend(), scale=1.05),
        place(0, 44, _ribbon(ribbon)), place(0, 50, headline(word, width, inks, darker(ribbon, 0.62))),
        gold_star(-88, 178, 42, -16), gold_star(88, 178, 42, 16), gold_star(0, 186, 58),
        glint(-196, -90, 18), glint(204, -120, 14), glint(30, 160, 12))


def _crowned():
    return frog.cheering(frog.crown())


def _partying():
    return frog.cheering(frog.party_hat())


_winking = partial(frog.cheering, winking=True)

_CHEERS = (
    ("Great!", [GOLD], RED, frog.cheering),
    ("Super!", [SKY], PURPLE, duckling),
    ("Amazing!", [GOLD, ORANGE], BLUE, _crowned),
    ("Splendid!", [GOLD], TEAL, _leaping_fish),
    ("Hooray!", [PINK, ORANGE, GOLD, LIME, SKY], PURPLE, _partying),
    ("Well done!", [LIME], BLUE, _winking),
    ("Brilliant!", [GOLD], PINK, duckling),
    ("Fantastic!", [SKY, LIME], RED, _crowned),
    ("Bravo!", [PINK], TEAL, _partying),
)

PICTURES = [Picture(f"Text_{number}.png", 620, 620, partial(praise, *cheer))
            for number, cheer in enumerate(_CHEERS, start=1)]
