"""A rig at rest: its bones, slots and pictures, in the drawing's coordinates (y down, feet at the origin)."""

from dataclasses import dataclass, field

import numpy as np

from .drawing import Drawing
from .script import point

DEFAULT_DENSITY = 1.5
STRIP_OVERLAP = 1.6


@dataclass
class Bone:
    parent: str
    pivot: tuple = None


@dataclass
class Slot:
    name: str
    bone: str
    part: str  # the name by which clips address it; the strips of a ribbon share one
    shown: bool
    classes: list
    pictures: dict = field(default_factory=dict)  # "on" and the alternatives, to names in Figure.pictures


@dataclass
class Cloth:
    bone: str
    tip: tuple
    stiffness: float
    flutter: float  # degrees in a wind of 1
    limit: float  # degrees it may lag
    phase: float


def _fabric(options):
    return (float(options[name]) for name in ("stiff", "flutter", "limit"))


class Figure:
    def __init__(self, script, swaps):
        self.script, self.swaps = script, swaps
        self.density = float(script.lines("density")[-1].words[1]) if script.lines("density") else DEFAULT_DENSITY
        self.drawing = script.art and Drawing(script.art)
        self.parts = self.drawing.parts if self.drawing else {}
        self.bones = {"stage": Bone(None, (0, 0)), "root": Bone("stage", (0, 0))}
        self.slots, self.pictures, self.cloths = [], {}, []
        self._add_bones()
        self._add_slots()
        for verb, add in (("cloth", self._add_cloth), ("ribbon", self._add_ribbon)):
            for line in script.lines(verb):
                with line.blamed():
                    add(line)

    def offset(self, name):
        """From the parent's pivot to this bone's."""
        bone = self.bones[name]
        return np.subtract(bone.pivot, self.bones[bone.parent].pivot if bone.parent else (0, 0), dtype=float)

    def _add_bones(self):
        for line in self.script.lines("bone"):
            with line.blamed():
                name, parent, *pivot = line.words[1:]
                drawn = self.parts[name].pivot if name in self.parts else None
                self.bones[name] = Bone(parent, point(pivot[0]) if pivot else drawn)
                if parent not in self.bones:
                    raise KeyError(parent)
        # A bone with no pivot of its own turns where its first child does, else where its parent does.
        for name, bone in reversed(self.bones.items()):
            below = [child.pivot for child in self.bones.values() if child.parent == name and child.pivot]
            bone.pivot = bone.pivot or next(iter(below), None)
        ordered = {}

        def place(name):
            bone = self.bones[name]
            if bone.parent and bone.parent not in ordered:
                place(bone.parent)
            bone.pivot = bone.pivot or ordered[bone.parent].pivot
            ordered[name] = bone

        for name in self.bones:
            place(name)
        self.bones = ordered

    def _add_slots(self):
        worn = [part for part in self.parts.values() if "loose" not in part.classes]
        if worn:
            cut = self.drawing.cut([(part.name, None) for part in worn], self.density, self.swaps)
            self.pictures = {part.name: picture for part, picture in zip(worn, cut)}
        slots = {}
        for part in worn:
            name, _, alternative = part.name.partition(".")
            bone = name.split("-")[0]
            slot = slots.setdefault(name, Slot(name, bone if bone in self.bones else "root", name, not part.hidden,
                                               part.classes))
            slot.pictures[alternative or "on"] = part.name
        self.slots = list(slots.values())

    def _add_cloth(self, line):
        options = line.options(stiff=0.12, flutter=2, limit=28)
        for name in line.arguments:
            tip = 2 * np.array(self.pictures[name].centre) - self.bones[name].pivot
            self.cloths.append(Cloth(name, tuple(tip), *_fabric(options), 0.13 * len(self.cloths)))

    def _add_ribbon(self, line):
        name, parent, start, end = line.arguments
        options = line.options(pieces=7, stiff=0.3, flutter=3, limit=11)
        start, end, count = np.array(point(start)), np.array(point(end)), int(options["pieces"])
        if parent not in self.bones:
            raise KeyError(parent)
        whole = {slot.name: slot for slot in self.slots}[name]
        strips = []
        for index, picture in enumerate(self.pictures[name].strips(start, end, count, STRIP_OVERLAP)):
            bone, strip = f"{name}{index or ''}", f"{name}/{index}"
            pivot, tip = (tuple(start + (end - start) * step / count) for step in (index, index + 2))
            self.bones[bone] = Bone(parent, pivot)
            self.pictures[strip] = picture
            self.cloths.append(Cloth(bone, tip, *_fabric(options), index / count))
            strips.append(Slot(strip, bone, name, whole.shown, whole.classes, {"on": strip}))
            parent = bone
        at = self.slots.index(whole)
        self.slots[at:at + 1] = reversed(strips)
