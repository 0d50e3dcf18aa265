"""What ships as it is: the font."""

import shutil
import subprocess
from pathlib import Path

from job import ContentError, Job, output

FONT = "Cabin:style=Bold"


def font_file():
    found = subprocess.run(["fc-list", "--format", "%{file}\n", FONT], capture_output=True, text=True)
    files = sorted(file for file in found.stdout.splitlines() if "Italic" not in file)
    if not files:
        raise ContentError("the font Cabin Bold is not installed (Debian: fonts-cabin)")
    return Path(files[0])


def jobs():
    font = font_file()
    yield Job("font", copy, (font, "fonts/main.otf"), [font])


def copy(out, source, asset_path):
    shutil.copyfile(source, output(out, asset_path))
