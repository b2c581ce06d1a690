#include "polar/polar_render.h"

#include <algorithm>

#include "annotations/legend_drawing.h"
#include "annotations/standard_line_math.h"
#include "polar/polar_axes.h"
#include "polar/polar_render_trace.h"

namespace polar {

int CopyTraceToBuffer(const chart::TraceStore& traces, int k, chart::PointBuffer& buffer) {
  if (k < 1 || k > static_cast<int>(traces.Traces.size())) {
    return 0;
  }
  const chart::TraceRecord& trace = traces.Trace(k);
  const long first = trace.FirstPoint;
  const long held = static_cast<long>(std::min(traces.PointAngle.size(), traces.PointAmplitude.size()));
  if (first < 0 || first >= held) {
    return 0;
  }
  const long n = std::clamp<long>(trace.Ndat, 0, std::min<long>(held - first, chart::kPointBufferCapacity));
  for (long i = 1; i <= n; ++i) {
    buffer.BufferAngle[static_cast<size_t>(i)] = traces.PointAngle[static_cast<size_t>(first + i - 1)];
    buffer.BufferAmplitude[static_cast<size_t>(i)] =
        traces.PointAmplitude[static_cast<size_t>(first + i - 1)];
  }
  buffer.BufferCount = static_cast<int16_t>(n);
  return static_cast<int>(n);
}

void DrawPolarStandardLines(core::Device& device, ui::Surface* target, const chart::PolarChart& chart) {
  const chart::StandardLineTable& table = chart.standardLines;
  const PolarFrame frame = ChartFrame(chart.axes);
  const LineStyle style{table.lineColor, table.lineType, table.lineWidth};
  const int count = annotations::StandardLineCount(table);
  for (int k = 1; k <= count; ++k) {
    const int points = annotations::SampleStandardLine(table.lines[static_cast<size_t>(k)], device.Buffer());
    if (points > 0) {
      DrawPolarTrace(device, target, device.Buffer(), frame, points, style, chart.axes.PatternUnit);
    }
  }
  for (int k = 1; k <= count; ++k) {
    const int points = annotations::SampleStandardLineJoin(table, k, device.Buffer());
    if (points > 0) {
      DrawPolarTrace(device, target, device.Buffer(), frame, points, style, chart.axes.PatternUnit);
    }
  }
}

LegendAnchor PolarLegendAnchor(const chart::PolarAxisSettings& axes, float angleTitleSize,
                               const chart::LegendSettings& legend) {
  const float fs = axes.ScaleFont.size;
  const float ft = angleTitleSize;
  const float r = axes.Wrlen;
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const bool clockwise = axes.Arot != -1;
  const bool fullCircle = axes.Arange == 1;
  // Beside the angle-axis title, and above it.
  const float beside = cy + r + 1.2f * ft;
  const float above = cy + 1.1f * r + 1.3f * fs + 0.2f * ft;

  LegendAnchor a;
  switch (legend.LegendPosition) {
    case 2:
      a = {8, cx, above};
      break;
    case 3:
      a = {9, cx + r, clockwise ? above : beside};
      break;
    case 4:
      a = {7, cx + r + (fullCircle ? 4 * fs : 0.2f * fs), cy + r};
      break;
    case 5:
      a = {1, cx + r + (fullCircle ? 5 * fs : 0.2f * fs), cy + r};
      break;
    case 6:
      a = {7, cx + r + (fullCircle ? 4 * fs : 2 * fs), cy + 0.6f * fs};
      break;
    default:
      a = {7, cx - r, clockwise ? beside : above};
      break;
  }
  a.x += legend.LegendOffsetX;
  a.y += legend.LegendOffsetY;
  return a;
}

void DrawPolarChart(core::Device& device, ui::Surface* target, const chart::PolarChart& chart) {
  const chart::PolarAxisSettings& axes = chart.axes;
  DrawPolarAxes(device, target, chart);

  const PolarFrame frame = ChartFrame(axes);
  const int traces = std::clamp<int>(chart.store.TraceCount, 0, static_cast<int>(chart.store.Traces.size()));
  for (int k = 1; k <= traces; ++k) {
    const chart::TraceRecord& trace = chart.store.Trace(k);
    const int n = CopyTraceToBuffer(chart.store, k, device.Buffer());
    DrawPolarTrace(device, target, device.Buffer(), frame, n, {trace.Lcolor, trace.Ltype, trace.Lwidth},
                   axes.PatternUnit);
  }

  if (chart.standardLines.outputOn) {
    DrawPolarStandardLines(device, target, chart);
  }
  if (chart.legend.outputOn) {
    const LegendAnchor a = PolarLegendAnchor(axes, chart.titles.angleTitleFont.size, chart.legend);
    const annotations::LegendRefs refs{chart.legend, chart.store, device.Buffer(),
                                       UsablePatternUnit(axes.PatternUnit)};
    annotations::DrawLegendBox(device, target, refs, a.anchor, a.x, a.y);
  }
}

}  // namespace polar
