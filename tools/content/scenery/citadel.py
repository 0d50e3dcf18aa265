"""The sky citadel: sunrise above the clouds, floating islands, white marble and gold."""

import math

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("citadel", soil="#232648", mote="#fff3c0")
MARBLE = "#a9a6d0 | #fff6ea"
GOLD = "#ffe6a3 > #d9a441 > #a06a28"
AZURE = "#2f4fa8 | #5f9ae8"


def cloudbank(c, level, count, radius, shade, body, rim):
    line = s.swell(c, level, radius * 0.5)
    for row in range(2):
        with c.wrapped():
            for x in c.spread(count):
                s.billow(c, x, line(x) + radius * (0.4 + 0.6 * row), radius * c.between(0.7, 1.15), f"{body} > {shade}@.6", f"{rim} > {shade}@.6")
        c.stripe(level + radius * (0.6 + 0.5 * row), c.bottom + 2, f"{shade}00 > {shade}@.2 > {shade}")


def spire(c, x, foot, width, height, wall, roof, window, ink=0):
    eaves = foot - height * 0.62
    c.rect(x - width / 2, eaves, width, height * 0.62, wall, ink)
    c.path(f"M{x - width * 0.68} {eaves}Q{x - width * 0.15} {eaves - height * 0.12} {x} {foot - height}"
           f"Q{x + width * 0.15} {eaves - height * 0.12} {x + width * 0.68} {eaves}z", roof, ink)
    c.path(s.arch(x, eaves + width * 0.9, width * 0.3, width * 0.62), window)


def island(c, rock, wall, roof):
    """A town on an upturned crag, 260 wide."""
    c.poly([(-130, 0), (130, 0), (104, 40), (70, 52), (44, 110), (16, 96), (-8, 160), (-40, 84), (-70, 76), (-100, 30)], rock)
    c.poly([(40, 0), (130, 0), (104, 40), (70, 52), (44, 110), (30, 50)], "#ffe6d040")
    for x, width, height in ((-84, 26, 90), (78, 28, 110), (-40, 34, 150), (40, 28, 130), (0, 40, 210)):
        spire(c, x, 0, width, height * c.between(0.85, 1.1), wall, roof, roof)
    c.path("M-120 2V-26H120V2z" + "".join(s.arch(x, 2, 14, 20) for x in range(-100, 101, 25)), wall)


def column(c, x, foot, width, height, fill, groove, ink=0):
    c.rect(x - width / 2, foot - height, width, height, fill, ink)
    c.line("".join(f"M{x + part * width} {foot - height + 18}V{foot - 20}" for part in (-0.25, 0, 0.25)), groove, width * 0.05)
    for y in (foot - height, foot - width * 0.4):
        c.rect(x - width * 0.7, y, width * 1.4, width * 0.36, fill, ink, 3)


def wing(c, fill, ink):
    for feather in range(7):
        with c.at(feather * 3, -feather * 9, turn=108 - feather * 15):
            length = 90 + feather * 20
            c.path(f"M-10 0Q-26 {-length * 0.6} 0 {-length}Q24 {-length * 0.6} 12 0z", fill, ink)


@place.sky
def sky(c):
    c.stripe(-20, 700, "#2a4a9c > #5585d0@.28 > #a9b4e4@.5 > #ffd0c0@.66 > #ffeab8@.76 > #ffeab8")
    s.stars(c, 50, 150)
    for ray in range(14):
        with c.at(640, 420, turn=ray * 14 - 91):
            c.poly([(0, 0), (-46, -900), (46, -900)], "#fff3d000 > #fff3d034")
    c.glow(640, 420, 520, "#fff3c8", 0.95)
    c.disc(640, 420, 84, "#fffef4")
    for x, y, width in ((260, 200, 520), (1100, 150, 620), (1560, 280, 500), (920, 320, 380), (330, 350, 340)):
        s.streak(c, x, y, width, "#ffffffc0 > #ffc9c0c0")
    for x, y, scale in ((1240, 330, 0.62), (170, 380, 0.34), (1640, 400, 0.3)):
        with c.at(x, y, scale):
            island(c, "#aaa5d6 > #e0bfd0", "#d5c6e2", "#a5a5da")
    cloudbank(c, 505, 13, 66, "#f2c4c4", "#ffdcc8", "#fff0d8")


@place.band(FAR, 100, 700)
def islands(c):
    with c.wrapped():
        for x, y, scale in ((300, 300, 0.8), (980, 390, 0.52), (1560, 270, 0.7)):
            with c.at(x, y, scale):
                island(c, "#7a78b8 > #c0a5cc", "#b9aedc | #f6e2e0", "#6a7fcc")
                c.rect(-66, 2, 12, 210, "#ffffffd0 > #ffffff00")
    cloudbank(c, 560, 12, 76, "#c9aed8", "#f0cdd6", "#fff0e4")


@place.band(NEAR, 270, 800)
def arcades(c):
    stone, shade = "#7c7cbc > #9a8fc6", "#6465a8"
    with c.wrapped():
        for left, bays in ((100, 4), (1180, 3)):
            right = left + bays * 140
            c.path(f"M{left} 720V360H{right - 60}l14 24l26 4l20 40V720z" + "".join(s.arch(left + 70 + bay * 140, 720, 96, 316) for bay in range(bays)), stone)
            c.rect(left - 10, 346, right - left - 70, 16, "#b9aedc")
            for bay in range(bays):
                c.rect(left - 4 + bay * 140, 456, 30, 9, "#b9aedc")
                c.disc(left + 70 + bay * 140, 384, 6, "#f0d9a0")
            s.banner(c, left + 140, 372, 34, 130, "#3f55a8", "#f0d9a0")
            s.clumps(c, [(left + 20, 344), (left + 250, 342)], 24, "#5f86a0", "#86b0a8")
        for x, height in ((860, 310), (970, 220), (1850, 280)):
            column(c, x, 720, 38, height + 40, "#7172b4 | #b0a2d2", shade)
    cloudbank(c, 630, 11, 84, "#8f8ac6", "#bba8d8", "#e6cfe0")
    c.stripe(660, 800, "#4a4c9000 > #4a4c90")


@place.ground
def ground(c):
    c.stripe(2, 168, "#2c3060 > #272a52@.5 > #23264800")
    for row, fills in enumerate((("#5a60a0", "#525896", "#6469a8"), ("#454a85", "#3f447c", "#4b508c"), ("#34386a", "#303463"), ("#292c55",))):
        with c.wrapped():
            for x in range(32 * (row % 2), 512, 64):
                c.rect(x + 1.5, 42 + row * 29, 61, 26, c.pick(*fills), corner=2)
    c.stripe(-1.5, 43, INK)
    c.stripe(20, 40, "#2f4fa8")
    c.line("".join(f"M{x} 36h24V24H{x + 9}v6h7" for x in range(4, 512, 32)), "#f0c868", 2.2)
    for x in range(0, 512, 128):
        c.rect(x + 0.7, 1, 126.6, 17, "#ffffff > #f0e6e6@.4 > #b9b2d6")
        c.line(f"M{x + c.between(20, 90)} 3l9 6l14 1l6 6", "#b9b2d6", 1)


@place.wall
def wall(c):
    s.bricks(c, 0, 0, 64, 3, (64, 32), ("#454a85",))
    c.rect(0, -6, 30, 108, "#fff6ea | #a9a6d0", 3)
    c.line("M10 -4V100M20 -4V100", "#9a96c4", 1.5)


@place.corner
def corner(c):
    c.path("M-4 -1H44V18L34 46H-1L-4 18z", "#ffffff > #b9b2d6", 3)
    c.disc(18, 22, 11, GOLD, 2)
    c.disc(18, 22, 4, "#5f9ae8")


@place.ledge
def ledge(c):
    c.glow(128, 52, 28, "#9fe0ff")
    c.poly([(114, 40), (142, 40), (128, 72)], "#d5f6ff | #4f9ae8", 2)
    c.path("M8 16H248L232 33H170L150 43H106L86 33H24z", AZURE, 3)
    s.rivets(c, 30, 226, 25, 9, "#f0c868")
    c.rect(0, 0, 256, 17, "#ffffff > #b9b2d6", 3, 3)


@place.standing("lamp", 260, 310)
def lamp(c):
    column(c, 0, 10, 24, 156, MARBLE, "#9a96c4", 2.5)
    c.line("M-14 -148Q-50 -190 -20 -226Q0 -240 20 -226Q50 -190 14 -148", "#e8b850", 4, 2)
    s.lantern(c, 0, -184, "#ffe08a", 120)


@place.standing("prop", 150, 160)
def urn(c):
    s.clumps(c, [(-18, -92), (18, -94), (0, -116)], 26, "#35706b", "#56a07d", "#8fd08a")
    for _ in range(9):
        c.disc(c.between(-36, 36), c.between(-126, -86), 4, "#ffd0dc")
    c.path("M-24 10V-6L-9 -18Q-44 -34 -36 -68L-44 -78H44L36 -68Q44 -34 9 -18L24 -6V10z", MARBLE, 3)
    c.line("M-35 -56H35", "#d9a441", 4)


@place.standing("prop", 250, 100)
def balustrade(c):
    for x in range(-80, 81, 32):
        c.path(f"M{x - 8} 4Q{x - 16} -20 {x - 4} -44L{x - 8} -62H{x + 8}L{x + 4} -44Q{x + 16} -20 {x + 8} 4z", MARBLE, 2)
    c.rect(-108, -74, 216, 13, "#ffffff > #b9b2d6", 2.5)
    for x in (-108, 108):
        c.rect(x - 11, -76, 22, 86, MARBLE, 2.5)
        c.disc(x, -86, 10, GOLD, 2.5)


@place.standing("prop", 130, 270)
def standard(c):
    c.line("M0 10V-236", "#d9a441", 5, 2)
    c.poly([(0, -264), (9, -242), (0, -230), (-9, -242)], GOLD, 2)
    s.banner(c, 0, -222, 62, 140, AZURE, "#f0c868", 2)


@place.standing("prop", 190, 130)
def ruin(c):
    c.path("M-66 0V-96L-52 -116L-40 -98L-26 -104L-18 -82V0z", MARBLE, 2.5)
    c.line("M-54 -88V-12M-42 -84V-12M-30 -84V-12", "#9a96c4", 2)
    c.rect(-76, -12, 68, 20, MARBLE, 2.5, 3)
    c.rect(4, -40, 66, 42, "#fff6ea > #a9a6d0", 2.5, 4)
    c.oval(70, -19, 11, 21, "#d9d2e6", 2.5)
    c.line("M10 -27h46M10 -14h46", "#9a96c4", 2)


@place.standing("landmark", 560, 540)
def gate(c):
    for x in (-190, 190):
        spire(c, x, 12, 84, 520, MARBLE, AZURE, "#2c3060", 2)
        s.banner(c, x, -200, 46, 130, AZURE, "#f0c868", 1.5)
    c.path("M-150 12V-300L0 -384L150 -300V12z" + s.arch(0, 12, 190, 270), "#b9b2d6 | #fff6ea", 2)
    c.line("M-104 10V-162a104 104 0 0 1 208 0V10", "#d9a441", 8)
    c.line("M-156 -298L0 -386L156 -298", "#3f66c0", 12, 1.5)
    c.disc(0, -318, 24, GOLD, 2)
    c.line("".join(f"M{x} -190V{-162 - math.sqrt(95 ** 2 - x * x)}" for x in range(-72, 73, 24)) + "M-88 -204H88", "#a06a28", 4)


@place.standing("landmark", 500, 480)
def seraph(c):
    c.glow(0, -340, 130, "#fff3c0", 0.9)
    for side in (False, True):
        with c.at(0, -240, flip=side), c.at(26, 0):
            wing(c, "#fff6ea > #a9a6d0", 1.5)
    c.line("M-40 -352a40 40 0 1 0 0 -0.1z", "#f0c868", 5)
    c.path("M-66 -70Q-40 -200 -44 -290Q-34 -312 -24 -316Q-34 -372 0 -378Q34 -372 24 -316Q34 -312 44 -290Q40 -200 66 -70z", MARBLE, 2)
    c.oval(0, -338, 14, 20, "#7c7cbc")
    c.line("M-22 -190Q-26 -120 -36 -74M0 -190V-74M22 -190Q26 -120 36 -74M-42 -280Q-30 -240 0 -256Q30 -240 42 -280", "#8f8ac0", 2.5)
    with c.at(0, -222, 0.9):
        s.lantern(c, 0, 0, halo=70)
    c.rect(-84, -72, 168, 60, MARBLE, 2)
    c.rect(-104, -16, 208, 28, MARBLE, 2)
    c.rect(-50, -56, 100, 24, GOLD, 1.5, 3)


@place.standing("landmark", 480, 480)
def orrery(c):
    c.glow(0, -280, 190, "#fff3c0", 0.8)
    c.path("M-100 12V-16H-60Q-16 -40 -14 -110H14Q16 -40 60 -16H100V12z", MARBLE, 2)
    c.line("M-176 -280a176 176 0 0 0 352 0", "#a06a28", 12, 1.5)
    c.disc(0, -280, 42, "#fffef0 > #ffc860", 2)
    for turn, across, down, colour in ((24, 190, 60, "#5f9ae8"), (-38, 150, 50, "#e8808a"), (80, 160, 74, "#8fd0b0")):
        with c.at(0, -280, turn=turn):
            c.line(f"M{-across} 0a{across} {down} 0 1 0 0 -0.1z", "#e8b850", 5, 1.5)
            c.disc(-across * 0.8, down * 0.6, 17, f"#ffffff > {colour}@.5", 2)


@place.standing("lair", 520, 560)
def beacon(c):
    """The great lantern of the road, put out."""
    for step in range(3):
        c.rect(-220 + step * 40, -14 - step * 24, 440 - step * 80, 26, "#fff6ea > #a9a6d0", 2)
    c.path("M-90 -62L-50 -170H50L90 -62z", MARBLE, 2)
    c.path("M-120 -400H120L90 -190H-90z", "#2c3060 > #6a5aa8", 2)
    c.glow(0, -236, 90, "#ff9a60", 0.7)
    c.path("M0 -262Q16 -236 8 -222Q0 -216 -8 -222Q-14 -238 0 -262", "#ffc56b")
    c.line("M0 -270q-22 -26 0 -50t-4 -56", "#a9a6d080", 7)
    c.line("M-120 -400L-90 -190M120 -400L90 -190M-50 -400L-38 -190M50 -400L38 -190", "#e8b850", 8, 1.5)
    c.rect(-106, -194, 212, 26, GOLD, 2, 6)
    c.line("M-26 -520a26 26 0 1 0 0 -0.1z", "#e8b850", 8, 1.5)
    c.path("M-156 -396Q-50 -430 -22 -500H22Q50 -430 156 -396z", AZURE, 2)
    c.rect(-150, -404, 300, 14, GOLD, 2, 6)


@place.standing("landmark", 420, 540)
def sword(c):
    c.path("M-34 -60V-370H34V-60z", "#8f9ac8 | #b9c2e0@.5 | #ffffff@.5 | #e2e6f6", 2)
    c.line("M0 -340v34m-12 -22l24 10M-10 -270l20 16l-20 16M0 -206v36m-12 -36h24", "#5f9ae8", 3)
    c.rect(-14, -480, 28, 96, AZURE, 2)
    c.path("M-130 -350Q-110 -400 -30 -396L0 -412L30 -396Q110 -400 130 -350Q80 -374 30 -366L0 -346L-30 -366Q-80 -374 -130 -350z", GOLD, 2)
    c.disc(0, -498, 26, GOLD, 2)
    c.disc(0, -498, 11, "#5f9ae8", 1.5)
    c.rect(-110, -76, 220, 52, MARBLE, 2, 4)
    c.rect(-170, -28, 340, 40, MARBLE, 2, 4)
    for x in (-138, 138):
        s.clumps(c, [(x, -36)], 24, "#35706b", "#56a07d", "#8fd08a")


@place.standing("landmark", 480, 500)
def rotunda(c):
    for x in (-60, 60):
        column(c, x, -20, 30, 250, "#7c7cbc | #b9b2d6", "#6465a8", 1.5)
    c.glow(0, -150, 130, "#fff3c0", 0.9)
    c.line("M-44 -150a44 44 0 1 0 0 -0.1z", "#ffe08a", 9, 1.5)
    for x in (-150, -104, 104, 150):
        column(c, x, -20, 32, 250, MARBLE, "#9a96c4", 2)
    c.poly([(0, -496), (12, -452), (0, -436), (-12, -452)], GOLD, 2)
    c.path("M-164 -300Q-150 -436 0 -444Q150 -436 164 -300z", AZURE, 2)
    c.line("M0 -442V-300M-10 -442Q-90 -410 -96 -300M10 -442Q90 -410 96 -300", "#f0c868", 3)
    c.rect(-190, -304, 380, 36, MARBLE, 2, 4)
    s.rivets(c, -180, 180, -286, 12, "#d9a441", 4)
    c.rect(-206, -24, 412, 36, MARBLE, 2, 4)


@place.buried(200, 100)
def masonry(c):
    for x, y in ((-70, -30), (-6, -30), (-38, -1), (26, -1)):
        c.rect(x, y, 61, 26, "#2c3059", corner=2)


@place.buried(90, 120)
def window(c):
    c.path(s.arch(0, 46, 54, 96), "#343868")
    c.path(s.arch(0, 40, 38, 82), "#1a1c3a > #3f5fa8")
    c.line("M0 -40V40M-18 0H18", "#343868", 3)


@place.standing("fringe", 480, 90)
def wisps(c):
    s.streak(c, -30, -50, 400, "#e6cfe050 > #8f8ac630")
    s.streak(c, 70, -22, 300, "#e6cfe040 > #8f8ac620")
