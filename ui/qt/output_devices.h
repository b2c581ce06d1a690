#pragma once
// Printers and picture files for code outside ui/qt, with no Qt in its headers: the print and
// export commands and the command line reach Qt's printing, PDF, SVG and PNG output through here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/printer.h"

namespace ui::qt {

// Makes the application object that painting needs (fonts, printers, images) when there is none
// yet, and registers the font stand-ins. For the command line and tests; a program with windows
// has made its own before. Set QT_QPA_PLATFORM=offscreen to run without a display.
void EnsureGuiApplication();

// The system's default printer; null when the system has none (error then holds the message).
std::unique_ptr<ui::Printer> OpenDefaultPrinter(std::string& error);
// A printer that prints into a PDF file with pages of the given size (and the usual margins); the
// file is made when something is printed. Null for an empty path.
std::unique_ptr<ui::Printer> OpenPdfPrinter(const std::string& path, double pageWidthMm, double pageHeightMm);
// The printer that gives the page size and measures texts when nothing is printed: the default
// printer, or an A4 PDF printer that never prints when the system has none. Never null.
std::unique_ptr<ui::Printer> OpenMeasuringOnlyPrinter();

enum class PictureFormat { kSvg, kPdf, kPng };

struct PictureRequest {
  PictureFormat format = PictureFormat::kSvg;
  double widthMm = 0;
  double heightMm = 0;
  double dpi = 300;  // PNG only: pixels per inch
  // PNG only: the most pixels painted at once (a band of the picture's rows).
  int bandPixels = 1 << 17;
};

// The most pixels a PNG may have on one side.
inline constexpr int kMaxPictureSide = 16384;

// Paints a picture of the given size and encodes it: draw receives a surface whose scale is the
// whole picture in twips (1440 to the inch at the picture's true size). An SVG declares its size in
// millimetres, a PDF has one page of that size without margins, a PNG is widthMm / 25.4 x dpi
// pixels on a white ground and carries its resolution. Returns false with a reason when the size
// is unusable or the encoding fails.
bool RenderPicture(const PictureRequest& request, const std::function<void(ui::Printer& surface)>& draw,
                   std::vector<uint8_t>& bytes, std::string& error);

}  // namespace ui::qt
