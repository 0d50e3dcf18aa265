"""Writes sampled motion as a skeleton file (docs/formats.md): y turns upward and samples become few keys."""

from collections import Counter

import numpy as np

from . import keys

ATTACK_SLOT = "gongjikuang"
FILE_EASES = ("linear", "in", "out", "smooth")
BONE_PROPERTIES = ("x", "y", "turn", "scaleX", "scaleY")
TOLERANCE = {"x": 0.25, "y": 0.25, "turn": 0.35, "scaleX": 0.006, "scaleY": 0.006}
COLOUR_TOLERANCE = 0.015


def _rounded(value, digits=3):
    value = round(float(value), digits)
    return int(value) if value == int(value) else value


def fewest_keys(samples, tolerance):
    """Keys [frame, value] or [frame, value, ease] that stay within `tolerance` of one sample a frame."""
    result = [[0, _rounded(samples[0])]]

    def cover(first, last):
        piece = samples[first:last + 1]
        t = np.arange(len(piece)) / (last - first)
        errors = [abs(piece[0] + (piece[-1] - piece[0]) * keys.EASES[ease](t) - piece) for ease in FILE_EASES]
        for ease, error in zip(FILE_EASES, errors):
            if error.max() <= tolerance:
                result.append([last, _rounded(piece[-1])] + [ease] * (ease != "linear"))
                return
        worst = first + int(errors[0].argmax())
        cover(first, worst)
        cover(worst, last)

    if np.ptp(samples) > tolerance:
        cover(0, len(samples) - 1)
    return result


class Skeleton:
    def __init__(self):
        self.pictures = {}
        self._bones, self._slots, self._shapes, self._animations = {}, {}, {}, {}

    def add_bone(self, name, parent, offset=(0, 0)):
        self._bones[name] = {"name": name, "at": [_rounded(offset[0]), _rounded(-offset[1])]}
        if parent:
            self._bones[name]["parent"] = parent

    def add_slot(self, name, bone, shape=None, additive=False, depth=0):
        """Slots draw by depth, then in order of adding."""
        extras = {"shape": shape, "additive": additive}
        self._slots[name] = depth, {"name": name, "bone": bone} | {key: value for key, value in extras.items() if value}

    def add_box(self, name, box, pivot=(0, 0)):
        left, top, right, bottom = box
        rect = (left - pivot[0], pivot[1] - bottom, right - left, bottom - top)
        self._shapes[name] = {"name": name, "rect": [_rounded(number, 2) for number in rect]}

    def add_picture(self, name, picture, pivot):
        self.add_box(name, picture.box, pivot)
        self._shapes[name]["picture"] = name
        self.pictures[name] = picture

    def add_animation(self, name, frames, events=()):
        self._animations[name] = {"frames": frames, "events": [list(event) for event in events], "bones": {}, "slots": {}}

    def add_curve(self, animation, name, prop, samples):
        tolerance = TOLERANCE.get(prop, COLOUR_TOLERANCE)
        if abs(samples - keys.REST[prop]).max() > tolerance:
            tracks = self._animations[animation]["bones" if prop in BONE_PROPERTIES else "slots"].setdefault(name, {})
            tracks[prop] = fewest_keys(-samples if prop == "y" else samples, tolerance)

    def add_shapes(self, animation, slot, shapes):
        """`shapes` has a name, or None, for each frame."""
        before = [self._slots[slot][1].get("shape")] + shapes
        changes = [[frame, shape] for frame, shape in enumerate(shapes) if shape != before[frame]]
        if changes:
            self._animations[animation]["slots"].setdefault(slot, {})["shape"] = changes

    def add_sprites(self, animation, sprites):
        """Each takes a bone and a slot from a pool that all animations share."""
        taken = Counter()
        for sprite in sprites:
            pool = ("back" if sprite.behind else "front") + ("Light" if sprite.additive else "")
            name = f"{pool}/{taken[pool]}"
            taken[pool] += 1
            self.add_bone(name, "stage")
            self.add_slot(name, name, None, sprite.additive, (-3 if sprite.behind else 1) + sprite.additive)
            self.add_shapes(animation, name, [sprite.picture if alive else None for alive in sprite.alive])
            for prop, samples in sprite.curves.items():
                self.add_curve(animation, name, prop, samples)

    def add_hits(self, animation, hits):
        shapes = [None] * (self._animations[animation]["frames"] + 1)
        for index, (first, last, box) in enumerate(hits):
            self.add_slot(ATTACK_SLOT, "stage")
            self.add_box(f"{animation}/hit{index}", box)
            shapes[first:last + 1] = [f"{animation}/hit{index}"] * len(shapes[first:last + 1])
        if any(shapes):
            self.add_shapes(animation, ATTACK_SLOT, shapes)

    def document(self):
        return {"bones": list(self._bones.values()), "shapes": list(self._shapes.values()),
                "slots": [slot for _, slot in sorted(self._slots.values(), key=lambda entry: entry[0])],
                "animations": self._animations}
