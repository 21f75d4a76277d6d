"""Round, glossy buttons. Each is drawn 100 across and scaled to its picture."""

from functools import partial

from kit.palette import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, TRIM, WHITE,
                         darker, lighter)
from kit.picture import Picture
from kit.shading import shadowed
from kit.shapes import HEART, circle, ellipse, polyline, rounded, slab
from kit.svg import clipped, fill, join, place, stroke, vertical


def button(colour, icon):
    """`icon` draws the symbol in a given ink. The lighting is symmetric, so it can be mirrored."""
    face = circle(0, -2, 37.5)
    rim = join(fill(circle(0, 0, 45.5), TRIM), fill(circle(0, 0, 43.5), "#e3ad5e"),
               fill(ellipse(0, -1.5, 43, 42), vertical(WHITE, CREAM, "#ffe2a3")))
    dome = clipped(face, fill(face, darker(colour, 0.22)),
                   fill(circle(0, -6, 37.5), vertical(lighter(colour, 0.2), colour)),
                   fill(ellipse(0, -24, 27, 14), vertical((WHITE, 0.55), (WHITE, 0.04))))
    shade = darker(colour, 0.42)
    return join(shadowed(rim, drop=1.5, softness=1.1), stroke(face, shade, 2.4), dome,
                place(0, 0, icon(shade)), place(0, -3, icon(WHITE)))


def _arrow(ink):
    shape = "M-19,-6H0V-18L21,0L0,18V6H-19Z"
    return fill(shape, ink) + stroke(shape, ink, 6)


def _bulb(ink):
    glass = "M-7,10C-7,3 -14,1 -14,-8A14,14 0 0 1 14,-8C14,1 7,3 7,10Z"
    rays = [place(0, -7, stroke("M0,-20V-24", ink, 3.4), turn=turn) for turn in (-95, -48, 48, 95)]
    return place(0, 1, fill(glass, ink), stroke("M-5,15H5M-3,21H3", ink, 4.4), rays,
                 stroke("M-5,-7L0,-2L5,-7M0,-2V6", ORANGE, 2.2))


def _palette(ink):
    board = ("M0,-23C16,-23 26,-13 26,-2C26,10 15,7 10,9C4,12 12,23 -2,23C-16,23 -26,13 -26,0"
             "C-26,-13 -15,-23 0,-23Z")
    paints = ((-12, 9, GREEN), (-15, -5, BLUE), (-2, -13, RED), (13, -7, GOLD))
    return join(fill(board, ink), (fill(circle(x, y, 5.4), colour) for x, y, colour in paints))


def _shuffle(ink):
    strand = stroke("M-22,11H-17C-4,11 -4,-11 9,-11H13", ink, 6.5) + fill(
        rounded([(11, -24), (28, -11), (11, 2)], 0.14), ink)
    return strand + place(0, 0, strand, squash=-1)


def _question(ink):
    return stroke("M-12,-10C-11,-24 13,-24 13,-10C13,-2 0,-2 0,6", ink, 9) + fill(
        circle(0, 20, 5.6), ink)


def _cross(ink):
    return stroke("M-14,-14L14,14M14,-14L-14,14", ink, 11)


def _gamepad(ink):
    shape = ("M-14,-16H14C28,-16 32,18 22,18C15,18 14,9 8,9H-8C-14,9 -15,18 -22,18"
             "C-32,18 -28,-16 -14,-16Z")
    return join(fill(shape, ink), stroke("M-18,-3H-7M-12.5,-8.5V2.5", PURPLE, 3.8),
                fill(circle(9, 0, 3.2), RED), fill(circle(16, -6, 3.2), BLUE))


def _heart(ink):
    return place(0, 1, fill(HEART, ink))


def _play(ink):
    return fill(rounded([(-14, -25), (27, 0), (-14, 25)], 0.17), ink)


def _notes(ink):
    return join(stroke("M-7,13V-14L15,-19V8", ink, 5), stroke("M-6,-11L14,-16", ink, 8),
                fill(ellipse(-13, 14, 8.5, 7) + ellipse(9, 9, 8.5, 7), ink))


def _muted_notes(ink):
    slash = "M-21,-20L21,20"
    return join(_notes(ink), stroke(slash, ink, 10), stroke(slash, RED, 5))


def _cog(ink):
    teeth = [place(0, 0, fill(slab(0, -18, 11, 13, 3), ink), turn=turn)
             for turn in range(0, 360, 45)]
    return join(teeth, stroke(circle(0, 0, 13), ink, 11))


def _share(ink):
    ends = ((11, -15), (-17, 0), (11, 15))
    return join(stroke(polyline(ends), ink, 4.5), (fill(circle(*end, 8), ink) for end in ends))


hint = partial(button, ORANGE, _bulb)
themes = partial(button, PURPLE, _palette)
shuffle = partial(button, BLUE, _shuffle)


def play_button():
    """The heart of a water lily."""
    def whorl(scale, colour, first_turn):
        shape = "M-7,-22C-14,-33 -8,-42 0,-48C8,-42 14,-33 7,-22Z"
        one = join(stroke(shape, darker(PINK, 0.4), 1.5),
                   fill(shape, vertical(lighter(colour, 0.7), colour, darker(PINK, 0.2))),
                   stroke("M0,-30V-40", WHITE, 0.9, 0.55))
        return [place(0, 0, one, turn=turn, scale=scale) for turn in range(first_turn, 360, 36)]

    return join(shadowed(whorl(0.97, darker(PINK, 0.05), 18), whorl(0.96, lighter(PINK, 0.3), 0),
                         drop=0.8, softness=0.7),
                place(0, 0, button("#4fc93c", _play), scale=0.7))


def _picture(name, size, draw, density=2):
    return Picture(name, size, size, lambda: place(0, 0, draw(), scale=size / 100), density)


PICTURES = [
    _picture("BT_Hint.png", 104, hint),
    _picture("BT_Thenes.png", 104, themes),
    _picture("BT_Replay_bg.png", 88, shuffle),
    _picture("bt_EXT.png", 96, partial(button, ORANGE, _arrow)),
    _picture("BT_Help.png", 120, partial(button, BLUE, _question)),
    _picture("BT_Close.png", 84, partial(button, RED, _cross)),
    _picture("BT_More.png", 108, partial(button, PURPLE, _gamepad)),
    _picture("bt_like.png", 90, partial(button, PINK, _heart)),
    _picture("New_Play_BT.png", 184, play_button, density=3),
    _picture("bt_music_on.png", 90, partial(button, GREEN, _notes)),
    _picture("bt_music_off.png", 90, partial(button, "#8c9bb5", _muted_notes)),
    _picture("bt_Setting.png", 90, partial(button, BLUE, _cog)),
    # The tiles' hit areas use this picture too, so its size sets the tracing tolerance.
    _picture("bt_Shesr.png", 68, partial(button, TEAL, _share)),
]
