#include "polar/polar_render_fit.h"

#include <cmath>

#include "polar/polar_render.h"

namespace polar {

namespace {

void FitAndDraw(core::Device& device, ui::Surface* window, const chart::PolarChart& chart,
                core::ViewDrawing drawing) {
  device.BeginPictureOutput(window);
  const std::optional<WorldWindow> v =
      FitWorldWindow(device.xmin, device.xmax, device.ymin, device.ymax, device.DW, device.DH);
  if (v) {
    device.SetWorldWindow(v->x1, v->y1, v->x2, v->y2);
  }
  device.Measuring = false;
  if (v && drawing == core::ViewDrawing::kDraw) {
    DrawPolarChart(device, window, chart);
  }
}

}  // namespace

void FitViewToWindow(core::Device& device, ui::Surface* window, const chart::PolarChart& chart,
                     core::ViewDrawing drawing) {
  window->Cls();
  device.Measuring = true;
  device.ResetExtent();
  DrawPolarChart(device, window, chart);
  FitAndDraw(device, window, chart, drawing);
}

void BeginPolarRebuild(core::Device& device, ui::Surface* window) {
  window->Cls();
  device.Measuring = true;
  device.ResetExtent();
  device.BeginOutput(window);
  device.SetWorldWindow(0, 0, device.PageWidth, device.PageHeight);
}

void FinishPolarRebuild(core::Device& device, ui::Surface* window, const chart::PolarChart& chart,
                        core::ViewDrawing drawing) {
  device.Measuring = true;
  DrawPolarChart(device, window, chart);
  FitAndDraw(device, window, chart, drawing);
}

}  // namespace polar
