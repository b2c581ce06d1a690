#include "core/segment_clip.h"

#include <cmath>

namespace core {
namespace {

struct P {
  double x;
  double y;
};

double Dot(P p, P a, P b) {
  return (p.x - a.x) * (p.x - b.x) + (p.y - a.y) * (p.y - b.y);
}
double Squared(P p, P a) {
  return (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
}

// P lies on the piece a-b: at one of its ends, or between them.
bool Between(P p, P a, P b) {
  if (Squared(p, a) < 1e-7 || Squared(p, b) < 1e-7) return true;
  return Dot(p, a, b) < 1e-6;
}

bool Crossing(P a, P b, P c, P d, P& out) {
  P p{0, 0};
  if (std::fabs(b.x - a.x) < 1e-6) {
    if (std::fabs(d.x - c.x) < 1e-6) return false;
    p.x = b.x;
    p.y = c.y + (d.y - c.y) * (p.x - c.x) / (d.x - c.x);
  } else if (std::fabs(d.x - c.x) < 1e-6) {
    p.x = d.x;
    p.y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
  } else {
    const double m1 = (b.y - a.y) / (b.x - a.x);
    const double m2 = (d.y - c.y) / (d.x - c.x);
    if (std::fabs(m1 - m2) < 1e-6) return false;
    const double c1 = a.y - m1 * a.x;
    const double c2 = c.y - m2 * c.x;
    p.x = (c2 - c1) / (m1 - m2);
    p.y = m1 * p.x + c1;
  }
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  if (!Between(p, a, b) || !Between(p, c, d)) return false;
  out = p;
  return true;
}

}  // namespace

bool SegmentCrossing(Point2 a, Point2 b, Point2 c, Point2 d, Point2& crossing) {
  P p{0, 0};
  if (!Crossing({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}, p)) return false;
  crossing = {static_cast<float>(p.x), static_cast<float>(p.y)};
  return true;
}

Segment ClipSegmentToFrame(float x0, float y0, float x1, float y1, float xa, float ya, float xb, float yb) {
  P a{xa, ya};
  P b{xb, yb};
  // Bottom, right, top, left; each edge replaces the end beyond it (end b on a tie).
  const P corner00{x0, y0};
  const P corner10{x1, y0};
  const P corner11{x1, y1};
  const P corner01{x0, y1};
  P p{0, 0};
  if (Crossing(corner00, corner10, a, b, p)) (a.y < b.y ? a : b) = p;
  if (Crossing(corner10, corner11, a, b, p)) (a.x > b.x ? a : b) = p;
  if (Crossing(corner11, corner01, a, b, p)) (a.y > b.y ? a : b) = p;
  if (Crossing(corner01, corner00, a, b, p)) (a.x < b.x ? a : b) = p;
  return {{static_cast<float>(a.x), static_cast<float>(a.y)},
          {static_cast<float>(b.x), static_cast<float>(b.y)}};
}

}  // namespace core
