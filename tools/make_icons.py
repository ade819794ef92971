#!/usr/bin/env python3
"""Draws the desktop icons of the program in the hicolor theme layout: PNGs at 16, 24, 32,
48, 64, 128 and 256 pixels and a scalable SVG, all from the "ZV" pixel art of
resources/icon.png (32 x 32). Each size stays sharp: 32 is the icon itself, 64, 128 and
256 repeat each of its pixels 2, 4 and 8 times, 16 and 24 are drawn below by hand in the
same colours, 48 repeats the 24 twice, and the SVG is the 32 as one rectangle per run of
equal pixels. Standard library only. Run once; the files are committed:

    tools/make_icons.py [resources]
"""
import os
import struct
import sys
import zlib

APP_ID = "io.github.zentrova.DuzorAnalyzer"

# The 16-colour palette of the program's pictures, by the letters of the drawings below.
COLOURS = {"N": "#00007F", ".": "#C0C0C0", "g": "#7F7F7F", "k": "#000000", "m": "#7F0000",
           "r": "#FF0000", "w": "#FFFFFF", "o": "#7F7F00", "y": "#FFFF00"}

# The icon at 16 and at 24 pixels: the navy frame, the red ball with a white Z and the
# yellow ball in front of it with a navy V.
ICON_16 = """
NNNNNNNNNNNNNNNN
N..............N
N...kkkk.......N
N..krrrrk......N
N.kwwwwrrk.....N
N.krrrwrrk.....N
N.krrwrrrk.....N
N.krwrrrkkkk...N
N.kwwwwkyyyyk..N
N..kmmkyNyyyNk.N
N...kkkyNyyyNk.N
N.....kyyNyNyk.N
N.....kyyNyNyk.N
N......kyyNyk..N
N.......kkkk...N
NNNNNNNNNNNNNNNN
"""

ICON_24 = """
NNNNNNNNNNNNNNNNNNNNNNNN
NNNNNNNNNNNNNNNNNNNNNNNN
NN....................NN
NN.....kkkk...........NN
NN...kkrrrrkk.........NN
NN..krwwwwwwrk........NN
NN..krrrrrwwrk........NN
NN.krrrrrwwrrrk.......NN
NN.krrrrwwrrrrk.......NN
NN.krrrwwrrrrkkkk.....NN
NN.krrwwrrrkkyyyykk...NN
NN..krwwwwwwkyyyyyyk..NN
NN..kmrrrrkyNNyyyNNk..NN
NN...kkmmkyyNNyyyNNyk.NN
NN.....kkkyyyNNyNNyyk.NN
NN.......kyyyNNyNNyyk.NN
NN.......kyyyyNNNyyyk.NN
NN........kyyyyNyyyk..NN
NN........kyyyyyyyok..NN
NN.........kkoyyookk..NN
NN...........kkkk.....NN
NN....................NN
NNNNNNNNNNNNNNNNNNNNNNNN
NNNNNNNNNNNNNNNNNNNNNNNN
"""


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def drawing(text):
    return [[rgb(COLOURS[c]) for c in line] for line in text.split()]


def read_png(path):
    """The pixels of an 8-bit-or-less palette PNG as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if colour_type != 3 or interlace != 0:
                raise ValueError(f"{path}: expected a non-interlaced palette PNG")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 1] if i > 0 else 0
            up = previous[i]
            up_left = previous[i - 1] if i > 0 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else up_left)) & 0xFF
        previous = bytes(line)
        per_byte = 8 // depth
        indices = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                   for x in range(width)]
        rows.append([palette[i] for i in indices])
    return rows


def enlarged(rows, factor):
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def write_png(path, rows):
    """A palette PNG of the colours the picture uses, without gamma or time chunks, so that
    the same picture always gives the same bytes."""
    palette = sorted({pixel for row in rows for pixel in row})
    index = {colour: i for i, colour in enumerate(palette)}
    raw = b"".join(b"\0" + bytes(index[pixel] for pixel in row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body)))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 3, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"PLTE", b"".join(bytes(c) for c in palette)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_svg(path, rows):
    """The pixel art as rectangles: one per horizontal run of one colour."""
    size = len(rows)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
             f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">']
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end] == row[x]:
                end += 1
            colour = "#%02X%02X%02X" % row[x]
            parts.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{colour}"/>')
            x = end
    parts.append("</svg>")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(parts) + "\n")


def main(resources):
    art = read_png(os.path.join(resources, "icon.png"))
    if len(art) != 32 or any(len(row) != 32 for row in art):
        raise ValueError("resources/icon.png: expected 32 x 32 pixels")
    small, medium = drawing(ICON_16), drawing(ICON_24)
    sizes = {16: small, 24: medium, 32: art, 48: enlarged(medium, 2), 64: enlarged(art, 2),
             128: enlarged(art, 4), 256: enlarged(art, 8)}
    theme = os.path.join(resources, "icons", "hicolor")
    for size, rows in sizes.items():
        assert len(rows) == size and all(len(row) == size for row in rows), size
        folder = os.path.join(theme, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, APP_ID + ".png"), rows)
    folder = os.path.join(theme, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    write_svg(os.path.join(folder, APP_ID + ".svg"), art)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
