#pragma once
// Fitting a measured chart to a window: the world window shows the extent box with a 5 % margin on
// its limiting side, centred on the other, at equal scales across and up.
#include <optional>

namespace core {

// Whether a redraw ends by drawing the fitted chart. A window that will never be shown (the command
// line's) only needs what the redraw measures and maps: the extent box and the world window.
enum class ViewDrawing { kDraw, kMeasureOnly };

struct WorldWindow {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

// The world window that shows the extent box (xmin..xmax, ymin..ymax, mm) in a device area of width w
// and height h (device units; h is negative for y downwards) at equal scales. Nothing when there is no
// box (nothing was measured) or no area to show it in. A box without width and height is widened to
// 1 mm around its point.
std::optional<WorldWindow> FitWorldWindow(float xmin, float xmax, float ymin, float ymax, float w, float h);

}  // namespace core
