// The converter's engine on files of 3601 points (a full turn in tenths of a degree).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/format.h"
#include "codecs/pdt_reader.h"
#include "converter/conversion.h"

namespace {

constexpr int kPoints = 3601;

std::vector<uint8_t> PatternFile() {
  std::vector<uint8_t> b(256 + 4 * kPoints, ' ');
  b[122] = b[123] = b[124] = 0;
  b[125] = 2;
  const auto put = [&b](size_t at, int v) {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    b[at] = static_cast<uint8_t>(u & 0xFF);
    b[at + 1] = static_cast<uint8_t>(u >> 8);
  };
  put(140, kPoints);
  for (int k = 0; k < kPoints; ++k) {
    const double deg = -180.0 + k * 0.1;
    const double db = std::max(-40.0, 20.0 * std::log10(std::abs(std::cos(deg * M_PI / 180.0)) + 1e-6));
    put(256 + 4 * static_cast<size_t>(k), static_cast<int>(std::lround(deg * 100)));
    put(258 + 4 * static_cast<size_t>(k), static_cast<int>(std::lround(db * 100)));
  }
  return b;
}

void BM_ReadPdt(benchmark::State& state) {
  const auto bytes = PatternFile();
  for (auto _ : state) benchmark::DoNotOptimize(codecs::ReadPdt(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPdt);

// The text of one file, with the formatter kept across files as a batch keeps it.
void BM_TextLines(benchmark::State& state) {
  const auto read = codecs::ReadPdt(PatternFile());
  codecs::HundredthsFormatter format;
  std::string text;
  for (auto _ : state) {
    text.clear();
    benchmark::DoNotOptimize(codecs::AppendTextLines(read, format, text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextLines);

// The same with a fresh formatter per file, as the window converts one file at a time.
void BM_TextLinesFreshFormatter(benchmark::State& state) {
  const auto read = codecs::ReadPdt(PatternFile());
  std::string text;
  for (auto _ : state) {
    codecs::HundredthsFormatter format;
    text.clear();
    benchmark::DoNotOptimize(codecs::AppendTextLines(read, format, text));
  }
}
BENCHMARK(BM_TextLinesFreshFormatter);

// What one FormatNumber call per value would cost, for comparison.
void BM_FormatNumberPerValue(benchmark::State& state) {
  const auto read = codecs::ReadPdt(PatternFile());
  for (auto _ : state) {
    for (const auto& p : read.Points) {
      benchmark::DoNotOptimize(base::FormatNumber(p.Angle, "###0.00"));
      benchmark::DoNotOptimize(base::FormatNumber(p.Amplitude, "###0.00"));
    }
  }
}
BENCHMARK(BM_FormatNumberPerValue);

// File to file, through the file system.
void BM_ConvertFile(benchmark::State& state) {
  std::random_device random;
  const auto dir = std::filesystem::temp_directory_path() / ("zx_bincvt_bench_" + std::to_string(random()));
  std::filesystem::create_directory(dir);
  const std::string in = (dir / "IN.PDT").string();
  const std::string out = (dir / "OUT.txt").string();
  {
    const auto bytes = PatternFile();
    std::ofstream f(in, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  codecs::HundredthsFormatter format;
  for (auto _ : state) {
    const auto r = converter::ConvertPdtToText(in, out, format);
    if (r.status != converter::ConversionStatus::Converted) state.SkipWithError("conversion failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ConvertFile);

}  // namespace

BENCHMARK_MAIN();
