#pragma once
// Where a measured point lies on the half-disc chart, and how a segment is cut at the rim and at the
// baseline. All in page millimetres, y upwards.
#include <cstdint>

#include "chart/polar_axis_settings.h"
#include "core/device.h"
#include "core/segment_clip.h"

namespace polar {

// The chart's placement and scales as the trace drawer needs them.
struct PolarFrame {
  float cx = 0;
  float cy = 0;
  float radius = 0;       // mm
  float outer = 0;        // amplitude on the rim
  float centre = 0;       // amplitude at the centre
  float top = 0;          // angle pointing straight up
  int16_t direction = 1;  // +1: larger angles to the right, -1: to the left
};

// The frame of the chart described by the settings. Any direction other than -1 counts as +1.
PolarFrame ChartFrame(const chart::PolarAxisSettings& axes);

struct PolarPoint {
  float x = 0;
  float y = 0;
  float r = 0;  // distance from the centre, mm
};

// The page position of (angle in degrees, amplitude in dB). Amplitudes on the far side of the centre
// value from the rim value are drawn at the centre; so is every amplitude when the rim and the centre
// have the same value, since such a scale has no length.
PolarPoint MapPolarPoint(const PolarFrame& frame, float angle, float amplitude);

// A point is outside the half-disc when it is farther than the radius from the centre or below the
// baseline; the tolerant form, used by the patterned lines, allows 0.0001 mm beyond the rim. A point
// whose coordinates are not finite numbers is outside.
bool OutsideHalfDisc(float cx, float cy, float radius, float x, float y);
bool OutsideHalfDiscTolerant(float cx, float cy, float radius, float x, float y);

struct VisiblePiece {
  core::Point2 from;
  core::Point2 to;
};

// The visible piece of the segment from the previous point (xp, yp) to the current point (x, y),
// exactly one of which lies inside the half-disc; drawn from `from` to `to`. The current point counts
// as the outside one when it is outside by OutsideHalfDisc.
VisiblePiece ClipToHalfDisc(float cx, float cy, float radius, float x, float y, float xp, float yp);
// The same with the outside end named by the caller, whose inside test may be the tolerant one.
VisiblePiece ClipToHalfDisc(float cx, float cy, float radius, float x, float y, float xp, float yp,
                            bool currentOutside);

// The crossing of the segment (xp, yp)-(x, y) with the circle of the given radius: of the line's two
// crossings the one between the ends.
core::Point2 CircleCrossing(float cx, float cy, float radius, float xp, float yp, float x, float y);

}  // namespace polar
