"""From the key lines of a clip to curves. A channel is (bone or slot name, property)."""

import re

import numpy as np

BONE_REST = {"x": 0.0, "y": 0.0, "turn": 0.0, "scaleX": 1.0, "scaleY": 1.0, "hold": 1.0}
SLOT_REST = {"red": 1.0, "green": 1.0, "blue": 1.0, "alpha": 1.0, "picture": None}
REST = BONE_REST | SLOT_REST

# How a key is approached. Without one of these, a curve flows through the key.
EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t)**2,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "snap": lambda t: 1 - (1 - t)**4,
    "back": lambda t: 1 + 2.7 * (t - 1)**3 + 1.7 * (t - 1)**2,
    "step": np.floor,
}


def colour(text):
    return [byte / 255 for byte in bytes.fromhex(text.lstrip("#"))]


def change(word, line, figure):
    """The channels that one word such as `arm=-40` or `hip+0,4` sets."""
    match = re.fullmatch(r"([\w-]+)([=+*!:%#])(.+)", word)
    if not match:
        raise ValueError(f"{word} is neither a pose nor a change")
    name, sign, text = match.groups()
    slots = {slot.part: slot for slot in figure.slots}
    known = name in (figure.bones if sign in "=+*!" else slots)
    if known and sign == ":":
        known = text == "off" or text in slots[name].pictures
    if not known:
        if line.shared:
            return {}
        raise KeyError(word)
    if sign == ":":
        values = {"picture": text}
    elif sign == "#":
        values = dict(zip(("red", "green", "blue"), colour(text), strict=True))
    elif sign == "+":
        values = dict(zip("xy", (float(number) * line.size for number in text.split(",")), strict=True))
    elif sign == "*":
        values = {"scaleX": float(text.split(",")[0]), "scaleY": float(text.split(",")[-1])}
    else:
        prop, unit = {"=": ("turn", 1), "!": ("hold", 1), "%": ("alpha", 0.01)}[sign]
        values = {prop: float(text) * unit}
    return {(name, prop): value for prop, value in values.items()}


def _apply(pose, words, line, figure):
    with line.blamed():
        for word in words:
            if word == "rest":
                pose.update({channel: REST[channel[1]] for channel in pose})
            elif word in figure.script.poses:
                for definition in figure.script.poses[word]:
                    _apply(pose, definition.words, definition, figure)
            elif word not in EASES:
                pose.update(change(word, line, figure))


def _slopes(frames, values, loop):
    """Slopes at the keys that never carry a curve past its neighbours."""
    steps = np.diff(values, axis=0) / np.diff(frames)[:, None]
    before = np.vstack([steps[-1:] * loop, steps])
    after = np.vstack([steps, steps[:1] * loop])
    onward = before * after > 0
    return np.where(onward, 2 * before * after / np.where(onward, before + after, 1), 0)


def _between(frames, values, eases, loop, times):
    result = np.where(times[:, None] < frames[0], values[0], values[-1])
    if len(frames) == 1:
        return result
    slopes = _slopes(frames, values, loop)
    for index in range(len(frames) - 1):
        length = frames[index + 1] - frames[index]
        inside = (times >= frames[index]) & (times < frames[index + 1])
        t = ((times[inside] - frames[index]) / length)[:, None]
        ease = eases[index + 1]
        result[inside] = values[index] + (values[index + 1] - values[index]) * EASES[ease or "smooth"](t)
        if not ease:
            result[inside] += length * t * (1 - t) * (slopes[index] * (1 - t) - slopes[index + 1] * t)
    return result


def _layer(lines, clip, figure, times):
    keys, pose = {}, {}
    for line in lines:
        _apply(pose, line.words[1:], line, figure)
        keys[line.frame(line.verb)] = (dict(pose), next((word for word in line.words if word in EASES), None))
    if clip.loop:
        keys.setdefault(clip.frames, keys[min(keys)])
    frames = np.array(sorted(keys), float)
    poses, eases = zip(*(keys[frame] for frame in sorted(keys)))
    numeric = [channel for channel in pose if channel[1] != "picture"]
    values = np.array([[each.get(channel, REST[channel[1]]) for channel in numeric] for each in poses])
    curves = dict(zip(numeric, _between(frames, values, eases, clip.loop, times).T))
    current = np.maximum(np.searchsorted(frames, times, "right") - 1, 0)
    for channel in pose.keys() - numeric:
        curves[channel] = [poses[index].get(channel) for index in current]
    return curves


def _wave(line, figure, cycle):
    cycles, phase, *words = line.words[1:]
    swing = np.sin(2 * np.pi * (float(cycles) * cycle - float(phase)))
    for word in words:
        for channel, value in change(word, line, figure).items():
            yield channel, (value - REST[channel[1]]) * swing


def _gait(line, figure, cycle):
    stride, lift, contact = (float(word) for word in line.arguments)
    for word in line.words[4:]:
        for (foot, _), phase in change(word, line, figure).items():
            step = (cycle - phase) % 1
            air = np.clip((step - contact) / (1 - contact), 0, 1)
            # The foot trails a little after it lifts, and reaches a little past where it lands.
            swing = EASES["smooth"](air) - 0.5 - 0.22 * np.sin(2 * np.pi * air)
            yield (foot, "x"), np.where(step < contact, 0.5 - step / contact, swing) * stride * line.size
            yield (foot, "y"), -np.sin(np.pi * air**0.8) * lift * line.size


def curves(clip, figure, times):
    """Every channel the clip touches, sampled at `times` (in frames)."""
    result = {}
    for lines in filter(None, clip.layers):
        result.update(_layer(lines, clip, figure, times))
    for verb, additions in (("wave", _wave), ("gait", _gait)):
        for line in clip.lines(verb):
            with line.blamed():
                for channel, addition in additions(line, figure, times / clip.frames):
                    result[channel] = result.get(channel, REST[channel[1]]) + addition
    return result
