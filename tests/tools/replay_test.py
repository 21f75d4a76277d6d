import json
import resource
import signal
import subprocess
import unittest

from PIL import Image

from programs import BUILD, ProgramTest

REPLAY = BUILD / "replay"


class Replay(ProgramTest):
    def test_answers_each_line_as_it_arrives(self):
        (self.folder / "store").write_text("Coin=5\nIsOpenHelp=1\n")
        with subprocess.Popen([REPLAY, "--settings", self.folder / "store"], text=True,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE) as replay:

            def state_after(*lines):
                print(*lines, "state", sep="\n", file=replay.stdin, flush=True)
                return json.loads(replay.stdout.readline())

            self.assertEqual(state_after()["screen"], "LoadingScreen")
            state_after("wait 3", "down 320 420", "up 320 420", "wait 0.5")
            state = state_after("down 170 900", "up 170 900", "wait 0.1",
                                "down 242 466", "move 242 466", "move 435 465")

        self.assertEqual(replay.returncode, 0)
        self.assertEqual(state["screen"], "PlayArea_Animal")
        self.assertEqual(state["sounds"], ["PlayButton.mp3"])
        self.assertEqual(state["host"], ["BannerShow_Footer"])
        self.assertEqual(state["settings"], {"Coin": 5, "IsOpenHelp": 1, "SoundOn": True})
        for node in ({"image": "Box_3.png", "x": 224, "y": 940, "w": 81.6, "h": 81.6},
                     {"text": "D", "x": 242, "y": 466},
                     {"segment": [242, 466, 435, 465], "colour": [255, 255, 255]}):
            self.assertIn(node, state["nodes"])

    def test_shoots_at_the_size_asked_for(self):
        result = self.run_program(REPLAY, "--size", "300x400", script="shot a shot.png\n")
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        with Image.open(self.folder / "a shot.png") as shot:
            self.assertEqual(shot.size, (300, 400))
            self.assertGreater(shot.entropy(), 5)

    def test_refuses_a_bad_line_by_its_number(self):
        for line in ("jump", "down 1", "move 1 x", "up 1 2 3", "wait -1", "wait nan", "state now",
                     "shot", "shot no/such/folder.png", "shot /dev/full"):
            with self.subTest(line):
                result = self.run_program(REPLAY, script=f"wait 1\n{line}\nstate\n")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertRegex(result.stderr, r"\Areplay: line 2: .+\n\Z")

    def test_leaves_no_cut_shot_behind(self):
        def little_room():
            # As on a nearly full disk: a write past 10 kB fails, and does not kill the writer.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (10_000, 10_000))

        result = self.run_program(REPLAY, script="wait 1\nshot cut.png\n", preexec_fn=little_room)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Areplay: line 2: cannot write cut\.png: .+\n\Z")
        self.assertFalse((self.folder / "cut.png").exists())


if __name__ == "__main__":
    unittest.main()
