#include "cartesian/rect_series.h"

#include <algorithm>

#include "cartesian/rect_geometry.h"

namespace cartesian {

void DrawBufferedSeries(const RectChartRefs& refs, ui::Surface* target, int n, const SeriesStyle& style) {
  if (n <= 0 || !DataWindowUsable(refs.axes)) return;
  const RectAxisSettings& ax = refs.axes;
  refs.device.DrawPolyline(target, ax.Albx, ax.Albx + ax.Axlen, ax.Alby, ax.Alby + ax.Aylen, ax.Axleft,
                           ax.Axright, ax.Aybot, ax.Aytop, n, style.color, style.lineType, style.width,
                           ax.PatternUnit);
}

void DrawDataSeries(const RectChartRefs& refs, ui::Surface* target, int64_t count, const SeriesStyle& style,
                    const std::function<core::Point2(int64_t)>& pointAt) {
  if (count <= 0 || !DataWindowUsable(refs.axes)) return;
  constexpr int64_t capacity = core::kPointBufferCapacity;
  int64_t first = 0;
  while (true) {
    const int64_t n = std::min(capacity, count - first);
    for (int64_t j = 0; j < n; ++j) {
      const core::Point2 p = pointAt(first + j);
      refs.buffer.BufferAngle[static_cast<size_t>(j + 1)] = p.x;
      refs.buffer.BufferAmplitude[static_cast<size_t>(j + 1)] = p.y;
    }
    refs.buffer.BufferCount = static_cast<int16_t>(n);
    DrawBufferedSeries(refs, target, static_cast<int>(n), style);
    if (first + n >= count) break;
    first += n - 1;  // the next piece starts at this piece's last point
  }
}

}  // namespace cartesian
