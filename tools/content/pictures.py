"""Rendering SVG, and writing pictures and sprite sheets the way the engine reads them."""

import io
import math
import re
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

import numpy as np
from PIL import Image
from PIL.PngImagePlugin import PngInfo

from documents import parse_xml, write_xml
from job import ContentError, output

SVG = "{http://www.w3.org/2000/svg}"
PALETTE = Path("art/palette.svg")
SHEET_GAP = 2

ET.register_namespace("", SVG[1:-1])
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def references(element):
    return set(re.findall(r'(?:url\(#|href="#)([\w.-]+)', ET.tostring(element, encoding="unicode")))


def refresh_palette(root, extras=()):
    """Gives a drawing its own copy of what it uses of the palette and of these further elements."""
    for old in root.findall(f"{SVG}defs[@id='palette']"):
        root.remove(old)
    own = {element.get("id") for element in root.iter()}
    shared = {element.get("id"): element for element in (*extras, *parse_xml(PALETTE).find(f"{SVG}defs"))}
    used, pending = set(), references(root)
    while pending:
        name = pending.pop()
        if name in shared and name not in own and name not in used:
            used.add(name)
            pending |= references(shared[name])
    if used:
        defs = ET.Element(f"{SVG}defs", id="palette")
        defs.text, defs.tail = "\n    ", root.text
        defs.extend(element for name, element in shared.items() if name in used)
        root.insert(0, defs)


def read_drawing(path, extras=()):
    """An SVG source with the palette as it is now, whatever copy of it the file holds."""
    root = parse_xml(path)
    refresh_palette(root, extras)
    return root


def render(svg, density=1.0):
    """An SVG document (text or element) as an RGBA image of `density` pixels a unit."""
    text = svg if isinstance(svg, str) else ET.tostring(svg, encoding="unicode")
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=text.encode(), capture_output=True)
    if result.returncode:
        raise ContentError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def bled(image):
    """Clear pixels take the colour of the picture's rim, or filtering would darken a pale edge."""
    pixels = np.array(image)
    alpha = pixels[..., 3]
    rim = pixels[(alpha > 16) & (alpha < 200)]
    if len(rim):
        pixels[alpha == 0, :3] = rim[:, :3].mean(0)
    return Image.fromarray(pixels)


def save(image, path, density=1.0, slice_insets=None):
    """Writes a PNG or JPEG with the note that tells the engine its density and nine-slice insets."""
    note = f"density={density:g}"
    if slice_insets:
        note += " slice=" + ",".join(f"{inset:g}" for inset in slice_insets)
    if Path(path).suffix == ".jpg":
        image.convert("RGB").save(path, quality=92, subsampling=0, comment=note)
    else:
        info = PngInfo()
        info.add_text("Comment", note)
        image.save(path, pnginfo=info, compress_level=4)


def pack(images):
    """Shelves named images on one picture. Returns it and each one's (x, y, width, height) in pixels."""
    area = sum((image.width + SHEET_GAP) * (image.height + SHEET_GAP) for image in images.values())
    limit = max(max(image.width for image in images.values()), int(math.sqrt(area) * 1.15))
    places, x, y, bottom = {}, 0, 0, 0
    for name, image in sorted(images.items(), key=lambda item: (-item[1].height, item[0])):
        if x + image.width > limit:
            x, y = 0, bottom + SHEET_GAP
        places[name] = (x, y, image.width, image.height)
        x, bottom = x + image.width + SHEET_GAP, max(bottom, y + image.height)
    sheet = Image.new("RGBA", (max(x + width for x, _, width, _ in places.values()), bottom))
    for name, place in places.items():
        sheet.paste(images[name], place[:2])
    return sheet, places


def save_sheet(out, asset_path, frames, density=1.0):
    """Writes the sheet `asset_path` (a .plist) and its picture from a dict of frame name to image."""
    picture = Path(asset_path).with_suffix(".png")
    sheet, places = pack(frames)
    save(sheet, output(out, picture), density)
    root = ET.Element("Sheet", picture=picture.name)
    for name in frames:
        ET.SubElement(root, "Frame", name=name, rect=",".join(f"{value / density:g}" for value in places[name]))
    write_xml(out, asset_path, root)
