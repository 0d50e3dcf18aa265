"""Encoding. A loop needs care: MP3 comes in frames that overlap, and the encoder pads both ends."""

import subprocess
import wave

import numpy as np

from .waves import RATE

MARGIN = 2304  # samples: two frames
# In the header frame, counted from the encoder's name: 12 bits each of samples to skip at the start and the end.
SKIPS, CHECKSUM = 21, 34


def write(path, sound):
    source = path.with_suffix(".wav")
    with wave.open(str(source), "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound.T * 32767).astype(np.int16).tobytes())
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "3", source, path], check=True)
    source.unlink()


def checksum(data):
    value = 0
    for byte in data:
        value ^= byte
        for _ in range(8):
            value = (value >> 1) ^ (0xA001 if value & 1 else 0)
    return value


def write_loop(path, loop):
    """Encodes the loop with its own end before it and its own beginning after it, and has decoders skip both.

    The encoder then sees no edge at the seam, and what is decoded is exactly as long as the loop.
    """
    write(path, np.hstack([loop[:, -MARGIN:], loop, loop[:, :MARGIN]]))
    data = bytearray(path.read_bytes())
    header = data.index(b"LAME")
    skips = slice(header + SKIPS, header + SKIPS + 3)
    data[skips] = (int.from_bytes(data[skips], "big") + (MARGIN << 12) + MARGIN).to_bytes(3, "big")
    data[header + CHECKSUM:header + CHECKSUM + 2] = checksum(data[:header + CHECKSUM]).to_bytes(2, "big")
    path.write_bytes(data)
