"""Lily Pad Waltz, in F major. See notation.py for how to read it."""

from typing import NamedTuple

BEATS_PER_MINUTE = 90

# The bass note, then three voices that move by small steps from chord to chord.
CHORDS = {
    "F":    "F2  A3  C4  F4",
    "F/A":  "A2  A3  C4  F4",
    "F/C":  "C3  A3  C4  F4",
    "Gm7":  "G2  Bb3 D4  F4",
    "Am":   "A2  A3  C4  E4",
    "Bb":   "Bb2 Bb3 D4  F4",
    "C":    "C3  G3  C4  E4",
    "C/E":  "E2  G3  C4  G4",
    "C7":   "C3  G3  Bb3 E4",
    "Csus": "C3  G3  C4  F4",
    "Dm":   "D2  A3  D4  F4",
}

# A harp figure gives the chord voice to pluck on each half beat of a bar.
ROCKING = (None, None, 1, None, 2, None)
RIPPLING = (None, 0, 1, 2, 1, 0)
RISING = (None, 0, 1, 2, None, None)


class Section(NamedTuple):
    chords: str
    harp: tuple
    kalimba: str = ""
    flute: str = ""


TUNE_CHORDS = """
    F                  | C/E                | Dm                 | Am                 |
    Bb                 | F                  | Gm7                | C                  |
    F                  | C/E                | Dm                 | Gm7                |
    F/C                | C7                 | F                  | F                  |
"""

TUNE = """
    A4:.5 C5:.5 F5 A5  | G5:1.5 F5:.5 E5    | F5:.5 E5:.5 D5 F5  | E5:2 C5            |
    D5:.5 F5:.5 G5 Bb5 | A5:1.5 G5:.5 F5    | Bb4:.5 D5:.5 G5 F5 | E5:3               |
    A4:.5 C5:.5 F5 A5  | G5:1.5 F5:.5 E5    | F5:.5 G5:.5 A5 C6  | Bb5:1.5 A5:.5 G5   |
    A5:.5 G5:.5 F5 C5  | D5 E5 G5           | F5:3               | -:3                |
"""

MORNING = Section(chords=TUNE_CHORDS, harp=ROCKING, kalimba=TUNE)

DRAGONFLY = Section(
    chords="""
    Bb                 | C                  | Am                 | Dm                 |
    Gm7                | C                  | F                  | F/A                |
    Bb                 | C                  | Am                 | Dm                 |
    Gm7                | Bb                 | Csus               | C7                 |
    """,
    harp=RIPPLING,
    flute="""
    D5:2 F5            | E5:2 G5            | C5:2 E5            | F5:1.5 E5:.5 D5    |
    Bb4 D5 F5          | E5:1.5 D5:.5 C5    | A4:3               | - A4 C5            |
    D5:2 F5            | E5:2 G5            | A5:1.5 G5:.5 E5    | F5:2 D5            |
    Bb4 D5 G5          | F5:2 D5            | C5:3               | -:3                |
    """,
    kalimba="""
    -:3                | -:3                | -:3                | -:3                |
    -:3                | -:3                | - C5:.5 F5:.5 G5   | A5:3               |
    -:3                | -:3                | -:3                | -:3                |
    -:3                | -:3                | -:2 F5             | E5 C5 Bb4          |
    """,
)

DUET = Section(
    chords=TUNE_CHORDS,
    harp=RIPPLING,
    kalimba=TUNE,
    flute="""
    -:3                | - C5 Bb4           | A4:3               | C5:2 A4            |
    Bb4:2 D5           | C5:2 A4            | G4 Bb4:2           | G4:2 -             |
    - A4 C5            | C5:2 G4            | A4:3               | Bb4:2 D5           |
    C5:2 A4            | Bb4:3              | A4:3               | -:3                |
    """,
)

# A rest for the ear, which ends on the dominant and so leads back to the top.
STILL_WATER = Section(
    chords="""
    Bb                 | F/A                | Gm7                | F                  |
    Bb                 | F/A                | Csus               | C                  |
    """,
    harp=RISING,
    kalimba="""
    -:2 F5             | C5:3               | -:2 D5             | A4:3               |
    -:2 D5             | F5:2 A5            | G5:3               | -:3                |
    """,
)

FORM = (MORNING, DRAGONFLY, DUET, STILL_WATER)
