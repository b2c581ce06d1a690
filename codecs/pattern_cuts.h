#pragma once
// What the readers of simulator and spreadsheet pattern files deliver: the cuts found in a file,
// each one trace's worth of points, and, for a file that could not be read, where it went wrong.
// The readers show nothing; the import turns a problem into its message.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codecs {

class TextLineReader;

struct CutPoint {
  float angle = 0;      // degrees
  float amplitude = 0;  // dB
};

// A value that is the same all along a cut: the frequency, the angle that stays fixed.
struct CutKey {
  std::string name;  // lower case: "freq", "phi", "theta", or a column's name
  double value = 0;
};

struct PatternCut {
  // The legend text offered for the cut ("299.79 MHz, φ = 0°"); empty when nothing tells cuts apart.
  std::string label;
  std::vector<CutKey> keys;
  // Where the numbers stand in the file, counted from 1: the trace's angle and amplitude columns.
  int16_t angleColumn = 1;
  int16_t amplitudeColumn = 2;
  int firstLine = 0;  // the file's line of the cut's first point
  std::vector<CutPoint> points;
};

// Where a file went wrong: its line and column (from 1; 0 when the fault is no single place), and
// what was wrong in a few words.
struct ReadProblem {
  int line = 0;
  int column = 0;
  std::string what;
};

struct CutsRead {
  std::vector<PatternCut> cuts;  // none when there is a problem
  // The names of the columns of the file (the last table's, for a NEC listing).
  std::vector<std::string> columnNames;
  std::optional<ReadProblem> problem;
  int fileError = 0;  // a file error number of base/file_error.h when the file could not be read
  bool Good() const { return !problem && fileError == 0 && !cuts.empty(); }
};

// Points a reader keeps in all before it gives up on a file: many times what a chart can hold, in
// a few megabytes.
inline constexpr size_t kMaxReadPoints = 1'000'000;

// "line 12, column 5: what" (the place left out where it is not known).
std::string DescribeProblem(const ReadProblem& problem);

// The cut's key of that name, matched without regard to case.
const CutKey* FindCutKey(const PatternCut& cut, std::string_view name);

// A value as the legend text shows it: at most four decimals, no trailing zeros ("299.79", "-90").
std::string CutValueText(double value);

// The nulls of a cut (amplitudes for which the file has no level) put 10 dB below the lowest level
// the cut does have, or dropped. A cut of nothing but nulls keeps them as the file has them.
enum class NullPoints { kBelowCut, kDrop };
struct CutValue {
  CutPoint point;
  bool null = false;
};
std::vector<CutPoint> ResolveNulls(const std::vector<CutValue>& values, NullPoints nulls);

// A file read by one of the readers: what it found, or the file error when the file cannot be
// opened or stops giving bytes.
CutsRead ReadCutsFile(const std::string& path, const std::function<CutsRead(TextLineReader&)>& read);

}  // namespace codecs
