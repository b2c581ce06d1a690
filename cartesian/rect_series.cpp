#include "cartesian/rect_series.h"

#include <algorithm>

#include "cartesian/rect_geometry.h"

namespace cartesian {

void DrawBufferedSeries(core::Device& device, ui::Surface* target, const chart::RectAxisSettings& ax, int n,
                        const SeriesStyle& style) {
  if (n <= 0 || !DataWindowUsable(ax)) return;
  device.DrawPolyline(target, ax.Albx, ax.Albx + ax.Axlen, ax.Alby, ax.Alby + ax.Aylen, ax.Axleft, ax.Axright,
                      ax.Aybot, ax.Aytop, n, style.color, style.lineType, style.width, ax.PatternUnit);
}

void DrawDataSeries(core::Device& device, ui::Surface* target, const chart::RectAxisSettings& axes,
                    std::span<const float> angles, std::span<const float> amplitudes,
                    const SeriesStyle& style) {
  const auto count = static_cast<int64_t>(std::min(angles.size(), amplitudes.size()));
  if (count <= 0 || !DataWindowUsable(axes)) return;
  chart::PointBuffer& buffer = device.Buffer();
  constexpr int64_t capacity = chart::kPointBufferCapacity;
  int64_t first = 0;
  while (true) {
    const int64_t n = std::min(capacity, count - first);
    const auto from = static_cast<size_t>(first);
    const auto size = static_cast<size_t>(n);
    std::copy_n(angles.begin() + static_cast<std::ptrdiff_t>(from), size, buffer.BufferAngle.begin() + 1);
    std::copy_n(amplitudes.begin() + static_cast<std::ptrdiff_t>(from), size,
                buffer.BufferAmplitude.begin() + 1);
    buffer.BufferCount = static_cast<int16_t>(n);
    DrawBufferedSeries(device, target, axes, static_cast<int>(n), style);
    if (first + n >= count) break;
    first += n - 1;  // the next piece starts at this piece's last point
  }
}

}  // namespace cartesian
