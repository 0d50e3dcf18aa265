"""Turns sound recipes and scores (docs/sound.md) into samples, and samples into MP3 files."""
