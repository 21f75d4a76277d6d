"""The backdrops of the loading and category screens, and the shade behind popups."""

from random import Random

from kit.palette import BLUSH, DEEP, GOLD, ORANGE, PINK, SAND, WHITE
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, backdrop
from kit.shading import glint, glow
from kit.shapes import curve, ellipse, lens, petal, rectangle, slab
from kit.svg import blurred, faded, fill, join, place, radial, stroke, vertical
from scenery.land import hill, rock, starfish
from scenery.plants import leaf_fan, lily_pad, water_lily, water_weed
from scenery.sky import drifting, sunbeams
from scenery.water import bubble, rings

_SCREEN = rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)
_SMALL_FRY = "M-16,0Q-2,-11 12,-2L21,-8Q18,0 21,8L12,2Q-2,11 -16,0Z"


def _shoal(rng, x, y, colour, opacity, turn=0):
    fish = [place(*spot, fill(_SMALL_FRY, colour, opacity), scale=rng.uniform(0.7, 1.2))
            for spot in ((0, 0), (38, -20), (44, 18), (84, -2), (96, 34))]
    return place(x, y, fish, turn=turn)


def _caustics(rng):
    """The net of light that ripples throw on a shallow bed."""
    def cell(x, y):
        corners = ((-46, -14), (0, -34), (46, -14), (46, 14), (0, 34), (-46, 14))
        return curve([(x + dx + rng.uniform(-8, 8), y + dy + rng.uniform(-7, 7))
                      for dx, dy in corners], closed=True)

    cells = "".join(cell(column * 100 + row % 2 * 50, row * 58)
                    for row in range(21) for column in range(8))
    return faded(0.13, blurred(2.2, stroke(cells, WHITE, 5)))


def lily_pond():
    """Looking down on the water, with a clearing for the title."""
    rng = Random(7)
    pads = ((60, 70, 130, 130), (270, 10, 84, 200), (590, 120, 116, 240), (420, 190, 46, 60),
            (-6, 270, 66, 100), (640, 310, 48, 280), (50, 1040, 136, 50), (560, 1080, 140, 310),
            (300, 1130, 82, 10), (622, 880, 70, 260), (220, 930, 44, 140), (-4, 840, 52, 80))
    return join(
        fill(_SCREEN, vertical("#1c9fd0", "#3cc9e0", "#3cc9e0", "#1890c8")), _caustics(rng),
        glow(320, 568, 460, 440, "#d9fff5", 0.85),
        _shoal(rng, 190, 250, DEEP, 0.18, -14), _shoal(rng, 470, 920, DEEP, 0.18, 196),
        rings(320, 620, 400, squash=0.62),
        (lily_pad(x, y, radius, rng.choice(("#66c94a", "#4fbb55", "#84d548")), notch, squash=0.72)
         for x, y, radius, notch in pads),
        water_lily(92, 104, 1.8, PINK), water_lily(570, 132, 1.3, BLUSH),
        water_lily(532, 1072, 1.9, PINK), water_lily(84, 1030, 1.4, GOLD),
        drifting(rng, 14, lambda: fill(petal(20, 13), "#ffe0ec")),
        (glint(x, y, 12) for x, y in ((250, 170), (500, 300), (120, 850), (390, 1000))))


def under_the_pond():
    rng = Random(8)
    far_weeds = [water_weed(x, 1080, rng.uniform(200, 420), "#1b8fb8", rng.choice((-1, 1)))
                 for x in range(10, 660, 62)]
    weeds = [water_weed(x, 1120, height, colour, sway) for x, height, colour, sway in (
        (6, 520, "#1fa88f", 1), (636, 560, "#1fa88f", -1), (52, 300, "#4cc66a", -1),
        (590, 320, "#4cc66a", 1), (104, 190, "#8ad850", 1), (540, 180, "#8ad850", -1))]
    return join(
        fill(_SCREEN, vertical("#8feaf0", "#3cc4e6", "#22a2dc", "#1a82c8", "#1a74b8")),
        glow(360, 0, 380, 220, "#f4ffe6", 0.9),
        sunbeams(380, -220, WHITE, 0.45,
                 ((-200, 130), (40, 90), (250, 130), (500, 80), (690, 130))),
        (fill(lens(rng.uniform(0, 640), rng.uniform(4, 96), rng.uniform(70, 190), 7), WHITE, 0.35)
         for _ in range(22)),
        (stroke(f"M{x},{y}q-22,90 0,170t-6,190", "#2aa596", 4, 0.35)
         + lily_pad(x, y, radius, "#4fbf62", squash=0.3)
         for x, y, radius in ((250, 30, 66), (460, 56, 52), (596, 24, 74))),
        faded(0.55, far_weeds), _shoal(rng, 30, 900, WHITE, 0.3),
        _shoal(rng, 500, 860, WHITE, 0.3),
        hill("#4fb0c4", 1020, 1000, 1040, 1050, 1016, 1004, floor=1140), weeds,
        hill(SAND, 1070, 1056, 1082, 1092, 1074, 1054, 1066, floor=1140),
        (fill(ellipse(rng.uniform(0, 640), rng.uniform(1098, 1134), 5, 3), "#c99a62", 0.5)
         for _ in range(26)),
        leaf_fan(150, 1100, 64, PINK, -8), rock(50, 1116, 1.3, "#9aa8dc"),
        rock(131, 1126, 0.62, "#b3a8d9"), rock(597, 1120, 1.2, "#9aa8dc"),
        place(490, 1102, starfish(ORANGE), turn=16),
        (bubble(x + rng.uniform(-16, 16), rng.uniform(100, 1040), rng.uniform(4, 12))
         for x in (22, 320, 618) for _ in range(10)))


def shade():
    return fill(slab(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0),
                radial(("#0d2c4a", 0.74), ("#061528", 0.82)))


PICTURES = [
    backdrop("Loddig_BG.jpg", lily_pond),
    backdrop("Level_BG.png", under_the_pond),
    Picture("Back_BG.png", SCREEN_WIDTH, SCREEN_HEIGHT, shade, density=0.25),
]
