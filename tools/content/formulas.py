"""The {expressions} that layouts, tables and effects may hold in their attributes."""

import re

from job import ContentError


def substitute(text, values):
    """Replaces each {expression} by its value: {n}, {10000+n}, {title}."""

    def evaluate(match):
        try:
            value = eval(match[1], {"__builtins__": {"min": min, "max": max}}, values)
        except Exception as error:
            raise ContentError(f"{match[0]}: {error}") from None
        return f"{value:g}" if isinstance(value, float) else str(value)

    return re.sub(r"\{([^}]+)\}", evaluate, text)
