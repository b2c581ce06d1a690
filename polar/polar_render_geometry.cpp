#include "polar/polar_render_geometry.h"

#include <cmath>
#include <numbers>

namespace polar {

namespace {

constexpr float kRimTolerance = 0.0001f;
constexpr float kBaselineTolerance = 0.0001f;
// Ends this close to the baseline are taken to lie on it when looking for the baseline crossing.
constexpr double kBaselineSnap = 0.001;
// Far beyond the rounding of a sum of two squares and of hypot, so that a square compare outside it
// gives the distance compare's answer.
constexpr double kSquareMargin = 1e-9;

bool Outside(float cx, float cy, float radius, float x, float y, float rimTolerance) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return true;
  }
  if (y < cy - kBaselineTolerance) {
    return true;
  }
  const double dx = static_cast<double>(x) - cx;
  const double dy = static_cast<double>(y) - cy;
  const double limit = static_cast<double>(radius) + rimTolerance;
  // Comparing squares spares the square root for every point but those within a hair of the rim,
  // where the rounding of the distance itself decides as it always has. (Float coordinates cannot
  // overflow a double's square.)
  if (limit > 0) {
    const double squared = dx * dx + dy * dy;
    const double limitSquared = limit * limit;
    if (squared > limitSquared * (1 + kSquareMargin)) {
      return true;
    }
    if (squared < limitSquared * (1 - kSquareMargin)) {
      return false;
    }
  }
  return std::hypot(dx, dy) > limit;
}

}  // namespace

PolarFrame ChartFrame(const chart::PolarAxisSettings& axes) {
  PolarFrame frame;
  frame.cx = axes.Wcenx;
  frame.cy = axes.Wceny;
  frame.radius = axes.Wrlen;
  frame.outer = axes.Rout;
  frame.centre = axes.Rcen;
  frame.top = axes.Atop;
  frame.direction = axes.Arot == -1 ? int16_t{-1} : int16_t{1};
  return frame;
}

PolarPoint MapPolarPoint(const PolarFrame& frame, float angle, float amplitude) {
  const float span = frame.outer - frame.centre;
  float r = 0;
  if (span != 0 && std::isfinite(span)) {
    r = (amplitude - frame.centre) * frame.radius / span;
  }
  if (r < 0) {
    r = 0;
  }
  const double theta =
      (90.0 + frame.direction * (static_cast<double>(frame.top) - angle)) * std::numbers::pi / 180.0;
  // The C library's sincos gives exactly its sin and cos, in one argument reduction.
  double sine = 0;
  double cosine = 0;
  ::sincos(theta, &sine, &cosine);
  PolarPoint p;
  p.r = r;
  p.x = static_cast<float>(frame.cx + r * cosine);
  p.y = static_cast<float>(frame.cy + r * sine);
  return p;
}

bool OutsideHalfDisc(float cx, float cy, float radius, float x, float y) {
  return Outside(cx, cy, radius, x, y, 0);
}

bool OutsideHalfDiscTolerant(float cx, float cy, float radius, float x, float y) {
  return Outside(cx, cy, radius, x, y, kRimTolerance);
}

core::Point2 CircleCrossing(float cx, float cy, float radius, float xp, float yp, float x, float y) {
  const double r = radius;
  double ax = 0, ay = 0, bx = 0, by = 0;  // the two candidates
  if (std::fabs(static_cast<double>(x) - xp) >= 1e-6) {
    const double m = (static_cast<double>(y) - yp) / (static_cast<double>(x) - xp);
    const double b = yp - m * xp;
    const double e = (b - cy) + m * cx;
    const double q = 1 + m * m;
    const double s = std::sqrt(std::fabs(r * r * q - e * e));
    ax = cx + (-m * e + s) / q;
    bx = cx + (-m * e - s) / q;
    ay = m * ax + b;
    by = m * bx + b;
  } else {
    const double h =
        std::sqrt(std::fabs(r * r - (static_cast<double>(x) - cx) * (static_cast<double>(x) - cx)));
    ax = bx = x;
    ay = cy + h;
    by = cy - h;
  }
  // The candidate between the two ends has the smaller (negative) product.
  auto between = [&](double sx, double sy) { return (sx - x) * (sx - xp) + (sy - y) * (sy - yp); };
  if (between(ax, ay) <= between(bx, by)) {
    return {static_cast<float>(ax), static_cast<float>(ay)};
  }
  return {static_cast<float>(bx), static_cast<float>(by)};
}

VisiblePiece ClipToHalfDisc(float cx, float cy, float radius, float x, float y, float xp, float yp) {
  return ClipToHalfDisc(cx, cy, radius, x, y, xp, yp, OutsideHalfDisc(cx, cy, radius, x, y));
}

VisiblePiece ClipToHalfDisc(float cx, float cy, float radius, float x, float y, float xp, float yp,
                            bool currentOutside) {
  const core::Point2 current{x, y};
  const core::Point2 previous{xp, yp};
  const core::Point2 out = currentOutside ? current : previous;
  const core::Point2 in = currentOutside ? previous : current;
  auto piece = [&](core::Point2 s) {
    return currentOutside ? VisiblePiece{previous, s} : VisiblePiece{s, current};
  };

  // The baseline cuts the segment only when its outside end lies below it. (An end lying on the
  // baseline would otherwise count as the crossing even where the segment leaves through the rim.)
  if (out.y < cy - kBaselineTolerance) {
    core::Point2 a = in;
    core::Point2 b = out;
    if (std::fabs(static_cast<double>(a.y) - cy) < kBaselineSnap) a.y = cy;
    if (std::fabs(static_cast<double>(b.y) - cy) < kBaselineSnap) b.y = cy;
    core::Point2 s;
    if (core::SegmentCrossing({cx - radius, cy}, {cx + radius, cy}, a, b, s)) {
      return piece(s);
    }
    const double outR = std::hypot(static_cast<double>(out.x) - cx, static_cast<double>(out.y) - cy);
    if (outR <= radius && in.y > out.y) {
      // Only below the baseline, yet no crossing found within the tolerances: cut where y = cy.
      const double t = (static_cast<double>(in.y) - cy) / (static_cast<double>(in.y) - out.y);
      return piece({static_cast<float>(in.x + t * (static_cast<double>(out.x) - in.x)), cy});
    }
  }
  return piece(CircleCrossing(cx, cy, radius, xp, yp, x, y));
}

}  // namespace polar
