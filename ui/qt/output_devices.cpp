#include "ui/qt/output_devices.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>
#include <string_view>
#include "base/text_lines.h"

#include "ui/drawing_list.h"
#include "ui/qt/band_surface.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/pdf_compression.h"
#include "ui/qt/png_bands.h"
#include "ui/qt/printer.h"
#include "ui/qt/svg_device.h"
#include "ui/qt/text_outlines.h"
#include "ui/qt/window_surface.h"

namespace ui::qt {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 1200;
// No picture is larger than a few metres; this bounds a bad size.
constexpr double kMaxPictureMm = 5000;

// A surface on a paint device made by the caller.
class DeviceSurface : public PaintSurface {
 public:
  DeviceSurface(QPaintDevice* device, double twipsPerPixel) : PaintSurface(false) {
    Bind(device, twipsPerPixel, twipsPerPixel);
  }
  ~DeviceSurface() override { EndPainting(); }
};

std::vector<uint8_t> Bytes(const QByteArray& data) {
  return std::vector<uint8_t>(data.begin(), data.end());
}

bool Finish(PaintSurface& surface, QBuffer& buffer, std::vector<uint8_t>& bytes, std::string& error) {
  surface.EndDoc();
  if (!surface.LastError().empty()) {
    error = surface.LastError();
    return false;
  }
  bytes = Bytes(buffer.data());
  return true;
}

// Starts the outlines of the drawing's large texts, which the bands will want, before the bands.
void PrepareOutlines(const ui::DrawingList& drawing, const QImage& device, TextOutlines& outlines) {
  drawing.VisitTexts([&](const std::string& font, double points, const std::string& text) {
    if (!PaintedAsOutline(points * device.logicalDpiY() / 72.0)) return;
    // Named as the surfaces name it.
    const QString family =
        QFont(QString::fromUtf8(font.data(), static_cast<qsizetype>(font.size()))).family();
    for (std::string_view line : base::SplitCrLf(text)) {
      if (line.empty()) continue;
      outlines.Prepare(family, points, device.dotsPerMeterX(), device.dotsPerMeterY(),
                       QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
  });
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "zorvex";
    static char* argv[] = {name, nullptr};
    LoadFontConfiguration();
    static QApplication app(argc, argv);
  }
  RegisterFontSubstitutions();
}

bool RenderPicture(const ui::PictureRequest& request, const std::function<void(ui::Printer& surface)>& draw,
                   std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  error.clear();
  const double w = request.widthMm;
  const double h = request.heightMm;
  if (!(w > 0 && h > 0 && w <= kMaxPictureMm && h <= kMaxPictureMm)) {
    error = ui::kPictureSizeMessage;
    return false;
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  switch (request.format) {
    case ui::PictureFormat::kSvg: {
      // The faces are named by their stand-ins here, with which the chart was measured and drawn:
      // other programs on this platform do not have the faces the chart names ("ＭＳ 明朝").
      SvgDevice svg(&buffer, static_cast<int>(std::lround(w / kMmPerInch * kTwipsPerInch)),
                    static_cast<int>(std::lround(h / kMmPerInch * kTwipsPerInch)),
                    static_cast<int>(kTwipsPerInch));
      DeviceSurface surface(&svg, 1);
      draw(surface);
      return Finish(surface, buffer, bytes, error);
    }
    case ui::PictureFormat::kPdf: {
      QPdfWriter writer(&buffer);
      writer.setResolution(kPdfResolution);
      // An exact match: a size near a standard paper must not become that paper.
      writer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setCreator(QStringLiteral("Zorvex"));
      DeviceSurface surface(&writer, kTwipsPerInch / kPdfResolution);
      draw(surface);
      // The pages are compressed when the document ends.
      const FastPdfCompression fast;
      return Finish(surface, buffer, bytes, error);
    }
    case ui::PictureFormat::kPng: {
      const double dpi = request.dpi;
      const double pw = std::round(w / kMmPerInch * dpi);
      const double ph = std::round(h / kMmPerInch * dpi);
      if (!(dpi > 0 && pw >= 1 && ph >= 1 && pw <= ui::kMaxPictureSide && ph <= ui::kMaxPictureSide)) {
        error = std::string(ui::kPictureSizeMessage) + " (" + std::to_string(static_cast<long long>(pw)) +
                " x " + std::to_string(static_cast<long long>(ph)) + " ﾋﾟｸｾﾙ)";
        return false;
      }
      const int width = static_cast<int>(pw);
      const int height = static_cast<int>(ph);
      const double twipsPerPixel = kTwipsPerInch / dpi;
      // The chart is drawn once, measured at the picture's resolution, and painted from that
      // drawing band by band.
      QImage measuringImage = PictureImage(1, 1, dpi);
      BandSurface measuring(&measuringImage, twipsPerPixel, width, height, 0);
      ui::DrawingList drawing(measuring);
      draw(drawing);
      const PngPicture picture{width, height, dpi, request.bandPixels};
      // Large texts look the same in every band whichever thread paints it: see text_outlines.h.
      TextOutlines outlines;
      PrepareOutlines(drawing, measuringImage, outlines);
      return EncodePngInBands(
          picture,
          [&](int top, QImage& band) {
            BandSurface surface(&band, twipsPerPixel, width, height, top, &outlines);
            drawing.Replay(surface, top * twipsPerPixel, (top + band.height()) * twipsPerPixel);
          },
          bytes, error);
    }
  }
  error = ui::kPictureEncodingMessage;
  return false;
}

std::unique_ptr<ui::Printer> QtOutputDevices::OpenSystemPrinter(const ui::PrinterRequest& request,
                                                                std::string& error) {
  PrinterSettings settings;
  settings.printerName = request.name;
  settings.paperWidthMm = request.paperWidthMm;
  settings.paperHeightMm = request.paperHeightMm;
  settings.jobTitle = request.jobTitle;
  return OpenPrinter(settings, error);
}

std::vector<std::string> QtOutputDevices::PrinterNames() {
  return qt::PrinterNames();
}

std::unique_ptr<ui::Printer> QtOutputDevices::OpenPdfPrinter(const std::string& path, double pageWidthMm,
                                                             double pageHeightMm,
                                                             base::ExistingFile existing) {
  PrinterSettings settings(path, pageWidthMm, pageHeightMm);
  settings.existing = existing;
  std::string error;
  return OpenPrinter(settings, error);
}

std::unique_ptr<ui::Printer> QtOutputDevices::OpenMeasuringOnlyPrinter() {
  return OpenMeasuringPrinter();
}

std::unique_ptr<ui::Printer> QtOutputDevices::OpenMeasuringPage() {
  return qt::OpenMeasuringPage();
}

bool QtOutputDevices::RenderPicture(const ui::PictureRequest& request,
                                    const std::function<void(ui::Printer& surface)>& draw,
                                    std::vector<uint8_t>& bytes, std::string& error) {
  return qt::RenderPicture(request, draw, bytes, error);
}

std::unique_ptr<ui::Surface> QtOutputDevices::CreateUnshownWindowSurface(double widthTwips,
                                                                         double heightTwips,
                                                                         double twipsPerPixelX,
                                                                         double twipsPerPixelY) {
  return qt::CreateUnshownWindowSurface(widthTwips, heightTwips, twipsPerPixelX, twipsPerPixelY);
}

std::vector<std::string> QtOutputDevices::InstalledFontNames() {
  return qt::InstalledFontNames();
}

}  // namespace ui::qt
