// The device layer's cost over bare QPainter drawing: a polyline of 32,767 points in each line
// type drawn through the layer into a 1920 x 1080 image surface, against the same clipped pieces
// drawn by bare QPainter calls on an image of the same size.
//
// The point buffer holds 3602 points, so the polyline is drawn as the renderers draw long series:
// in calls of at most 3601 points, each starting at the previous call's last point.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "chart/trace_store.h"
#include "core/device.h"
#include "ui/qt/image_surface.h"
#include "ui/recording_surface.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kTpp = 15;
constexpr int kPoints = 32767;
constexpr int kChunk = 3601;
// The chart has 6 pixels to the millimetre: pens of 1/6 mm are one pixel, of 1/3 mm two.
constexpr float kMmPerPixel = 1.0f / 6;
constexpr ui::Color kColour = 0x0000FF;

// A measured pattern's look: a main lobe, side lobes and noise over -180..180 degrees, with the
// nulls below the -40 dB axis so that clipping happens too.
struct Trace {
  std::vector<float> angle;
  std::vector<float> amplitude;
};

const Trace& SampleTrace() {
  static const Trace trace = [] {
    Trace t;
    t.angle.resize(kPoints);
    t.amplitude.resize(kPoints);
    uint32_t seed = 12345;
    for (int i = 0; i < kPoints; ++i) {
      const double a = -180.0 + 360.0 * i / (kPoints - 1);
      const double x = a / 12.0;
      const double lobe = std::fabs(x) < 1e-9 ? 1.0 : std::fabs(std::sin(x) / x);
      seed = seed * 1664525u + 1013904223u;
      const double noise = (static_cast<double>(seed >> 8) / (1 << 24) - 0.5) * 1.5;
      t.angle[static_cast<size_t>(i)] = static_cast<float>(a);
      t.amplitude[static_cast<size_t>(i)] = static_cast<float>(20 * std::log10(lobe + 1e-4) + noise);
    }
    return t;
  }();
  return trace;
}

// The chart: 320 x 180 mm on the image (6 pixels per millimetre), a frame inset by 10 mm.
void SetUpDevice(core::Device& device, ui::Surface& target) {
  device.StopMeasuring();
  device.SetScreenPixelSize(static_cast<float>(kTpp));
  device.BeginPictureOutput(&target);
  device.SetWorldWindow(0, 0, 320, 180);
}

void DrawTrace(core::Device& device, chart::PointBuffer& buffer, ui::Surface& target, int16_t lineType,
               int penPixels) {
  const Trace& trace = SampleTrace();
  for (int first = 0; first < kPoints - 1; first += kChunk - 1) {
    const int n = std::min(kChunk, kPoints - first);
    for (int j = 0; j < n; ++j) {
      buffer.BufferAngle[static_cast<size_t>(j + 1)] = trace.angle[static_cast<size_t>(first + j)];
      buffer.BufferAmplitude[static_cast<size_t>(j + 1)] = trace.amplitude[static_cast<size_t>(first + j)];
    }
    device.DrawPolyline(&target, 10, 310, 10, 170, -180, 180, -40, 0, n, kColour, lineType,
                        kMmPerPixel * static_cast<float>(penPixels), 1);
  }
}

// What the layer hands the surface for one line type, to be drawn again by bare QPainter calls.
struct Pieces {
  std::vector<QLineF> lines;
  std::vector<QPointF> dots;
  int penWidth = 1;
};

const Pieces& PiecesOf(int16_t lineType, int penPixels) {
  static std::vector<std::unique_ptr<Pieces>> cache(7 * 3);
  std::unique_ptr<Pieces>& slot = cache[static_cast<size_t>(lineType * 3 + penPixels)];
  if (!slot) {
    slot = std::make_unique<Pieces>();
    chart::PointBuffer buffer;
    core::Device device(buffer);
    ui::RecordingSurface recorder(kWidth * kTpp, kHeight * kTpp, kTpp, kTpp);
    SetUpDevice(device, recorder);
    recorder.ClearOps();
    DrawTrace(device, buffer, recorder, lineType, penPixels);
    for (const ui::RecordedOp& op : recorder.Ops()) {
      slot->penWidth = op.drawWidth;
      if (op.kind == ui::RecordedOp::Kind::Line) {
        slot->lines.emplace_back(op.x1 / kTpp + 0.5, op.y1 / kTpp + 0.5, op.x2 / kTpp + 0.5,
                                 op.y2 / kTpp + 0.5);
      } else if (op.kind == ui::RecordedOp::Kind::Point) {
        slot->dots.emplace_back(op.x1 / kTpp + 0.5, op.y1 / kTpp + 0.5);
      }
    }
  }
  return *slot;
}

void ThroughTheLayer(benchmark::State& state) {
  const auto lineType = static_cast<int16_t>(state.range(0));
  const bool antialiased = state.range(1) != 0;
  const auto penPixels = static_cast<int>(state.range(2));
  ui::qt::ImageSurface surface(kWidth, kHeight, kTpp, kTpp, antialiased);
  chart::PointBuffer buffer;
  core::Device device(buffer);
  SetUpDevice(device, surface);
  for (auto _ : state) {
    DrawTrace(device, buffer, surface, lineType, penPixels);
    benchmark::DoNotOptimize(surface.ChangeCount());
  }
  (void)surface.Image();  // ends the painting inside the surface
  const Pieces& pieces = PiecesOf(lineType, penPixels);
  state.counters["pieces"] = static_cast<double>(pieces.lines.size() + pieces.dots.size());
}

void BareQPainter(benchmark::State& state) {
  const auto lineType = static_cast<int16_t>(state.range(0));
  const Pieces& pieces = PiecesOf(lineType, static_cast<int>(state.range(2)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, state.range(1) != 0);
  const QColor red(255, 0, 0);
  painter.setPen(QPen(red, pieces.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (auto _ : state) {
    for (const QLineF& line : pieces.lines) painter.drawLine(line);
    // Dots as the image surface sets them: one pixel, or round dots of the pen's width.
    if (pieces.penWidth <= 1) {
      for (const QPointF& dot : pieces.dots)
        painter.fillRect(QRectF(std::floor(dot.x()), std::floor(dot.y()), 1, 1), red);
    } else {
      for (const QPointF& dot : pieces.dots) painter.drawPoint(dot);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pieces"] = static_cast<double>(pieces.lines.size() + pieces.dots.size());
}

// The layer alone: mapping, patterns and clipping into a surface that keeps nothing.
class NullSurface : public ui::RecordingSurface {
 public:
  NullSurface() : RecordingSurface(kWidth * kTpp, kHeight * kTpp, kTpp, kTpp) {}
  void Line(double, double, double, double, ui::Color) override { ++count; }
  void PSet(double, double, ui::Color) override { ++count; }
  long count = 0;
};

void LayerOnly(benchmark::State& state) {
  const auto lineType = static_cast<int16_t>(state.range(0));
  NullSurface surface;
  chart::PointBuffer buffer;
  core::Device device(buffer);
  SetUpDevice(device, surface);
  for (auto _ : state) {
    DrawTrace(device, buffer, surface, lineType, 2);
    benchmark::DoNotOptimize(surface.count);
  }
}

// Arguments: the line type; 1 for antialiased drawing, 0 for aliased; the pen width in pixels.
BENCHMARK(ThroughTheLayer)->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 0}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BareQPainter)->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 0}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(LayerOnly)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
