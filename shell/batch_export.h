#pragma once
// The command line's outputs, the same for a run of one chart and one of many: checked before any
// work, and written through the window's export engines to a file or to standard output ("-").
#include <string>

#include "base/file_replace.h"
#include "documents/export_outcome.h"
#include "documents/export_output.h"
#include "shell/batch_options.h"

namespace ui {
class OutputDevices;
}

namespace shell {

class BatchPlatform;

// What the command line says where the window would ask before replacing a file.
inline constexpr const char* kOutputExists = "このﾌｧｲﾙは既に存在します。";

// Whether the run may write path: a file there only with force, and a file it can write, in a
// folder that takes a new one (standard output always). What stands in the way has been reported.
bool CheckBatchOutput(BatchPlatform& platform, const std::string& path, bool force);

// Draws the chart in the format kind, as the window's exports do, into the file at path or onto
// standard output for "-"; dpi counts for PNG only. A failure has been reported under the path.
bool ExportChart(BatchPlatform& platform, ui::OutputDevices& devices, const documents::ChartOutput& out,
                 const ExportRequest& request, double dpi, base::ExistingFile existing);

}  // namespace shell
