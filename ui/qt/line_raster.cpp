#include "ui/qt/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "ui/segment_clip.h"

namespace ui::qt {
namespace {

constexpr double kHalfDiagonal = 0.7072;  // a little over sqrt(2) / 2
constexpr int kPrefetchRows = 4;

struct Point {
  double x;
  double y;
};

// Source-over of an opaque colour with coverage 0..255 on each of the four bytes, two bytes at a
// time, rounding x / 255 exactly.
uint32_t Blend(uint32_t dst, uint32_t src, uint32_t coverage) {
  const uint32_t rest = 255 - coverage;
  uint32_t rb = (src & 0xFF00FFu) * coverage + (dst & 0xFF00FFu) * rest;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  uint32_t ag = ((src >> 8) & 0xFF00FFu) * coverage + ((dst >> 8) & 0xFF00FFu) * rest;
  ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return rb | ag;
}

// An interval of x, empty when lo > hi.
struct Span {
  double lo = 1;
  double hi = 0;
  bool Empty() const { return !(lo <= hi); }
};

Span Hull(const Span& a, const Span& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// The points within some distance of a segment, cut by the lines y = constant. Being convex, the
// shape cuts each line in one interval: the hull of what the discs at the ends and the body (the
// points whose projection falls between the ends) cut.
class Capsule {
 public:
  Capsule(const Point& a, const Point& b) : a_(a), b_(b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    length_ = std::hypot(dx, dy);
    if (length_ > 0) u_ = {dx / length_, dy / length_};
    if (u_.y != 0) acrossSlope_ = u_.x / u_.y;
    if (u_.x != 0) {
      alongSlope_ = u_.y / u_.x;
      alongLength_ = length_ / u_.x;
    }
  }

  const Point& A() const { return a_; }
  const Point& U() const { return u_; }
  double Length() const { return length_; }

  // The discs at the ends and the body may have different radii, the body's being no larger.
  Span At(double cy, double discRadius, double bodyRadius) const {
    Span span = Hull(Disc(a_, cy, discRadius), Disc(b_, cy, discRadius));
    return length_ > 0 ? Hull(span, Body(cy, bodyRadius)) : span;
  }

 private:
  static Span Disc(const Point& centre, double cy, double radius) {
    if (!(radius > 0)) return {};
    const double dy = cy - centre.y;
    const double h2 = radius * radius - dy * dy;
    if (!(h2 > 0)) return {};
    const double h = std::sqrt(h2);
    return {centre.x - h, centre.x + h};
  }

  Span Body(double cy, double radius) const {
    const double dy = cy - a_.y;
    Span span{-HUGE_VAL, HUGE_VAL};
    // Across: |(x - a.x) u.y - dy u.x| <= radius.
    if (u_.y != 0) {
      const double mid = a_.x + dy * acrossSlope_;
      const double half = radius / std::fabs(u_.y);
      span = {mid - half, mid + half};
    } else if (std::fabs(dy) > radius) {
      return {};
    }
    // Along: 0 <= (x - a.x) u.x + dy u.y <= length.
    if (u_.x != 0) {
      const double p = a_.x - dy * alongSlope_;
      const double q = p + alongLength_;
      span.lo = std::max(span.lo, std::min(p, q));
      span.hi = std::min(span.hi, std::max(p, q));
    } else if (dy * u_.y < 0 || dy * u_.y > length_) {
      return {};
    }
    return span;
  }

  Point a_;
  Point b_;
  Point u_{1, 0};
  double length_ = 0;
  double acrossSlope_ = 0;
  double alongSlope_ = 0;
  double alongLength_ = 0;
};

// The share of a pixel (a unit square) on the inner side of a straight edge with unit normal
// (nx, ny), by the signed distance s of the pixel's centre from the edge (s > 0: the centre is
// inside). It grows linearly while the edge crosses two opposite sides of the square and
// quadratically while it cuts a corner off: the exact area, as an area-sampling rasteriser gives.
class EdgeProfile {
 public:
  EdgeProfile(double nx, double ny) {
    const double a = std::max(std::fabs(nx), std::fabs(ny));
    const double b = std::min(std::fabs(nx), std::fabs(ny));
    corner_ = (a + b) / 2;
    flat_ = (a - b) / 2;
    slope_ = a > 0 ? 1 / a : 0;
    curve_ = a * b > 0 ? 1 / (2 * a * b) : 0;  // unused when b is 0: there is no corner part
  }

  // How far from the edge a pixel's centre may be while the edge still crosses the pixel.
  double Corner() const { return corner_; }

  double At(double s) const {
    if (s >= corner_) return 1;
    if (s <= -corner_) return 0;
    if (s < -flat_) {
      const double t = s + corner_;
      return t * t * curve_;
    }
    if (s > flat_) {
      const double t = corner_ - s;
      return 1 - t * t * curve_;
    }
    return 0.5 + s * slope_;
  }

 private:
  double corner_;
  double flat_;
  double slope_;
  double curve_;
};

// The share of a pixel covered by a round cap of the given radius whose centre is at (ox, oy),
// at distance d > 0, from the pixel's centre; e is the unit direction in which the cap leaves
// the segment's body, (0, 0) for a whole disc (a dot). The cap's tangent at the point nearest the
// pixel gives the share by EdgeProfile. The circle falls short of its tangent by u^2 / 2r at u
// from the point where they touch; that sliver is taken off along the tangent's chord through
// the pixel, where the outline is the circle's and not the body's straight side.
double CapCoverage(double ox, double oy, double d, double radius, const Point& e) {
  const double n[2] = {-ox / d, -oy / d};  // outwards from the cap's centre
  const double s = radius - d;
  const double coverage = EdgeProfile(n[0], n[1]).At(s);
  if (coverage <= 0 || coverage >= 1) return coverage;
  // The chord: the touching point plus u t for u in [lo, hi], t along the tangent.
  const double t[2] = {-n[1], n[0]};
  double lo = -HUGE_VAL;
  double hi = HUGE_VAL;
  for (int axis = 0; axis < 2; ++axis) {
    const double p = s * n[axis];
    if (t[axis] == 0) continue;  // the chord runs parallel to this axis and lies within the square
    const double u1 = (-0.5 - p) / t[axis];
    const double u2 = (0.5 - p) / t[axis];
    lo = std::max(lo, std::min(u1, u2));
    hi = std::min(hi, std::max(u1, u2));
  }
  // Only where the chord is on the cap's side of its end: (r n + u t) . e >= 0.
  const double k0 = radius * (n[0] * e.x + n[1] * e.y);
  const double k1 = t[0] * e.x + t[1] * e.y;
  if (k1 > 0) {
    lo = std::max(lo, -k0 / k1);
  } else if (k1 < 0) {
    hi = std::min(hi, -k0 / k1);
  } else if (k0 < 0) {
    return coverage;
  }
  if (!(lo < hi)) return coverage;
  return std::max(coverage - (hi * hi * hi - lo * lo * lo) / (6 * radius), 0.0);
}

// The first and last pixel index whose centre (index + 0.5) lies in [lo, hi], within 0..count-1;
// first > last when there is none.
void PixelRange(const Span& span, int count, int& first, int& last) {
  first = 1;
  last = 0;
  const double lo = std::max(span.lo - 0.5, 0.0);
  const double hi = std::min(span.hi - 0.5, count - 1.0);
  if (!(lo <= hi)) return;
  // Both are within 0..count-1 here, where truncation rounds down.
  first = static_cast<int>(lo);
  if (first < lo) ++first;
  last = static_cast<int>(hi);
}

}  // namespace

bool DrawsRoundLines(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

void DrawRoundLine(QImage& image, int top, const QLineF& line, double width, QRgb color) {
  if (image.isNull() || !DrawsRoundLines(image.format()) || !std::isfinite(width)) return;
  const int w = image.width();
  const int h = image.height();
  // A pixel's coverage is the share of it on the inner side of the outline's tangent at the
  // nearest point: none beyond half the width plus the half diagonal of a pixel, full within
  // half the width less that.
  const double half = std::max(width, 1.0) / 2;
  const double reach = half + kHalfDiagonal;
  Point a{line.x1(), line.y1() - top};
  Point b{line.x2(), line.y2() - top};
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
  // Nothing beyond the reach of the image's pixel centres changes a pixel, so the segment is cut
  // to the image widened a little more than that: the nearest point of the cut segment to any
  // pixel centre is the nearest point of the whole one.
  const double margin = reach + 1;
  if (!ClipSegment(a.x, a.y, b.x, b.y, -margin, -margin, w + margin, h + margin)) return;

  const Capsule capsule(a, b);
  const Point& u = capsule.U();
  const double length = capsule.Length();
  // Along the body the edge's direction is the segment's, and the pixels it crosses are within
  // less than the half diagonal of it, unless it runs diagonally.
  const EdgeProfile body(u.y, -u.x);
  const double bodyReach = half + body.Corner();
  const double inner = half - kHalfDiagonal;
  const double bodyInner = half - body.Corner();
  const uint32_t src = 0xFF000000u | (color & 0xFFFFFFu);
  // Pixel writes go through bits(), which is the painter's buffer when the image is not shared.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();

  int firstRow = 0;
  int lastRow = 0;
  PixelRange({std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach}, h, firstRow, lastRow);
  for (int row = firstRow; row <= lastRow; ++row) {
    const double cy = row + 0.5;
    int first = 0;
    int last = 0;
    PixelRange(capsule.At(cy, reach, bodyReach), w, first, last);
    if (first > last) continue;
    // Pixels the outline does not cross are covered in full.
    int fullFirst = last + 1;
    int fullLast = last;
    if (bodyInner > 0) {
      int f = 0;
      int l = 0;
      PixelRange(capsule.At(cy, inner, bodyInner), w, f, l);
      f = std::max(f, first);
      l = std::min(l, last);
      if (f <= l) {
        fullFirst = f;
        fullLast = l;
      }
    }
    auto* pixels = reinterpret_cast<uint32_t*>(bits + row * stride);
    // Rows lie far apart in memory, and a large image is not in the cache: asking for a later row
    // now hides much of the wait for it (a fifth less time per segment on a 1920 x 1400 image).
    if (row + kPrefetchRows <= lastRow) __builtin_prefetch(pixels + kPrefetchRows * (stride / 4) + first, 1);
    const double ry = cy - a.y;
    for (int x = first; x <= last; ++x) {
      if (x == fullFirst) {
        std::fill(pixels + fullFirst, pixels + fullLast + 1, src);
        x = fullLast;
        continue;
      }
      const double rx = x + 0.5 - a.x;
      const double along = rx * u.x + ry * u.y;
      double coverage = 0;
      if (along > 0 && along < length) {
        coverage = body.At(half - std::fabs(rx * u.y - ry * u.x));
      } else {
        // The round caps: discs about the ends.
        const Point& end = along > 0 ? b : a;
        const Point out = length == 0 ? Point{0, 0} : along > 0 ? u : Point{-u.x, -u.y};
        const double ox = end.x - (x + 0.5);
        const double oy = end.y - cy;
        const double d = std::sqrt(ox * ox + oy * oy);
        // A pixel centred on an end is covered as the body's pixels are; on a dot no wider than
        // itself, by the dot's area.
        if (d > 0) {
          coverage = CapCoverage(ox, oy, d, half, out);
        } else {
          coverage = length > 0 ? body.At(half) : std::min(std::numbers::pi * half * half, 1.0);
        }
      }
      if (coverage <= 0) continue;
      const auto level = static_cast<uint32_t>(coverage * 255 + 0.5);
      pixels[x] = level >= 255 ? src : Blend(pixels[x], src, level);
    }
  }
}

}  // namespace ui::qt
