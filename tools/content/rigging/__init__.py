"""Turns rigs (a drawing of parts and a text of bones and clips, see docs/rigs.md) into skeleton files."""
