#pragma once
// Where the analysis window's markers go: the peak and the two -3 dB crossings of every trace
// that is drawn, in the trace's colour and width. The plotters draw them as small ticks over the
// chart, on the screen and in every output, while the markers are on (ChartStateBase).
#include <vector>

#include "chart/trace_store.h"
#include "ui/surface.h"

namespace shell {

enum class MarkKind { kPeak, kHalfPower };

struct PatternMark {
  MarkKind kind = MarkKind::kPeak;
  double angle = 0;  // degrees, as the analysis found it (a trace that wraps may give one past +-180)
  double level = 0;  // dB
  ui::Color color = ui::kBlack;
  float width = 0;  // mm, the trace's line width
};

// The marks of every trace in store order: the peak, then the -3 dB crossings where both exist.
// A White trace, drawn as nothing, gets none.
std::vector<PatternMark> PatternMarks(const chart::TraceStore& store);

// How long the ticks are, mm. They cross the trace: at the peak along the amplitude axis, at the
// -3 dB points across it.
inline constexpr float kPeakTickMm = 5.0f;
inline constexpr float kHalfPowerTickMm = 4.0f;

}  // namespace shell
