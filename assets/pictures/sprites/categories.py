"""The category tiles: a framed little scene above the category's name."""

from functools import partial

from figures import animals, food, people, toys
from kit.lettering import caption
from kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, TRIM, WHITE, darker, lighter
from kit.picture import Picture
from kit.shading import glint, glow, shadowed, solid, sunburst
from kit.shapes import rectangle, slab
from kit.svg import clipped, fill, join, place, stroke, vertical
from scenery.plants import leaf_fan
from scenery.sky import cloud


def _animals():
    return join(leaf_fan(-112, 10, 100, GREEN, 10), leaf_fan(112, 10, 100, GREEN, -10),
                place(-78, -4, animals.elephant(), scale=0.8, turn=-7),
                place(80, 0, animals.panda(), scale=0.82, turn=10),
                place(2, -22, animals.lion(), scale=0.9))


def _fruits():
    return join(place(-76, -30, food.grapes(), turn=14), place(74, -26, food.banana(), turn=4),
                place(0, -18, food.apple(), scale=1.12),
                place(-72, 26, food.orange_slice(), scale=0.9),
                place(92, 26, food.strawberry(), turn=16, scale=0.8))


def _vegetables():
    return join(place(-69, -16, food.broccoli(), turn=-6),
                place(76, -18, food.aubergine(), turn=12, scale=1.05),
                place(6, -14, food.carrot(), turn=6),
                place(-38, 34, food.tomato(), scale=0.8),
                place(50, 40, food.pea_pod(), turn=-8, scale=0.8))


def _colours():
    return join(place(0, 10, toys.rainbow(), scale=1.05),
                (place(turn * 0.3, 58, toys.crayon(colour), turn=turn, scale=1.1)
                 for turn, colour in ((-20, BLUE), (20, GREEN), (0, RED))))


def _vehicles():
    return join(cloud(-14, -72, 0.32, "#d5efff"), cloud(96, -8, 0.35, "#d5efff"),
                fill("M-130,14Q-70,-14 0,10T130,6V60H-130Z", "#8fd648"),
                fill(rectangle(-130, 24, 260, 40), "#77779c"),
                place(76, -62, toys.aeroplane(), turn=-12, scale=0.82),
                place(-90, -58, toys.hot_air_balloon(), scale=0.85, turn=-6),
                place(-4, -5, toys.car(), turn=-3, scale=0.96))


def _body_parts():
    return join(place(-84, -12, people.open_hand(), turn=-8, scale=0.82),
                place(84, -10, people.foot(), turn=8, scale=0.92),
                place(2, -22, people.child()))


def _words():
    blocks = (("A", RED, -68, -34, -14), ("C", GREEN, 68, -34, 14), ("B", BLUE, 0, -52, 3))
    return join(place(0, 12, toys.open_book()),
                (place(x, y, toys.letter_block(letter, colour), turn=turn)
                 for letter, colour, x, y, turn in blocks))


def card(width, height, radius):
    """The cream board that tiles and popups are mounted on."""
    return shadowed(solid(slab(0, 0, width, height, radius), "#ffefc4", depth=5, edge=TRIM),
                    drop=1.5, softness=1.2)


def tile(name, colour, backdrop, scene):
    window = slab(0, -2, 242, 188, 26)
    band = "M-130,46Q0,34 130,46V100H-130Z"
    return join(
        card(258, 206, 34), stroke(window, darker(colour, 0.45), 4),
        clipped(window, fill(window, vertical(backdrop, lighter(backdrop, 0.35))),
                place(0, -10, sunburst(190, WHITE, opacity=0.35)),
                glow(0, -14, 110, 80, WHITE, 0.5),
                glint(-106, -80, 7), glint(106, -80, 6),
                shadowed(scene(), opacity=0.22), stroke(band, darker(colour, 0.45), 4),
                fill(band, vertical(lighter(colour, 0.15), darker(colour, 0.15))),
                stroke("M-130,49Q0,37 130,49", WHITE, 2, 0.4)),
        place(0, 64, caption(name, 35.5, darker(colour, 0.55))))


PICTURES = [
    Picture(f"Level_{stem}_1.png", 270, 220, partial(tile, *look)) for stem, *look in (
        ("Animals", "Animals", GREEN, "#b4e86a", _animals),
        ("Fruits", "Fruits", RED, "#ffc9a3", _fruits),
        ("Vegetables", "Vegetables", ORANGE, "#ffe36e", _vegetables),
        ("Colors", "Colors", PURPLE, "#d3bcff", _colours),
        ("Vehicles", "Vehicles", BLUE, "#86d8ff", _vehicles),
        ("Bodypart", "Body Parts", PINK, "#ffc0dc", _body_parts),
        ("Other", "Words", TEAL, "#8ff0d4", _words))
]
