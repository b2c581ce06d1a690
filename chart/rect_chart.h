#pragma once
// A Quadrx chart: everything a `.awr` document holds and the renderer draws. The plotter's state
// holds one; dialogs, the renderer, the codecs and the command line take it by reference.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/rect_axis_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace chart {

struct RectChart {
  RectAxisSettings axes;
  ChartTitles titles;  // the angle-title arrow is Rondax's: a Quadrx document does not hold it
  LegendSettings legend;
  StandardLineTable standardLines;
  TraceStore store;
};

}  // namespace chart
