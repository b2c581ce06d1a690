#include "ui/qt/window_surface.h"

#include "ui/qt/image_surface.h"

namespace ui::qt {
namespace {

// As the Qt platform rounds a window's client area to whole pixels.
int PixelsOf(double twips, double twipsPerPixel) {
  const double pixels = twips / (twipsPerPixel > 0 ? twipsPerPixel : 15.0);
  return pixels < 1 ? 1 : static_cast<int>(pixels + 0.5);
}

}  // namespace

std::unique_ptr<ui::Surface> CreateWindowSurface(double widthTwips, double heightTwips, double twipsPerPixelX,
                                                 double twipsPerPixelY) {
  return std::make_unique<ImageSurface>(PixelsOf(widthTwips, twipsPerPixelX),
                                        PixelsOf(heightTwips, twipsPerPixelY), twipsPerPixelX,
                                        twipsPerPixelY);
}

}  // namespace ui::qt
