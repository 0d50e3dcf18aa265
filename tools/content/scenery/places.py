"""Every place a stage can be set in, by name."""

from . import forest

PLACES = {module.place.name: module.place for module in (forest,)}
