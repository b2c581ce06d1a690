#pragma once
// Patterns computed by the NEC-2 engine (nec2c) for the analysis tests: the tests write a small
// input deck, run nec2c on it and read the RADIATION PATTERNS table of its output. This reads only
// what the tests need from that table; it is no reader of NEC files for the programs.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/pattern_points.h"

namespace analysis::testing {

struct NecPatternRow {
  double theta = 0;  // degrees
  double phi = 0;    // degrees
  double total = 0;  // total power gain, dBi
};

// The rows of the first RADIATION PATTERNS table in a nec2c output, in the order printed.
std::vector<NecPatternRow> ParseRadiationPatterns(std::string_view output);

// test_support::RunNec2c.
std::string RunNec2c(const std::string& deck);

enum class NecCut { kTheta, kPhi };
// The rows as a trace: the angle that varies along the cut against the total gain.
std::vector<PatternPoint> CutPoints(const std::vector<NecPatternRow>& rows, NecCut cut);

}  // namespace analysis::testing
