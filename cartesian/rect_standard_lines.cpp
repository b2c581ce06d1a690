#include "cartesian/rect_standard_lines.h"

#include <algorithm>
#include <cmath>

#include "cartesian/rect_series.h"
#include "ui/format.h"

namespace cartesian {

namespace {

// TODO(merge): the shared standard-line function.
float LineValue(const annotations::StandardLine& line, float x) {
  switch (line.function) {
    case 1:
      return line.a * x + line.b;
    case 2:
      return line.a * x * x + line.b;
    default: {
      float m = std::fabs(x);
      if (m < 1e-8f) m = 1e-8f;
      return line.a * std::log10(m) + line.b;
    }
  }
}

}  // namespace

int64_t StandardLineSegments(float start, float end) {
  const float span = 1000.0f * std::fabs(end - start) / 360.0f;
  if (!std::isfinite(span)) return std::isnan(span) ? 0 : kMaxStandardLineSegments;
  return std::min(ui::Nearest(span), kMaxStandardLineSegments);
}

void DrawRectStandardLines(const RectChartRefs& refs, ui::Surface* target) {
  const annotations::StandardLineTable& table = refs.standardLines;
  const int count = std::clamp<int>(table.count, 0, annotations::kMaxStandardLines);
  const SeriesStyle style{table.lineColor, table.lineType, table.lineWidth};

  for (int k = 1; k <= count; ++k) {
    const annotations::StandardLine& line = table.lines[static_cast<size_t>(k)];
    const int64_t n = StandardLineSegments(line.start, line.end);
    if (n <= 0 || line.shown != 1) continue;
    const float step = (line.end - line.start) / static_cast<float>(n);
    DrawDataSeries(refs, target, n + 1, style, [&](int64_t j) {
      const float x = line.start + static_cast<float>(j) * step;
      return core::Point2{x, LineValue(line, x)};
    });
  }

  // A continuous line is joined from its end to the start of the next line, the last one to the
  // first; whether that next line is shown does not matter.
  for (int k = 1; k <= count; ++k) {
    const annotations::StandardLine& line = table.lines[static_cast<size_t>(k)];
    if (line.continuous != 1 || line.shown != 1) continue;
    const annotations::StandardLine& next = table.lines[static_cast<size_t>(k < count ? k + 1 : 1)];
    const core::Point2 from{line.end, LineValue(line, line.end)};
    const core::Point2 to{next.start, LineValue(next, next.start)};
    DrawDataSeries(refs, target, 2, style, [&](int64_t j) { return j == 0 ? from : to; });
  }
}

}  // namespace cartesian
