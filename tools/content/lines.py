"""Sources that are lines of words, as rigs, sound recipes and scores are. A `#` between spaces starts a comment."""

import re
from contextlib import contextmanager
from dataclasses import dataclass

from job import ContentError


@dataclass
class SourceLine:
    words: list
    place: str

    @property
    def verb(self):
        return self.words[0]

    @property
    def arguments(self):
        return [word for word in self.words[1:] if "=" not in word]

    @property
    def settings(self):
        return dict(word.split("=", 1) for word in self.words[1:] if "=" in word)

    def options(self, **defaults):
        """The line's `name=value` words over `defaults`, which also say what names there are."""
        for name in self.settings.keys() - defaults.keys():
            raise ValueError(f"unknown option {name}")
        return defaults | self.settings

    @contextmanager
    def blamed(self):
        """Reports whatever goes wrong inside as this line's fault."""
        try:
            yield
        except (ValueError, IndexError, KeyError, OSError) as fault:
            reason = f"unknown name {fault}" if isinstance(fault, KeyError) else fault
            raise ContentError(f"{self.place}: {reason} in `{' '.join(self.words)}`") from fault


def read_lines(path):
    for number, text in enumerate(path.read_text().splitlines(), 1):
        words = re.split(r"(?:^|\s)#(?:\s|$)", text)[0].split()
        if words:
            yield SourceLine(words, f"{path}:{number}")
