#include "documents/frm_fl_wmf.h"

namespace documents {

frmflWMF::frmflWMF(ui::Platform& platform, chart::SharedFlags& flags)
    : ExportFileDialog(platform, flags,
                       ExportDialogTexts{"frmflWMF", "メタファイル形式出力ファイル名選択",
                                         "出力ﾌｧｲﾙ名(*.wmf)(&N):", "*.wmf", "wmf"}) {}

}  // namespace documents
