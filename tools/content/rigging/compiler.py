"""From a script to its skeletons."""

import numpy as np

from .drawing import Drawing
from .effects import Effects
from .figure import Figure
from .motion import Motion
from .script import SHARED
from .skeleton import BONE_PROPERTIES, Skeleton

LIBRARY = SHARED / "effects.svg"


def variants(script):
    """The colour swaps of each variant, by its number."""
    return {line.words[1]: dict(word.split(">") for word in line.words[2:]) for line in script.lines("variant")}


def _dress(skeleton, figure, slots):
    for name, bone in figure.bones.items():
        if slots or not bone.parent:
            skeleton.add_bone(name, bone.parent, figure.offset(name))
    for slot in slots:
        skeleton.add_slot(slot.name, slot.bone, slot.pictures.get("on") if slot.shown else None, "add" in slot.classes)
        for name in slot.pictures.values():
            skeleton.add_picture(name, figure.pictures[name], figure.bones[slot.bone].pivot)


def _animate(skeleton, name, motion, slots):
    for bone in motion.figure.bones if slots else ():
        for prop in BONE_PROPERTIES:
            skeleton.add_curve(name, bone, prop, motion.curve(bone, prop))
    for slot in slots:
        for prop in ("red", "green", "blue", "alpha"):
            skeleton.add_curve(name, slot.name, prop, np.clip(motion.curve(slot.part, prop), 0, 1))
        if (slot.part, "picture") in motion.curves:
            resting = "on" if slot.shown else "off"
            skeleton.add_shapes(name, slot.name,
                                [slot.pictures.get(picture or resting) for picture in motion.curves[slot.part, "picture"]])


def compile_rig(script, variant=None):
    """The figure, its body skeleton and its effect skeleton (None unless the rig asks for one)."""
    figure = Figure(script, variants(script).get(variant, {}))
    effects = Effects(figure, Drawing(LIBRARY))
    body = Skeleton()
    overlay = Skeleton() if script.lines("effects") else None
    _dress(body, figure, figure.slots)
    if overlay:
        _dress(overlay, figure, [])

    homes = {}
    for name, clip in script.clips.items():
        motion = Motion(clip, figure, np.arange(clip.frames + 1.0))
        motion.let_cloth_lag()
        body.add_animation(name, clip.frames, effects.events(clip))
        body.add_hits(name, effects.hits(clip))
        _animate(body, name, motion, figure.slots)

        # The game has an effect skeleton mirror only the attacks, play "standy" otherwise, and draws it in front.
        mirrored = overlay and (name == "standy" or name.startswith("attack"))
        sprites = list(effects.sprites(name, motion, variant))
        if mirrored:
            overlay.add_animation(name, clip.frames)
        for skeleton in filter(None, (body, overlay if mirrored else None)):
            own = [sprite for sprite in sprites if (skeleton is overlay) == bool(mirrored and not sprite.behind)]
            skeleton.add_sprites(name, own)
            homes.update({(skeleton, sprite.picture): None for sprite in own})

    effects.cut_spawned_pictures()
    for skeleton, picture in homes:
        skeleton.add_picture(picture, effects.pictures[picture], effects.pivots[picture])
    return figure, body, overlay
