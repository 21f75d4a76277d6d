"""Waterside plants, each standing on the point it is given."""

from kit.palette import CREAM, DEEP, GOLD, WHITE, darker, lighter
from kit.shading import glow, shine, solid
from kit.shapes import blade, circle, ellipse, petal, polar, pair, slab
from kit.svg import clipped, fill, join, place, stroke, vertical

_RUSH = "#a5622f"  # The brown head of a bulrush.


def _blades(rng, count, height, width, colour):
    def one(index):
        side = rng.uniform(-1, 1)
        shade = darker(colour, 0.3 * (1 - index / count))
        length = height * rng.uniform(0.6, 1) * (1 - 0.25 * index / count)
        return place(side * width * 2, 0, fill(blade(length, width, side * height * 0.42),
                                               vertical(lighter(shade, 0.3), darker(shade, 0.2))))

    return join(map(one, range(count)))


def grass(rng, x, y, height, colour):
    return place(x, y, glow(0, 0, height * 0.6, height * 0.12, darker(colour, 0.5), 0.5),
                 _blades(rng, 7, height, height * 0.13, colour))


def reeds(rng, x, y, height, colour):
    """A clump of bulrushes."""
    def rush(lean, length):
        gloss = shine(-height * 0.013, -length * 0.87, height * 0.007, height * 0.06, 0, 0.35)
        spike = solid(slab(0, -length * 0.84, height * 0.07, height * 0.24, height * 0.035), _RUSH,
                      gloss, outline=0)
        return place(0, 0, stroke(f"M0,0V{-length * 1.05:.1f}", darker(colour, 0.2), height / 65),
                     spike, turn=lean + rng.uniform(-3, 3))

    return place(x, y, rush(-11, height * 0.85), rush(0, height), rush(12, height * 0.76),
                 _blades(rng, 10, height * 0.9, height * 0.055, colour))


def leaf(length, colour):
    shape = petal(length, length * 0.52)
    veins = "".join(f"M0,{-length * along:.1f}l{pair((side * length * 0.2, -length * 0.17))}"
                    for along in (0.18, 0.36, 0.54) for side in (-1, 1))
    return join(stroke(shape, darker(colour, 0.35), length / 55),
                fill(shape, vertical(lighter(colour, 0.3), colour, darker(colour, 0.22))),
                clipped(shape, fill(f"M0,0V{-length}h{length}V0Z", darker(colour, 0.5), 0.14),
                        stroke(f"M0,0V{-length * 0.86:.1f}{veins}", lighter(colour, 0.45),
                               length / 60, 0.55)))


def leaf_fan(x, y, length, colour, turn=0):
    leaves = ((-62, 0.78, 0.22), (60, 0.8, 0.22), (0, 1, 0.14), (-30, 0.88, 0.04), (32, 0.8, 0))
    return place(x, y, (place(0, 0, leaf(length * size, darker(colour, shade)), turn=angle)
                        for angle, size, shade in leaves), turn=turn)


def flower(x, y, radius, colour, petals=5, heart=GOLD):
    shape = ellipse(0, -11, 36 / petals + 0.5, 9.5)

    def whorl(one):
        return [place(0, 0, one, turn=step * 360 / petals) for step in range(petals)]

    paint = vertical(lighter(colour, 0.35), colour, darker(colour, 0.1))
    return place(x, y, whorl(stroke(shape, darker(colour, 0.3), 2)), whorl(fill(shape, paint)),
                 solid(circle(0, 0, 5.5), heart, depth=2, outline=0), scale=radius / 20,
                 turn=x * 7)


def toadstool(x, y, scale, colour, turn=0, halo=0):
    spots = fill(ellipse(-15, -46, 6, 5) + ellipse(7, -55, 7, 4.5) + ellipse(20, -40, 5, 4)
                 + ellipse(0, -39, 3.5, 3), CREAM)
    return place(x, y, glow(0, -40, 85, 75, colour, halo) if halo else "",
                 solid("M-8,-32H8Q9,-14 13,-3Q0,5 -13,-3Q-9,-14 -8,-32Z", CREAM,
                       fill(ellipse(0, -29, 16, 7), DEEP, 0.2), outline=0),
                 solid("M-34,-34C-32,-72 32,-72 34,-34Q34,-27 0,-27Q-34,-27 -34,-34Z", colour,
                       spots, outline=0), scale=scale, turn=turn)


def lily_pad(x, y, radius, colour, notch=140, squash=0.42):
    shape = (f"M{pair(polar(8, notch))}L{pair(polar(50, notch + 13))}"
             f"A50,50 0 1 1 {pair(polar(50, notch - 13))}Z")
    veins = "".join(f"M0,0L{pair(polar(41, notch + angle))}" for angle in range(45, 330, 45))
    return place(x, y, stroke(circle(0, 6, 60), WHITE, 2, 0.25),
                 fill(circle(0, 12, 52), DEEP, 0.18),
                 place(0, 2.5 / squash, fill(shape, darker(colour, 0.35))),
                 fill(shape, vertical(lighter(colour, 0.3), darker(colour, 0.08))),
                 stroke(veins, lighter(colour, 0.5), 1.6, 0.6), scale=radius / 50, squash=squash)


def water_lily(x, y, scale, colour):
    def petals(length, width, shade, *angles):
        shape = petal(length, width)
        paint = vertical(lighter(shade, 0.8), lighter(shade, 0.2), darker(shade, 0.1))
        one = stroke(shape, darker(colour, 0.3), 1.6) + fill(shape, paint)
        return [place(0, 0, one, turn=angle) for angle in angles]

    stamens = [stroke(f"M0,-8L{pair(polar(25, angle, 0, -6))}", GOLD, 4)
               for angle in range(-36, 37, 12)]
    return place(x, y, petals(46, 20, darker(colour, 0.08), -86, 86, -58, 58, -30, 30, 0), stamens,
                 petals(38, 20, colour, -70, 70, -42, 42), petals(24, 21, colour, 0), scale=scale)


def water_weed(x, y, height, colour, sway=1):
    """A ribbon of weed waving under water."""
    shape = ("M-6,0C-24,-24 8,-40 -6,-62C-14,-76 -8,-90 4,-100C0,-88 2,-78 8,-66"
             "C20,-42 -6,-26 6,0Z")
    rib = stroke("M0,0C-14,-25 14,-41 1,-64Q-6,-78 -1,-90", lighter(colour, 0.4), 0.8, 0.6)
    return place(x, y, fill(shape, vertical(lighter(colour, 0.25), darker(colour, 0.25))), rib,
                 scale=height / 160, squash=1.6, flip=sway < 0)
