"""Draws compiled skeletons as rows of poses, with their attack boxes and events."""

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFont

from . import keys

PAGE_WIDTH = 1500
BACKDROP, GROUND, BOX, TEXT = "#434672", "#8fd08a", "#ff5a4a", "#f4efe4"
CAPTION_HEIGHT = 16


def _value(track, frame, rest):
    if not track:
        return rest
    for before, after in zip(track, track[1:]):
        if frame < after[0]:
            ease = keys.EASES[after[2] if len(after) > 2 else "linear"]
            return before[1] + (after[1] - before[1]) * ease((frame - before[0]) / (after[0] - before[0]))
    return track[-1][1]


def _shown(skeleton, name, frame):
    """(picture or None, corners top-left, top-right, bottom-right, bottom-left with y down, colour, additive)"""
    document = skeleton.document()
    if name not in document["animations"]:
        return
    animation, worlds = document["animations"][name], {None: np.diag([1.0, -1, 1])}
    for bone in document["bones"]:
        tracks = animation["bones"].get(bone["name"], {})
        x, y, turn, wide, tall = (_value(tracks.get(prop), frame, keys.REST[prop])
                                  for prop in ("x", "y", "turn", "scaleX", "scaleY"))
        cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
        worlds[bone["name"]] = worlds[bone.get("parent")] @ [[cos * wide, sin * tall, bone["at"][0] + x],
                                                             [-sin * wide, cos * tall, bone["at"][1] + y], [0, 0, 1]]
    rects = {shape["name"]: shape["rect"] for shape in document["shapes"]}
    for slot in document["slots"]:
        tracks = animation["slots"].get(slot["name"], {})
        shape = ([slot.get("shape")] + [shape for at, shape in tracks.get("shape", []) if at <= frame])[-1]
        if shape:
            x, y, width, height = rects[shape]
            corners = worlds[slot["bone"]] @ [[x, x + width, x + width, x], [y + height, y + height, y, y], [1] * 4]
            colour = [_value(tracks.get(prop), frame, 1) for prop in ("red", "green", "blue", "alpha")]
            yield skeleton.pictures.get(shape), corners[:2].T, colour, slot.get("additive")


def _paint(cell, picture, corners, colour, additive):
    if not picture:
        ImageDraw.Draw(cell).polygon([tuple(corner) for corner in corners], outline=BOX)
        return
    image = picture.image
    forward = np.array([[*(corners[1] - corners[0]) / image.width, 0], [*(corners[3] - corners[0]) / image.height, 0],
                        [*corners[0], 1]]).T
    if abs(np.linalg.det(forward)) < 1e-6:
        return
    tinted = Image.fromarray((np.array(image) * np.clip(colour, 0, 1)).astype(np.uint8))
    layer = tinted.transform(cell.size, Image.AFFINE, np.linalg.inv(forward)[:2].ravel(), Image.BILINEAR)
    cell.paste(ImageChops.add(cell, layer.convert("RGB")) if additive else layer, mask=layer)


def _row(skeletons, name, poses, zoom):
    animation = skeletons[0].document()["animations"][name]
    frames = sorted({round(frame) for frame in np.linspace(0, animation["frames"], poses)} |
                    {frame for frame, event in animation["events"] if event != "attackEnd"})
    font = ImageFont.load_default()
    scenes = [[item for skeleton in skeletons for item in _shown(skeleton, name, frame)] for frame in frames]
    points = [np.vstack([item[1] for item in scene] + [(-35, 0), (35, 0)]) * zoom for scene in scenes]
    top, bottom = np.vstack(points)[:, 1].min() - CAPTION_HEIGHT, np.vstack(points)[:, 1].max() + 2
    for frame, scene, spread in zip(frames, scenes, points):
        left = spread[:, 0].min() - 3
        cell = Image.new("RGB", (int(spread[:, 0].max() + 3 - left), int(bottom - top)), BACKDROP)
        pen = ImageDraw.Draw(cell)
        pen.line([(0, -top), (cell.width, -top)], GROUND)
        pen.line([(-left, -top), (-left, 5 - top)], GROUND)
        for picture, corners, colour, additive in scene:
            _paint(cell, picture, corners * zoom - (left, top), colour, additive)
        events = [event for at, event in animation["events"] if at == frame]
        pen.text((2, 2), " ".join([str(frame) if frame else name] + events), TEXT, font)
        yield cell


def pose_sheet(skeletons, names, poses, zoom):
    placed, x, y, bottom = [], 0, 0, 0
    for name in names:
        for cell in _row(skeletons, name, poses, zoom):
            if x and x + cell.width > PAGE_WIDTH:
                x, y = 0, bottom + 2
            placed.append((cell, (x, y)))
            x, bottom = x + cell.width + 1, max(bottom, y + cell.height)
        x += 12
    page = Image.new("RGB", (max(cell.width + at[0] for cell, at in placed), bottom))
    for cell, at in placed:
        page.paste(cell, at)
    return page
