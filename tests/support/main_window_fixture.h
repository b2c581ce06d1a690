#pragma once
// What the window tests of both plotters do with a headless main window: run New with the
// new-chart dialog closed by OK, show a dialog through its menu entry, look at the window's
// recording surface and add traces straight into the store.
//
// Run is the test's run (or fixture) with members `platform` (a ui::HeadlessPlatform), `state` and
// `window` (unique pointers to the chart state and the plotter's main window); Window::*newDialog
// is the window's new-chart dialog.
// test_support::PlotterRun (tests/support/plotter_window.h) is the run both plotters' tests use.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "chart/trace_store.h"
#include "tests/support/headless_platform.h"
#include "tests/support/user.h"
#include "ui/menu_item.h"
#include "ui/recording_surface.h"
#include "ui/surface.h"

namespace documents::testing {

// Adds a trace of (angle, amplitude) points to the store as the next one, as an import would: in
// the slot after the traces in use, the slots growing when there is none.
inline void AddTraceToStore(chart::TraceStore& s, const std::vector<std::pair<float, float>>& points,
                            ui::Color color = ui::kBlack, int16_t type = chart::TraceRecord{}.Ltype,
                            float width = 0.3f) {
  chart::TraceRecord t;
  t.Lcolor = color;
  t.Ltype = type;
  t.Lwidth = width;
  t.FirstPoint = s.TotalPoints;
  t.Ndat = static_cast<int16_t>(points.size());
  for (const auto& [a, v] : points) {
    s.PointAngle.push_back(a);
    s.PointAmplitude.push_back(v);
  }
  s.TotalPoints = static_cast<int16_t>(s.PointAngle.size());
  if (static_cast<int>(s.Traces.size()) <= s.TraceCount)
    s.Traces.resize(static_cast<size_t>(s.TraceCount) + 1);
  s.Traces[static_cast<size_t>(s.TraceCount)] = t;
  ++s.TraceCount;
}

template <class Run, class Window, class NewDialog, NewDialog Window::*newDialog>
struct MainWindowCommands {
  ui::RecordingSurface& Screen() { return static_cast<ui::RecordingSurface&>(*Self().window->GetSurface()); }

  // New, with the new-chart dialog closed by OK as it stands (or edited by `edit` first).
  void NewChart(const std::function<void(ui::User&, NewDialog&)>& edit = {}) {
    Run& run = Self();
    NewDialog& dialog = (*run.window).*newDialog;
    run.platform.QueueModal(dialog.Name(), [&dialog, edit](ui::User& user) {
      if (edit) edit(user, dialog);
      user.Click(dialog.cmdOK);
    });
    run.window->mnuFileNew.UserClick();
  }

  // Shows a dialog through its menu entry and closes it with OK or Cancel after `edit`.
  template <typename Dialog>
  void Command(ui::MenuItem& item, Dialog& dialog, const std::function<void(ui::User&)>& edit, bool ok) {
    Self().platform.QueueModal(dialog.Name(), [&dialog, edit, ok](ui::User& user) {
      if (edit) edit(user);
      user.Click(ok ? dialog.cmdOK : dialog.cmdCancel);
    });
    item.UserClick();
  }

  // Adds a trace straight into the store, as an import would.
  void AddTrace(const std::vector<std::pair<float, float>>& points, ui::Color color = ui::kBlack) {
    AddTraceToStore(Self().state->chart.store, points, color);
  }

 private:
  Run& Self() { return static_cast<Run&>(*this); }
};

}  // namespace documents::testing
