#pragma once
// What the command line asks of a plotter: its main window, run without a screen. Each plotter
// makes one of these around its own window and chart state; the command line drives it as a user
// would drive the window (start it with a document, or New), so a chart loaded, made, redrawn or
// exported here is exactly the window's.
#include <memory>
#include <string>

#include "base/file_replace.h"
#include "chart/legend_settings.h"
#include "chart/standard_lines.h"
#include "core/data_state.h"
#include "documents/export_output.h"

namespace ui {
class Platform;
class Printer;
}  // namespace ui

namespace shell {

class BatchChart {
 public:
  virtual ~BatchChart() = default;

  // Starts the window with the document on its command line; true when it holds the chart
  // afterwards (the window has reported why not).
  virtual bool Open(const std::string& path) = 0;
  // Starts the window and runs New with the new-chart dialog filled from the defaults file at
  // defaultsPath (the dialog's built-in values where it gives none; an empty path reads nothing)
  // and closed with OK. True when a chart was made (the dialog's checks have reported why not).
  virtual bool New(const std::string& defaultsPath) = 0;

  // The chart's traces and legend, for the data and legend commands.
  virtual core::DataState Data() = 0;
  virtual chart::LegendSettings& Legend() = 0;
  // The chart's standard lines, for the reference masks and the mask check.
  virtual chart::StandardLineTable& StandardLines() = 0;
  // The window's redraw after a change (the extent box of the exports is the one it leaves).
  virtual void Redraw() = 0;
  // Writes the chart document (the window's save, without its question); with kKeep a file under
  // the name is never replaced, even one that appears meanwhile.
  virtual bool Save(const std::string& path, base::ExistingFile existing) = 0;
  // The device, the chart drawer and the window's surface, for printing and the exports.
  virtual documents::ChartOutput Output() = 0;
};

}  // namespace shell
