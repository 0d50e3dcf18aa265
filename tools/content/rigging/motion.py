"""A clip in motion: keyed curves, then limbs that reach and cloth that lags. All arrays run over time."""

import math

import numpy as np

from . import keys

CLOTH_DAMPING = 0.62
FLUTTER_FRAMES = 44  # of one ripple in a wind of 1


def _angle(vectors):
    return np.degrees(np.arctan2(vectors[..., 1], vectors[..., 0]))


def _wrapped(degrees):
    return (degrees + 180) % 360 - 180


def _carried(matrices, points):
    return (matrices[:, :2, :2] @ np.asarray(points, float)[..., None])[..., 0] + matrices[:, :2, 2]


class Motion:
    def __init__(self, clip, figure, times):
        self.clip, self.figure, self.times = clip, figure, times
        self.curves = keys.curves(clip, figure, times)
        self._worlds = {}
        holds = {line.words[1]: line for line in figure.script.setup if line.verb in ("reach", "steady")}
        for line in holds.values():
            with line.blamed():
                (self._reach if line.verb == "reach" else self._steady)(*line.words[1:])

    def curve(self, name, prop):
        return self.curves.get((name, prop), np.full(len(self.times), keys.REST[prop]))

    def world(self, name):
        """Matrices from a bone's space, whose origin is its pivot, to the drawing's."""
        if name not in self._worlds:
            turn = np.radians(self.curve(name, "turn"))
            local = np.tile(np.eye(3), (len(turn), 1, 1))
            local[:, :2, 0] = np.stack([np.cos(turn), np.sin(turn)], 1) * self.curve(name, "scaleX")[:, None]
            local[:, :2, 1] = np.stack([-np.sin(turn), np.cos(turn)], 1) * self.curve(name, "scaleY")[:, None]
            local[:, :2, 2] = self.figure.offset(name) + self._shift(name)
            parent = self.figure.bones[name].parent
            self._worlds[name] = self.world(parent) @ local if parent else local
        return self._worlds[name]

    def path(self, name, drawn):
        """Where a bone carries a point of the drawing."""
        return _carried(self.world(name), np.subtract(drawn, self.figure.bones[name].pivot))

    def heading(self, name):
        """A bone's turn with those of all above it."""
        return self.curve(name, "turn") + self.heading(self.figure.bones[name].parent) if name else 0

    def let_cloth_lag(self):
        """Needs one sample a frame."""
        winds = self.clip.lines("wind")
        wind = float(winds[-1].words[1]) if winds else 1.0
        ripples = self.clip.frames * math.sqrt(wind) / FLUTTER_FRAMES
        ripples = max(1, round(ripples)) if self.clip.loop else ripples
        for cloth in self.figure.cloths:
            ripple = np.sin(2 * np.pi * (ripples * self.times / self.clip.frames - cloth.phase))
            self._set(cloth.bone, "turn", self.curve(cloth.bone, "turn") + self._lag(cloth))
            self._set(cloth.bone, "turn", self.curve(cloth.bone, "turn") + ripple * cloth.flutter * math.sqrt(wind))

    def _lag(self, cloth):
        """The tip hangs on a damped spring from where the pose would put it."""
        pivots, goals = self.world(cloth.bone)[:, :2, 2], self.path(cloth.bone, cloth.tip)
        targets = (goals[:, 0] + 1j * goals[:, 1]).tolist()
        tip, speed, tips = targets[0], 0, []
        for target in (targets[:-1] * 2 if self.clip.loop else []) + targets:
            speed = speed * CLOTH_DAMPING + (target - tip) * cloth.stiffness
            tip += speed
            tips.append((tip.real, tip.imag))
        lag = _wrapped(_angle(np.array(tips[-len(targets):]) - pivots) - _angle(goals - pivots))
        return cloth.limit * np.sin(np.radians(lag))

    def _shift(self, name):
        return np.stack([self.curve(name, "x"), self.curve(name, "y")], 1)

    def _set(self, name, prop, values):
        self.curves[name, prop] = values
        stale = {name}
        for each, bone in self.figure.bones.items():
            if bone.parent in stale:
                stale.add(each)
        self._worlds = {each: world for each, world in self._worlds.items() if each not in stale}

    def _steady(self, name, anchor, weight=1):
        inherited = self.heading(self.figure.bones[name].parent) - self.heading(anchor)
        self._set(name, "turn", self.curve(name, "turn") - inherited * weight)

    def _reach(self, end, anchor, bend=None):
        """Bends the two bones above `end` so that it stays where `anchor` carries it."""
        bones = self.figure.bones
        lower = bones[end].parent
        upper = bones[lower].parent
        first, second = self.figure.offset(lower), self.figure.offset(end)
        a, b = np.hypot(*first), np.hypot(*second)
        if min(a, b) < 1:
            return  # the plan has this limb and the drawing does not
        target = _carried(self.world(anchor), np.subtract(bones[end].pivot, bones[anchor].pivot) + self._shift(end))
        target = _carried(np.linalg.pinv(self.world(bones[upper].parent)), target)
        target -= self.figure.offset(upper) + self._shift(upper)
        distance = np.clip(np.hypot(*target.T), abs(a - b) + 0.01, a + b - 0.01)
        side = {"forward": 1, "back": -1, None: 1 if first[0] * second[1] >= first[1] * second[0] else -1}[bend]
        opening = side * np.degrees(np.arccos((a * a + distance**2 - b * b) / (2 * a * distance)))
        fold = side * (180 - np.degrees(np.arccos((a * a + b * b - distance**2) / (2 * a * b))))
        solved = {upper: np.unwrap(_wrapped(_angle(target) - opening - _angle(first)), period=360),
                  lower: fold - _wrapped(_angle(second) - _angle(first))}
        hold = self.curve(end, "hold")
        for name, turn in solved.items():
            self._set(name, "turn", turn * hold + self.curve(name, "turn") * (1 - hold))
        for prop in "xy":
            self._set(end, prop, np.zeros(len(hold)))
        self._steady(end, anchor, hold)
