"""Writes the copy table, the mission table and the maps."""

import xml.etree.ElementTree as ET

from documents import write_xml

from .balance import Balance
from .chapter import read_chapter, read_chapters
from .maps import MapWriter
from .missions import GOLD, MissionWriter, star_seconds

PLAINEST_STONE = 53
COPY_ATTRIBUTES = ("name", "recomRoleId", "canUseCount", "dailyCount", "couponsPerTimes", "needLv")


def card_path(stage):
    return f"BattleUI/copy/special_{stage.number}.jpg"


def conditions(stage, tuning, balance):
    """What the stage's popup lists: the rule of a special stage, or how a story stage's stars are won."""
    if stage.get("goals"):
        return stage["goals"].split(" / ")
    minutes, seconds = divmod(star_seconds(stage.missions[-1], tuning, balance), 60)
    potions = {0: "no health potion", 1: "at most 1 health potion"}.get(tuning.potions, f"at most {tuning.potions} health potions")
    return ["Defeat every monster", f"Win {'the last map ' * (len(stage.missions) > 1)}within {minutes}:{seconds:02}",
            f"Drink {potions}"]


def rewards(stage, loot_chapter, tuning):
    """The stage's gold and a sample of what its drop groups hold: a piece of its chapter's gear, and a stone."""
    quality = 1 + tuning.loot // 100
    gear = 1000 * int(stage.get("recomRoleId", 1)) + 100 * (1 + (stage.number - 1) % 3) + loot_chapter
    sample = f"({gear},1,{quality},{tuning.level})({PLAINEST_STONE + quality},1,{quality})"
    return f"({GOLD},{tuning.gold})" + stage.get("items", sample)


class Tables:
    def __init__(self):
        self.balance = Balance()
        self.copies, self.missions = ET.Element("CopyConfig"), ET.Element("MissionConfig")
        self.conditions = {}

    def add_chapter(self, level, difficulty, chapter):
        element = ET.SubElement(level, "Chapter", ID=str(chapter.number), name=chapter.name)
        for stage in chapter.stages:
            copy = ET.SubElement(element, "Copy", ID=str(stage.number), desc=stage["story"],
                                 **{name: stage[name] for name in COPY_ATTRIBUTES if stage.get(name)})
            if stage.get("dailyCount"):
                copy.set("path", card_path(stage))
            if stage.missions:
                self.add_missions(copy, difficulty, chapter, stage)

    def add_missions(self, copy, difficulty, chapter, stage):
        tuning = self.balance.tuning(difficulty, chapter.number, stage.number, int(stage.get("needLv", 0)))
        first = (difficulty * 10000 + chapter.number * 100 + stage.number) * 10 + 1
        ids = range(first, first + len(stage.missions))
        loot_chapter = int(stage.get("loot", chapter.number))
        for mission_id, mission in zip(ids, stage.missions):
            self.missions.append(MissionWriter(stage, mission, mission_id, loot_chapter, tuning, self.balance).write())
        listed = [self.conditions.setdefault(text, len(self.conditions) + 1) for text in conditions(stage, tuning, self.balance)]
        copy.attrib.update(missionId=",".join(map(str, ids)), conditionId=",".join(map(str, listed)),
                           recomFighting=str(tuning.fighting), items=rewards(stage, loot_chapter, tuning))


def build_tables(out):
    tables, chapters = Tables(), read_chapters()
    for difficulty in sorted({difficulty for chapter in chapters for difficulty in chapter.difficulties}):
        level = ET.SubElement(tables.copies, "Level", ID=str(difficulty))
        for chapter in chapters:
            if difficulty in chapter.difficulties:
                tables.add_chapter(level, difficulty, chapter)
    for text, number in tables.conditions.items():
        ET.SubElement(tables.copies, "Condition", ID=str(number), desc=text)
    write_xml(out, "config/CopyConfig.xml", tables.copies)
    write_xml(out, "config/MissionConfig.xml", tables.missions)


def build_maps(out, source):
    for stage in read_chapter(source).stages:
        for mission in stage.missions:
            write_xml(out, mission.layout, MapWriter(stage, mission).write())
