#pragma once
// The Quadrx chart drawer: frame, ticks or grid, labels and titles, every trace, the standard lines
// and the legend, in page millimetres through the device layer. The same call measures (the device's
// Measuring flag set: only the extent box grows) or draws; the drawer never knows its target.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/rect_axis_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"
#include "core/device.h"

namespace cartesian {

// Everything a Cartesian chart is drawn from. The renderer reads the chart state and writes only
// into the device (its state and its target) and the point buffer, which must be the buffer the
// device was built with: the polyline drawer reads its points from there.
struct RectChartRefs {
  core::Device& device;
  chart::PointBuffer& buffer;
  const chart::RectAxisSettings& axes;
  const chart::ChartTitles& titles;
  const chart::LegendSettings& legend;
  const chart::StandardLineTable& standardLines;
  const chart::TraceStore& traces;
};

// Axes, then the traces in store order, then the standard lines (when their output is on), then the
// legend block (when its output is on).
void DrawRectChart(const RectChartRefs& refs, ui::Surface* target);

// Every trace clipped to the frame; a White trace draws nothing.
void DrawRectTraces(const RectChartRefs& refs, ui::Surface* target);

}  // namespace cartesian
