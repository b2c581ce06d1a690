#include "polar/polar_readout.h"

#include <cmath>
#include <numbers>

namespace polar {

std::optional<shell::ChartReading> ReadPolarChart(const PolarFrame& frame, double x, double y) {
  const double span = static_cast<double>(frame.outer) - frame.centre;
  if (!(frame.radius > 0) || span == 0 || !std::isfinite(span)) return std::nullopt;
  if (OutsideHalfDisc(frame.cx, frame.cy, frame.radius, static_cast<float>(x), static_cast<float>(y)))
    return std::nullopt;
  const double dx = x - frame.cx;
  const double dy = y - frame.cy;
  const double r = std::hypot(dx, dy);
  // MapPolarPoint puts the angle a at 90 + direction * (top - a) degrees from the x axis.
  const double theta = std::atan2(dy, dx) * 180 / std::numbers::pi;
  shell::ChartReading reading;
  reading.angle = frame.top - frame.direction * (theta - 90);
  reading.amplitude = frame.centre + r * span / frame.radius;
  return reading;
}

}  // namespace polar
