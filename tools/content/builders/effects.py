"""Frame effects: effects/NAME.svg, drawn once for each of its frames, becomes the sheet effect/NAME.plist."""

import random
import xml.etree.ElementTree as ET
from pathlib import Path

import pictures
from documents import parse_xml
from formulas import substitute
from job import ContentError, Job
from pictures import SVG
from rigging.compiler import LIBRARY

EFFECTS = Path("effects")
DEFAULT_DENSITY = 1.25
VARY = "data-vary-"


def jobs():
    for path in sorted(EFFECTS.glob("*.svg")):
        yield Job(str(path), build_effect, (path,), [path, LIBRARY, pictures.PALETTE])


def library():
    """The pictures that rigs spawn, each moved back to the origin, and what they are made of."""
    root = parse_xml(LIBRARY)
    parts = [element for element in root if element.get("id")]
    for part in parts:
        part.attrib.pop("transform", None)
    return [*root.find(f"{SVG}defs"), *parts]


def moment(index, count):
    """The values of the expressions in one frame."""
    time = index / count
    return {"n": index + 1, "t": time, "e": 1 - (1 - time)**3}


def copies(element, values, chance):
    """The values of the expressions in each copy of an element."""
    if "data-copies" not in element.attrib:
        return [values]
    return [{**values, "i": index, "a": chance.random(), "b": chance.random(), "c": chance.random()}
            for index in range(int(element.get("data-copies")))]


def varied(element, values):
    return {name.removeprefix(VARY): substitute(text, values) for name, text in element.items() if name.startswith(VARY)}


def posed(element, values, chance):
    result = ET.Element(element.tag, element.attrib | varied(element, values))
    result.extend(posed(child, own, chance) for child in element for own in copies(child, values, chance))
    return result


def set_still(root):
    """Writes an early frame into the plain attributes, which are all that a drawing program reads."""
    count = int(root.get("data-frames"))
    values = moment(count // 3, count) | {"i": 0, "a": 0.5, "b": 0.5, "c": 0.5}
    for element in root.iter():
        element.attrib.update(varied(element, values))


def build_effect(out, path):
    root = pictures.read_drawing(path, library())
    if not (root.get("data-frames") and root.get("viewBox")):
        raise ContentError("an effect needs data-frames and a viewBox")
    count, density = int(root.get("data-frames")), float(root.get("data-density", DEFAULT_DENSITY))
    frames = {}
    for index in range(count):
        # The same seed for every frame, so that each copy keeps its course.
        frame = posed(root, moment(index, count), random.Random(path.stem))
        frames[f"{path.stem}_{index + 1:02}.png"] = pictures.bled(pictures.render(frame, density))
    pictures.save_sheet(out, f"effect/{path.stem}.plist", frames, density)
