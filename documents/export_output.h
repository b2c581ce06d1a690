#pragma once
// What every print and export command needs: the device layer, the chart drawer of the plotter
// (DrawPolarChart or DrawRectChart wrapped with the chart state), and the main window's surface.
// The commands know nothing of which plotter they serve.
#include <functional>

#include "core/device.h"
#include "ui/surface.h"

namespace ui {
class Platform;
}

namespace documents {

// Draws the whole chart through the device layer. The target is the surface of output mode 0 (and
// of text measuring there); in the other modes the device draws where it points itself.
using ChartDrawer = std::function<void(ui::Surface* target)>;

struct ChartOutput {
  ui::Platform& platform;
  core::Device& device;
  ChartDrawer draw;
  // The main window's drawing surface: the target of measuring passes in output mode 0. May be
  // null where there is no window (the command line).
  ui::Surface* window = nullptr;
};

// Keeps the device's output mode, mapping, page size and targets for the length of one print or
// export and puts them back afterwards, so that the main window's view mapping (and the page of
// its own printer) survive the command. The extent box is not touched: a print leaves the extent
// it measured.
class DeviceOutputScope {
 public:
  explicit DeviceOutputScope(core::Device& device);
  ~DeviceOutputScope();
  DeviceOutputScope(const DeviceOutputScope&) = delete;
  DeviceOutputScope& operator=(const DeviceOutputScope&) = delete;

 private:
  core::Device& device_;
  int16_t outputMode_;
  bool measuring_;
  float x0_, y0_, ww_, wh_;
  float dx0_, dy0_, dw_, dh_;
  float pageWidth_, pageHeight_;
  ui::Surface* printer_;
  float printerPixelSize_;
  ui::MetafileDC* metafile_;
  std::ostream* recordFile_;
};

// Shows the hourglass for the length of a command; the arrow comes back on every way out.
class BusyPointer {
 public:
  explicit BusyPointer(ui::Platform& platform);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  ui::Platform& platform_;
};

// Beeps count times (error messages are preceded by beeps).
void Beep(ui::Platform& platform, int count);

// A measuring pass in the device's current mode and mapping: the extent box is reset and grows to
// the chart's extent in page millimetres; nothing is drawn.
void MeasureChartExtent(core::Device& device, const ChartDrawer& draw, ui::Surface* target);

// A measuring pass on the printer page (output mode 1 on the device's printer, world window = the
// page), for callers that have no window to measure on, such as the command line. The device's
// mode and mapping are as before afterwards; the extent box holds the chart's extent.
void MeasureChartOnPage(core::Device& device, const ChartDrawer& draw);

}  // namespace documents
