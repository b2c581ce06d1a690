#pragma once
// The file dialog of the metafile export: "*.wmf" names.
#include "documents/export_file_dialog.h"

namespace documents {

class frmflWMF : public ExportFileDialog {
 public:
  frmflWMF(ui::Platform& platform, chart::SharedFlags& flags);
};

}  // namespace documents
