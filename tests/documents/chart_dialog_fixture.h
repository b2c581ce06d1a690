#pragma once
// What the tests of the document commands and dialogs share: a main window's chart state in
// miniature, a headless platform that can change the disk while a message box is up, and the two
// dialogs of each kind wired to the state as a main window wires them.
#include <functional>
#include <string>
#include <utility>

#include "documents/document_commands.h"
#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_dir.h"

namespace documents::testing {

using test_support::TempDir;

// The platform of the tests, with a hook that runs when a message box comes up (before it is
// answered): where the test repairs the disk that made an operation fail, to see the retry work.
class HookedPlatform : public ui::HeadlessPlatform {
 public:
  std::function<void(const std::string& text)> onMessage;

  int MsgBox(const std::string& text, int flags, const std::string& title) override {
    if (onMessage) onMessage(text);
    return HeadlessPlatform::MsgBox(text, flags, title);
  }
};

// The chart a main window holds, as the dialogs' binders expect it.
template <class Doc>
struct ChartState {
  Doc chart;
  codecs::FontListed FontCheck() const { return EveryFont(); }
};

// The two dialogs of one plotter with the main window's state they write into.
template <class Doc, class OpenDialog, class SaveDialog>
struct DialogRig {
  HookedPlatform platform;
  ChartState<Doc> state;
  std::string chartFileName = "before.doc";
  bool dialogAccepted = false;
  OpenDialog open{platform, chartFileName, dialogAccepted, LoadIntoChart(platform, state)};
  SaveDialog saveAs{platform, chartFileName, dialogAccepted, SaveFromChart(platform, state)};
};

using RondaxRig = DialogRig<chart::PolarChart, frmlodah, frmSavah>;
using QuadrxRig = DialogRig<chart::RectChart, frmLodar, frmSavar>;

// A folder as the name field shows it: followed by one separator.
inline std::string FolderText(const std::string& folder) {
  return folder.ends_with('/') ? folder : folder + "/";
}

inline std::string Joined(const TempDir& dir, const std::string& name = {}) {
  return dir.path().string() + "/" + name;
}

}  // namespace documents::testing
