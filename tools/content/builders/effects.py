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


def jobs():
    for path in sorted(EFFECTS.glob("*.svg")):
        yield Job(str(path), build_effect, (path,), [path, LIBRARY, pictures.PALETTE])


def library():
    """The pictures that rigs spawn, each moved back to the origin."""
    defs = ET.Element(f"{SVG}defs")
    for element in parse_xml(LIBRARY):
        element.attrib.pop("transform", None)
        defs.append(element)
    return defs


def copies(element, values, chance):
    """The values of the expressions in each copy of an element."""
    if "data-copies" not in element.attrib:
        return [values]
    return [{**values, "i": index, "a": chance.random(), "b": chance.random(), "c": chance.random()}
            for index in range(int(element.get("data-copies")))]


def posed(element, values, chance):
    result = ET.Element(element.tag, {name: substitute(text, values) for name, text in element.attrib.items()})
    result.extend(posed(child, own, chance) for child in element for own in copies(child, values, chance))
    return result


def build_effect(out, path):
    root = pictures.read_drawing(path)
    if not (root.get("data-frames") and root.get("viewBox")):
        raise ContentError("an effect needs data-frames and a viewBox")
    count, density = int(root.get("data-frames")), float(root.get("data-density", DEFAULT_DENSITY))
    shared, frames = library(), {}
    for index in range(count):
        time = index / count
        # The same seed for every frame, so that each copy keeps its course.
        frame = posed(root, {"n": index + 1, "t": time, "e": 1 - (1 - time)**3}, random.Random(path.stem))
        frame.append(shared)
        frames[f"{path.stem}_{index + 1:02}.png"] = pictures.bled(pictures.render(frame, density))
    pictures.save_sheet(out, f"effect/{path.stem}.plist", frames, density)
