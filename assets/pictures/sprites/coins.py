"""The coin balance and the offer of a hint for coins or a video."""

from figures import frog
from kit.lettering import caption, headline
from kit.palette import BLUE, GOLD, POOL, PURPLE, SKY, WHITE, darker
from kit.picture import Picture
from kit.shading import glint, shadowed, solid, sunburst
from kit.shapes import circle, rounded, slab, star
from kit.svg import clipped, fill, join, place, stroke, vertical
from sprites import buttons
from sprites.boxes import framed_well
from sprites.categories import card

_EDGE = darker(BLUE, 0.55)


def coin():
    return shadowed(solid(circle(0, 0, 56), GOLD, depth=7, outline=3),
                    fill(circle(0, -3, 41), darker(GOLD, 0.12)),
                    stroke(circle(0, -3, 41), darker(GOLD, 0.28), 3),
                    place(0, -1, solid(star(35), "#ffe873", outline=1.5, depth=3)),
                    glint(-32, -36, 13))


def video():
    holes = "".join(slab(x, y, 11, 8, 2) for x in range(-40, 41, 20) for y in (-37, 33))
    return shadowed(solid(slab(0, 0, 116, 100, 18), PURPLE, fill(holes, WHITE, 0.85), outline=3),
                    fill(slab(0, -2, 100, 52, 9), darker(PURPLE, 0.45)),
                    fill(rounded([(-13, -23), (23, -2), (-13, 19)], 0.16), WHITE))


def balance_panel():
    return join(place(17, 0, framed_well(160, 54, 24, GOLD, POOL, 4)),
                place(-68, -1, coin(), scale=0.48))


def hint_offer():
    def choice(x, label):
        return place(x, 68, solid(slab(0, 0, 196, 168, 26), "#bfeaff", edge=_EDGE),
                     place(0, 54, caption(label, 34, _EDGE)))

    window = slab(0, -3, 572, 350, 36)
    return join(card(600, 380, 48), stroke(window, _EDGE, 5),
                clipped(window, fill(window, vertical(SKY, BLUE)), sunburst(400, WHITE, 18, 0.3)),
                choice(-130, "5 coins"), choice(130, "Video"),
                place(0, 62, caption("or", 34, _EDGE)),
                place(-220, -92, frog.head(winking=True), scale=0.48, turn=-8),
                place(226, -100, buttons.hint(), scale=0.9),
                place(6, -104, headline("Need a hint?", 326, [GOLD], _EDGE)))


PICTURES = [
    Picture("coin_Img.png", 136, 136, coin),
    Picture("video_Ads.png", 140, 128, video),
    Picture("Coin_BG.png", 204, 68, balance_panel),
    Picture("Alert_GameLastBoth.png", 640, 400, hint_offer),
]
