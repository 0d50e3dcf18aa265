#!/usr/bin/python3
"""Tidies SVG sources for a drawing program: copies in the palette, and sets a board's pictures side by side.

Usage: arrange.py FILE.svg...   Afterwards `rsvg-convert FILE.svg` shows a board as a contact sheet.
"""

import os
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True

import pictures
from job import CONTENT

ROW_WIDTH = 1200
GAP = 12


def arrange(board):
    root = ET.parse(board, ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))).getroot()
    pictures.refresh_palette(root)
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
    board.write_text(ET.tostring(root, encoding="unicode").replace(" />", "/>") + "\n")


def main():
    boards = [Path(argument).resolve() for argument in sys.argv[1:]]
    os.chdir(CONTENT)
    for board in boards:
        if board != pictures.PALETTE.resolve():
            arrange(board)


if __name__ == "__main__":
    main()
