#pragma once
// Quadrx's print preview: the shared preview window under its own form name, showing the chart
// as DrawRectChart puts it on the printer page.
#include "documents/preview_window.h"

namespace cartesian {

class frmRpreview : public documents::PreviewWindow {
 public:
  frmRpreview(ui::Platform& platform, core::Device& device);
};

}  // namespace cartesian
