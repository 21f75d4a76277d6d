"""Eyes, smiles and cheeks, so that the whole cast looks related."""

from kit.palette import INK, PINK, WHITE
from kit.shading import glow
from kit.shapes import circle, ellipse
from kit.svg import clipped, fill, join, mirrored, place, stroke, vertical


def eye(x, y, radius):
    return place(x, y, fill(ellipse(0, 0, 9.2, 10.4), vertical("#1f1430", INK, "#6b4670")),
                 fill(circle(-2.8, -4, 3.7) + circle(3.6, 3.8, 1.7), WHITE), scale=radius / 10)


def eyes(apart, y, radius):
    return eye(-apart, y, radius) + eye(apart, y, radius)


def cheeks(apart, y, radius):
    return mirrored(glow(apart, y, radius * 1.45, radius * 1.1, PINK, 0.85))


def grin(y, half_width, edge=INK):
    mouth = "M-50,0Q0,13 50,0C44,56 -44,56 -50,0Z"
    tongue = fill(ellipse(0, 44, 27, 19), vertical("#ff93a6", "#f0587c"))
    return place(0, y, fill(mouth, vertical("#5c1234", "#a3244a")), clipped(mouth, tongue),
                 stroke(mouth, edge, 2.5 + 70 / half_width), scale=half_width / 50)


def happy_face(x, y, scale):
    return place(x, y, cheeks(22, 9, 6), eyes(13, 0, 5.5), grin(7, 7), scale=scale)


def muzzle(y, nose):
    """An animal's nose over a two-lobed smile."""
    return place(0, y, join(stroke("M0,2V8M-10,9Q-5,15 0,8Q5,15 10,9", INK, 2),
                            fill("M-7,-3Q0,-7 7,-3Q6,3 0,5Q-6,3 -7,-3Z", nose),
                            fill(ellipse(-1.5, -2.5, 2.6, 1.1), WHITE, 0.6)))
