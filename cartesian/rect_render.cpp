#include "cartesian/rect_render.h"

#include <algorithm>

#include "annotations/legend_drawing.h"
#include "cartesian/rect_axes.h"
#include "cartesian/rect_legend_anchor.h"
#include "cartesian/rect_series.h"
#include "cartesian/rect_standard_lines.h"

namespace cartesian {

void DrawRectTraces(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  const chart::TraceStore& store = chart.store;
  const int64_t traceCount = std::min<int64_t>(store.TraceCount, static_cast<int64_t>(store.Traces.size()));
  const int64_t slots = static_cast<int64_t>(std::min(store.PointAngle.size(), store.PointAmplitude.size()));
  for (int64_t k = 1; k <= traceCount; ++k) {
    const chart::TraceRecord& trace = store.Traces[static_cast<size_t>(k - 1)];
    // A block that reaches past the point arrays (a damaged store) is drawn as far as it exists.
    const int64_t first = trace.FirstPoint;
    if (first < 0 || first >= slots) continue;
    const int64_t n = std::min<int64_t>(trace.Ndat, slots - first);
    const auto from = static_cast<size_t>(first);
    const auto size = static_cast<size_t>(std::max<int64_t>(n, 0));
    DrawDataSeries(device, target, chart.axes, std::span<const float>(store.PointAngle).subspan(from, size),
                   std::span<const float>(store.PointAmplitude).subspan(from, size),
                   SeriesStyle{trace.Lcolor, trace.Ltype, trace.Lwidth});
  }
}

void DrawRectChart(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  DrawRectAxes(device, target, chart);
  DrawRectTraces(device, target, chart);
  if (chart.standardLines.outputOn) DrawRectStandardLines(device, target, chart);
  if (chart.legend.outputOn) {
    const LegendPlacement p = RectLegendPlacement(chart.axes, chart.legend);
    const annotations::LegendRefs legendRefs{chart.legend, chart.store, device.Buffer(),
                                             chart.axes.PatternUnit};
    annotations::DrawLegendBox(device, target, legendRefs, p.anchor, p.x, p.y);
  }
}

}  // namespace cartesian
