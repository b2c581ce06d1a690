#pragma once
// The Qt toolkit's printers, pictures, unshown window surfaces and fonts behind ui::OutputDevices,
// for the programs' mains to hand down. Qt's printing, PDF, SVG and PNG output is reached from
// outside ui/qt only through that interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/output_devices.h"

namespace ui::qt {

// Makes the application object that painting needs (fonts, printers, images) when there is none
// yet, and registers the font stand-ins. For the command line and tests; a program with windows
// has made its own before. Set QT_QPA_PLATFORM=offscreen to run without a display.
void EnsureGuiApplication();

// RenderPicture of ui::OutputDevices, painted by Qt.
bool RenderPicture(const ui::PictureRequest& request, const std::function<void(ui::Printer& surface)>& draw,
                   std::vector<uint8_t>& bytes, std::string& error);

// Needs the application object (RunProgram's, or EnsureGuiApplication's) while it is used.
class QtOutputDevices final : public ui::OutputDevices {
 public:
  std::unique_ptr<ui::Printer> OpenSystemPrinter(const ui::PrinterRequest& request,
                                                 std::string& error) override;
  std::vector<std::string> PrinterNames() override;
  std::unique_ptr<ui::Printer> OpenPdfPrinter(
      const std::string& path, double pageWidthMm, double pageHeightMm,
      base::ExistingFile existing = base::ExistingFile::kReplace) override;
  std::unique_ptr<ui::Printer> OpenMeasuringOnlyPrinter() override;
  std::unique_ptr<ui::Printer> OpenMeasuringPage() override;
  bool RenderPicture(const ui::PictureRequest& request, const std::function<void(ui::Printer& surface)>& draw,
                     std::vector<uint8_t>& bytes, std::string& error) override;
  // The image surface of window_surface.h that paints nothing.
  std::unique_ptr<ui::Surface> CreateUnshownWindowSurface(double widthTwips, double heightTwips,
                                                          double twipsPerPixelX,
                                                          double twipsPerPixelY) override;
  std::vector<std::string> InstalledFontNames() override;
};

}  // namespace ui::qt
