#include "ui/qt/window_surface.h"

#include <string>

#include "ui/qt/image_surface.h"

namespace ui::qt {
namespace {

// As the Qt platform rounds a window's client area to whole pixels.
int PixelsOf(double twips, double twipsPerPixel) {
  const double pixels = twips / (twipsPerPixel > 0 ? twipsPerPixel : 15.0);
  return pixels < 1 ? 1 : static_cast<int>(pixels + 0.5);
}

class UnshownWindowSurface : public ImageSurface {
 public:
  using ImageSurface::ImageSurface;

  void Cls() override {}
  void Line(double, double, double, double, Color) override {}
  void Box(double, double, double, double, Color, bool) override {}
  void PSet(double, double, Color) override {}
  void Circle(double, double, double, Color) override {}
  void Arc(double, double, double, Color, double, double) override {}
  // Where a painted text leaves the current position: the start of the line below it.
  void Print(const std::string& text) override {
    const double below = CurrentY() + TextHeight(text);
    SetCurrentX(0);
    SetCurrentY(below);
  }
};

}  // namespace

std::unique_ptr<ui::Surface> CreateWindowSurface(double widthTwips, double heightTwips, double twipsPerPixelX,
                                                 double twipsPerPixelY) {
  return std::make_unique<ImageSurface>(PixelsOf(widthTwips, twipsPerPixelX),
                                        PixelsOf(heightTwips, twipsPerPixelY), twipsPerPixelX,
                                        twipsPerPixelY);
}

std::unique_ptr<ui::Surface> CreateUnshownWindowSurface(double widthTwips, double heightTwips,
                                                        double twipsPerPixelX, double twipsPerPixelY) {
  return std::make_unique<UnshownWindowSurface>(PixelsOf(widthTwips, twipsPerPixelX),
                                                PixelsOf(heightTwips, twipsPerPixelY), twipsPerPixelX,
                                                twipsPerPixelY);
}

}  // namespace ui::qt
