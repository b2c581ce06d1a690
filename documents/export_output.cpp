#include "documents/export_output.h"

#include "ui/message_box.h"
#include "ui/platform.h"

namespace documents {

DeviceOutputScope::DeviceOutputScope(core::Device& device)
    : device_(device),
      outputMode_(device.OutputMode),
      measuring_(device.Measuring),
      x0_(device.X0),
      y0_(device.Y0),
      ww_(device.WW),
      wh_(device.WH),
      dx0_(device.DX0),
      dy0_(device.DY0),
      dw_(device.DW),
      dh_(device.DH),
      pageWidth_(device.PageWidth),
      pageHeight_(device.PageHeight),
      printer_(device.Printer),
      printerPixelSize_(device.PrinterPixelSize),
      metafile_(device.Metafile),
      recordFile_(device.RecordFile) {}

DeviceOutputScope::~DeviceOutputScope() {
  device_.OutputMode = outputMode_;
  device_.Measuring = measuring_;
  device_.X0 = x0_;
  device_.Y0 = y0_;
  device_.WW = ww_;
  device_.WH = wh_;
  device_.DX0 = dx0_;
  device_.DY0 = dy0_;
  device_.DW = dw_;
  device_.DH = dh_;
  device_.PageWidth = pageWidth_;
  device_.PageHeight = pageHeight_;
  device_.Printer = printer_;
  device_.PrinterPixelSize = printerPixelSize_;
  device_.Metafile = metafile_;
  device_.RecordFile = recordFile_;
}

BusyPointer::BusyPointer(ui::Platform& platform) : platform_(platform) {
  platform_.SetMousePointer(ui::kPointerHourglass);
}

BusyPointer::~BusyPointer() {
  platform_.SetMousePointer(ui::kPointerDefault);
}

void Beep(ui::Platform& platform, int count) {
  for (int i = 0; i < count; ++i) platform.Beep();
}

void MeasureChartExtent(core::Device& device, const ChartDrawer& draw, ui::Surface* target) {
  device.Measuring = true;
  device.ResetExtent();
  draw(target);
  device.Measuring = false;
}

void MeasureChartOnPage(core::Device& device, const ChartDrawer& draw) {
  DeviceOutputScope scope(device);
  device.OutputMode = 1;
  device.Measuring = true;
  device.BeginOutput(device.Printer);
  device.SetWorldWindow(0, 0, device.PageWidth, device.PageHeight);
  MeasureChartExtent(device, draw, device.Printer);
}

}  // namespace documents
