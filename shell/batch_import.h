#pragma once
// The data and legend commands of the command line: each --data imports one trace exactly as the
// data window's import does (the same readers, checks and messages), with the file, read position
// and line that the dialogs would have been given; --legend and --normalise do what the legend
// window and the offset dialog do.
#include <iosfwd>
#include <string>
#include <vector>

#include "chart/legend_settings.h"
#include "core/data_state.h"
#include "shell/batch_data_spec.h"
#include "shell/batch_options.h"

namespace shell {

class BatchPlatform;

// The legend texts a --data import offers: the trace numbers it added and the text for each (empty
// where the file offers none).
struct ImportedTraces {
  int first = 0;  // the first new trace; none when count is 0
  int count = 0;
  std::vector<std::string> labels;  // count entries
};

// Adds the traces a --data argument names as traces TraceCount + 1 and on: one, or one a cut of a NEC
// listing or delimited file. False, with the store unchanged, when the file dialog's checks or the
// import refused it; the messages have been reported, and for a data file that could not be read a
// line "FILE:LINE:COLUMN: what" after them. A new trace without a point that can be drawn (a finite
// angle and a level, not NEC's -999.99 of no gain) is reported as a warning. FILE "-" is read from `input`
// (standard input).
bool ImportDataSpec(const core::DataState& data, BatchPlatform& platform, const DataSpec& spec,
                    ImportedTraces* imported = nullptr, std::istream* input = nullptr);

// Standard input held no more than this: a data file is far smaller.
inline constexpr size_t kMaxStandardInputBytes = 64u << 20;

// Entry n of the legend gets the text, shown, and the legend is switched on, as adding entries in
// the legend window does. Entries missing before n are added empty (a row with its line sample).
void SetLegendText(chart::LegendSettings& legend, int n, const std::string& text);

// The offset dialog's normalisations, on every trace: the peak level to 0 dB, the peak direction
// to 0 degrees, or both. A trace without points stays as it is. True when a trace changed.
bool NormaliseEveryTrace(chart::TraceStore& store, NormaliseMode mode);

}  // namespace shell
