"""The recording room: tracks to lay sounds on, reverb and levels.

A sound is a mono array of samples; a track is a (2, length) array, left channel first.
"""

import numpy as np

RATE = 44100

REVERB_PREDELAY = 0.02
REVERB_BRIGHTNESS_HZ = 3200
REVERB_RUMBLE_HZ = 220


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    """The time of every sample in a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def ramp(progress):
    """Rises from 0 to 1 as progress does, with no corner at either end to be heard as a click."""
    return np.sin(np.pi / 2 * np.clip(progress, 0, 1)) ** 2


def fade_out(audio, seconds):
    remaining = np.arange(audio.shape[-1])[::-1]
    return audio * ramp(remaining / samples(seconds))


def silence(seconds):
    return np.zeros((2, samples(seconds)))


def place(track, sound, at, gain=1.0, pan=0.0):
    """Adds a sound `at` seconds into a track, panned from -1 (left) to 1 (right).

    Whatever rings past the end comes round to the start, which is what makes a loop seamless.
    """
    angle = (pan + 1) * np.pi / 4
    stereo = np.outer([gain * np.cos(angle), gain * np.sin(angle)], sound)
    start = samples(at)
    head, tail = np.split(stereo, [track.shape[1] - start], axis=1)
    track[:, start:start + head.shape[1]] += head
    track[:, :tail.shape[1]] += tail


def room_response(seconds):
    """The echo of one clap in a soft room: dark noise that loses 60 dB in this time."""
    t = timeline(seconds)
    hz = np.fft.rfftfreq(len(t), 1 / RATE)
    colour = ramp(hz / REVERB_RUMBLE_HZ) / (1 + (hz / REVERB_BRIGHTNESS_HZ) ** 2)
    noise = np.random.RandomState(1).standard_normal((2, len(t)))
    response = np.fft.irfft(np.fft.rfft(noise) * colour, len(t))
    response *= ramp(t / REVERB_PREDELAY - 1) * 10 ** (-3 * t / seconds)
    return response / np.linalg.norm(response, axis=1, keepdims=True)


def reverb(track, seconds, wet):
    """The track heard in a room. The echo wraps round from end to start, as in `place`."""
    length = track.shape[1]
    room = np.fft.rfft(room_response(seconds), length)
    return track + wet * np.fft.irfft(np.fft.rfft(track.mean(axis=0)) * room, length)


def normalise(track, peak):
    return track * (peak / np.abs(track).max())
