#include "documents/export_output.h"

#include "core/output_scope.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace documents {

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
  device.StartMeasuring();
  draw(target);
  device.StopMeasuring();
}

void MeasureChartOnPage(core::Device& device, const ChartDrawer& draw) {
  core::OutputScope scope(device, core::OutputMode::kPrinter);
  device.ResumeMeasuring();
  device.BeginPageOutput(device.Printer());
  MeasureChartExtent(device, draw, device.Printer());
}

}  // namespace documents
