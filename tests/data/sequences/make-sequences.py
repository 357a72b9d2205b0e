#!/usr/bin/env python3
"""Writes the small numbered PNG sequences the image-sequence tests read. Each picture is 2 by 1 pixels;
the first pixel's red value is the frame number, so a test can tell which file a texture came from.
Usage: tests/data/sequences/make-sequences.py (writes beside itself)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def sequence(folder, name, numbers, alpha=255):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for n in numbers:
        rows = [[n % 256, 0, 0, alpha, 0, n % 256, 0, alpha]]
        with open(os.path.join(HERE, folder, name % n), "wb") as f:
            f.write(png(2, 1, rows))


sequence("colour", "frame%04d.png", range(1, 11))
sequence("colour", "alpha%04d.png", range(1, 11), alpha=128)
sequence("zero", "frame%04d.png", range(0, 4))
sequence("pad3", "frame_%03d.jpg", range(1, 9))
sequence("nozero", "frame%d.png", range(1, 13))
sequence("keep5", "k%04d.png", range(1, 6))
sequence("keep6", "k%04d.png", range(1, 7))
