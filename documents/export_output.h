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

// Draws the whole chart through the device layer. The target is the surface of OutputMode::kSurface
// (and of text measuring there); in the other modes the device draws where it points itself.
using ChartDrawer = std::function<void(ui::Surface* target)>;

struct ChartOutput {
  ui::Platform& platform;
  core::Device& device;
  ChartDrawer draw;
  // The main window's drawing surface: the target of measuring passes in OutputMode::kSurface. May be
  // null where there is no window (the command line).
  ui::Surface* window = nullptr;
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

// A measuring pass on the printer page (OutputMode::kPrinter on the device's printer, world window = the
// page), for callers that have no window to measure on, such as the command line. The device's
// mode and mapping are as before afterwards; the extent box holds the chart's extent.
void MeasureChartOnPage(core::Device& device, const ChartDrawer& draw);

}  // namespace documents
