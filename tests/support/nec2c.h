#pragma once
// The NEC-2 engine (nec2c, which scripts/setup installs) for the tests that need a simulator's
// patterns: a small input deck in, the listing nec2c writes out.
#include <string>

namespace test_support {

// Writes `deck` to a fresh folder, runs nec2c on it and returns what it printed to its output file;
// empty (and a test failure) when nec2c cannot be run.
std::string RunNec2c(const std::string& deck);

}  // namespace test_support
