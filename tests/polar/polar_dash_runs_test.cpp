// Dashed and dotted traces on the targets that stroke dashes themselves (files, printers): whole runs
// within the half-disc, whose dashes fall where the walk of the dashes one by one puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/output_scope.h"
#include "polar/polar_render_trace.h"
#include "tests/support/dash_strokes.h"
#include "ui/recording_surface.h"

namespace polar {
namespace {

constexpr double kTwipsPerMm = 56.69;

TEST(PolarDashRuns, DashesFallWhereTheWalkPutsThem) {
  chart::PointBuffer buffer;
  core::Device device(buffer);
  ui::RecordingSurface printer(210 * kTwipsPerMm, 297 * kTwipsPerMm);
  device.BindPrinter(&printer);
  core::OutputScope scope(device, core::OutputMode::kPrinter);
  device.BeginPageOutput(nullptr);
  PolarFrame frame;  // centre (105, 100), radius 80, 0 dB on the rim, -40 dB at the centre
  frame.cx = 105;
  frame.cy = 100;
  frame.radius = 80;
  frame.outer = 0;
  frame.centre = -40;

  std::vector<std::pair<float, float>> lobes;  // round the whole circle: out through the rim and the baseline
  for (float a = -180; a <= 180; a += 0.7f)
    lobes.emplace_back(a, -12 + 16 * std::cos(3 * a * 3.14159f / 180));
  std::vector<std::pair<float, float>> ragged;  // in and out at the rim at every few points
  for (int i = 0; i < 400; ++i) ragged.emplace_back(-80 + 0.4f * i, (i % 5 < 2) ? 3.0f : -6.0f);
  std::vector<std::pair<float, float>> fine;  // points a tenth of a degree apart near the centre
  for (int i = 0; i < 1200; ++i) fine.emplace_back(-60 + 0.1f * i, -30 + 2 * std::sin(0.05f * i));
  const struct {
    const char* what;
    std::vector<std::pair<float, float>> points;
  } traces[] = {{"lobes", lobes}, {"ragged at the rim", ragged}, {"fine steps", fine}};

  for (const auto& trace : traces) {
    for (size_t i = 0; i < trace.points.size(); ++i) {
      buffer.BufferAngle[i + 1] = trace.points[i].first;
      buffer.BufferAmplitude[i + 1] = trace.points[i].second;
    }
    const int n = static_cast<int>(trace.points.size());
    for (int16_t type = 2; type <= 6; ++type) {
      for (float unit : {1.0f, 0.5f, 2.5f}) {
        SCOPED_TRACE(std::string(trace.what) + " type " + std::to_string(type) + " unit " +
                     std::to_string(unit));
        const auto draw = [&](bool runs) {
          printer.SetDrawsDashPatterns(runs);
          printer.ClearOps();
          DrawPolarTrace(device, nullptr, buffer, frame, n, {0x0000FF, type, 0.3f}, unit);
          return printer.Ops();
        };
        const std::vector<ui::RecordedOp> pieces = draw(false);
        const std::vector<ui::RecordedOp> strokes = draw(true);
        test_support::ExpectSameDashes(pieces, strokes, 0.01 * kTwipsPerMm);
      }
    }
  }
}

}  // namespace
}  // namespace polar
