#pragma once
// The redraw every Quadrx command ends with: measure the chart, fit a world window with equal scales
// and a 5 % margin to the window's client area, then draw.
#include "cartesian/rect_render.h"
#include "core/view_fit.h"

namespace cartesian {

enum class FitScale {
  kKeep,  // measure with the world window left by the last fit (ordinary redraws, resizes)
  kPage,  // first map the page into the window (after start-up, open, new chart) so text has a scale
};

// Clears the window, measures the chart, fits the world window and draws the chart onto the
// window in OutputMode::kSurface (unless measuring only). The extent box is left as measured (the exports
// reuse it). A window of
// no size is cleared and measured but not drawn on. The mouse pointer is the caller's: commands
// that change the chart show the hourglass around this call, a resize does not.
void FitViewToWindow(core::Device& device, ui::Surface& window, const chart::RectChart& chart,
                     FitScale scale = FitScale::kKeep, core::ViewDrawing drawing = core::ViewDrawing::kDraw);

}  // namespace cartesian
