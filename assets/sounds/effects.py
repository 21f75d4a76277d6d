"""The short sounds. All keep to the F major pentatonic scale, to blend with the music."""

from instruments import chime, droplet, horn, marimba
from studio import fade_out, place, reverb, silence


def click():
    track = silence(0.13)
    place(track, droplet("C6", 0.13), at=0)
    return track


def cheer():
    """A run up to a held chord, with sparkles scattered over it."""
    step = 0.085
    run = ["F5", "A5", "C6"]
    chord = ["F4", "C5", "A5", "F6"]
    sparkles = ["C7", "A6", "D7", "C7", "G7", "F7"]
    landing = len(run) * step

    track = silence(1.6)
    for i, pitch in enumerate(run):
        place(track, horn(pitch, 0.14), at=i * step, gain=0.9)
        place(track, chime(pitch, 0.5), at=i * step, gain=0.7)
    for pitch, pan in zip(chord, (-0.3, 0.3, -0.15, 0.15)):
        place(track, horn(pitch, 0.9), at=landing, gain=0.42, pan=pan)
    place(track, chime(chord[-1], 1.2), at=landing, gain=0.6)
    for i, pitch in enumerate(sparkles):
        place(track, chime(pitch, 0.5), at=landing + (i + 2) * step,
              gain=0.4 * 0.9 ** i, pan=0.6 * (-1) ** i)
    return fade_out(reverb(track, seconds=0.7, wet=0.22), 0.2)


def try_again():
    """Two soft taps that rise like a question; a falling pair would sound like a "no"."""
    track = silence(0.38)
    place(track, marimba("A4", 0.2), at=0, gain=0.9)
    place(track, marimba("C5", 0.26), at=0.12)
    return track
