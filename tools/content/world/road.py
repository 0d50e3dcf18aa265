"""The ground of one mission, read from phrases such as "flat 4 chest, rise 2, pit 2 spikes"."""

from dataclasses import dataclass

from job import ContentError
from scenery.kit import COLUMN, SLOPES, STEP, VIEW_HEIGHT

LOWEST, HIGHEST = 4 * STEP, 18 * STEP  # Lower ground hides behind the buttons; higher outruns the back layers.
PIT_DEPTH = 3 * STEP
JUMPABLE = 8 * STEP  # A higher wall needs a pad.
HEADROOM = 600  # A double jump and a hero.
GAINS = {name: steps * STEP for steps, name in SLOPES.items()}

# What a flat or a pit can hold, and the columns it needs. A platform stays clear of walls that must be jumped.
FEATURES = {"spikes": 1, "flame": 1, "turret": 1, "barricade": 1, "chest": 1, "coins": 2, "pad": 2,
            "ledge": 5, "loft": 5, "lift": 5, "ferry": 7}


@dataclass(frozen=True)
class Stretch:
    """Ground of one gradient, from (left, start) to (right, end)."""

    left: int
    right: int
    start: int
    end: int
    features: tuple = ()

    @property
    def width(self):
        return self.right - self.left

    @property
    def middle(self):
        return (self.left + self.right) // 2

    @property
    def flat(self):
        return self.start == self.end

    def height(self, x):
        return self.start + (self.end - self.start) * (min(max(x, self.left), self.right) - self.left) / self.width


class Road:
    def __init__(self, steps):
        self.stretches = []
        self.level = steps * STEP

    @property
    def length(self):
        return self.stretches[-1].right if self.stretches else 0

    def extend(self, text):
        """Lays more ground. Returns the new stretches."""
        first = len(self.stretches)
        for phrase in text.split(","):
            words = phrase.split()
            if len(words) < 2 or not words[1].isdigit() or words[0] not in (*GAINS, "up", "down", "pit"):
                raise ContentError(f'"{phrase.strip()}" is no kind of ground')
            self.lay(words[0], int(words[1]), tuple(words[2:]))
        return self.stretches[first:]

    def lay(self, kind, count, features):
        for feature in features:
            if kind not in ("flat", "pit") or FEATURES.get(feature, count + 1) > count:
                raise ContentError(f'"{kind} {count}" cannot hold "{feature}"')
        if kind in ("up", "down"):
            self.level += count * STEP * (1 if kind == "up" else -1)
            return
        start = self.level - PIT_DEPTH * (kind == "pit")
        stretch = Stretch(self.length, self.length + count * COLUMN, start, start + count * GAINS.get(kind, 0), features)
        if not all(LOWEST <= height <= HIGHEST for height in (stretch.start, stretch.end)):
            raise ContentError(f'"{kind} {count}" at x {stretch.left} leaves the heights {LOWEST} to {HIGHEST}')
        if self.stretches:
            check_joint(self.stretches[-1], stretch)
        self.stretches.append(stretch)
        self.level += stretch.end - stretch.start

    def within(self, left, right):
        return [stretch for stretch in self.stretches if stretch.right > left and stretch.left < right]

    def height(self, x, reach=1):
        """Where the feet of something that is `reach` wide on either side come to rest."""
        return max(stretch.height(edge) for stretch in self.within(x - reach, x + reach) for edge in (x - reach, x + reach))

    @property
    def ceiling(self):
        """The height of the map: the camera rises no further than play needs."""
        tops = [max(stretch.start, stretch.end) + 160 * bool({"ledge", "loft", "lift"} & set(stretch.features))
                for stretch in self.stretches]
        return max(VIEW_HEIGHT + 40, min(max(tops), HIGHEST) + HEADROOM)


def check_joint(before, after):
    """Refuses ground that a hero could not pass in both directions, or that would snag one."""
    rise = after.start - before.end
    if (rise or not (before.flat or after.flat)) and not (before.flat and after.flat):
        raise ContentError(f"the slope at x {after.left} needs level ground at both ends")
    if ("pad" in before.features) != (rise > JUMPABLE) or -rise > JUMPABLE:
        raise ContentError(f"at x {after.left}: a wall above {JUMPABLE} must rise from a pad, and a pad needs such a wall")
