#pragma once
// The file dialog of the drawing-record file export: "*.H31" names.
#include "documents/export_file_dialog.h"

namespace documents {

class frmflH31 : public ExportFileDialog {
 public:
  frmflH31(ui::Platform& platform, chart::SharedFlags& flags);
};

}  // namespace documents
