#pragma once
// The chart as a drawing-record file (.h31): drawn through the device layer in
// OutputMode::kRecordFile over the whole printer page, so that every record is in millimetres from
// the page's top-left corner.
// The "P" record comes first, "N" last; no measuring pass writes anything.
#include <string>

#include "base/file_replace.h"
#include "documents/export_outcome.h"
#include "documents/export_output.h"

namespace documents {

// The records (CR LF lines, texts in CP932). Fails when the device has no page size or a text has
// a character that CP932 cannot hold. The device's mode and mapping are as before afterwards.
ExportOutcome RecordChartFile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                              std::string& records);

// Records the chart and replaces the file at path with the records (with kKeep only if there is
// none).
ExportOutcome WriteRecordFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                              ui::Surface* target,
                              base::ExistingFile existing = base::ExistingFile::kReplace);

}  // namespace documents
