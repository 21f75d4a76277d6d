"""Skies and what drifts across them."""

from kit.palette import WHITE, mix
from kit.picture import SCREEN_WIDTH
from kit.shading import glint, glow
from kit.shapes import circle, curve, ellipse, lens, polyline, rectangle, slab
from kit.svg import blurred, clipped, faded, fill, join, place, stroke, vertical


def sky(*colours):
    return fill(rectangle(0, 0, SCREEN_WIDTH, 700), vertical(*colours, span=(0, 540)))


def cloud(x, y, scale, shade, top=WHITE, opacity=1):
    puffs = ((-68, -4, 24), (-34, -22, 33), (12, -36, 41), (55, -13, 29), (84, 2, 18))
    shape = slab(0, 6, 228, 28, 14) + "".join(circle(*puff) for puff in puffs)
    tops = [fill(circle(px - 3, py - 7, radius * 0.95), vertical(top, top, (top, 0)))
            for px, py, radius in puffs]
    body = fill(shape, vertical(top, mix(top, shade, 0.5), shade)) + clipped(shape, tops)
    return faded(opacity, place(x, y, body, scale=scale, flip=x > SCREEN_WIDTH / 2, squash=0.85))


def streaks(colour, opacity, *spots):
    """Thin, far clouds, each given as (x, y, length)."""
    return join(fill(lens(x, y, length, length * 0.06)
                     + lens(x + length * 0.22, y + length * 0.04, length * 0.8, length * 0.045),
                     colour, opacity) for x, y, length in spots)


def sunbeams(x, y, colour, opacity, targets):
    """Soft shafts of light from a point down to each (x, width) target."""
    paint = vertical((colour, opacity), (colour, opacity * 0.5), (colour, 0))
    return blurred(4, (fill(polyline([(x, y), (end, y + 900), (end + width, y + 900)]), paint)
                       for end, width in targets))


def stars(rng, count):
    spots = [(rng.uniform(0, SCREEN_WIDTH), rng.uniform(0, 470)) for _ in range(count)]
    return join((fill(circle(x, y, rng.uniform(0.7, 1.8)), WHITE, rng.uniform(0.3, 0.9))
                 for x, y in spots[12:]),
                (glint(x, y, rng.uniform(4, 9), "#fff3c4") for x, y in spots[:12]))


def crescent_moon(x, y):
    shape = "M8,-44A44,44 0 1 0 42,18A37,37 0 0 1 8,-44Z"
    craters = fill(circle(-28, -4, 6) + circle(-12, 24, 8) + circle(14, 32, 4), "#ecd58a", 0.6)
    return place(x, y, glow(0, 0, 190, 190, "#9fb4ff", 0.45), glow(-8, 4, 80, 80, "#fff6cf", 0.4),
                 fill(shape, vertical("#fffdea", "#ffeaa6")), clipped(shape, craters), turn=-8)


def aurora(colour, *points):
    """A curtain of light rising from a wavy hem."""
    hem = curve(points)
    return join(place(0, -rise, stroke(hem, colour, 14 + rise * 0.7, 0.05 * (1 - rise / 84)))
                for rise in range(0, 84, 2))


def low_sun(x, y):
    return glow(x, y, 420, 260, "#ffe9a0", 0.9) + fill(ellipse(x, y, 78, 74),
                                                       vertical("#fffbe0", "#ffe07a"))


def birds(colour, *spots):
    wings = stroke("M-12,-3Q-5,-8 0,1Q5,-8 12,-4", colour, 2.4)
    return join(place(x, y, wings, scale=scale, turn=-8) for x, y, scale in spots)


def snowflake():
    arm = stroke("M0,0V-9M-3,-8L0,-5L3,-8", WHITE, 1.4)
    return join(place(0, 0, arm, turn=angle) for angle in range(0, 360, 60))


def drifting(rng, count, draw):
    """Scatters small things through the air, keeping to the sides where no letters stand."""
    def side():
        inset = rng.triangular(0, 190, 10)
        return rng.choice((inset, SCREEN_WIDTH - inset))

    return join(place(side(), rng.uniform(60, 1100), draw(), scale=rng.uniform(0.6, 1.2),
                      turn=rng.uniform(0, 360)) for _ in range(count))
