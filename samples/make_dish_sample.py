#!/usr/bin/env python3
"""Writes DISH_KU.txt: the azimuth cut of a 2.1 m earth-station dish at 14.25 GHz (D/lambda about
100) in dBi, as text columns "angle, gain", for trying the reference masks. A tapered aperture on
a pedestal gives the main beam and the near side lobes, a feed-strut scatter lobe of 15 dBi sits at 4
degrees (under ITU-R S.465-6's 32 - 25 log phi, over S.580-6's 29 - 25 log phi), scattering gives
the floor further out, and a little deterministic ripple stands for the measurement."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
D_OVER_LAMBDA = 100
EFFICIENCY = 0.7


def bessel(n, x):
    # J_n(x) = 1/pi * integral over 0..pi of cos(n t - x sin t) dt, by the midpoint rule.
    steps = 400
    h = math.pi / steps
    return sum(math.cos(n * (k + 0.5) * h - x * math.sin((k + 0.5) * h)) for k in range(steps)) * h / math.pi


def aperture(u):
    # 30 % uniform pedestal plus a (1 - r^2) taper, normalised to 1 on the axis.
    if abs(u) < 1e-9:
        return 1.0
    return 0.3 * 2 * bessel(1, u) / u + 0.7 * 8 * bessel(2, u) / (u * u)


def gain_dbi(theta_deg, rng):
    gmax = EFFICIENCY * (math.pi * D_OVER_LAMBDA) ** 2
    u = math.pi * D_OVER_LAMBDA * math.sin(math.radians(theta_deg))
    main = gmax * aperture(u) ** 2 if abs(theta_deg) < 90 else 0.0
    phi = max(abs(theta_deg), 1)
    strut = 10 ** 1.5 * math.exp(-((phi - 4) / 0.35) ** 2)  # 15 dBi at 4 degrees
    # Scatter 10 dB under the 32 - 25 log phi envelope out to 48 degrees, -20 dBi beyond.
    floor = 10 ** ((22 - 25 * math.log10(phi)) / 10) if phi < 48 else 10 ** -2
    return 10 * math.log10(main + strut + floor) + rng.gauss(0, 0.1)


def angles():
    a = -180.0
    while a <= 180.0 + 1e-9:
        yield round(a, 2)
        a += 0.05 if abs(a) < 10 - 1e-9 else 0.5 if abs(a) < 30 - 1e-9 else 1.0


if __name__ == "__main__":
    rng = random.Random(4)
    lines = ["Angle(deg) Gain(dBi)"]
    lines += ["%.2f, %.2f" % (a, gain_dbi(a, rng)) for a in angles()]
    with open(os.path.join(HERE, "DISH_KU.txt"), "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
