"""The mascot. The origin is the middle of its face, which is 200 wide."""

from figures.face import cheeks, eye, grin
from kit.palette import CREAM, GOLD, INK, PINK, PURPLE, RED, WHITE, darker, lighter
from kit.shading import gold_star, outline_of, shine, solid, tube
from kit.shapes import circle, ellipse, polar, pair, rounded
from kit.svg import fill, join, mirrored, place, stroke, vertical

SKIN = "#7fd436"
BELLY = "#f6f7b4"
_EDGE = outline_of(SKIN)
_OUTLINE = 3.5


def _open_eye(side):
    white = circle(side * 52, -52, 28)
    return join(stroke(white, darker(SKIN, 0.3), 3),
                fill(white, vertical("#d5e9f0", WHITE, WHITE)),
                eye(side * 48, -49, 19))


def _closed_eye(side):
    return place(side * 52, -48, stroke("M-19,6Q0,-20 19,6", INK, 7))


def head(winking=False):
    shape = ("M-102,14C-102,-34 -60,-58 0,-58C60,-58 102,-34 102,14C102,54 56,72 0,72"
             "C-56,72 -102,54 -102,14Z" + circle(-52, -53, 39) + circle(52, -53, 39))
    chin = fill("M-110,26Q-70,34 -54,18H54Q70,34 110,26V90H-110Z",
                vertical(BELLY, BELLY, darker(BELLY, 0.25)))
    freckles = fill(circle(0, -41, 5) + circle(-9, -29, 3.2) + circle(9, -30, 3.8),
                    darker(SKIN, 0.2), 0.7)
    return join(solid(shape, SKIN, chin, freckles, depth=8, outline=_OUTLINE),
                shine(-66, -83, 11, 3.5, -24), shine(39, -84, 11, 3.5, -20),
                _open_eye(-1), _closed_eye(1) if winking else _open_eye(1), cheeks(74, 14, 16),
                mirrored(fill(ellipse(10, -6, 2.6, 3.4), _EDGE)), grin(13, 50, _EDGE),
                mirrored(stroke("M45,9Q54,8 57,17", _EDGE, 3.5)))


def hand(x, y, turn=0, scale=1):
    """Three round-tipped fingers that point up."""
    tips = [polar(25, angle) for angle in (-44, 0, 44)]
    fingers = "".join(f"M0,0L{pair(tip)}" for tip in tips)
    pads = "".join(circle(*tip, 8.5) for tip in tips) + circle(0, 0, 13)
    return place(x, y, stroke(fingers, _EDGE, 11 + 2 * _OUTLINE),
                 stroke(pads, _EDGE, 2 * _OUTLINE),
                 stroke(fingers, SKIN, 11), fill(pads, SKIN),
                 (fill(circle(*tip, 5), lighter(SKIN, 0.45)) for tip in tips),
                 turn=turn, scale=scale)


def raised_arm():
    return tube("M48,96Q112,92 132,30", SKIN, 21, _OUTLINE) + hand(134, 20, 16, 1.1)


def torso():
    belly = fill(ellipse(0, 128, 44, 50), vertical(darker(BELLY, 0.12), BELLY, BELLY))
    return solid("M-52,56C-76,110 -72,168 0,168C72,168 76,110 52,56Z", SKIN, belly,
                 fill(ellipse(0, 62, 70, 24), _EDGE, 0.25), outline=_OUTLINE)


def bow_tie():
    wing = solid(rounded([(-2, 0), (34, -19), (34, 19)], 0.2), RED,
                 fill(circle(20, -4, 3) + circle(27, 6, 2.5), CREAM), depth=3)
    return place(0, 82, mirrored(wing), solid(circle(0, 0, 8), RED, depth=3))


def cheering(hat="", winking=False):
    return join(mirrored(raised_arm()), torso(), head(winking), bow_tie(), hat)


def sitting():
    haunch = place(78, 134, solid(ellipse(0, 0, 28, 42), SKIN, shine(4, -24, 9, 5, 0, 0.4),
                                  outline=_OUTLINE), turn=28)
    resting_arm = tube("M-50,98Q-58,126 -38,156", SKIN, 19, _OUTLINE) + hand(-36, 160, 180, 0.85)
    return join(mirrored(haunch, hand(84, 168, 108)), raised_arm(), torso(), resting_arm, head(),
                bow_tie())


def crown():
    tips = ((-36, -40), (0, -54), (36, -40))
    return place(0, -72, solid("M-28,6L-36,-38L-15,-20L0,-52L15,-20L36,-38L28,6Q0,14 -28,6Z", GOLD,
                               outline=3), (solid(circle(*tip, 6), GOLD, depth=2) for tip in tips),
                 solid(circle(0, -8, 7), RED, depth=2, outline=1.5), turn=-5)


def party_hat():
    stripes = stroke("M-30,-4L30,-22M-30,-30L30,-48", PINK, 10)
    return place(2, -68, solid("M-28,2L0,-70L28,2Q0,16 -28,2Z", PURPLE, stripes, outline=3),
                 gold_star(0, -72, 18), turn=7)
