#!/usr/bin/env python3
"""Draws the logo (198 x 79) and the icon (32 x 32) with ImageMagick, reduced to the
16-colour palette, and writes resources/logo.png and resources/icon.png. Run once; the
images are committed."""
import os
import subprocess
import sys
import tempfile

PALETTE = ["#000000", "#7F0000", "#007F00", "#7F7F00", "#00007F", "#7F007F", "#007F7F",
           "#C0C0C0", "#7F7F7F", "#FF0000", "#00FF00", "#FFFF00", "#0000FF", "#FF00FF",
           "#00FFFF", "#FFFFFF"]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def ball(x, y, r, colour, number):
    return [
        f"fill '{colour}' stroke '#000000' stroke-width 1 circle {x},{y} {x + r},{y}",
        f"fill '#FFFFFF' stroke none circle {x},{y} {x + r - 4},{y}",
        f"fill '#000000' font-size 9 text {x - (5 if number > 9 else 3)},{y + 3} '{number}'",
    ]


def logo():
    mvg = [f"font '{FONT}'",
           "fill '#00007F' rectangle 0,0 197,78",
           "fill '#C0C0C0' rectangle 3,3 194,75",
           "fill '#7F0000' font-size 11 text 10,17 'ZENTROVA'",
           "fill '#00007F' font-size 25 text 9,44 'Duzor 6/33'"]
    for i, (colour, number) in enumerate(zip(
            ["#FF0000", "#FFFF00", "#0000FF", "#00FF00", "#FF00FF", "#00FFFF"],
            [3, 9, 14, 21, 27, 33])):
        mvg += ball(21 + 31 * i, 62, 10, colour, number)
    mvg.append("fill '#7F007F' font-size 11 text 122,17 'Analyzer'")
    return mvg


def icon():
    mvg = [f"font '{FONT}'",
           "fill '#00007F' rectangle 0,0 31,31",
           "fill '#C0C0C0' rectangle 2,2 29,29"]
    mvg += ["fill '#FF0000' stroke '#000000' circle 11,11 19,11",
            "fill '#FFFF00' stroke '#000000' circle 20,20 28,20",
            "stroke none fill '#FFFFFF' font-size 11 text 7,15 'Z'",
            "fill '#00007F' text 16,24 'V'"]
    return mvg


def render(size, mvg, path, tmp):
    palette = os.path.join(tmp, "palette.ppm")
    with open(palette, "wb") as f:
        f.write(b"P6 16 1 255\n" + bytes(int(c[i:i + 2], 16) for c in PALETTE for i in (1, 3, 5)))
    subprocess.run(["convert", "-size", size, "xc:#C0C0C0", "-draw", "\n".join(mvg), "+dither",
                    "-remap", palette, "-define", "png:color-type=3", path], check=True)


def main(out):
    with tempfile.TemporaryDirectory() as tmp:
        render("198x79", logo(), os.path.join(out, "logo.png"), tmp)
        render("32x32", icon(), os.path.join(out, "icon.png"), tmp)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
