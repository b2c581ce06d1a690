// Short wide antialiased segments, as a chart's traces and dash pieces are: 100 chains of 326
// segments over a 1920 x 1400 image, drawn by Qt's round-capped pen, by its square-capped pen
// (which it strokes by a quicker path), and straight into the image by DrawRoundLine. Items are
// segments: a million items a second is a microsecond a segment.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/qt/line_raster.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1400;
constexpr QRgb kInk = 0xFF0000FF;

const std::vector<QLineF>& Segments() {
  static const std::vector<QLineF> segments = [] {
    std::vector<QLineF> all;
    for (int chain = 0; chain < 100; ++chain) {
      QPointF last;
      for (int k = 0; k < 327; ++k) {
        const QPointF point(100 + 1700.0 * k / 326,
                            100 + 1200 * std::fabs(std::cos((k + chain) * 0.05 * (1 + chain % 3))));
        if (k > 0) all.emplace_back(last, point);
        last = point;
      }
    }
    return all;
  }();
  return segments;
}

void QtPen(benchmark::State& state, Qt::PenCapStyle cap) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(
      QPen(QColor::fromRgb(kInk), static_cast<double>(state.range(0)), Qt::SolidLine, cap, Qt::RoundJoin));
  for (auto _ : state) {
    for (const QLineF& line : Segments()) painter.drawLine(line);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Segments().size()));
}

void QtRoundCaps(benchmark::State& state) {
  QtPen(state, Qt::RoundCap);
}

void QtSquareCaps(benchmark::State& state) {
  QtPen(state, Qt::SquareCap);
}

void DirectRoundCaps(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  const auto width = static_cast<double>(state.range(0));
  for (auto _ : state) {
    for (const QLineF& line : Segments()) ui::qt::DrawRoundLine(image, 0, line, width, kInk);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Segments().size()));
}

// The argument: the pen's width in pixels.
BENCHMARK(QtRoundCaps)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(QtSquareCaps)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectRoundCaps)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
