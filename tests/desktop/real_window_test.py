"""The real program in a real window, played with the mouse.

It knows where the game stands by comparing the screen with pictures that the replay tool takes.
"""

import os
import signal
import subprocess
import time
import unittest

from PIL import Image, ImageChops, ImageGrab, ImageStat

from programs import BUILD, ProgramTest

WIDTH, HEIGHT = 640, 1136
PATIENCE = 60

# Points are from the bottom left.
PLAY, WORDS, CLOSE = (320, 420), (320, 180), (42, 1061)
TILES = {"W": (320, 485), "O": (160, 360), "H": (485, 360)}

# Parts of the screen that stand still, from the top left.
FOOT = (0, 980, WIDTH, HEIGHT)
BAR = (250, 505, 390, 565)


def at(point):
    return f"{point[0]} {point[1]}"


# The replay touches the points that the mouse will, so its pictures show what the tests wait for.
REFERENCE_WALK = f"""
wait 4
shot menu.png
down {at(PLAY)}
wait 1
shot categories.png
down {at(WORDS)}
wait 0.1
shot help.png
down {at(CLOSE)}
shot board.png
move {at(TILES["H"])}
shot H.png
up {at(TILES["H"])}
wait 1
down {at(TILES["W"])}
move {at(TILES["W"])}
shot W.png
"""


class RealWindow(ProgramTest):
    def setUp(self):
        super().setUp()
        ready, report = os.pipe()
        self.start("Xvfb", "-displayfd", str(report), "-noreset", "-screen", "0",
                   f"{WIDTH}x{HEIGHT}x24", pass_fds=[report], stderr=subprocess.DEVNULL)
        os.close(report)
        with open(ready, encoding="ascii") as answer:
            self.environment["DISPLAY"] = ":" + answer.readline().strip()
        self.assertEqual(self.run_program(BUILD / "replay", script=REFERENCE_WALK).returncode, 0)

    def start(self, *command, **options):
        process = subprocess.Popen(command, cwd=self.folder, env=self.environment, **options)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        return process

    def launch(self, **options):
        # A shell's background job inherits an ignored SIGINT, which the game would respect.
        signal.signal(signal.SIGINT, signal.default_int_handler)
        game = self.start(BUILD / "lexipond", "--size", f"{WIDTH}x{HEIGHT}", **options)
        self.wait_to_see("menu")
        return game

    def wait_until(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            meanwhile()
            time.sleep(0.02)

    def wait_to_see(self, picture, part=FOOT, **options):
        with Image.open(self.folder / f"{picture}.png") as whole:
            wanted = whole.convert("RGB").crop(part)

        def is_shown():
            shown = ImageGrab.grab(part, xdisplay=self.environment["DISPLAY"])
            return max(ImageStat.Stat(ImageChops.difference(shown, wanted)).mean) < 2

        self.wait_until(picture, is_shown, **options)

    def mouse(self, point, *then):
        command = ["xdotool", "mousemove", str(point[0]), str(HEIGHT - point[1]), *then]
        subprocess.run(command, env=self.environment, check=True)

    def open_words(self):
        self.mouse(PLAY, "click", "1")
        self.wait_to_see("categories")
        self.mouse(WORDS, "click", "1")

    def spell(self, word):
        # Touch may still be locked. A press that comes then is heard when the lock ends, as it
        # stays on its tile, so stay on the first tile until its letter shows.
        first = TILES[word[0]]
        self.mouse(first, "mousedown", "1")
        self.wait_to_see(word[0], BAR, meanwhile=lambda: self.mouse(
            first, "mousemove_relative", "2", "2"))
        for letter in word[1:]:
            self.mouse(TILES[letter])
        self.mouse(TILES[word[-1]], "mouseup", "1")

    def test_coins_and_help_outlast_a_kill(self):
        settings = self.folder / "Lexipond" / "settings.txt"
        sound = self.folder / "sound.raw"
        self.environment.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(sound))

        game = self.launch()
        self.open_words()
        self.wait_to_see("help")
        self.mouse(CLOSE, "click", "1")
        self.wait_to_see("board")
        self.spell("HOW")
        self.spell("WHO")
        self.wait_until("the reward", lambda: "Coin=5\n" in settings.read_text())
        game.kill()
        game.wait()
        self.assertGreater(max(memoryview(sound.read_bytes()).cast("h")), 2000)

        game = self.launch()
        self.open_words()
        self.wait_to_see("board")
        self.assertIn("Coin=5\n", settings.read_text())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_runs_without_a_sound_device_says_so_and_ends_on_ctrl_c(self):
        self.environment["SDL_AUDIODRIVER"] = "none-such"
        said = self.folder / "said.txt"
        with said.open("w") as stderr:
            game = self.launch(stderr=stderr)
        self.open_words()
        self.wait_to_see("help")
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertRegex(said.read_text(), r"\A(D/main: .*\n)?lexipond: cannot play sound \(.+\); "
                         r"the game plays on silently\n\Z")


if __name__ == "__main__":
    unittest.main()
