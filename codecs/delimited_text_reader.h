#pragma once
// Reading patterns from delimited text with a header row, as simulators and spreadsheets write it:
// fields separated by commas, semicolons or tabs (found from the file), quoted fields, decimal
// points (and decimal commas when the fields are separated by semicolons). The header names the
// columns in the styles those programs write ("Theta [deg]", "Phi[deg]", "dB(GainTotal) []",
// "Abs(Dir.)[dBi]", "Gain(dB)"); a file whose first row holds only numbers has none, and its columns
// are known by number. An angle column in radians ("[rad]") is read in degrees; an amplitude is
// taken as it is unless its conversion to dB is asked for. Columns of a frequency or of a further
// angle that take several values split the rows into cuts, a new cut at each change.
#include <string>
#include <string_view>
#include <vector>

#include "codecs/pattern_cuts.h"
#include "codecs/text_line_reader.h"

namespace codecs {

enum class AmplitudeScale {
  kAsIs,   // already in dB
  kPower,  // linear power: 10·log10
  kField,  // linear field strength: 20·log10
};

struct DelimitedReadOptions {
  // The columns by name (as the header has it, or without its unit) or by number from 1; empty: the
  // angle is the angle-named column that varies from row to row, the amplitude the first column
  // named like a gain or level (else the first other column of numbers).
  std::string angle;
  std::string amplitude;
  AmplitudeScale scale = AmplitudeScale::kAsIs;
};

// Every cut of the file, each with the columns used. A header only, a row without a field asked
// for, a field that is no number, a name that is not in the header or a file without a column of
// numbers is a problem, with its line and column.
CutsRead ReadDelimitedText(TextLineReader& file, const DelimitedReadOptions& options);
CutsRead ReadDelimitedTextFile(const std::string& path, const DelimitedReadOptions& options);

// The fields of one line split at the delimiter, quotes removed ("" inside quotes standing for
// one), each with the column (from 1) where it starts. False for a quote that is not closed.
struct DelimitedField {
  std::string text;
  int column = 0;
};
bool SplitDelimited(std::string_view line, char delimiter, std::vector<DelimitedField>& fields);

// A header name without its unit, in lower case: "Theta [deg]" gives "theta", "Gain(dB)" "gain".
std::string ColumnBaseName(std::string_view name);
// The unit of a header name, in lower case: what stands in its last brackets, or in parentheses at
// its end ("deg", "dbi", "db"); empty when there is none.
std::string ColumnUnit(std::string_view name);

}  // namespace codecs
