#include "shell/batch_export.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/standard_output.h"
#include "core/file_helpers.h"
#include "core/notice.h"
#include "documents/export_metafile.h"
#include "documents/export_picture.h"
#include "documents/export_record_file.h"
#include "documents/export_target.h"
#include "shell/batch_platform.h"
#include "ui/output_devices.h"

namespace shell {
namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

bool Refuse(BatchPlatform& platform, const std::string& subject, const std::string& text) {
  platform.SetSubject(subject);
  platform.Report(text);
  platform.SetSubject({});
  return false;
}

// The export's bytes, as its engine writes them into a file.
documents::ExportOutcome ExportBytes(ui::OutputDevices& devices, const documents::ChartOutput& out,
                                     ExportKind kind, double dpi, std::string& bytes) {
  switch (kind) {
    case ExportKind::kRecordFile:
      return documents::RecordChartFile(out.device, out.draw, out.window, bytes);
    case ExportKind::kMetafile: {
      documents::ChartMetafile picture;
      const documents::ExportOutcome outcome =
          documents::RecordChartMetafile(out.device, out.draw, out.window, picture);
      bytes.assign(picture.placeableHeader.begin(), picture.placeableHeader.end());
      bytes.append(picture.metafile.begin(), picture.metafile.end());
      return outcome;
    }
    case ExportKind::kSvg:
    case ExportKind::kPdf:
    case ExportKind::kPng: {
      const ui::PictureFormat format = kind == ExportKind::kSvg   ? ui::PictureFormat::kSvg
                                       : kind == ExportKind::kPdf ? ui::PictureFormat::kPdf
                                                                  : ui::PictureFormat::kPng;
      std::vector<uint8_t> picture;
      const documents::ExportOutcome outcome =
          documents::RenderChartPicture(devices, out.device, out.draw, format, dpi, picture);
      bytes.assign(picture.begin(), picture.end());
      return outcome;
    }
  }
  return {};
}

documents::ExportOutcome ExportToStandardOutput(ui::OutputDevices& devices, const documents::ChartOutput& out,
                                                ExportKind kind, double dpi) {
  std::string bytes;
  documents::ExportOutcome outcome = ExportBytes(devices, out, kind, dpi, bytes);
  if (!outcome.Done()) return outcome;
  if (base::FileError error = base::WriteStandardOutput(bytes))
    return documents::ExportOutcome{documents::ExportStatus::kFileError, error, {}};
  return outcome;
}

documents::ExportOutcome ExportToFile(ui::OutputDevices& devices, const documents::ChartOutput& out,
                                      const ExportRequest& e, double dpi, base::ExistingFile existing) {
  switch (e.kind) {
    case ExportKind::kRecordFile:
      return documents::WriteRecordFile(e.path, out.device, out.draw, out.window, existing);
    case ExportKind::kMetafile:
      return documents::WriteMetafileFile(e.path, out.device, out.draw, out.window, existing);
    case ExportKind::kSvg:
      return documents::WriteSvg(devices, e.path, out.device, out.draw, existing);
    case ExportKind::kPdf:
      return documents::WritePdf(devices, e.path, out.device, out.draw, existing);
    case ExportKind::kPng:
      return documents::WritePng(devices, e.path, dpi, out.device, out.draw, existing);
  }
  return {};
}

}  // namespace

bool CheckBatchOutput(BatchPlatform& platform, const std::string& path, bool force) {
  if (base::IsStandardOutputName(path)) return true;
  if (!force && Exists(path)) return Refuse(platform, path, std::string(kOutputExists) + " (use --force to overwrite)");
  if (const base::FileError error = documents::CheckExportTarget(path)) {
    // A folder that is missing or takes no new file: the file error's own message.
    platform.SetSubject(path);
    if (core::DiskErrorPrompt(platform, error.number) == core::kDiskNotFileError) {
      core::ShowNotice(platform, core::UnexpectedErrorNotice(error.number));
    }
    platform.SetSubject({});
    return false;
  }
  return true;
}

bool ExportChart(BatchPlatform& platform, ui::OutputDevices& devices, const documents::ChartOutput& out,
                 const ExportRequest& request, double dpi, base::ExistingFile existing) {
  const documents::ExportOutcome outcome = base::IsStandardOutputName(request.path)
                                               ? ExportToStandardOutput(devices, out, request.kind, dpi)
                                               : ExportToFile(devices, out, request, dpi, existing);
  if (outcome.Done()) return true;
  const std::string subject = base::IsStandardOutputName(request.path) ? "standard output" : request.path;
  if (outcome.status == documents::ExportStatus::kFileError && outcome.file.number == base::kErrFileExists)
    return Refuse(platform, subject, std::string(kOutputExists) + " (use --force to overwrite)");
  return Refuse(platform, subject, outcome.Describe());
}

}  // namespace shell
