"""The band. Each instrument turns a pitch into a mono sound that starts and ends in silence."""

from functools import cache

import numpy as np

from notation import frequency
from studio import RATE, fade_out, ramp, timeline

TAU = 2 * np.pi


def struck(pitch, seconds, attack, partials):
    """Something hit or plucked. A partial is (frequency ratio, level, decay time in seconds)."""
    t = timeline(seconds)
    phase = TAU * frequency(pitch) * t
    tone = sum(level * np.sin(ratio * phase) * np.exp(-t / decay)
               for ratio, level, decay in partials)
    return fade_out(tone * ramp(t / attack), seconds / 3)


def held(t, attack, release):
    """The envelope of a note that is blown or bowed."""
    return fade_out(ramp(t / attack), release)


@cache
def kalimba(pitch):
    return struck(pitch, seconds=2.2, attack=0.004,
                  partials=[(1, 1, 0.55), (2, 0.2, 0.35), (3, 0.07, 0.2), (5.9, 0.06, 0.05)])


@cache
def harp(pitch):
    return struck(pitch, seconds=1.6, attack=0.007,
                  partials=[(1, 1, 0.5), (2, 0.45, 0.35), (3, 0.2, 0.22), (4, 0.09, 0.14),
                            (5, 0.04, 0.09)])


@cache
def bass(pitch):
    # A phone's speaker cannot play the fundamental, so the overtones have to carry the line.
    return struck(pitch, seconds=2.1, attack=0.018,
                  partials=[(1, 1, 1.0), (2, 0.55, 0.7), (3, 0.22, 0.45), (4, 0.1, 0.3)])


def chime(pitch, seconds):
    return struck(pitch, seconds, attack=0.002,
                  partials=[(1, 1, seconds / 3), (2, 0.3, seconds / 5), (4, 0.12, seconds / 12)])


def marimba(pitch, seconds):
    return struck(pitch, seconds, attack=0.006,
                  partials=[(1, 1, seconds / 2.2), (2, 0.12, 0.06), (4, 0.1, 0.025)])


@cache
def flute(pitch, seconds):
    overlap = 0.09  # Each note dies away under the next, for legato.
    t = timeline(seconds + overlap)
    vibrato = np.sin(TAU * 4.8 * t) * ramp((t - 0.25) / 0.6)
    phase = TAU * frequency(pitch) * np.cumsum(1 + 0.004 * vibrato) / RATE
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.09 * np.sin(3 * phase)
    hiss = np.random.RandomState(2).standard_normal(len(t))
    breath = np.convolve(hiss, np.hanning(48), "same") * np.sin(2 * phase)
    swell = (0.8 + 0.2 * np.sin(np.pi * t / t[-1])) * (1 + 0.06 * vibrato)
    return (tone + 0.006 * breath) * swell * held(t, attack=0.08, release=0.18)


@cache
def pad(pitch, seconds):
    overlap = 0.45
    t = timeline(seconds + overlap)
    phase = TAU * frequency(pitch) * t
    tone = sum(level * np.sin(harmonic * detune * phase) / harmonic ** 2
               for detune, level in [(0.997, 0.25), (1, 1), (1.0035, 0.25)]
               for harmonic in (1, 2, 3, 4))
    return tone * held(t, attack=0.55, release=0.65)


def horn(pitch, seconds):
    """A toy trumpet, whose upper harmonics speak a moment after the lower ones."""
    t = timeline(seconds)
    phase = TAU * frequency(pitch) * t
    tone = sum(np.sin(harmonic * phase) * ramp(t / (0.008 * harmonic)) / harmonic ** 1.5
               for harmonic in range(1, 7))
    return fade_out(tone, 0.7 * seconds)


def droplet(pitch, seconds):
    """A drop of water: the bubble it leaves slides up an octave to this pitch as it shrinks."""
    t = timeline(seconds)
    phase = TAU * frequency(pitch) * np.cumsum(1 - 0.5 * np.exp(-t / 0.016)) / RATE
    tone = np.sin(phase) + 0.12 * np.sin(2 * phase)
    return fade_out(tone * ramp(t / 0.002) * np.exp(-3.5 * t / seconds), seconds / 2)
