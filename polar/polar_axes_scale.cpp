#include "polar/polar_axes_scale.h"

#include "core/number_text.h"

#include <cmath>

#include "base/format.h"

namespace polar {

namespace {

// The nearest integer to |x|, or -1 when that is no usable count (not a number, or beyond `limit`).
int64_t Count(float x, int64_t limit) {
  const double magnitude = std::fabs(static_cast<double>(x));
  if (!std::isfinite(magnitude)) {
    return -1;
  }
  const int64_t n = base::Nearest(magnitude);
  return n > limit ? -1 : n;
}

}  // namespace

PolarScale ComputePolarScale(const chart::PolarAxisSettings& axes) {
  PolarScale s;
  const float r = axes.Wrlen;
  s.majorTick = r / 20;
  s.minorTick = s.majorTick / 2;

  const int64_t n = Count((axes.Rout - axes.Rcen) / axes.Rsstep, kMaxAmplitudeDivisions);
  s.n = n >= 1 ? static_cast<int>(n) : 0;
  s.dr = s.n >= 1 ? r / static_cast<float>(s.n) : r;
  if (s.n >= 1) {
    const int64_t m = Count(axes.Rsstep / axes.Rcsstep, kMaxMinorTicks / s.n);
    s.m = m >= 1 ? static_cast<int>(m) : 0;
    s.dm = s.m >= 1 ? s.dr / static_cast<float>(s.m) : 0;
  }

  const int64_t na = Count(180.0f / axes.Asstep, kMaxAngleDivisions);
  if (na >= 1) {
    s.na = static_cast<int>(na);
    s.da = 180.0f / static_cast<float>(s.na);
    const int64_t ma = Count(axes.Asstep / axes.Acsstep, kMaxMinorTicks / s.na);
    s.ma = ma >= 1 ? static_cast<int>(ma) : 0;
    s.dma = s.ma >= 1 ? s.da / static_cast<float>(s.ma) : 0;
  }
  return s;
}

std::string AngleLabelText(float angle, int decimals, int16_t range) {
  float a = angle;
  if (range == 1) {
    if (a < 0) a += 360;
    if (a > 359.9f) a -= 360;
    return core::FormatDecimals(a, decimals);
  }
  if (a < -179.9f) a += 360;
  if (a > 180) a -= 360;
  // At the seam the sign is the "±" itself: a label never reads "±-180".
  if (std::fabs(a) > 179.9f) {
    return "±" + core::FormatDecimals(std::fabs(a), decimals);
  }
  return core::FormatDecimals(a, decimals);
}

}  // namespace polar
