"""Rigs: rigs/FOLDER/NAME.rig becomes the skeleton FOLDER/NAME.json with its atlas (docs/rigs.md)."""

import json
import xml.etree.ElementTree as ET
from pathlib import Path

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageOps

import pictures
from documents import write_xml
from job import Job, output
from rigging.compiler import LIBRARY, compile_rig, variants
from rigging.script import SHARED, Script, point

RIGS = Path("rigs")
PORTRAIT_DENSITY = 2
SMALLEST_PIECE = 150  # square units; anything less would be a speck
MOST_PIECES = 10


def jobs():
    for path in sorted(RIGS.rglob("*.rig")):
        if SHARED not in path.parents:
            script = Script(path)
            inputs = script.sources + [LIBRARY, pictures.PALETTE] + [script.art] * bool(script.art)
            for variant in [None, *variants(script)]:
                yield Job(str(path), build_rig, (path, variant), inputs)


def write_json(out, asset_path, document):
    output(out, asset_path).write_text(json.dumps(document, separators=(",", ":")))


def write_atlas(out, base, skeleton):
    images = {name: pictures.bled(picture.image) for name, picture in skeleton.pictures.items()}
    sheet, places = pictures.pack(images or {"nothing": Image.new("RGBA", (1, 1))})
    pictures.save(sheet, output(out, f"{base}.png"))
    write_json(out, f"{base}.atlas", {"image": f"{Path(base).name}.png", "pictures": places})


def write_skeleton(out, base, skeleton, **settings):
    write_json(out, f"{base}.json", skeleton.document() | settings)
    write_atlas(out, base, skeleton)


def write_shatter(out, base, figure, chosen):
    """The layout of the pieces into which the body bursts: the parts named, or else the largest."""
    def area(name):
        picture = figure.pictures[name]
        return np.count_nonzero(picture.image.getchannel("A")) / picture.density**2

    solid = dict.fromkeys(slot.part for slot in figure.slots
                          if slot.shown and slot.part != "shadow" and "add" not in slot.classes)
    largest = [name for name in sorted(solid, key=area, reverse=True) if area(name) >= SMALLEST_PIECE]
    names = chosen or [name for name in solid if name in largest[:MOST_PIECES]]
    pieces = {name: figure.pictures[name] for name in names}
    if not pieces:
        return
    # One picture for all, so that a burst is one draw call.
    sheet, places = pictures.pack({name: ImageOps.scale(piece.image, figure.density / piece.density)
                                   for name, piece in pieces.items()})
    pictures.save(sheet, output(out, f"{base}_pieces.png"), figure.density)
    layout = ET.Element("Layout")
    for name, piece in pieces.items():
        ET.SubElement(layout, "Sprite", image=f"{base}_pieces.png", pos=f"{piece.centre[0]:.1f},{-piece.centre[1]:.1f}",
                      region=",".join(f"{value / figure.density:g}" for value in places[name]))
    write_xml(out, f"zub/DeadEffect/{Path(base).name}.zub", layout)


def write_portrait(out, figure, line):
    asset_path, centre, side = line.arguments
    options = line.options(size=96, ground="#343a5c")
    pixels = int(options["size"]) * PORTRAIT_DENSITY
    portrait = Image.new("RGBA", (pixels, pixels), options["ground"])
    glow = ImageChops.invert(Image.radial_gradient("L")).resize(portrait.size).point(lambda value: value**2 // 700)
    portrait.paste("white", mask=glow)
    portrait.alpha_composite(figure.drawing.photograph(point(centre), float(side), pixels))
    disc = Image.new("L", (4 * pixels, 4 * pixels))
    ImageDraw.Draw(disc).ellipse((0, 0, *disc.size), 255)
    portrait.putalpha(disc.reduce(4))
    pictures.save(portrait, output(out, asset_path), PORTRAIT_DENSITY)


def build_rig(out, path, variant):
    script = Script(path)
    base = path.relative_to(RIGS).with_suffix("").as_posix()
    figure, body, overlay = compile_rig(script, variant)
    if overlay:
        write_skeleton(out, f"{base}_TX_{variant}" if variant else f"{base}_TX", overlay)
    elif variant:
        write_atlas(out, f"{base}_{variant}", body)
    if variant:
        return
    settings = {}
    for line in script.lines("tint"):
        with line.blamed():
            settings["tint"] = float(line.arguments[0])
    write_skeleton(out, base, body, **settings)
    for line in script.lines("shatter")[-1:]:
        with line.blamed():
            if line.arguments != ["none"]:
                write_shatter(out, base, figure, line.arguments)
    for line in script.lines("portrait"):
        with line.blamed():
            write_portrait(out, figure, line)
