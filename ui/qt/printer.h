#pragma once
// The printer behind printing and text measurement: the system's default printer through
// QPrinter, or, by setting, a PDF file of a given page size (for headless use and tests).
#include <memory>
#include <string>

#include "base/file_replace.h"
#include "ui/qt/paint_surface.h"

class QPrinter;

namespace ui::qt {

struct PrinterSettings {
  // Empty: the system's default printer. Otherwise the output goes to this PDF file, on a page
  // of the given size with the PDF printer's usual margins (10 points).
  std::string pdfFile;
  double pageWidthMm = 210;
  double pageHeightMm = 297;
  base::ExistingFile existing = base::ExistingFile::kReplace;
};

class QtPrinter : public PaintSurface {
 public:
  ~QtPrinter() override;
  bool IsPdf() const { return pdf_; }

 protected:
  bool StartingJob(std::string& error) override;
  std::string EndingJob(bool refused, bool ended) override;

 private:
  QtPrinter(std::unique_ptr<QPrinter> printer, bool pdf, std::string name);
  friend std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings&, std::string&);
  friend std::unique_ptr<QtPrinter> OpenMeasuringPrinter();

  std::unique_ptr<QPrinter> printer_;
  bool pdf_;
  // A PDF file is printed into a new file beside it, which replaces it when the job ends complete.
  std::string pdfFile_;
  base::ExistingFile existing_ = base::ExistingFile::kReplace;
  base::FileReplacement replacement_;
};

// The printer the settings name. Without any printer: null, and `error` holds the message to show
// (ui::kNoPrinterMessage).
std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings& settings, std::string& error);

// The printer that gives the page size and measures texts: the default printer when there is one,
// else a PDF printer of A4 without an output file, which measures but never prints. Never null.
std::unique_ptr<QtPrinter> OpenMeasuringPrinter();

}  // namespace ui::qt
