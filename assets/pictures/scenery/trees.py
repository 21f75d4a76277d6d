"""Trees and bushes, from the far tree line to the boughs that frame the picture."""

from kit.palette import darker, lighter
from kit.picture import SCREEN_WIDTH
from kit.shading import glow, solid
from kit.shapes import blade, circle, petal, polar, scallop
from kit.svg import clipped, fill, join, place, stroke, vertical


def _clump(rng, x, y, radius, colour):
    shape = scallop(x, y, radius, radius * 0.76, 8 + int(radius / 9), rng)
    light = scallop(x - radius * 0.1, y - radius * 0.26, radius * 0.8, radius * 0.54,
                    7 + int(radius / 9), rng)
    dabs = [place(*polar(rng.uniform(0.1, 0.72) * radius, rng.uniform(0, 360), x, y),
                  fill(petal(11, 6), lighter(colour, 0.42), 0.75), turn=rng.uniform(120, 240))
            for _ in range(int(radius / 6) if radius > 30 else 0)]
    return join(fill(shape, vertical(colour, darker(colour, 0.15))),
                fill(light, vertical(lighter(colour, 0.3), lighter(colour, 0.03))),
                dabs)


def foliage(rng, x, y, radius, colour):
    """A crown or bush: darker clumps behind, sunlit ones in front."""
    clumps = ((-0.55, 0.3, 0.5, 0.12), (0.55, 0.3, 0.5, 0.13), (0, 0.4, 0.5, 0.16),
              (0, -0.38, 0.55, 0), (0.48, -0.04, 0.5, 0.05), (-0.45, -0.04, 0.52, 0.02),
              (0.02, 0.1, 0.5, 0))
    return join(_clump(rng, x + dx * radius, y + dy * radius, size * radius, darker(colour, shade))
                for dx, dy, size, shade in clumps)


def tree(rng, x, y, height, colour, bark):
    trunk = "M-8,0Q-3,-20 -4,-34L-17,-54L-12,-56L0,-42L11,-58L16,-55L4,-33Q4,-16 9,0Z"
    return join(glow(x, y, height * 0.4, height * 0.07, darker(colour, 0.7), 0.35),
                place(x, y, fill(trunk, vertical(darker(bark, 0.3), bark)), scale=height / 100),
                foliage(rng, x, y - height * 0.66, height * 0.42, colour))


def tree_line(rng, y, size, *colours):
    """Distant woods along a shore."""
    def crown(x):
        colour = rng.choice(colours)
        radius = size * rng.uniform(0.7, 1.25)
        return fill(scallop(x, y - radius * 0.35, radius, radius * 0.9, 9, rng),
                    vertical(lighter(colour, 0.22), colour, darker(colour, 0.16)))

    spots = list(range(-10, SCREEN_WIDTH + 30, int(size * 1.1)))
    rng.shuffle(spots)
    return join(map(crown, spots))


def framing_tree(rng, colour, bark, flip=False):
    """An old tree at the left edge, or the right, whose crown hangs over the top corner."""
    flank = "C96,92 44,126 36,200C28,270 14,320 22,400C30,480 20,560 44,606Q56,628 78,640"
    trunk = f"M-30,60H14Q20,96 30,112Q76,70 150,48L156,58{flank}Q50,646 30,632Q8,660 -30,650Z"
    grain = stroke("M16,210Q12,260 4,310M8,380Q16,450 12,500M18,540Q20,580 34,610"
                   "M22,170Q34,130 70,100M2,520Q0,580 6,630", darker(bark, 0.3), 2.5, 0.55)
    crown = [foliage(rng, x, y, radius, darker(colour, shade)) for x, y, radius, shade
             in ((124, 26, 80, 0.07), (-8, 104, 76, 0.05), (206, -10, 66, 0), (40, 12, 92, 0))]
    return place(SCREEN_WIDTH if flip else 0, 0,
                 fill(trunk, vertical(darker(bark, 0.25), bark, bark)),
                 clipped(trunk, stroke(f"M156,58{flank}", lighter(bark, 0.3), 14, 0.6), grain),
                 crown, flip=flip)


def pine(x, y, height, colour, snow=None):
    bough = "M0,-46Q12,-18 36,2Q26,9 16,4Q8,12 0,6Q-8,12 -16,4Q-26,9 -36,2Q-12,-18 0,-46Z"
    drift = "M0,-50L34,-8Q22,-4 16,-13Q9,-2 1,-12Q-8,-1 -15,-13Q-23,-4 -34,-8Z"
    tier = fill(bough, vertical(lighter(colour, 0.15), darker(colour, 0.2))) + clipped(
        bough, fill(drift, snow) if snow else "",
        fill("M0,-50L6,14H40Z", darker(colour, 0.5), 0.2))
    return place(x, y, stroke("M0,0V-16", darker(colour, 0.55), 7),
                 (place(0, -rise, tier, scale=size)
                  for rise, size in ((16, 1), (36, 0.82), (55, 0.64), (72, 0.46))),
                 scale=height / 94)


def _frond(colour):
    """Leaflets hanging from both sides of an arching rib."""
    def leaflets(along):
        x, y = 170 * along, -95 * along + 125 * along ** 2
        length = 58 * (1.08 - abs(along - 0.35) * 0.85)
        return [place(x, y, fill(blade(length, 11, 12), shade), turn=angle + along * spin)
                for angle, spin, shade in ((18, 92, lighter(colour, 0.1)),
                                           (138, 4, darker(colour, 0.18)))]

    return join((leaflets(step / 15) for step in range(1, 16)),
                stroke("M0,0Q85,-47 170,30", lighter(colour, 0.25), 3))


def palm(x, y, scale, colour, bark, flip=False):
    """A coconut palm that leans to the right."""
    rings = [place(78 * (step / 17) ** 2, -step * 30,
                   solid("M-13,4L-17,-34Q0,-40 17,-34L13,4Q0,9 -13,4Z", bark, outline=0),
                   scale=1.15 - step * 0.02, turn=step) for step in reversed(range(18))]
    fronds = [place(0, 0, _frond(darker(colour, shade)), turn=-turn if left else turn, flip=left)
              for turn, left, shade in ((42, False, 0.25), (46, True, 0.25), (-48, False, 0.1),
                                        (-42, True, 0.1), (0, False, 0), (4, True, 0))]
    nuts = [solid(circle(dx, dy, 13), darker(bark, 0.2), outline=0)
            for dx, dy in ((-13, 12), (13, 14), (0, 24))]
    return place(x, y, rings, place(86, -545, fronds, nuts), scale=scale, flip=flip)


def willow_curtain(rng, colour, *strands):
    """Leafy strands hanging from the top edge, each given as (x, length)."""
    def strand(x, length):
        shade = darker(colour, rng.uniform(0, 0.25))
        leaves = [place(x, y, fill(petal(24, 9), lighter(shade, rng.uniform(0, 0.2))),
                        turn=180 + (30 if index % 2 else -30) + rng.uniform(-10, 10))
                  for index, y in enumerate(range(-10, length, 11))]
        return join(stroke(f"M{x},0V{length}", darker(shade, 0.2), 1.6), leaves)

    return join(strand(*spot) for spot in strands)
