#include "cartesian/rect_fit_view.h"

#include <optional>

#include "core/view_fit.h"

namespace cartesian {

void FitViewToWindow(core::Device& dev, ui::Surface& window, const chart::RectChart& chart, FitScale scale,
                     core::ViewDrawing drawing) {
  window.Cls();
  dev.StartMeasuring();
  if (scale == FitScale::kPage) dev.BeginPageOutput(&window);
  DrawRectChart(dev, &window, chart);

  dev.BeginPictureOutput(&window);
  // Nothing measured cannot happen while the frame is drawn, but a fit to an empty box would divide
  // by zero: the page stands in for it.
  const core::ExtentBox& box = dev.Extent();
  float xmin = box.xmin, xmax = box.xmax, ymin = box.ymin, ymax = box.ymax;
  if (!(xmax >= xmin && ymax >= ymin)) {
    xmin = 0, xmax = dev.PageWidth(), ymin = 0, ymax = dev.PageHeight();
  }
  const core::Area& frame = dev.Frame();
  if (frame.width == 0 || frame.height == 0) {
    dev.StopMeasuring();
    return;
  }
  const std::optional<core::WorldWindow> v =
      core::FitWorldWindow(xmin, xmax, ymin, ymax, frame.width, frame.height);
  dev.StopMeasuring();
  if (!v) return;
  dev.SetWorldWindow(v->x1, v->y1, v->x2, v->y2);
  if (drawing == core::ViewDrawing::kDraw) DrawRectChart(dev, &window, chart);
}

}  // namespace cartesian
