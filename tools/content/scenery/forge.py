"""The ember forge: a foundry in the throat of a volcano, with lava falls, chimneys and iron decks."""

import math

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("forge", soil="#150c10", mote="#ffab4a")
IRON = "#77707f > #3a3444"
DARK_IRON = "#2f2836 | #574c5a"
COPPER = "#7d3f2a | #e0955a@.6 | #a35a35"
LAVA = "#fff0a0 > #ffa030@.4 > #f0541f"


def gear(c, x, y, radius, fill, teeth=12, ink=0):
    rim = [(x + math.cos((tooth + part) * math.tau / teeth) * radius * reach, y + math.sin((tooth + part) * math.tau / teeth) * radius * reach)
           for tooth in range(teeth) for part, reach in ((0, 0.84), (0.14, 1), (0.44, 1), (0.58, 0.84))]
    holes = "".join(f"M{x + math.cos(turn * math.tau / 5) * radius * 0.47 - radius * 0.19} {y + math.sin(turn * math.tau / 5) * radius * 0.47}"
                    f"a{radius * 0.19} {radius * 0.19} 0 1 0 0 -0.1z" for turn in range(5))
    c.path("M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in rim) + "z" + holes, fill, ink)
    c.disc(x, y, radius * 0.13, fill, ink)


def pour(c, x, top, bottom, width):
    """Falling lava."""
    c.glow(x, bottom - 10, width * 4, "#ff8a30", 0.7)
    c.path(f"M{x - width * 0.4} {top}h{width * 0.8}L{x + width * 0.55} {bottom}h{-width * 1.1}z", "#f0541f | #ffe080 | #ff7a26")
    for _ in range(4):
        y = c.between(top, bottom - 50)
        c.line(f"M{x + c.between(-0.25, 0.25) * width} {y}v{c.between(20, 46)}", "#fffbd8", max(1.5, width * 0.07))


def chimney(c, x, foot, width, height, fill):
    c.poly([(x - width * 0.65, foot), (x - width * 0.42, foot - height), (x + width * 0.42, foot - height), (x + width * 0.65, foot)], fill)
    for part, reach in ((1, 0.56), (0.85, 0.52)):
        c.rect(x - width * reach, foot - height * part, width * reach * 2, width * 0.2, fill)


@place.sky
def sky(c):
    c.stripe(-20, 700, "#1a0c1c > #44142a@.3 > #9c2c2c@.56 > #f07a35@.74 > #ffc060@.84 > #ffc060")
    c.glow(900, 250, 480, "#ff8a30", 0.7)
    for level, fill, rim in ((70, "#40142a > #641f30", "#641f30 > #822a32"), (-10, "#1f0d1e > #3a1226", "#3a1226 > #4f182a")):
        for x in c.spread(9):
            s.billow(c, x, level + c.between(-16, 16), c.between(110, 140), fill, rim, lit=1)
    for part in range(6, -1, -1):
        x, y, radius = 900 + part * part * 5 + c.between(-10, 10), 240 - part * 36, 42 + part * 9
        c.glow(x, y + 30, radius * 2.2, "#ff7a30", 0.5 - part * 0.06)
        s.billow(c, x, y, radius, "#5a1a2c > #a83a30", "#8f2c2e > #d85a30")
    for x, height in ((90, 250), (400, 200), (1400, 230), (1700, 280)):
        s.peak(c, x, 610, 620, height, "#7a2632 > #d0603a", "#9c3634 > #e87a40")
    c.glow(900, 250, 170, "#ffe080")
    c.path("M440 610Q760 450 826 256L860 268L896 256L934 268L972 252Q1050 450 1380 610z", "#4d1a2c > #8f302f@.6 > #d8683a")
    c.line("M830 256L860 267L896 256L934 267L968 253", "#ffe080", 5)
    for course, width in (("M862 268q-4 60 -34 100t-50 100t-70 90", 7), ("M930 268q14 50 4 100t40 90t30 110", 9), ("M934 368q-30 50 -36 90t-24 90", 4)):
        c.line(course, "#ff7a2660", width * 2.6)
        c.line(course, "#ffc050", width)
    for _ in range(60):
        c.disc(900 + c.between(-1, 1) * c.between(60, 300), c.between(90, 250), c.between(1, 2.6), "#ffd070")
    c.stripe(470, 600, "#ffb05000 > #ffb050d0")
    c.stripe(599, 700, "#fca84e")


@place.band(FAR, 290, 700)
def foundries(c):
    tone = "#6b2430"
    with c.wrapped():
        for left in (120, 1180):
            c.path(f"M{left} 570V440h560V570z" + "".join(s.arch(left + 40 + bay * 80, 570, 54, 106) for bay in range(7)), tone)
            c.rect(left, 436, 560, 5, "#ffb84a")
            pour(c, left + 320, 438, 570, 16)
        for x in (60, 720, 830, 1090, 1790, 1930):
            height = c.between(100, 150)
            chimney(c, x + c.between(-30, 30), 570, 34, c.between(190, 270), tone)
            c.path(f"M{x - 66} 570v{-height}" + "l44 -24v24" * 3 + "V570z", tone)
            for window in range(4):
                c.path(s.arch(x - 42 + window * 28, 570 - height + 46, 11, 26), "#ffb84a")
    c.stripe(420, 572, "#ff8a3a00 > #ff8a3a90")
    c.stripe(562, 700, "#ffd868 > #ff8a2a@.25 > #d8401f")
    with c.wrapped():
        for x in c.spread(26):
            c.oval(x, c.between(570, 640), c.between(20, 60), c.between(2, 5), "#8f2c26")


@place.band(NEAR, 240, 800)
def machinery(c):
    dark, lit = "#2c1422", "#43202a"
    line = s.swell(c, 596, 8, (5, 11, 23))
    with c.wrapped():
        for x, y, radius in ((220, 500, 150), (410, 560, 84), (1500, 530, 116)):
            gear(c, x, y, radius, f"{dark} > #6b2a28", int(radius / 9))
        c.line("M700 600V430q0 -30 30 -30H900M1040 470h150q30 0 30 30V600", lit, 30)
        c.line("M680 470h40M800 380v40M1130 450v40M1200 540h40", dark, 10)
        c.path(s.arch(970, 600, 170, 290), f"{dark} | #57262c")
        chimney(c, 970, 330, 50, 84, dark)
        for y in (410, 540):
            s.rivets(c, 890, 1050, y, 9, "#7d3a30")
        c.glow(970, 476, 110, "#ff8a30", 0.7)
        c.disc(970, 476, 32, LAVA)
        c.line("M954 446v60M970 442v68M986 446v60", dark, 6)
        c.line("M1740 600V280H1960M1740 380l100 -100", dark, 16)
        s.chain(c, 1930, 286, 370, 16, dark)
        c.line("M1890 392L1930 362L1970 392", dark, 4)
        c.path("M1886 390h88q0 70 -44 70t-44 -70z", dark)
        c.oval(1930, 390, 42, 6, "#ffb84a")
        for left in (520, 1290, 1620):
            for part in range(4):
                c.rect(left + part * 27, 590 - c.between(30, 110), 26, 130, f"{dark} | {lit}")
    s.land(c, line, "#3a1a24 > #1a0e16", "#c9502a")
    with c.wrapped():
        for x in c.spread(14):
            c.line(f"M{x} {c.between(630, 700)}l24 10l18 -8l30 16l22 -4m-52 -12l-6 30", "#a8382480", 2.5)


@place.ground
def ground(c):
    c.stripe(2, 168, "#f0601f > #8f2a1f@.3 > #35141a@.55 > #150c1000")
    for row, fill in enumerate(("#2f2029 > #3d2026", "#271820", "#1d1118 > #150c1000")):
        with c.wrapped():
            for x in range(32 * (row % 2), 512, 64):
                y, skew = 30 + row * 42, c.between(-3, 3)
                c.poly([(x + 2, y + 6), (x + 32 + skew, y - 4), (x + 62, y + 6), (x + 62, y + 35), (x + 32 - skew, y + 45), (x + 2, y + 35)], fill)
    c.stripe(-1.5, 35, INK)
    for x in range(0, 512, 128):
        c.rect(x + 1.5, 1.5, 125, 30, "#9a909c > #625a6c@.15 > #3a3444", corner=2)
        s.rivets(c, x - 40, x + 168, 17, 2, "#c9b9b0", 3)
        if x % 256:
            for slot in range(5):
                c.rect(x + 34 + slot * 13, 10, 7, 15, "#ffd060 > #f0541f", 1.5, 2)
        else:
            c.line(f"M{x + 34} 12h60M{x + 34} 22h60", "#332d3d", 2)


@place.wall
def wall(c):
    c.rect(0, -2, 64, 100, "#271820")
    c.rect(0, 0, 32, 96, "#77707f | #3a3444", 3)
    c.line("M8 14L24 48L8 82", "#2a2432", 3)
    for y in (12, 84):
        c.disc(22, y, 3, "#c9b9b0")


@place.corner
def corner(c):
    c.path("M-3 -1H54V20L20 54H-3z", "#e8b050 > #a3622a", 3)
    c.line("M2 22L20 4M2 42L40 4", "#2a2432", 7)


@place.ledge
def ledge(c):
    for x in (56, 200):
        c.glow(x, 50, 30, "#ff8a30")
        c.path(f"M{x - 10} 42Q{x} 96 {x + 10} 42z", LAVA)
        c.path(f"M{x - 20} 30h40l-7 14h-26z", COPPER, 2.5)
    c.rect(0, 0, 256, 32, "#9a909c > #625a6c@.15 > #3a3444", 3, 4)
    s.rivets(c, 0, 256, 17, 8, "#e8b050", 3)


@place.standing("lamp", 280, 290)
def lamp(c):
    c.glow(0, -150, 136, "#ff9a40", 0.8)
    c.path("M-26 -128Q-36 -160 -14 -182Q-14 -166 -4 -164Q-10 -196 12 -216Q8 -188 24 -170Q36 -150 26 -128z", "#f0541f > #ffb030", 2)
    c.path("M-12 -128Q-18 -150 2 -172Q20 -148 12 -128z", "#fff6c0")
    c.path("M-30 10L-8 -20V-104H8V-20L30 10z", DARK_IRON, 3)
    c.path("M-42 -140L-30 -130H30L42 -140Q38 -100 0 -98Q-38 -100 -42 -140z", IRON, 3)


@place.standing("prop", 170, 130)
def anvil(c):
    c.rect(-38, -30, 76, 40, "#6b4730 | #3f2a22", 3, 3)
    c.path("M-34 -30Q-12 -44 -22 -62Q-60 -62 -76 -88H52V-68Q14 -62 18 -46L34 -30z", IRON, 3)
    c.glow(0, -94, 34, "#ff8a30")
    c.rect(-22, -99, 48, 10, LAVA, 2, 2)


@place.standing("prop", 170, 90)
def ingots(c):
    for row in range(3):
        for index in range(3 - row):
            x, y = -72 + row * 24 + index * 48, 2 - row * 22
            c.poly([(x, y), (x + 7, y - 22), (x + 41, y - 22), (x + 48, y)], LAVA if row == 2 else "#e0955a > #7d3f2a", 2.5)


@place.standing("prop", 170, 150)
def valve(c):
    c.line("M-50 10V-60q0 -24 24 -24H26q24 0 24 24V10", "#a35a35", 22, 3)
    c.line("M-55 0V-60q0 -29 29 -29H26", "#e0955a", 4)
    for x in (-67, 33):
        c.rect(x, -36, 34, 11, IRON, 2.5, 2)
    c.disc(0, -88, 33, "#16121f00", 9)
    s.wheel(c, 0, -88, 32, "#d8443a", 6)


@place.standing("prop", 180, 170)
def rack(c):
    for x, top in ((-36, -150), (0, -160), (36, -140)):
        c.poly([(x - 7, -40), (x - 7, top + 16), (x, top), (x + 7, top + 16), (x + 7, -40)], "#8f97ab | #e2e8f2", 2.5)
        c.line(f"M{x - 13} -40h26M{x} -40v26", "#c98a3a", 4, 2)
    c.line("M-68 10V-104M68 10V-104M-74 -92H74M-68 -8H68", "#574c5a", 7, 2.5)


@place.standing("prop", 170, 110)
def cogs(c):
    gear(c, -22, -42, 54, IRON, 10, 2.5)
    gear(c, 44, -22, 33, "#e0955a > #7d3f2a", 8, 2.5)


@place.standing("landmark", 500, 520)
def furnace(c):
    c.line("M-200 10V-200q0 -40 40 -40h60M200 10V-140q0 -40 -40 -40h-30", "#8a4a30", 30, 1.5)
    c.path("M-48 -340L-40 -500H40L48 -340z", DARK_IRON, 2)
    c.rect(-54, -512, 108, 22, IRON, 2, 3)
    c.path("M-160 12V-200Q-150 -350 0 -362Q150 -350 160 -200V12z", "#35202a | #6b3f3a", 2)
    s.bricks(c, -156, -190, 312, 7, (52, 28), ("#ffffff08", "#ff9a6018", "#00000020"))
    c.rect(-168, -214, 336, 22, IRON, 2, 3)
    s.rivets(c, -168, 168, -203, 12, "#c9b9b0")
    for side in (False, True):
        with c.at(flip=side):
            c.poly([(26, -256), (96, -290), (86, -246)], LAVA, 2)
    c.glow(0, -70, 230, "#ff8a30", 0.7)
    c.path(s.arch(0, 12, 170, 176), "#f0541f > #ffa030 > #fff0a0", 2)
    c.line("".join(f"M{x} 10V{-80 - math.sqrt(85 ** 2 - x * x)}" for x in range(-60, 61, 30)), "#2a1a22", 8)


@place.standing("landmark", 500, 480)
def crucible(c):
    c.line("M-190 10V-440H190V10M-190 -350l90 -90M190 -350l-90 -90", "#43384a", 22, 1.5)
    s.rivets(c, -190, 190, -440, 12, "#a8989a")
    for x in (-100, 10):
        s.chain(c, x, -428, -300, 20, "#77707f")
    pour(c, 62, -282, -40, 26)
    with c.at(-40, -270, turn=24):
        c.path("M-84 -56H84Q90 84 0 86Q-90 84 -84 -56z", DARK_IRON, 2)
        c.rect(-90, -6, 180, 16, "#a35a35", 2, 4)
        c.oval(0, -56, 90, 17, "#574c5a", 2)
        c.oval(8, -55, 78, 11, LAVA)
    c.path("M-10 -46H136L122 12H4z", DARK_IRON, 2)
    c.oval(63, -46, 68, 8, LAVA, 2)


@place.standing("landmark", 540, 500)
def hammer(c):
    gear(c, -150, -300, 100, "#8a4a30 > #57262c", 13, 2)
    gear(c, 160, -200, 76, "#77707f > #3a3444", 10, 2)
    c.path("M-170 12L-130 -400Q0 -470 130 -400L170 12H104L84 -320H-84L-104 12z", DARK_IRON, 2)
    c.rect(-18, -330, 36, 100, "#8f97ab | #e2e8f2 | #77707f", 2)
    c.rect(-56, -484, 112, 160, COPPER, 2, 14)
    for y in (-462, -346):
        s.rivets(c, -52, 52, y, 6, "#57262c")
    c.disc(0, -404, 26, "#f4efe4", 2)
    c.line("M0 -404l14 -12", "#c9302a", 3)
    c.rect(-70, -240, 140, 84, IRON, 2, 6)
    c.glow(0, -84, 140, "#ff8a30", 0.8)
    c.path("M-80 12L-50 -40L-76 -72H76L50 -40L80 12z", IRON, 2)
    c.rect(-46, -92, 92, 20, LAVA, 2, 4)


@place.standing("lair", 560, 400)
def nest(c):
    for left, height in ((-250, 130), (-206, 240), (-160, 340), (-112, 290), (70, 310), (116, 380), (162, 250), (206, 150)):
        c.path(f"M{left} 12V{-height + 12}l22 -12l24 8V12z", "#2c1a26 | #57303a", 2)
        c.line(f"M{left + 22} {-height + 4}V10", "#20121c", 1.5)
    c.glow(0, -100, 230, "#ff8a30", 0.8)
    for x, scale, turn in ((-84, 0.7, -16), (88, 0.75, 14), (0, 1, 0)):
        with c.at(x, -16, scale, turn=turn):
            c.path("M0 -190Q62 -176 68 -70Q64 0 0 0Q-64 0 -68 -70Q-62 -176 0 -190z", "#d8583a > #6b2030", 2)
            c.line("M-20 -170l16 34l-18 24l24 30l-8 40M-4 -136l30 6l10 26M2 -82l34 14", "#ffd060", 3.5)
    for x in range(-150, 170, 50):
        s.stone(c, x, -8, 38, 28, "#e8b050 > #a3622a", "#ffe6a3", 2)


@place.standing("landmark", 560, 520)
def bellows(c):
    chimney(c, 160, 12, 130, 510, "#35202a | #6b3f3a")
    s.bricks(c, 108, -420, 104, 15, (52, 28), ("#ffffff08", "#ff9a6018", "#00000020"))
    c.glow(160, -70, 116, "#ff8a30", 0.8)
    c.path(s.arch(160, 12, 90, 130), LAVA, 2)
    c.line("M-190 10V-70M-40 10V-110", "#43384a", 18, 1.5)
    c.path("M20 -150L-220 -280l20 44l-34 30l28 40l-28 40l30 30l-16 40L20 -120z", "#a8603a > #57262c", 2)
    c.line("M10 -142L-200 -236M10 -136L-206 -166M10 -128L-204 -96", "#3a1a20", 3)
    c.line("M20 -152L-262 -302M20 -118L-262 -46", "#75502f", 14, 2)
    c.path("M10 -164L108 -144V-126L10 -106z", "#e0955a > #7d3f2a", 2)


@place.standing("landmark", 440, 520)
def mould(c):
    c.rect(-150, -480, 300, 492, DARK_IRON, 2, 18)
    c.rect(-124, -456, 248, 440, "#3a2228", 2, 10)
    c.glow(0, -250, 210, "#ff8a30", 0.55)
    c.line("M-40 -400L84 -76", "#ffb84a", 9, 2)
    c.line("M74 -56a17 17 0 1 0 0 -0.1z", "#ff7a26", 7, 2)
    c.path("M-46 -420L-4 -270Q-54 -250 -108 -274z", LAVA, 2)
    c.disc(-45, -422, 12, "#fff0a0", 2)
    c.line("M-98 -298Q-54 -280 -12 -296", "#a8382a", 3)
    for x in (-176, 136):
        for y in (-400, -240, -90):
            c.rect(x, y, 40, 44, COPPER, 2, 5)
            c.disc(x + 20, y + 22, 6, "#57262c")


@place.buried(150, 110)
def embers(c):
    s.boughs(c, -56, -30, 2.0, 48, 5, "#7d2a1c", 3)


@place.buried(110, 110)
def scrap(c):
    gear(c, 0, 0, 44, "#261a22", 9)


@place.standing("fringe", 200, 100)
def teeth(c):
    gear(c, 0, 10, 92, "#2a1c26 > #0c070b", 14)


@place.hanging(160, 290)
def chains(c):
    s.chain(c, -36, -10, 160, 28, "#160b14")
    s.chain(c, 30, -10, 216, 28, "#160b14")
    c.line("M30 214v22q26 8 16 32q-14 16 -32 -4", "#160b14", 9)
