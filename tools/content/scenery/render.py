"""Renders a place's pictures, and the views of it that the hub shows for its stages."""

from collections import namedtuple

import numpy as np
from PIL import Image, ImageChops

import pictures
from job import output

from . import kit
from .canvas import Canvas
from .places import PLACES

# One asset of views side by side. `size` is that of one view; a view is (landmark, tint of the back layers).
Views = namedtuple("Views", "path size views")

VIEW_DENSITY = 2
VIEW_SURFACE = 660  # Where the ground lies in a view that is 800 high.


def faded(image, across=(1, 1), down=(1, 1)):
    """The image with its opacity scaled by evenly spaced stops in each direction."""
    def ramp(stops, count):
        return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(stops)), stops)

    pixels = np.array(image)
    pixels[..., 3] = pixels[..., 3] * np.outer(ramp(down, image.height), ramp(across, image.width))
    return Image.fromarray(pixels)


def ground_tiles(ground):
    """Each column of the ground picture at each gradient. Shearing keeps the edges upright, so any two tiles meet."""
    for steps, slope in kit.SLOPES.items():
        rise = steps * kit.STEP
        for column in range(kit.GROUND_COLUMNS):
            shear = (1, 0, column * kit.COLUMN, rise / kit.COLUMN, 1, -max(rise, 0))
            yield f"{slope}{column}", ground.transform((kit.COLUMN, ground.height + abs(rise)), Image.AFFINE, shear, Image.BILINEAR)


def paint(place):
    images = {}
    for picture in place.pictures.values():
        canvas = Canvas(f"{place.name}/{picture.name}", picture.box)
        picture.paint(canvas)
        images[picture.name] = pictures.render(canvas.svg())
    images.update(ground_tiles(images.pop("ground")))
    images["wall"] = faded(images["wall"], across=(1, 1, 0.8, 0))
    images["wall_foot"] = faded(images["wall"], down=(1, 0.6, 0))
    return images


def view(place, images, size, index, landmark, tint):
    """A landmark before its own slice of the back layers."""
    width = round(size[0] * kit.VIEW_HEIGHT / size[1])
    scene = Image.new("RGBA", (width, kit.VIEW_HEIGHT), place.soil)

    def lay(image, x, y):
        scene.paste(image.convert("RGB"), (round(x), round(y)), image)

    lay(images["sky"], -((820 - width // 4 + index * 290) % (kit.SKY_WIDTH - width)), 0)
    for band in place.with_role(kit.FAR) + place.with_role(kit.NEAR):
        lay(images[band.name], -((300 + index * 470) % (kit.BAND_WIDTH - width)), band.box[1] + 40)
    scene = ImageChops.multiply(scene, Image.new("RGBA", scene.size, tint))

    subject = images[landmark].copy()
    subject.thumbnail((width * 1.1, VIEW_SURFACE), Image.LANCZOS)
    lay(subject, (width - subject.width) / 2, VIEW_SURFACE + 8 - subject.height)
    props = place.with_role("prop")
    prop = images[props[index % len(props)].name]
    lay(prop, width * (0.2, 0.8)[index % 2] - prop.width / 2, VIEW_SURFACE + kit.FOOTING - prop.height)
    scene.paste(place.soil, (0, VIEW_SURFACE, width, kit.VIEW_HEIGHT))
    for column in range(width // kit.COLUMN + 1):
        lay(images[f"flat{(column + index) % kit.GROUND_COLUMNS}"], column * kit.COLUMN, VIEW_SURFACE - kit.GROUND_ABOVE)
    return scene.resize((size[0] * VIEW_DENSITY, size[1] * VIEW_DENSITY), Image.LANCZOS)


def build_place(out, name, assets):
    place = PLACES[name]
    images = paint(place)
    for picture, image in images.items():
        pictures.save(image, output(out, place.path(picture)))
    for path, size, views in assets:
        strip = Image.new("RGBA", (size[0] * VIEW_DENSITY * len(views), size[1] * VIEW_DENSITY))
        for index, (landmark, tint) in enumerate(views):
            strip.paste(view(place, images, size, index, landmark, tint), (index * size[0] * VIEW_DENSITY, 0))
        pictures.save(strip, output(out, path), VIEW_DENSITY)
