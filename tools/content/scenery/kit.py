"""What a chapter's scenery consists of, and the measures that its pictures share with the maps."""

from collections import namedtuple

VIEW_WIDTH, VIEW_HEIGHT = 1420, 800
COLUMN, STEP = 128, 32  # The grid of all ground.

SKY_WIDTH = 1800  # Still covers the view of a very wide window.
BAND_WIDTH = 2048
GROUND_COLUMNS = 4  # The ground picture repeats after this many.
GROUND_ABOVE, GROUND_BELOW = 40, 168  # How far it reaches from the line that units walk on.
SLOPES = {0: "flat", 1: "rise", -1: "fall", 2: "climb", -2: "dive"}  # By steps gained in one column.
WALL_WIDTH, WALL_HEIGHT = 72, 96
WALL_LIP = 8  # The part of a wall or corner picture that lies outside the ground.
LEDGE_WIDTH, LEDGE_HEIGHT = 256, 32
FOOTING = 12  # The part of a standing picture that is sunk into the ground.

SKY, FAR, NEAR = "beijin", "yuanjin", "zhongjin"

# `box` is the picture's left, top, width and height in the coordinates that `paint` draws in.
Picture = namedtuple("Picture", "name role box paint")


class Scenery:
    """The pictures of one place. Each is a function that paints a Canvas, marked with one of these decorators."""

    def __init__(self, name, soil, mote):
        self.name, self.soil = name, soil
        self.pictures = {"mote": Picture("mote", "mote", (-16, -16, 32, 32), lambda c: paint_mote(c, mote))}

    def path(self, picture):
        return f"scenery/{self.name}/{picture}.png"

    def with_role(self, role):
        return [picture for picture in self.pictures.values() if picture.role == role]

    def add(self, role, box):
        def register(paint):
            self.pictures[paint.__name__] = Picture(paint.__name__, role, box, paint)
            return paint
        return register

    def sky(self, paint):
        """The backmost picture. Here and in the bands y runs down from the top of the view; ground is near 600."""
        return self.add(SKY, (0, -20, SKY_WIDTH, 720))(paint)

    def band(self, layer, top, bottom):
        """A strip that repeats along a back layer. Keep it no taller than what it shows: all of it is drawn."""
        return self.add(layer, (0, top, BAND_WIDTH, bottom - top))

    def ground(self, paint):
        """Flat ground with its surface on y = 0, opaque to y = 80; slopes are sheared from it."""
        return self.add("ground", (0, -GROUND_ABOVE, GROUND_COLUMNS * COLUMN, GROUND_ABOVE + GROUND_BELOW))(paint)

    def wall(self, paint):
        """A left-facing step with its face on x = 0; it repeats downwards."""
        return self.add("wall", (-WALL_LIP, 0, WALL_WIDTH, WALL_HEIGHT))(paint)

    def corner(self, paint):
        """Where the surface turns down into that step, at the origin."""
        return self.add("corner", (-WALL_LIP, -GROUND_ABOVE, WALL_WIDTH, WALL_HEIGHT + GROUND_ABOVE))(paint)

    def ledge(self, paint):
        """A platform whose solid block runs from the origin to (256, 32)."""
        return self.add("ledge", (-8, -48, LEDGE_WIDTH + 16, LEDGE_HEIGHT + 96))(paint)

    def standing(self, role, width, height):
        """Stands on the origin: a `lamp`, `prop`, foreground `fringe`, `landmark`, or `lair` (a landmark seen only once)."""
        return self.add(role, (-width // 2, -height, width, height + FOOTING))

    def buried(self, width, height):
        """Something seen in the cut earth, around the origin."""
        return self.add("buried", (-width // 2, -height // 2, width, height))

    def hanging(self, width, height):
        """Foreground that hangs from the top of the map at the origin."""
        return self.add("hanging", (-width // 2, 0, width, height))


def paint_mote(c, colour):
    c.glow(0, 0, 16, colour, 0.8)
    c.disc(0, 0, 2.2, colour)
