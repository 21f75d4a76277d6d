"""Fruit and vegetables."""

from figures.face import happy_face
from kit.palette import BARK, CREAM, GOLD, GREEN, LIME, ORANGE, PURPLE, RED, darker
from kit.shading import shine, solid, tube
from kit.shapes import circle, ellipse, petal, scallop, star
from kit.svg import fill, join, place, stroke


def _leaf(x, y, length, turn, colour=GREEN):
    return place(x, y, solid(petal(length, length * 0.5), colour, depth=2, outline=2),
                 stroke(f"M0,-3V{-length * 0.65:.1f}", darker(colour, 0.3), 1.5), turn=turn)


def apple():
    shape = ("M0,-32C20,-50 50,-38 50,-4C50,26 28,52 10,46Q0,43 -10,46C-28,52 -50,26 -50,-4"
             "C-50,-38 -20,-50 0,-32Z")
    return join(tube("M0,-30Q-1,-46 -7,-54", BARK, 5, 2), _leaf(0, -40, 36, 62, LIME),
                solid(shape, RED, shine(-29, -21, 13, 6, -48), depth=8), happy_face(0, 4, 1.25))


def banana():
    shape = "M-12,-58L-2,-62L4,-46C48,-24 44,44 -26,52L-34,44C6,30 12,-12 -7,-42Z"
    return solid(shape, "#ffdd3c", stroke("M-1,-44C30,-16 24,32 -29,48", "#e8a91f", 2),
                 fill(circle(-8, -62, 8) + circle(-33, 50, 8), BARK))


def grapes():
    berries = ((0, 40), (-11, 21), (12, 21), (-22, 1), (23, 1), (0, 2), (-25, -19), (25, -19),
               (-9, -22), (11, -18))
    return join(tube("M0,-26Q0,-44 8,-50", BARK, 4, 2), _leaf(0, -34, 32, -62),
                (solid(circle(x, y, 13), PURPLE, shine(x - 4, y - 5, 4, 2.5), depth=3, outline=2)
                 for x, y in berries))


def strawberry():
    seeds = "".join(ellipse(x, y, 1.4, 2.2) for x, y in
                    ((-14, -3), (0, 0), (14, -3), (-8, 10), (8, 10), (0, 20)))
    return join(solid("M0,-20C32,-28 30,8 6,28Q0,32 -6,28C-30,8 -32,-28 0,-20Z", "#ff4f6b",
                      fill(seeds, CREAM)),
                place(0, -20, solid(star(22, 6, 0.4), GREEN, depth=2, outline=2), squash=0.55))


def orange_slice():
    segment = fill("M0,-3L-7.5,-19.5Q0,-24 7.5,-19.5Z", ORANGE)
    return join(solid(circle(0, 0, 28), ORANGE, depth=2), fill(circle(0, 0, 24), CREAM),
                (place(0, 0, segment, turn=angle) for angle in range(0, 360, 45)))


def carrot():
    shape = ("M0,-40C22,-40 32,-30 29,-10C25,20 14,56 4,70Q0,74 -4,70C-14,56 -25,20 -29,-10"
             "C-32,-30 -22,-40 0,-40Z")
    creases = stroke("M-24,20h13M20,32H8M-14,46h10", darker(ORANGE, 0.25), 2.2)
    return join((_leaf(0, -34, length, turn, colour) for length, turn, colour in
                 ((38, -42, GREEN), (38, 42, GREEN), (42, 0, LIME))),
                solid(shape, ORANGE, creases, shine(-16, -29, 8, 4)), happy_face(0, -10, 0.95))


def broccoli():
    head = "#3fae4a"
    florets = ((-26, -18, 20), (26, -18, 20), (0, -36, 23), (0, -14, 19))
    return join(solid("M-26,-8H26Q16,16 20,42Q0,52 -20,42Q-16,16 -26,-8Z", "#bfe66a"),
                (solid(scallop(x, y, radius, radius * 0.85, 8), head,
                       shine(x - 5, y - 9, 6, 3, opacity=0.35)) for x, y, radius in florets),
                happy_face(0, 22, 0.68))


def aubergine():
    shape = ("M-4,-46C14,-48 16,-28 22,-12C42,22 26,50 0,50C-26,50 -38,26 -26,-2"
             "C-20,-18 -22,-44 -4,-46Z")
    return join(solid(shape, "#a05fe0", shine(-15, -12, 11, 3.5, -72), depth=7),
                tube("M-4,-46Q-5,-56 1,-61", GREEN, 5, 2),
                solid("M-4,-50Q16,-52 20,-26L7,-34L-2,-22L-11,-34L-24,-24Q-22,-48 -4,-50Z", GREEN,
                      depth=2, outline=2), happy_face(0, 16, 0.85))


def pea_pod():
    return join(solid("M-42,-8Q0,-22 42,-10Q30,20 0,20Q-30,20 -42,-8Z", darker(GREEN, 0.15)),
                (solid(circle(x, -3, 10), LIME, shine(x - 3, -7, 3, 2), depth=3, outline=1.5)
                 for x in (-20, 20, 0)),
                solid("M-42,-8Q0,14 42,-10Q30,20 0,20Q-30,20 -42,-8Z", GREEN, depth=3, outline=2))


def tomato():
    return join(solid(ellipse(0, 0, 27, 23), RED, shine(-14, -7, 6, 3, -50)),
                place(0, -19, solid(star(19, 5, 0.35), GREEN, depth=2, outline=2), squash=0.6),
                fill(circle(0, -21, 2.5), GOLD))
