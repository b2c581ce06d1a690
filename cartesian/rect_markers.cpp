#include "cartesian/rect_markers.h"

#include <algorithm>
#include <cmath>

#include "cartesian/rect_geometry.h"
#include "shell/pattern_marks.h"

namespace cartesian {

namespace {

bool Within(double v, double a, double b) {
  return v >= std::min(a, b) && v <= std::max(a, b);
}

}  // namespace

void DrawRectMarkers(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  const chart::RectAxisSettings& ax = chart.axes;
  if (device.Measuring() || !DataWindowUsable(ax)) return;
  const double xLow = ax.Albx;
  const double yLow = ax.Alby;
  const double yHigh = static_cast<double>(ax.Alby) + ax.Aylen;
  for (const shell::PatternMark& mark : shell::PatternMarks(chart.store)) {
    // A crossing found past the seam of a trace that wraps is shown where the axis has it.
    double angle = mark.angle;
    for (const double turn : {0.0, 360.0, -360.0}) {
      if (Within(mark.angle + turn, ax.Axleft, ax.Axright)) {
        angle = mark.angle + turn;
        break;
      }
    }
    if (!Within(angle, ax.Axleft, ax.Axright) || !Within(mark.level, ax.Aybot, ax.Aytop)) continue;
    const double x = xLow + (angle - ax.Axleft) * ax.Axlen / (static_cast<double>(ax.Axright) - ax.Axleft);
    const double y = yLow + (mark.level - ax.Aybot) * ax.Aylen / (static_cast<double>(ax.Aytop) - ax.Aybot);
    // Across the trace: upright at the peak, where the trace runs level; level at the -3 dB
    // points, where it falls steeply.
    const bool peak = mark.kind == shell::MarkKind::kPeak;
    const double half = (peak ? shell::kPeakTickMm : shell::kHalfPowerTickMm) / 2;
    const double xMin = std::min(xLow, xLow + ax.Axlen), xMax = std::max(xLow, xLow + ax.Axlen);
    const double yMin = std::min(yLow, yHigh), yMax = std::max(yLow, yHigh);
    const double x1 = peak ? x : std::clamp(x - half, xMin, xMax);
    const double x2 = peak ? x : std::clamp(x + half, xMin, xMax);
    const double y1 = peak ? std::clamp(y - half, yMin, yMax) : y;
    const double y2 = peak ? std::clamp(y + half, yMin, yMax) : y;
    device.SetPen(target, mark.width, static_cast<ui::Color>(mark.color));
    device.DrawLine(target, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2));
  }
}

}  // namespace cartesian
