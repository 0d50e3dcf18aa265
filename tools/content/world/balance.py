"""The numbers of content/chapters/tuning/balance.xml, worked out for one stage."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from documents import parse_xml

SOURCE = Path("chapters/tuning/balance.xml")


@dataclass(frozen=True)
class Tuning:
    level: int
    density: float
    potions: int  # May be drunk without losing a star.
    loot: int  # Added to the drop groups.
    exp: int
    gold: int
    fighting: int


class Balance:
    def __init__(self):
        root = parse_xml(SOURCE)
        self.difficulties = {int(row.get("id")): row for row in root.iter("Difficulty")}
        self.curve = list(root.iter("Level"))
        self.ranks = {row.get("id"): {name: float(value) for name, value in row.items() if name != "id"}
                      for row in root.iter("Rank")}
        self.rules = {name: float(value) for name, value in root.find("Rules").items()}

    def along_curve(self, level, column):
        return round(np.interp(level, *zip(*((int(row.get("id")), int(row.get(column))) for row in self.curve))))

    def tuning(self, difficulty, chapter, stage, need_level):
        """The list of levels has a row for each chapter and a number for each stage.

        A stage pays and asks by its monsters' level, or by the level it needs when that is higher.
        """
        row = self.difficulties[difficulty]
        level = int(row.text.strip().splitlines()[chapter - 1].split()[stage - 1])
        return Tuning(level, float(row.get("density")), int(row.get("potions")), int(row.get("loot")),
                      *(self.along_curve(max(level, need_level), column) for column in ("exp", "gold", "fighting")))

    def rank(self, monster):
        """A monster's id says what it is: x03 a boss, x11 or x12 an elite, x2x a small one."""
        kind = monster % 100
        return self.ranks["boss" if kind == 3 else "elite" if kind in (11, 12) else "small" if kind > 20 else "ordinary"]
