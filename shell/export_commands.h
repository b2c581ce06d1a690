#pragma once
// The export menu's commands, the same in both plotters: copy to the clipboard (mnuClip), the
// metafile file (mnuWMF) and the drawing-record file (mnuH31). Each draws the chart with the
// plotter's drawer through the device layer and leaves the chart and the view as they were.
#include "chart/trace_store.h"
#include "documents/export_outcome.h"
#include "documents/export_output.h"

namespace ui {
class Clipboard;
}

namespace documents {
class frmflWMF;
class frmflH31;
}  // namespace documents

namespace shell {

// The resolution of the clipboard's PNG: as sharp as a print, and its pHYs gives the true size.
inline constexpr double kClipboardPngDpi = 300;

// Asks first; on Yes puts the chart on the clipboard as a placeable metafile (image/x-wmf), an SVG
// (image/svg+xml) and a PNG (image/png, kClipboardPngDpi) of the same size, all of the area of the
// last redraw widened by 5 %. Returns true when the clipboard was filled.
bool CopyChartToClipboard(const documents::ChartOutput& out, ui::Clipboard& clipboard);

// Shows the metafile dialog; on OK writes the chart to the chosen .wmf file. True when written.
bool ExportMetafile(const documents::ChartOutput& out, documents::frmflWMF& dialog,
                    chart::SharedFlags& flags);

// Shows the record-file dialog; on OK writes the chart to the chosen .h31 file. True when written.
bool ExportRecordFile(const documents::ChartOutput& out, documents::frmflH31& dialog,
                      chart::SharedFlags& flags);

// Tells the user why an export failed: a file error through the disk-error prompt (preceded by two
// beeps), anything else by its message. True when the user asked to try again.
bool ReportExportFailure(ui::Platform& platform, const documents::ExportOutcome& outcome);

}  // namespace shell
