#pragma once
// What the programs draw on besides their windows, from the window toolkit: printers, picture
// files, the surfaces of windows nobody sees, and the fonts those measure with. A program's main
// makes the toolkit's devices (ui/qt/output_devices.h) and hands them down; the print and export
// commands and the command line reach the toolkit only through here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "ui/printer.h"
#include "ui/surface.h"

namespace ui {

enum class PictureFormat { kSvg, kPdf, kPng };

struct PictureRequest {
  PictureFormat format = PictureFormat::kSvg;
  double widthMm = 0;
  double heightMm = 0;
  double dpi = 300;  // PNG only: pixels per inch
  // PNG only: the most pixels painted at once (a band of the picture's rows).
  int bandPixels = 1 << 17;
};

// A print job on one of the system's printers.
struct PrinterRequest {
  std::string name;  // empty: the system's default printer
  // The paper in millimetres, wider than high for landscape; 0: the printer's own default paper
  // and orientation.
  double paperWidthMm = 0;
  double paperHeightMm = 0;
  std::string jobTitle;  // what the queue shows for the job
};

// The most pixels a PNG may have on one side.
inline constexpr int kMaxPictureSide = 16384;

// Why RenderPicture made no picture, in the words of the programs' other export messages.
inline constexpr const char* kPictureSizeMessage = "ｸﾞﾗﾌの大きさが範囲外のため、出力できません。";
inline constexpr const char* kPictureEncodingMessage = "ｸﾞﾗﾌを画像に変換できませんでした。";

class OutputDevices {
 public:
  virtual ~OutputDevices() = default;

  // The system's printer the request names, on its paper; null when the system has no such
  // printer (error then holds the message).
  virtual std::unique_ptr<Printer> OpenSystemPrinter(const PrinterRequest& request, std::string& error) = 0;
  // The names of the system's printers.
  virtual std::vector<std::string> PrinterNames() = 0;
  // A printer that prints into the PDF file at path (not empty) with pages of the given size and
  // the usual margins. The file is replaced as base::ReplaceFile replaces one, when the job ends
  // complete (with kKeep only under a name still free then); a job that fails leaves the old file
  // as it was, and LastError says why.
  virtual std::unique_ptr<Printer> OpenPdfPrinter(
      const std::string& path, double pageWidthMm, double pageHeightMm,
      base::ExistingFile existing = base::ExistingFile::kReplace) = 0;
  // The printer that gives the page size and measures texts when nothing is printed: the default
  // printer, or an A4 PDF printer that never prints when the system has none. Never null.
  virtual std::unique_ptr<Printer> OpenMeasuringOnlyPrinter() = 0;
  // The A4 page that OpenMeasuringOnlyPrinter gives when the system has no printer, whatever
  // printers it has: for a run that prints nothing, which then neither asks the print system nor
  // lays the chart out on a printer's paper. Never null.
  virtual std::unique_ptr<Printer> OpenMeasuringPage() = 0;

  // Paints a picture of the given size and encodes it: draw receives a surface whose scale is the
  // whole picture in twips (1440 to the inch at the picture's true size). An SVG declares its size
  // in millimetres, a PDF has one page of that size without margins, a PNG is widthMm / 25.4 x dpi
  // pixels on a white ground and carries its resolution. Returns false with a reason when the size
  // is unusable or the encoding fails.
  virtual bool RenderPicture(const PictureRequest& request, const std::function<void(Printer& surface)>& draw,
                             std::vector<uint8_t>& bytes, std::string& error) = 0;

  // The surface of a window that is never shown, of the given size in twips: scale, fonts and
  // text measures are those of a shown window's surface, but nothing is painted.
  virtual std::unique_ptr<Surface> CreateUnshownWindowSurface(double widthTwips, double heightTwips,
                                                              double twipsPerPixelX,
                                                              double twipsPerPixelY) = 0;
  // The installed font families that the font table can use (the faces charts name and their
  // stand-ins), in the order the system lists them.
  virtual std::vector<std::string> InstalledFontNames() = 0;
};

}  // namespace ui
