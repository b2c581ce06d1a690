#pragma once
// Offsets, version words and limits of the chart document, in one place.
#include <cstddef>
#include <cstdint>

namespace codecs::layout {

inline constexpr size_t kSectionA = 0;
inline constexpr size_t kSectionB = 3072;  // 0x0C00
inline constexpr size_t kSectionC = 4096;  // 0x1000

// The fixed part of section A (everything but the texts and font names).
inline constexpr size_t kPolarSectionAFixedBytes = 160;
inline constexpr size_t kRectSectionAFixedBytes = 162;

inline constexpr int16_t kVersionCurrent = 10002;        // legend entries follow the points
inline constexpr int16_t kVersionLegendOffsets = 10001;  // Quadrx: legend offsets, no entry list

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

inline constexpr int kMaxStandardLines = 30;
inline constexpr int kMaxTraces = 100;
inline constexpr int kMaxLegendEntries = 100;
inline constexpr int kMaxStrBytes = 32767;  // a text's byte count is a signed 16-bit value

// What the writer puts into the legacy legend fields of every trace record.
inline constexpr const char* kLegacyLegendText = "***";

// The first point slot has no record in section C. We keep it in the gap before section C, where
// readers that follow the layout never look:
//   +0  8 bytes  mark "ZXSLOT0" followed by 0x1A
//   +8  f32      PointAngle[0]
//   +12 f32      PointAmplitude[0]
//   +16 u32      byte length of section C as written
//   +20 u32      CRC-32 of those section C bytes
// The checksum ties the block to the section C it was written with: a program that rewrites the
// file in place without knowing the block leaves it stale, and then it is ignored.
inline constexpr size_t kSlotZeroBlock = 4072;
inline constexpr size_t kSlotZeroBlockBytes = 24;
inline constexpr uint8_t kSlotZeroMark[8] = {'Z', 'X', 'S', 'L', 'O', 'T', '0', 0x1A};

// No document can be longer than this (100 traces with the longest texts, 32767 points, 100
// legend entries with the longest texts); bytes behind it are never read.
inline constexpr size_t kMaxDocumentBytes = 16u << 20;

}  // namespace codecs::layout
