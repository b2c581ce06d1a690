#pragma once
// The NEC-2 input decks of the analysis tests: antennas every engineer knows, in free space at
// 299.79 MHz (a wavelength of 1 m). The window tests chart the same patterns.

namespace analysis::testing {

// A vertical half-wave dipole along z. The E-plane is any plane through the wire: theta runs from
// -180 to 180 degrees at phi = 0, 361 samples, so the cut covers the circle.
inline constexpr const char* kDipoleDeck = R"(CM half-wave dipole along z, free space
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 1 0 0 299.79 0
RP 0 361 1 1000 -180 0 1 0
EN
)";

// The same dipole over half the plane, theta 0..180: the data end at both nulls.
inline constexpr const char* kHalfDipoleDeck = R"(CM half-wave dipole along z, half the E-plane
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 1 0 0 299.79 0
RP 0 181 1 1000 0 0 1 0
EN
)";

// Reflector, driven element and four directors along the x axis, elements parallel to y. The cut is
// the plane of the boom at right angles to the elements (theta -180..180 at phi = 0): the beam
// points along +x, at theta = 90.
inline constexpr const char* kYagiDeck = R"(CM six-element Yagi, elements along y, boom along x, free space
CE
GW 1 11 -0.050 -0.2480 0 -0.050 0.2480 0 0.003
GW 2 11  0.200 -0.2300 0  0.200 0.2300 0 0.003
GW 3 11  0.275 -0.2200 0  0.275 0.2200 0 0.003
GW 4 11  0.450 -0.2175 0  0.450 0.2175 0 0.003
GW 5 11  0.650 -0.2150 0  0.650 0.2150 0 0.003
GW 6 11  0.880 -0.2150 0  0.880 0.2150 0 0.003
GE 0
EX 0 2 6 0 1 0
FR 0 1 0 0 299.79 0
RP 0 361 1 1000 -180 0 1 0
EN
)";

}  // namespace analysis::testing
