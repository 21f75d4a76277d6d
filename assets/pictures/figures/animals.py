"""Animal portraits."""

from figures.face import cheeks, eyes, grin, muzzle
from kit.palette import BLUSH, CREAM, WHITE, darker
from kit.shading import shine, solid
from kit.shapes import circle, ellipse, scallop
from kit.svg import fill, join, mirrored, place, stroke


def lion():
    fur, mane = "#ffc94a", "#e8702a"
    ear = solid(circle(30, -31, 12), fur, fill(circle(30, -30, 6.5), "#f0936a"), depth=2)
    snout = fill(ellipse(-9, 18, 14, 12) + ellipse(9, 18, 14, 12) + ellipse(0, 25, 11, 9), CREAM)
    return join(solid(ellipse(0, 80, 38, 44), fur),
                solid(scallop(0, 0, 57, 55, 12), mane,
                      fill(scallop(0, 2, 46, 45, 12), darker(mane, 0.16))),
                mirrored(ear), solid(ellipse(0, 2, 41, 37), fur, snout, shine(-16, -24, 10, 4)),
                cheeks(28, 13, 7), eyes(17, -3, 7), muzzle(11, "#8a3f2e"))


def panda():
    dark, light = "#4d4763", "#f7f5ff"
    patch = place(18, -1, fill(ellipse(0, 0, 12, 14.5), dark), turn=-24)
    return join(solid(ellipse(0, 66, 38, 44), dark, fill(ellipse(0, 78, 24, 30), light)),
                mirrored(solid(circle(30, -30, 14), dark)),
                solid(ellipse(0, 2, 44, 38), light, mirrored(patch), edge=darker(dark, 0.2)),
                mirrored(fill(circle(17, -2, 7.6), WHITE)), eyes(16.5, -2, 5.8), cheeks(30, 18, 6),
                muzzle(13, dark))


def elephant():
    hide = "#9db9ec"
    ear = solid("M24,-20C44,-56 78,-34 70,0C66,30 42,40 26,20Z", hide,
                fill("M30,-12C46,-40 68,-26 62,0C58,20 44,28 32,14Z", BLUSH))
    trunk = "M0,8C-2,36 10,44 24,34"
    return join(solid(ellipse(0, 66, 38, 44), hide), mirrored(ear),
                solid(ellipse(0, 0, 38, 37), hide, shine(-14, -25, 10, 4)), cheeks(25, 13, 6),
                place(-14, 0, grin(20, 6)), stroke("M0,18C1,37 12,43 24,34", darker(hide, 0.55), 19),
                stroke(trunk, hide, 14), fill(ellipse(0, 10, 11, 8), hide),
                stroke("M-4,13q4,2 8,0M-3,20q4,2 8,-1", darker(hide, 0.3), 1.6), eyes(17, -4, 6.4))
