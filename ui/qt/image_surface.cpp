#include "ui/qt/image_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

// No window is larger; it bounds what a bad size could allocate.
constexpr int kMaxPixels = 16384;

int Clamp(int pixels) {
  return std::clamp(pixels, 1, kMaxPixels);
}

}  // namespace

ImageSurface::ImageSurface(int widthPixels, int heightPixels, double twipsPerPixelX, double twipsPerPixelY,
                           bool antialiased)
    : PaintSurface(antialiased),
      tppX_(twipsPerPixelX > 0 ? twipsPerPixelX : 15),
      tppY_(twipsPerPixelY > 0 ? twipsPerPixelY : 15) {
  Allocate(widthPixels, heightPixels);
  image_.fill(ToQColor(BackColor()));
  Bind(&image_, tppX_, tppY_);
}

ImageSurface::~ImageSurface() {
  EndPainting();
}

void ImageSurface::Allocate(int widthPixels, int heightPixels) {
  image_ = QImage(Clamp(widthPixels), Clamp(heightPixels), QImage::Format_RGB32);
  // Fonts are sized in points on the image: give it the resolution the scale stands for.
  image_.setDotsPerMeterX(static_cast<int>(std::lround(1440 / tppX_ / 0.0254)));
  image_.setDotsPerMeterY(static_cast<int>(std::lround(1440 / tppY_ / 0.0254)));
}

const QImage& ImageSurface::Image() const {
  EndPainting();
  dirty_ = false;
  return image_;
}

void ImageSurface::Resize(int widthPixels, int heightPixels) {
  if (Clamp(widthPixels) == image_.width() && Clamp(heightPixels) == image_.height()) return;
  EndPainting();
  const QImage old = image_;
  Allocate(widthPixels, heightPixels);
  image_.fill(ToQColor(BackColor()));
  {
    QPainter painter(&image_);
    painter.drawImage(0, 0, old);
  }
  Bind(&image_, tppX_, tppY_);
  Changed();
}

bool ImageSurface::SavePng(const std::string& path) const {
  return Image().save(QString::fromStdString(path), "PNG");
}

void ImageSurface::Changed() {
  ++changes_;
  if (dirty_) return;
  dirty_ = true;
  if (onChanged_) onChanged_();
}

}  // namespace ui::qt
