"""The mine: a cavern lit from one crack, with crystals, trestles and a railway for a floor."""

from . import shapes as s
from .canvas import INK
from .kit import FAR, NEAR, Scenery

place = Scenery("mine", soil="#140f14", mote="#9ff0f0")
BEAM = "#94653c | #54382a"
IRON = "#8f97ab > #434a60"
TEAL = ("#a5f6f0", "#35a3bd")
AMBER = ("#ffd98a", "#d9822f")


def pillar(c, x, waist, top, bottom, fill, light=None):
    """Dripstones from above and below that have grown together."""
    levels = [top + (bottom - top) * part / 12 for part in range(13)]
    halves = [waist * (1 + 3.2 * abs(part / 6 - 1.05) ** 2.2) for part in range(13)]
    left = [(x - half * c.between(0.8, 1.15), y) for half, y in zip(halves, levels)]
    right = [(x + half * c.between(0.8, 1.15), y) for half, y in zip(halves, levels)]
    c.poly(left + right[::-1], fill)
    if light:
        c.poly(right + [(px - half * c.between(0.3, 0.7), y) for (px, y), half in zip(right, halves)][::-1], light)


def trestle(c, left, right, deck, foot, bay, colour, width):
    c.line([(left - 10, deck), (right + 10, deck)], colour, width * 1.8)
    for x in range(left, right + 1, bay):
        c.line([(x, deck), (x, foot)], colour, width)
        for y in range(deck, foot, bay) if x < right else ():
            c.line(f"M{x} {y}l{bay} {bay}m0 {-bay}l{-bay} {bay}h{bay}", colour, width * 0.5)


def wagon(c, body, wheels, ink=0):
    c.path("M-58 -72H58L46 -18H-46z", body, ink)
    for x in (-28, 28):
        c.disc(x, -14, 14, wheels, ink)


@place.sky
def sky(c):
    c.stripe(-20, 700, "#0d1626 > #15304a@.35 > #2b6d7d@.68 > #63b8b0@.82 > #63b8b0")
    c.glow(820, 400, 560, "#8fe6d8", 0.5, 0.7)
    for x in c.spread(10):
        pillar(c, x, c.between(10, 24), 40, 600, "#17344d > #2a6779@.6 > #4a9c9f")
    s.land(c, s.swell(c, 540, 30, (3, 7, 17, 31)), "#4496a0")
    s.spikes(c, 0, c.width, 560, 60, -130, "#3d8895 > #4496a0")
    s.spikes(c, 0, c.width, 70, 70, 230, "#122439 > #1d485e")
    s.land(c, s.swell(c, 90, 36, (3, 7, 17, 31)), "#0d1626 > #122439", towards=-22)
    c.glow(960, 70, 230, "#e6fff0", 0.8)
    c.poly([(870, 84), (910, 52), (950, 58), (990, 34), (1056, 60), (1010, 80), (972, 76), (930, 96)], "#f6fff0")
    s.shaft(c, 960, 420, -210, 66, 640, "#eafff0")
    for x in c.spread(40):
        y = c.between(110, 330)
        c.glow(x, y, 9, "#9ff0f0", 0.7)
        c.disc(x, y, 1.3, "#d8ffff")


@place.band(FAR, 300, 700)
def workings(c):
    tone = "#235469"
    with c.wrapped():
        for left, right, deck in ((200, 800, 420), (1250, 1700, 390)):
            trestle(c, left, right, deck, 600, 50, tone, 5)
            for x in (left + 170, left + 222, left + 274):
                with c.at(x, deck - 3, 0.4):
                    s.stone(c, 0, -72, 44, 22, "#e8b366", "#ffe0a0")
                    wagon(c, tone, tone)
            for x in range(left + 50, right, 200):
                c.line([(x, deck), (x, deck - 40)], tone, 3)
                c.glow(x, deck - 40, 36, "#ffc56b")
                c.disc(x, deck - 40, 3.5, "#fff0c0")
        for x, height in ((130, 270), (880, 250), (1190, 280), (1770, 290), (1930, 190)):
            s.peak(c, x, 610, 330, height, tone, "#2f6a7c")
    line = s.swell(c, 560, 22, (3, 7, 17, 31))
    with c.wrapped():
        for x in c.spread(9):
            c.glow(x, line(x) - 20, 70, "#9ff0f0", 0.5)
            with c.at(x, line(x) + 4):
                s.cluster(c, c.between(36, 70), "#a5f0ea", "#55b9c4")
    s.land(c, line, tone)
    c.stripe(440, 700, "#63b8b000 > #63b8b060@.55 > #3d889580")


@place.band(NEAR, -120, 800)
def galleries(c):
    """Tall enough to hold the roof of the cave up for the highest camera."""
    dark, lit = "#161d30", "#26384e"
    line = s.swell(c, 584, 16, (3, 7, 17, 31))
    with c.wrapped():
        for x in (260, 1330):
            pillar(c, x, 40, -124, 620, dark, lit)
        trestle(c, 640, 880, 360, 600, 120, "#2c2733", 11)
        c.line("M640 360V310H880V360M760 310v50M880 310l70 -40v130", "#2c2733", 5)
        c.path("M928 400h44l-6 40h-32z", "#2c2733")
        c.line("M1660 600V330M1900 600V330M1636 330H1924M1660 400l70 -70M1900 400l-70 -70", "#2c2733", 18)
        for x, y in ((700, 396), (1780, 372)):
            c.line([(x, y - 40), (x, y)], dark, 2)
            with c.at(x, y, 0.55):
                s.lantern(c, 0, 10, halo=190)
        s.spikes(c, 0, c.width, 606, 26, -150, f"{lit} | {dark}")
        for x, colours in ((420, TEAL), (1120, ("#d9b3ff", "#7d5ac0")), (1480, TEAL)):
            c.glow(x, 550, 130, colours[0], 0.4)
            with c.at(x, 596, opacity=0.8):
                s.cluster(c, 96, *colours)
        s.spikes(c, 0, c.width, -50, 44, 230, f"{dark} | #1c283c")
    s.land(c, s.swell(c, -20, 24, (3, 7, 17, 31)), dark, towards=-124)
    s.land(c, line, "#1f2a3e > #111422", "#35566a")
    s.pebbles(c, 34, 630, 780, "#182032", "#222f44")


@place.ground
def ground(c):
    c.stripe(14, 168, "#55403a > #33262b@.2 > #241a22@.48 > #140f1400")
    c.line([(x, y + 84) for x, y in s.trace(c, s.swell(c, 0, 12, (1, 3, 8)), 16)], "#3d2d2f", 5)
    s.pebbles(c, 8, 60, 130, "#382a30", "#4a393c")
    with c.wrapped():
        for x in c.spread(30):
            s.stone(c, x, c.between(28, 36), c.between(8, 13), 8, c.pick("#6b5650", "#57464a"), "#8a7264", 1.5)
        for x in c.spread(4):
            s.stone(c, x, c.between(62, 110), 5, 5, *c.pick(AMBER, TEAL)[::-1])
    for x in range(12, 512, 64):
        c.rect(x, 10, 40, 16, "#a8763f > #5e3f2a", 2.5, 2)
    c.stripe(-1.5, 12.5, INK)
    c.stripe(1, 10, "#e2e8f2 > #8f97ab@.35 > #565d75")
    s.rivets(c, 0, 512, 11, 8, "#2a2c3e", 4)


@place.wall
def wall(c):
    s.rock_wall(c, "#241a22", "#45343a", "#5e4846")
    c.rect(0, -6, 18, 108, BEAM, 3)
    c.rect(-2, 40, 22, 12, IRON, 2)


@place.corner
def corner(c):
    c.path("M-3 -1H46V14H20V48H-3z", IRON, 3)
    for x, y in ((8, 8), (34, 7), (8, 36)):
        c.disc(x, y, 2.6, "#d5dbe8")


@place.ledge
def ledge(c):
    c.line("M20 30L64 52L128 32L192 52L236 30M64 52H192", "#565d75", 5, 2)
    c.rect(0, 0, 256, 32, "#a8763f > #54382a", 3, 3)
    c.line("M30 16H226M90 2v14M170 16v14", "#3f2a22", 2)
    for x in (0, 230):
        c.rect(x, 0, 26, 32, IRON, 3, 3)
        c.disc(x + 13, 16, 3, "#d5dbe8")


@place.standing("lamp", 320, 300)
def lamp(c):
    c.line("M-44 -176L-6 -220", "#6b4730", 8, 2.5)
    c.rect(-56, -240, 20, 250, BEAM, 3)
    c.rect(-66, -232, 104, 16, "#a8763f > #5e3f2a", 3)
    c.line("M18 -216v18", INK, 3)
    s.lantern(c, 18, -166, halo=130)


@place.standing("prop", 150, 120)
def cart(c):
    for x, y in ((-30, -76), (30, -76), (0, -86)):
        s.stone(c, x, y, 25, 19, *AMBER[::-1], 2.5)
    wagon(c, "#7a7f96 > #3a3f55", "#2f3044", 3)
    c.rect(-63, -78, 126, 12, IRON, 3, 3)
    s.rivets(c, -46, 46, -56, 5, "#b9c0d2")
    s.rivets(c, -56, 56, -14, 2, "#b9c0d2", 4)


@place.standing("prop", 200, 160)
def crystals(c):
    c.glow(0, -56, 100, TEAL[0], 0.45)
    s.cluster(c, 112, *TEAL, 2.5)


@place.standing("prop", 170, 130)
def kegs(c):
    for x, y in ((-34, -26), (32, -26), (0, -82)):
        c.disc(x, y, 32, "#a8763f > #54382a", 3)
        c.disc(x, y, 24, "#7d5636", 2)
        c.line(f"M{x - 9} {y - 21}v42M{x + 9} {y - 21}v42", "#3f2a22", 1.5)
        c.disc(x, y + 8, 4, "#c9483f", 1.5)


@place.standing("prop", 190, 140)
def spoil(c):
    with c.at(14, -40, turn=24):
        c.line("M0 0V-78", "#a8763f", 6, 2.5)
        c.path("M-40 -62Q0 -96 40 -62Q0 -78 -40 -62z", IRON, 2.5)
    for x, y, size in ((0, -30, 36), (-46, -10, 32), (44, -8, 34), (-4, 0, 26)):
        s.stone(c, x, y, size, size * 0.72, "#57464a", "#7d665e", 2.5)
    for x, y in ((-44, -8), (8, -32), (48, -2)):
        s.stone(c, x, y, 7, 6, *AMBER[::-1])


@place.standing("prop", 170, 170)
def stores(c):
    c.line("M40 8L14 -156M74 8L48 -156" + "".join(f"M{37 - rung * 4.4} {-14 - rung * 28}h34" for rung in range(5)), "#75502f", 5, 2)
    for x, y, side in ((-72, -62, 70), (-52, -112, 50)):
        c.rect(x, y, side, side, "#94653c > #54382a", 2.5, 2)
        c.line(f"M{x + 8} {y + 8}h{side - 16}v{side - 16}h{16 - side}zl{side - 16} {side - 16}", "#3f2a22", 2.5)


@place.standing("landmark", 440, 520)
def headframe(c):
    s.wheel(c, 0, -420, 84, "#6f7890", 10)
    c.line("M80 -420L176 -50M-82 -420V-200", "#a9a08a", 3)
    c.line("M-100 -130H100M-72 -250H72M-100 -130L72 -250M100 -130L-72 -250M-72 -250L44 -364M72 -250L-44 -364", "#54382a", 10, 1.5)
    c.line("M-134 10L-30 -420H30L134 10M-76 -364H76", "#75502f", 18, 1.5)
    c.rect(-116, -200, 68, 92, "#20202f90", 2)
    c.line("M-116 -200h68v92h-68zM-94 -200v92M-70 -200v92", "#6f7890", 4)
    c.rect(136, -56, 74, 66, "#434a60", 2)
    s.wheel(c, 172, -46, 30, "#8f97ab", 6)
    with c.at(0, -310, 0.8):
        s.lantern(c, 0, 0)


@place.standing("landmark", 620, 480)
def geode(c):
    c.glow(0, -190, 290, "#c9a5ff", 0.6)
    s.cluster(c, 410, "#e3c9ff > #9a6fe0", "#8a62d0 > #3f2f7d", 2)
    for x, height in ((-180, 110), (190, 130)):
        with c.at(x, 0):
            s.cluster(c, height, *TEAL, 2)
    for x in (-100, -20, 80):
        s.stone(c, x, -4, 56, 34, "#2f2c42", "#4d4668", 2)


@place.standing("landmark", 660, 360)
def fossil(c):
    bone, shade = "#c9c3ac", "#7d8184"
    spine = [(-300 + part * 34, -30 - 270 * (1 - ((part - 8) / 8.2) ** 2)) for part in range(14)]
    for x, y in spine[3:12]:
        c.line(f"M{x} {y}Q{x + 52} {y * 0.55} {x + 22} {y * 0.16}", shade, 8, 1.5)
        c.line(f"M{x} {y}Q{x - 56} {y * 0.5} {x - 16} 10", bone, 11, 1.5)
    c.line(spine, shade, 14, 1.5)
    for x, y in spine:
        c.path(f"M{x - 13} {y + 11}v-22l7 -24l12 24h7v22z", bone, 2)
    with c.at(140, -170, turn=38):
        c.path("M20 30L170 52L160 70L30 66z", shade, 2)
        s.spikes(c, 70, 180, 16, 9, 30, "#ece6d0", 1.5)
        c.path("M-6 -30L-50 -86L30 -44Q90 -46 120 -20L190 -8L192 20L40 26L10 50Q-24 20 -6 -30z", f"{bone} > #98978c", 2)
        c.oval(62, -10, 19, 14, "#161d30")
        c.glow(62, -10, 26, TEAL[0])


@place.standing("landmark", 520, 400)
def adit(c):
    s.peak(c, -20, 12, 480, 390, "#2f2a3a", "#4a4052")
    s.peak(c, 120, 12, 250, 250, "#3a3344", "#574a58")
    c.rect(-90, -210, 170, 222, "#0d0b14")
    c.glow(-5, -70, 100, "#ffb04a", 0.8)
    c.line("M-50 10V-150H40V10M-28 10V-104H18V10", "#3f2a22", 8)
    for x in (-110, 72):
        c.rect(x, -214, 28, 226, BEAM, 2)
    c.rect(-130, -238, 250, 30, "#a8763f > #5e3f2a", 2)
    c.rect(-46, -290, 84, 52, "#7d5636", 2)
    c.line("M-22 -248L14 -280M14 -248L-22 -280M2 -284q16 0 20 14M-10 -284q-16 0 -20 14", "#e8d5a8", 3.5)


@place.standing("landmark", 600, 340)
def drill(c):
    c.rect(-170, -320, 40, 110, IRON, 2, 4)
    c.path("M70 -240L290 -140L70 -40z", "#d5dbe8 > #565d75", 2)
    c.line("M100 -224Q136 -140 124 -66M150 -202Q178 -140 170 -88M200 -180Q218 -140 214 -108", "#343a50", 4)
    c.rect(-240, -230, 290, 170, "#c9803a > #6b3a24", 2, 34)
    c.rect(36, -250, 40, 220, IRON, 2, 8)
    s.rivets(c, -220, 30, -84, 9, "#e8c08a")
    c.glow(-70, -164, 80, "#ffc56b", 0.7)
    c.disc(-70, -164, 36, "#565d75", 2)
    c.disc(-70, -164, 26, "#fff0c0 > #f0a04b", 2)
    c.line("M-206 -190h60M-206 -170h60M-206 -150h60", "#3f2a22", 6)
    c.rect(-260, -66, 320, 74, "#20202f", 2, 37)
    for x in range(-222, 30, 61):
        s.wheel(c, x, -30, 24, "#6f7890", 5)


@place.standing("lair", 600, 470)
def lode(c):
    c.glow(0, -200, 270, "#ffc56b", 0.55)
    for x, y, across, down in ((0, -250, 190, 200), (-160, -90, 130, 130), (160, -80, 130, 120), (0, -60, 150, 100)):
        s.stone(c, x, y, across, down, "#3a3040", "#57485a", 2)
    for x, y, angle in ((0, -170, -0.5), (0, -170, 0.6), (-40, -130, -1.7), (40, -120, 1.7)):
        s.boughs(c, x, y, angle, 74, 16, "#f0b04a", 2)
    with c.at(0, -110):
        s.cluster(c, 150, *AMBER, 2)
    for x in (-220, 220):
        with c.at(x, 0):
            s.cluster(c, 90, *AMBER, 2)


@place.buried(150, 90)
def seam(c):
    s.stone(c, 0, 0, 60, 34, "#221a22", "#2c2229")
    for x, y in ((-24, 4), (6, -8), (26, 10)):
        s.stone(c, x, y, 8, 6, "#8a5a2a", "#c9964a")


@place.buried(110, 110)
def shards(c):
    with c.at(0, 30):
        s.cluster(c, 60, "#2a5f6e", "#1b3a4d")


@place.standing("fringe", 220, 110)
def crags(c):
    s.spikes(c, -80, 80, 12, 7, -116, "#0a0910 | #1f1c2c")
