#pragma once
// Small helpers shared by the device layer's files: safe ratios, integer device coordinates and the
// number formats of the record file.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/format.h"
#include "ui/surface.h"

namespace core::device_support {

// a / b, or 0 when b is 0 or the quotient is not a finite number: a degenerate window maps
// everything onto its origin instead of dividing by zero.
inline double Ratio(double a, double b) {
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0;
}

// nint() as the device layer uses it (halves to the even neighbour), saturated to int.
inline int NearestInt(double v) {
  const int64_t n = base::Nearest(v);
  if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(n);
}

// A metafile coordinate: rounded and saturated to the 16-bit range.
inline int16_t ToInt16(double v) {
  const int64_t n = base::Nearest(v);
  if (n > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (n < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(n);
}

}  // namespace core::device_support
