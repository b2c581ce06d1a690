#pragma once
// Where printing goes: a printer of the system (the default one unless named) on its own paper
// or on a paper asked for, or, by setting, a PDF file with pages of a given size, for machines
// without a printer and for headless runs. The window reads the setting from the environment:
// ZORVEX_PRINT_PDF names the PDF file, ZORVEX_PRINT_PAGE the paper as the command line's --paper
// takes it (A4, A3, Letter or WIDTHxHEIGHT in millimetres): the PDF's page (A4 when not given or
// not readable), or the printer's paper.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/file_replace.h"
#include "documents/print_chart.h"

namespace ui {
class OutputDevices;
class Printer;
}  // namespace ui

namespace documents {

struct PaperSize {
  double widthMm = 210;  // wider than high: landscape
  double heightMm = 297;
};

// A paper by name (A4, A3, Letter, in either case) or as "WIDTHxHEIGHT" in millimetres (10 to
// 5000); nothing for anything else.
std::optional<PaperSize> ParsePaperSize(const std::string& text);

struct PrintSettings {
  PrintSettings() = default;
  // Printing into the PDF file at pdf, on pages of the given size.
  PrintSettings(std::string pdf, double widthMm, double heightMm)
      : pdfFile(std::move(pdf)), pageWidthMm(widthMm), pageHeightMm(heightMm) {}

  std::string pdfFile;  // empty: a printer of the system
  double pageWidthMm = 210;
  double pageHeightMm = 297;
  // The page size above was asked for: the system's printer prints on it rather than on its own
  // default paper (the PDF file always takes it).
  bool paperGiven = false;
  std::string printerName;  // empty: the system's default printer
  // What a print into the PDF file does about a file already there (the command line without
  // --force keeps it).
  base::ExistingFile pdfExisting = base::ExistingFile::kReplace;
};

inline constexpr const char* kPrintPdfVariable = "ZORVEX_PRINT_PDF";
inline constexpr const char* kPrintPageVariable = "ZORVEX_PRINT_PAGE";

// The settings from the two variables' values (either may be null).
PrintSettings PrintSettingsFrom(const char* pdfFile, const char* pageSize);
PrintSettings PrintSettingsFromEnvironment();

// The job's name in the print queue: the chart document's file name without its folder
// ("noname.awh" before the first save).
std::string PrintJobTitle(const std::string& chartFileName);

// The printer of the toolkit's devices the settings name, for a print job of that title; null when
// there is none, with the message in error.
std::unique_ptr<ui::Printer> OpenChartPrinter(ui::OutputDevices& devices, const PrintSettings& settings,
                                              const std::string& jobTitle, std::string& error);

// The printer a main window keeps in the device layer for the page size and text measurement: the
// PDF printer of the settings (nothing is written unless it prints), or the printer (and paper)
// they name, or the default printer, or, without one, an A4 page that only measures. Never null.
std::unique_ptr<ui::Printer> OpenLayoutPrinter(ui::OutputDevices& devices, const PrintSettings& settings);

// The same for a run that prints nothing: the PDF printer of the settings, or the A4 page that only
// measures. The system's printers are not asked, so such a run does not load the print system, and
// what it exports does not change with the printers of the machine.
std::unique_ptr<ui::Printer> OpenExportLayoutPrinter(ui::OutputDevices& devices,
                                                     const PrintSettings& settings);

// The print command on the printer the settings name, opened for this job from the devices of the
// output's platform. Without a printer (or without devices) the user is told so and nothing else
// happens.
PrintOutcome PrintChart(const ChartOutput& out, const PrintSettings& settings, const std::string& jobTitle);

}  // namespace documents
