#pragma once
// The automatic layout of a new Cartesian chart: the frame centred on the page and every font size
// and the legend sample length scaled to the axis lengths.
#include "chart/rect_chart.h"

namespace cartesian {

// Runs after the new-chart dialog has set the ranges, intervals, lengths and texts. Sets Albx, Alby,
// the scale-font size, the four title sizes, the legend font size and its sample length.
void LayoutNewRectChart(chart::RectChart& newChart, float pageWidth, float pageHeight);

}  // namespace cartesian
