"""Turns one mission of a chapter into its record in the mission table."""

import random
import xml.etree.ElementTree as ET

from scenery.kit import COLUMN, LEDGE_HEIGHT, LEDGE_WIDTH, VIEW_WIDTH

from .chapter import AUTO_SCROLL
from .maps import layer_sizes

SPIKES, FLAME, CHEST, PAD, EXIT, BARRICADE, TURRET = 901, 902, 903, 904, 905, 906, 907
ALWAYS, WHEN_NEAR, TELEPORT, LEAVE, INERT = 0, 1, 2, 3, 4  # What a trap does.
SPLITS_INTO = {201: 221}
GOLD = 1
ELITE_LOOT, FIRST_LOOT = 2, 4  # The last digit of a drop group.

START_X, SCROLL_START_X = 300, 700
GATE_INSET, GATE_SIZE = 520, (180, 280)  # The swirl that starts a fight stands this far inside its arena.
EXIT_INSET = 2 * COLUMN
AMBUSH_REACH = 640
OPENING_DELAY, WAVE_DELAY, SPAWN_INTERVAL = 1.5, 0.4, 0.35  # Seconds.
WARNING_SECONDS = 2  # How long the banner that announces a boss hides the field.
BODY_REACH = 130  # Half the widest monster: none may start inside a slope.
LEDGE_CLEARANCE = 210  # Every hero can walk underneath.
LIFT_TRAVEL = 190


def text(*numbers):
    return ",".join(f"{number:g}" for number in numbers)


def add(parent, tag, **attributes):
    """Appends a record, numbered among its kind."""
    attributes = {"ID": len(parent.findall(tag)) + 1, **attributes}
    return ET.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def only_child(parent, tag):
    """The one child of that name, which is added when first asked for."""
    child = parent.find(tag)
    return ET.SubElement(parent, tag) if child is None else child


def thickened(monsters, density, balance):
    """The monsters of a wave with its ordinary ones repeated up to the density."""
    ordinary = [monster for monster in monsters if balance.rank(monster) is balance.ranks["ordinary"]]
    return monsters + [ordinary[index % len(ordinary)] for index in range(round(len(ordinary) * (density - 1)))]


def head_count(mission, tuning, balance):
    """Every monster that the mission can bring."""
    monsters = []
    for wave in (wave for section in mission.sections for wave in section.waves):
        monsters += thickened(wave.monsters, tuning.density, balance) + wave.ambush + [wave.last] * bool(wave.last)
    return monsters + [SPLITS_INTO[monster] for monster in monsters if monster in SPLITS_INTO]


def star_seconds(mission, tuning, balance):
    fighting = sum(balance.rank(monster)["seconds"] for monster in head_count(mission, tuning, balance))
    walking = mission.road.length / VIEW_WIDTH * balance.rules["secondsPerScreen"]
    return 5 * round((balance.rules["spareSeconds"] + fighting + walking) / 5)


class MissionWriter:
    def __init__(self, stage, mission, mission_id, loot_chapter, tuning, balance):
        self.stage, self.mission, self.road, self.id = stage, mission, mission.road, mission_id
        self.tuning, self.balance = tuning, balance
        self.loot = tuning.loot + 10 * loot_chapter
        self.chance = random.Random(mission_id)
        weights = [balance.rank(monster)["exp"] for other in stage.missions for monster in head_count(other, tuning, balance)]
        self.exp_per_weight = tuning.exp * balance.rules["expFromMonsters"] / max(1, sum(weights))
        self.root = ET.Element("Mission")
        self.summons = {}

    def write(self):
        self.describe()
        for stretch in self.road.stretches:
            self.add_ground(stretch)
            for feature in stretch.features:
                getattr(self, f"add_{feature}")(stretch)
        if self.scrolls:
            self.add_chase()
        else:
            self.add_waves()
        return self.root

    @property
    def scrolls(self):
        return self.mission.rules.get("specialType") == AUTO_SCROLL

    def describe(self):
        start = SCROLL_START_X if self.scrolls else START_X
        monsters = head_count(self.mission, self.tuning, self.balance)
        boss = any(map(self.is_boss, monsters))
        pays = self.mission is self.stage.missions[-1]
        self.root.attrib.update(
            ID=str(self.id), filePath=self.mission.layout, music="mp3/" + ("music_boss" if boss else self.stage["music"]),
            mapRect=self.area(0, self.road.length),
            **{f"{layer}Size": text(*size) for layer, size in layer_sizes(self.road).items()},
            rolePos=text(start, self.road.height(start, 50)),
            missionExp=str(pays * round(self.tuning.exp * (1 - self.balance.rules["expFromMonsters"]))),
            missionGold=str(pays * self.tuning.gold),
            missionStar=text(star_seconds(self.mission, self.tuning, self.balance), self.tuning.potions),
            **self.mission.rules)

    def area(self, left, right):
        return text(left, 0, right - left, self.road.ceiling)

    def trigger(self, left, right):
        return text((left + right) / 2, 0, right - left, self.road.ceiling)

    # Ground and what stands on it

    def add_ground(self, stretch):
        low = min(stretch.start, stretch.end)
        add(self.root, "Obstacles", type=0, rect=text(stretch.left, 0, stretch.width, low))
        if not stretch.flat:
            add(self.root, "Obstacles", type=1 if stretch.end > stretch.start else 2,
                rect=text(stretch.left, low, stretch.width, abs(stretch.end - stretch.start)))

    def add_trap(self, monster, x, y, behaviour, **attributes):
        add(self.root, "Traps", LV=self.tuning.level, monsterID=monster, bornPos=text(x, y), attackType=behaviour, **attributes)

    def add_spikes(self, stretch):
        self.add_trap(SPIKES, stretch.middle, stretch.start, ALWAYS)

    def add_flame(self, stretch):
        self.add_trap(FLAME, stretch.middle, stretch.start, ALWAYS)

    def add_turret(self, stretch):
        self.add_trap(TURRET, stretch.middle, stretch.start, WHEN_NEAR, canBeHit=1, flipX=1)

    def add_barricade(self, stretch):
        self.add_trap(BARRICADE, stretch.middle, stretch.start, INERT, canBeHit=1, type=1)

    def add_chest(self, stretch, above=0):
        box = self.id * 10 + len(self.root.findall("Traps[@boxID]"))
        self.add_trap(CHEST, stretch.middle, stretch.start + above, INERT, canBeHit=1, flipX=1, boxID=box, showSize="520,420",
                      drop=f"{GOLD}:{self.gold('chestGold')}:1000",
                      dropID=f"{self.loot + ELITE_LOOT}:{self.balance.rules['chestLoot']:g}",
                      dropIDFirst=f"{self.loot + FIRST_LOOT}:1000")

    def add_pad(self, stretch):
        """At the very foot of its wall, so that whoever tries to jump that wall comes down on it."""
        landing = stretch.right + COLUMN
        self.add_trap(PAD, stretch.right - 70, stretch.start, TELEPORT, heroPos=text(landing, self.road.height(landing, 50)))

    def gold(self, share):
        return max(1, round(self.tuning.gold * self.balance.rules[share]))

    def add_coins(self, stretch, above=0):
        drops = only_child(self.root, "MissionDrops")
        for offset, lift in ((-80, 30), (0, 60), (80, 30)):
            add(drops, "Drop", ItemID=GOLD, Count=self.gold("coinGold"),
                Pos=text(stretch.middle + offset, stretch.start + above + lift))

    def add_platform(self, left, bottom, **motion):
        add(self.root, "Obstacles", type=0, rect=text(left, bottom, LEDGE_WIDTH, LEDGE_HEIGHT),
            imagePath=self.stage.place.path("ledge"), **motion)

    def add_ledge(self, stretch):
        self.add_platform(stretch.middle - LEDGE_WIDTH // 2, stretch.start + LEDGE_CLEARANCE)
        self.add_coins(stretch, LEDGE_CLEARANCE + LEDGE_HEIGHT)

    def add_loft(self, stretch):
        self.add_platform(stretch.middle - LEDGE_WIDTH // 2, stretch.start + LEDGE_CLEARANCE)
        self.add_chest(stretch, LEDGE_CLEARANCE + LEDGE_HEIGHT)

    def add_lift(self, stretch):
        left, bottom = stretch.middle - LEDGE_WIDTH // 2, stretch.start + LEDGE_CLEARANCE
        # Its rider must not be pressed against the top of the map.
        travel = min(LIFT_TRAVEL, self.road.ceiling - bottom - LEDGE_HEIGHT - LEDGE_CLEARANCE)
        self.add_platform(left, bottom, endPos=text(left, bottom + travel), speed="0,1.5")
        self.add_coins(stretch, LEDGE_CLEARANCE + LEDGE_HEIGHT + travel + 60)

    def add_ferry(self, stretch):
        bottom = stretch.start + LEDGE_CLEARANCE
        self.add_platform(stretch.left + COLUMN, bottom, endPos=text(stretch.right - COLUMN - LEDGE_WIDTH, bottom), speed="2,0")
        self.add_coins(stretch, LEDGE_CLEARANCE + LEDGE_HEIGHT + 30)

    # Waves

    def add_waves(self):
        """A wave without monsters opens the road to the next arena; the waves of a fight close it again."""
        left = 0
        for section in (section for section in self.mission.sections if section.waves):
            start = {"startRect": self.trigger(section.left, section.right)}
            hero = START_X
            if section.left:
                hero = section.left + GATE_INSET
                self.add_opening(left, min(section.right, hero + VIEW_WIDTH // 2 + 200))
                start = {"startRect": text(hero, self.road.height(hero), *GATE_SIZE), "showDoor": 1}
            for wave in section.waves:
                self.add_fight(section, wave, start, hero if wave is section.waves[0] else None)
                start = {"startRect": self.trigger(section.left, section.right)}
            left = section.left
        if self.mission is self.stage.missions[-1]:
            leader = self.root.findall("Wave")[-1][0]
            leader.set("dropIDFirst", f"{leader.get('dropID')},{self.loot + FIRST_LOOT}:1000")
        elif self.mission.exits:
            self.add_opening(left, self.road.length)
            x, y = self.add_exit(self.road.length - EXIT_INSET)
            # Narrower than the door, this never starts: it keeps the battle going and points the way.
            add(self.root, "Wave", startRect=text(x, y + 40, 50, 90), showDoor=1, waveRect=self.area(left, self.road.length))

    def add_opening(self, left, right):
        add(self.root, "Wave", startRect=self.trigger(left, right), waveRect=self.area(left, right))

    def add_exit(self, x):
        self.add_trap(EXIT, x, self.road.height(x), LEAVE)
        return x, self.road.height(x)

    def add_chase(self):
        """The scrolling view would drag monsters through walls, so this road has none: only a finish line."""
        finish = self.road.length - VIEW_WIDTH
        self.add_opening(0, self.road.length)
        self.add_exit(finish)
        add(self.root, "Wave", startRect=self.trigger(finish + COLUMN, self.road.length),
            waveRect=self.area(finish - VIEW_WIDTH // 2, self.road.length))

    def add_fight(self, section, wave, start, hero):
        """The first wave comes from ahead of the hero; later ones, when he may be anywhere, from both ends."""
        element = add(self.root, "Wave", **start, waveRect=self.area(section.left, section.right))
        if wave.last:
            element.set("mustDropMonster", str(self.summon(wave.last)))
        monsters = thickened(wave.monsters, self.tuning.density, self.balance)
        far = section.right - 200
        delay = OPENING_DELAY if hero == START_X else WAVE_DELAY
        if any(map(self.is_boss, monsters)):
            delay = max(delay, WARNING_SECONDS)
        for index, monster in enumerate(monsters):
            if hero is None:
                behind = index % 3 == 1
                x = section.left + 200 + 50 * index if behind else far - 70 * index
            else:
                behind = False
                x = hero + 400 + min(150, (far - hero - 400) / len(monsters)) * index
            self.add_monster(element, monster, round(x + self.chance.uniform(-25, 25)), not behind, showTime=f"{delay + SPAWN_INTERVAL * index:g}")
        for index, monster in enumerate(wave.ambush):
            x = far - 110 * index
            self.add_monster(element, monster, x, True, showTime=f"{0.2 * index:g}",
                             showSize=text(x - AMBUSH_REACH, 0, section.right - x + AMBUSH_REACH, self.road.ceiling))

    def is_boss(self, monster):
        return self.balance.rank(monster) is self.balance.ranks["boss"]

    def add_monster(self, parent, monster, x, faces_left, **timing):
        add(parent, "Monster", **self.monster(monster), bornPos=text(x, self.road.height(x, BODY_REACH)),
            flipX=int(faces_left), showEffectID=2 if self.is_boss(monster) else 1, **timing)

    def monster(self, monster):
        rank = self.balance.rank(monster)
        group = self.loot + int(rank["group"])
        attributes = {"monsterID": monster, "LV": self.tuning.level, "monsterExp": round(self.exp_per_weight * rank["exp"]),
                      "drop": f"{GOLD}:{max(1, round(self.tuning.gold * rank['gold']))}:{rank['goldChance']:g}",
                      "dropID": f"{group}:{rank['lootChance']:g}"}
        if monster in SPLITS_INTO:
            attributes["dropMonster"] = f"{self.summon(SPLITS_INTO[monster])}:1000"
        return attributes

    def summon(self, monster):
        """The id of the entry through which a dying monster leaves this one behind."""
        if monster not in self.summons:
            attributes = self.monster(monster)
            pool = only_child(self.root, "Monsters")
            self.summons[monster] = add(pool, "Monster", **attributes, showEffectID=int(monster not in SPLITS_INTO.values())).get("ID")
        return self.summons[monster]
