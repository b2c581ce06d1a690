#pragma once
// Builds PDT files byte by byte for the reader's and the converter's tests.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testing_pdt {

struct PdtFields {
  // Each text is cut or padded with blanks to its field's size.
  std::array<std::string, 6> texts = {"ANT-01", "1999/04/01", "HORN 10GHz", "E-PLANE", "CH1", "TEST RANGE A"};
  std::array<uint8_t, 3> flags = {0, 1, 0};
  uint8_t stepAxis = 2;
  int16_t start = -18000;
  int16_t stop = 18000;
  int16_t step = 100;
  uint8_t direction = 0;
  std::optional<int16_t> ndat;  // the number of records when not given
  std::vector<std::pair<int16_t, int16_t>> records;
};

inline void PutInt16(std::vector<uint8_t>& out, size_t at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  out[at] = static_cast<uint8_t>(u & 0xFF);
  out[at + 1] = static_cast<uint8_t>(u >> 8);
}

inline std::vector<uint8_t> MakePdt(const PdtFields& s) {
  std::vector<uint8_t> out(256, 0);
  const size_t sizes[6] = {12, 12, 22, 22, 22, 32};
  size_t at = 0;
  for (size_t i = 0; i < 6; ++i) {
    std::string t = s.texts[i];
    t.resize(sizes[i], ' ');
    for (size_t j = 0; j < sizes[i]; ++j) out[at + j] = static_cast<uint8_t>(t[j]);
    at += sizes[i];
  }
  out[122] = s.flags[0];
  out[123] = s.flags[1];
  out[124] = s.flags[2];
  out[125] = s.stepAxis;
  PutInt16(out, 126, s.start);
  PutInt16(out, 128, s.stop);
  PutInt16(out, 130, s.step);
  out[132] = s.direction;
  // The second block and the reserved bytes hold something, so that a reader using them shows.
  for (size_t i = 133; i < 140; ++i) out[i] = 0xA5;
  PutInt16(out, 140, s.ndat.value_or(static_cast<int16_t>(s.records.size())));
  for (size_t i = 142; i < 256; ++i) out[i] = static_cast<uint8_t>(i);
  for (const auto& [angle, amplitude] : s.records) {
    out.resize(out.size() + 4);
    PutInt16(out, out.size() - 4, angle);
    PutInt16(out, out.size() - 2, amplitude);
  }
  return out;
}

// Records of a pattern over -180..180 degrees in steps of `stepHundredths`.
inline std::vector<std::pair<int16_t, int16_t>> SweepRecords(int count, int stepHundredths = 10) {
  std::vector<std::pair<int16_t, int16_t>> r;
  for (int k = 0; k < count; ++k) {
    const int angle = -18000 + k * stepHundredths;
    const int amplitude = -((k * 37) % 4000);
    r.emplace_back(static_cast<int16_t>(angle), static_cast<int16_t>(amplitude));
  }
  return r;
}

}  // namespace testing_pdt
