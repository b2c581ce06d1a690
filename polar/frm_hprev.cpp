#include "polar/frm_hprev.h"

namespace polar {

frmHprev::frmHprev(ui::Platform& platform, core::Device& device)
    : PreviewWindow(platform, "frmHpreview", device) {}

}  // namespace polar
