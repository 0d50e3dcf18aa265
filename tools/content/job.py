"""The unit of work of the content build."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

CONTENT = Path(__file__).resolve().parents[2] / "content"


class ContentError(Exception):
    """A fault in a source file. The message says which file and what is wrong."""


@dataclass(frozen=True)
class Job:
    """Calls `action(out, *args)`, which writes files under the folder `out` at their asset paths.

    The result is cached under the bytes of `inputs`, the repr of `args` and the code of the action's
    module with all that it imports from this folder, so the action may depend on nothing else.
    Builders and actions run inside content/, and paths are relative to it.
    """

    name: str
    action: Callable
    args: tuple = ()
    inputs: Sequence[Path] = ()


def output(out, asset_path):
    """Where an action writes one asset; its folder is made."""
    path = Path(out) / asset_path
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
