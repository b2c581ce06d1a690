#include "documents/print_settings.h"

#include <cstdio>
#include <cstdlib>

#include "ui/output_devices.h"
#include "ui/platform.h"
#include "ui/printer.h"

namespace documents {
namespace {

// Paper sizes a printer can take, in millimetres.
constexpr double kMinPageMm = 10;
constexpr double kMaxPageMm = 5000;

}  // namespace

PrintSettings PrintSettingsFrom(const char* pdfFile, const char* pageSize) {
  PrintSettings settings;
  if (pdfFile != nullptr) settings.pdfFile = pdfFile;
  if (pageSize != nullptr) {
    double w = 0;
    double h = 0;
    char rest = 0;
    if (std::sscanf(pageSize, "%lfx%lf%c", &w, &h, &rest) == 2 && w >= kMinPageMm && w <= kMaxPageMm &&
        h >= kMinPageMm && h <= kMaxPageMm) {
      settings.pageWidthMm = w;
      settings.pageHeightMm = h;
    }
  }
  return settings;
}

PrintSettings PrintSettingsFromEnvironment() {
  return PrintSettingsFrom(std::getenv(kPrintPdfVariable), std::getenv(kPrintPageVariable));
}

std::unique_ptr<ui::Printer> OpenChartPrinter(ui::OutputDevices& devices, const PrintSettings& settings,
                                              std::string& error) {
  error.clear();
  if (!settings.pdfFile.empty()) {
    return devices.OpenPdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm,
                                  settings.pdfExisting);
  }
  return devices.OpenDefaultPrinter(error);
}

std::unique_ptr<ui::Printer> OpenLayoutPrinter(ui::OutputDevices& devices, const PrintSettings& settings) {
  if (!settings.pdfFile.empty()) {
    return devices.OpenPdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm);
  }
  return devices.OpenMeasuringOnlyPrinter();
}

PrintOutcome PrintChart(const ChartOutput& out, const PrintSettings& settings) {
  std::string error;
  ui::OutputDevices* devices = out.platform.Devices();
  std::unique_ptr<ui::Printer> printer =
      devices != nullptr ? OpenChartPrinter(*devices, settings, error) : nullptr;
  return PrintChart(out, printer.get());
}

}  // namespace documents
