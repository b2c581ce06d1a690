// Arcs: solid ones through the target's own arc, patterned ones as sampled polylines.
#include <algorithm>
#include <cmath>

#include "chart/trace_store.h"
#include "core/device.h"
#include "core/device_support.h"
#include "ui/metafile_dc.h"

namespace core {

using device_support::ToInt16;

namespace {

// The single-precision value the chart geometry has always used.
constexpr double kPi = 3.1415927f;
constexpr double kRadPerDeg = kPi / 180;
constexpr int kMinArcPoints = 6;
constexpr int kMaxArcPoints = 3601;

}  // namespace

void Device::DrawArc(ui::Surface* target, float cx, float cy, float r, float a1, float a2, ui::Color color,
                     int16_t lineType, float width, float unit) {
  if (lineType != 1) {
    // The span runs counter-clockwise from a1 to a2, across 0° when a2 is not beyond a1.
    const double span = a2 > a1 ? static_cast<double>(a2) - a1 : 360.0 + (static_cast<double>(a2) - a1);
    const double length = std::fabs(span) * kRadPerDeg * r;
    // One point every half millimetre; Nearest saturates, so compare before adding the 1.
    const int64_t halves = base::Nearest(length / 0.5);
    const int n = halves >= kMaxArcPoints ? kMaxArcPoints
                                          : static_cast<int>(std::max<int64_t>(halves + 1, kMinArcPoints));
    for (int i = 1; i <= n; ++i) {
      const double t = (a1 + (i - 1) * span / (n - 1)) * kRadPerDeg;
      // sincos gives exactly the C library's sin and cos, in one argument reduction.
      double sine = 0;
      double cosine = 0;
      ::sincos(t, &sine, &cosine);
      buffer_.BufferAngle[static_cast<size_t>(i)] = static_cast<float>(cx + r * cosine);
      buffer_.BufferAmplitude[static_cast<size_t>(i)] = static_cast<float>(cy + r * sine);
    }
    DrawWorldPolyline(target, n, color, lineType, width, unit);
    return;
  }

  const double t1 = a1 * kRadPerDeg;
  const double t2 = a2 * kRadPerDeg;
  if (measuring_) {
    Extend(cx + r * std::cos(t1), cy + r * std::sin(t1));
    Extend(cx + r * std::cos(t2), cy + r * std::sin(t2));
    const float b = a1 > a2 ? 360.0f : 0.0f;
    if (a1 < b && cx + r > extent_.xmax) extent_.xmax = cx + r;
    if (a1 < b + 90 && a2 > 90 && cy + r > extent_.ymax) extent_.ymax = cy + r;
    if (a1 < b + 180 && a2 > 180 && cx - r < extent_.xmin) extent_.xmin = cx - r;
    if (a1 < b + 270 && a2 > 270 && cy - r < extent_.ymin) extent_.ymin = cy - r;
    return;
  }
  const double dcx = MapX(cx);
  const double dcy = MapY(cy);
  const double rd = DeviceLength(r);
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter:
      if (ui::Surface* out = Out(target)) out->Arc(dcx, dcy, rd, color, t1, t2);
      return;
    case OutputMode::kMetafile:
      // Device y runs downwards, so the radial points are mirrored to keep the arc
      // counter-clockwise as seen.
      if (metafile_ != nullptr) {
        metafile_->Arc(ToInt16(dcx - rd), ToInt16(dcy - rd), ToInt16(dcx + rd), ToInt16(dcy + rd),
                       ToInt16(dcx + rd * std::cos(t1)), ToInt16(dcy - rd * std::sin(t1)),
                       ToInt16(dcx + rd * std::cos(t2)), ToInt16(dcy - rd * std::sin(t2)));
      }
      return;
    case OutputMode::kRecordFile:
      records_.Arc(dcx, dcy, rd, t1, t2);
      return;
  }
}

}  // namespace core
