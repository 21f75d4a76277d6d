"""Plump display lettering, and the plain capitals that the game itself draws."""

import subprocess
from functools import cache
from itertools import cycle

from PIL import ImageFont

from kit.palette import WHITE, darker, lighter
from kit.shapes import circle, slab
from kit.svg import effect, element, fill, join, place, vertical

DISPLAY_FAMILY = "Quicksand"
GAME_FAMILY = "Liberation Sans"

_EM = 100  # Display letters are drawn at this size and then scaled.
_PLUMPNESS = 8.5
_TRACKING = 5

# Plumping would run the font's dots into their stems, and a young reader would see an "l".
_DOTTED = {
    "i": slab(0, -24, 12, 48, 6) + circle(0, -72, 7),
    "!": slab(0, -52, 13, 44, 6.5) + circle(0, -7, 7),
}


@cache
def _bold_font(family):
    """Fails when the font is not installed, where the renderer would quietly pick another."""
    files = subprocess.run(["fc-list", "--format=%{file}\n", f"{family}:style=Bold"],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    if not files:
        raise SystemExit(f"The font {family} Bold is not installed.")
    return ImageFont.truetype(min(files), _EM)


def _text(text, family, size, **attributes):
    return element("text", text, font_family=_bold_font(family).getname()[0], font_weight="bold",
                   font_size=size, text_anchor="middle", **attributes)


def capitals(text, size, colour):
    """Game letters, centred on the origin."""
    return _text(text, GAME_FAMILY, size, y=size * 0.344, fill=colour)


def _glyph(letter, paint, spread=0):
    """One display letter standing on the origin, grown by `spread` on every side."""
    ink = {"fill": paint, "stroke": paint, "stroke_width": _PLUMPNESS + 2 * spread}
    if letter in _DOTTED:
        return element("path", d=_DOTTED[letter], **ink)
    return _text(letter, DISPLAY_FAMILY, _EM, **ink)


def _inner_edge(colour, opacity, shift, softness, over):
    return join(element("feOffset", in_="SourceAlpha", dy=shift),
                element("feGaussianBlur", stdDeviation=softness, result="shifted"),
                element("feFlood", flood_color=colour, flood_opacity=opacity),
                element("feComposite", in2="shifted", operator="out"),
                element("feComposite", in2=over, operator="atop", result="edged"))


def _candy_glyph(letter, colour):
    """A display letter with a glossy top and a rounded underside."""
    paint = vertical(lighter(colour, 0.55), colour, darker(colour, 0.07), span=(-85, 5))
    bevel = (_inner_edge(darker(colour, 0.28), 0.9, -3.5, 1.3, "SourceGraphic")
             + _inner_edge(WHITE, 0.9, 2.4, 0.7, "edged"))
    return effect(bevel, _glyph(letter, paint), margin=0.3)


def _set_letters(text, arch, wobble):
    """The (letter, x, y, turn) of each letter, centred on the origin, and their total width."""
    font = _bold_font(DISPLAY_FAMILY)
    width = font.getlength(text) + _TRACKING * len(text)
    spots = []
    for index, letter in enumerate(text):
        end = font.getlength(text[:index + 1]) + _TRACKING * (index + 0.5)
        x = end - font.getlength(letter) / 2 - width / 2
        along = 2 * x / width
        sway = wobble if index % 2 else -wobble
        if letter != " ":
            spots.append((letter, x, 33 + arch * along ** 2 + sway * 0.5,
                          along * arch * 230 / width + sway))
    return spots, width


def _layer(spots, draw):
    return join(place(x, y, draw(letter), turn=turn) for letter, x, y, turn in spots)


def _border(spots, colour, spread, depth):
    def silhouette(letter):
        # A border nearly closes a bowl, and the speck left open would look like a flaw.
        plug = fill(circle(0, -27, 14), colour) if letter in "abdgop" else ""
        return _glyph(letter, colour, spread) + plug

    layer = _layer(spots, silhouette)
    return join(place(0, depth * share, layer) for share in (1, 0.5, 0))


def caption(text, size, edge):
    """White words with a coloured edge, centred on the origin."""
    spots, _ = _set_letters(text, 0, 0)
    return place(0, 0, _border(spots, edge, 8, 6),
                 _layer(spots, lambda letter: _glyph(letter, WHITE, -1)), scale=size / _EM)


def headline(text, width, colours, edge):
    """Bouncing candy letters in a white border, fitted to a width; the colours repeat."""
    spots, natural_width = _set_letters(text, arch=12, wobble=2.5)
    inks = cycle(colours)
    faces = _layer(spots, lambda letter: _candy_glyph(letter, next(inks)))
    return place(0, 0, _border(spots, "#b9dcea", 11.5, 10), _border(spots, WHITE, 11.5, 6),
                 _border(spots, edge, 6.5, 6), faces, scale=width / (natural_width + 22))
