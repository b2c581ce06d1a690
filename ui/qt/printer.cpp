#include "ui/qt/printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include <sys/statvfs.h>

#include "ui/qt/print_system.h"

namespace ui::qt {
namespace {

constexpr double kTwipsPerInch = 1440;
// The resolution of a high-resolution PDF printer, which the measuring page has too.
constexpr int kPdfPrinterDpi = 1200;
// No paper is larger than this; it bounds a bad page size.
constexpr double kMaxPageMm = 5000;

// The PDF goes to a file of the printer's own (the new file beside the target) when a job starts;
// until then it has none, so a printer that only measures writes nothing.
std::unique_ptr<QPrinter> PdfPrinter(double widthMm, double heightMm) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  const auto side = [](double mm, double fallback) { return mm >= 10 && mm <= kMaxPageMm ? mm : fallback; };
  printer->setPageSize(QPageSize(QSizeF(side(widthMm, 210), side(heightMm, 297)), QPageSize::Millimeter));
  printer->setCreator(QStringLiteral("Zorvex"));
  return printer;
}

// The paper of a print job: the one asked for, or the printer's own. QPrinter starts with the
// locale's paper and keeps it on a printer that takes it, so the printer's is set explicitly.
void SetPaper(QPrinter& printer, const QPrinterInfo& info, const PrinterSettings& settings) {
  const double w = settings.paperWidthMm;
  const double h = settings.paperHeightMm;
  if (w > 0 && h > 0) {
    printer.setPageSize(QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter));
    printer.setPageOrientation(w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
    return;
  }
  const QPageSize paper = info.defaultPageSize();
  if (paper.isValid()) printer.setPageSize(paper);
  printer.setPageOrientation(PrinterDefaultsToLandscape(info.printerName().toStdString())
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
}

// Qt's PDF engine does not tell a write that failed (a full disk): the file is complete only when its
// last line is %%EOF and the cross-reference table is where its trailer says.
bool CompletePdf(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  constexpr std::streamoff kTail = 64;
  if (!in || size < kTail) return false;
  std::string tail(kTail, '\0');
  in.seekg(size - kTail);
  if (!in.read(tail.data(), kTail)) return false;
  const std::string_view t(tail);
  const size_t mark = t.rfind("startxref");
  if (mark == std::string_view::npos || t.find("%%EOF", mark) == std::string_view::npos) return false;
  const long long offset = std::atoll(tail.c_str() + mark + 9);
  if (offset <= 0 || offset >= size - kTail + static_cast<std::streamoff>(mark)) return false;
  std::string xref(4, '\0');
  in.seekg(offset);
  return in.read(xref.data(), 4) && xref == "xref";
}

// The file error of a PDF that did not get written whole: a full disk, or the device's failure.
int IncompletePdfError(const std::string& path) {
  struct statvfs space {};
  if (::statvfs(path.c_str(), &space) == 0 && space.f_bavail == 0) return base::kErrDiskFull;
  return base::kErrDeviceIo;
}

// The PDF printer's page without the printer: a PDF writer at the printer's resolution, whose
// page layout is a PDF printer's (the same 10 points of margin), into memory it never fills.
class MeasuringPage final : public PaintSurface {
 public:
  MeasuringPage() : PaintSurface(false), writer_(&buffer_) {
    writer_.setResolution(kPdfPrinterDpi);
    writer_.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    const int dpiX = std::max(1, writer_.logicalDpiX());
    const int dpiY = std::max(1, writer_.logicalDpiY());
    Bind(&writer_, kTwipsPerInch / dpiX, kTwipsPerInch / dpiY);
  }
  ~MeasuringPage() override { EndPainting(); }

 protected:
  bool StartingJob(std::string& error) override {
    error = kNoPrinterMessage;
    return false;
  }

 private:
  QBuffer buffer_;
  QPdfWriter writer_;
};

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

void QtPrinter::EndDoc() {
  const bool printing = !pdf_ && PaintSurface::LastError().empty();
  PaintSurface::EndDoc();
  jobError_.clear();
  if (!printing) return;
  // Qt hands the job to the print system when painting ends and keeps no result; the print
  // system's own last error is that hand-over's.
  const std::string refusal = PrintSystemLastError();
  if (!refusal.empty()) jobError_ = "ﾌﾟﾘﾝﾀに出力できません。: " + DeviceName() + " (" + refusal + ")";
}

std::string QtPrinter::LastError() const {
  return jobError_.empty() ? PaintSurface::LastError() : jobError_;
}

bool QtPrinter::StartingJob(std::string& error) {
  if (pdfFile_.empty()) return true;
  if (const base::FileError failure = replacement_.Open(pdfFile_, existing_)) {
    error = base::FileErrorMessage(failure.number);
    return false;
  }
  printer_->setOutputFileName(QString::fromStdString(replacement_.TemporaryPath()));
  return true;
}

std::string QtPrinter::EndingJob(bool refused, bool ended) {
  if (!replacement_.IsOpen()) return {};
  if (refused) {
    replacement_.Discard();
    return {};
  }
  const std::string temp = replacement_.TemporaryPath();
  if (!ended || !CompletePdf(temp)) {
    const int number = IncompletePdfError(temp);
    replacement_.Discard();
    return base::FileErrorMessage(number);
  }
  if (const base::FileError failure = replacement_.Commit()) return base::FileErrorMessage(failure.number);
  return {};
}

std::unique_ptr<QtPrinter> OpenPrinter(const PrinterSettings& settings, std::string& error) {
  error.clear();
  if (!settings.pdfFile.empty()) {
    auto printer = std::unique_ptr<QtPrinter>(
        new QtPrinter(PdfPrinter(settings.pageWidthMm, settings.pageHeightMm), true, settings.pdfFile));
    printer->pdfFile_ = settings.pdfFile;
    printer->existing_ = settings.existing;
    return printer;
  }
  const QPrinterInfo info = settings.printerName.empty()
                                ? QPrinterInfo::defaultPrinter()
                                : QPrinterInfo::printerInfo(QString::fromStdString(settings.printerName));
  if (info.isNull()) {
    error = kNoPrinterMessage;
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) {
    error = kNoPrinterMessage;
    return nullptr;
  }
  SetPaper(*printer, info, settings);
  if (!settings.jobTitle.empty()) printer->setDocName(QString::fromStdString(settings.jobTitle));
  return std::unique_ptr<QtPrinter>(
      new QtPrinter(std::move(printer), false, info.printerName().toStdString()));
}

std::unique_ptr<PaintSurface> OpenMeasuringPrinter() {
  std::string error;
  if (std::unique_ptr<QtPrinter> printer = OpenPrinter({}, error)) return printer;
  return OpenMeasuringPage();
}

std::unique_ptr<PaintSurface> OpenMeasuringPage() {
  return std::make_unique<MeasuringPage>();
}

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

}  // namespace ui::qt
