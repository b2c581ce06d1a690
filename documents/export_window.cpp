#include "documents/export_window.h"

#include <cmath>

#include "core/device.h"

namespace documents {

std::optional<ExportWindow> PictureExportWindow(const core::Device& device) {
  // Single precision, as the device layer keeps its box.
  const core::ExtentBox& box = device.Extent();
  const float w = box.xmax - box.xmin;
  const float h = box.ymax - box.ymin;
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
  const float mx = 0.05F * w;
  const float my = 0.05F * h;
  return ExportWindow{box.xmin - mx, box.ymin - my, box.xmax + mx, box.ymax + my};
}

}  // namespace documents
