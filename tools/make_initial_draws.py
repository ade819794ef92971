#!/usr/bin/env python3
"""Writes history/initial_draws.cpp: the built-in 231 draws of February 4, 1995 to
April 19, 1997 in the record layout (header, 208 ring slots, archive).

Run once; the generated table is committed. Each draw is six numbers taken uniformly
without replacement from 1..33; draws 0..170 keep their drawn order, 171..230 are
stored ascending. Four draws are fixed by the program's documentation.
"""
import random
import sys

COUNT = 231
RING = 208
FIXED = {
    0: [10, 7, 21, 8, 30, 15],
    1: [25, 28, 10, 15, 11, 23],
    229: [5, 8, 16, 20, 31, 32],
    230: [3, 7, 9, 12, 13, 31],
}


def main(path):
    rng = random.Random(19950204)
    archive = []
    for i in range(COUNT):
        draw = rng.sample(range(1, 34), 6)
        if i >= 171:
            draw.sort()
        archive.append(FIXED.get(i, draw))
    ring_head = (COUNT - 1) % RING + 1
    ring_wraps = (COUNT - 1) // RING
    ring = [None] * RING
    for i, draw in enumerate(archive):
        ring[i % RING] = draw
    records = [[ring_head, ring_wraps, 0, 0, 0, 0]] + ring + archive

    def row(r):
        return "{" + ", ".join(f"{v:2d}" for v in r) + "}"

    lines = [
        "// The built-in draw history: header, the 208 ring slots, then the 231 draws of",
        "// February 4, 1995 to April 19, 1997. Generated once by tools/make_initial_draws.py.",
        '#include "history/initial_draws.h"',
        "",
        "namespace duzor {",
        "",
        "const std::array<std::array<std::uint8_t, 6>, initialRecordCount> initialDrawRecords{{",
        f"    // header: ringHead {ring_head}, ringWraps {ring_wraps}",
        f"    {row(records[0])},",
        "    // recentRing slots 1..208",
    ]
    for s in range(RING):
        lines.append(f"    {row(records[1 + s])},  // slot {s + 1}")
    lines.append("    // drawArchive, draw index 0 on")
    for i in range(COUNT):
        lines.append(f"    {row(archive[i])},  // draw {i}")
    lines += ["}};", "", "}  // namespace duzor", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "history/initial_draws.cpp")
