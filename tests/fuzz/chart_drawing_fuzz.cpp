// Chart drawing: whatever the chart document reader accepts, of both kinds, drawn in every output
// mode the programs have: the window (measured, fitted and drawn on a recording surface), the
// printer's measuring pass and its page, the record file and the metafile. Nothing may crash, and
// every drawing must end in time: the fuzzer's -timeout makes a walk that never ends a finding.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "cartesian/rect_fit_view.h"
#include "cartesian/rect_render.h"
#include "codecs/chart_document.h"
#include "core/output_scope.h"
#include "documents/export_metafile.h"
#include "documents/export_output.h"
#include "documents/export_record_file.h"
#include "polar/polar_render.h"
#include "polar/polar_render_fit.h"
#include "ui/recording_surface.h"

namespace {

constexpr double kTwipsPerMm = 56.69;
// The surfaces keep only the first primitives: the time a drawing takes is the question here, and
// keeping every dash of a large one would only fill the memory.
constexpr size_t kKeptPrimitives = 1000;

void FitToWindow(core::Device& device, ui::Surface& window, const chart::PolarChart& chart) {
  polar::FitViewToWindow(device, window, chart);
}
void FitToWindow(core::Device& device, ui::Surface& window, const chart::RectChart& chart) {
  cartesian::FitViewToWindow(device, window, chart, cartesian::FitScale::kPage);
}
void Draw(core::Device& device, ui::Surface* target, const chart::PolarChart& chart) {
  polar::DrawPolarChart(device, target, chart);
}
void Draw(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  cartesian::DrawRectChart(device, target, chart);
}

template <class Chart>
void DrawEverywhere(std::span<const uint8_t> bytes) {
  Chart chart;
  if (!codecs::ParseChartDocument(bytes, {}, chart).Ok()) return;

  chart::PointBuffer buffer;
  core::Device device(buffer);
  ui::RecordingSurface printer(297 * kTwipsPerMm, 210 * kTwipsPerMm);  // A4 across
  ui::RecordingSurface window(12000, 8000);
  printer.KeepAtMost(kKeptPrimitives);
  window.KeepAtMost(kKeptPrimitives);
  device.BindPrinter(&printer);
  const documents::ChartDrawer draw = [&](ui::Surface* target) { Draw(device, target, chart); };

  // The window: the page taken as a new chart does, then measured, fitted and drawn.
  device.BeginPageOutput(&window);
  FitToWindow(device, window, chart);

  // The printer: its measuring pass, then the page as a print draws it, with the dashes one by
  // one and as the whole runs that files and printers stroke.
  documents::MeasureChartOnPage(device, draw);
  for (const bool runs : {false, true}) {
    printer.SetDrawsDashPatterns(runs);
    core::OutputScope scope(device, printer);
    device.BeginPageOutput(&window);
    draw(&window);
  }

  // The record file, and the metafile of the extent the printer's pass measured.
  std::string records;
  documents::RecordChartFile(device, draw, &window, records);
  documents::MeasureChartOnPage(device, draw);
  documents::ChartMetafile picture;
  documents::RecordChartMetafile(device, draw, &window, picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  DrawEverywhere<chart::PolarChart>(bytes);
  DrawEverywhere<chart::RectChart>(bytes);
  return 0;
}
