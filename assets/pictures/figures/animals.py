"""Animal portraits."""

from figures.face import cheeks, eyes, muzzle
from kit.palette import BLUSH, CREAM, WHITE, darker
from kit.shading import outline_of, shine, solid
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
    patch = place(18, -1, fill(ellipse(0, 1.5, 11.5, 15), dark), turn=-32)
    return join(solid(ellipse(0, 66, 38, 44), dark, fill(ellipse(0, 78, 24, 30), light)),
                mirrored(solid(circle(30, -30, 14), dark)),
                solid(ellipse(0, 2, 44, 38), light, mirrored(patch), edge=darker(dark, 0.2)),
                mirrored(fill(circle(17, -2, 8.4), WHITE)), eyes(16.2, -2, 7.4), cheeks(30, 18, 6),
                muzzle(13, dark))


def elephant():
    hide = "#a6c4f5"
    ear = solid("M24,-20C36,-58 72,-42 66,-6C62,26 42,36 26,20Z", hide,
                fill("M30,-14C40,-44 62,-32 58,-6C55,16 44,24 32,14Z", BLUSH))
    trunk = "M-10,12C-11,26 -14,34 -25,31Q-33,31 -31,42C-8,56 10,40 10,12"
    wrinkles = stroke("M-5,15q5,3 10,0M-6,23q5,3 9,1M-9,31q4,4 8,3", darker(hide, 0.3), 1.6)
    return join(solid(ellipse(0, 66, 38, 44), hide), mirrored(ear),
                solid(ellipse(0, 0, 38, 37), hide, shine(-14, -25, 10, 4)), cheeks(25, 13, 6),
                stroke("M12,23Q18,24 21,18", outline_of(hide), 2), fill(trunk, hide),
                stroke(trunk, outline_of(hide), 2.5), wrinkles, eyes(17, -4, 6.6))
