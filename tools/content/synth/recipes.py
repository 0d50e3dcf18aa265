"""Recipes: a sound is a few layers of tone, noise, voice and struck things, or notes of the orchestra."""

from dataclasses import dataclass, field

import numpy as np

from lines import SourceLine, read_lines

from . import instruments, waves
from .instruments import harmonics, oscillate
from .waves import TAU, band, cycles, gain, ramp, wander

LOUDNESS = -20
ROOM_SECONDS = 1.1
INAUDIBLE = gain(-62)
MODES = {"metal": (1, 1.51, 2.32, 2.76, 3.9, 5.4), "glass": (1, 2.32, 4.25), "wood": (1, 1.73, 2.57, 3.9)}
LAYER = {"at": 0, "for": 0.2, "gain": 0, "attack": 0.003, "hold": 0, "fade": 4, "flutter": 0, "rough": 0,
         "times": 1, "every": 0.05, "scatter": 0, "step": 1, "soften": 0}


@dataclass
class Recipe:
    head: SourceLine
    layers: list = field(default_factory=list)


def read_recipes(path):
    recipes = {}
    for line in read_lines(path):
        with line.blamed():
            if line.verb == "sound":
                if line.arguments[0] in recipes:
                    raise ValueError("a second sound of this name")
                recipes[line.arguments[0]] = Recipe(line)
            else:
                list(recipes.values())[-1].layers.append(line)
    return recipes


def glide(text, progress):
    """The frequency at `progress` along a path such as 200>900>400."""
    points = np.log([float(point) for point in text.split(">")])
    return np.exp(np.interp(progress, np.linspace(0, 1, len(points)), points))


def tone(line, time, shift, rng):
    pitch = glide(line.arguments[0], time / time[-1]) * shift
    return np.sin(TAU * cycles(pitch))


def noise(line, time, shift, rng):
    centre, octaves = line.arguments
    hiss = waves.swept(rng.standard_normal(len(time)), lambda frequency, progress: band(
        frequency, glide(centre, progress) * shift, float(octaves)) / np.sqrt(frequency + 60), frame=512)
    return np.tanh(hiss / (2 * hiss.std()))


def voice(line, time, shift, rng):
    path, mouth = line.arguments
    pitch = glide(path, time / time[-1]) * shift * (1 + 0.05 * wander(rng, time, 45))
    throat = oscillate(cycles(pitch), harmonics(pitch.max()) ** -0.8, rng) + 0.3 * rng.standard_normal(len(time))

    def vowel(frequency, progress):
        first = glide(mouth, progress)
        return band(frequency, first, 1.1) + 0.5 * band(frequency, 2.3 * first, 0.6) + 0.3 * band(frequency, pitch.mean(), 1.5)

    return waves.swept(throat, vowel)


def struck(line, time, shift, rng):
    pitch = float(line.arguments[0]) * shift
    return instruments.ring(time, [(pitch * mode, 1 / mode, time[-1] / mode**1.5) for mode in MODES[line.verb]])


SOURCES = {"tone": tone, "noise": noise, "voice": voice} | dict.fromkeys(MODES, struck)


def envelope(time, shape, rng):
    falling = np.maximum(time - shape["attack"] - shape["hold"], 0) / (time[-1] - shape["attack"] - shape["hold"])
    level = ramp(time / shape["attack"]) * np.exp(-shape["fade"] * falling) * ramp(3 * (1 - falling))
    if shape["flutter"]:
        level *= 1 + 0.6 * np.sin(TAU * shape["flutter"] * time)
    if shape["rough"]:
        level *= (1 + 0.7 * wander(rng, time, shape["rough"])) ** 2
    return level


def strokes(line, shape, rng):
    """What the layer plays, one after the other."""
    if line.verb in instruments.INSTRUMENTS:
        for chord in line.arguments:
            names = chord.split("+")
            notes = [(0, instruments.note(line.verb, instruments.note_number(name), shape["for"])) for name in names]
            yield waves.mixed(notes) / np.sqrt(len(names))
        return
    time = waves.clock(shape["for"])
    for count in range(int(shape["times"])):
        shift = shape["step"] ** count * 2 ** (shape["scatter"] * rng.uniform(-1, 1))
        yield waves.at_peak_loudness(SOURCES[line.verb](line, time, shift, rng) * envelope(time, shape, rng), 0)


def layer(line, rng):
    shape = {name: float(value) for name, value in line.options(**LAYER).items()}
    if shape["attack"] + shape["hold"] >= shape["for"]:
        raise ValueError("no time is left to fade")
    for count, stroke in enumerate(strokes(line, shape, rng)):
        late = shape["scatter"] * rng.random() if count else 0
        yield shape["at"] + (count + late) * shape["every"], stroke * gain(shape["gain"] - count * shape["soften"])


def dry(recipe):
    """The layers together, in mono, as loud as one note of the orchestra."""
    placed = []
    for index, line in enumerate(recipe.layers):
        with line.blamed():
            placed += layer(line, waves.dice(recipe.head.arguments[0], index))
    with recipe.head.blamed():
        return waves.at_peak_loudness(waves.mixed(placed), 0)


def render(recipe):
    """The finished effect, in stereo."""
    with recipe.head.blamed():
        options = {name: float(value) for name, value in recipe.head.options(gain=0, room=-20).items()}
    direct = dry(recipe)
    sound = waves.reverberation(direct, ROOM_SECONDS) * gain(options["room"])
    sound[:, :len(direct)] += direct
    sound = waves.filtered(sound, lambda frequency: waves.high_pass(frequency, 30) * waves.low_pass(frequency, 8000))
    sound = waves.limited(waves.at_peak_loudness(sound, LOUDNESS + options["gain"]))
    sound = sound[:, :np.flatnonzero(np.abs(sound).max(0) > INAUDIBLE)[-1]]
    return sound * waves.edges(np.arange(sound.shape[1]) / waves.RATE, 0.001, 0.02)
