"""What a clip adds to the figure: swing arcs, spawned pictures, attack boxes and events."""

import random
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from . import keys
from .drawing import Picture, recoloured
from .motion import Motion
from .script import point

ARC_SAMPLES = 72
ARC_BANDS = 14
ARC_DENSITY = 1.0
ARC_OVERSAMPLING = 3
ARC_STAGE_FRAMES = 2
ARC_FADE_FRAMES = 8
SPAWN_OPTIONS = dict(at="0,0", on=None, life="20", count="1", every="0", step="0,0", scatter="0,0", move="0,0",
                     speed="0", angle="0", fall="0", drag="1", scale="1", turn="0", spin="0", colour="#ffffff",
                     alpha="100", rise="0", fade="0.6", ease="out", only=None)
SPAWN_FLAGS = {"behind", "face", "follow", "add", "solid"}


@dataclass
class Sprite:
    """A picture that lives for part of a clip, free of the figure's bones."""
    picture: str
    alive: np.ndarray
    curves: dict
    additive: bool = False
    behind: bool = False


def _paint_arc(tips, hilts, tint):
    """A crescent along the tip's path: white and full at the head, thin and clear at the tail."""
    age = np.linspace(0, 1, len(tips))
    depth = age**1.1 * np.minimum(1, (1 - age) * 7 + 0.25)**0.6
    inner = tips + (hilts - tips) * depth[:, None]
    corner = np.floor(np.minimum(tips, inner).min(0)) - 2
    size = np.ceil((np.maximum(tips, inner).max(0) + 2 - corner) * ARC_DENSITY).astype(int)
    image = Image.new("RGBA", tuple(size * ARC_OVERSAMPLING))
    pen = ImageDraw.Draw(image)
    edges = [(tips + (inner - tips) * band / ARC_BANDS - corner) * ARC_DENSITY * ARC_OVERSAMPLING
             for band in range(ARC_BANDS + 1)]
    for band in reversed(range(ARC_BANDS)):
        inward = band / (ARC_BANDS - 1)
        for at in range(1, len(tips)):
            white = max(0, 1 - inward * 2.2) * age[at]
            ink = [value + (1 - value) * white for value in tint] + [min(1, age[at] * 1.8) * (1 - 0.8 * inward**1.5)]
            quad = edges[band][at - 1], edges[band][at], edges[band + 1][at], edges[band + 1][at - 1]
            pen.polygon([tuple(corner) for corner in quad], tuple(int(value * 255) for value in ink))
    return Picture(image.resize(tuple(size), Image.BOX), *corner, ARC_DENSITY).trimmed()


class Effects:
    """Collects over all the clips of one rig, so that they share pictures."""

    def __init__(self, figure, library):
        self.figure, self.library = figure, library
        self.pictures, self.pivots = {}, {}
        self._spawned = {}  # picture name to (drawing, part name, colour)

    def sprites(self, name, motion, variant):
        chance = random.Random(name)
        for line in motion.clip.cues:
            with line.blamed():
                if line.verb == "swing":
                    yield from self._arcs(line, motion)
                elif line.verb == "spawn":
                    options = line.options(**SPAWN_OPTIONS)
                    for index in range(int(options["count"]) if options["only"] in (None, variant) else 0):
                        yield self._spawn(line, options, index, motion, chance)

    def cut_spawned_pictures(self):
        for drawing in (self.figure.drawing, self.library):
            wanted = {name: source[1:] for name, source in self._spawned.items() if source[0] is drawing}
            if wanted:
                cut = drawing.cut(list(wanted.values()), self.figure.density, self.figure.swaps)
                for (name, (part, _)), picture in zip(wanted.items(), cut):
                    self.pictures[name] = picture
                    self.pivots[name] = drawing.parts[part].pivot or picture.centre

    def hits(self, clip):
        """(first frame, last frame, (left, top, right, bottom)) of each blow."""
        for line in clip.lines("hit"):
            with line.blamed():
                first, last = line.span(line.words[1])
                if len(line.words) > 2:
                    points = np.array([point(word) for word in line.words[2:]]) * line.size
                else:
                    points = self._swept(clip, first, last)
                yield first, last, (*points.min(0), *points.max(0))

    def events(self, clip):
        events = [(last, "attackEnd") for _, last, _ in self.hits(clip)]
        events += [(first, "attack") for first, _, _ in self.hits(clip)]
        for line in clip.lines("carry"):
            with line.blamed():
                first, last = line.span(line.words[1])
                if not 0 <= first < last <= clip.frames:
                    raise ValueError("a carry opens and closes inside its clip")
                events += [(first, "move"), (last, "moveEnd")]
        for line in clip.lines("fire") + clip.lines("event"):
            with line.blamed():
                if line.verb == "fire":
                    events += [(line.frame(word), "attack") for word in line.words[1:]]
                else:
                    events.append((line.frame(line.words[1]), line.words[2]))
        return sorted(events, key=lambda event: event[0])

    def _swept(self, clip, first, last):
        """What the arcs cover from a hit's first frame on: the wind-up behind the back harms nobody."""
        edges = []
        for line in clip.lines("swing"):
            start, end = line.span(line.words[1])
            if start < last and end >= first:
                edges += self._sweep(line, clip, max(start, first), end)[:2]
        if not edges:
            raise ValueError("a hit needs a box, or a swing in its frames")
        return np.vstack(edges)

    def _sweep(self, line, clip, first, last):
        """The paths of a blade's tip and of the arc's inner edge, and the arc's colour."""
        blades = {blade.words[1]: blade for blade in self.figure.script.lines("blade")}
        blade = blades[line.arguments[1]] if line.arguments[1:] else list(blades.values())[0]
        bone, tip = blade.arguments
        options = line.options(**blade.options(colour="#ffffff", width="0.6", length="1"))
        motion = Motion(clip, self.figure, np.linspace(first, last, ARC_SAMPLES))
        pivots = motion.world(bone)[:, :2, 2]
        tips = pivots + (motion.path(bone, point(tip)) - pivots) * float(options["length"])
        tint = keys.colour(recoloured(options["colour"], self.figure.swaps))
        return tips, tips + (pivots - tips) * float(options["width"]), tint

    def _arcs(self, line, motion):
        first, last = line.span(line.words[1])
        times = motion.times
        for end in range(last, first + 1, -ARC_STAGE_FRAMES):
            name = f"arc/{len(self.pictures)}"
            self.pictures[name] = _paint_arc(*self._sweep(line, motion.clip, first, end))
            self.pivots[name] = (0, 0)
            stay = ARC_FADE_FRAMES if end == last else ARC_STAGE_FRAMES
            alpha = np.clip(1 - (np.maximum(times - last, 0) / ARC_FADE_FRAMES)**1.3, 0, 1)
            yield Sprite(name, (times >= end) & (times < end + stay), {"alpha": alpha})

    def _spawn(self, line, options, index, motion, chance):
        def number(text):
            low, _, high = text.partition("..")
            return chance.uniform(float(low), float(high or low))

        def pair(text):
            numbers = [number(part) for part in text.split(",")]
            return np.array([numbers[0], numbers[-1]])

        def changing(text):
            ends = [pair(part) for part in text.split(">")]
            return ends[0] + (ends[-1] - ends[0]) * progress[:, None]

        start, part, *flags = line.arguments
        for flag in set(flags) - SPAWN_FLAGS:
            raise KeyError(flag)
        drawing = self.figure.drawing if part in self.figure.parts else self.library
        additive = "add" in drawing.parts[part].classes + flags and "solid" not in flags
        self._spawned[part + options["colour"]] = (drawing, part, options["colour"])

        frames = motion.clip.frames
        born, life = line.frame(float(start) + index * float(options["every"])), round(number(options["life"]))
        if motion.clip.loop:
            born, age = born % frames, (motion.times - born) % frames
        else:
            # Nothing may still be showing when the clip ends, for its last pose is held.
            age, life = motion.times - born, max(1, min(life, frames - born))
        alive, age = (age >= 0) & (age < life), np.clip(age, 0, life)
        progress = keys.EASES[options["ease"]](age / life)

        place = pair(options["at"]) * line.size + pair(options["step"]) * index
        place += [chance.uniform(-reach, reach) for reach in pair(options["scatter"])]
        turn = changing(options["turn"])[:, 0] + number(options["spin"]) * age
        if options["on"]:
            moment = slice(None) if "follow" in flags else min(born, frames)
            place = motion.path(options["on"], place)[moment]
            turn = turn + (motion.heading(options["on"]) if "follow" in flags else 0)
        angle, drag, fall = np.radians(number(options["angle"])), number(options["drag"]), number(options["fall"])
        velocity = number(options["speed"]) * np.array([np.cos(angle), np.sin(angle)])
        flown = age if drag == 1 else (1 - drag**age) / (1 - drag)
        place = place + np.outer(flown, velocity) + np.outer(age * age / 2, (0, fall))
        place += np.outer(progress, pair(options["move"]))
        if "face" in flags:
            course = np.outer(drag**age, velocity) + np.outer(age, (0, fall))
            turn = turn + np.degrees(np.unwrap(np.arctan2(course[:, 1], course[:, 0])))
        scale = changing(options["scale"])
        alpha = np.minimum(1, (age + 1) / (number(options["rise"]) + 1)) * number(options["alpha"]) / 100
        alpha *= np.minimum(1, (life - age) / max(1, life * number(options["fade"])))
        curves = {"x": place[:, 0], "y": place[:, 1], "turn": turn, "scaleX": scale[:, 0], "scaleY": scale[:, 1],
                  "alpha": alpha}
        return Sprite(part + options["colour"], alive, curves, additive, "behind" in flags)
