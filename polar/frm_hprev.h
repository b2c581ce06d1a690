#pragma once
// Rondax's print preview: the shared preview window under its own form name.
#include "documents/preview_window.h"

namespace polar {

class frmHprev : public documents::PreviewWindow {
 public:
  frmHprev(ui::Platform& platform, core::Device& device);
};

}  // namespace polar
