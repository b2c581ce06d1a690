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

}  // namespace

bool CheckBatchOutput(BatchPlatform& platform, const std::string& path, bool force) {
  if (base::IsStandardOutputName(path)) return true;
  if (!force && Exists(path))
    return Refuse(platform, path, std::string(kOutputExists) + " (use --force to overwrite)");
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

RenderedExport RenderExport(ui::OutputDevices& devices, const documents::ChartOutput& out, ExportKind kind,
                            double dpi) {
  RenderedExport r;
  switch (kind) {
    case ExportKind::kRecordFile:
      r.outcome = documents::RecordChartFile(out.device, out.draw, out.window, r.bytes);
      break;
    case ExportKind::kMetafile: {
      documents::ChartMetafile picture;
      r.outcome = documents::RecordChartMetafile(out.device, out.draw, out.window, picture);
      r.bytes.assign(picture.placeableHeader.begin(), picture.placeableHeader.end());
      r.bytes.append(picture.metafile.begin(), picture.metafile.end());
      break;
    }
    case ExportKind::kSvg:
    case ExportKind::kPdf:
    case ExportKind::kPng: {
      const ui::PictureFormat format = kind == ExportKind::kSvg   ? ui::PictureFormat::kSvg
                                       : kind == ExportKind::kPdf ? ui::PictureFormat::kPdf
                                                                  : ui::PictureFormat::kPng;
      std::vector<uint8_t> picture;
      r.outcome = documents::RenderChartPicture(devices, out.device, out.draw, format, dpi, picture);
      r.bytes.assign(picture.begin(), picture.end());
      break;
    }
  }
  return r;
}

bool WriteExport(BatchPlatform& platform, const RenderedExport& rendered, const std::string& path,
                 base::ExistingFile existing) {
  documents::ExportOutcome outcome = rendered.outcome;
  if (outcome.Done()) {
    if (base::FileError error = base::WriteCommandOutput(path, rendered.bytes, existing))
      outcome = documents::ExportOutcome{documents::ExportStatus::kFileError, error, {}};
  }
  if (outcome.Done()) return true;
  const std::string subject = base::IsStandardOutputName(path) ? "standard output" : path;
  if (outcome.status == documents::ExportStatus::kFileError && outcome.file.number == base::kErrFileExists)
    return Refuse(platform, subject, std::string(kOutputExists) + " (use --force to overwrite)");
  return Refuse(platform, subject, outcome.Describe());
}

bool ExportChart(BatchPlatform& platform, ui::OutputDevices& devices, const documents::ChartOutput& out,
                 const ExportRequest& request, double dpi, base::ExistingFile existing) {
  return WriteExport(platform, RenderExport(devices, out, request.kind, dpi), request.path, existing);
}

}  // namespace shell
