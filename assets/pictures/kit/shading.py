"""The shared look: light from above, a soft underside and an outline in the shape's own hue."""

from kit.palette import DEEP, GOLD, WHITE, darker, lighter
from kit.shapes import circle, ellipse, polar, polyline, star, twinkle
from kit.svg import (clipped, effect, element, fill, join, place, radial, stroke, vertical)

OUTLINE = 2.5


def outline_of(colour):
    return darker(colour, 0.55)


def lit(colour):
    return vertical(lighter(colour, 0.3), colour, darker(colour, 0.05))


def solid(shape, colour, *markings, depth=5, outline=OUTLINE, edge=None):
    """A rounded volume, with its markings cut to its shape."""
    rim = stroke(shape, edge or outline_of(colour), 2 * outline) if outline else ""
    return rim + fill(shape, darker(colour, 0.17)) + clipped(
        shape, place(0, -depth, fill(shape, lit(colour))), markings)


def tube(line, colour, width, outline=OUTLINE):
    """A limb, stem or handle along a line."""
    return join(stroke(line, outline_of(colour), width + 2 * outline),
                stroke(line, darker(colour, 0.14), width),
                place(0, -width * 0.1, stroke(line, colour, width * 0.72)))


def shine(x, y, rx, ry, turn=-30, opacity=0.6):
    return place(x, y, fill(ellipse(0, 0, rx, ry), WHITE, opacity), turn=turn)


def glow(x, y, rx, ry, colour, opacity=1):
    falloff = [(colour, opacity * share) for share in (1, 0.78, 0.4, 0.12, 0)]
    return fill(ellipse(x, y, rx, ry), radial(*falloff))


def shadowed(*parts, drop=3, softness=2, opacity=0.35, tuck=0):
    """A soft shadow below the drawing; `tuck` draws it in at the sides, to keep it in a box."""
    source, tucking = "SourceAlpha", ""
    if tuck:
        source = "tucked"
        tucking = element("feMorphology", in_="SourceAlpha", operator="erode", radius=tuck,
                          result=source)
    shadow = join(tucking,
                  element("feGaussianBlur", in_=source, stdDeviation=softness),
                  element("feOffset", dy=drop, result="cast"),
                  element("feFlood", flood_color=DEEP, flood_opacity=opacity),
                  element("feComposite", in2="cast", operator="in", result="shadow"),
                  element("feComposite", in_="SourceGraphic", in2="shadow"))
    return effect(shadow, *parts, margin=0.3)


def sunburst(radius, colour, rays=14, opacity=0.5):
    """Rays around the origin that fade out towards their ends."""
    wedges = "".join(polyline([(0, 0), *(polar(radius * 1.1, (ray + side) * 360 / rays)
                                         for side in (-0.25, 0.25))]) + "Z" for ray in range(rays))
    fading = radial((colour, opacity), (colour, opacity * 0.8), (colour, 0))
    return clipped(wedges, fill(circle(0, 0, radius), fading))


def glint(x, y, radius, colour=WHITE):
    return place(x, y, glow(0, 0, radius, radius, colour, 0.55), fill(twinkle(radius), colour))


def gold_star(x, y, radius, turn=0):
    body = solid(star(40), GOLD, shine(-7, -13, 8, 4, turn=-55, opacity=0.8))
    return place(x, y, body, scale=radius / 40, turn=turn)
