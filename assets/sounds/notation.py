"""Reads the notation that the score is written in.

A pitch is a letter, an optional flat and an octave: C4 is middle C, Bb3 lies a tone below.
A note lasts one beat unless a colon gives its length ("F5:1.5"); "-" is a rest; "|" ends a bar.
"""

from typing import NamedTuple

BEATS_PER_BAR = 3
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class Note(NamedTuple):
    pitch: str
    start: float
    beats: float


def frequency(pitch):
    letter, flat, octave = pitch[0], pitch[1] == "b", int(pitch[-1])
    return 440 * 2 ** (octave - 4 + (SEMITONES_FROM_A[letter] - flat) / 12)


def bars(staff):
    return [bar.strip() for bar in staff.split("|") if bar.strip()]


def notes(staff):
    """The notes of a staff, timed in beats from its start. Every bar must be exactly full."""
    beat = 0
    for number, bar in enumerate(bars(staff), start=1):
        for token in bar.split():
            pitch, _, length = token.partition(":")
            beats = float(length or 1)
            if pitch != "-":
                yield Note(pitch, beat, beats)
            beat += beats
        if beat != number * BEATS_PER_BAR:
            raise ValueError(f"bar {number} does not have {BEATS_PER_BAR} beats: {bar}")
