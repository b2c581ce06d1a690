#include "documents/export_record_file.h"

#include <span>
#include <sstream>

#include "codecs/file_bytes.h"
#include "core/output_scope.h"

namespace documents {

ExportOutcome RecordChartFile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                              std::string& records) {
  records.clear();
  std::ostringstream file;
  core::OutputScope scope(device, file);
  device.BeginPageOutput(target);
  if (!(device.PageWidth() > 0 && device.PageHeight() > 0)) {
    return ExportOutcome{ExportStatus::kNothingToExport, {}, {}};
  }
  draw(target);
  device.EndRecordFile();
  if (device.TakeRecordTextUnencodable()) {
    return ExportOutcome{ExportStatus::kUnencodableText, {}, {}};
  }
  records = std::move(file).str();
  return ExportOutcome{};
}

ExportOutcome WriteRecordFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                              ui::Surface* target, base::ExistingFile existing) {
  std::string records;
  ExportOutcome outcome = RecordChartFile(device, draw, target, records);
  if (!outcome.Done()) return outcome;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(records.data()), records.size());
  if (base::FileError error = codecs::ReplaceFileContents(path, bytes, existing)) {
    return ExportOutcome{ExportStatus::kFileError, error, {}};
  }
  return outcome;
}

}  // namespace documents
