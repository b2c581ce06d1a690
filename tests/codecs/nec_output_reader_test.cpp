// The NEC-2 listings here are nec2c's own, made from small decks when the tests run: a half-wave
// dipole at two frequencies in two planes, and a six-element Yagi's horizontal plane.
#include "codecs/nec_output_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/nec2c.h"
#include "tests/support/temp_dir.h"

namespace codecs {
namespace {

// Elements along y, boom along x: the horizontal plane (theta 90), phi -180..180 in 5-degree steps.
constexpr const char* kYagiDeck = R"(CM six-element Yagi, horizontal plane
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
RP 0 1 73 1000 90 -180 0 5
EN
)";

// One direction only: a table whose angles do not vary.
constexpr const char* kOneDirectionDeck = R"(CM one direction
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 1 0 0 300 0
RP 0 1 1 1000 90 0 0 0
EN
)";

// No RP card: a listing without a pattern table.
constexpr const char* kNoPatternDeck = R"(CM currents only
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 1 0 0 300 0
XQ
EN
)";

struct TableRow {
  double theta, phi, vertc, horiz, total;
};

// The rows of every RADIATION PATTERNS table, read with nothing of the reader: the lines below each
// heading that start with five numbers, up to the first line after them that does not.
std::vector<TableRow> TableRows(const std::string& listing) {
  std::vector<TableRow> rows;
  std::istringstream in(listing);
  std::string line;
  bool inTable = false;
  bool inRows = false;
  while (std::getline(in, line)) {
    if (line.find("RADIATION PATTERNS") != std::string::npos) {
      inTable = true;
      continue;
    }
    std::istringstream fields(line);
    TableRow r{};
    if (!inTable) continue;
    if (fields >> r.theta >> r.phi >> r.vertc >> r.horiz >> r.total) {
      rows.push_back(r);
      inRows = true;
    } else if (inRows) {
      inTable = false;
      inRows = false;
    }
  }
  return rows;
}

CutsRead ReadListing(std::string_view bytes, NecReadOptions options = {}) {
  MemoryByteSource source(bytes);
  TextLineReader file(source);
  return ReadNecOutput(file, options);
}

const std::string& DipoleListing() {
  static const std::string listing = test_support::RunNec2c(test_support::kDipoleDeck);
  return listing;
}

TEST(NecOutputReader, DipoleCutsMatchTheTablePointForPoint) {
  const std::string& listing = DipoleListing();
  const std::vector<TableRow> rows = TableRows(listing);
  ASSERT_EQ(rows.size(), 4u * 37u);
  const CutsRead read = ReadListing(listing);
  ASSERT_TRUE(read.Good()) << DescribeProblem(read.problem.value_or(ReadProblem{}));
  ASSERT_EQ(read.cuts.size(), 4u);
  const char* labels[] = {"290 MHz, φ = 0°", "290 MHz, φ = 90°", "300 MHz, φ = 0°", "300 MHz, φ = 90°"};
  for (size_t c = 0; c < 4; ++c) {
    const PatternCut& cut = read.cuts[c];
    EXPECT_EQ(cut.label, labels[c]);
    EXPECT_EQ(cut.angleColumn, 1);
    EXPECT_EQ(cut.amplitudeColumn, 5);
    ASSERT_EQ(cut.points.size(), 37u);
    // The wire's own direction (theta 0 and 180) has no gain: 10 dB below the cut's lowest level.
    float lowest = 1e9F;
    for (size_t i = 1; i + 1 < 37; ++i) lowest = std::min(lowest, static_cast<float>(rows[c * 37 + i].total));
    for (size_t i = 0; i < 37; ++i) {
      const TableRow& r = rows[c * 37 + i];
      EXPECT_FLOAT_EQ(cut.points[i].angle, static_cast<float>(r.theta));
      if (r.total == -999.99) {
        EXPECT_FLOAT_EQ(cut.points[i].amplitude, lowest - 10) << "row " << i;
      } else {
        EXPECT_FLOAT_EQ(cut.points[i].amplitude, static_cast<float>(r.total)) << "row " << i;
      }
    }
    ASSERT_NE(FindCutKey(cut, "PHI"), nullptr);
    EXPECT_EQ(FindCutKey(cut, "phi")->value, c % 2 == 0 ? 0 : 90);
    EXPECT_EQ(FindCutKey(cut, "freq")->value, c < 2 ? 290 : 300);
  }
  EXPECT_EQ(read.columnNames, (std::vector<std::string>{"THETA", "PHI", "VERTC", "HORIZ", "TOTAL"}));
}

TEST(NecOutputReader, GainColumnAndDroppedNulls) {
  const std::string& listing = DipoleListing();
  const std::vector<TableRow> rows = TableRows(listing);
  // A vertical dipole radiates no horizontal field: HORIZ is all nulls, which stay as they are.
  const CutsRead horizontal = ReadListing(listing, {NecGain::kHorizontal, NullPoints::kBelowCut});
  ASSERT_TRUE(horizontal.Good());
  EXPECT_EQ(horizontal.cuts[0].amplitudeColumn, 4);
  for (const CutPoint& p : horizontal.cuts[0].points) EXPECT_FLOAT_EQ(p.amplitude, -999.99F);
  const CutsRead vertical = ReadListing(listing, {NecGain::kVertical, NullPoints::kDrop});
  ASSERT_TRUE(vertical.Good());
  EXPECT_EQ(vertical.cuts[0].amplitudeColumn, 3);
  ASSERT_EQ(vertical.cuts[0].points.size(), 35u);  // theta 0 and 180 dropped
  for (size_t i = 0; i < 35; ++i) {
    EXPECT_FLOAT_EQ(vertical.cuts[0].points[i].angle, static_cast<float>(rows[i + 1].theta));
    EXPECT_FLOAT_EQ(vertical.cuts[0].points[i].amplitude, static_cast<float>(rows[i + 1].vertc));
  }
}

TEST(NecOutputReader, YagiHorizontalPlaneIsACutOverPhi) {
  const std::string listing = test_support::RunNec2c(kYagiDeck);
  const std::vector<TableRow> rows = TableRows(listing);
  ASSERT_EQ(rows.size(), 73u);
  const CutsRead read = ReadListing(listing);
  ASSERT_TRUE(read.Good()) << DescribeProblem(read.problem.value_or(ReadProblem{}));
  ASSERT_EQ(read.cuts.size(), 1u);
  const PatternCut& cut = read.cuts[0];
  EXPECT_EQ(cut.label, "299.79 MHz, θ = 90°");
  EXPECT_EQ(cut.angleColumn, 2);
  ASSERT_EQ(cut.points.size(), 73u);
  float lowest = 1e9F;
  for (const TableRow& r : rows) {
    if (r.total != -999.99) lowest = std::min(lowest, static_cast<float>(r.total));
  }
  size_t peak = 0;
  for (size_t i = 0; i < 73; ++i) {
    EXPECT_FLOAT_EQ(cut.points[i].angle, static_cast<float>(rows[i].phi));
    // Along the elements (phi +-90) NEC finds no gain at all.
    EXPECT_FLOAT_EQ(cut.points[i].amplitude,
                    rows[i].total == -999.99 ? lowest - 10 : static_cast<float>(rows[i].total));
    if (cut.points[i].amplitude > cut.points[peak].amplitude) peak = i;
  }
  // The beam points along the boom, to phi 0.
  EXPECT_FLOAT_EQ(cut.points[peak].angle, 0);
}

TEST(NecOutputReader, LineEndsReadAlike) {
  std::string lf = DipoleListing();
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  std::string crlf;
  std::string cr;
  for (const char c : lf) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  const CutsRead a = ReadListing(lf);
  for (const std::string* other : {&crlf, &cr}) {
    const CutsRead b = ReadListing(*other);
    ASSERT_TRUE(b.Good());
    ASSERT_EQ(b.cuts.size(), a.cuts.size());
    for (size_t c = 0; c < a.cuts.size(); ++c) {
      EXPECT_EQ(b.cuts[c].firstLine, a.cuts[c].firstLine);
      ASSERT_EQ(b.cuts[c].points.size(), a.cuts[c].points.size());
      for (size_t i = 0; i < a.cuts[c].points.size(); ++i) {
        EXPECT_EQ(b.cuts[c].points[i].amplitude, a.cuts[c].points[i].amplitude);
      }
    }
  }
}

// The line (from 1) at byte `at`.
int LineAt(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(NecOutputReader, ProblemsNameTheirLine) {
  const std::string& listing = DipoleListing();
  // Cut inside the third row of the 300 MHz table: the row is not whole.
  const size_t second = listing.find("RADIATION PATTERNS", listing.find("RADIATION PATTERNS") + 1);
  const size_t row = listing.find("  10.00 ", second);
  ASSERT_NE(row, std::string::npos);
  // The row's THETA and PHI, and no gain.
  const std::string midRow = listing.substr(0, row + 19);
  // Cut a few rows into the 300 MHz table's second cut.
  size_t at = second;
  for (int i = 0; i < 4 + 40; ++i) at = listing.find('\n', at + 1);
  const std::string midTable = listing.substr(0, at + 1);
  const int lastLine = static_cast<int>(std::count(midTable.begin(), midTable.end(), '\n'));

  const struct {
    const char* name;
    std::string bytes;
    int line;
    const char* what;
  } cases[] = {
      {"no table", test_support::RunNec2c(kNoPatternDeck), 0, "no RADIATION PATTERNS table"},
      {"angles do not vary", test_support::RunNec2c(kOneDirectionDeck), 0, "do not vary"},
      {"row cut short", midRow, LineAt(listing, row), "the row ends after 2 of its 5 numbers"},
      {"table cut short", midTable, lastLine + 1, "its last cut has"},
      {"binary", std::string("\x00\x01\xFF\xFE RADIATION PATTERNS\x00\n\x89PNG", 29), 0,
       "before its column names"},
      {"empty", "", 0, "no RADIATION PATTERNS table"},
  };
  for (const auto& c : cases) {
    const CutsRead read = ReadListing(c.bytes);
    ASSERT_TRUE(read.problem) << c.name;
    EXPECT_TRUE(read.cuts.empty()) << c.name;
    EXPECT_NE(read.problem->what.find(c.what), std::string::npos) << c.name << ": " << read.problem->what;
    if (c.line > 0) {
      EXPECT_EQ(read.problem->line, c.line) << c.name;
    }
  }
  const CutsRead midRowRead = ReadListing(midRow);
  EXPECT_GT(midRowRead.problem->column, 1);
}

TEST(NecOutputReader, ReadsAFileAndSaysWhyItCannot) {
  const test_support::TempDir folder;
  const std::string path = folder.Write("dipole.out", DipoleListing());
  EXPECT_EQ(ReadNecOutputFile(path, {}).cuts.size(), 4u);
  EXPECT_NE(ReadNecOutputFile(folder.File("missing.out"), {}).fileError, 0);
}

}  // namespace
}  // namespace codecs
