#pragma once
// Either plotter's main window, driven headless: a traits struct per plotter (tests/polar/
// rondax_traits.h, tests/cartesian/quadrx_traits.h) names what differs (the window, its state and
// new-chart dialog, captions, the document extension, the page, the axis and label menus, a saved
// sample chart, the settings commands), and one run drives the window of either. PlotterRun is the
// run on its own (a test may hold two); PlotterWindow is the run as a GoogleTest fixture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "codecs/chart_document.h"
#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "documents/preview_window.h"
#include "tests/support/headless_platform.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user.h"
#include "ui/recording_surface.h"

namespace test_support {

inline constexpr double kTwipsPerMm = 56.69;

using MenuEntries = std::vector<std::pair<std::string, std::string>>;  // name, caption

// One settings command of a plotter: the menu entry, its dialog, an edit, and what the edit did once
// accepted.
template <class Window, class State>
struct SettingsCase {
  std::string menu;
  std::string dialog;
  std::function<void(ui::User&, Window&)> edit;
  std::function<void(const State&, const ui::RecordingSurface& screen)> check;
};

// Whether the surface was given this text to draw.
inline bool Drew(const ui::RecordingSurface& s, const std::string& text) {
  for (const ui::RecordedOp& op : s.OpsOf(ui::RecordedOp::Kind::Text)) {
    if (op.text == text) return true;
  }
  return false;
}

// Either plotter's main window, headless: windows draw on recording surfaces, the printer is a
// recording page, and the defaults file and documents go to a private folder.
template <class Traits>
struct PlotterRun : documents::testing::MainWindowCommands<PlotterRun<Traits>, typename Traits::Window,
                                                           typename Traits::NewDialog, Traits::kNewDialog> {
  using State = typename Traits::State;
  using Window = typename Traits::Window;
  using NewDialog = typename Traits::NewDialog;

  ui::HeadlessPlatform platform;
  ui::RecordingSurface printer{Traits::kPageWidthMm * kTwipsPerMm, Traits::kPageHeightMm* kTwipsPerMm};
  test_support::TempDir folder;
  std::unique_ptr<State> state;
  std::unique_ptr<Window> window;

  PlotterRun() {
    platform.SetFonts({"IPAMincho", "IPAGothic", "Liberation Sans", "DejaVu Sans", "IPAPGothic"});
    Restart();
  }

  // A fresh state and no window, as at the start of the program.
  void Restart() {
    window.reset();
    state = std::make_unique<State>(&printer);
    state->defaultsPath = folder.File(Traits::kDefaultsFile);
  }

  // Starts the program with this command line; a window never shown is the command line's.
  void Start(const std::string& commandLine = {}, bool neverShown = false) {
    window = std::make_unique<Window>(platform, *state, commandLine);
    if (neverShown) window->NeverShown();
    window->Show();
  }

  NewDialog& NewChartDialog() { return (*window).*Traits::kNewDialog; }

  // Save as and Open through their dialogs, the name typed and OK clicked.
  void SaveAs(const std::string& typed) {
    documents::ChartSaveDialog& dialog = Traits::SaveAsDialog(*window);
    platform.QueueModal(dialog.Name(), [&dialog, typed](ui::User& u) {
      u.Fill(dialog.txtFileName, typed);
      u.Click(dialog.cmdOK);
    });
    window->mnuFileNsave.UserClick();
  }
  void Open(const std::string& typed) {
    documents::ChartOpenDialog& dialog = Traits::OpenDialog(*window);
    platform.QueueModal(dialog.Name(), [&dialog, typed](ui::User& u) {
      u.Fill(dialog.txtFileName, typed);
      u.Click(dialog.cmbOK);
    });
    window->mnuFileOpen.UserClick();
  }

  // The document name with the plotter's extension, in the private folder.
  std::string Document(const std::string& base) const { return folder.File(base + "." + Traits::kExtension); }

  // Saves the sample chart, titled SAVED, and returns its path.
  std::string SaveSampleDocument(const std::string& path) const {
    typename Traits::Chart d;
    Traits::SampleLayout(d);
    d.titles.title = "SAVED";
    d.titles.titleFont.size = 6;
    EXPECT_TRUE(codecs::SaveChartDocument(path, d).Ok());
    return path;
  }
};

template <class Traits>
struct PlotterWindow : ::testing::Test, PlotterRun<Traits> {};

}  // namespace test_support
