#!/usr/bin/env python3
"""Writes the recording the effect entry frame replays on Windows: six 8 by 8 images and an action-format
point file of six lines in which faces come into view, one opens the mouth and they leave again. Run
from this folder; the output is checked in beside it."""
import struct
import zlib

MOUTH_OPEN = 4


def face(cx, cy, action):
    values = [v for i in range(106) for v in (cx - 53 + i, cy - 20 + (i % 7) * 5)]
    values += [0.0, 0.0, 8.0]                        # pitch, roll, yaw
    values += [cx - 60, cy - 80, cx + 60, cy + 80]   # face rectangle
    values += [action]
    values += [-1, -1, -1, -1, -1, -1, 0]            # no hand
    return values


def png(path, shade):
    rows = b"".join(b"\x00" + bytes([shade, 64, 255 - shade]) * 8 for _ in range(8))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows)))
        f.write(chunk(b"IEND", b""))


frames = [
    [],
    [(360, 640, 0)],
    [(300, 600, MOUTH_OPEN), (560, 760, 0)],
    [(320, 610, MOUTH_OPEN), (560, 760, 0)],
    [(340, 620, 0)],
    [],
]
with open("point.txt", "w") as f:
    for n, faces in enumerate(frames):
        values = [n]
        for cx, cy, action in faces:
            values += face(cx, cy, action)
        f.write(" ".join("%g" % v for v in values) + "\n")
for n in range(len(frames)):
    png("output%04d.png" % (n + 1), 40 * n)
