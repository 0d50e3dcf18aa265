"""Reads the text of a rig. Nothing is checked against the drawing here; every line remembers where it stood."""

import copy
from dataclasses import dataclass, field
from pathlib import Path

from lines import SourceLine, read_lines

SHARED = Path("rigs/shared")
CUES = ("wave", "gait", "wind", "swing", "hit", "fire", "carry", "event", "spawn")
SETUP = ("bone", "reach", "steady", "cloth", "ribbon", "blade", "variant", "portrait", "density", "tint", "art",
         "effects", "shatter")


@dataclass
class Line(SourceLine):
    shared: bool = False  # from a `use`d file, which may name bones and slots that this rig lacks
    size: float = 1.0  # factor on distances
    stretch: float = 1.0  # factor on frames

    def frame(self, text):
        return round(float(text) * self.stretch)

    def span(self, text):
        first, last = text.split("-")
        return self.frame(first), self.frame(last)


@dataclass
class Clip:
    frames: int
    loop: bool
    layers: list = field(default_factory=lambda: [[]])  # lists of key lines; a later layer wins
    cues: list = field(default_factory=list)

    def retimed(self, frames, loop):
        twin = copy.deepcopy(self)
        for line in sum(twin.layers, twin.cues[:]):
            line.stretch *= frames / self.frames
        twin.frames, twin.loop = frames, loop
        return twin

    def lines(self, verb):
        return [line for line in self.cues if line.verb == verb]


def point(text):
    x, y = text.split(",")
    return float(x), float(y)


class Script:
    def __init__(self, path):
        self.path = Path(path)
        self.setup, self.poses, self.clips, self.templates, self.sources = [], {}, {}, {}, []
        self._clip = None
        self._read(self.path, shared=False, size=1.0)
        arts = [self.path.parent / line.words[1] for line in self.lines("art")] + [self.path.with_suffix(".svg")]
        self.art = arts[0] if len(arts) > 1 or arts[0].exists() else None

    def lines(self, verb):
        return [line for line in self.setup if line.verb == verb]

    def _read(self, path, shared, size):
        self.sources.append(path)
        for source in read_lines(path):
            line = Line(source.words, source.place, shared, size)
            with line.blamed():
                self._take(line)

    def _take(self, line):
        verb, words = line.verb, line.words
        if verb in SETUP:
            self.setup.append(line)
        elif verb == "use":
            self._read(SHARED / f"{words[1]}.rig", True, line.size * float(line.options(size=1)["size"]))
        elif verb == "pose":
            # A pose that names itself adds to its earlier definition.
            earlier = self.poses.get(words[1], []) if words[1] in words[2:] else []
            changes = [word for word in words[2:] if word != words[1]]
            self.poses[words[1]] = earlier + [Line(changes, line.place, line.shared, line.size)]
        elif verb in ("clip", "template"):
            frames, loop = int(words[2]), "loop" in words[3:]
            like = (self.templates | self.clips)[words[words.index("like") + 1]] if "like" in words[3:] else None
            self._clip = like.retimed(frames, loop) if like else Clip(frames, loop)
            (self.clips if verb == "clip" else self.templates)[words[1]] = self._clip
            self._clip.layers.append([])
        elif verb == "extend":
            self._clip = self.clips[words[1]]
            self._clip.layers.append([])
        elif verb == "drop":
            for name in words[1:]:
                del self.clips[name]
        elif self._clip is None:
            raise ValueError("unknown statement, or one that belongs in a clip")
        elif verb == "also":
            self._clip.layers.append([])
        elif verb in CUES:
            self._clip.cues.append(line)
        elif verb.isdigit():
            self._clip.layers[-1].append(line)
        else:
            raise ValueError("unknown statement")
