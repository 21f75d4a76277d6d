"""Outlines as SVG path data. All run clockwise, so adding two of them gives their union."""

import math


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def pair(point):
    return f"{point[0]:.1f},{point[1]:.1f}"


def polyline(points):
    return "M" + "L".join(map(pair, points))


def ellipse(x, y, rx, ry):
    arc = f"A{rx:.1f},{ry:.1f} 0 0 1 "
    left, right = pair((x - rx, y)), pair((x + rx, y))
    return f"M{left}{arc}{right}{arc}{left}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rectangle(left, top, width, height):
    return f"M{left},{top}h{width}v{height}h{-width}Z"


def slab(x, y, width, height, radius):
    """A rounded rectangle around a centre."""
    across, down = width - 2 * radius, height - 2 * radius
    corner = f"a{radius},{radius} 0 0 1 "
    return (f"M{x - across / 2},{y - height / 2}h{across}{corner}{radius},{radius}"
            f"v{down}{corner}{-radius},{radius}h{-across}{corner}{-radius},{-radius}"
            f"v{-down}{corner}{radius},{-radius}Z")


def curve(points, closed=False):
    """A smooth curve through the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = "M" + pair(points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arrive = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        data += f"C{pair(leave)} {pair(arrive)} {pair(end)}"
    return data + ("Z" if closed else "")


def rounded(corners, softness):
    """A polygon whose corners give up a share of each side to a curve."""
    def towards(corner, other):
        return pair([a + (b - a) * softness for a, b in zip(corner, other)])

    around = zip([corners[-1], *corners], corners, [*corners[1:], corners[0]])
    return "M" + "L".join(f"{towards(corner, before)}Q{pair(corner)} {towards(corner, after)}"
                          for before, corner, after in around) + "Z"


def star(radius, tips=5, waist=0.52, softness=0.24):
    return rounded([polar(radius * (waist if step % 2 else 1), step * 180 / tips)
                    for step in range(2 * tips)], softness)


def twinkle(radius):
    """A four-pointed glint."""
    return f"M0,{-radius}" + "".join(
        f"Q{pair(polar(radius * 0.17, angle - 45))} {pair(polar(radius, angle))}"
        for angle in (90, 180, 270, 360)) + "Z"


def scallop(x, y, rx, ry, lobes, rng=None):
    """An ellipse with a puffy edge, uneven when given a random generator."""
    points = []
    for lobe in range(lobes):
        slip, reach = (rng.uniform(-0.25, 0.25), rng.uniform(0.9, 1.06)) if rng else (0, 1)
        across, down = polar(reach, (lobe + slip) * 360 / lobes)
        points.append((x + across * rx, y + down * ry))
    data = "M" + pair(points[0])
    for start, end in zip(points, [*points[1:], points[0]]):
        radius = math.dist(start, end) * 0.58
        data += f"A{radius:.1f},{radius:.1f} 0 0 1 {pair(end)}"
    return data + "Z"


def petal(length, width):
    """A pointed leaf standing on the origin."""
    bulge, low, high = width * 0.7, -length * 0.2, -length * 0.68
    return (f"M0,0C{pair((-bulge, low))} {pair((-bulge, high))} 0,{-length:.1f}"
            f"C{pair((bulge, high))} {pair((bulge, low))} 0,0Z")


def blade(length, width, lean):
    """A tapering blade standing on the origin, its tip bent sideways by `lean`."""
    knee = -length * 0.65
    return (f"M{-width / 2:.1f},0Q{pair((lean * 0.1 - width, knee))} {pair((lean, -length))}"
            f"Q{pair((lean * 0.1 + width * 0.7, knee))} {width / 2:.1f},0Z")


def lens(x, y, length, thickness):
    """A level sliver, pointed at both ends."""
    return (f"M{pair((x - length / 2, y))}q{pair((length / 2, -thickness))} {length:.1f},0"
            f"q{pair((-length / 2, thickness))} {-length:.1f},0Z")


HEART = "M0,-11C5,-24 24,-21 24,-6C24,7 9,16 0,22C-9,16 -24,7 -24,-6C-24,-21 -5,-24 0,-11Z"
