"""Reads the descriptions in content/chapters/ (docs/stages.md)."""

import re
from dataclasses import dataclass
from pathlib import Path

from documents import parse_xml
from job import ContentError
from scenery.kit import COLUMN, VIEW_WIDTH
from scenery.places import PLACES

from .road import Road

FOLDER = Path("chapters")
PROLOGUE, STORY, SPECIAL = (0,), (1, 2, 3), (4,)
DIFFICULTIES = {"prologue": PROLOGUE, "story": STORY, "special": SPECIAL}
AUTO_SCROLL = "4"


@dataclass(frozen=True)
class Wave:
    monsters: list  # Ids, there from the start.
    ambush: list  # Ids, hidden until the hero comes near.
    last: int  # The monster that one of them leaves behind, or 0.


@dataclass(frozen=True)
class Section:
    """A stretch of road to walk or, when it has waves, an arena that is closed until they are beaten."""

    left: int
    right: int
    waves: list


@dataclass(frozen=True)
class Mission:
    key: str  # Names the map, and seeds everything that is scattered on it.
    road: Road
    sections: list
    rules: dict  # The attributes of a special mode.
    exits: bool  # Ends at a door and not with its last wave.

    @property
    def layout(self):
        return f"zub/Map/{self.key}.zub"


@dataclass(frozen=True)
class Stage:
    number: int
    attributes: dict  # The stage's own over its chapter's.
    missions: list

    def __getitem__(self, name):
        if name not in self.attributes:
            raise ContentError(f'stage {self.attributes.get("name")} has no "{name}"')
        return self.attributes[name]

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    @property
    def place(self):
        return PLACES[self["scenery"]]

    @property
    def light(self):
        return self.get("light", "#ffffff")


@dataclass(frozen=True)
class Chapter:
    number: int
    name: str
    difficulties: tuple
    stages: list


def read_wave(text):
    wave = {"": [], "?": [], ">": []}
    for word in text.split():
        match = re.fullmatch(r"([?>]?)(\d+)(?:x(\d+))?", word)
        if not match:
            raise ContentError(f'"{word}" is no group of monsters')
        wave[match[1]] += [int(match[2])] * int(match[3] or 1)
    if not wave[""]:
        raise ContentError(f'the wave "{text.strip()}" has nobody in sight')
    return Wave(wave[""], wave["?"], wave[">"][0] if wave[">"] else 0)


def check_arena(stretches):
    """Monsters can neither jump nor ride, so an arena holds nothing that could part them from the hero."""
    if stretches[-1].right - stretches[0].left <= VIEW_WIDTH:
        raise ContentError(f"the arena at x {stretches[0].left} needs {VIEW_WIDTH // COLUMN + 1} columns or more")
    if any(before.end != after.start for before, after in zip(stretches, stretches[1:])):
        raise ContentError(f"the arena at x {stretches[0].left} has a step")
    if {feature for stretch in stretches for feature in stretch.features} - {"spikes", "flame", "turret", "coins"}:
        raise ContentError(f"the arena at x {stretches[0].left} may hold only spikes, flames, turrets and coins")


def read_mission(element, key, last):
    road, sections = Road(int(element.get("height", 6))), []
    for child in element:
        stretches = road.extend(child.get("ground", ""))
        waves = [read_wave(text) for text in child.get("waves", "").split("/")] if child.tag == "Fight" else []
        if waves:
            check_arena(stretches)
        sections.append(Section(stretches[0].left, road.length, waves))
    if road.length <= VIEW_WIDTH:
        raise ContentError("the road is no longer than the view")
    rules = {name: value for name, value in element.items() if name != "height"}
    exits = not sections[-1].waves
    if exits and not (road.stretches[-1].flat and road.stretches[-1].width >= 4 * COLUMN):
        raise ContentError("the exit door needs four flat columns at the end of the road")
    if exits and last and rules.get("specialType") != AUTO_SCROLL:
        raise ContentError("a stage ends with a fight")
    return Mission(key, road, sections, rules, exits)


def read_stage(element, number, chapter, prefix):
    attributes = {**chapter.attrib, **element.attrib}
    missions = [read_mission(child, f"{prefix}_{number}_{index}", index == len(element))
                for index, child in enumerate(element, 1)]
    if missions:
        place = PLACES.get(attributes.get("scenery"))
        if not place or attributes.get("landmark") not in [picture.name for picture in place.with_role("landmark") + place.with_role("lair")]:
            raise ContentError("its scenery has no such landmark")
    return Stage(number, attributes, missions)


def read_chapter(path):
    root, stages = parse_xml(path), []
    for number, element in enumerate(root, 1):
        try:
            stages.append(read_stage(element, number, root, path.stem))
        except ContentError as error:
            raise ContentError(f"{path}: stage {element.get('name')}: {error}") from None
    return Chapter(int(root.get("id")), root.get("name"), DIFFICULTIES[root.get("kind", "story")], stages)


def sources():
    return sorted(FOLDER.glob("*.xml"))


def read_chapters():
    return sorted((read_chapter(path) for path in sources()), key=lambda chapter: chapter.number)
