"""Hills, mountains, rocks and the small buildings on them."""

from kit.palette import BARK, CREAM, GOLD, RED, WHITE, darker, lighter, mix
from kit.picture import SCREEN_WIDTH
from kit.shading import glow, solid
from kit.shapes import (circle, curve, ellipse, lens, polar, polyline, rectangle, rounded, slab,
                        star)
from kit.svg import clipped, fill, join, mirrored, place, stroke, vertical


def hill(colour, *heights, foot=None, floor=640):
    """A ridge right across the picture through evenly spaced heights."""
    step = (SCREEN_WIDTH + 40) / (len(heights) - 1)
    ridge = curve([(index * step - 20, height) for index, height in enumerate(heights)])
    shape = f"{ridge}V{floor}H-20Z"
    paint = vertical(lighter(colour, 0.12), foot or darker(colour, 0.12))
    return fill(shape, paint) + clipped(shape, stroke(ridge, lighter(colour, 0.4), 7, 0.6))


def mountain(x, top, half_width, colour, haze, snow=None):
    height = 580 - top
    outline = [(-1, 1), (-0.48, 0.42), (-0.36, 0.37), (0, -0.04), (0.3, 0.3), (0.42, 0.34), (1, 1)]
    shadow = [(0, -0.1), (0.06, 0.16), (-0.03, 0.3), (0.14, 0.5), (0.06, 0.68), (0.3, 1), (1.2, 1),
              (1.2, -0.1)]
    cap = [(-0.5, -0.2), (0.5, -0.2), (0.36, 0.36), (0.2, 0.23), (0.13, 0.37), (0.02, 0.24),
           (-0.11, 0.38), (-0.18, 0.24), (-0.42, 0.38)]

    def shape(points):
        return rounded([(x + px * half_width, top + py * height) for px, py in points], 0.2)

    return fill(shape(outline), colour) + clipped(
        shape(outline), fill(shape(cap), snow) if snow else "",
        fill(shape(shadow), darker(colour, 0.3), 0.25),
        fill(shape(outline), vertical((haze, 0), (haze, 0.35), haze)))


def rock(x, y, scale, colour, snow=None):
    shape = rounded([(-44, 4), (-36, -26), (-6, -42), (28, -32), (46, 4)], 0.32)
    facet = fill(rounded([(-32, -24), (-6, -38), (22, -30), (0, -18)], 0.3), WHITE, 0.3)
    cover = fill("M-50,-50H50V-20Q34,-12 24,-21Q12,-10 0,-20Q-16,-9 -26,-19Q-38,-12 -50,-20Z",
                 snow) if snow else facet
    return place(x, y, glow(0, 3, 60, 12, darker(colour, 0.75), 0.5),
                 solid(shape, colour, cover, depth=8, outline=0), scale=scale)


def _window(x, y):
    return join(glow(x, y, 20, 20, GOLD, 0.6), fill(slab(x, y, 12, 13, 3), GOLD),
                stroke(f"M{x},{y - 6}v12M{x - 6},{y}h12", BARK, 1.3))


def cottage(x, y, scale, wall, roof):
    return place(
        x, y, glow(0, 1, 62, 9, darker(wall, 0.8), 0.4),
        solid(slab(22, -62, 11, 26, 2), darker(wall, 0.3), outline=0),
        solid("M-36,2V-36L0,-66L36,-36V2Z", wall, stroke("M-40,-28L0,-58L40,-28", BARK, 9, 0.25),
              outline=0),
        solid("M-50,-30Q-22,-52 -7,-74Q0,-80 7,-74Q22,-52 50,-30Q46,-22 38,-27Q14,-42 0,-60"
              "Q-14,-42 -38,-27Q-46,-22 -50,-30Z", roof, depth=3, outline=0),
        fill("M-8,2V-17a8,8 0 0 1 16,0V2Z", BARK), fill(circle(0, -40, 4.5), GOLD),
        _window(-22, -17), _window(22, -17), scale=scale)


def windmill(x, y, scale):
    sail = join(fill(rectangle(0, -62, 15, 46), WHITE, 0.95),
                stroke("M0,-50h15M0,-39h15M0,-28h15", "#d9b98c", 1.2), stroke("M0,0V-64", BARK, 3))
    return place(
        x, y, solid("M-25,4L-16,-66H16L25,4Z", CREAM, fill("M8,-66H30V6H13Z", BARK, 0.15),
                    outline=0),
        solid("M-21,-64Q-16,-88 0,-94Q16,-88 21,-64Z", RED, outline=0),
        fill("M-7,4V-12a7,7 0 0 1 14,0V4Z", BARK),
        (place(0, -68, sail, turn=angle) for angle in range(35, 360, 90)),
        fill(circle(0, -68, 4.5), BARK), scale=scale)


def footbridge(x, y, scale, colour):
    rail = "M-112,-30Q0,-98 112,-30"
    posts = [(step * 36, step ** 2 * 3.7 - 64) for step in range(-3, 4)]
    return place(
        x, y, place(0, 14, stroke(rail, darker(colour, 0.2), 3.5)),
        (stroke(f"M{px},{py - 5}v34", darker(colour, 0.12), 6)
         + fill(circle(px, py - 8, 4.5), GOLD)
         for px, py in posts), stroke(rail, colour, 6),
        solid("M-122,6Q0,-80 122,6H92Q0,-50 -92,6Z", colour, depth=6, outline=0), scale=scale)


def sailing_boat(x, y, scale):
    return place(x, y, fill(lens(0, 9, 90, 6), WHITE, 0.4),
                 fill("M2,-66Q30,-40 32,-10H2Z", CREAM),
                 fill("M-3,-54Q-14,-30 -28,-10H-3Z", "#ffc9a8"), stroke("M0,-70V-4", "#5a2a63", 2),
                 fill("M-34,-5H36Q28,9 16,9H-18Q-29,7 -34,-5Z", "#6d2c6b"), scale=scale)


def snowman(x, y, scale):
    snow, coal = "#f4fbff", "#3a4466"
    return place(
        x, y, glow(0, 0, 56, 12, "#5f8fd0", 0.5),
        mirrored(stroke("M24,-48L52,-66M42,-60l3,-13M42,-60l13,2", BARK, 3)),
        solid(ellipse(0, -30, 35, 32), snow, outline=1, edge="#a5c4ea", depth=7),
        solid(circle(0, -76, 24), snow, outline=1, edge="#a5c4ea"),
        stroke("M-18,-58Q0,-48 18,-58M13,-54Q20,-44 18,-32", RED, 8),
        fill(circle(-8, -81, 2.6) + circle(8, -81, 2.6) + circle(0, -36, 3) + circle(0, -23, 3),
             coal),
        stroke("M-8,-68Q0,-62 8,-68", coal, 1.8), fill("M0,-78l-17,5l17,2Z", "#ff8a2b"),
        solid("M-21,-90Q-18,-116 3,-114Q22,-112 22,-88Q0,-97 -21,-90Z", "#3f8fe0", outline=0),
        fill(circle(5, -117, 6), WHITE), scale=scale)


def starfish(colour):
    dots = "".join(circle(*polar(reach, angle), 1.7) for angle in range(0, 360, 72)
                   for reach in (7, 16))
    return solid(star(34, waist=0.36, softness=0.33), colour, fill(dots, mix(colour, WHITE, 0.7)),
                 depth=3, outline=1.2)


def fence(colour, *posts):
    rails = "".join(polyline([(x, y - rise) for x, y in posts]) for rise in (6, 13))
    return join(stroke(rails, colour, 2.4),
                (stroke(f"M{x},{y}v-19", colour, 4) for x, y in posts))
