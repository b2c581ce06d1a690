#pragma once
// What a window or picture box needs from the surface it shows: the persistent image the surface
// draws into, and a way to be told that the drawing changed. The image surface of the drawing layer
// has both; the widget's paint handler only copies the image to the screen.
#include <QImage>
#include <functional>

namespace ui::qt {

class ShownSurface {
 public:
  virtual ~ShownSurface() = default;
  virtual const QImage& Image() const = 0;
  // Called after the drawing changed, so the widget can repaint (at most one callback at a time).
  virtual void SetOnChanged(std::function<void()> onChanged) = 0;
};

}  // namespace ui::qt
