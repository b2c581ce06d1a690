#include "cartesian/rect_series.h"

#include <algorithm>

#include "cartesian/rect_geometry.h"

namespace cartesian {

void DrawBufferedSeries(const RectChartRefs& refs, ui::Surface* target, int n, const SeriesStyle& style) {
  if (n <= 0 || !DataWindowUsable(refs.axes)) return;
  const chart::RectAxisSettings& ax = refs.axes;
  refs.device.DrawPolyline(target, ax.Albx, ax.Albx + ax.Axlen, ax.Alby, ax.Alby + ax.Aylen, ax.Axleft,
                           ax.Axright, ax.Aybot, ax.Aytop, n, style.color, style.lineType, style.width,
                           ax.PatternUnit);
}

void DrawDataSeries(const RectChartRefs& refs, ui::Surface* target, std::span<const float> angles,
                    std::span<const float> amplitudes, const SeriesStyle& style) {
  const auto count = static_cast<int64_t>(std::min(angles.size(), amplitudes.size()));
  if (count <= 0 || !DataWindowUsable(refs.axes)) return;
  constexpr int64_t capacity = chart::kPointBufferCapacity;
  int64_t first = 0;
  while (true) {
    const int64_t n = std::min(capacity, count - first);
    const auto from = static_cast<size_t>(first);
    const auto size = static_cast<size_t>(n);
    std::copy_n(angles.begin() + static_cast<std::ptrdiff_t>(from), size,
                refs.buffer.BufferAngle.begin() + 1);
    std::copy_n(amplitudes.begin() + static_cast<std::ptrdiff_t>(from), size,
                refs.buffer.BufferAmplitude.begin() + 1);
    refs.buffer.BufferCount = static_cast<int16_t>(n);
    DrawBufferedSeries(refs, target, static_cast<int>(n), style);
    if (first + n >= count) break;
    first += n - 1;  // the next piece starts at this piece's last point
  }
}

}  // namespace cartesian
