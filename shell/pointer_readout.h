#pragma once
// The main window's pointer readout: the angle and the amplitude under the mouse pointer, and the
// trace nearest to it at that angle with its own level there, shown beside the pointer.
#include <optional>
#include <string>

#include "chart/legend_settings.h"
#include "chart/trace_store.h"

namespace shell {

// A place on the chart in its own units.
struct ChartReading {
  double angle = 0;      // degrees
  double amplitude = 0;  // dB
};

struct TraceReading {
  int trace = 0;     // 1-based
  double level = 0;  // dB, the trace interpolated at the angle
};

// Of the traces whose data reach `angle` (turned by a whole turn where that reaches them), the one
// whose level there lies nearest `amplitude`; the first of equals. Nothing when no trace does.
std::optional<TraceReading> NearestTraceAt(const chart::TraceStore& store, double angle, double amplitude);

// "角度 35.0°  振幅 -12.40dB" and, with a trace, "  No.2 Beam: -11.85dB" after it.
std::string PointerReadoutText(const ChartReading& at, const std::optional<TraceReading>& trace,
                               const chart::TraceStore& store, const chart::LegendSettings& legend);

}  // namespace shell
