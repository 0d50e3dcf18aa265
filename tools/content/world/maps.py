"""Lays a place's pictures along a road: the layout of one map."""

import math
import random
import xml.etree.ElementTree as ET

from scenery import kit
from scenery.kit import COLUMN, VIEW_HEIGHT, VIEW_WIDTH

# The share of the camera's movement, across and up, that a back layer follows.
PARALLAX = {kit.FAR: (0.2, 0.12), kit.NEAR: (0.45, 0.3)}
SKY_RISE = 20


def layer_sizes(road):
    spare = (road.length - VIEW_WIDTH, road.ceiling - VIEW_HEIGHT)
    sizes = {layer: (round(VIEW_WIDTH + across * spare[0]), round(VIEW_HEIGHT + up * spare[1]))
             for layer, (across, up) in PARALLAX.items()}
    sky = (min(kit.SKY_WIDTH, round(VIEW_WIDTH + 0.05 * spare[0])), VIEW_HEIGHT + min(SKY_RISE, round(0.05 * spare[1])))
    return {kit.SKY: sky, **sizes}


def shaded(light):
    """The tint of what stands just behind the road: a little darker than the fighters, so that they stand out."""
    return "#" + "".join(f"{round((int(light[at:at + 2], 16) + 255) / 2 * share):02x}" for at, share in ((1, 0.8), (3, 0.8), (5, 0.88)))


class MapWriter:
    def __init__(self, stage, mission):
        self.stage, self.mission, self.place, self.road = stage, mission, stage.place, mission.road
        self.chance = random.Random(mission.key)
        self.root = ET.Element("Layout")
        self.layers = {name: ET.SubElement(self.root, "Node", name=name)
                       for name in (kit.SKY, kit.FAR, kit.NEAR, "dibiao", "land", "qianjin")}
        self.taken = []  # Spans of ground that something already stands on.

    def write(self):
        self.add_back_layers()
        self.add_landmarks()
        self.add_lamps()
        self.add_props()
        self.add_soil()
        self.add_surface()
        self.add_walls()
        self.add_foreground()
        return self.root

    def sprite(self, layer, picture, x, y, anchor="0,0", **attributes):
        ET.SubElement(self.layers[layer], "Sprite", image=self.place.path(picture), pos=f"{x:.0f},{y:.0f}", anchor=anchor,
                      **{name: str(value).lower() for name, value in attributes.items() if value})

    def add_back_layers(self):
        tint = self.stage.get("light")
        sizes = layer_sizes(self.road)
        sky = self.place.pictures["sky"].box
        self.sprite(kit.SKY, "sky", 0, VIEW_HEIGHT - sky[1] - sky[3], tint=tint)
        for layer in PARALLAX:
            shift = self.chance.randrange(kit.BAND_WIDTH)
            for band in self.place.with_role(layer):
                _, top, _, height = band.box
                for x in range(-shift, max(sizes[layer][0], kit.SKY_WIDTH), kit.BAND_WIDTH):
                    self.sprite(layer, band.name, x, VIEW_HEIGHT - top - height, tint=tint)

    # What stands behind the road

    def level_spans(self, left, right):
        """Level ground without traps, widest first."""
        spans = [stretch for stretch in self.road.within(left, right) if stretch.flat and not stretch.features]
        return sorted(spans, key=lambda stretch: -stretch.width)

    def stand(self, picture, x, half):
        """Puts a picture on the ground at x if `half` to either side of it is level and free."""
        below = self.road.within(x - half, x + half)
        if not below or any(not stretch.flat or stretch.features or stretch.start != below[0].start for stretch in below):
            return False
        if any(left < x + half and x - half < right for left, right in self.taken):
            return False
        self.taken.append((x - half, x + half))
        self.sprite("dibiao", picture.name, x, below[0].start - kit.FOOTING, "0.5,0",
                    tint=None if picture.role == "lamp" else shaded(self.stage.light),
                    flipX=picture.role == "prop" and self.chance.random() < 0.5)
        return True

    def add_landmarks(self):
        """The stage's own landmark stands in its last arena, and another of the place's in its first."""
        if self.mission.exits:
            self.taken.append((self.road.length - 3 * COLUMN, self.road.length))
        own = self.place.pictures[self.stage["landmark"]]
        others = [picture for picture in self.place.with_role("landmark") if picture is not own]
        sections = [section for section in self.mission.sections if section.waves] or self.mission.sections
        chosen = {0: self.chance.choice(others)} if self.mission is self.stage.missions[0] else {}
        if self.mission is self.stage.missions[-1]:
            chosen[len(sections) - 1] = own
        for index, picture in chosen.items():
            section = sections[index]
            any(self.stand(picture, span.middle, min(picture.box[2] // 2, 2 * COLUMN) - 8)
                for span in self.level_spans(section.left, section.right))

    def add_lamps(self):
        lamp = self.place.pictures["lamp"]
        for start in range(COLUMN + 40, self.road.length, 11 * COLUMN):
            any(self.stand(lamp, x, 70) for x in range(start, start + 5 * COLUMN, COLUMN // 2))

    def add_props(self):
        props, queue = self.place.with_role("prop"), []
        x = 60
        while x < self.road.length:
            queue = queue or self.chance.sample(props, len(props))
            if self.stand(queue[-1], x, queue[-1].box[2] * 0.42):
                queue.pop()
                x += self.chance.randrange(160, 380)
            x += 40

    # The ground itself

    def add_soil(self):
        for stretch in self.road.stretches:
            ET.SubElement(self.layers["dibiao"], "Color", color=self.place.soil + "ff", pos=f"{stretch.left},0",
                          size=f"{stretch.width},{min(stretch.start, stretch.end) - 2}")
            if not stretch.flat:
                for x in range(stretch.left, stretch.right, COLUMN):
                    low, base = min(stretch.height(x), stretch.height(x + COLUMN)), min(stretch.start, stretch.end)
                    ET.SubElement(self.layers["dibiao"], "Color", color=self.place.soil + "ff", pos=f"{x},{base - 4}",
                                  size=f"{COLUMN},{low - base + 2:g}")
        finds = []
        for x in range(COLUMN, self.road.length, 220):
            top = min(min(stretch.start, stretch.end) for stretch in self.road.within(x - 130, x + 130)) - 180
            finds += [(self.chance.choice(self.place.with_role("buried")).name, x + self.chance.randrange(-40, 40),
                       y - self.chance.randrange(50)) for y in range(top, 0, -150) if self.chance.random() < 0.7]
        for picture, x, y in sorted(finds):
            self.sprite("dibiao", picture, x, y, "0.5,0.5", flipX=self.chance.random() < 0.5)

    def add_surface(self):
        tiles = []
        for stretch in self.road.stretches:
            slope = kit.SLOPES[(stretch.end - stretch.start) * COLUMN // stretch.width // kit.STEP]
            for x in range(stretch.left, stretch.right, COLUMN):
                low = min(stretch.height(x), stretch.height(x + COLUMN))
                tiles.append((f"{slope}{x // COLUMN % kit.GROUND_COLUMNS}", x, low - kit.GROUND_BELOW))
        for tile in sorted(tiles):  # Like pictures in a row are drawn in one batch.
            self.sprite("dibiao", *tile)

    def add_walls(self):
        pieces = []
        for before, after in zip(self.road.stretches, self.road.stretches[1:]):
            low, high = sorted((before.end, after.start))
            if low == high:
                continue
            faces_right = before.end == high
            x = after.left - (kit.WALL_WIDTH - kit.WALL_LIP if faces_right else kit.WALL_LIP)
            count = math.ceil((high - low) / kit.WALL_HEIGHT)
            pieces += [(0, "wall", x, high - kit.WALL_HEIGHT * index, faces_right) for index in range(1, count + 1)]
            pieces += [(1, "wall_foot", x, high - kit.WALL_HEIGHT * (count + 1), faces_right),
                       (2, "corner", x, high - kit.WALL_HEIGHT, faces_right)]
        for _, picture, x, y, flip in sorted(pieces):
            self.sprite("dibiao", picture, x, y, flipX=flip)

    def scatter(self, least, most):
        x = self.chance.randrange(most // 2)
        while x < self.road.length:
            yield x
            x += self.chance.randrange(least, most)

    def add_foreground(self):
        for x in self.scatter(60, 220):
            self.sprite("qianjin", "mote", x, self.road.height(x) + self.chance.randrange(20, 420), "0.5,0.5",
                        scale=f"{self.chance.uniform(0.6, 1.3):.2f}")
        for fringe in self.place.with_role("fringe"):
            for x in self.scatter(600, 1100):
                self.sprite("qianjin", fringe.name, x, -kit.FOOTING, "0.5,0")
        for hanging in self.place.with_role("hanging"):
            for x in self.scatter(1100, 1900):
                self.sprite("qianjin", hanging.name, x, self.road.ceiling, "0.5,1", flipX=self.chance.random() < 0.5)
