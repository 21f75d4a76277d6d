"""The help animation: a small level played from the real pieces, one step to a frame."""

from dataclasses import dataclass
from functools import partial

from figures import frog
from figures.people import pointing_hand
from kit.lettering import capitals, caption
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PURPLE, TEAL, TRIM, WHITE, darker, lighter
from kit.picture import Picture
from kit.shading import glint, glow, shadowed
from kit.shapes import circle, polyline, rectangle, slab
from kit.svg import clipped, fill, join, place, stroke, vertical
from scenery.themes import SCENES
from sprites import board, buttons
from sprites.boxes import answer_box
from sprites.categories import card

# Places on the board, measured from the top left of the screen.
_TILE_SPOTS = ((160, 776), (320, 651), (485, 776))
_BOX_SPOTS = [(x, y) for y in (290, 400) for x in (210, 320, 430)]
_HINT, _THEMES, _SHUFFLE = (570, 536), (70, 536), (320, 776)
_BAR, _WHEEL = (320, 536), (320, 786)


@dataclass(frozen=True)
class Step:
    title: str
    colour: str
    finger: tuple = ()
    traced: int = 0
    path: str = WHITE
    found: str = ""
    sparkling: range = range(0)
    tiles: str = "CAT"
    theme: int = 3
    arrows: tuple = ()


_STEPS = (
    Step("Trace a word", TEAL, _TILE_SPOTS[0], traced=1),
    Step("Trace a word", TEAL, _TILE_SPOTS[1], traced=2),
    Step("Trace a word", TEAL, _TILE_SPOTS[2], traced=3),
    Step("Fill the boxes", GREEN, traced=3, path="#00ff00", found="C", sparkling=range(1)),
    Step("Fill the boxes", GREEN, found="CAT", sparkling=range(3)),
    Step("Get a hint", ORANGE, _HINT, found="CATA", sparkling=range(3, 4),
         arrows=((108, 410, -20, 1.2),)),
    Step("Mix the letters", BLUE, _SHUFFLE, found="CATA", tiles="TCA",
         arrows=((222, 690, -40), (420, 690, 40), (236, 872, 200, 1.3))),
    Step("Change the view", PURPLE, _THEMES, found="CATA", tiles="TCA", theme=4),
)


def _boxes(step):
    def box(index, spot):
        face = answer_box(step.theme) + capitals(step.found[index:index + 1], 65, WHITE)
        if index not in step.sparkling:
            return place(*spot, face)
        return place(*spot, glow(0, 0, 92, 92, "#fff27a"), face, glint(-44, -42, 19),
                     glint(46, 38, 14), glint(40, -52, 9), scale=1.1)

    return [box(index, spot) for index, spot in enumerate(_BOX_SPOTS)]


def _arrow(x, y, turn, scale=1):
    shape = "M-30,8Q0,-12 30,4M18,-12L32,5L11,11"
    return place(x, y, stroke(shape, darker(GOLD, 0.55), 14), stroke(shape, GOLD, 9), turn=turn,
                 scale=scale)


def _wheel(step):
    tiles = [place(*spot, board.letter_tile(), capitals(letter, 65, "#323232"), scale=0.95)
             for spot, letter in zip(_TILE_SPOTS, step.tiles)]
    path = stroke(polyline(_TILE_SPOTS[:step.traced]), step.path, 14) if step.traced else ""
    return join(place(*_WHEEL, board.wheel()), path, tiles)


def _touch(x, y):
    """A finger on the spot. Near the right edge it is the other hand, so it stays on the card."""
    hand = place(20, 24, shadowed(pointing_hand(), drop=6, softness=4), scale=1.1)
    ring = circle(0, 0, 57)
    return place(x, y, stroke(ring, WHITE, 14), stroke(ring, GOLD, 8), hand, flip=x > 500)


def _play_area(step):
    return join(SCENES[step.theme](), _boxes(step), _wheel(step),
                place(*_BAR, board.spelling_bar(), capitals(step.tiles[:step.traced], 70, WHITE)),
                place(*_HINT, buttons.hint()), place(*_THEMES, buttons.themes()),
                place(*_SHUFFLE, buttons.shuffle(), scale=0.88),
                (_arrow(*arrow) for arrow in step.arrows))


def _progress(current, colour):
    return [fill(circle((index - 3.5) * 40, 516, 12 if index == current else 8),
                 colour if index == current else "#dcb877") for index in range(len(_STEPS))]


def frame(index):
    step = _STEPS[index]
    window = slab(0, -22, 704, 1016, 40)
    banner = rectangle(-360, -540, 720, 140)
    edge = darker(step.colour, 0.55)
    on_board = partial(place, -352, -644, scale=1.1)
    return join(
        card(744, 1100, 58), stroke(window, TRIM, 6),
        clipped(window, on_board(_play_area(step)), stroke(banner, edge, 8),
                fill(banner, vertical(lighter(step.colour, 0.2), darker(step.colour, 0.12)))),
        place(-268, -452, frog.head(winking=bool(step.sparkling)), scale=0.6, turn=-6),
        place(66, -468, caption(step.title, 56, edge)), _progress(index, step.colour),
        on_board(_touch(*step.finger)) if step.finger else "")


PICTURES = [Picture(f"Simulator1_{index + 1}.png", 760, 1120, partial(frame, index), density=1.5)
            for index in range(len(_STEPS))]
