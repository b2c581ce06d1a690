#include "cartesian/rect_standard_lines.h"

#include "annotations/standard_line_math.h"
#include "cartesian/rect_series.h"

namespace cartesian {

void DrawRectStandardLines(const RectChartRefs& refs, ui::Surface* target) {
  const chart::StandardLineTable& table = refs.standardLines;
  const int count = annotations::StandardLineCount(table);
  const SeriesStyle style{table.lineColor, table.lineType, table.lineWidth};
  for (int k = 1; k <= count; ++k) {
    const int n = annotations::SampleStandardLine(table.lines[static_cast<size_t>(k)], refs.buffer);
    if (n > 0) DrawBufferedSeries(refs, target, n, style);
  }
  // A continuous line is joined from its end to the start of the next line, the last one to the
  // first; whether that next line is shown does not matter.
  for (int k = 1; k <= count; ++k) {
    const int n = annotations::SampleStandardLineJoin(table, k, refs.buffer);
    if (n > 0) DrawBufferedSeries(refs, target, n, style);
  }
}

}  // namespace cartesian
