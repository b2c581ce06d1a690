#include "cartesian/rect_fit_view.h"

#include <cmath>

namespace cartesian {

WorldBox FitWorldWindow(float xmin, float xmax, float ymin, float ymax, float deviceWidth,
                        float deviceHeight) {
  if (xmax - xmin <= 0 && ymax - ymin <= 0) {
    xmin -= 0.5f, xmax += 0.5f, ymin -= 0.5f, ymax += 0.5f;
  }
  const float W = xmax - xmin;
  const float H = ymax - ymin;
  const float Wd = std::fabs(deviceWidth);
  const float Hd = std::fabs(deviceHeight);
  WorldBox box;
  if (std::fabs(W / Wd) > std::fabs(H / Hd)) {
    box.left = xmin - 0.05f * W;
    box.right = xmax + 0.05f * W;
    const float half = ((box.right - box.left) / 2) * Hd / Wd;
    box.bottom = (ymin + ymax) / 2 - half;
    box.top = (ymin + ymax) / 2 + half;
  } else {
    box.bottom = ymin - 0.05f * H;
    box.top = ymax + 0.05f * H;
    const float half = ((box.top - box.bottom) / 2) * Wd / Hd;
    box.left = (xmin + xmax) / 2 - half;
    box.right = (xmin + xmax) / 2 + half;
  }
  return box;
}

void FitViewToWindow(const RectChartRefs& refs, ui::Surface& window, FitScale scale) {
  core::Device& dev = refs.device;
  window.Cls();
  dev.Measuring = true;
  dev.ResetExtent();
  if (scale == FitScale::kPage) {
    dev.BeginOutput(&window);
    dev.SetWorldWindow(0, 0, dev.PageWidth, dev.PageHeight);
  }
  DrawRectChart(refs, &window);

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
  const WorldBox box = FitWorldWindow(xmin, xmax, ymin, ymax, dev.DW, dev.DH);
  dev.SetWorldWindow(box.left, box.bottom, box.right, box.top);
  dev.Measuring = false;
  DrawRectChart(refs, &window);
}

}  // namespace cartesian
