#include "nec_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/nec2c.h"

namespace analysis::testing {

namespace {

// A data row starts with at least five numbers: theta, phi and the three gains.
bool ParseRow(const std::string& line, NecPatternRow& row) {
  std::istringstream in(line);
  double theta, phi, vertical, horizontal, total;
  if (!(in >> theta >> phi >> vertical >> horizontal >> total)) return false;
  row = {theta, phi, total};
  return true;
}

}  // namespace

std::vector<NecPatternRow> ParseRadiationPatterns(std::string_view output) {
  std::vector<NecPatternRow> rows;
  const size_t table = output.find("RADIATION PATTERNS");
  if (table == std::string_view::npos) return rows;
  std::istringstream in{std::string(output.substr(table))};
  std::string line;
  while (std::getline(in, line)) {
    NecPatternRow row;
    if (ParseRow(line, row)) {
      rows.push_back(row);
    } else if (!rows.empty()) {
      break;  // the first line after the rows ends the table
    }
  }
  return rows;
}

std::string RunNec2c(const std::string& deck) {
  return test_support::RunNec2c(deck);
}

std::vector<PatternPoint> CutPoints(const std::vector<NecPatternRow>& rows, NecCut cut) {
  std::vector<PatternPoint> points;
  for (const NecPatternRow& r : rows) points.push_back({cut == NecCut::kTheta ? r.theta : r.phi, r.total});
  return points;
}

}  // namespace analysis::testing
