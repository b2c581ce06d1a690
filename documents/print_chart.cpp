#include "documents/print_chart.h"

#include "core/output_scope.h"
#include "documents/export_messages.h"
#include "documents/export_window.h"
#include "ui/platform.h"
#include "ui/printer.h"

namespace documents {

bool ChartFitsPage(const core::Device& device, float pageWidth, float pageHeight) {
  const core::ExtentBox& box = device.Extent();
  return !(box.xmin < 0 || box.xmax > pageWidth || box.ymin < 0 || box.ymax > pageHeight);
}

PrintOutcome PrintChart(const ChartOutput& out, ui::Printer* printer) {
  ui::Platform& platform = out.platform;
  core::Device& device = out.device;
  if (printer == nullptr) {
    Beep(platform, kErrorBeeps);
    platform.MsgBox(ui::kNoPrinterMessage, ui::kMbIconExclamation, ui::kNoPrinterTitle);
    return PrintOutcome::kNoPrinter;
  }
  if (platform.MsgBox(kPrintQuestion.text, kPrintQuestion.flags, kPrintQuestion.title) != ui::kIdYes) {
    return PrintOutcome::kDeclined;
  }

  core::OutputScope scope(device, *printer);
  {
    BusyPointer busy(platform);
    // The page this printer prints on, as BeginOutput takes it.
    const auto pageWidth = static_cast<float>(printer->ScaleWidth() / kTwipsPerMm);
    const auto pageHeight = static_cast<float>(printer->ScaleHeight() / kTwipsPerMm);

    if (out.window != nullptr) {
      core::OutputScope onWindow(device, core::OutputMode::kSurface);
      MeasureChartExtent(device, out.draw, out.window);
    } else {
      MeasureChartOnPage(device, out.draw);
    }
    if (!ChartFitsPage(device, pageWidth, pageHeight)) {
      Beep(platform, kOffPageBeeps);
      platform.MsgBox(kOffPageMessage.text, kOffPageMessage.flags, kOffPageMessage.title);
      return PrintOutcome::kOffPage;
    }

    device.BeginPageOutput(out.window);
    out.draw(out.window);
    printer->EndDoc();
  }
  const std::string error = printer->LastError();
  if (!error.empty()) {
    Beep(platform, kErrorBeeps);
    platform.MsgBox(std::string(kPrintFailed.text) + "\r\n" + error, kPrintFailed.flags, kPrintFailed.title);
    return PrintOutcome::kFailed;
  }
  return PrintOutcome::kPrinted;
}

}  // namespace documents
