#!/usr/bin/env python3
"""Writes the sample PDT files of this folder: computed radiation patterns with a little
deterministic measurement ripple, stored as the measuring system stores them (256-byte header,
then little-endian hundredths of a degree and of a dB per point)."""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def header(texts, start, stop, step, direction, ndat):
    sizes = [12, 12, 22, 22, 22, 32]
    h = b"".join(t.ljust(s, b" ")[:s] for t, s in zip(texts, sizes))
    h += bytes([0, 0, 0, 2])  # flags 1-3, step axis OFF
    h += struct.pack("<hhhB", start, stop, step, direction)
    h += bytes(7) + struct.pack("<h", ndat) + bytes(114)
    assert len(h) == 256
    return h


def write(name, texts, pattern, step_hundredths, seed):
    rng = random.Random(seed)
    count = 36000 // step_hundredths + 1
    records = []
    peak = max(pattern(math.radians(-180 + k * step_hundredths / 100)) for k in range(count))
    for k in range(count):
        angle = -18000 + k * step_hundredths
        value = pattern(math.radians(angle / 100)) / peak
        db = 20 * math.log10(max(value, 1e-5)) + rng.gauss(0, 0.15)
        db = max(db, -45 + rng.uniform(-1.5, 1.5))  # the receiver's noise floor
        records.append(struct.pack("<hh", angle, round(db * 100)))
    data = header(texts, -18000, 18000, step_hundredths, 0, count) + b"".join(records)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def dipole_e(theta):
    # Half-wave dipole along the 0/180 degree axis: nulls there, broadside maxima.
    s = math.sin(theta)
    return abs(math.cos(math.pi / 2 * math.cos(theta)) / s) if abs(s) > 1e-9 else 0.0


def horn_h(theta):
    # Aperture of 3 wavelengths, cosine-tapered, and a small back lobe.
    u = 3 * math.pi * math.sin(theta)
    main = abs(math.cos(u / 2) / (1 - (u / math.pi) ** 2)) if abs(abs(u) - math.pi) > 1e-9 else math.pi / 4
    return main * (1 + math.cos(theta)) / 2 + 0.01


def array2_e(theta):
    # Two half-wave dipoles half a wavelength apart, fed in phase.
    return dipole_e(theta + math.pi / 2) * abs(math.cos(math.pi / 2 * math.cos(theta)))


if __name__ == "__main__":
    write("DIPOLE_E.PDT", [b"DIPOLE-01", b"2024/05/14", b"HALF-WAVE DIPOLE 1GHz", b"E-PLANE", b"CH1 CO-POL",
                           "屋外ﾃｽﾄｻｲﾄ A".encode("cp932")], dipole_e, 10, 1)
    write("HORN_H.PDT", [b"HORN-10G", b"2024/05/15", b"STD GAIN HORN 10GHz", b"H-PLANE", b"CH2 CO-POL",
                         "電波暗室 No.2".encode("cp932")], horn_h, 10, 2)
    write("ARRAY2_E.PDT", [b"ARRAY-2EL", b"2024/05/16", b"2-ELEMENT ARRAY 2GHz", b"E-PLANE", b"CH1 CO-POL",
                           b"OPEN RANGE B"], array2_e, 100, 3)
