"""Performs the score as one seamless loop."""

import random

import instruments
import score
from notation import BEATS_PER_BAR, bars, notes
from studio import place, reverb, silence

BEAT = 60 / score.BEATS_PER_MINUTE
BAR = BEATS_PER_BAR * BEAT

VOICE_PANS = (-0.5, 0.0, 0.5)


def duration(section):
    return len(bars(section.chords)) * BAR


def touch(rng, beat):
    """How hard a player strikes: firmest on the downbeat, and never twice the same."""
    accent = 1.0 if beat % BEATS_PER_BAR == 0 else 0.88 if beat % 1 == 0 else 0.76
    return accent * rng.uniform(0.9, 1.0)


def play_accompaniment(track, section, start, rng):
    for bar, chord in enumerate(bars(section.chords)):
        at = start + bar * BAR
        lowest, *voices = score.CHORDS[chord].split()
        place(track, instruments.bass(lowest), at, gain=0.42)
        for pitch, pan in zip(voices, VOICE_PANS):
            place(track, instruments.pad(pitch, BAR), at, gain=0.075, pan=-pan)
        for step, voice in enumerate(section.harp):
            if voice is not None:
                beat = step / 2
                place(track, instruments.harp(voices[voice]), at + beat * BEAT,
                      gain=0.33 * touch(rng, beat), pan=VOICE_PANS[voice])


def play_melodies(track, section, start, rng):
    for note in notes(section.kalimba):
        place(track, instruments.kalimba(note.pitch), start + note.start * BEAT,
              gain=0.85 * touch(rng, note.start), pan=-0.15)
    # The flute steps back when the kalimba has the tune.
    flute_gain = 0.27 if section.kalimba == score.TUNE else 0.48
    for note in notes(section.flute):
        place(track, instruments.flute(note.pitch, note.beats * BEAT), start + note.start * BEAT,
              gain=flute_gain * touch(rng, note.start), pan=0.2)


def loop():
    track = silence(sum(map(duration, score.FORM)))
    rng = random.Random(3)
    start = 0
    for section in score.FORM:
        play_accompaniment(track, section, start, rng)
        play_melodies(track, section, start, rng)
        start += duration(section)
    return reverb(track, seconds=2.0, wet=0.23)
