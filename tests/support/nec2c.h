#pragma once
// The NEC-2 engine (nec2c, which scripts/setup installs) for the tests that need a simulator's
// patterns: a small input deck in, the listing nec2c writes out.
#include <string>

namespace test_support {

// Writes `deck` to a fresh folder, runs nec2c on it and returns what it printed to its output file;
// empty (and a test failure) when nec2c cannot be run.
std::string RunNec2c(const std::string& deck);

// A vertical half-wave dipole at 290 and 300 MHz, in the planes phi 0 and 90 with theta 0..180 in
// 5-degree steps: four cuts of 37 directions.
inline constexpr const char* kDipoleDeck = R"(CM half-wave dipole along z
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 2 0 0 290 10
RP 0 37 2 1000 0 0 5 90
EN
)";

// The same dipole in 10-degree steps: four cuts of 19 directions.
inline constexpr const char* kCoarseDipoleDeck = R"(CM half-wave dipole along z
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 2 0 0 290 10
RP 0 19 2 1000 0 0 10 90
EN
)";

}  // namespace test_support
