#pragma once
// The data and legend commands of the command line: each --data imports one trace exactly as the
// data window's import does (the same readers, checks and messages), with the file, read position
// and line that the dialogs would have been given; --legend and --normalise do what the legend
// window and the offset dialog do.
#include <string>

#include "chart/legend_settings.h"
#include "core/data_state.h"
#include "shell/batch_data_spec.h"
#include "shell/batch_options.h"

namespace shell {

class BatchPlatform;

// Adds the trace a --data argument names as trace TraceCount + 1. False, with the store unchanged, when the
// file dialog's checks or the import refused it; the messages have been reported.
bool ImportDataSpec(const core::DataState& data, BatchPlatform& platform, const DataSpec& spec);

// Entry n of the legend gets the text, shown, and the legend is switched on, as adding entries in
// the legend window does. Entries missing before n are added empty (a row with its line sample).
void SetLegendText(chart::LegendSettings& legend, int n, const std::string& text);

// The offset dialog's normalisations, on every trace: the peak level to 0 dB, the peak direction
// to 0 degrees, or both. A trace without points stays as it is. True when a trace changed.
bool NormaliseEveryTrace(chart::TraceStore& store, NormaliseMode mode);

}  // namespace shell
