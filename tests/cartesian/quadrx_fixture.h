#pragma once
// A headless Quadrx run for the window and dialog tests: the scripted platform, an A4-landscape
// recording printer, the chart state with its font table, and a private folder for files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cartesian/quadrx_state.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/recording_surface.h"

namespace cartesian::testing {

inline constexpr double kTwipsPerMm = 56.69;

using test_support::ReadAll;
using test_support::TempDir;

struct QuadrxRun {
  ui::HeadlessPlatform platform;
  ui::RecordingSurface printer{277 * kTwipsPerMm, 190 * kTwipsPerMm};
  QuadrxState state{&printer};
  TempDir dir;

  QuadrxRun() {
    platform.SetFonts({"ＭＳ 明朝", "ＭＳ ゴシック", "Arial"});
    state.device.BuildFontList(platform.InstalledFontNames());
    state.defaultsPath = dir.File("QUADRX.INI");
  }
};

}  // namespace cartesian::testing

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cartesian/frm_quadrx.h"
#include "documents/print_chart.h"
#include "tests/cartesian/quadrx_traits.h"
#include "tests/support/user.h"
#include "ui/clipboard.h"

namespace cartesian::testing {

// The printer of one print job: what it recorded is left in kept when the job ends.
class JobPrinter : public ui::RecordingSurface {
 public:
  explicit JobPrinter(ui::RecordingSurface& kept)
      : RecordingSurface(kept.ScaleWidth(), kept.ScaleHeight()), kept_(kept) {}
  JobPrinter(const JobPrinter&) = delete;
  JobPrinter& operator=(const JobPrinter&) = delete;
  ~JobPrinter() override { kept_ = *this; }

 private:
  ui::RecordingSurface& kept_;
};

// Quadrx's main window headless (tests/support/plotter_window.h): windows draw on recording
// surfaces, the printer of a print job is a recording one of the same page, the clipboard the
// program's own.
struct QuadrxWindowRun : test_support::PlotterRun<QuadrxTraits> {
  ui::RecordingSurface jobPrinter{printer.ScaleWidth(), printer.ScaleHeight()};
  ui::MemoryClipboard clipboard;

  // Starts the program with this command line (in a window nobody will see, as the command line's).
  void Start(const std::string& commandLine = {}, bool neverShown = false) {
    state->openPrinter = [this](const std::string& /*jobTitle*/) {
      return std::unique_ptr<ui::Printer>(std::make_unique<JobPrinter>(jobPrinter));
    };
    state->clipboard = &clipboard;
    PlotterRun::Start(commandLine, neverShown);
  }
};

// Every coordinate a surface was given is a finite number.
inline bool AllFinite(const std::vector<ui::RecordedOp>& ops) {
  for (const ui::RecordedOp& op : ops) {
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.fontSize}) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

}  // namespace cartesian::testing
