#!/usr/bin/python3
"""Draws a rig's clips as rows of poses, with attack boxes in red and events by name, and lists its hits."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from job import CONTENT, ContentError
from rigging.compiler import compile_rig
from rigging.posesheet import pose_sheet
from rigging.script import Script


def describe(document, name):
    animation = document["animations"][name]
    events = " ".join(f"{event}@{frame}" for frame, event in animation["events"])
    boxes = [shape["rect"] for shape in document["shapes"] if shape["name"].startswith(f"{name}/hit")]
    reach = " ".join(f"[x {x:.0f}..{x + w:.0f}, height {y:.0f}..{y + h:.0f}]" for x, y, w, h in boxes)
    return f"{name}: {animation['frames']} frames {events} {reach}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("rig", type=Path)
    parser.add_argument("picture", type=Path, help="the PNG to write")
    parser.add_argument("clips", nargs="*", help="all unless named")
    parser.add_argument("--poses", type=int, default=6, help="poses of each clip, besides those at its events")
    parser.add_argument("--zoom", type=float, default=0.7)
    parser.add_argument("--variant")
    options = parser.parse_intermixed_args()
    rig, picture = options.rig.resolve(), options.picture.resolve()
    os.chdir(CONTENT)

    script = Script(rig)
    for name in set(options.clips) - set(script.clips):
        raise ContentError(f"{rig} has no clip {name}")
    script.clips = {name: script.clips[name] for name in options.clips or script.clips}
    _, body, overlay = compile_rig(script, options.variant)
    pose_sheet([body] + [overlay] * bool(overlay), script.clips, options.poses, options.zoom).save(picture)
    for name, animation in body.document()["animations"].items():
        if animation["events"]:
            print(describe(body.document(), name))


if __name__ == "__main__":
    try:
        main()
    except (ContentError, OSError) as fault:
        sys.exit(str(fault))
