#include "documents/frm_fl_h31.h"

namespace documents {

frmflH31::frmflH31(ui::Platform& platform, chart::SharedFlags& flags)
    : ExportFileDialog(platform, flags,
                       ExportDialogTexts{"frmflH31", "花子Ver.3.1ベクトルファイル名選択",
                                         "出力ﾌｧｲﾙ名(*.H31)(&N):", "*.H31", "h31"}) {}

}  // namespace documents
