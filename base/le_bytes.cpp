#include "base/le_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace base {

void LeWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void LeWriter::U32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void LeWriter::F32(float v) {
  U32(std::bit_cast<uint32_t>(v));
}

void LeWriter::Bytes(std::string_view bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void LeWriter::PadTo(size_t offset) {
  if (offset > bytes_.size()) bytes_.resize(offset, 0);
}

void LeWriter::PutBytesAt(size_t offset, std::span<const uint8_t> bytes) {
  PadTo(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void LeWriter::PutU16At(size_t offset, uint16_t v) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
  PutBytesAt(offset, bytes);
}

void LeWriter::PutU32At(size_t offset, uint32_t v) {
  PutU16At(offset, static_cast<uint16_t>(v & 0xFFFF));
  PutU16At(offset + 2, static_cast<uint16_t>(v >> 16));
}

LeReader::LeReader(std::span<const uint8_t> data, size_t limit)
    : data_(data), end_(std::min(limit, data.size())) {}

bool LeReader::Take(size_t n, const uint8_t*& at) {
  if (failure_ != ReadFailure::kNone) return false;
  if (n > end_ - pos_) {
    failure_ = end_ == data_.size() ? ReadFailure::kPastEnd : ReadFailure::kPastLimit;
    failureOffset_ = pos_;
    return false;
  }
  at = data_.data() + pos_;
  pos_ += n;
  return true;
}

uint8_t LeReader::U8() {
  const uint8_t* p = nullptr;
  if (!Take(1, p)) return 0;
  return p[0];
}

uint16_t LeReader::U16() {
  const uint8_t* p = nullptr;
  if (!Take(2, p)) return 0;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int16_t LeReader::I16() {
  return static_cast<int16_t>(U16());
}

uint32_t LeReader::U32() {
  const uint8_t* p = nullptr;
  if (!Take(4, p)) return 0;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

float LeReader::F32() {
  return std::bit_cast<float>(U32());
}

std::string LeReader::Bytes(size_t n) {
  const uint8_t* p = nullptr;
  if (!Take(n, p)) return {};
  return std::string(reinterpret_cast<const char*>(p), n);
}

std::string LeReader::Str() {
  const size_t at = pos_;
  const int16_t n = I16();
  if (failure_ != ReadFailure::kNone) return {};
  if (n < 0) {
    failure_ = ReadFailure::kNegativeLength;
    failureOffset_ = at;
    return {};
  }
  return Bytes(static_cast<size_t>(n));
}

void LeReader::Seek(size_t offset) {
  if (failure_ != ReadFailure::kNone) return;
  if (offset <= pos_) {
    pos_ = offset;
    return;
  }
  const uint8_t* p = nullptr;
  Take(offset - pos_, p);
}

}  // namespace base
