"""Sound: each recipe in sound/effects/ becomes an MP3 file (docs/sound.md)."""

from pathlib import Path

from job import Job, output
from synth import mp3, recipes

SOUND = Path("sound")


def jobs():
    for path in sorted(SOUND.glob("effects/*.recipes")):
        yield Job(str(path), build_effects, (path,), [path])


def build_effects(out, path):
    for name, recipe in recipes.read_recipes(path).items():
        mp3.write(output(out, f"{name}.mp3"), recipes.render(recipe))
