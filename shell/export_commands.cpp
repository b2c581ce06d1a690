#include "shell/export_commands.h"

#include <functional>

#include "core/file_helpers.h"
#include "core/notice.h"
#include "documents/export_messages.h"
#include "documents/export_metafile.h"
#include "documents/export_picture.h"
#include "documents/export_record_file.h"
#include "documents/frm_fl_h31.h"
#include "documents/frm_fl_wmf.h"
#include "ui/clipboard.h"
#include "ui/output_devices.h"
#include "ui/platform.h"

namespace documents {
namespace {

// Writes until done, or until the user gives up after a failure.
bool WriteWithRetry(ui::Platform& platform, const std::function<ExportOutcome()>& write) {
  for (;;) {
    ExportOutcome outcome;
    {
      BusyPointer busy(platform);
      outcome = write();
    }
    if (outcome.Done()) return true;
    if (!ReportExportFailure(platform, outcome)) return false;
  }
}

}  // namespace

bool ReportExportFailure(ui::Platform& platform, const ExportOutcome& outcome) {
  const auto show = [&](const MessageText& m) {
    Beep(platform, kErrorBeeps);
    platform.MsgBox(m.text, m.flags, m.title);
  };
  switch (outcome.status) {
    case ExportStatus::kDone:
      return false;
    case ExportStatus::kNothingToExport:
      show(kNothingToExport);
      return false;
    case ExportStatus::kTooLarge:
      show(kPictureTooLarge);
      return false;
    case ExportStatus::kUnencodableText:
      show(kUnencodableText);
      return false;
    case ExportStatus::kRenderError:
      Beep(platform, kErrorBeeps);
      platform.MsgBox(outcome.detail, kNothingToExport.flags, kNothingToExport.title);
      return false;
    case ExportStatus::kFileError: {
      Beep(platform, kErrorBeeps);
      const int16_t decision = core::DiskErrorPrompt(platform, outcome.file.number);
      if (decision == core::kDiskNotFileError) {
        core::ShowNotice(platform, core::UnexpectedErrorNotice(outcome.file.number));
      }
      return decision == core::kDiskRetry;
    }
  }
  return false;
}

bool CopyChartToClipboard(const ChartOutput& out, ui::Clipboard& clipboard) {
  ui::Platform& platform = out.platform;
  if (platform.MsgBox(kClipboardQuestion.text, kClipboardQuestion.flags, kClipboardQuestion.title) !=
      ui::kIdYes) {
    return false;
  }
  ChartMetafile picture;
  std::vector<uint8_t> svg;
  ExportOutcome outcome;
  {
    BusyPointer busy(platform);
    outcome = RecordChartMetafile(out.device, out.draw, out.window, ui::MetafileType::kMemory, picture);
    // The SVG is a second form of the same picture for programs that read no metafiles; without
    // it (or without the toolkit's devices to paint it) the metafile alone goes to the clipboard.
    ui::OutputDevices* devices = platform.Devices();
    if (outcome.Done() && devices != nullptr) {
      RenderChartPicture(*devices, out.device, out.draw, PictureFormat::kSvg, 0, svg);
    }
  }
  if (!outcome.Done()) {
    ReportExportFailure(platform, outcome);
    return false;
  }
  std::vector<uint8_t> wmf = std::move(picture.placeableHeader);
  wmf.insert(wmf.end(), picture.metafile.begin(), picture.metafile.end());
  std::vector<ui::ClipboardFormat> formats{{ui::kMimeWmf, std::move(wmf)}};
  if (!svg.empty()) formats.push_back({ui::kMimeSvg, std::move(svg)});
  clipboard.SetData(formats);
  return true;
}

bool ExportMetafile(const ChartOutput& out, frmflWMF& dialog, chart::SharedFlags& flags) {
  dialog.Show(ui::kModal);
  if (!flags.DialogAccepted) return false;
  const std::string path = dialog.ChosenPath();
  return WriteWithRetry(out.platform,
                        [&] { return WriteMetafileFile(path, out.device, out.draw, out.window); });
}

bool ExportRecordFile(const ChartOutput& out, frmflH31& dialog, chart::SharedFlags& flags) {
  dialog.Show(ui::kModal);
  if (!flags.DialogAccepted) return false;
  const std::string path = dialog.ChosenPath();
  return WriteWithRetry(out.platform,
                        [&] { return WriteRecordFile(path, out.device, out.draw, out.window); });
}

}  // namespace documents
