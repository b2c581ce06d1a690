#include "documents/export_metafile.h"

#include <cmath>

#include "base/format.h"
#include "codecs/metafile_file.h"
#include "core/output_scope.h"
#include "documents/export_window.h"

namespace documents {
namespace {

constexpr double kMaxCoordinate = 32767;

}  // namespace

ExportOutcome RecordChartMetafile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                                  ChartMetafile& out) {
  out = ChartMetafile{};
  const std::optional<ExportWindow> window = PictureExportWindow(device);
  if (!window) return ExportOutcome{ExportStatus::kNothingToExport, {}, {}};

  ui::MetafileDC dc(ui::MetafileType::kMemory);
  core::OutputScope scope(device, dc);
  device.BeginOutput(target);
  // The frame is the picture's size in the device's metafile units: twips, or fewer units per inch
  // for a large picture. Only a picture beyond 16 bits even at one unit per inch is refused.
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
  out.width = static_cast<int16_t>(width);
  out.height = static_cast<int16_t>(height);
  out.unitsPerInch = device.MetafileUnitsPerInch();
  out.placeableHeader = ui::PlaceableHeader(0, 0, out.width, out.height, out.unitsPerInch);
  return ExportOutcome{};
}

ExportOutcome WriteMetafileFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                                ui::Surface* target, base::ExistingFile existing) {
  ChartMetafile picture;
  ExportOutcome outcome = RecordChartMetafile(device, draw, target, picture);
  if (!outcome.Done()) return outcome;
  if (base::FileError error =
          codecs::WritePlaceableMetafile(path, picture.placeableHeader, picture.metafile, existing)) {
    return ExportOutcome{ExportStatus::kFileError, error, {}};
  }
  return outcome;
}

}  // namespace documents
