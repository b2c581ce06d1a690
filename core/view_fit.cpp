#include "core/view_fit.h"

#include <cmath>

namespace core {

std::optional<WorldWindow> FitWorldWindow(float xmin, float xmax, float ymin, float ymax, float w, float h) {
  if (!(xmin <= xmax) || !(ymin <= ymax) || !std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin)) {
    return std::nullopt;
  }
  if (!(w != 0) || !(h != 0) || !std::isfinite(w) || !std::isfinite(h)) {
    return std::nullopt;
  }
  if (xmax - xmin == 0 && ymax - ymin == 0) {
    xmin -= 1;
    xmax += 1;
    ymin -= 1;
    ymax += 1;
  }
  const float dx = xmax - xmin;
  const float dy = ymax - ymin;
  const float aw = std::fabs(w);
  const float ah = std::fabs(h);
  WorldWindow v;
  if (std::fabs(dx / w) > std::fabs(dy / h)) {
    v.x1 = xmin - 0.05f * dx;
    v.x2 = xmax + 0.05f * dx;
    const float half = ((v.x2 - v.x1) / 2) * ah / aw;
    v.y1 = (ymin + ymax) / 2 - half;
    v.y2 = (ymin + ymax) / 2 + half;
  } else {
    v.y1 = ymin - 0.05f * dy;
    v.y2 = ymax + 0.05f * dy;
    const float half = ((v.y2 - v.y1) / 2) * aw / ah;
    v.x1 = (xmin + xmax) / 2 - half;
    v.x2 = (xmin + xmax) / 2 + half;
  }
  return v;
}

}  // namespace core
