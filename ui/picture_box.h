#pragma once
// A picture box: a control that is drawn on through a Surface the platform makes for it.
#include <memory>

#include "ui/control.h"
#include "ui/surface.h"

namespace ui {

class PictureBox : public Control {
 public:
  PictureBox(ControlParent parent, std::string name);
  ~PictureBox() override;

  // The drawing surface, created on first use with the box's inner size; null when the platform has
  // no surfaces. It is resized with the box.
  Surface* GetSurface();
  Surface* ExistingSurface() const { return surface_.get(); }
  // The inner size in twips (less the border).
  double ScaleWidth() const;
  double ScaleHeight() const;
  // 0 none, 1 a single line.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // Tells the view that the drawing changed (the surface does this itself where it can).
  void Refresh() { Changed(Aspect::kSurface); }

  bool TakesFocus() const override { return false; }

  std::function<void()> OnResize;

  // Called when the box changed size: the surface follows, then Resize.
  void Resized();

 protected:
  void SizeChanged() override { Resized(); }

 private:
  int borderStyle_ = 1;
  std::unique_ptr<Surface> surface_;
};

}  // namespace ui
