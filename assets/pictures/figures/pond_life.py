"""The frog's neighbours."""

from figures.face import cheeks, eye, eyes
from kit.palette import BLUE, GOLD, INK, ORANGE, RED, TEAL, WHITE, lighter
from kit.shading import shine, solid, tube
from kit.shapes import circle, ellipse, petal
from kit.svg import fill, join, mirrored, place, stroke


def duckling():
    down = "#ffdd42"
    wing = place(50, 96, solid("M-6,16C-20,-20 30,-44 72,-70Q82,-50 68,-36Q78,-22 60,-10"
                               "Q62,6 42,10Q24,28 -6,16Z", down, outline=3.5))
    tuft = [place(0, -74, solid(petal(length, 17), down, outline=3.5), turn=turn)
            for length, turn in ((34, -34), (34, 38), (44, 2))]
    beak = join(solid(ellipse(0, 32, 21, 19), ORANGE, fill(ellipse(0, 30, 14, 13), "#a3244a"),
                      fill(ellipse(0, 39, 9, 5), "#ff93a6"), outline=3),
                solid("M-33,22Q-16,16 -10,7Q0,1 10,7Q16,16 33,22Q24,33 0,32Q-24,33 -33,22Z",
                      ORANGE,
                      shine(-4, 11, 7, 3, 0), outline=3, depth=3))
    return join(mirrored(wing), solid(ellipse(0, 116, 70, 62), down, outline=3.5), tuft,
                solid(ellipse(0, -2, 88, 78), down, shine(-40, -56, 20, 8), depth=9, outline=3.5),
                cheeks(58, 24, 15), eyes(38, -10, 16), beak)


def goldfish():
    """Swimming to the right."""
    ribs = stroke("M-56,0L-104,-34M-56,0L-96,0M-56,0L-104,34", lighter(RED, 0.5), 3, 0.7)
    scales = "".join(f"M{x},{y - 9}q-11,9 0,18" for x, y in
                     ((-12, -20), (-12, 0), (-12, 20), (-30, -10), (-30, 10)))
    fin = "#ff6a3c"
    return join(
        solid("M-50,0Q-70,-52 -116,-50Q-114,-16 -98,0Q-114,16 -116,50Q-70,52 -50,0Z", fin, ribs),
        solid("M-34,-36Q-30,-78 -8,-76Q18,-70 30,-44Z", fin),
        solid(ellipse(4, 0, 68, 53), ORANGE, fill(ellipse(16, 50, 58, 26), GOLD, 0.7),
              stroke(scales, GOLD, 3), shine(12, -38, 20, 6, 0), depth=7, outline=3),
        place(6, 20, solid(petal(38, 24), fin), turn=-130), fill(circle(38, -12, 17), WHITE),
        eye(41, -11, 12), stroke("M44,19Q56,27 67,14", INK, 3.5))


def dragonfly():
    """Seen from above, heading up."""
    def wing(y, length, turn):
        shape = petal(length, 19)
        return place(0, y, fill(shape, "#e9fbff", 0.88), stroke(shape, BLUE, 1.8),
                     stroke(f"M0,0V{12 - length}", BLUE, 1, 0.5), turn=turn)

    return join(mirrored(wing(-4, 52, 72), wing(2, 44, 108)), tube("M0,0Q0,28 7,46", TEAL, 7, 2),
                solid(ellipse(0, -1, 7, 11), TEAL, outline=2, depth=3),
                solid(ellipse(0, -19, 13, 11), TEAL, outline=2, depth=3), eyes(5.5, -21, 3.8),
                stroke("M-3,-14Q0,-11 3,-14", INK, 1.3))
