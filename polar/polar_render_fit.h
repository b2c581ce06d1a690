#pragma once
// Fitting the chart to a window: a measuring pass grows the extent box, the world window is that box
// with a 5 % margin on its limiting side and the window's proportions, then the chart is drawn.
#include <optional>

#include "core/device.h"
#include "polar/polar_render_refs.h"
#include "ui/surface.h"

namespace polar {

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

// The ordinary redraw: clears the window, measures the chart, fits the world window to the window's
// whole area and draws the chart there. The device's output mode must be the window's (0).
void FitViewToWindow(core::Device& device, ui::Surface* window, const PolarChartRefs& chart);

// The redraw after a new chart or a chart read from a file, in two halves so that a new chart can be
// laid out in between, once the page size is known: BeginPolarRebuild clears the window, resets the
// extent box, starts measuring, takes the printer page (BeginOutput) and sets the world window to it;
// FinishPolarRebuild measures the chart, then fits and draws it as FitViewToWindow does.
void BeginPolarRebuild(core::Device& device, ui::Surface* window);
void FinishPolarRebuild(core::Device& device, ui::Surface* window, const PolarChartRefs& chart);

}  // namespace polar
