#pragma once
// Fitting the chart to a window: a measuring pass grows the extent box, the world window is that box
// with a 5 % margin on its limiting side and the window's proportions, then the chart is drawn.
#include <optional>

#include "chart/polar_chart.h"
#include "core/device.h"
#include "core/view_fit.h"
#include "ui/surface.h"

namespace polar {

using core::FitWorldWindow;
using core::WorldWindow;

// The ordinary redraw: clears the window, measures the chart, fits the world window to the window's
// whole area and draws the chart there (unless measuring only). The device must be in
// OutputMode::kSurface.
void FitViewToWindow(core::Device& device, ui::Surface& window, const chart::PolarChart& chart,
                     core::ViewDrawing drawing = core::ViewDrawing::kDraw);

// The redraw after a new chart or a chart read from a file, in two halves so that a new chart can be
// laid out in between, once the page size is known: BeginPolarRebuild clears the window, resets the
// extent box, starts measuring, takes the printer page (BeginOutput) and sets the world window to it;
// FinishPolarRebuild measures the chart, then fits and draws it as FitViewToWindow does.
void BeginPolarRebuild(core::Device& device, ui::Surface& window);
void FinishPolarRebuild(core::Device& device, ui::Surface& window, const chart::PolarChart& chart,
                        core::ViewDrawing drawing = core::ViewDrawing::kDraw);

}  // namespace polar
