"""Every place a stage can be set in, by name."""

from . import citadel, forest, forge, frost, marsh, mine

PLACES = {module.place.name: module.place for module in (forest, marsh, mine, frost, forge, citadel)}
