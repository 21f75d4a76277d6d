"""SVG markup as plain strings; drawings are joined with `+` or passed as nested lists."""

import hashlib
import re

_definitions = {}


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts)


def element(tag, *children, **attributes):
    """Underscores in attribute names stand for hyphens; a trailing one escapes a keyword."""
    def text(value):
        return round(value, 3) if isinstance(value, float) else value

    listed = "".join(f' {name.rstrip("_").replace("_", "-")}="{text(value)}"'
                     for name, value in attributes.items())
    return f"<{tag}{listed}>{join(*children)}</{tag}>"


def define(tag, *children, **attributes):
    """Names a gradient, clip or filter after its content and returns the reference to it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def document(drawing, left, top, width, height, density):
    used = sorted(set(re.findall(r"url\(#(\w+)\)", drawing)))
    return element("svg", element("defs", (_definitions[name] for name in used)), drawing,
                   xmlns="http://www.w3.org/2000/svg", viewBox=f"{left} {top} {width} {height}",
                   width=round(width * density), height=round(height * density),
                   stroke_linecap="round", stroke_linejoin="round",
                   color_interpolation_filters="sRGB")


def fill(shape, paint, opacity=1):
    return element("path", d=shape, fill=paint, fill_opacity=opacity)


def stroke(shape, paint, width, opacity=1):
    return element("path", d=shape, fill="none", stroke=paint, stroke_width=width,
                   stroke_opacity=opacity)


def place(x, y, *parts, scale=1, turn=0, flip=False, squash=1):
    across = -scale if flip else scale
    return element("g", *parts, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) "
                                          f"scale({across:.3f} {scale * squash:.3f})")


def mirrored(*parts):
    """The drawing together with its mirror image."""
    drawing = join(*parts)
    return drawing + place(0, 0, drawing, flip=True)


def faded(opacity, *parts):
    return element("g", *parts, opacity=opacity)


def clipped(shape, *parts):
    return element("g", *parts, clip_path=define("clipPath", element("path", d=shape)))


def effect(primitives, *parts, margin=0.5):
    """Runs filter primitives over the drawing; `margin` is their room as a share of its size."""
    reach = 1 + 2 * margin
    return element("g", *parts, filter=define("filter", primitives, x=-margin, y=-margin,
                                              width=reach, height=reach))


def blurred(radius, *parts):
    return effect(element("feGaussianBlur", stdDeviation=radius), *parts)


def _stops(colours):
    """Evenly spaced stops; each is a colour or a (colour, opacity) pair."""
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    return [element("stop", offset=step / (len(pairs) - 1), stop_color=colour,
                    stop_opacity=opacity)
            for step, (colour, opacity) in enumerate(pairs)]


def vertical(*colours, span=None):
    """A gradient down the shape it paints, or between the two heights of `span`."""
    if span:
        return define("linearGradient", _stops(colours), x2=0, y1=span[0], y2=span[1],
                      gradientUnits="userSpaceOnUse")
    return define("linearGradient", _stops(colours), x2=0, y2=1)


def radial(*colours):
    return define("radialGradient", _stops(colours))
