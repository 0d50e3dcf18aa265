"""Sound: each recipe in sound/effects/ and each score in sound/music/ becomes an MP3 file (docs/sound.md)."""

from pathlib import Path

from job import Job, output
from synth import mp3, recipes, scores

SOUND = Path("sound")
DRUMS = SOUND / "music/drums.recipes"


def jobs():
    for path in sorted(SOUND.glob("music/*.score")):
        yield Job(str(path), build_music, (path,), [path, DRUMS])
    for path in sorted(SOUND.glob("effects/*.recipes")):
        yield Job(str(path), build_effects, (path,), [path])


def build_effects(out, path):
    for name, recipe in recipes.read_recipes(path).items():
        mp3.write(output(out, f"{name}.mp3"), recipes.render(recipe))


def build_music(out, path):
    loop = scores.render(scores.Score(path), recipes.read_recipes(DRUMS))
    mp3.write_loop(output(out, f"mp3/{path.stem}.mp3"), loop)
