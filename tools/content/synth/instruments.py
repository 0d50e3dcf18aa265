"""The orchestra. Each instrument is a function of a pitch in hertz, the seconds it is held, and dice."""

import functools
import re

import numpy as np

from .waves import RATE, TAU, at_peak_loudness, band, clock, cycles, dice, edges, filtered, low_pass, ramp, wander

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
LETTER = r"([A-G])([#b]?)"
HIGHEST_PARTIAL = 9000
TABLE = 4096


def spelled(text, ending=""):
    """The semitones above C of the letter that opens `text`, and the rest, which must match `ending`."""
    match = re.fullmatch(f"{LETTER}({ending})", text)
    if not match:
        raise ValueError(f"cannot read {text}")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]], match[3]


def note_number(name):
    """Semitones, counted so that A4 is 69."""
    semitone, octave = spelled(name, r"\d")
    return semitone + 12 * (int(octave) + 1)


def harmonics(pitch):
    return np.arange(1, max(2, int(HIGHEST_PARTIAL / pitch) + 1))


def oscillate(turns, strengths, rng):
    """A steady wave with harmonics of these strengths. Their phases are scattered to keep its peaks low."""
    spectrum = np.zeros(TABLE // 2 + 1, complex)
    spectrum[1:len(strengths) + 1] = strengths * np.exp(1j * rng.uniform(0, TAU, len(strengths)))
    table = np.fft.irfft(spectrum) * TABLE / 2
    return table[(turns * TABLE).astype(int) % TABLE]


def ring(time, partials):
    """The sum of (frequency, strength, seconds to fade) partials."""
    total = np.zeros(len(time))
    for frequency, strength, fade in partials:
        if frequency < HIGHEST_PARTIAL:
            heard = time[:int(8 * fade * RATE)].astype(np.float32)
            total[:len(heard)] += strength * np.exp(-heard / fade) * np.sin(TAU * frequency * heard)
    return total


def string(time, pitch, fade, place, corner):
    """A string plucked at `place` along its length by something that is soft above `corner` hertz."""
    return ring(time, [(pitch * n, np.sin(np.pi * n * place) / n * low_pass(pitch * n, corner), fade / n**0.8)
                       for n in harmonics(pitch)[:18]])


def player(time, pitch, rng, vibrato, scoop=0.0):
    """The phase of a note as a person holds it: bent up to pitch, never quite still, with a late vibrato."""
    waver = vibrato * ramp((time - 0.15) / 0.4) * np.sin(TAU * (rng.uniform(4.8, 5.5) * time + rng.random()))
    return cycles(pitch * (1 + waver + 0.001 * wander(rng, time, 6) - scoop * np.exp(-time / 0.03)))


def ensemble(time, pitch, rng, strengths):
    """Three players; the outer two are quieter, so that the beats between them never cancel the note."""
    return sum(share * oscillate(player(time, pitch * detune, rng, 0.003), strengths, rng)
               for detune, share in ((1, 1), (0.996, 0.5), (1.0045, 0.45)))


def harp(pitch, held, rng):
    time = clock(held + 1.1)
    return string(time, pitch, 0.75 * (260 / pitch) ** 0.4, 0.27, 3200) * edges(time, 0.004, 0.7)


def lute(pitch, held, rng):
    time = clock(held + 0.25)
    course = string(time, pitch, 0.5, 0.17, 3800) + 0.5 * string(time, pitch * 1.003, 0.4, 0.22, 2400)
    return course * edges(time, 0.003, 0.25)


def bass(pitch, held, rng):
    time = clock(held + 0.05)
    return string(time, pitch, 0.9, 0.2, 650) * edges(time, 0.007, 0.09)


def bell(pitch, held, rng):
    time = clock(held + 0.9)
    partials = [(pitch, 1, 0.45), (pitch * 2, 0.22, 0.3), (pitch * 4, 0.12, 0.12), (pitch * 6.27, 0.04, 0.04)]
    return ring(time, partials) * edges(time, 0.003, 0.6)


def flute(pitch, held, rng):
    time = clock(held + 0.06)
    turns = player(time, pitch, rng, 0.005, 0.008)
    tone = oscillate(turns, np.array([1, 0.42, 0.22, 0.08, 0.045, 0.02]), rng)
    breath = filtered(rng.standard_normal(len(time)), lambda frequency: band(frequency, 2.2 * pitch, 1.6))
    swell = 1 + 0.07 * wander(rng, time, 9) - 0.25 * ramp(time / 2)
    return (tone * swell + breath * (0.06 + 0.3 * np.exp(-time / 0.05))) * edges(time, 0.035, 0.1)


def reed(pitch, held, rng):
    time = clock(held + 0.04)
    n = harmonics(pitch)
    strengths = np.where(n % 2, 1, 0.45) / n * (1 + band(n * pitch, 1300, 1)) * low_pass(n * pitch, 2300)
    tone = oscillate(player(time, pitch, rng, 0.004, 0.012), strengths, rng)
    return tone * (1 - 0.25 * ramp(time / 1.2)) * edges(time, 0.025, 0.08)


def horn(pitch, held, rng):
    time = clock(held + 0.08)
    n = harmonics(pitch)
    # Brass brightens as it gets louder.
    force = edges(time, 0.05, 0.14) * (0.8 + 0.2 * np.exp(-time / 0.25))
    total = 0
    for detune, share in ((1, 1), (1.003, 0.35)):
        turns, seed = player(time, pitch * detune, rng, 0.002, 0.018), rng.random()
        dark, bright = (oscillate(turns, low_pass(n * pitch, corner) / n**0.8, dice(seed)) for corner in (550, 1900))
        total += share * (dark + (bright - dark) * force**2)
    return total * force


def fiddles(pitch, held, rng):
    time = clock(held + 0.07)
    n = harmonics(pitch)
    bow = edges(time, 0.028, 0.12) * (0.75 + 0.25 * np.exp(-time / 0.12))
    return ensemble(time, pitch, rng, low_pass(n * pitch, 3300) / n) * bow


def pad(pitch, held, rng):
    time = clock(held + 0.45)
    n = harmonics(pitch)
    return ensemble(time, pitch, rng, low_pass(n * pitch, 1900) / n**1.1) * edges(time, 0.3, 0.6)


def choir(pitch, held, rng):
    time = clock(held + 0.35)
    n = harmonics(pitch)
    vowel = 0.3 * low_pass(n * pitch, 500) + band(n * pitch, 650, 0.7) + 0.6 * band(n * pitch, 1080, 0.45)
    vowel += 0.2 * band(n * pitch, 2700, 0.35)
    return ensemble(time, pitch, rng, vowel / n**0.7) * edges(time, 0.22, 0.5)


def timpani(pitch, held, rng):
    time = clock(1.3)
    skin = ring(time, [(pitch, 1, 0.35), (pitch * 1.5, 0.5, 0.25), (pitch * 1.99, 0.35, 0.2), (pitch * 2.44, 0.15, 0.1)])
    mallet = filtered(rng.standard_normal(len(time)), lambda frequency: band(frequency, 300, 2.5))
    return (skin + 4 * mallet * np.exp(-time / 0.025)) * edges(time, 0.003, 0.5)


INSTRUMENTS = {play.__name__: play for play in (harp, lute, bass, bell, flute, reed, horn, fiddles, pad, choir, timpani)}


@functools.lru_cache(maxsize=256)
def note(instrument, number, held):
    """One note. All are equally loud, so a gain means the same on every instrument."""
    pitch = 440 * 2 ** ((number - 69) / 12)
    return at_peak_loudness(INSTRUMENTS[instrument](pitch, held, dice(instrument, number, round(held, 3))), 0)
