#pragma once
// The half-disc chart drawer: axes, traces, standard lines and the legend, in page millimetres
// through the device layer, onto whatever target the device's output mode serves. In measuring mode
// the same calls only grow the device's extent box.
#include <cstdint>

#include "chart/polar_chart.h"
#include "core/device.h"
#include "ui/surface.h"

namespace polar {

// Draws the whole chart: axes, every trace in store order, the standard lines and the legend when
// they are switched on.
void DrawPolarChart(core::Device& device, ui::Surface* target, const chart::PolarChart& chart);

// Every shown standard line sampled over its range, then the joins of the continuous ones, in the
// table's shared colour, line type and width.
void DrawPolarStandardLines(core::Device& device, ui::Surface* target, const chart::PolarChart& chart);

// Copies trace k's points into buffer slots 1..n and returns n. Points the store does not hold, and
// any beyond the buffer's capacity, are left out.
int CopyTraceToBuffer(const chart::TraceStore& traces, int k, chart::PointBuffer& buffer);

// Where the legend block goes: its anchor code (as the legend drawer takes it) and the anchor point,
// offsets included.
struct LegendAnchor {
  int anchor = 7;
  float x = 0;
  float y = 0;
};

// Positions 1..6 around the chart: 1 above the left end, 2 above the centre, 3 above the right end
// (beside the angle-axis title on the side it does not point to, else above it), 4 and 6 standing
// right of the chart at the top and at the baseline, 5 hanging right of it from the top. Any other
// position counts as 1.
LegendAnchor PolarLegendAnchor(const chart::PolarAxisSettings& axes, float angleTitleSize,
                               const chart::LegendSettings& legend);

}  // namespace polar
