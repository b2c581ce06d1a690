#pragma once
// Everything the half-disc chart drawers read, grouped so that each drawer takes one argument for the
// chart state. The drawers never change any of it except the point buffer, which is scratch space.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/polar_axis_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace polar {

struct PolarChartRefs {
  const chart::PolarAxisSettings& axes;
  const chart::ChartTitles& titles;
  const chart::LegendSettings& legend;
  const chart::StandardLineTable& standardLines;
  const chart::TraceStore& traces;
  // Must be the buffer the device was built with: grid spokes, legend samples and dashed arcs are
  // handed to the device through it.
  chart::PointBuffer& buffer;
};

}  // namespace polar
