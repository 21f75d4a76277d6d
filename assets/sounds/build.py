"""Synthesises one of the game's sounds and encodes it as MP3.

    build.py OUT_FILE     writes the sound that has OUT_FILE's base name
    build.py --list       prints the names of all the sounds
    build.py --sources    prints each name with the scripts that make it: NAME|FILE|FILE...
"""

import subprocess
import sys
import tempfile
import wave
from modulefinder import ModuleFinder
from pathlib import Path

sys.dont_write_bytecode = True  # The imports below must leave nothing in the source tree.

import effects
import music
from studio import RATE, normalise

# The game plays everything at full volume, so these peak levels are the mix. The music, the
# cheer and any one other effect add up to less than full scale. Each effect is heard above the
# music; the reply to a wrong word follows many harmless taps as well, so it is the softest.
SOUNDS = {
    "MainSound.mp3": (music.loop, 0.24),
    "PlayButton.mp3": (effects.click, 0.32),
    "cheer_star.mp3": (effects.cheer, 0.42),
    "Try Again.mp3": (effects.try_again, 0.22),
}


def write_wav(track, file):
    with wave.open(file, "wb") as wav:
        wav.setnchannels(2)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes((track.T * 32767).round().astype("int16").tobytes())


def encode(track, path):
    # Writing to a file rather than a pipe, lame records its delay and padding in the first
    # frame. Decoders need that to start an effect at once and to loop the music without a gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        write_wav(track, source.name)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "2", source.name, path],
                       check=True)


def sources(name):
    """This script and the modules that the sound's synthesis imports, so that a change to one
    effect leaves the music alone."""
    folder = Path(__file__).absolute().parent
    finder = ModuleFinder(path=[str(folder)])
    finder.run_script(str(folder / f"{SOUNDS[name][0].__module__}.py"))
    used = {Path(module.__file__) for module in finder.modules.values()
            if module.__file__ and Path(module.__file__).parent == folder}
    return sorted(used | {Path(__file__).absolute()})


def main(arguments):
    if arguments == ["--list"]:
        print("\n".join(SOUNDS))
    elif arguments == ["--sources"]:
        print("\n".join("|".join([name, *map(str, sources(name))]) for name in SOUNDS))
    elif len(arguments) == 1 and Path(arguments[0]).name in SOUNDS:
        path = Path(arguments[0]).absolute()
        render, peak = SOUNDS[path.name]
        path.parent.mkdir(parents=True, exist_ok=True)
        encode(normalise(render(), peak), path)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
