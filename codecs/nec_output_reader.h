#pragma once
// Reading the radiation patterns of a NEC-2 output listing (as nec2c writes it). Every
// "RADIATION PATTERNS" table is read, with the frequency of the "FREQUENCY" block before it, and
// split into cuts: a run of rows with one PHI is a cut over THETA, a run with one THETA a cut over
// PHI. A cut's angle is the angle that varies along it, its amplitude one of the three gain columns
// (VERTC, HORIZ, TOTAL; MAJOR and MINOR in a listing of polarisation axes). NEC prints -999.99 for
// a gain of nothing at all.
#include <string>

#include "codecs/pattern_cuts.h"
#include "codecs/text_line_reader.h"

namespace codecs {

// The gain columns of the table: the third, fourth and fifth.
enum class NecGain { kVertical = 0, kHorizontal = 1, kTotal = 2 };

struct NecReadOptions {
  NecGain gain = NecGain::kTotal;
  NullPoints nulls = NullPoints::kBelowCut;
};

// The cuts of every table, in the order of the listing. A listing without a table, a table cut
// short, a row that is not whole or a table whose angles do not vary is a problem, with its line
// and column.
CutsRead ReadNecOutput(TextLineReader& file, const NecReadOptions& options);
CutsRead ReadNecOutputFile(const std::string& path, const NecReadOptions& options);

}  // namespace codecs
