"""One output file: its name, its size in design points and how to draw it."""

from dataclasses import dataclass
from typing import Callable

from kit.svg import document

SCREEN_WIDTH = 640
SCREEN_HEIGHT = 1136


@dataclass(frozen=True)
class Picture:
    """A sprite is drawn around its centre, an opaque backdrop from its top left; y runs down."""

    name: str
    width: int
    height: int
    draw: Callable[[], str]
    density: float = 2
    opaque: bool = False

    def markup(self):
        corner = (0, 0) if self.opaque else (-self.width / 2, -self.height / 2)
        return document(self.draw(), *corner, self.width, self.height, self.density)


def backdrop(name, draw):
    # Every scene switch decodes one of these, so they trade a little sharpness for speed.
    return Picture(name, SCREEN_WIDTH, SCREEN_HEIGHT, draw, density=1.5, opaque=True)
