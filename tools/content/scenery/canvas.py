"""A small SVG pen for scenery that is scattered by rule rather than drawn stroke by stroke."""

import random
from contextlib import contextmanager

INK = "#16121f"


def coordinates(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


class Canvas:
    """Collects shapes inside a box; y points down.

    A fill is a colour (`#rrggbb` or `#rrggbbaa`) or a gradient: colours joined by `>` (downwards) or
    `|` (rightwards), each optionally placed with `@0.4`.
    """

    def __init__(self, seed, box):
        self.left, self.top, self.width, self.height = box
        self.bottom = self.top + self.height
        self.chance = random.Random(seed)
        self.gradients = {}
        self.shapes = []

    def between(self, low, high):
        return self.chance.uniform(low, high)

    def pick(self, *choices):
        return self.chance.choice(choices)

    def spread(self, count, jitter=0.45):
        """`count` positions across the canvas, uneven but never bunched."""
        step = self.width / count
        return [self.left + (index + 0.5 + self.between(-jitter, jitter)) * step for index in range(count)]

    def gradient(self, kind, geometry, stops):
        body = ""
        for index, stop in enumerate(stops):
            colour, _, offset = stop.strip().partition("@")
            opacity = int(colour[7:] or "ff", 16) / 255
            offset = offset or index / (len(stops) - 1)
            body += f'<stop offset="{offset}" stop-color="{colour[:7]}" stop-opacity="{opacity:.3f}"/>'
        name = self.gradients.setdefault((kind, geometry, body), f"g{len(self.gradients)}")
        return f"url(#{name})"

    def paint(self, fill):
        for joint, direction in ((">", 'x2="0" y2="1"'), ("|", 'x2="1" y2="0"')):
            if joint in fill:
                return self.gradient("linearGradient", direction, fill.split(joint))
        return fill

    def shape(self, element, fill, ink):
        outline = f' stroke="{INK}" stroke-width="{ink}"' if ink else ""
        self.shapes.append(f'<{element} fill="{self.paint(fill)}"{outline}/>')

    def rect(self, x, y, width, height, fill, ink=0, corner=0):
        self.shape(f'rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{corner}"', fill, ink)

    def oval(self, x, y, across, down, fill, ink=0):
        self.shape(f'ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{across:.1f}" ry="{down:.1f}"', fill, ink)

    def disc(self, x, y, radius, fill, ink=0):
        self.oval(x, y, radius, radius, fill, ink)

    def poly(self, points, fill, ink=0):
        self.shape(f'polygon points="{coordinates(points)}"', fill, ink)

    def path(self, data, fill, ink=0):
        self.shape(f'path fill-rule="evenodd" d="{data}"', fill, ink)

    def line(self, course, colour, width, ink=0):
        """A stroke along path data or a list of points."""
        data = course if isinstance(course, str) else "M" + coordinates(course)
        if ink:
            self.line(data, INK, width + 2 * ink)
        self.shapes.append(f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:.1f}"/>')

    def stripe(self, top, bottom, fill):
        """A band across the whole canvas."""
        self.rect(self.left - 2, top, self.width + 4, bottom - top, fill)

    def glow(self, x, y, radius, colour, strength=1.0, squash=1.0):
        falloff = ((0, 0.9), (0.18, 0.52), (0.4, 0.23), (0.7, 0.06), (1, 0))
        stops = [f"{colour}{round(255 * strength * alpha):02x}@{offset}" for offset, alpha in falloff]
        self.oval(x, y, radius, radius * squash, self.gradient("radialGradient", "", stops))

    @contextmanager
    def at(self, x=0, y=0, scale=1, flip=False, turn=0, opacity=1):
        """Draws the block's shapes around another origin."""
        faded = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
        across = -scale if flip else scale
        self.shapes.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) '
                           f'scale({across:.3f} {scale:.3f})"{faded}>')
        yield
        self.shapes.append("</g>")

    @contextmanager
    def wrapped(self):
        """What the block draws past one edge comes back in at the other, so that the picture tiles."""
        start = len(self.shapes)
        yield
        drawn = "".join(self.shapes[start:])
        self.shapes[start:] = [f'<g transform="translate({turn * self.width})">{drawn}</g>' for turn in (-1, 0, 1)]

    def svg(self):
        gradients = "".join(f'<{kind} id="{name}" {geometry}>{body}</{kind}>'
                            for (kind, geometry, body), name in self.gradients.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{self.left} {self.top} {self.width} {self.height}" stroke-linejoin="round" '
                f'stroke-linecap="round"><defs>{gradients}</defs>{"".join(self.shapes)}</svg>')
