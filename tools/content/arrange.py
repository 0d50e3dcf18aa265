#!/usr/bin/python3
"""Tidies SVG sources for a drawing program: copies in the palette, sets a board's pictures side by side,
and poses a frame effect at one of its frames.

Usage: arrange.py FILE.svg...
"""

import os
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True

import pictures
from builders import effects
from job import CONTENT

ROW_WIDTH = 1200
GAP = 12


def set_side_by_side(root):
    x, y, right, bottom = 0, 0, 0, 0
    for picture in root.findall(f"{pictures.SVG}svg"):
        width, height = float(picture.get("width")), float(picture.get("height"))
        if x and x + width > ROW_WIDTH:
            x, y = 0, bottom + GAP
        picture.attrib.update(x=f"{x:g}", y=f"{y:g}")
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + GAP
    if right:
        root.attrib.update(width=f"{right:g}", height=f"{bottom:g}")
        root.attrib.pop("viewBox", None)


def arrange(path):
    root = ET.parse(path, ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))).getroot()
    if root.get("data-frames"):
        pictures.refresh_palette(root, effects.library())
        effects.set_still(root)
    else:
        pictures.refresh_palette(root)
        set_side_by_side(root)
    path.write_text(ET.tostring(root, encoding="unicode").replace(" />", "/>") + "\n")


def main():
    paths = [Path(argument).resolve() for argument in sys.argv[1:]]
    os.chdir(CONTENT)
    for path in paths:
        if path != pictures.PALETTE.resolve():
            arrange(path)


if __name__ == "__main__":
    main()
