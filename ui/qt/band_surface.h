#pragma once
// A horizontal band of a taller picture painted on an image, smoothed as windows are: the scale is
// the whole picture's, the image shows its rows from top on (see PaintSurface::SetBand).
#include <QImage>

#include "ui/qt/paint_surface.h"

namespace ui::qt {

class BandSurface : public PaintSurface {
 public:
  // Large texts are filled from outlines when given (they must outlive the surface).
  BandSurface(QImage* image, double twipsPerPixel, int pictureWidth, int pictureHeight, int top,
              TextOutlines* outlines = nullptr)
      : PaintSurface(true) {
    Bind(image, twipsPerPixel, twipsPerPixel);
    SetBand(pictureWidth, pictureHeight, top);
    SetTextOutlines(outlines);
  }
  ~BandSurface() override { EndPainting(); }
};

}  // namespace ui::qt
