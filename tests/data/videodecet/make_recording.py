#!/usr/bin/env python3
"""Writes the small recording the detection tests replay: point files of the action, detailed and body
formats, and a numbered image sequence. Run from this folder; the output is checked in beside it."""
import struct
import zlib


def face_landmarks(cx, cy):
    # 106 points on a small grid around the face centre, landmark 0 first.
    return [v for i in range(106) for v in (cx - 53 + i, cy - 20 + (i % 7) * 5)]


def action_face(cx, cy, face_action, hand):
    values = face_landmarks(cx, cy)
    values += [1.5, -2.0, 10.0]                      # pitch, roll, yaw
    values += [cx - 60, cy - 80, cx + 60, cy + 80]   # face rectangle
    values += [face_action]
    if hand:
        values += [cx - 30, cy + 100, cx + 30, cy + 160, cx, cy + 130, 4096]
    else:
        values += [-1, -1, -1, -1, -1, -1, 0]
    return values


def detailed_face(cx, cy):
    values = face_landmarks(cx, cy)
    values += [-1] * 268                             # extra landmarks not detected
    values += [0.5, 1.0, -3.0]
    values += [cx - 60, cy - 80, cx + 60, cy + 80]
    values += [1.0 if i % 10 else 0.0 for i in range(106)]
    values += [2, -1, 27]                            # gender, score, age
    return values


def text(values):
    return " ".join("%g" % v for v in values)


def png(path, width, height, shade):
    rows = b"".join(b"\x00" + bytes([shade, 255 - shade, 128]) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows)))
        f.write(chunk(b"IEND", b""))


with open("action.txt", "w") as f:
    f.write(text([0] + action_face(360, 640, 0, False)) + "\n")
    f.write(text([1] + action_face(200, 500, 2, True) + action_face(520, 700, 4, False)) + "\n")
    f.write("\n")
with open("point.txt", "w") as f:
    f.write(text([1, 12, 30] + detailed_face(360, 640)) + "\n")
    f.write(text([2, 12, 30] + detailed_face(200, 500) + detailed_face(520, 700)) + "\n")
with open("body.txt", "w") as f:
    for frame in range(3):
        f.write(text([540 + 10 * frame + i for i in range(28)] + [0.9]) + "\n")
for frame in range(1, 4):
    png("output%04d.png" % frame, 8, 8, 60 * frame)
