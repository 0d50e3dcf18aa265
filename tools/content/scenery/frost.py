"""The frozen pass: white peaks under the northern lights, firs heavy with snow, blue ice."""

import math

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("frost", soil="#111a33", mote="#ffffff")
SNOW = "#ffffff > #a9c8ee"
ICE = ("#e0faff", "#6fb9e8")
ROCK = "#3a4a75 | #64789f"


def aurora(c, level, height, colour, fringe):
    line, reach = s.swell(c, level, 80, (1, 2, 5)), s.swell(c, 1, 0.5, (3, 11, 37, 71))
    strength = s.swell(c, 0.55, 0.45, (2, 3, 9))
    for x in range(0, c.width, 3):
        tall = height * reach(x)
        with c.at(opacity=strength(x)):
            c.rect(x, line(x) - tall, 3, tall, f"{fringe}00 > {fringe}40@.4 > {colour}c0@.86 > {colour}00")


def drift(c, x, y, width, ink=2):
    """Snow lying on top of something."""
    half = width / 2
    c.path(f"M{x - half} {y + 4}q-4 -16 {half * 0.4} -17q{half * 0.6} -8 {half * 1.2} 0q{half * 0.4 + 4} 1 {half * 0.4} 17"
           f"q{-half * 0.3} 10 {-half * 0.6} 2q{-half * 0.4} 12 {-half * 0.8} 0q{-half * 0.3} 8 {-half * 0.6} -2z", SNOW, ink)


def mound(c, x, width):
    """Snow blown against the foot of something."""
    c.path(f"M{x - width / 2} 8q{width * 0.2} -6 {width * 0.32} {-width * 0.17}t{width * 0.3} {width * 0.02}t{width * 0.38} {width * 0.15}z", "#ffffff > #c6def6")


def fir(c, height, needles, snow, tiers=6):
    c.rect(-height * 0.02, -height * 0.15, height * 0.04, height * 0.15 + 20, needles)
    for tier in range(tiers, 0, -1):
        reach, hem = height * (0.04 + 0.23 * tier / tiers), -height * (0.97 - 0.87 * tier / tiers)
        top, sag = max(-height, hem - height * 0.27), height * 0.035
        c.path(f"M0 {top}Q{reach * 0.4} {hem - sag * 2} {reach} {hem}L{reach * 0.5} {hem + sag * 0.4}L0 {hem + sag}"
               f"L{-reach * 0.5} {hem + sag * 0.4}L{-reach} {hem}Q{-reach * 0.4} {hem - sag * 2} 0 {top}z", needles)
        c.path(f"M0 {top}Q{reach * 0.4} {hem - sag * 2.6} {reach * 0.92} {hem - sag * 0.6}q{-reach * 0.3} {sag * 0.8} {-reach * 0.5} {-sag * 0.7}"
               f"q{-reach * 0.25} {sag * 1.5} {-reach * 0.55} {-sag * 0.2}q{-reach * 0.3} {sag * 1.2} {-reach * 0.62} {sag * 0.1}"
               f"Q{-reach * 0.3} {hem - sag * 3} 0 {top}z", snow)


@place.sky
def sky(c):
    c.stripe(-20, 700, "#081230 > #12295a@.35 > #2c5f94@.62 > #8fd0dc@.8 > #8fd0dc")
    s.stars(c, 300, 440)
    aurora(c, 190, 190, "#6fe0ff", "#8a6fff")
    aurora(c, 280, 230, "#6fffb8", "#4fb0ff")
    c.glow(1130, 140, 170, "#e6f4ff", 0.5)
    c.path("M1130 96a44 44 0 1 1 -36 69a40 40 0 0 0 36 -69z", "#f4fbff")
    for x, height in ((60, 270), (620, 250), (1150, 260), (1720, 300), (330, 340), (1420, 350), (880, 300)):
        s.peak(c, x, 610, height * 2.2, height, "#33538a > #6f9fc6", "#4f77ac > #8fbcd8", ("#8aaedc", "#e9f6ff"))
    c.stripe(440, 600, "#b5e0ec00 > #b5e0ece0")
    c.stripe(599, 700, "#b0dcea")


@place.band(FAR, 390, 700)
def glacier(c):
    with c.wrapped():
        for x in c.spread(11):
            s.peak(c, x, 570, c.between(260, 380), c.between(90, 170), "#4c72a8", "#6890c0", ("#9cbfe4", "#dff0fc"))
    line = s.swell(c, 540, 26)
    with c.wrapped():
        for x in c.spread(110):
            if math.sin(x * math.tau * 4 / c.width) > -0.1:
                with c.at(x, line(x) + 8):
                    s.pine(c, c.between(34, 70), "#3f659a", tiers=5)
    s.land(c, line, "#b9d8f0 > #7fa6d2")
    c.stripe(470, 700, "#c4e6f400 > #c4e6f460@.4 > #c4e6f430")


@place.band(NEAR, 230, 800)
def firs(c):
    line = s.swell(c, 570, 24)
    with c.wrapped():
        for x, height in ((560, 250), (660, 170), (1620, 290), (1500, 190)):
            s.peak(c, x, 610, height * 1.1, height, "#263a68", "#38528a", ("#7f9fd0", "#c6def6"))
        for x, height in ((90, 250), (190, 330), (290, 200), (860, 170), (1020, 240), (1120, 310), (1230, 190), (1820, 160), (1900, 220)):
            with c.at(x, line(x) + 10):
                fir(c, height, "#1d3560", "#7c9fd2 | #c6def6")
    s.land(c, line, "#7f9fd0 > #3f5a94@.4 > #1d2c55", "#c6def6")
    s.land(c, s.swell(c, 660, 22), "#4f6da6 > #1d2c55", "#7593c6")
    s.pebbles(c, 14, 690, 780, "#263a68", "#5f7db4")


@place.ground
def ground(c):
    c.stripe(0, 168, "#4f8fcc > #2f5c9c@.28 > #1f3769@.52 > #111a3300")
    with c.wrapped():
        for x in c.spread(9):
            width, depth = c.between(24, 50), c.between(90, 150)
            c.poly([(x, 20), (x + width, 20), (x + width * 0.6, depth * 0.7), (x - 10, depth)], "#9fe0ff48 > #9fe0ff00")
        for x in c.spread(4):
            c.line(f"M{x} 56l12 16l-8 14l14 20m-6 -34l16 -4", "#9fd4f850", 1.5)
        s.spikes(c, 0, 512, 28, 15, 52, "#e0faff > #8fd0f4", 1.5)
    s.scallops(c, 26, 10, 8, SNOW)
    c.stripe(-1.5, 1, "#2a3c6b")
    with c.wrapped():
        for x in c.spread(3):
            c.path(f"M{x - 40} 2q18 -3 30 -9q12 -5 24 1t30 8z", "#ffffff")
        for x in c.spread(7):
            c.line(f"M{x} {c.between(11, 20)}q10 3 {c.between(16, 30)} 0", "#a9c8ee", 2)


@place.wall
def wall(c):
    c.rect(0, -2, 64, 100, "#6fb9e8 | #2f5c9c@.5 | #1f3769")
    c.poly([(0, 0), (22, 26), (10, 60), (26, 80), (0, 96)], "#c9f0ff70")
    c.line("M22 26L46 14M10 60L40 50M26 80L50 90", "#9fd4f870", 1.5)
    c.line("M0 -4V100", INK, 4)


@place.corner
def corner(c):
    s.spikes(c, 2, 18, 36, 3, 54, "#e0faff > #8fd0f4", 1.5)
    s.crust_corner(c, 24, "#ffffff > #b5d0f1@.6")


@place.ledge
def ledge(c):
    s.spikes(c, 20, 236, 28, 12, 48, "#e0faff > #8fd0f4", 2)
    c.path("M0 2H256L248 33H10z", "#a5e0fa > #4f8fcc", 3)
    c.line("M50 30l16 -16M64 30l10 -10M180 30l14 -14", "#e0faff", 2)
    c.path("M4 0H252q8 16 -16 14q-20 9 -44 0q-30 10 -60 0q-30 10 -62 0q-24 9 -48 1Q-4 18 4 0", SNOW, 2.5)


@place.standing("lamp", 280, 270)
def lamp(c):
    c.path("M-34 10L-14 -16V-96H14V-16L34 10z", ROCK, 3)
    c.rect(-32, -110, 64, 16, ROCK, 3, 3)
    s.lantern(c, 0, -134, halo=130)
    c.path("M-46 -150Q-14 -160 0 -182Q14 -160 46 -150z", ROCK, 3)
    drift(c, 0, -164, 56)
    mound(c, 0, 114)


@place.standing("prop", 200, 150)
def shards(c):
    s.cluster(c, 118, *ICE, 2.5)
    mound(c, 0, 130)


@place.standing("prop", 130, 170)
def sapling(c):
    fir(c, 160, "#1f5560", "#b9d4f4 | #ffffff", 4)


@place.standing("prop", 130, 150)
def cairn(c):
    for y, size in ((-14, 48), (-48, 37), (-76, 28), (-98, 19)):
        s.stone(c, c.between(-4, 4), y, size, size * 0.5, "#4a5c88", "#7488b0", 2.5)
    drift(c, 0, -104, 36)
    c.path("M-26 -66Q0 -56 28 -68L56 -50L44 -46L52 -32L24 -56Q0 -46 -28 -58z", "#d9505a", 2)


@place.standing("prop", 220, 110)
def sledge(c):
    c.line("M-90 0H70Q104 -2 96 -38M-56 0v-22M44 0v-22", "#7a5648", 6, 2.5)
    c.rect(-78, -32, 146, 11, "#a37c5c", 2.5, 3)
    c.rect(-66, -82, 62, 50, "#8f6a52 > #5a4244", 2.5, 3)
    c.path("M0 -32Q-4 -68 28 -66Q62 -66 58 -32z", "#b9505a > #70304a", 2.5)
    c.line("M-66 -82L-4 -32M28 -66v34", "#d9c9a0", 2.5)
    drift(c, -35, -82, 70)


@place.standing("landmark", 520, 500)
def icefall(c):
    s.peak(c, -110, 12, 270, 440, "#263a68", "#38528a", ("#9cbfe4", "#e9f6ff"))
    s.peak(c, 105, 12, 280, 480, "#263a68", "#45609a", ("#9cbfe4", "#e9f6ff"))
    c.glow(0, -170, 220, "#a5ecff", 0.5)
    c.path("M-70 -340H66L96 10H-100z", "#8fd8f8 > #4f9ad8", 2)
    c.line("M-46 -330L-66 0M-8 -330V0M34 -330L54 0", "#d5f6ff90", 7)
    for y, half in ((-120, 92), (-230, 82), (-338, 72)):
        s.spikes(c, -half + 10, half - 10, y, 13, 130, "#f0fdff > #8fd0f4", 1)
        drift(c, 0, y, half * 2 + 10, 1.5)
    s.clumps(c, [(-80, 0), (0, 0), (80, 0)], 36, "#a9c8ee", "#ffffff")


@place.standing("landmark", 520, 380)
def lodge(c):
    c.rect(84, -318, 44, 130, ROCK, 2)
    drift(c, 106, -318, 56)
    c.path("M-160 12V-140L0 -280L160 -140V12z", "#43303a | #6b4c44", 2)
    c.line("".join(f"M{-min(160, (280 + y) * 1.1)} {y}H{min(160, (280 + y) * 1.1)}" for y in range(-230, 10, 24)), "#2f2230", 2.5)
    for x, y in ((-96, -84), (96, -84), (0, -186)):
        c.glow(x, y, 90, "#ffc56b", 0.7)
        c.rect(x - 23, y - 23, 46, 46, "#fff0c0 > #f0a04b", 2, 3)
        c.line(f"M{x - 23} {y}h46M{x} {y - 23}v46", "#43303a", 4)
    c.path(s.arch(0, 12, 68, 132), "#2f2230 | #43303a", 2)
    s.spikes(c, -206, -160, -116, 4, 50, ICE[0], 1)
    s.spikes(c, 160, 206, -116, 4, 50, ICE[0], 1)
    c.path("M-214 -114Q-226 -136 -200 -152L-16 -312Q0 -324 16 -312L200 -152Q226 -136 214 -114Q180 -104 150 -134Q110 -150 84 -192"
           "Q40 -216 0 -262Q-40 -216 -84 -192Q-110 -150 -150 -134Q-180 -104 -214 -114z", SNOW, 2)
    mound(c, -150, 170)
    mound(c, 160, 160)


@place.standing("landmark", 560, 420)
def mammoth(c):
    block = [(-240, 12), (-226, -240), (-130, -372), (70, -396), (210, -290), (246, 12)]
    c.poly(block, "#7fc4ee > #3f7fc4")
    with c.at(-14, 0):
        c.path("M-170 0L-176 -150Q-170 -250 -50 -268Q0 -330 70 -310Q140 -296 142 -200Q146 -110 170 -84Q186 -76 194 -100Q204 -50 160 -52"
               "Q112 -70 96 -160L70 -130L66 0H14L6 -84L-20 -70L-44 -86L-70 -70L-104 -88L-116 0z", "#2c3563")
        c.path("M40 -270Q-10 -260 0 -200Q20 -160 56 -200z", "#3d4878")
        c.line("M100 -180Q130 -110 196 -140Q226 -164 210 -206", "#f4f8ff", 13)
        c.line("M92 -236q8 6 16 0", "#c6def6", 3)
    c.poly(block, "#e0faff70 > #8fd0f428", 2)
    c.poly([(70, -396), (210, -290), (246, 12), (196, 12), (160, -260)], "#e0faff60")
    c.line("M-190 -210L-110 -326M-186 -160L-140 -226M160 -260L-130 -370", "#ffffffa0", 3)
    drift(c, -20, -382, 200)
    mound(c, -200, 160)
    mound(c, 200, 170)


@place.standing("lair", 560, 560)
def palace(c):
    c.glow(0, -260, 280, "#a5ecff", 0.55)
    for x, height in ((-190, 240), (190, 260), (-118, 380), (118, 400), (0, 545)):
        with c.at(x, 4):
            s.crystal(c, height, "#e0faff > #7fc4ee", "#7fb4ea > #3a62b0", 2)
        c.path(s.arch(x, -height * 0.52, height * 0.06, height * 0.14), "#2c3f8a > #6f6fe0")
    c.path("M-70 12V-110Q-60 -180 0 -226Q60 -180 70 -110V12z", "#f0fdff > #9fd4f8", 2)
    c.path("M-50 12V-106Q-44 -160 0 -198Q44 -160 50 -106V12z", "#1d2460 > #5f6fd8", 2)
    s.spikes(c, -30, 30, -160, 5, 50, ICE[0])
    for x in (-170, 170):
        mound(c, x, 170)


@place.standing("landmark", 540, 380)
def den(c):
    c.path("M-250 12L-200 -150L-110 -260L-70 -366L-20 -290H40L96 -366L126 -250L210 -150L250 12z", "#2c4070 | #52699c", 2)
    c.path("M-130 12Q-130 -170 0 -180Q130 -170 130 12z", "#0d1430 > #1d2c55", 2)
    for x, top, length in ((-92, -136, 90), (92, -136, 90), (-46, -170, 44), (0, -178, 40), (46, -170, 44)):
        c.poly([(x - 17, top), (x + 17, top), (x, top + length)], "#f0fdff > #8fd0f4", 1.5)
    for side in (False, True):
        with c.at(flip=side):
            c.poly([(30, -222), (92, -246), (76, -212)], ICE[0], 1.5)
            c.glow(14, -56, 16, "#ffe08a")
            c.oval(14, -56, 5, 3, "#ffe08a")
            mound(c, 180, 160)
    drift(c, 10, -290, 90)


@place.standing("landmark", 540, 400)
def stockade(c):
    for x in range(-220, 221, 44):
        height = 200 + 110 * (abs(x) == 88) + c.between(-16, 16)
        if abs(x) > 50:
            c.path(f"M{x - 22} 12V{-height}l22 -44l22 44V12z", "#43303a | #75584a", 2)
            c.poly([(x - 15, -height - 14), (x, -height - 44), (x + 15, -height - 14), (x, -height - 20)], "#ffffff")
    c.rect(-130, -282, 260, 30, "#75584a > #43303a", 2, 8)
    s.spikes(c, -60, 60, -252, 7, 54, ICE[0], 1)
    drift(c, 0, -284, 250)
    for x, face in ((-166, "#4f8fcc"), (166, "#b9505a")):
        c.disc(x, -130, 46, "#8f97ab", 2)
        c.disc(x, -130, 37, f"{face} > #2c3563", 1.5)
        c.disc(x, -130, 11, "#e2e8f2", 1.5)
        mound(c, x, 170)


@place.buried(150, 100)
def floes(c):
    for x, y, size in ((-22, 0, 42), (40, 16, 22)):
        s.stone(c, x, y, size, size * 0.8, "#182749", "#213663")


@place.buried(130, 110)
def cracks(c):
    s.boughs(c, -46, -36, 2.2, 44, 4, "#27427a", 3)


@place.standing("fringe", 200, 110)
def splinters(c):
    s.cluster(c, 96, "#2a4a85", "#182a55")
