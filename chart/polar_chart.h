#pragma once
// A Rondax chart: everything a `.awh` document holds and the renderer draws. The plotter's state
// holds one; dialogs, the renderer, the codecs and the command line take it by reference.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/polar_axis_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace chart {

struct PolarChart {
  PolarAxisSettings axes;
  ChartTitles titles;
  LegendSettings legend;
  StandardLineTable standardLines;
  TraceStore store;
};

}  // namespace chart
