#include "documents/export_metafile.h"

#include <cmath>

#include "base/format.h"
#include "codecs/metafile_file.h"
#include "core/output_scope.h"
#include "documents/export_window.h"

namespace documents {
namespace {

constexpr uint16_t kTwipsPerInch = 1440;
constexpr double kMaxCoordinate = 32767;

}  // namespace

ExportOutcome RecordChartMetafile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                                  ui::MetafileType type, ChartMetafile& out) {
  out = ChartMetafile{};
  const std::optional<ExportWindow> window = PictureExportWindow(device);
  if (!window) return ExportOutcome{ExportStatus::kNothingToExport, {}, {}};

  ui::MetafileDC dc(type);
  core::OutputScope scope(device, dc);
  device.BeginOutput(target);
  // The frame is the picture's size in twips; beyond 16 bits every coordinate would saturate.
  const double width = std::round(static_cast<double>(device.Frame().width));
  const double height = std::round(-static_cast<double>(device.Frame().height));
  if (!(width <= kMaxCoordinate && height <= kMaxCoordinate)) {
    return ExportOutcome{ExportStatus::kTooLarge, {}, {}};
  }
  device.SetWorldWindow(window->x1, window->y1, window->x2, window->y2);
  draw(target);
  out.metafile = dc.Close();
  if (dc.ReplacedCharacters() > 0) {
    out = ChartMetafile{};
    return ExportOutcome{ExportStatus::kUnencodableText, {}, {}};
  }
  out.widthTwips = static_cast<int16_t>(width);
  out.heightTwips = static_cast<int16_t>(height);
  out.placeableHeader = ui::PlaceableHeader(0, 0, out.widthTwips, out.heightTwips, kTwipsPerInch);
  return ExportOutcome{};
}

ExportOutcome WriteMetafileFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                                ui::Surface* target) {
  ChartMetafile picture;
  ExportOutcome outcome = RecordChartMetafile(device, draw, target, ui::MetafileType::kDisk, picture);
  if (!outcome.Done()) return outcome;
  if (base::FileError error =
          codecs::WritePlaceableMetafile(path, picture.placeableHeader, picture.metafile)) {
    return ExportOutcome{ExportStatus::kFileError, error, {}};
  }
  return outcome;
}

}  // namespace documents
