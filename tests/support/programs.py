"""What the tests of whole programs share. LEXIPOND_BUILD names the build folder."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["LEXIPOND_BUILD"])


class ProgramTest(unittest.TestCase):
    """Gives each test a folder to work in, and an environment that leads nowhere else."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"PATH": os.environ["PATH"], "XDG_DATA_HOME": str(self.folder)}

    def run_program(self, *command, script="", **options):
        return subprocess.run(command, input=script, capture_output=True, text=True, timeout=120,
                              cwd=self.folder, env=self.environment, check=False, **options)
