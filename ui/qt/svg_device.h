#pragma once
// An SVG picture painted with QPainter and written straight as text: one element per primitive,
// numbers formatted without locales or text streams, so that a chart of many thousand lines is
// cheap to write. The user unit is the device pixel; the picture declares its size in
// millimetres. Faces that charts name are written as the faces that stand in for them here (see
// ui/face_substitutes.h), which other programs on this platform have, followed by the face's
// generic family for readers that have neither. Images are not written: no surface draws any.
#include <QPaintDevice>
#include <memory>

class QIODevice;

namespace ui::qt {

class SvgPaintEngine;

class SvgDevice : public QPaintDevice {
 public:
  // A picture of width x height pixels at dpi pixels to the inch, written to output (which must
  // outlive the device) each time painting on it ends. Painting fails to begin when output
  // cannot be opened for writing.
  SvgDevice(QIODevice* output, int width, int height, int dpi);
  ~SvgDevice() override;
  SvgDevice(const SvgDevice&) = delete;
  SvgDevice& operator=(const SvgDevice&) = delete;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  int width_;
  int height_;
  int dpi_;
  std::unique_ptr<SvgPaintEngine> engine_;
};

}  // namespace ui::qt
