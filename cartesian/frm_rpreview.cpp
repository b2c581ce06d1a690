#include "cartesian/frm_rpreview.h"

namespace cartesian {

frmRpreview::frmRpreview(ui::Platform& platform, core::Device& device)
    : PreviewWindow(platform, "frmRpreview", device) {}

}  // namespace cartesian
