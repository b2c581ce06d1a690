#pragma once
// Output devices that stand in for the toolkit's in the tests that need no Qt: printers are
// recording surfaces of the page asked for, a picture is a few bytes that name its request, the
// surfaces of unshown windows are recording surfaces, and every request is written down.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/output_devices.h"
#include "ui/recording_surface.h"

namespace documents::testing {

class StandInDevices : public ui::OutputDevices {
 public:
  static constexpr double kTwipsPerMm = 1440 / 25.4;

  // Whether the system has a printer.
  bool hasDefaultPrinter = false;
  // The printers opened, in order: "default", "measuring", "page", or "pdf PATH WIDTHxHEIGHT".
  std::vector<std::string> opened;
  std::vector<ui::PictureRequest> pictures;
  // What the unshown window surfaces were asked for: width, height, twips per pixel.
  std::vector<std::vector<double>> surfaces;
  std::vector<std::string> fonts;

  // The system's printers besides the default one.
  std::vector<std::string> printers;
  // The requests of OpenSystemPrinter, in order.
  std::vector<ui::PrinterRequest> printerRequests;

  std::unique_ptr<ui::Printer> OpenSystemPrinter(const ui::PrinterRequest& request,
                                                 std::string& error) override {
    opened.push_back(request.name.empty() ? "default" : "printer " + request.name);
    printerRequests.push_back(request);
    const bool known = request.name.empty()
                           ? hasDefaultPrinter
                           : std::find(printers.begin(), printers.end(), request.name) != printers.end();
    if (!known) {
      error = ui::kNoPrinterMessage;
      return nullptr;
    }
    if (request.paperWidthMm > 0 && request.paperHeightMm > 0) {
      return Page(request.paperWidthMm, request.paperHeightMm);
    }
    return Page(210, 297);
  }
  std::vector<std::string> PrinterNames() override { return printers; }
  std::unique_ptr<ui::Printer> OpenPdfPrinter(const std::string& path, double pageWidthMm,
                                              double pageHeightMm, base::ExistingFile /*existing*/) override {
    opened.push_back("pdf " + path + " " + Number(pageWidthMm) + "x" + Number(pageHeightMm));
    return path.empty() ? nullptr : Page(pageWidthMm, pageHeightMm);
  }
  std::unique_ptr<ui::Printer> OpenMeasuringOnlyPrinter() override {
    opened.push_back("measuring");
    return Page(210, 297);
  }
  std::unique_ptr<ui::Printer> OpenMeasuringPage() override {
    opened.push_back("page");
    return Page(210, 297);
  }
  bool RenderPicture(const ui::PictureRequest& request, const std::function<void(ui::Printer& surface)>& draw,
                     std::vector<uint8_t>& bytes, std::string& /*error*/) override {
    pictures.push_back(request);
    ui::RecordingSurface picture(request.widthMm * kTwipsPerMm, request.heightMm * kTwipsPerMm);
    draw(picture);
    const std::string text = "picture " + Number(request.widthMm) + "x" + Number(request.heightMm);
    bytes.assign(text.begin(), text.end());
    return true;
  }
  std::unique_ptr<ui::Surface> CreateUnshownWindowSurface(double widthTwips, double heightTwips,
                                                          double twipsPerPixelX,
                                                          double twipsPerPixelY) override {
    surfaces.push_back({widthTwips, heightTwips, twipsPerPixelX, twipsPerPixelY});
    return std::make_unique<ui::RecordingSurface>(widthTwips, heightTwips, twipsPerPixelX, twipsPerPixelY);
  }
  std::vector<std::string> InstalledFontNames() override { return fonts; }

 private:
  static std::unique_ptr<ui::Printer> Page(double widthMm, double heightMm) {
    return std::make_unique<ui::RecordingSurface>(widthMm * kTwipsPerMm, heightMm * kTwipsPerMm);
  }
  static std::string Number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
};

}  // namespace documents::testing
