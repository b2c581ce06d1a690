#pragma once
// Charts to save and open, a text form of every field for comparing two charts, and a byte builder
// for documents laid out by hand (older layouts, broken files).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/chart_document.h"
#include "tests/support/files.h"

namespace documents::testing {

// A chart that sets every field the layout holds to a value unlike its default.
chart::PolarChart SamplePolarChart();
chart::RectChart SampleRectChart();

// Adds a trace of n points, the way an import appends one behind the last slot in use.
void AppendTrace(chart::TraceStore& store, int n, float angle0, uint32_t color = 0x0000FF);

// One line per field, floats as exact hex, so that two charts compare as texts with a readable
// difference.
std::string Describe(const chart::PolarChart& c);
std::string Describe(const chart::RectChart& c);

// Font tables for the loader.
codecs::FontListed EveryFont();
codecs::FontListed Fonts(std::vector<std::string> names);

// Little-endian bytes laid out by hand. Str takes CP932 bytes as they should stand in the file.
class Bytes {
 public:
  Bytes& I16(int v);
  Bytes& U32(uint32_t v);
  Bytes& F32(float v);
  Bytes& Str(std::string_view cp932);
  Bytes& Raw(std::string_view raw);
  Bytes& PadTo(size_t offset);
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t>& Data() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads two little-endian bytes of a buffer.
int16_t I16At(const std::vector<uint8_t>& bytes, size_t offset);
float F32At(const std::vector<uint8_t>& bytes, size_t offset);

// Documents are read and written as bytes (tests/support/files.h).
using test_support::ReadBytes;
using test_support::WriteAll;

}  // namespace documents::testing
