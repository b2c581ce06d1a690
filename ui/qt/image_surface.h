#pragma once
// The persistent drawing of a window or a picture box: a surface backed by an image that keeps
// what was drawn until it is cleared, so the widget only shows the image when it paints.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/qt/paint_surface.h"
#include "ui/qt/shown_surface.h"

namespace ui::qt {

class ImageSurface : public PaintSurface, public ShownSurface {
 public:
  // The classic screen has 15 twips to the pixel (96 dots per inch). Antialiased lines look
  // smoother; aliased ones are drawn several times faster and look like the classic screen's.
  ImageSurface(int widthPixels, int heightPixels, double twipsPerPixelX = 15, double twipsPerPixelY = 15,
               bool antialiased = true);
  ~ImageSurface() override;

  // The drawing so far (painting is ended first; the next primitive starts it again).
  const QImage& Image() const override;
  // A new size in pixels: the drawing stays at the top-left, new parts are in the back colour.
  void Resize(int widthPixels, int heightPixels);
  int WidthPixels() const { return image_.width(); }
  int HeightPixels() const { return image_.height(); }

  // Counts the primitives that changed the image.
  uint64_t ChangeCount() const { return changes_; }
  // Called at the first change after the image was last taken with Image(): the widget asks for
  // a repaint then, once however much is drawn before it paints.
  void SetOnChanged(std::function<void()> onChanged) override { onChanged_ = std::move(onChanged); }

  bool SavePng(const std::string& path) const;

 protected:
  void Changed() override;

 private:
  void Allocate(int widthPixels, int heightPixels);

  QImage image_;
  double tppX_;
  double tppY_;
  uint64_t changes_ = 0;
  mutable bool dirty_ = false;
  std::function<void()> onChanged_;
};

}  // namespace ui::qt
