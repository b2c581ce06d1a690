#pragma once
// The area that the picture exports (clipboard, metafile, SVG, PDF, PNG) show: the extent box of
// the last measuring pass widened by 5 % of its width on the left and the right and by 5 % of its
// height at the bottom and the top, with no aspect correction. The picture has the chart's true
// size in millimetres plus those margins.
#include <optional>

namespace core {
class Device;
}

namespace documents {

inline constexpr double kTwipsPerMm = 56.69;

struct ExportWindow {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // world window, page millimetres

  float WidthMm() const { return x2 - x1; }
  float HeightMm() const { return y2 - y1; }
};

// The world window of a picture export, or nothing when the extent box holds no area (no chart
// has been measured, or it is a point or a line).
std::optional<ExportWindow> PictureExportWindow(const core::Device& device);

}  // namespace documents
