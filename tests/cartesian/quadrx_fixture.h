#pragma once
// A headless Quadrx run for the window and dialog tests: the scripted platform, an A4-landscape
// recording printer, the chart state with its font table, and a private folder for files.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cartesian/quadrx_state.h"
#include "ui/headless_platform.h"
#include "ui/recording_surface.h"

namespace cartesian::testing {

inline constexpr double kTwipsPerMm = 56.69;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zx_quadrx_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
#include "ui/clipboard.h"
#include "ui/user.h"

namespace cartesian::testing {

// Quadrx's main window headless: windows draw on recording surfaces, the printer of a print job is a
// recording one of the same page, the clipboard the program's own.
struct QuadrxWindowRun {
  ui::HeadlessPlatform platform;
  ui::RecordingSurface layoutPrinter{277 * kTwipsPerMm, 190 * kTwipsPerMm};
  ui::RecordingSurface jobPrinter{277 * kTwipsPerMm, 190 * kTwipsPerMm};
  ui::MemoryClipboard clipboard;
  TempDir dir;
  std::unique_ptr<QuadrxState> state;
  std::unique_ptr<frmQuadrx> window;

  QuadrxWindowRun() {
    platform.SetFonts({"IPAMincho", "IPAGothic", "Liberation Sans", "DejaVu Sans"});
    state = std::make_unique<QuadrxState>(&layoutPrinter);
    state->defaultsPath = dir.File("QUADRX.INI");
  }

  // Starts the program with this command line.
  void Start(const std::string& commandLine = {}) {
    QuadrxOutputs outputs{clipboard, [this](const documents::ChartOutput& out) {
                            return documents::PrintChart(out, &jobPrinter);
                          }};
    window = std::make_unique<frmQuadrx>(platform, *state, std::move(outputs), commandLine);
    window->Show();
  }

  ui::RecordingSurface& Screen() { return static_cast<ui::RecordingSurface&>(*window->GetSurface()); }

  // New, with the new-chart dialog closed by OK after `edit`.
  void NewChart(const std::function<void(ui::User&, frmNewAR&)>& edit = {}) {
    platform.QueueModal("frmNewAR", [this, edit](ui::User& user) {
      if (edit) edit(user, window->newAR);
      user.Click(window->newAR.cmdOK);
    });
    window->mnuFileNew.UserClick();
  }

  // Shows a dialog through its menu entry and closes it with OK or Cancel after `edit`.
  template <typename Dialog>
  void Command(ui::MenuItem& item, Dialog& dialog, const std::function<void(ui::User&)>& edit, bool ok) {
    platform.QueueModal(dialog.Name(), [&dialog, edit, ok](ui::User& user) {
      if (edit) edit(user);
      user.Click(ok ? dialog.cmdOK : dialog.cmdCancel);
    });
    item.UserClick();
  }

  // Adds a trace straight into the store, as an import would.
  void AddTrace(const std::vector<std::pair<float, float>>& points, ui::Color color = ui::kBlack) {
    core::TraceStore& s = state->data.store;
    core::TraceRecord t;
    t.Lcolor = color;
    t.Lwidth = 0.3f;
    t.FirstPoint = s.TotalPoints;
    t.Ndat = static_cast<int16_t>(points.size());
    for (const auto& [a, v] : points) {
      s.PointAngle.push_back(a);
      s.PointAmplitude.push_back(v);
    }
    s.TotalPoints = static_cast<int16_t>(s.PointAngle.size());
    s.Traces.resize(static_cast<size_t>(s.TraceCount) + 1);
    s.Traces[static_cast<size_t>(s.TraceCount)] = t;
    ++s.TraceCount;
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
