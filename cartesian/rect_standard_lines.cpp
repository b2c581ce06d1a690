#include "cartesian/rect_standard_lines.h"

#include "annotations/standard_line_math.h"
#include "cartesian/rect_series.h"

namespace cartesian {

void DrawRectStandardLines(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  const chart::StandardLineTable& table = chart.standardLines;
  const int count = annotations::StandardLineCount(table);
  const SeriesStyle style{table.lineColor, table.lineType, table.lineWidth};
  for (int k = 1; k <= count; ++k) {
    const int n = annotations::SampleStandardLine(table.lines[static_cast<size_t>(k)], device.Buffer());
    if (n > 0) DrawBufferedSeries(device, target, chart.axes, n, style);
  }
  // A continuous line is joined from its end to the start of the next line, the last one to the
  // first; whether that next line is shown does not matter.
  for (int k = 1; k <= count; ++k) {
    const int n = annotations::SampleStandardLineJoin(table, k, device.Buffer());
    if (n > 0) DrawBufferedSeries(device, target, chart.axes, n, style);
  }
}

}  // namespace cartesian
