#pragma once
// Printing a chart at its true size: chart millimetres are millimetres on the printer page, with
// no scaling to fit, and a chart that would leave the printable area is refused.
#include "documents/export_output.h"

namespace ui {
class Printer;
}

namespace documents {

enum class PrintOutcome {
  kPrinted,
  kDeclined,   // the user answered No
  kNoPrinter,  // there is no printer to print on
  kOffPage,    // the chart leaves the printable area
  kFailed,     // the print job failed (its error has been shown)
};

// The page check on the measured extent box: inside the page of the given size in millimetres,
// touching an edge exactly counts as inside.
bool ChartFitsPage(const core::Device& device, float pageWidth, float pageHeight);

// The print command (mnuFilePrint): asks, measures the chart, checks it against the page, then
// draws it on the printer (OutputMode::kPrinter) and ends the job. The extent box afterwards holds the
// measured extent; the device's mode and mapping are as before. A null printer (none installed)
// gets its message and nothing else happens.
PrintOutcome PrintChart(const ChartOutput& out, ui::Printer* printer);

}  // namespace documents
