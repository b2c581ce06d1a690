#include "documents/export_picture.h"

#include <span>

#include "codecs/file_bytes.h"
#include "core/output_scope.h"
#include "documents/export_window.h"

namespace documents {
namespace {

ExportOutcome WritePicture(ui::OutputDevices& devices, const std::string& path, PictureFormat format,
                           double dpi, core::Device& device, const ChartDrawer& draw,
                           base::ExistingFile existing) {
  std::vector<uint8_t> bytes;
  ExportOutcome outcome = RenderChartPicture(devices, device, draw, format, dpi, bytes);
  if (!outcome.Done()) return outcome;
  if (base::FileError error = codecs::ReplaceFileContents(path, std::span<const uint8_t>(bytes), existing)) {
    return ExportOutcome{ExportStatus::kFileError, error, {}};
  }
  return outcome;
}

}  // namespace

ExportOutcome RenderChartPicture(ui::OutputDevices& devices, core::Device& device, const ChartDrawer& draw,
                                 PictureFormat format, double dpi, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const std::optional<ExportWindow> window = PictureExportWindow(device);
  if (!window) return ExportOutcome{ExportStatus::kNothingToExport, {}, {}};
  const ui::PictureRequest request{format, window->WidthMm(), window->HeightMm(), dpi};
  const auto paint = [&](ui::Printer& picture) {
    core::OutputScope scope(device, picture);
    // The picture at its true size from the top-left corner, y upwards, as BeginPictureOutput
    // maps a whole surface, but without its outline in the back colour (a pasted picture shows
    // nothing the metafile does not). The size comes from the window, not the surface: a PDF
    // page is a whole number of points and may be a fraction of a point larger or smaller.
    constexpr double kTwipsPerInch = 1440, kMmPerInch = 25.4;
    device.SetFrameTwips(static_cast<float>(window->WidthMm() / kMmPerInch * kTwipsPerInch),
                         static_cast<float>(window->HeightMm() / kMmPerInch * kTwipsPerInch));
    device.SetWorldWindow(window->x1, window->y1, window->x2, window->y2);
    draw(&picture);
  };
  std::string error;
  if (!devices.RenderPicture(request, paint, bytes, error)) {
    return ExportOutcome{ExportStatus::kRenderError, {}, error};
  }
  return ExportOutcome{};
}

ExportOutcome WriteSvg(ui::OutputDevices& devices, const std::string& path, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing) {
  return WritePicture(devices, path, PictureFormat::kSvg, 0, device, draw, existing);
}

ExportOutcome WritePdf(ui::OutputDevices& devices, const std::string& path, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing) {
  return WritePicture(devices, path, PictureFormat::kPdf, 0, device, draw, existing);
}

ExportOutcome WritePng(ui::OutputDevices& devices, const std::string& path, double dpi, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing) {
  return WritePicture(devices, path, PictureFormat::kPng, dpi, device, draw, existing);
}

}  // namespace documents
