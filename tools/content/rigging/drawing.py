"""The parts of a rig's SVG, cut out as pictures."""

import copy
import math
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import numpy as np
from PIL import Image

import pictures
from job import ContentError
from pictures import SVG

from .script import point

SURVEY_DENSITY = 0.25


@dataclass
class Picture:
    image: Image.Image
    left: float  # where the image lies in the drawing
    top: float
    density: float  # pixels per drawing unit

    @property
    def box(self):
        return (self.left, self.top, self.left + self.image.width / self.density,
                self.top + self.image.height / self.density)

    @property
    def centre(self):
        left, top, right, bottom = self.box
        return (left + right) / 2, (top + bottom) / 2

    def trimmed(self):
        """Cropped to its ink and one clear pixel, which keeps the edge smooth when the picture turns."""
        left, top, right, bottom = self.image.getchannel("A").getbbox() or (0, 0, 1, 1)
        return Picture(self.image.crop((left - 1, top - 1, right + 1, bottom + 1)),
                       self.left + (left - 1) / self.density, self.top + (top - 1) / self.density, self.density)

    def strips(self, start, end, count, overlap):
        """Cut across the line from start to end; each strip reaches back under the one before it."""
        rows, columns = np.mgrid[:self.image.height, :self.image.width] / self.density
        length = math.dist(start, end)
        along = ((columns + self.left - start[0]) * (end[0] - start[0]) +
                 (rows + self.top - start[1]) * (end[1] - start[1])) / length
        for index in range(count):
            low = index * length / count - overlap if index else -math.inf
            high = (index + 1) * length / count + overlap if index < count - 1 else math.inf
            pixels = np.array(self.image)
            pixels[(along < low) | (along > high), 3] = 0
            yield Picture(Image.fromarray(pixels), self.left, self.top, self.density).trimmed()


@dataclass
class Part:
    name: str
    pivot: tuple
    classes: list
    hidden: bool
    density: float  # 0 for the rig's


def recoloured(text, swaps):
    for old, new in swaps.items():
        text = text.replace(old, new)
    return text


class Drawing:
    def __init__(self, path):
        try:
            self._root = pictures.read_drawing(path)
            self._view = [float(number) for number in self._root.attrib["viewBox"].split()]
            self.parts = {
                element.get("id"):
                Part(element.get("id"),
                     element.get("data-pivot") and point(element.get("data-pivot")),
                     element.get("class", "").split(), element.get("display") == "none",
                     float(element.get("data-density", 0)))
                for element in self._root if element.get("id") and not element.tag.endswith(("defs", "style"))
            }
        except (OSError, KeyError, ValueError) as fault:
            raise ContentError(f"{path}: cannot be read as an SVG with a viewBox ({fault})") from fault

    def cut(self, wanted, density, swaps):
        """A picture for each (part name, value of currentColor). A rough first pass finds where each part lies."""
        if not wanted:
            return []
        rough = self._render([(name, colour, self._view, SURVEY_DENSITY) for name, colour in wanted], swaps)
        margin = 1 / SURVEY_DENSITY
        cells = []
        for (name, colour), picture in zip(wanted, rough):
            left, top, right, bottom = picture.box
            view = (left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin)
            cells.append((name, colour, view, self.parts[name].density or density))
        return self._render(cells, swaps)

    def photograph(self, centre, side, pixels):
        """A square of the assembled figure."""
        page = copy.deepcopy(self._root)
        page.attrib.update(width=str(pixels), height=str(pixels),
                           viewBox=f"{centre[0] - side / 2} {centre[1] - side / 2} {side} {side}")
        return pictures.render(page)

    def _render(self, cells, swaps):
        """Draws all cells on one tall page, since starting the renderer costs more than drawing."""
        page = ET.Element(SVG + "svg", {name: value for name, value in self._root.items() if name != "viewBox"})
        stock = ET.SubElement(page, SVG + "defs")
        for element in copy.deepcopy(self._root):
            element.attrib.pop("display", None)
            stock.append(element)
        places, y = [], 0
        for name, colour, (left, top, width, height), density in cells:
            width, height = math.ceil(width * density), math.ceil(height * density)
            cell = ET.SubElement(page, SVG + "svg", y=str(y), width=str(width), height=str(height),
                                 viewBox=f"{left} {top} {width / density} {height / density}")
            ET.SubElement(cell, SVG + "use", {"href": f"#{name}"} | ({"color": colour} if colour else {}))
            places.append((0, y, width, y + height))
            y += height
        page.attrib.update(width=str(max(place[2] for place in places)), height=str(y))
        image = pictures.render(recoloured(ET.tostring(page, encoding="unicode"), swaps))
        return [Picture(image.crop(place), view[0], view[1], density).trimmed()
                for place, (_, _, view, density) in zip(places, cells)]
