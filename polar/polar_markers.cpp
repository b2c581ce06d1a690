#include "polar/polar_markers.h"

#include "polar/polar_render_geometry.h"
#include "shell/pattern_marks.h"

namespace polar {

namespace {

// The end of the half tick from the inside point p towards (x, y), cut at the rim or the baseline.
core::Point2 TickEnd(const PolarFrame& frame, const PolarPoint& p, float x, float y) {
  if (!OutsideHalfDisc(frame.cx, frame.cy, frame.radius, x, y)) return {x, y};
  return ClipToHalfDisc(frame.cx, frame.cy, frame.radius, x, y, p.x, p.y).to;
}

}  // namespace

void DrawPolarMarkers(core::Device& device, ui::Surface* target, const chart::PolarChart& chart) {
  if (device.Measuring()) return;
  const PolarFrame frame = ChartFrame(chart.axes);
  for (const shell::PatternMark& mark : shell::PatternMarks(chart.store)) {
    const PolarPoint p = MapPolarPoint(frame, static_cast<float>(mark.angle), static_cast<float>(mark.level));
    // A point beyond the scale is drawn at the centre by the traces; a tick there says nothing.
    if (p.r <= 0 || OutsideHalfDisc(frame.cx, frame.cy, frame.radius, p.x, p.y)) continue;
    // Across the trace: along the radius at the peak, where the trace runs round; along the circle
    // at the -3 dB points, where it falls towards the centre.
    const bool peak = mark.kind == shell::MarkKind::kPeak;
    const double half = (peak ? shell::kPeakTickMm : shell::kHalfPowerTickMm) / 2;
    const double rx = (p.x - frame.cx) / p.r;
    const double ry = (p.y - frame.cy) / p.r;
    const double ux = peak ? rx : -ry;
    const double uy = peak ? ry : rx;
    const core::Point2 a =
        TickEnd(frame, p, static_cast<float>(p.x - ux * half), static_cast<float>(p.y - uy * half));
    const core::Point2 b =
        TickEnd(frame, p, static_cast<float>(p.x + ux * half), static_cast<float>(p.y + uy * half));
    device.SetPen(target, mark.width, static_cast<ui::Color>(mark.color));
    device.DrawLine(target, a.x, a.y, b.x, b.y);
  }
}

}  // namespace polar
