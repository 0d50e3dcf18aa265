"""The marsh: a pale sun in green fog, still water, drowned trees and a boardwalk over the peat."""

import math

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("marsh", soil="#0e1715", mote="#d6ffb0")
PLANKS = ("#9a8458 > #5d4c37", "#8a7850 > #52452f", "#a68d5e > #66523a")
TIMBER = "#4a4030 | #75643f"


def drapes(c, tips, longest, fill):
    """Moss hanging from twigs."""
    for x, y in tips:
        for _ in range(3):
            start, length, half = x + c.between(-26, 26), longest * c.between(0.35, 1), c.between(3, 7)
            c.path(f"M{start - half} {y}q-2 {length * 0.5} {half} {length}q{half * 0.6} {-length * 0.5} {half} {-length}z", fill)


def cypress(c, height, wood, *leaves):
    """A swollen trunk on stilt roots, under flat pads of leaves."""
    girth = height * 0.05
    for reach in (-3.4, -1.9, 2.1, 3.6):
        c.line(f"M0 {-height * 0.2}Q{girth * reach * 0.8} {-height * 0.14} {girth * reach} 4", wood, girth * 0.42)
    c.path(f"M{-girth * 1.4} 4Q{-girth * 0.4} {-height * 0.2} {-girth * 0.7} {-height * 0.5}T{-girth * 0.2} {-height * 0.95}"
           f"h{girth * 0.5}Q{girth * 0.3} {-height * 0.6} {girth * 0.5} {-height * 0.4}T{girth * 1.5} 4z", wood)
    for level, side in ((0.6, -1), (0.72, 1), (0.86, -0.7), (0.97, 0.2)):
        x, y = side * height * c.between(0.16, 0.24), -height * level
        c.line(f"M0 {y + height * 0.12}Q{x * 0.7} {y + height * 0.1} {x} {y}", wood, girth * 0.4)
        pads = [(x + part * height * 0.06, y) for part in (-1.2, 0, 1.2)]
        drapes(c, pads, height * 0.27, leaves[0])
        s.clumps(c, pads, height * 0.058, *leaves)


def reeds(c, height, stem, head, count=6, ink=0):
    s.tuft(c, height * 0.7, stem, count)
    for _ in range(count // 2):
        with c.at(c.between(-0.15, 0.15) * height, 4, turn=c.between(-11, 11)):
            tall = height * c.between(0.75, 1)
            c.line([(0, 0), (0, -tall)], stem, max(1.5, height * 0.022))
            c.rect(-height * 0.033, -tall * 0.93, height * 0.066, height * 0.2, head, ink, height * 0.033)


def ripples(c, count, top, bottom, fill):
    with c.wrapped():
        for x in c.spread(count):
            c.oval(x, c.between(top, bottom), c.between(24, 90), c.between(0.8, 1.8), fill)


@place.sky
def sky(c):
    c.stripe(-20, 700, "#17383f > #2f6660@.28 > #7fae88@.52 > #e6ecb0@.69 > #e6ecb0")
    c.glow(560, 330, 520, "#fbffd0", 0.8)
    c.disc(560, 330, 62, "#fffff0 > #f6f8c8")
    for x, y, width in ((430, 376, 520), (820, 290, 560), (200, 190, 640), (1300, 200, 760), (1560, 340, 520), (760, 110, 620), (1130, 390, 380)):
        s.streak(c, x, y, width, "#3f776fa0 > #cfe2a6b0")
    for x, y, scale in ((900, 200, 1), (950, 176, 0.8), (990, 214, 0.7), (1040, 190, 0.55), (860, 232, 0.6)):
        with c.at(x, y, scale):
            c.path("M-22 -4Q-8 -12 0 0Q8 -14 24 -8Q9 -7 0 6Q-9 -5 -22 -4", "#2a5552")
    s.land(c, s.swell(c, 452, 26), "#9cc09a")
    s.clumps(c, [(x, 474) for x in c.spread(46)], 22, "#8bb492")
    c.stripe(420, 486, "#e6ecb000 > #e6ecb090")
    c.stripe(484, 700, "#d5e3a8 > #6fa48a@.4 > #4b8577")
    for row in range(16):
        c.oval(560 + c.between(-14, 14), 490 + row * 6, c.between(24, 60) + row * 2, 1.6, "#ffffe8c0")


@place.band(FAR, 270, 700)
def islets(c):
    with c.wrapped():
        for count, level, low, high, tone in ((13, 496, 90, 140, "#76a68a"), (7, 520, 150, 215, "#528874")):
            for x in c.spread(count):
                height = c.between(low, high)
                with c.at(x, level + c.between(-5, 5), flip=c.pick(True, False)):
                    c.path(f"M{-height * 0.1} 0L0 {height * 0.3}L{height * 0.1} 0z", f"{tone}90 > {tone}00")
                    c.oval(0, 2, height * 0.42, 6, tone)
                    cypress(c, height, tone, tone)
                    with c.at(height * 0.3, 0):
                        s.tuft(c, 24, tone, 7)
    c.stripe(430, 580, "#dcebb400 > #dcebb468@.5 > #dcebb400")
    c.stripe(545, 700, "#5f988200 > #5f9882@.25 > #3f766b")
    ripples(c, 22, 520, 600, "#eaf5c870")


@place.band(NEAR, 110, 800)
def drowned(c):
    c.stripe(566, 800, "#3a736800 > #2f625b@.12 > #12292b")
    ripples(c, 40, 584, 740, "#a9d3a448")
    with c.wrapped():
        for x, height in ((130, 420), (330, 300), (900, 380), (1420, 330), (1590, 425)):
            with c.at(x, 588, flip=x % 3 == 0):
                c.path("M-50 0L-8 130H8L50 0z", "#17373890 > #17373800")
                cypress(c, height, "#1c3f3e", "#24504a", "#346655")
        for x in (640, 1170, 1880):
            with c.at(x, 586, turn=c.between(-9, 9)):
                drapes(c, s.tree(c, 190, 20, "#24504a", 2), 60, "#346655")
        for x in c.spread(20):
            with c.at(x, c.between(584, 604)):
                c.oval(0, 5, 40, 5, "#24504a")
                reeds(c, c.between(50, 100), "#2a584e", "#1c3f3e", 8)
        for x in c.spread(26):
            y = c.between(620, 740)
            c.path(f"M{x} {y}l20 -3a24 7 0 1 0 2 5z", "#3f7d5c")
    c.stripe(490, 640, "#cfe6b000 > #cfe6b040@.6 > #cfe6b000")


@place.ground
def ground(c):
    c.stripe(2, 168, "#141d19 > #27342a@.22 > #1a2620@.52 > #0e171500")
    s.pebbles(c, 7, 66, 130, "#223028", "#2e3f31")
    for x in (64, 320):
        c.rect(x - 11, 14, 22, 130, "#5a4c34 > #3a3526@.5 > #1a262000")
        c.line(f"M{x - 11} 44l22 4M{x - 11} 50l22 4M{x - 11} 56l22 4", "#a8996a", 3)
    c.stripe(20, 34, INK)
    c.stripe(22, 31, "#4a3e2c")
    for x in range(0, 512, 64):
        c.rect(x + 1.5, 0, 61, 20, c.pick(*PLANKS), 3, 3)
        c.line(f"M{x + 6} 4h52", "#d0b983", 2)
        c.line(f"M{x + c.between(14, 24)} 12h{c.between(12, 28)}", "#4a3e2c", 1.5)
        s.rivets(c, x - 16, x + 80, 12, 2, "#2c261e", 1.8)
    with c.wrapped():
        for x in c.spread(2):
            drapes(c, [(x, 6)], 52, "#8fb85a > #3f6b42")
            c.oval(x, 4, 34, 6, "#a9cf68 > #6f9c4c", 2)
            with c.at(x + 10, 0):
                s.tuft(c, 24, "#a9cf68", 4)


@place.wall
def wall(c):
    c.rect(0, -2, 64, 100, "#1a2620")
    for x in (0, 20, 40):
        c.rect(x, -6, 20, 108, "#75643f | #3f3728", 3)
    c.line("M0 44l60 5M0 51l60 5", "#a8996a", 3)


@place.corner
def corner(c):
    c.rect(-3, -24, 24, 84, TIMBER, 3, 6)
    c.oval(9, -22, 11, 4, "#c2ab76", 2)
    c.line("M-3 -6l24 4M-3 1l24 4M-3 8l24 4", "#cbb985", 3)


@place.ledge
def ledge(c):
    drapes(c, [(50, 24), (200, 24)], 52, "#6f9c4c > #3f6b42")
    c.rect(4, 15, 248, 18, "#66523a > #3a3526", 3, 9)
    for x in range(0, 256, 64):
        c.rect(x, 0, 64, 17, c.pick(*PLANKS), 3, 3)
    for x in (30, 218):
        c.line(f"M{x} 2v30m7 -30v30", "#cbb985", 3)


@place.standing("lamp", 300, 290)
def lamp(c):
    c.line("M-44 10Q-30 -90 -46 -160Q-52 -226 10 -214", "#5d4c37", 9, 2.5)
    drapes(c, [(-30, -212)], 60, "#6f9c4c")
    c.line("M8 -214v16", INK, 3)
    s.lantern(c, 8, -166, "#d4f58a")


@place.standing("prop", 150, 170)
def cattails(c):
    reeds(c, 150, "#6f9c4c", "#8a5a36", 8, 2)


@place.standing("prop", 130, 130)
def idol(c):
    c.rect(-42, -22, 84, 32, "#5f7a68 > #35493f", 3, 4)
    for x in (-20, 20):
        c.disc(x, -92, 15, "#86a189", 3)
    c.path("M-40 -22Q-50 -60 -32 -82Q0 -98 32 -82Q50 -60 40 -22z", "#86a189 > #4a6354", 3)
    c.line("M-30 -68Q0 -56 30 -68M-14 -24v-20M14 -24v-20", INK, 2.5)
    for x in (-20, 20):
        c.oval(x, -95, 7, 4, "#e4ff9a", 1.5)


@place.standing("prop", 180, 100)
def creels(c):
    for x, y, scale in ((-34, 6, 1), (40, 6, 0.8)):
        with c.at(x, y, scale):
            c.path("M-34 0Q-46 -50 -18 -74H18Q46 -50 34 0z", "#b09a5e | #6b5a38", 3)
            c.line("M-37 -18H37M-37 -38H37M-29 -58H29M-16 0q-8 -40 8 -74M16 0q8 -40 -8 -74", "#4a3e2c", 2)
            c.oval(0, -74, 19, 5, "#2c261e", 2.5)


@place.standing("prop", 170, 170)
def pitchers(c):
    for x, height, turn in ((-26, 84, -14), (26, 100, 12), (0, 132, -2)):
        with c.at(x, 8, turn=turn):
            c.path(f"M-12 {-height}q-6 -26 24 -22q12 8 0 22z", "#c9607a", 2.5)
            c.path(f"M-4 0Q-20 {-height * 0.5} -13 {-height}H13Q18 {-height * 0.5} 4 0z", "#c9607a > #a9cf68@.4 > #3f6b42", 2.5)
            c.oval(0, -height, 14, 5, "#4d1f38", 2.5)
    s.tuft(c, 44, "#4f8549", 7)


@place.standing("prop", 200, 170)
def nets(c):
    for part in range(7):
        c.line(f"M{-70 + part * 23} -132q{c.between(4, 14)} 50 {12 - part * 4} {84 + c.between(-8, 14)}", "#bfc79a", 1.5)
        c.line(f"M-70 {-128 + part * 12}q70 26 138 0", "#bfc79a", 1.5)
    c.line("M-76 10L-70 -150M74 10L70 -146M-84 -134H84", "#66523a", 6, 2.5)
    c.path("M20 -118q12 20 0 40l7 10h-14l7 -10q-12 -20 0 -40", "#b9dfe0 > #5f9aa0", 2)


@place.standing("lair", 480, 500)
def hut(c):
    c.line("M-120 10L-104 -170M-30 10L-36 -170M60 10L56 -170M130 10L112 -170M-116 -30L-36 -150M-34 -30L56 -150M126 -30L58 -150", "#35342a", 12, 1.5)
    c.path("M66 -320l8 -116h34l-4 124z", "#4a6354", 2)
    c.path("M-112 -172L-124 -320H118L108 -172z", "#3f3b2d | #66583a", 2)
    c.line("".join(f"M{x} -174v-144" for x in range(-88, 110, 26)), "#2c2a20", 2)
    c.glow(-50, -246, 120, "#d4f58a", 0.6)
    c.disc(-50, -246, 28, "#f6ffd0 > #b5d95a", 2)
    c.line("M-78 -246h56M-50 -274v56", "#2c2a20", 4)
    c.path(s.arch(50, -172, 56, 108), "#17201b", 2)
    c.path("M-176 -296Q-90 -340 -50 -430Q-30 -484 26 -480Q-4 -460 30 -410Q80 -340 170 -298Q0 -276 -176 -296z", "#8c8f52 > #4c5a38", 2)
    c.line("M-120 -300Q-60 -350 -34 -420M-40 -294Q-20 -350 -16 -420M40 -294Q20 -350 4 -410M110 -300Q60 -340 26 -390", "#3d4a2f", 2)
    drapes(c, [(-140, -296), (-90, -292), (130, -296)], 60, "#4f8549")
    c.rect(-156, -178, 312, 14, PLANKS[1], 2)
    c.line("M150 -170L196 10M176 -170L222 10" + "".join(f"M{155 + n * 7.6} {-150 + n * 30}h26" for n in range(6)), "#52452f", 5)


@place.standing("landmark", 480, 400)
def colossus(c):
    with c.at(0, 40, turn=-11):
        c.path("M-150 -290L-160 -384L-96 -330L-56 -412L0 -340L56 -412L96 -330L160 -384L150 -290z", "#6b8672 | #a3ba92", 2)
        c.path("M-150 -296H150Q172 -140 120 30H-120Q-172 -140 -150 -296z", "#46604f | #8ba585", 2)
        c.rect(-158, -304, 316, 34, "#566f5c | #98b08c", 2, 6)
        for side in (False, True):
            with c.at(flip=side):
                c.line("M24 -214Q66 -240 116 -212", "#2c4238", 7)
                c.line("M36 -186Q70 -164 106 -188", "#2c4238", 5)
        c.path("M-12 -214L-30 -112Q0 -96 30 -112L12 -214", "#566f5c | #a3ba92", 2)
        c.path("M-52 -66Q-20 -84 0 -74Q20 -84 52 -66Q0 -36 -52 -66z", "#4a6354", 2)
        c.line("M84 -268l-12 26l14 18M-96 -150l16 30l-10 26l14 24", "#2c4238", 2.5)
        drapes(c, [(-130, -290), (-70, -286), (130, -290)], 150, "#5f9450 > #35603f")
        s.clumps(c, [(-130, -296), (-74, -292), (128, -296)], 22, "#4f8549", "#79ab58")
    for x in (-170, 160):
        with c.at(x, 0):
            reeds(c, 130, "#3f6b42", "#52452f", 8)


@place.standing("landmark", 600, 500)
def willow(c):
    crown = [(math.sin(part * 0.3) * 220, -290 - math.cos(part * 0.3) * 140) for part in range(-5, 6)]
    drapes(c, crown * 2, 280, "#2c5a46")
    s.tree(c, 400, 70, "#26342c", 2)
    s.clumps(c, crown + [(-70, -370), (70, -370)], 42, "#35684a", "#4f8549")
    drapes(c, crown * 2, 220, "#4f8549 > #8fb85a")
    for x, y in ((-90, -90), (70, -130), (150, -60)):
        c.glow(x, y, 46, "#d6ffb0")
        c.disc(x, y, 5, "#f6ffe0")


@place.standing("landmark", 560, 440)
def wreck(c):
    with c.at(0, 30, turn=8):
        c.line("M-20 -120V-440M-130 -380H96", "#35342a", 11, 1.5)
        c.path("M-120 -374H88Q112 -300 84 -240L60 -270L36 -214L0 -262L-30 -226L-60 -290L-96 -250Q-104 -310 -120 -374z", "#c3cc9e > #7d9678", 2)
        c.line("M-20 -436L236 -210M-20 -436L-220 -160", "#35342a", 2)
        c.path("M-230 -170Q-200 -120 -60 -122H90Q210 -130 244 -224Q256 -60 150 0H-170Q-230 -60 -230 -170z", "#66583a > #2c2f25", 2)
        c.line("M-226 -122Q-160 -88 -60 -92H90Q200 -96 240 -160M-212 -76Q-150 -58 -60 -60H90Q180 -62 222 -96", "#26281f", 2.5)
        c.path("M10 -122l14 30l-12 20l30 24l40 -10l-8 -30l22 -34z", "#141d19")
        c.line("M34 -56q-4 -44 4 -84M66 -56q0 -44 8 -76", "#52452f", 7)
        drapes(c, [(-170, -136), (-90, -122), (170, -146), (60, -378)], 70, "#5f9450")


@place.standing("landmark", 520, 420)
def village(c):
    for x, scale in ((-140, 0.8), (130, 1)):
        with c.at(x, 10, scale):
            c.path("M-110 0Q-116 -170 0 -210Q116 -170 110 0z", "#5d6a3a | #a3a35e", 2)
            c.line("M-104 -50Q0 -30 104 -50M-90 -110Q0 -92 90 -110M-56 -168Q0 -156 56 -168", "#3d4a2f", 4)
            c.line("M-20 -250L10 -200M22 -254L-8 -200M0 -262V-204", "#66523a", 5, 1.5)
            c.path(s.arch(0, 0, 66, 96), "#17201b > #7d9a3a", 2)
    c.rect(-22, -330, 28, 340, TIMBER, 2)
    for y, face in ((-330, "#c9607a"), (-250, "#4f9a9c")):
        c.oval(-8, y, 40, 32, f"{face} > #3a3548", 2)
        c.line(f"M-32 {y + 6}q24 18 48 0", INK, 3)
        for x in (-28, 12):
            c.disc(x, y - 24, 12, "#f6ffd0", 2)
            c.oval(x, y - 24, 6, 3, INK)


@place.standing("landmark", 520, 420)
def belfry(c):
    """All that is left above water of the marsh town."""
    c.path("M-230 12L-150 -110L-10 -96L20 12z", "#5a4a48 > #35342f", 2)
    with c.at(50, 30, turn=13):
        c.path("M-80 0V-290H80V0z" + s.arch(0, -130, 96, 136), "#46604f | #8ba585", 2)
        s.bricks(c, -78, -122, 156, 4, (39, 26), ("#ffffff0c", "#00000020"))
        c.path("M-34 -164Q-22 -176 -22 -206Q0 -240 22 -206Q22 -176 34 -164z", "#3f7d6c | #c9b060", 2)
        c.line("M0 -224V-266", INK, 3)
        c.path("M-104 -286L0 -440L104 -286z", "#3a3538 | #6b5650", 2)
        drapes(c, [(-70, -286), (70, -286)], 110, "#5f9450")
    for x, y in ((-150, -210), (-70, -290), (210, -130)):
        c.glow(x, y, 48, "#b0f0ff")
        c.path(f"M{x} {y - 22}q16 22 0 30q-16 -8 0 -30", "#eaffff")


@place.buried(170, 70)
def fishbones(c):
    c.line("M-50 0H44" + "".join(f"M{x} -16q-9 16 0 32" for x in range(-30, 40, 14)), "#25332a", 4)
    c.path("M40 -18Q78 0 40 18zM-50 0l-20 -16v32z", "#25332a")


@place.buried(150, 90)
def bubbles(c):
    for x, y, radius in ((-30, 10, 20), (14, -14, 13), (40, 16, 9)):
        c.disc(x, y, radius, "#192820")
        c.disc(x + radius * 0.3, y - radius * 0.35, radius * 0.25, "#2b4231")


@place.standing("fringe", 200, 150)
def rushes(c):
    reeds(c, 140, "#1b3530", "#12211e", 10)


@place.hanging(600, 220)
def moss(c):
    pads = [(x, c.between(0, 24)) for x in range(-200, 220, 66)]
    drapes(c, pads * 2, 190, "#0f2628")
    s.clumps(c, pads, 46, "#0f2628", "#153433")
