#include "ui/picture_box.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/platform.h"

namespace ui {

PictureBox::PictureBox(ControlParent parent, std::string name)
    : Control(parent, std::move(name), ControlKind::kPictureBox) {}

PictureBox::~PictureBox() {
  // The view lets go of the surface before it goes.
  std::unique_ptr<Surface> surface = std::move(surface_);
  if (surface) Changed(Aspect::kSurface);
}

double PictureBox::ScaleWidth() const {
  const double border = borderStyle_ == 0 ? 0 : ParentForm().GetPlatform().ScreenTwipsPerPixelX();
  return std::max(0.0, Width() - 2 * border);
}

double PictureBox::ScaleHeight() const {
  const double border = borderStyle_ == 0 ? 0 : ParentForm().GetPlatform().ScreenTwipsPerPixelY();
  return std::max(0.0, Height() - 2 * border);
}

Surface* PictureBox::GetSurface() {
  if (!surface_) {
    surface_ = ParentForm().GetPlatform().CreateSurface(ScaleWidth(), ScaleHeight());
    if (surface_) Changed(Aspect::kSurface);
  }
  return surface_.get();
}

void PictureBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  Changed(Aspect::kStyle);
  Resized();
}

void PictureBox::Resized() {
  if (surface_) ParentForm().GetPlatform().ResizeSurface(*surface_, ScaleWidth(), ScaleHeight());
  Raise(OnResize);
}

}  // namespace ui
