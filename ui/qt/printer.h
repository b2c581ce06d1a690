#pragma once
// The printer behind printing and text measurement: the system's default printer through
// QPrinter, or, by setting, a PDF file of a given page size (for headless use and tests).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/file_replace.h"
#include "ui/qt/paint_surface.h"

class QPrinter;

namespace ui::qt {

struct PrinterSettings {
  PrinterSettings() = default;
  PrinterSettings(std::string pdf, double widthMm, double heightMm)
      : pdfFile(std::move(pdf)), pageWidthMm(widthMm), pageHeightMm(heightMm) {}

  // Empty: a printer of the system. Otherwise the output goes to this PDF file, on a page of the
  // given size with the PDF printer's usual margins (10 points).
  std::string pdfFile;
  double pageWidthMm = 210;
  double pageHeightMm = 297;
  // The system's printer: by name, or the default one when empty; on this paper (wider than high
  // for landscape), or on the printer's own default paper and orientation when 0.
  std::string printerName;
  double paperWidthMm = 0;
  double paperHeightMm = 0;
  // The job's name in the queue (a system printer only: a PDF keeps no title).
  std::string jobTitle;
  base::ExistingFile existing = base::ExistingFile::kReplace;
};

class QtPrinter : public PaintSurface {
 public:
  ~QtPrinter() override;
  bool IsPdf() const { return pdf_; }
  // Ends the job; on a system printer, a job the print system did not take (the printer is gone
  // or refuses jobs) is the job's error.
  void EndDoc() override;
  std::string LastError() const override;

 protected:
  bool StartingJob(std::string& error) override;
  std::string EndingJob(bool refused, bool ended) override;

 private:
  QtPrinter(std::unique_ptr<QPrinter> printer, bool pdf, std::string name);
  friend std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings&, std::string&);

  std::unique_ptr<QPrinter> printer_;
  bool pdf_;
  std::string jobError_;
  // A PDF file is printed into a new file beside it, which replaces it when the job ends complete.
  std::string pdfFile_;
  base::ExistingFile existing_ = base::ExistingFile::kReplace;
  base::FileReplacement replacement_;
};

// The names of the system's printers.
std::vector<std::string> PrinterNames();

// The printer the settings name. Without any printer: null, and `error` holds the message to show
// (ui::kNoPrinterMessage).
std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings& settings, std::string& error);

// The printer that gives the page size and measures texts: the default printer when there is one,
// else OpenMeasuringPage's page. Never null.
std::unique_ptr<PaintSurface> OpenMeasuringPrinter();

// The A4 page of a PDF printer (its resolution and margins) that measures but never prints. It is
// made without a QPrinter, which would load Qt's print support and ask the system for its default
// printer: a run that prints nothing pays for neither.
std::unique_ptr<PaintSurface> OpenMeasuringPage();

}  // namespace ui::qt
