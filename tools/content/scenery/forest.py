"""The dusk forest: pines under a rising moon, moss, old stones and webs."""

import math

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("forest", soil="#120f1b", mote="#ffd98a")
MOSS = "#93d48b > #2f6b5c"
WOOD = "#7a5648 | #43303a"
STONE = "#4a4a72 | #7d769f"


@place.sky
def sky(c):
    c.stripe(-20, 700, "#171e40 > #35396b@.3 > #6a5488@.52 > #d9838a@.68 > #ffc99a@.8 > #ffc99a")
    s.stars(c, 190, 380)
    c.glow(960, 270, 430, "#fff0cf", 0.75)
    c.disc(960, 270, 80, "#fff8e4 > #ffe6bf")
    for x, y, radius in ((936, 244, 15), (990, 288, 20), (944, 306, 9), (984, 232, 7)):
        c.disc(x, y, radius, "#eed2b255")
    for x, y, width in ((1090, 338, 460), (780, 322, 300), (240, 250, 520), (1560, 230, 480), (430, 350, 380), (1480, 362, 340)):
        s.streak(c, x, y, width, "#5b4f88c0 > #f0a49fd0")
    for x in c.spread(8):
        s.peak(c, x, 600, c.between(520, 700), c.between(190, 290) - 110 * math.exp(-((x - 960) / 220) ** 2),
               "#5d568f > #c58f9f", "#8672a3 > #eaa9a2")
    c.stripe(440, 600, "#f3b7a800 > #f3b7a8d0")
    c.stripe(599, 700, "#e9aea4")


@place.band(FAR, 380, 700)
def ridges(c):
    for level, fill, trees, size in ((490, "#6c6096", 150, 46), (540, "#484b7e", 110, 76)):
        line = s.swell(c, level, 44)
        with c.wrapped():
            for x in c.spread(trees):
                if math.sin(x * math.tau * 5 / c.width + level) > -0.45:
                    with c.at(x, line(x) + 8):
                        s.pine(c, size * c.between(0.6, 1.15), fill, tiers=5)
        s.land(c, line, fill)
        c.stripe(level - 40, 700, "#e7aeb000 > #e7aeb070@.5 > #c795ab90")


@place.band(NEAR, 190, 800)
def pines(c):
    line = s.swell(c, 572, 22)
    with c.wrapped():
        for x in c.spread(26):
            with c.at(x, line(x) + 10):
                s.pine(c, c.between(90, 190), "#353d6b")
    c.stripe(470, 620, "#d9a3b000 > #d9a3b048")
    with c.wrapped():
        for x, height in ((60, 270), (150, 380), (240, 250), (700, 230), (780, 320), (1290, 260), (1380, 370), (1480, 300), (1560, 190)):
            with c.at(x, line(x) + 8):
                s.pine(c, height, "#202b4d", "#3a4670", tiers=9)
        for x in (1040, 1830):
            with c.at(x, line(x), 0.9):
                s.clumps(c, s.tree(c, 270, 30, "#202b4d", 3), 40, "#222f52", "#2d3d62", "#3f4f76")
        s.clumps(c, [(x, line(x)) for x in c.spread(15)], 30, "#222c4e", "#2c395c")
    s.land(c, line, "#252f52 > #161a30", "#3a4670")
    with c.wrapped():
        for level, tones in ((650, ("#1d2543", "#273356")), (720, ("#171d37", "#202946"))):
            s.clumps(c, [(x, level + c.between(-16, 16)) for x in c.spread(18)], 44, *tones)


@place.ground
def ground(c):
    c.stripe(0, 168, "#352b42 > #221c30@.5 > #120f1b00")
    with c.wrapped():
        for x in c.spread(5):
            c.line(f"M{x} 24q{c.between(-18, 18)} 22 {c.between(-8, 8)} 38t{c.between(-24, 24)} 34", "#4a394888", 3)
    s.pebbles(c, 9, 58, 128, "#302942", "#3f3755")
    s.scallops(c, 22, 9, 11, MOSS)
    c.stripe(-1.5, 1.5, INK)
    c.stripe(1.5, 4.5, "#c4eea2")
    with c.wrapped():
        for x in c.spread(13):
            with c.at(x, 0):
                s.tuft(c, c.between(12, 26), c.pick("#93d48b", "#7cc384", "#a5de92"), c.pick(2, 3, 4))
        for x in c.spread(4):
            c.disc(x, c.between(10, 17), 2.4, c.pick("#fff3c9", "#ffc9d6"))


@place.wall
def wall(c):
    s.rock_wall(c, "#261f34", "#3d3450", "#54486a")


@place.corner
def corner(c):
    s.crust_corner(c, 18, "#a5de92 > #2f6b5c@.8")
    c.line("M6 38q-6 16 1 28t-2 24", "#3f8566", 3)
    with c.at(12, 0):
        s.tuft(c, 22, "#93d48b", 4)


@place.ledge
def ledge(c):
    for x, length in ((40, 36), (70, 22), (190, 42)):
        c.line(f"M{x} 30q-7 {length / 2} 2 {length}", "#3f8566", 3)
    c.rect(0, 0, 256, 34, "#7a5648 > #3a2935", 3, 12)
    c.line("M24 22h60M110 26h70M150 17h60", "#2f2230", 2)
    c.oval(243, 17, 11, 15, "#c9a37a", 3)
    c.oval(243, 17, 4, 7, "#8f6a52")
    c.path("M4 0H232q2 14 -18 13q-16 9 -38 0q-24 8 -46 0q-22 10 -48 0q-20 9 -40 1Q0 22 4 0", MOSS, 3)
    for x in (36, 128, 200):
        with c.at(x, 0):
            s.tuft(c, 18, "#93d48b", 3)


@place.standing("lamp", 320, 290)
def lamp(c):
    c.line("M-40 10V-196q0 -20 22 -20H8v12", "#2e2740", 6, 2)
    c.line("M-40 -176q4 -30 30 -38", INK, 3)
    c.path("M-54 12l6 -34h16l6 34z", STONE, 3)
    s.lantern(c, 8, -168, halo=120)


@place.standing("prop", 170, 130)
def toadstools(c):
    c.glow(0, -45, 84, "#7fe6ff", 0.45)
    for x, scale, turn in ((-32, 0.6, -14), (32, 0.5, 16), (0, 1, 3)):
        with c.at(x, 4, scale, turn=turn):
            c.path("M-9 4Q-4 -24 -7 -46H7Q5 -24 11 4z", "#e6e0f0 | #a9a2c6", 3)
            c.path("M-36 -42Q-30 -76 0 -78Q30 -76 36 -42Q0 -34 -36 -42", "#8fe9f5 > #4a7fd0", 3)
            for spot in ((-16, -55, 5), (6, -66, 4), (19, -51, 4)):
                c.disc(*spot, "#eafcff")


@place.standing("prop", 170, 100)
def fern(c):
    for turn, length in ((-62, 70), (58, 74), (-32, 84), (28, 88), (-3, 80)):
        with c.at(0, 4, turn=turn):
            for part in range(1, 9):
                y, reach = -length * part / 8, 19 * math.sin(math.pi * (part + 0.8) / 9.6)
                c.path(f"M0 {y + 9}L{-reach} {y - 3}L0 {y}L{reach} {y - 3}z", "#3c7d68" if abs(turn) > 40 else "#58a173")
            c.line([(0, 0), (0, -length)], "#275547", 2)


@place.standing("prop", 150, 90)
def boulder(c):
    s.stone(c, -10, -22, 56, 46, "#5b5883 > #353252", "#7d769f", 3)
    s.stone(c, 44, -6, 25, 20, "#5b5883 > #353252", "#7d769f", 3)
    with c.at(-48, 0):
        s.tuft(c, 34, "#58a173")


@place.standing("prop", 220, 90)
def fence(c):
    c.line("M-92 -52L90 -44M-92 -24L20 -22L86 2", "#5a4244", 8, 2.5)
    for x, turn in ((-74, -4), (0, 3), (72, 9)):
        with c.at(x, 8, turn=turn):
            c.path("M-8 0V-72L0 -82L8 -72V0z", WOOD, 3)


@place.standing("prop", 150, 90)
def stump(c):
    c.path("M-58 10Q-32 -4 -32 -58L-20 -76L-10 -62L30 -54Q32 -6 60 10z", WOOD, 3)
    c.oval(6, -56, 25, 7, "#c9a37a", 2)
    c.line("M-18 -44q2 26 -12 44M6 -40v30M20 -34q2 18 12 30", "#2f2230", 2)
    for y in (-36, -22):
        c.path(f"M30 {y}q22 -6 20 6h-19z", "#ffb36b > #c9603f", 2)
    with c.at(-44, 0):
        s.tuft(c, 30, "#58a173")


@place.standing("landmark", 480, 360)
def stones(c):
    c.glow(0, -150, 200, "#8fe9f5", 0.3)
    for x, scale, turn in ((-190, 0.5, -8), (195, 0.42, 11), (-88, 1, 1), (92, 1, -1)):
        with c.at(x, 10, scale, flip=x > 0, turn=turn):
            c.path("M-42 0L-36 -150L-30 -272H32L40 -120L46 0z", "#55537f > #2c2c4e", 2)
            c.path("M14 -270H31L39 -120L45 0H26L22 -130z", "#75709c > #3c3c62")
            c.line("M-14 -210l16 12l-16 14l16 12M-6 -150v40m-11 -30l22 18M-16 -80h20l-10 -16z", "#9eeefa", 3)
    c.path("M-150 -258L-140 -318L20 -330L150 -314L156 -256z", "#6d6896 > #403f68", 2)
    s.clumps(c, [(-100, -320), (-50, -324), (96, -316)], 17, "#2f6b5c", "#4d9370")
    c.line("M-126 -312q-10 40 0 70t-4 56M104 -306q10 30 2 62", "#3f8566", 4)


@place.standing("landmark", 600, 480)
def web(c):
    hub, rays = (0, -230), [(math.cos(turn * math.tau / 11), math.sin(turn * math.tau / 11)) for turn in range(12)]
    for dx, dy in rays:
        c.line([hub, (dx * 175, hub[1] + dy * (235 if dy > 0.8 else 150))], "#e3dcf580", 1.6)
    for ring in range(24, 150, 21):
        c.line("".join(f"M{ax * ring} {hub[1] + ay * ring}Q{(ax + bx) * ring * 0.44} {hub[1] + (ay + by) * ring * 0.44} "
                       f"{bx * ring} {hub[1] + by * ring}" for (ax, ay), (bx, by) in zip(rays, rays[1:])), "#e3dcf5a0", 1.5)
    for x in (-150, 150):
        with c.at(x, 0, flip=x > 0):
            c.path("M-56 14Q-18 -10 -22 -120Q-34 -220 -20 -300H4Q-6 -220 12 -120Q14 -10 54 14z", "#221d38")
            for y, angle, length in ((-295, 0.25, 66), (-290, -0.5, 52), (-190, -0.9, 48), (-280, 1.0, 58)):
                s.boughs(c, -9, y, angle, length, 19, "#221d38", 3)
    for x, y in ((-66, -130), (74, -160)):
        c.oval(x, y, 14, 28, "#e3dcf5 > #8f88b4", 2)
        c.line(f"M{x - 12} {y - 12}l24 8l-24 8l22 10", "#7a739f", 1.5)


@place.standing("landmark", 360, 520)
def tower(c):
    c.path("M-92 12L-76 -330H76L92 12z", "#2c2c4e | #55537f", 2)
    s.bricks(c, -74, -326, 148, 13, (37, 26), ("#ffffff08", "#ffffff14", "#00000018"))
    c.path("M-94 -330v-22H94v22z", STONE, 2)
    c.glow(0, -390, 130, "#ffc56b", 0.6)
    c.path("M-70 -352v-76H70v76z" + s.arch(-32, -356, 38, 60) + s.arch(32, -356, 38, 60), "#33325a | #55537f", 2)
    c.path("M-104 -424Q-40 -450 0 -512Q40 -450 104 -424z", "#5d3452 | #a3566a", 2)
    c.path(s.arch(0, 12, 64, 130), "#17142a", 2)
    c.path(s.arch(8, -210, 26, 56), "#ffe6a3 > #f0a04b", 2)
    s.clumps(c, [(-90, -10), (-120, 0), (-80, -60), (-74, -120), (-70, -170), (100, -4)], 28, "#234a4c", "#2f6b5c", "#4d9370")


@place.standing("landmark", 640, 560)
def oak(c):
    tips = s.tree(c, 440, 96, "#2b2340", 3)
    c.line("M14 -10Q4 -80 20 -150M-18 -130q-6 20 0 50M60 6Q36 -10 32 -60", "#4a3c5c", 4)
    c.glow(-4, -50, 80, "#ffc56b", 0.6)
    c.path("M-22 6Q-26 -60 -4 -84Q20 -60 18 6z", "#ffe6a3 > #d9743f", 2)
    s.clumps(c, [(x * 0.9, y) for x, y in tips] + [(0, -430), (-80, -340), (90, -340)], 66, "#1f3c4a", "#2a565a", "#3f7a68")
    for x, y in ((-130, -236), (120, -226)):
        c.line([(x, y - 80), (x, y)], "#2b2340", 2)
        with c.at(x, y, 0.55):
            s.lantern(c, 0, 20)


@place.standing("landmark", 480, 330)
def camp(c):
    c.path("M-220 10L-110 -230L60 -214L20 10z", "#7d4a58 | #4a2c48", 2)
    c.path("M-70 10Q0 -90 60 -214Q100 -90 150 10z", "#a3606a | #d99078", 2)
    c.path("M6 10Q44 -60 60 -170Q74 -60 104 10z", "#221830", 2)
    c.line("M-110 -230v-36M60 -214v-92M-110 -230L-232 6", "#43303a", 4)
    c.path("M62 -304q30 -8 56 10q-26 16 -56 16z", "#d9505a", 2)
    c.rect(-130, -110, 44, 38, "#94705c", 1.5, 3)
    c.glow(170, -36, 70, "#ffb04a")
    c.line("M142 2L198 -10M144 -10L196 2", "#5a4244", 8, 2)
    c.path("M152 -10Q144 -34 164 -50Q166 -38 172 -38Q170 -58 182 -68Q198 -34 188 -10z", "#ff7a3a > #ffe08a", 2)


@place.standing("lair", 600, 540)
def antlers(c):
    c.glow(0, -270, 260, "#b8f59a", 0.4)
    for side in (False, True):
        with c.at(flip=side):
            c.path("M190 14Q130 -10 140 -120Q150 -230 30 -296L44 -336Q196 -260 192 -120Q190 -20 250 14z", "#43303a | #2b2340", 2)
            c.line("M40 -350Q150 -370 196 -500M100 -368Q84 -430 104 -490M150 -410Q220 -410 268 -456M176 -456q-20 -30 -14 -66", "#d9cdb0", 13, 2)
            s.clumps(c, [(170, -180), (140, -250), (200, -10)], 26, "#234a4c", "#2f6b5c", "#4d9370")
    c.path("M-58 -366Q0 -396 58 -366Q66 -316 30 -286L18 -220Q0 -208 -18 -220L-30 -286Q-66 -316 -58 -366z", "#efe6cc > #a3977f", 2)
    for x in (-27, 27):
        c.oval(x, -326, 13, 10, "#17142a")
        c.glow(x, -326, 24, "#b8f59a")
    c.line("M0 -210v40", "#2b2340", 3)
    s.lantern(c, 0, -140, "#7a86a8", halo=1)


@place.buried(150, 90)
def rocks(c):
    for x, y, size in ((-26, -4, 38), (34, 14, 24), (26, -24, 14)):
        s.stone(c, x, y, size, size * 0.66, "#221d31", "#2d273f")


@place.buried(170, 130)
def roots(c):
    s.boughs(c, -70, -40, 2.1, 56, 10, "#282033", 3)


@place.standing("fringe", 200, 110)
def grass(c):
    for x, height in ((-40, 70), (0, 104), (44, 60)):
        with c.at(x, 6):
            s.tuft(c, height, "#1f4048 > #0f1422", 6)


@place.hanging(620, 200)
def bough(c):
    tips = s.boughs(c, -170, -20, 1.85, 150, 26, "#10142a", 2)
    s.clumps(c, [(x, min(y, 90)) for x, y in tips] + [(-200, 6), (-110, 20), (0, 10), (110, 6), (200, 0)], 52, "#10162c", "#16223a")
    for x in (-120, -30, 90):
        length = c.between(130, 185)
        c.line(f"M{x} 30q-8 {length / 2} 0 {length - 30}", "#10162c", 3)
        for y in range(70, int(length), 16):
            c.oval(x - 3 + c.pick(-6, 6), y, 7, 4, "#16223a")
