"""Shapes that several places share. Unless it spans the canvas, each stands on the origin."""

import math

from .canvas import INK


def swell(c, level, height, waves=(2, 3, 7, 13)):
    """A rolling line, as y for x, that meets itself across the canvas."""
    parts = [(count, c.between(0, math.tau), (waves[0] / count) ** 0.9) for count in waves]
    total = sum(weight for _, _, weight in parts)
    return lambda x: level + height / total * sum(
        weight * math.sin(count * math.tau * x / c.width + phase) for count, phase, weight in parts)


def trace(c, line, step=8):
    return [(x, line(x)) for x in range(c.left - step, c.left + c.width + 2 * step, step)]


def land(c, line, fill, rim=None, towards=None):
    """Fills from a line to the bottom of the canvas, or to the level `towards`."""
    edge = trace(c, line)
    level = c.bottom + 2 if towards is None else towards
    c.poly([*edge, (edge[-1][0], level), (edge[0][0], level)], fill)
    if rim:
        c.line(edge, rim, 2.5)


def stars(c, count, depth):
    for _ in range(count):
        x, y = c.between(0, c.width), c.top + c.between(0, 1) ** 1.4 * depth
        c.disc(x, y, c.between(0.7, 1.8), f"#ffffff{int(c.between(60, 230) * (1 - 0.7 * (y - c.top) / depth)):02x}")


def streak(c, x, y, width, fill):
    """A long flat cloud."""
    half, height = width / 2, width * 0.05
    c.path(f"M{x - half} {y} q{half * 0.3} {-height * 0.7} {half * 0.55} {-height * 0.55} "
           f"q{half * 0.25} {-height * 1.3} {half * 0.6} {-height * 0.2} "
           f"q{half * 0.4} {-height * 0.2} {half * 0.85} {height * 0.75} q{-half} {height * 0.6} {-width} 0z", fill)


def peak(c, x, foot, width, height, shade, light, snow=None):
    """A mountain lit from the right; `snow` is the (shaded, lit) colours of its cap."""
    def flank(side, spread):
        return [(x + side * (spread * part / 6 + c.between(-1, 1) * width * 0.035),
                 foot - height * (1 - part / 6) + c.between(-1, 1) * height * 0.04 * (part < 6)) for part in range(1, 7)]

    top, left, right, spine = (x, foot - height), flank(-1, width / 2), flank(1, width / 2), flank(1, width * 0.07)
    c.poly([*reversed(left), top, *right], shade)
    c.poly([*reversed(spine), top, *right], light)
    for side, colour in zip((left, right), snow or ()):
        (ax, ay), (bx, by) = side[2], spine[2]
        hem = [(ax + (bx - ax) * part / 6, ay + (by - ay) * part / 6 - part % 2 * height * c.between(0.06, 0.17))
               for part in range(1, 6)]
        c.poly([top, *side[:3], *hem, *reversed(spine[:3])], colour)


def pine(c, height, fill, light=None, tiers=7):
    def side(sign):
        points = []
        for tier in range(1, tiers + 1):
            reach, y = height * 0.25 * (tier / tiers) ** 0.9 * c.between(0.85, 1.1), -height * (1 - 0.88 * tier / tiers)
            points += [(sign * reach * 0.68, y - height * 0.045), (sign * reach, y), (sign * reach * 0.45, y - height * 0.012)]
        return points

    left, right = side(-1), side(1)
    c.rect(-height * 0.017, -height * 0.2, height * 0.034, height * 0.2 + 30, fill)
    c.poly([*reversed(left), (0, -height), *right], fill)
    if light:
        for tier in range(tiers):
            start = right[tier * 3 - 1] if tier else (0, -height)
            knee, tip = right[tier * 3], right[tier * 3 + 1]
            c.poly([start, knee, tip, (knee[0] * 0.45, knee[1] + height * 0.012), (start[0] * 0.3, start[1])], light)


def boughs(c, x, y, angle, length, width, colour, depth):
    """A forking limb. Returns its tips."""
    end = (x + math.sin(angle) * length, y - math.cos(angle) * length)
    bend = c.between(-0.25, 0.25) * length
    mx, my = (x + end[0]) / 2 + math.cos(angle) * bend, (y + end[1]) / 2 + math.sin(angle) * bend
    dx, dy = math.cos(angle) * width / 2, math.sin(angle) * width / 2
    c.path(f"M{x - dx} {y - dy} Q{mx - dx * 0.7} {my - dy * 0.7} {end[0] - dx * 0.66} {end[1] - dy * 0.66} "
           f"L{end[0] + dx * 0.66} {end[1] + dy * 0.66} Q{mx + dx * 0.7} {my + dy * 0.7} {x + dx} {y + dy}z", colour)
    c.disc(*end, width * 0.33, colour)
    if not depth:
        return [end]
    return [tip for side in (-1, 1) for tip in boughs(c, *end, angle * 0.8 + side * c.between(0.35, 0.75),
                                                      length * c.between(0.6, 0.78), width * 0.62, colour, depth - 1)]


def tree(c, height, girth, colour, depth=4):
    """A bare tree with flared roots. Returns the tips of its twigs."""
    c.path(f"M{-girth * 1.5} 14 Q{-girth * 0.45} 0 {-girth * 0.36} {-height * 0.2} H{girth * 0.36} "
           f"Q{girth * 0.45} 0 {girth * 1.5} 14z", colour)
    return boughs(c, 0, 0, c.between(-0.06, 0.06), height * 0.38, girth, colour, depth)


def clumps(c, centres, radius, *tones):
    """Foliage or cloud: every tone is a smaller layer of puffs, shifted towards the light."""
    puffs = [(x + c.between(-1, 1) * radius, y + c.between(-0.45, 0.45) * radius, radius * c.between(0.35, 0.7))
             for x, y in centres for _ in range(7)]
    for layer, tone in enumerate(tones):
        for x, y, size in puffs[::layer + 1]:
            shrunk = size * (1 - 0.22 * layer)
            c.oval(x + layer * size * 0.14, y - layer * size * 0.2, shrunk, shrunk * 0.72, tone)


def billow(c, x, y, radius, fill, rim, lit=-1):
    """One heap of cloud or smoke, with a bright rim above it or, when `lit` is 1, below."""
    puffs = [(x + part * radius * 0.5, y + lit * radius * (0.3 - 0.16 * abs(part)), radius * c.between(0.8, 1.1) * (0.72 - 0.15 * abs(part)))
             for part in (-2.6, -1.8, -1, 0, 1, 1.8, 2.6)]
    for colour, shift in ((rim, 0), (fill, -lit * radius * 0.11)):
        discs = "".join(f"M{px - size:.1f} {py + shift:.1f}a{size:.1f} {size:.1f} 0 1 0 0 -0.1z" for px, py, size in puffs)
        c.shape(f'path d="{discs}"', colour, 0)


def tuft(c, height, fill, blades=5, ink=0):
    for blade in range(blades):
        x = (blade - (blades - 1) / 2) * height * 0.11
        lean, tall = x * 1.2 + c.between(-0.15, 0.15) * height, height * c.between(0.55, 1)
        half = max(1.8, height * 0.045)
        c.path(f"M{x - half} 6 Q{x - half} {-tall * 0.6} {x + lean} {-tall} Q{x + half} {-tall * 0.5} {x + half} 6z", fill, ink)


def outline(c, across, down, corners=7):
    """The corners of a rough stone around the origin."""
    angles = [(corner + c.between(-0.25, 0.25)) * math.tau / corners for corner in range(corners)]
    return [(math.cos(angle) * across * c.between(0.85, 1), math.sin(angle) * down * c.between(0.85, 1)) for angle in angles]


def stone(c, x, y, across, down, fill, light, ink=0):
    corners = outline(c, across, down)
    with c.at(x, y):
        c.poly(corners, fill, ink)
        c.poly([(px * 0.88, py * 0.88) for px, py in corners[4:]] + [(across * 0.3, -down * 0.1), (-across * 0.4, -down * 0.2)], light)


def pebbles(c, count, top, bottom, fill, light):
    with c.wrapped():
        for x in c.spread(count):
            size = c.between(6, 20)
            stone(c, x, c.between(top, bottom), size, size * 0.6, fill, light)


def scallops(c, depth, sag, count, fill):
    """The turf or snow on a ground picture: straight on top, hanging in lobes below."""
    joints = [0, *c.spread(count, 0.3)[1:-1], c.width]
    lobes = "".join(f"Q{(a + b) / 2} {depth + sag * c.between(0.9, 2.2)} {b} {depth}" for a, b in zip(joints, joints[1:]))
    with c.wrapped():
        c.line(f"M0 {depth}{lobes}", INK, 6)
    c.path(f"M-2 0V{depth}H0{lobes}h2V0z", fill)


def crust_corner(c, depth, fill):
    """That turf or snow lapping over a step."""
    c.line(f"M0 0Q-4 2 -3 {depth}Q-3 {depth + 22} 8 {depth + 20}Q18 {depth + 18} 22 {depth + 4}", INK, 6)
    c.path(f"M0 0Q-4 2 -3 {depth}Q-3 {depth + 22} 8 {depth + 20}Q18 {depth + 18} 22 {depth + 4}V0z", fill)


def rock_wall(c, back, fill, light):
    c.rect(0, -2, 64, 100, back)
    for y, across in ((16, 24), (48, 18), (80, 27)):
        stone(c, across, y, across, 17, fill, light)
        stone(c, across * 2 + 10, y + 4, 12, 11, fill, light)
    c.line("M0 -4V100", INK, 4)


def bricks(c, x, y, width, rows, size, fills, gap=3):
    """Courses of blocks `size` (across, down), cut off square at both ends."""
    across, down = size
    for row in range(rows):
        start = x - across / 2 * (row % 2)
        for block in range(math.ceil(width / across) + 1):
            left, right = max(x, start + block * across), min(x + width, start + (block + 1) * across)
            if right - left > gap:
                # A block cut by the edge keeps the first colour, to match its other half on the next tile.
                fill = c.pick(*fills) if right - left > across - 1 else fills[0]
                left, right = left + gap / 2 * (left > x or not row % 2), right - gap / 2 * (right < x + width or not row % 2)
                c.rect(left, y + row * down + gap / 2, right - left, down - gap, fill)


def crystal(c, height, light, shade, ink=0):
    half = height * 0.16
    c.poly([(-half * 0.7, 8), (-half, -height * 0.75), (0, -height), (half, -height * 0.78), (half * 0.7, 8)], shade, ink)
    c.poly([(0, 6), (-half * 0.1, -height * 0.72), (0, -height + ink), (half - ink / 2, -height * 0.78), (half * 0.62, 6)], light)
    c.line([(-half * 0.1, -height * 0.72), (0, -height * 0.2)], "#ffffff70", max(1, height * 0.015))


def cluster(c, height, light, shade, ink=0):
    for x, turn, part in ((-0.2, -42, 0.5), (0.22, 38, 0.6), (-0.1, -17, 0.78), (0.04, 6, 1), (0.16, 20, 0.4)):
        with c.at(x * height, 0, turn=turn):
            crystal(c, height * part, light, shade, ink)


def arch(x, foot, width, height):
    """Path data of a round-headed opening."""
    return f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}z"


def wheel(c, x, y, radius, colour, spokes=8):
    c.line(f"M{x - radius} {y}a{radius} {radius} 0 1 0 0 -0.1z", colour, radius * 0.14)
    for spoke in range(spokes):
        angle = spoke * math.tau / spokes + 0.2
        c.line([(x, y), (x + math.cos(angle) * radius, y + math.sin(angle) * radius)], colour, radius * 0.07)
    c.disc(x, y, radius * 0.2, colour)


def chain(c, x, top, bottom, size, colour):
    for link in range(int((bottom - top) / size)):
        y = top + link * size
        if link % 2:
            c.line([(x, y - size * 0.15), (x, y + size * 1.15)], colour, size * 0.26)
        else:
            c.line(f"M{x - size * 0.3} {y + size * 0.25}a{size * 0.3} {size * 0.3} 0 0 1 {size * 0.6} 0v{size * 0.5}"
                   f"a{size * 0.3} {size * 0.3} 0 0 1 {-size * 0.6} 0z", colour, size * 0.18)


def lantern(c, x, y, colour="#ffc56b", halo=110):
    """The road's lantern, hung with its flame at (x, y)."""
    c.glow(x, y, halo, colour, 0.75)
    with c.at(x, y):
        c.poly([(-15, -17), (15, -17), (11, 19), (-11, 19)], f"#fff6d6 > {colour}", 3)
        c.path("M0 -9Q8 3 5 9Q0 14 -5 9Q-7 3 0 -9", "#ffffff")
        c.poly([(-20, -17), (0, -34), (20, -17)], "#4a4066 > #2a2440", 3)
        c.rect(-13, 18, 26, 5, "#2a2440", 3, 2)


def spikes(c, left, right, y, count, longest, fill, ink=0):
    """A ragged row of icicles or dripstones; they point upwards when `longest` is negative."""
    for _ in range(count):
        x, length = c.between(left, right), longest * c.between(0.35, 1)
        half = abs(length) * c.between(0.11, 0.17) + 2
        c.poly([(x - half, y), (x - half * 0.45, y + length * 0.45), (x, y + length), (x + half * 0.5, y + length * 0.4), (x + half, y)], fill, ink)


def shaft(c, x, width, lean, top, bottom, colour):
    """A beam of light that falls from (x, top), widening and fading."""
    for part in (1, 0.7, 0.4):
        half = width * part / 2
        c.poly([(x - half * 0.4, top), (x + half * 0.4, top), (x + lean + half, bottom), (x + lean - half, bottom)],
               f"{colour}24 > {colour}00")


def rivets(c, left, right, y, count, fill, radius=2.5):
    for index in range(count):
        c.disc(left + (right - left) * (index + 0.5) / count, y, radius, fill)


def banner(c, x, y, width, length, fill, trim, ink=0):
    """A swallow-tailed flag with the lantern of the road on it."""
    half = width / 2
    c.poly([(x - half, y), (x + half, y), (x + half, y + length), (x, y + length - half), (x - half, y + length)], fill, ink)
    with c.at(x, y + length * 0.4, width / 50):
        c.path("M-9 -8H9L6 12H-6zM-13 -11L0 -22L13 -11zM-8 15H8v3H-8z", trim)
    c.line([(x - half - 5, y), (x + half + 5, y)], trim, 4, ink)
