#include "base/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace documents {
namespace {

// The plain byte-at-a-time definition, to hold the eight-byte steps to.
uint32_t ByteWiseCrc32(std::span<const uint8_t> bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

TEST(Crc32, IsTheZipChecksumForEveryLengthAndStart) {
  const std::string check = "123456789";
  EXPECT_EQ(base::Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
  EXPECT_EQ(base::Crc32({}), 0u);
  std::mt19937 random(31);
  std::vector<uint8_t> bytes(300);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  for (size_t start = 0; start < 9; ++start) {
    for (size_t length = 0; start + length <= bytes.size(); length += 1 + length / 8) {
      const std::span<const uint8_t> part(bytes.data() + start, length);
      EXPECT_EQ(base::Crc32(part), ByteWiseCrc32(part)) << start << " " << length;
    }
  }
}

}  // namespace
}  // namespace documents
