#include "cartesian/rect_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace cartesian {

float AxisDivision::MajorOffset(int64_t i, float length) const {
  if (Divided()) return static_cast<float>(i - 1) * majorSpacing;
  return i <= 1 ? 0.0f : length;
}

AxisDivision DivideAxis(float low, float high, float length, float majorInterval, float minorInterval) {
  AxisDivision d;
  // The count is rounded to the nearest whole number of intervals (halves to even); when the range
  // is not a whole number of intervals the positions are still spread over the full length.
  const float intervals = std::fabs((high - low) / majorInterval);
  if (majorInterval != 0 && std::isfinite(intervals)) {
    const int64_t n = base::Nearest(intervals);
    if (n >= 1 && n <= kMaxTickPositions) d.majors = n + 1;
  }
  if (!d.Divided()) {
    d.majorSpacing = length;
    d.minorSpacing = length;
    return d;
  }
  d.majorSpacing = length / static_cast<float>(d.majors - 1);
  const float perInterval = std::fabs(majorInterval / minorInterval);
  if (minorInterval != 0 && std::isfinite(perInterval)) {
    const int64_t m = base::Nearest(perInterval) - 1;
    // A minor interval larger than the major one gives no minor ticks rather than a negative count.
    if (m >= 1 && m < kMaxTickPositions && (d.majors - 1) * (m + 1) <= kMaxTickPositions) {
      d.minorsPerInterval = m;
    }
  }
  d.minorSpacing = d.majorSpacing / static_cast<float>(d.minorsPerInterval + 1);
  return d;
}

RectGeometry ComputeRectGeometry(const chart::RectAxisSettings& axes) {
  RectGeometry g;
  g.x0 = axes.Albx;
  g.x1 = axes.Albx + axes.Axlen;
  g.y0 = axes.Alby;
  g.y1 = axes.Alby + axes.Aylen;
  g.across = DivideAxis(axes.Axleft, axes.Axright, axes.Axlen, axes.Xsstep, axes.Xcsstep);
  g.up = DivideAxis(axes.Aybot, axes.Aytop, axes.Aylen, axes.Ysstep, axes.Ycsstep);
  g.T = std::min(axes.Axlen / 45, axes.Aylen / 45);
  g.KX = axes.Axlen != 0 ? (axes.Axright - axes.Axleft) / axes.Axlen : 0.0f;
  g.KY = axes.Aylen != 0 ? (axes.Aytop - axes.Aybot) / axes.Aylen : 0.0f;
  return g;
}

bool DataWindowUsable(const chart::RectAxisSettings& axes) {
  const float w = axes.Axright - axes.Axleft;
  const float h = axes.Aytop - axes.Aybot;
  return w != 0 && h != 0 && std::isfinite(w) && std::isfinite(h);
}

}  // namespace cartesian
