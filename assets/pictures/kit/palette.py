"""The game's colours, and the rules that derive highlights, shadows and outlines from them."""

import colorsys

WHITE = "#ffffff"
CREAM = "#fff6dc"
SAND = "#f3d79c"
INK = "#33233f"
DEEP = "#0c3a4a"
POOL = "#126594"

RED = "#f5483f"
ORANGE = "#ff9226"
GOLD = "#ffcd2e"
LIME = "#8fd93a"
GREEN = "#43b649"
TEAL = "#1fbfb0"
SKY = "#5fcbf7"
BLUE = "#2f93f0"
PURPLE = "#9a62e8"
PINK = "#ff6fa8"
BLUSH = "#ffb3cd"

WOOD = "#c9853f"
TRIM = "#8a5624"
BARK = "#8a5636"
STONE = "#a9b4c4"
SKIN = "#ffcfa3"

RAINBOW = (RED, ORANGE, GOLD, LIME, BLUE, PURPLE)

_SHADOW_HUE = 0.68


def _channels(colour):
    return [int(colour[at:at + 2], 16) / 255 for at in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def mix(first, second, amount):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, amount):
    """Sunlight is warm."""
    return mix(colour, "#fffde6", amount)


def darker(colour, amount):
    """Shadows grow richer and lean towards blue, which keeps them from turning muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    towards_blue = (_SHADOW_HUE - hue + 0.5) % 1 - 0.5
    hue += max(-0.12, min(0.12, towards_blue)) * amount
    saturation += (1 - saturation) * amount * 0.75
    return _colour(colorsys.hsv_to_rgb(hue % 1, saturation, value * (1 - amount * 0.85)))
