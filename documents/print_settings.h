#pragma once
// Where printing goes: the system's default printer, or, by setting, a PDF file with pages of a
// given size, for machines without a printer and for headless runs. The setting is read from the
// environment: ZORVEX_PRINT_PDF names the PDF file, ZORVEX_PRINT_PAGE its page size in millimetres
// as "WIDTHxHEIGHT" (A4, 210x297, when not given or not readable).
#include <memory>
#include <string>

#include "base/file_replace.h"
#include "documents/print_chart.h"

namespace ui {
class OutputDevices;
class Printer;
}  // namespace ui

namespace documents {

struct PrintSettings {
  std::string pdfFile;  // empty: the system's default printer
  double pageWidthMm = 210;
  double pageHeightMm = 297;
  // What a print into the PDF file does about a file already there (the command line without
  // --force keeps it).
  base::ExistingFile pdfExisting = base::ExistingFile::kReplace;
};

inline constexpr const char* kPrintPdfVariable = "ZORVEX_PRINT_PDF";
inline constexpr const char* kPrintPageVariable = "ZORVEX_PRINT_PAGE";

// The settings from the two variables' values (either may be null).
PrintSettings PrintSettingsFrom(const char* pdfFile, const char* pageSize);
PrintSettings PrintSettingsFromEnvironment();

// The printer of the toolkit's devices the settings name, for a print job; null when there is
// none, with the message in error.
std::unique_ptr<ui::Printer> OpenChartPrinter(ui::OutputDevices& devices, const PrintSettings& settings,
                                              std::string& error);

// The printer a main window keeps in the device layer for the page size and text measurement: the
// PDF printer of the settings (nothing is written unless it prints), or the default printer, or,
// without one, an A4 page that only measures. Never null.
std::unique_ptr<ui::Printer> OpenLayoutPrinter(ui::OutputDevices& devices, const PrintSettings& settings);

// The print command on the printer the settings name, opened for this job from the devices of the
// output's platform. Without a printer (or without devices) the user is told so and nothing else
// happens.
PrintOutcome PrintChart(const ChartOutput& out, const PrintSettings& settings);

}  // namespace documents
