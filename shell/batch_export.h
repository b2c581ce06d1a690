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

// An export drawn and not yet written: its bytes, as its engine writes them into a file, or why
// there are none.
struct RenderedExport {
  documents::ExportOutcome outcome;
  std::string bytes;
};

// Draws the chart in the format kind as the window's exports do; dpi counts for PNG only.
RenderedExport RenderExport(ui::OutputDevices& devices, const documents::ChartOutput& out, ExportKind kind,
                            double dpi);

// Writes what was drawn into the file at path (replaced as base::ReplaceFile replaces one) or onto
// standard output for "-". Reports what failed, under the path, and returns false then.
bool WriteExport(BatchPlatform& platform, const RenderedExport& rendered, const std::string& path,
                 base::ExistingFile existing);

// Both: the chart into the file at path or onto standard output, a failure reported.
bool ExportChart(BatchPlatform& platform, ui::OutputDevices& devices, const documents::ChartOutput& out,
                 const ExportRequest& request, double dpi, base::ExistingFile existing);

}  // namespace shell
