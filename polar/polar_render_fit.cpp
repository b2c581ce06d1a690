#include "polar/polar_render_fit.h"

#include <cmath>

#include "polar/polar_render.h"

namespace polar {

namespace {

void FitAndDraw(core::Device& device, ui::Surface& window, const chart::PolarChart& chart,
                core::ViewDrawing drawing) {
  device.BeginPictureOutput(&window);
  const core::ExtentBox& box = device.Extent();
  const std::optional<WorldWindow> v =
      FitWorldWindow(box.xmin, box.xmax, box.ymin, box.ymax, device.Frame().width, device.Frame().height);
  if (v) {
    device.SetWorldWindow(v->x1, v->y1, v->x2, v->y2);
  }
  device.StopMeasuring();
  if (v && drawing == core::ViewDrawing::kDraw) {
    DrawPolarChart(device, &window, chart);
  }
}

}  // namespace

void FitViewToWindow(core::Device& device, ui::Surface& window, const chart::PolarChart& chart,
                     core::ViewDrawing drawing) {
  window.Cls();
  device.StartMeasuring();
  DrawPolarChart(device, &window, chart);
  FitAndDraw(device, window, chart, drawing);
}

void BeginPolarRebuild(core::Device& device, ui::Surface& window) {
  window.Cls();
  device.StartMeasuring();
  device.BeginPageOutput(&window);
}

void FinishPolarRebuild(core::Device& device, ui::Surface& window, const chart::PolarChart& chart,
                        core::ViewDrawing drawing) {
  device.ResumeMeasuring();
  DrawPolarChart(device, &window, chart);
  FitAndDraw(device, window, chart, drawing);
}

}  // namespace polar
