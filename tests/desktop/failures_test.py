"""Whatever stops the game from starting is named in one line."""

import shutil
import unittest

from programs import BUILD, ProgramTest


class Failures(ProgramTest):
    def assert_fails(self, command, cause):
        result = self.run_program(*command)
        self.assertIn(result.returncode, (1, 2))
        self.assertRegex(result.stderr, rf"\A(D/main: .*\n)?lexipond: .*{cause}.*\n\Z")

    def test_help_is_no_failure(self):
        result = self.run_program(BUILD / "lexipond", "--help")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("--settings FILE", result.stdout)

    def test_bad_arguments(self):
        for arguments in (["--sise"], ["--size"], ["--settings"], ["--size", "640"],
                          ["--size", "0x100"], ["--size", "640x1136x"], ["--size", "x"],
                          ["--size", "99999999999x100"]):
            with self.subTest(arguments):
                self.assert_fails([BUILD / "lexipond", *arguments], arguments[0])

    def test_no_display(self):
        self.assert_fails([BUILD / "lexipond"], "no display")

    def test_missing_and_corrupt_assets(self):
        self.environment.update(SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        for file in ("lexipond", "libLexipond.so"):
            shutil.copy(BUILD / file, self.folder)
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")

        for name, bytes_left in (("images.xml", 500), ("SplashTitle.png", 5000),
                                 ("Loddig_BG.jpg", 20000), ("MainSound.mp3", 20),
                                 ("Arial Bold.ttf", 200000)):
            with self.subTest(name):
                whole = (assets / name).read_bytes()
                (assets / name).unlink()
                self.assert_fails([self.folder / "lexipond"], f"missing.*{name}")
                (assets / name).write_bytes(whole[:bytes_left])
                self.assert_fails([self.folder / "lexipond"], f"corrupt.*{name}")
                (assets / name).write_bytes(whole)


if __name__ == "__main__":
    unittest.main()
