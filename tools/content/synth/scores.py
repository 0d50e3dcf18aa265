"""Scores: parts play phrases over chords, section after section, and the whole is a loop."""

from dataclasses import dataclass

import numpy as np

from job import ContentError
from lines import read_lines

from . import instruments, recipes, waves
from .instruments import INSTRUMENTS, note_number, spelled

LOUDNESS = -22
HALL_SECONDS = 2.2
TAIL_SECONDS = 4
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7)}
# Which tone of the chord a figure is, and how many octaves up.
FIGURES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}
STROKES = {"x": 1, "o": 0.45, ".": 0}


@dataclass(frozen=True)
class Part:
    instrument: str
    gain: float
    pan: float
    room: float
    low: int
    legato: float


@dataclass(frozen=True)
class Note:
    part: Part
    start: float  # in steps, as is the length
    length: float
    number: int  # of no meaning to a drum
    force: float


def bars_of(words):
    return [bar.split() for bar in " ".join(words).split("|")]


def chord_tones(name):
    root, quality = spelled(name, "m?")
    return [root + interval for interval in CHORDS[quality]]


def numbers(symbol, chord, low):
    """The notes that a symbol of a phrase stands for over this chord."""
    if symbol == ".":
        return []
    if symbol == "*":
        return [low + (tone - low) % 12 for tone in chord]
    if symbol in FIGURES:
        index, octaves = FIGURES[symbol]
        return [low + (chord[0] - low) % 12 + chord[index] - chord[0] + 12 * octaves]
    return [note_number(symbol)]


class Score:
    def __init__(self, path):
        self.tempo, self.bar, self.scale = 120, 8, set(range(12))
        self.parts, self.phrases, self.chords = {}, {}, {}
        self.notes, self.steps = [], 0
        verbs = {"time": self._time, "key": self._key, "part": self._part, "phrase": self._phrase,
                 "chords": self._chords, "section": self._section, "play": self._play}
        self._harmony = []
        for line in read_lines(path):
            with line.blamed():
                verbs[line.verb](line)
        if not self.notes:
            raise ContentError(f"{path}: nothing is played")

    def seconds(self, steps):
        return steps * 30 / self.tempo

    def _time(self, line):
        options = line.options(tempo=self.tempo, bar=self.bar)
        self.tempo, self.bar = float(options["tempo"]), int(options["bar"])

    def _key(self, line):
        self.scale = {spelled(name)[0] % 12 for name in line.arguments}

    def _part(self, line):
        name = line.arguments[0]
        options = line.options(on=name, gain=0, pan=0, room=-9, low="C3", legato=1)
        self.parts[name] = Part(options["on"], waves.gain(options["gain"]), float(options["pan"]),
                                waves.gain(options["room"]), note_number(options["low"]), float(options["legato"]))

    def _phrase(self, line):
        self.phrases.setdefault(line.words[1], []).extend((line, bar) for bar in bars_of(line.words[2:]))

    def _chords(self, line):
        self.chords[line.words[1]] = [[chord_tones(name) for name in bar] for bar in bars_of(line.words[2:])]

    def _section(self, line):
        self._harmony = self.chords[line.words[1]]
        self.steps += len(self._harmony) * self.bar

    def _play(self, line):
        first = self.steps - len(self._harmony) * self.bar
        for name, choice in line.settings.items():
            part, phrase = self.parts[name], self.phrases[choice.rstrip("+-")]
            shift = 12 * (choice.count("+") - choice.count("-"))
            if not self._harmony or len(self._harmony) % len(phrase):
                raise ValueError(f"{choice} does not fit the section")
            read = self._tones if part.instrument in INSTRUMENTS else self._strokes
            for index, chords in enumerate(self._harmony):
                source, words = phrase[index % len(phrase)]
                with source.blamed():
                    self.notes += [Note(part, first + index * self.bar + step, length, number + shift, force)
                                   for step, length, number, force in read(part, words, chords)]

    def _tones(self, part, words, chords):
        step = 0
        for word in words:
            symbol, _, length = word.partition(":")
            length = float(length or 1)
            together = numbers(symbol, chords[int(step * len(chords) / self.bar) % len(chords)], part.low)
            for number in together:
                if number % 12 not in self.scale:
                    raise ValueError(f"{word} is out of key")
                accent = 1 if step == 0 else 0.92 if step == self.bar / 2 else 0.84
                yield step, length, number, accent / np.sqrt(len(together))
            step += length
        if step != self.bar:
            raise ValueError(f"a bar of {step:g} steps")

    def _strokes(self, part, words, chords):
        strokes = "".join(words)
        if len(strokes) % self.bar:
            raise ValueError(f"a bar of {len(strokes)} strokes")
        return [(index * self.bar / len(strokes), 1, 0, STROKES[stroke])
                for index, stroke in enumerate(strokes) if STROKES[stroke]]


def perform(score, part, drums, length):
    """One part's notes, in mono. No player is exactly on the beat or twice equally loud."""
    track = np.zeros(length)
    drum = None if part.instrument in INSTRUMENTS else recipes.dry(drums[part.instrument])
    rng = waves.dice(part.instrument, part.low)
    for note in (note for note in score.notes if note.part is part):
        held = score.seconds(note.length) * part.legato
        sound = instruments.note(part.instrument, note.number, held) if drum is None else drum
        start = waves.samples(score.seconds(note.start) + rng.uniform(0, 0.008))
        track[start:start + len(sound)] += sound * (note.force * part.gain * rng.uniform(0.9, 1))
    return track


def render(score, drums):
    """The loop, in stereo."""
    loop = waves.samples(score.seconds(score.steps))
    length = loop + waves.samples(TAIL_SECONDS)
    direct, sent = np.zeros((2, length)), np.zeros(length)
    for part in score.parts.values():
        track = perform(score, part, drums, length)
        direct[0] += track * np.sqrt(1 - part.pan)
        direct[1] += track * np.sqrt(1 + part.pan)
        sent += track * part.room
    sound = waves.reverberation(sent, HALL_SECONDS)
    sound[:, :length] += direct
    return waves.limited(waves.at_mean_loudness(waves.wrapped(sound, loop), LOUDNESS))
