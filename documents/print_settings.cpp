#include "documents/print_settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ui/output_devices.h"
#include "ui/platform.h"
#include "ui/printer.h"

namespace documents {
namespace {

// Paper sizes a printer can take, in millimetres.
constexpr double kMinPageMm = 10;
constexpr double kMaxPageMm = 5000;

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

ui::PrinterRequest RequestFor(const PrintSettings& settings, const std::string& jobTitle) {
  ui::PrinterRequest request;
  request.name = settings.printerName;
  if (settings.paperGiven) {
    request.paperWidthMm = settings.pageWidthMm;
    request.paperHeightMm = settings.pageHeightMm;
  }
  request.jobTitle = jobTitle;
  return request;
}

}  // namespace

std::optional<PaperSize> ParsePaperSize(const std::string& text) {
  const std::string name = Lower(text);
  if (name == "a4") return PaperSize{210, 297};
  if (name == "a3") return PaperSize{297, 420};
  if (name == "letter") return PaperSize{215.9, 279.4};
  double w = 0;
  double h = 0;
  char rest = 0;
  if (std::sscanf(name.c_str(), "%lfx%lf%c", &w, &h, &rest) == 2 && w >= kMinPageMm && w <= kMaxPageMm &&
      h >= kMinPageMm && h <= kMaxPageMm) {
    return PaperSize{w, h};
  }
  return std::nullopt;
}

PrintSettings PrintSettingsFrom(const char* pdfFile, const char* pageSize) {
  PrintSettings settings;
  if (pdfFile != nullptr) settings.pdfFile = pdfFile;
  if (pageSize != nullptr) {
    if (const std::optional<PaperSize> paper = ParsePaperSize(pageSize)) {
      settings.pageWidthMm = paper->widthMm;
      settings.pageHeightMm = paper->heightMm;
      settings.paperGiven = true;
    }
  }
  return settings;
}

PrintSettings PrintSettingsFromEnvironment() {
  return PrintSettingsFrom(std::getenv(kPrintPdfVariable), std::getenv(kPrintPageVariable));
}

std::string PrintJobTitle(const std::string& chartFileName) {
  return std::filesystem::path(chartFileName).filename().string();
}

std::unique_ptr<ui::Printer> OpenChartPrinter(ui::OutputDevices& devices, const PrintSettings& settings,
                                              const std::string& jobTitle, std::string& error) {
  error.clear();
  if (!settings.pdfFile.empty()) {
    return devices.OpenPdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm,
                                  settings.pdfExisting);
  }
  return devices.OpenSystemPrinter(RequestFor(settings, jobTitle), error);
}

std::unique_ptr<ui::Printer> OpenLayoutPrinter(ui::OutputDevices& devices, const PrintSettings& settings) {
  if (!settings.pdfFile.empty()) {
    return devices.OpenPdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm);
  }
  if (!settings.printerName.empty() || settings.paperGiven) {
    std::string error;
    if (std::unique_ptr<ui::Printer> printer = devices.OpenSystemPrinter(RequestFor(settings, {}), error)) {
      return printer;
    }
  }
  return devices.OpenMeasuringOnlyPrinter();
}

std::unique_ptr<ui::Printer> OpenExportLayoutPrinter(ui::OutputDevices& devices,
                                                     const PrintSettings& settings) {
  if (!settings.pdfFile.empty()) {
    return devices.OpenPdfPrinter(settings.pdfFile, settings.pageWidthMm, settings.pageHeightMm);
  }
  return devices.OpenMeasuringPage();
}

PrintOutcome PrintChart(const ChartOutput& out, const PrintSettings& settings, const std::string& jobTitle) {
  std::string error;
  ui::OutputDevices* devices = out.platform.Devices();
  std::unique_ptr<ui::Printer> printer =
      devices != nullptr ? OpenChartPrinter(*devices, settings, jobTitle, error) : nullptr;
  return PrintChart(out, printer.get());
}

}  // namespace documents
