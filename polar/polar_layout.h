#pragma once
// Placing a new half-disc chart on the printer page and choosing its font sizes from the radius, the
// scale and the lengths of the titles.
#include "chart/polar_chart.h"

namespace polar {

// Sets the chart's centre, the six font sizes (scale labels, angle-axis and amplitude-axis titles,
// title, subtitle, legend) and the legend's sample-line length, for a page of the given size in mm.
// Reads the radius, the amplitude scale and the title texts.
void LayoutNewPolarChart(chart::PolarChart& newChart, float pageWidth, float pageHeight);

}  // namespace polar
