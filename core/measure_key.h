#pragma once
// The key of a measured shape: everything its measuring depends on, mixed into 64 bits.
#include <cstdint>
#include <cstring>
#include <span>

#include "chart/trace_store.h"

namespace core {

class MeasureKey {
 public:
  void Add(uint64_t word) {
    h_ = (h_ ^ word) * 0x9E3779B97F4A7C15ULL;
    h_ ^= h_ >> 29;
  }
  void Add(float v) { Add(static_cast<uint64_t>(Bits(v))); }
  void Add(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Add(bits);
  }
  // The first n points of the buffer (slots 1 to n) and their count.
  void AddPoints(const chart::PointBuffer& buffer, int n) {
    Add(static_cast<uint64_t>(n));
    for (int i = 1; i <= n; ++i) {
      const auto slot = static_cast<size_t>(i);
      Add((static_cast<uint64_t>(Bits(buffer.BufferAngle[slot])) << 32) | Bits(buffer.BufferAmplitude[slot]));
    }
  }
  uint64_t Value() const { return h_; }

 private:
  static uint32_t Bits(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }

  uint64_t h_ = 0x243F6A8885A308D3ULL;
};

}  // namespace core
