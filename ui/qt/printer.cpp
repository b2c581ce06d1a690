#include "ui/qt/printer.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace ui::qt {
namespace {

constexpr double kTwipsPerInch = 1440;
// No paper is larger than this; it bounds a bad page size.
constexpr double kMaxPageMm = 5000;

std::unique_ptr<QPrinter> PdfPrinter(const std::string& path, double widthMm, double heightMm) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  const auto side = [](double mm, double fallback) { return mm >= 10 && mm <= kMaxPageMm ? mm : fallback; };
  printer->setPageSize(QPageSize(QSizeF(side(widthMm, 210), side(heightMm, 297)), QPageSize::Millimeter));
  printer->setCreator(QStringLiteral("Zorvex"));
  return printer;
}

}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, bool pdf, std::string name)
    : PaintSurface(false), printer_(std::move(printer)), pdf_(pdf) {
  SetDeviceName(std::move(name));
  const int dpiX = std::max(1, printer_->logicalDpiX());
  const int dpiY = std::max(1, printer_->logicalDpiY());
  Bind(printer_.get(), kTwipsPerInch / dpiX, kTwipsPerInch / dpiY);
}

QtPrinter::~QtPrinter() {
  EndPainting();
}

std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings& settings, std::string& error) {
  error.clear();
  if (!settings.pdfFile.empty()) {
    return std::unique_ptr<QtPrinter>(new QtPrinter(
        PdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm), true, settings.pdfFile));
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    error = kNoPrinterMessage;
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) {
    error = kNoPrinterMessage;
    return nullptr;
  }
  return std::unique_ptr<QtPrinter>(
      new QtPrinter(std::move(printer), false, info.printerName().toStdString()));
}

std::unique_ptr<QtPrinter> OpenMeasuringPrinter() {
  std::string error;
  if (std::unique_ptr<QtPrinter> printer = OpenPrinter({}, error)) return printer;
  return std::unique_ptr<QtPrinter>(new QtPrinter(PdfPrinter({}, 210, 297), true, {}));
}

}  // namespace ui::qt
