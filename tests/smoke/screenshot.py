#!/usr/bin/env python3
"""Reads the screenshots of weston's screenshooter (8-bit RGB or RGBA PNG) for the Wayland
smoke test, with the standard library alone.

  screenshot.py box SHOT RRGGBB         the box "LEFT TOP WIDTH HEIGHT" of what is not
                                        the background colour RRGGBB
  screenshot.py changed BEFORE AFTER L T W H
                                        the box of what changed, the rectangle L T W H
                                        left out
  screenshot.py same A B                exit code 0 when both show the same pixels

The top-left 40 x 40 pixels, where the test parks the pointer, are left out of every
comparison. A box is printed as "none" when there is nothing in it (exit code 1).
"""
import struct
import sys
import zlib

POINTER = 40


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, chunks = 8, b""
    width = height = channels = 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlace")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            chunks += body
    raw = zlib.decompress(chunks)
    stride = width * channels
    rows, previous, p = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[p], bytearray(raw[p + 1 : p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        # RGB only: the screenshooter's alpha says nothing about what is shown.
        rows.append([bytes(line[x * channels : x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def box_of(rows, keep):
    left = top = 1 << 30
    right = bottom = -1
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if (x >= POINTER or y >= POINTER) and keep(x, y, pixel):
                left, top = min(left, x), min(top, y)
                right, bottom = max(right, x), max(bottom, y)
    if right < 0:
        print("none")
        return 1
    print(left, top, right - left + 1, bottom - top + 1)
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "box":
        background = bytes.fromhex(argv[3])
        return box_of(read_png(argv[2]), lambda x, y, pixel: pixel != background)
    if len(argv) == 8 and argv[1] == "changed":
        before, after = read_png(argv[2]), read_png(argv[3])
        l, t, w, h = (int(v) for v in argv[4:8])
        return box_of(
            after,
            lambda x, y, pixel: pixel != before[y][x] and not (l <= x < l + w and t <= y < t + h),
        )
    if len(argv) == 4 and argv[1] == "same":
        a, b = read_png(argv[2]), read_png(argv[3])
        same = all(ra[POINTER:] == rb[POINTER:] for ra, rb in zip(a[:POINTER], b[:POINTER]))
        return 0 if len(a) == len(b) and same and a[POINTER:] == b[POINTER:] else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
