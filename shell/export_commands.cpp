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

namespace shell {
namespace {

// Writes until done, or until the user gives up after a failure.
bool WriteWithRetry(ui::Platform& platform, const std::function<documents::ExportOutcome()>& write) {
  for (;;) {
    documents::ExportOutcome outcome;
    {
      documents::BusyPointer busy(platform);
      outcome = write();
    }
    if (outcome.Done()) return true;
    if (!ReportExportFailure(platform, outcome)) return false;
  }
}

}  // namespace

bool ReportExportFailure(ui::Platform& platform, const documents::ExportOutcome& outcome) {
  const auto show = [&](const documents::MessageText& m) {
    documents::Beep(platform, documents::kErrorBeeps);
    platform.MsgBox(m.text, m.flags, m.title);
  };
  switch (outcome.status) {
    case documents::ExportStatus::kDone:
      return false;
    case documents::ExportStatus::kNothingToExport:
      show(documents::kNothingToExport);
      return false;
    case documents::ExportStatus::kTooLarge:
      show(documents::kPictureTooLarge);
      return false;
    case documents::ExportStatus::kUnencodableText:
      show(documents::kUnencodableText);
      return false;
    case documents::ExportStatus::kRenderError:
      documents::Beep(platform, documents::kErrorBeeps);
      platform.MsgBox(outcome.detail, documents::kNothingToExport.flags, documents::kNothingToExport.title);
      return false;
    case documents::ExportStatus::kFileError: {
      documents::Beep(platform, documents::kErrorBeeps);
      const int16_t decision = core::DiskErrorPrompt(platform, outcome.file.number);
      if (decision == core::kDiskNotFileError) {
        core::ShowNotice(platform, core::UnexpectedErrorNotice(outcome.file.number));
      }
      return decision == core::kDiskRetry;
    }
  }
  return false;
}

bool CopyChartToClipboard(const documents::ChartOutput& out, ui::Clipboard& clipboard) {
  ui::Platform& platform = out.platform;
  if (platform.MsgBox(documents::kClipboardQuestion.text, documents::kClipboardQuestion.flags,
                      documents::kClipboardQuestion.title) != ui::kIdYes) {
    return false;
  }
  documents::ChartMetafile picture;
  std::vector<uint8_t> svg;
  std::vector<uint8_t> png;
  documents::ExportOutcome outcome;
  {
    documents::BusyPointer busy(platform);
    outcome = RecordChartMetafile(out.device, out.draw, out.window, picture);
    // The SVG and the PNG are other forms of the same picture for programs that read no
    // metafiles (office programs paste the PNG); a form that cannot be painted (or all of them,
    // without the toolkit's devices) is left out, and the metafile alone still goes.
    ui::OutputDevices* devices = platform.Devices();
    if (outcome.Done() && devices != nullptr) {
      documents::RenderChartPicture(*devices, out.device, out.draw, documents::PictureFormat::kSvg, 0, svg);
      documents::RenderChartPicture(*devices, out.device, out.draw, documents::PictureFormat::kPng,
                                    kClipboardPngDpi, png);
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
  if (!png.empty()) formats.push_back({ui::kMimePng, std::move(png)});
  clipboard.SetData(formats);
  return true;
}

bool ExportMetafile(const documents::ChartOutput& out, documents::frmflWMF& dialog,
                    chart::SharedFlags& flags) {
  dialog.Show(ui::kModal);
  if (!flags.DialogAccepted) return false;
  const std::string path = dialog.ChosenPath();
  return WriteWithRetry(out.platform,
                        [&] { return documents::WriteMetafileFile(path, out.device, out.draw, out.window); });
}

bool ExportRecordFile(const documents::ChartOutput& out, documents::frmflH31& dialog,
                      chart::SharedFlags& flags) {
  dialog.Show(ui::kModal);
  if (!flags.DialogAccepted) return false;
  const std::string path = dialog.ChosenPath();
  return WriteWithRetry(out.platform,
                        [&] { return documents::WriteRecordFile(path, out.device, out.draw, out.window); });
}

}  // namespace shell
