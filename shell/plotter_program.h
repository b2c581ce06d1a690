#pragma once
// A plotter as its program runs it: the main window over the chart state, with the print job's
// printer, the layout printer and the clipboard the program's main hands in. The same for both
// plotters; only the state and the window differ.
//
//   using RondaxProgram = shell::PlotterProgram<polar::RondaxState, polar::frmRondax>;
//   auto window = std::make_unique<RondaxProgram>(platform, devices, CreateClipboard(), commandLine);
#include <memory>
#include <string>
#include <utility>

#include "documents/print_settings.h"
#include "ui/clipboard.h"
#include "ui/output_devices.h"
#include "ui/platform.h"
#include "ui/printer.h"

namespace shell {

// The arguments after the program name as one text, as the classic command line gave them.
std::string JoinedArguments(int argc, char** argv);

// What the main window works on; a base of the program's window so that it is made before the
// window and ends after it. Printing goes to the default printer, or to a PDF file when the
// environment names one.
template <class State>
struct PlotterRun {
  PlotterRun(ui::OutputDevices& devices, std::unique_ptr<ui::Clipboard> systemClipboard)
      : settings(documents::PrintSettingsFromEnvironment()),
        printer(documents::OpenLayoutPrinter(devices, settings)),
        clipboard(std::move(systemClipboard)),
        state(printer.get()) {
    state.openPrinter = [this, &devices](const std::string& jobTitle) {
      std::string error;
      return documents::OpenChartPrinter(devices, settings, jobTitle, error);
    };
    state.clipboard = clipboard.get();
  }
  PlotterRun(const PlotterRun&) = delete;
  PlotterRun& operator=(const PlotterRun&) = delete;

  documents::PrintSettings settings;
  std::unique_ptr<ui::Printer> printer;
  std::unique_ptr<ui::Clipboard> clipboard;
  State state;
};

// The program's main window: Window is made from the platform, the state and the command line.
template <class State, class Window>
class PlotterProgram : private PlotterRun<State>, public Window {
 public:
  PlotterProgram(ui::Platform& platform, ui::OutputDevices& devices,
                 std::unique_ptr<ui::Clipboard> systemClipboard, std::string commandLine)
      : PlotterRun<State>(devices, std::move(systemClipboard)),
        Window(platform, PlotterRun<State>::state, std::move(commandLine)) {}
};

}  // namespace shell
