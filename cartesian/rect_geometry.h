#pragma once
// The geometry a Cartesian chart is drawn with, derived afresh from the axis settings on every
// drawing: the frame, how each axis is divided into major and minor positions, the tick length and
// the data units per millimetre.
#include <cstdint>

#include "chart/rect_axis_settings.h"

namespace cartesian {

// The most tick positions (major and minor together) one axis is divided into. The settings
// dialogs let intervals down to 1e-6 through and a loaded document may hold anything; beyond this
// the ticks would be far closer than a line is wide, so the minor ticks and then the inner major
// positions are left out instead of drawing for minutes.
inline constexpr int64_t kMaxTickPositions = 20000;

// One axis divided from the low edge of the frame (offset 0) to the high edge (offset length).
struct AxisDivision {
  // Major positions, both frame sides included. When the interval fits the range less than half a
  // time (equal ends, an interval of 0, a range smaller than half an interval) there is a single
  // major position; the axis is then drawn as one undivided span: the two frame sides with the end
  // values as labels, nothing in between.
  int64_t majors = 1;
  int64_t minorsPerInterval = 0;  // minor ticks between two major positions
  float majorSpacing = 0;         // mm
  float minorSpacing = 0;         // mm
  // True when the axis has at least two major positions and so inner ticks at real intervals.
  bool Divided() const { return majors >= 2; }
  // The number of positions drawn from the low side to the high side: at least the two sides.
  int64_t Positions() const { return majors >= 2 ? majors : 2; }
  // Offset of major position i (1-based) from the low side; 0 and length for an undivided axis.
  float MajorOffset(int64_t i, float length) const;
};

AxisDivision DivideAxis(float low, float high, float length, float majorInterval, float minorInterval);

struct RectGeometry {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // frame
  AxisDivision across;                   // angle axis: NX, MX, DX, dx
  AxisDivision up;                       // amplitude axis: NY, MY, DY, dy
  float T = 0;                           // tick length, mm
  float KX = 0;                          // angle units per mm (0 for a frame of no width)
  float KY = 0;                          // amplitude units per mm
};

RectGeometry ComputeRectGeometry(const chart::RectAxisSettings& axes);

// True when the data window has an extent on both axes, so that data points can be placed in the
// frame at all (left equal to right or top equal to bottom leaves nothing to map).
bool DataWindowUsable(const chart::RectAxisSettings& axes);

}  // namespace cartesian
