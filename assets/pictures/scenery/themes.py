"""The six places a level can be played in.

Each keeps its sky quiet where the answer boxes stand and its water open under the wheel.
"""

from random import Random

from kit.palette import BARK, BLUSH, CREAM, GOLD, ORANGE, PINK, PURPLE, RED, STONE, WHITE
from kit.picture import backdrop
from kit.shading import glint, glow
from kit.shapes import circle, lens, petal
from kit.svg import fill, join, place, stroke
from scenery.land import (cottage, fence, footbridge, hill, mountain, rock, sailing_boat, snowman,
                          starfish, windmill)
from scenery.plants import flower, grass, leaf, leaf_fan, lily_pad, reeds, toadstool, water_lily
from scenery.sky import (aurora, birds, cloud, crescent_moon, drifting, low_sun, sky, snowflake,
                         stars, streaks, sunbeams)
from scenery.trees import foliage, framing_tree, palm, pine, tree, tree_line, willow_curtain
from scenery.water import near_bank, pond, rings, side_banks

_DAISY = "#f6fcff"


def _floating_garden(pad, bloom):
    return join(lily_pad(36, 760, 44, pad), lily_pad(610, 790, 46, pad, notch=230),
                lily_pad(600, 722, 24, pad), lily_pad(20, 812, 26, pad, notch=100),
                lily_pad(250, 1030, 38, pad, notch=220), lily_pad(405, 1040, 28, pad),
                water_lily(34, 760, 0.62, bloom), water_lily(610, 790, 0.62, bloom),
                rings(335, 1020, 44))


def _green_foreground(rng, turf, leaves):
    return join(near_bank(turf), reeds(rng, 30, 1056, 210, leaves),
                reeds(rng, 618, 1060, 200, leaves),
                (grass(rng, x, y + 8, 40, turf) for x, y in
                 ((150, 1062), (205, 1086), (300, 1102), (395, 1098), (470, 1078), (545, 1046))),
                leaf_fan(6, 1150, 150, leaves, turn=24),
                leaf_fan(640, 1152, 140, leaves, turn=-26))


def _meadow_flowers(*colours, petals=5):
    spots = ((118, 1092, 21), (160, 1118, 15), (66, 1066, 14), (262, 1116, 11), (352, 1120, 12),
             (488, 1112, 19), (534, 1084, 15), (436, 1122, 11))
    return join(flower(x, y, radius, colours[index % len(colours)], petals)
                for index, (x, y, radius) in enumerate(spots))


def _bankside(rng, bush, stone, reed):
    return join(foliage(rng, 4, 628, 50, bush), foliage(rng, 638, 634, 48, bush),
                rock(67, 654, 0.5, stone), rock(572, 660, 0.42, stone),
                reeds(rng, 100, 604, 46, reed), reeds(rng, 540, 610, 44, reed))


def sunny_pond():
    rng = Random(3)
    turf, leaves = "#8fd648", "#4dbb4a"
    far_shore = join(
        hill("#9fdcc8", 470, 432, 462, 486, 452, 420, 446, foot="#c6efd2"),
        [tree(rng, x, y, height, "#93d9ac", "#8cc4a4") for x, y, height in
         ((214, 470, 30), (240, 478, 24), (380, 474, 26), (404, 464, 32), (596, 440, 26))],
        hill("#a5e07a", 468, 474, 512, 520, 484, 464, 478), windmill(518, 476, 0.78),
        tree(rng, 128, 486, 66, "#6cc85a", BARK), tree(rng, 176, 504, 46, "#84d35c", BARK),
        fence(CREAM, (392, 512), (414, 504), (436, 494), (458, 486), (480, 480)),
        hill(turf, 504, 520, 536, 534, 524, 512, 504),
        tree_line(rng, 564, 24, "#58bd58", "#6fcb57", "#45b060"))
    return join(
        sky("#35aef5", "#74d0fb", "#b9ecfb", "#f4fbdc"), glow(400, 20, 300, 260, "#fffbd0", 0.9),
        sunbeams(420, -60, WHITE, 0.3, ((-160, 130), (110, 90), (330, 120), (600, 100))),
        cloud(150, 420, 1.15, "#cdeefa", opacity=0.9),
        cloud(560, 390, 0.9, "#c5eafa", opacity=0.9),
        cloud(318, 104, 0.62, "#c9ecfd"),
        birds("#3f8fc4", (410, 70, 0.8), (440, 92, 0.6)),
        pond(rng, far_shore, "#a6ecf0", "#4ccbea", "#2aa9e0", "#1f8fd0"),
        side_banks(turf, "#b9854a"), framing_tree(rng, "#6ccd46", "#b57a45"),
        willow_curtain(rng, "#7fd045", (470, 40), (496, 76), (522, 60), (548, 118), (574, 96),
                       (600, 168), (626, 230)),
        foliage(rng, 600, -8, 84, "#63c544"), foliage(rng, 492, -26, 58, "#74cd46"),
        _bankside(rng, leaves, STONE, leaves), _floating_garden("#6fcf4a", PINK),
        _green_foreground(rng, "#74c93f", leaves), _meadow_flowers(_DAISY, _DAISY, GOLD, petals=9))


def autumn_wood():
    rng = Random(1)
    turf, bark = "#d9b23f", "#a5653a"

    def falling_leaf():
        colour = rng.choice((RED, ORANGE, "#ffb62e"))
        return leaf(26, colour)

    far_shore = join(
        mountain(170, 380, 300, "#e9a98c", "#ffe2b0"),
        mountain(480, 410, 280, "#eeb592", "#ffe2b0"),
        tree_line(rng, 510, 34, "#f5b866", "#f3a764", "#f7c872"),
        hill("#edc456", 500, 486, 506, 522, 504, 488, 496),
        cottage(468, 494, 0.72, CREAM, "#cf4a33"),
        tree(rng, 110, 500, 104, "#f2742c", bark), tree(rng, 190, 504, 70, "#ffb52e", bark),
        tree(rng, 556, 498, 92, "#e8532f", bark), hill(turf, 516, 524, 540, 536, 528, 518, 514),
        tree_line(rng, 564, 26, "#ee7f2c", "#f5a72f", "#d9552f"))
    return join(
        sky("#ffc768", "#ffdf94", "#fff0c0", "#ffe6b0"), glow(320, 330, 360, 300, "#fffbe6", 0.8),
        sunbeams(250, -80, WHITE, 0.42, ((-60, 110), (180, 90), (400, 130), (680, 110))),
        streaks(WHITE, 0.45, (200, 340, 220), (470, 180, 200)),
        birds("#c47a45", (330, 110, 0.9), (362, 92, 0.7), (300, 88, 0.6)),
        pond(rng, far_shore, "#ffe7ad", "#9ed6bd", "#4db4b4", "#2b8fa3"),
        side_banks(turf, "#96592f"), framing_tree(rng, "#ffa02e", bark),
        framing_tree(rng, "#f86a38", bark, flip=True),
        _bankside(rng, "#e9692c", "#b7a59c", "#b5a337"), _floating_garden("#b5c23f", GOLD),
        _green_foreground(rng, "#cf9a32", "#e08a2b"), rock(445, 1120, 0.7, "#b7a59c"),
        toadstool(128, 1112, 1.15, RED, -6), toadstool(180, 1126, 0.7, RED, 12),
        toadstool(520, 1116, 0.95, RED, 8), drifting(rng, 22, falling_leaf))


def sunset_lagoon():
    rng = Random(2)
    sand, fronds, bark = "#ffcf94", "#1f9678", "#9a5560"
    islands = join(
        low_sun(320, 476), mountain(70, 410, 220, "#a456a8", "#f58f95"),
        mountain(590, 440, 210, "#b05caa", "#f58f95"),
        hill("#7d459c", 520, 548, 610, 620, 612, 556, 530),
        palm(112, 566, 0.15, "#63378c", "#63378c"),
        palm(530, 570, 0.13, "#63378c", "#63378c", True))
    return join(
        sky("#5a48b8", "#a85cc0", "#f7799f", "#ffa97a", "#ffd98a"),
        streaks("#ffd3c0", 0.4, (330, 110, 240), (150, 250, 220), (500, 310, 260)),
        cloud(110, 400, 0.95, "#f98a96", "#ffd9b5", 0.85),
        cloud(540, 420, 0.8, "#f98a96", "#ffd9b5", 0.85),
        birds("#7a3c8c", (392, 396, 0.9), (424, 378, 0.65), (250, 410, 0.6)),
        pond(rng, islands, "#ffc98f", "#ee86a8", "#7f83d4", "#35b4cf", "#5fdcd0",
             glitter="#fff0c4"),
        (fill(lens(320 + rng.uniform(-22, 22), y, rng.uniform(80, 190), 6), "#fff3c0", 0.7)
         for y in range(582, 740, 14)), sailing_boat(596, 762, 0.8),
        side_banks(sand, "#d98f78"), palm(-14, 650, 1.08, fronds, bark),
        palm(664, 660, 1.06, fronds, bark, flip=True), leaf_fan(14, 664, 84, fronds, 14),
        leaf_fan(626, 670, 80, fronds, -14), rock(70, 654, 0.5, "#a27ca8"),
        rock(571, 660, 0.44, "#a27ca8"), rings(44, 820, 50), rings(600, 870, 46),
        near_bank(sand), place(232, 1106, starfish("#ff6b57"), turn=14),
        place(410, 1110, starfish(PURPLE), turn=-20, scale=0.55),
        leaf_fan(0, 1140, 190, "#2fb583", 22), leaf_fan(648, 1146, 165, "#2fb583", -24),
        flower(92, 1086, 38, "#ff4f7e"), flower(40, 1040, 24, ORANGE),
        flower(556, 1104, 32, ORANGE),
        flower(606, 1062, 22, "#ff4f7e"))


def firefly_night():
    rng = Random(4)
    turf, leaves, spark = "#2f7f8c", "#27808a", "#f2ff9a"

    def firefly():
        return glow(0, 0, 20, 20, "#dfff6a", 0.55) + fill(circle(0, 0, 2.8), spark)

    far_shore = join(
        mountain(120, 400, 280, "#45489f", "#7466c4"),
        mountain(500, 385, 300, "#4a4aa5", "#7466c4"),
        hill("#3a549f", 490, 482, 514, 524, 496, 482, 496),
        (pine(x, y, height, "#2a4690") for x, y, height in
         ((56, 494, 90), (104, 492, 66), (146, 502, 50), (566, 492, 74), (612, 502, 98))),
        cottage(486, 492, 0.74, "#8f8fd0", "#3a2f7c"),
        hill("#2d5c94", 516, 526, 540, 534, 526, 514),
        tree_line(rng, 564, 24, "#22508a", "#275f92", "#1f447f"))
    return join(
        sky("#141650", "#232a7c", "#4544a6", "#9673cc"), stars(rng, 130), crescent_moon(440, 84),
        cloud(520, 150, 0.6, "#3b3f9a", "#7b7fd6", 0.6),
        cloud(130, 400, 1, "#5a52b4", "#8c7fd8", 0.5),
        pond(rng, far_shore, "#8a7fdc", "#4a5cc0", "#2f43a0", "#1f2f80", glitter="#cfd8ff"),
        side_banks(turf, "#243a6c"), framing_tree(rng, "#256a8c", "#43407c"),
        willow_curtain(rng, "#2f8a9c", (560, 50), (584, 110), (608, 170), (630, 250)),
        _bankside(rng, "#236f86", "#6f78b8", leaves), _floating_garden("#35a094", "#d9b8ff"),
        glow(34, 742, 60, 50, "#ffd9ff", 0.4), glow(610, 772, 64, 54, "#ffd9ff", 0.4),
        _green_foreground(rng, "#24697c", leaves), toadstool(128, 1112, 1.05, "#5fe6ff", -6, 0.5),
        toadstool(178, 1126, 0.62, "#5fe6ff", 12, 0.5),
        toadstool(512, 1118, 0.9, "#ff8fe0", 8, 0.5),
        toadstool(470, 1128, 0.5, "#ff8fe0", -12, 0.5), drifting(rng, 34, firefly))


def winter_lake():
    rng = Random(5)
    snow, needles, drift = "#f2f9ff", "#2a8f96", "#c4def7"
    far_shore = join(
        mountain(330, 400, 250, "#a9c0ee", "#e9ecfc", WHITE),
        mountain(110, 345, 260, "#8fabe6", "#e9ecfc", WHITE),
        mountain(540, 360, 250, "#8fabe6", "#e9ecfc", WHITE),
        hill(snow, 500, 492, 520, 530, 506, 492, 500, foot=drift),
        cottage(470, 502, 0.72, "#c9764a", WHITE),
        (pine(x, 504, height, "#58a5b8", WHITE)
         for x, height in ((120, 66), (162, 46), (545, 60))),
        hill(snow, 520, 530, 544, 540, 530, 520, foot=drift),
        (pine(x, 568, rng.uniform(34, 54), "#4c9fb2", WHITE) for x in range(150, 510, 32)))
    skate_marks = ("M-10,770C120,740 150,830 60,836C-10,838 30,770 140,800"
                   "M650,850C520,820 500,910 580,906C660,900 600,830 480,880")
    return join(
        sky("#4f7fdc", "#7fb2f2", "#bfdcfb", "#ffe9f0"),
        aurora("#9fffe0", (-40, 170), (120, 110), (300, 150), (480, 90), (680, 130)),
        aurora("#f0c4ff", (-40, 270), (160, 240), (340, 200), (520, 220), (680, 190)),
        pond(rng, far_shore, "#e2f6ff", "#a3dcf7", "#74c0ee", "#5fa9e6"),
        stroke(skate_marks, WHITE, 1.8, 0.45), side_banks(snow, "#9cc4ee"),
        pine(-16, 660, 300, needles, snow), pine(658, 668, 320, needles, snow),
        rock(68, 654, 0.5, "#8fa3c9", WHITE), rock(571, 660, 0.44, "#8fa3c9", WHITE),
        near_bank("#e6f3ff", foot="#a9cdf5"), reeds(rng, 12, 1024, 170, "#c9b78f"),
        rock(14, 1032, 0.8, "#8fa3c9", WHITE),
        pine(630, 1170, 210, needles, snow), rock(470, 1112, 0.8, "#8fa3c9", WHITE),
        rock(215, 1122, 0.5, "#8fa3c9", WHITE),
        (glint(x, y, 9) for x, y in ((50, 770), (590, 800), (330, 1040), (300, 1112))),
        drifting(rng, 20, snowflake), drifting(rng, 60, lambda: fill(circle(0, 0, 3), WHITE, 0.8)),
        snowman(66, 1122, 1.02))


def blossom_garden():
    rng = Random(6)
    turf, leaves, blossom, bark = "#9adc68", "#45b868", "#ffb0d0", "#a56d5c"
    far_shore = join(
        mountain(110, 420, 260, "#b9b0ee", "#ffe9ea"),
        mountain(400, 372, 320, "#a9a6ec", "#ffe9ea", WHITE),
        hill("#b5e6a8", 486, 494, 530, 540, 516, 490, 480),
        tree(rng, 112, 506, 92, "#ffb0d0", bark), tree(rng, 190, 526, 58, "#ffc6dc", bark),
        tree(rng, 536, 502, 88, "#ffb0d0", bark), hill(turf, 514, 526, 546, 550, 542, 522, 512),
        tree_line(rng, 564, 24, "#6fcb78", "#86d672", "#5cbf7c"),
        footbridge(320, 564, 0.76, "#f0594f"))
    sprays = [flower(x + rng.uniform(-10, 10), y, rng.uniform(8, 13), "#fff0f6", heart=PINK)
              for side in (0, 1) for reach, y in ((24, 120), (60, 56), (116, 66), (166, 30),
                                                  (222, 14), (20, 24), (104, 14))
              for x in [640 - reach if side else reach]]
    return join(
        sky("#62bdf7", "#a3dcfb", "#e4e9fb", "#ffe0e6"), glow(320, 400, 380, 260, "#fffbe6", 0.8),
        cloud(120, 400, 1.05, "#f9d9ee", opacity=0.9),
        cloud(560, 370, 0.85, "#f9d9ee", opacity=0.9),
        cloud(320, 100, 0.55, "#d9e6fc", opacity=0.9),
        pond(rng, far_shore, "#d5f5f0", "#76dce0", "#3fc0d6", "#2ba2cc"),
        side_banks(turf, "#b98a62"), framing_tree(rng, blossom, bark),
        framing_tree(rng, blossom, bark, flip=True), sprays,
        _bankside(rng, "#5cc46e", "#bdb6d2", leaves), _floating_garden("#66cf66", PINK),
        lily_pad(226, 900, 52, "#66cf66", notch=120), water_lily(222, 899, 0.85, BLUSH),
        lily_pad(420, 924, 40, "#66cf66", notch=240), rings(340, 950, 50),
        _green_foreground(rng, "#7fd05a", leaves), _meadow_flowers(BLUSH, _DAISY, "#c9a8ff"),
        drifting(rng, 34, lambda: fill(petal(15, 11), rng.choice((BLUSH, "#ffe3ee")))))


SCENES = {1: autumn_wood, 2: sunset_lagoon, 3: sunny_pond, 4: firefly_night, 5: winter_lake,
          6: blossom_garden}

PICTURES = [backdrop(f"BG_{theme}.png", draw) for theme, draw in SCENES.items()]
