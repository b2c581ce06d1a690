#include "cartesian/rect_fit_view.h"

#include <optional>

#include "core/view_fit.h"

namespace cartesian {

void FitViewToWindow(core::Device& dev, ui::Surface& window, const chart::RectChart& chart, FitScale scale,
                     core::ViewDrawing drawing) {
  window.Cls();
  dev.Measuring = true;
  dev.ResetExtent();
  if (scale == FitScale::kPage) {
    dev.BeginOutput(&window);
    dev.SetWorldWindow(0, 0, dev.PageWidth, dev.PageHeight);
  }
  DrawRectChart(dev, &window, chart);

  dev.BeginPictureOutput(&window);
  // Nothing measured cannot happen while the frame is drawn, but a fit to an empty box would divide
  // by zero: the page stands in for it.
  float xmin = dev.xmin, xmax = dev.xmax, ymin = dev.ymin, ymax = dev.ymax;
  if (!(xmax >= xmin && ymax >= ymin)) {
    xmin = 0, xmax = dev.PageWidth, ymin = 0, ymax = dev.PageHeight;
  }
  if (dev.DW == 0 || dev.DH == 0) {
    dev.Measuring = false;
    return;
  }
  const std::optional<core::WorldWindow> v = core::FitWorldWindow(xmin, xmax, ymin, ymax, dev.DW, dev.DH);
  dev.Measuring = false;
  if (!v) return;
  dev.SetWorldWindow(v->x1, v->y1, v->x2, v->y2);
  if (drawing == core::ViewDrawing::kDraw) DrawRectChart(dev, &window, chart);
}

}  // namespace cartesian
