#include "documents/export_record_file.h"

#include <span>
#include <sstream>

#include "codecs/file_bytes.h"

namespace documents {

ExportOutcome RecordChartFile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                              std::string& records) {
  records.clear();
  DeviceOutputScope scope(device);
  std::ostringstream file;
  device.OutputMode = 3;
  device.RecordFile = &file;
  device.RecordTextUnencodable = false;
  device.Measuring = false;
  device.BeginOutput(target);
  if (!(device.PageWidth > 0 && device.PageHeight > 0)) {
    return ExportOutcome{ExportStatus::kNothingToExport, {}, {}};
  }
  device.SetWorldWindow(0, 0, device.PageWidth, device.PageHeight);
  draw(target);
  device.EndRecordFile();
  if (device.RecordTextUnencodable) {
    device.RecordTextUnencodable = false;
    return ExportOutcome{ExportStatus::kUnencodableText, {}, {}};
  }
  records = std::move(file).str();
  return ExportOutcome{};
}

ExportOutcome WriteRecordFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                              ui::Surface* target) {
  std::string records;
  ExportOutcome outcome = RecordChartFile(device, draw, target, records);
  if (!outcome.Done()) return outcome;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(records.data()), records.size());
  if (base::FileError error = ReplaceFileContents(path, bytes)) {
    return ExportOutcome{ExportStatus::kFileError, error, {}};
  }
  return outcome;
}

}  // namespace documents
