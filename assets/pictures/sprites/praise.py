"""The cheers shown when a level is finished."""

from functools import partial
from random import Random

from figures import animals, frog
from figures.pond_life import duckling, goldfish
from kit.lettering import headline
from kit.palette import (BLUE, GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, TEAL,
                         darker)
from kit.picture import Picture
from kit.shading import glint, glow, gold_star, solid, sunburst
from kit.shapes import HEART, circle, polar, rectangle, slab, star
from kit.svg import clipped, fill, join, mirrored, place, stroke
from scenery.water import bubble


def _confetti(rng):
    def piece():
        colour = rng.choice((*RAINBOW, PINK, SKY))
        return rng.choice((fill(slab(0, 0, 18, 9, 2), colour), fill(circle(0, 0, 5.5), colour),
                           fill(star(11), colour), place(0, 0, fill(HEART, colour), scale=0.38),
                           stroke("M-16,0q5,-10 10,0t10,0t10,0", colour, 4)))

    return [place(*polar(rng.uniform(205, 290), angle + rng.uniform(-3, 3)), piece(),
                  turn=rng.uniform(0, 360), scale=rng.uniform(0.7, 1.2))
            for angle in range(0, 360, 7)]


def _ribbon(colour):
    tail = solid("M220,14L298,32L278,80L292,134L208,120L214,90Z", darker(colour, 0.2), outline=3)
    band = "M-262,-34Q0,-84 262,-34Q270,40 254,112Q0,66 -254,112Q-270,40 -262,-34Z"
    return join(mirrored(tail), solid(band, colour, depth=8, outline=3),
                stroke("M-252,-25Q0,-73 252,-25M-246,97Q0,53 246,97", GOLD, 3))


def _leaping_fish():
    return join(place(14, 0, goldfish(), scale=1.45, turn=-22),
                bubble(136, -72, 14), bubble(160, -106, 9), bubble(128, -118, 6))


def praise(word, inks, ribbon, friend):
    width = min(490, 72 * len(word))
    return join(
        glow(0, 0, 308, 308, "#ffd75e", 0.95), sunburst(305, "#fff2b0", rays=16, opacity=0.8),
        _confetti(Random(word)), place(0, -124, friend(), scale=1.05),
        place(0, 44, _ribbon(ribbon)),
        place(0, 49, headline(word, width, inks, darker(ribbon, 0.62))),
        gold_star(-92, 188, 42, -16), gold_star(92, 188, 42, 16), gold_star(0, 194, 58),
        glint(-196, -90, 18), glint(204, -120, 14))


def _guest(animal):
    above_ribbon = rectangle(-200, -200, 400, 360)
    return clipped(above_ribbon, place(0, 4, animal(), scale=2.1))


def _crowned():
    return frog.cheering(frog.crown())


def _partying():
    return frog.cheering(frog.party_hat())


_winking = partial(frog.cheering, winking=True)

_CHEERS = (
    ("Great!", [GOLD], RED, frog.cheering),
    ("Super!", [SKY], PURPLE, duckling),
    ("Amazing!", [GOLD], BLUE, _crowned),
    ("Splendid!", [GOLD], TEAL, _leaping_fish),
    ("Hooray!", [PINK, ORANGE, GOLD, LIME, SKY], PURPLE, _partying),
    ("Well done!", [LIME], BLUE, _winking),
    ("Brilliant!", [GOLD], PINK, partial(_guest, animals.panda)),
    ("Fantastic!", [GOLD], GREEN, partial(_guest, animals.lion)),
    ("Bravo!", [PINK], TEAL, partial(_guest, animals.elephant)),
)

PICTURES = [Picture(f"Text_{number}.png", 620, 620, partial(praise, *cheer))
            for number, cheer in enumerate(_CHEERS, start=1)]
