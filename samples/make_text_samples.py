#!/usr/bin/env python3
"""Writes the text samples of this folder that the README's examples use: QUADRX.INI, start-up
defaults for Quadrx's new charts (12 lines, CP932, CR LF, as the new-chart dialog stores them),
and pattern.txt, a measured pattern as a spreadsheet exports it (a heading line, then angle,
linear field and level in dB, tab-separated)."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def write_defaults():
    fields = ["ANTENNA RADIATION PATTERN", "測定周波数 1GHz", "Angle(degrees)", "(dB)",
              "-180", "180", "30", "120",  # angle axis: left, right, step, length (mm)
              "0", "-40", "10", "80"]      # amplitude axis: top, bottom, step, length (mm)
    with open(os.path.join(HERE, "QUADRX.INI"), "wb") as f:
        f.write(b"".join(field.encode("cp932") + b"\r\n" for field in fields))


def patch_h(theta):
    # A patch antenna's H-plane: broad main beam, a weak back lobe behind the ground plane.
    front = math.cos(theta) ** 1.5 if abs(theta) < math.pi / 2 else 0.0
    return max(front, 0.03 * abs(math.cos(theta)))


def write_pattern():
    rng = random.Random(4)
    lines = ["angle(deg)\tfield\tlevel(dB)"]
    for k in range(0, 361, 2):
        angle = -180 + k
        field = patch_h(math.radians(angle))
        db = max(20 * math.log10(max(field, 1e-5)) + rng.gauss(0, 0.2), -42 + rng.uniform(-1, 1))
        lines.append(f"{angle}\t{10 ** (db / 20):.5f}\t{db:.2f}")
    with open(os.path.join(HERE, "pattern.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_defaults()
    write_pattern()
