#pragma once
// The texts of one row of the data list grid: columns 1 to 8 for a trace.
#include <array>
#include <string>

#include "chart/trace_store.h"

namespace core {

inline constexpr int kDataGridColumns = 8;

// File name, Ica, Icr, colour name, line-type name, and width, DeltaA, DeltaR as "###0.00".
std::array<std::string, kDataGridColumns> TraceRowTexts(const chart::TraceRecord& trace);

}  // namespace core
