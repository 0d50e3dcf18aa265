"""Boards: SVG files under art/ whose nested <svg id="..."> elements each become one picture."""

import xml.etree.ElementTree as ET
from pathlib import Path

import pictures
from job import ContentError, Job, output
from pictures import PALETTE, SVG

ART = Path("art")
DEFAULT_DENSITY = 2


def jobs():
    for board in sorted(ART.rglob("*.svg")):
        if board != PALETTE:
            yield Job(str(board), build_board, (board,), [board, PALETTE])


def isolate(root, picture):
    """A document that shows one picture and can still refer to anything on its board."""
    width, height = picture.get("width"), picture.get("height")
    document = ET.Element(root.tag, root.attrib, width=width, height=height, viewBox=f"0 0 {width} {height}")
    ET.SubElement(document, f"{SVG}defs").extend(child for child in root if child is not picture)
    ET.SubElement(document, picture.tag, picture.attrib, x="0", y="0").extend(picture)
    return document


def slice_insets(text):
    """Left, top, right and bottom from one, two or four numbers."""
    numbers = [float(number) for number in text.replace(",", " ").split()]
    return (numbers * 4)[:4]


def build_board(out, board):
    root = pictures.read_drawing(board)
    folder = Path(root.get("data-folder", board.parent.relative_to(ART)))
    board_density = float(root.get("data-density", DEFAULT_DENSITY))
    frames = {}
    for picture in root.findall(f"{SVG}svg"):
        if not all(picture.get(attribute) for attribute in ("id", "width", "height")):
            raise ContentError("every picture needs an id, a width and a height")
        name = picture.get("id")
        name += "" if name.endswith(".jpg") else ".png"
        if root.get("data-sheet"):
            frames[name] = pictures.render(isolate(root, picture), board_density)
            continue
        density = float(picture.get("data-density", board_density))
        path = output(out, Path(picture.get("data-folder", folder)) / name)
        image = pictures.render(isolate(root, picture), density)
        pictures.save(image, path, density, slice_insets(picture.get("data-slice", "")))
    if frames:
        pictures.save_sheet(out, folder / f"{root.get('data-sheet')}.plist", frames, board_density)
