#include "documents/export_window.h"

#include <cmath>

#include "core/device.h"

namespace documents {

std::optional<ExportWindow> PictureExportWindow(const core::Device& device) {
  // Single precision, as the device layer keeps its box.
  const float w = device.Extent().xmax - device.Extent().xmin;
  const float h = device.Extent().ymax - device.Extent().ymin;
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
  const float mx = 0.05F * w;
  const float my = 0.05F * h;
  return ExportWindow{device.Extent().xmin - mx, device.Extent().ymin - my, device.Extent().xmax + mx,
                      device.Extent().ymax + my};
}

}  // namespace documents
