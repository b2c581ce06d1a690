// The parts of a command-line export inside one process, to set against the whole-process times of
// bench/plotter_export.sh: opening the chart in the unseen window (load, redraws), and each export
// engine drawing the opened chart. Charts: empty, 100 traces x 327 points with a legend row each,
// and 4 traces x 3601 points, of either plotter, made by the command line itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "cartesian/quadrx_cli.h"
#include "documents/export_metafile.h"
#include "documents/export_picture.h"
#include "documents/export_record_file.h"
#include "documents/print_settings.h"
#include "polar/rondax_cli.h"
#include "shell/batch_platform.h"
#include "ui/qt/output_devices.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("zx_export_bench_" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

std::string WritePattern(int index, int points) {
  fs::path path = Folder() / "t";
  path += std::to_string(points) + "_" + std::to_string(index) + ".txt";
  std::ofstream out(path);
  for (int k = 0; k < points; ++k) {
    const double deg = -180.0 + 360.0 * k / (points - 1);
    const double c = std::cos(deg * M_PI / 180.0 * (1 + index % 3));
    out << deg << ' ' << std::max(-40.0, 20.0 * std::log10(std::abs(c) + 1e-6)) << "\r\n";
  }
  return path.string();
}

// Qt's devices; the application object is made in main.
ui::OutputDevices& Devices() {
  static ui::qt::QtOutputDevices devices;
  return devices;
}

shell::BatchProgram Program(int quadrx) {
  return quadrx != 0 ? cartesian::QuadrxBatchProgram() : polar::RondaxBatchProgram();
}

// The chart of `traces` traces of `points` points, made once by the command line.
std::string Chart(int quadrx, int traces, int points) {
  fs::path doc = Folder() / "c";
  doc += std::to_string(traces) + "x" + std::to_string(points) + (quadrx != 0 ? ".awr" : ".awh");
  if (fs::exists(doc)) return doc.string();
  std::vector<std::string> args = {"--new"};
  for (int t = 1; t <= traces; ++t) {
    args.insert(args.end(), {"--data", WritePattern(t, points), "--legend", "Trace " + std::to_string(t)});
  }
  args.insert(args.end(), {"--save", doc.string()});
  std::ostringstream out, err;
  if (shell::RunBatch(Program(quadrx), {{}, Devices()}, args, out, err) != 0) std::cerr << err.str();
  return doc.string();
}

struct OpenedChart {
  std::ostringstream err;
  std::unique_ptr<ui::Printer> printer = documents::OpenLayoutPrinter(Devices(), {});
  shell::BatchPlatform platform{"rondax", err, &Devices()};
  std::unique_ptr<shell::BatchChart> chart;

  OpenedChart(int quadrx, const std::string& path) {
    chart = Program(quadrx).makeChart(platform, *printer);
    chart->Open(path);
  }
};

// Charts 0 empty, 1 100 x 327, 2 4 x 3601, of Rondax (0) or Quadrx (1).
std::string ChartOf(const benchmark::State& state) {
  static const int sizes[3][2] = {{0, 0}, {100, 327}, {4, 3601}};
  const auto k = static_cast<size_t>(state.range(0));
  return Chart(static_cast<int>(state.range(1)), sizes[k][0], sizes[k][1]);
}

void SetLabel(benchmark::State& state) {
  static const char* const names[] = {"empty", "100x327", "4x3601"};
  state.SetLabel(std::string(state.range(1) != 0 ? "quadrx " : "rondax ") + names[state.range(0)]);
}

void BM_OpenChart(benchmark::State& state) {
  const std::string path = ChartOf(state);
  for (auto _ : state) {
    OpenedChart opened(static_cast<int>(state.range(1)), path);
    benchmark::DoNotOptimize(opened.chart.get());
  }
  SetLabel(state);
}

template <shell::ExportKind Kind>
void BM_Export(benchmark::State& state) {
  OpenedChart opened(static_cast<int>(state.range(1)), ChartOf(state));
  const documents::ChartOutput out = opened.chart->Output();
  const std::string path = (Folder() / "out.bin").string();
  for (auto _ : state) {
    documents::ExportOutcome outcome;
    switch (Kind) {
      case shell::ExportKind::kRecordFile:
        outcome = documents::WriteRecordFile(path, out.device, out.draw, out.window);
        break;
      case shell::ExportKind::kMetafile:
        outcome = documents::WriteMetafileFile(path, out.device, out.draw, out.window);
        break;
      case shell::ExportKind::kSvg:
        outcome = documents::WriteSvg(Devices(), path, out.device, out.draw);
        break;
      case shell::ExportKind::kPdf:
        outcome = documents::WritePdf(Devices(), path, out.device, out.draw);
        break;
      case shell::ExportKind::kPng:
        outcome = documents::WritePng(Devices(), path, 330, out.device, out.draw);
        break;
    }
    benchmark::DoNotOptimize(outcome);
  }
  SetLabel(state);
}

BENCHMARK(BM_OpenChart)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<shell::ExportKind::kPng>)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<shell::ExportKind::kSvg>)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<shell::ExportKind::kPdf>)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<shell::ExportKind::kRecordFile>)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ui::qt::EnsureGuiApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return 0;
}
