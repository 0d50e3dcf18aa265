"""content/chapters/ becomes the copy and mission tables, the maps and their scenery (docs/stages.md)."""

from collections import defaultdict

from job import Job
from scenery.render import Views, build_place
from world import balance, chapter
from world.tables import build_maps, build_tables, card_path

STRIP_COLUMN = (144, 256)
CARD = (260, 256)


def views_by_place(chapters):
    """The pictures of stages that the hub shows: a strip for each story chapter, a card for each special stage."""
    def views(*stages):
        return tuple((stage["landmark"], stage.light) for stage in stages)

    found = defaultdict(list)
    for each in chapters:
        stages = [stage for stage in each.stages if stage.missions]
        if each.difficulties == chapter.STORY and stages:
            found[stages[0].place.name].append(Views(f"BattleUI/copy/copy_chapter_0{each.number}.jpg", STRIP_COLUMN, views(*stages)))
        elif each.difficulties == chapter.SPECIAL:
            for stage in stages:
                found[stage.place.name].append(Views(card_path(stage), CARD, views(stage)))
    return found


def jobs():
    sources = chapter.sources()
    for place, views in views_by_place(chapter.read_chapters()).items():
        yield Job(f"scenery {place}", build_place, (place, tuple(views)))
    for source in sources:
        yield Job(f"maps of {source}", build_maps, (source,), [source])
    yield Job("stage tables", build_tables, (), [*sources, balance.SOURCE])
