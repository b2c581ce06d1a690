#pragma once
// Typed little-endian access to a byte buffer: one call per field width. The reader fails cleanly
// at the end of its window and remembers the first failure, so a record can be read field by field
// and checked once; counts must still be checked by the caller before they size anything.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class LeWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void F32(float v);
  void Bytes(std::string_view bytes);
  // Pads with zeros up to offset (which must not lie behind the current size).
  void PadTo(size_t offset);
  // Overwrites already written bytes at offset (a size or count known only once the rest is written).
  void PutBytesAt(size_t offset, std::span<const uint8_t> bytes);
  void PutU16At(size_t offset, uint16_t v);
  void PutU32At(size_t offset, uint32_t v);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

enum class ReadFailure {
  kNone,
  kPastEnd,         // the data ends inside the field
  kPastLimit,       // the field runs past the end of the window, while the data goes on
  kNegativeLength,  // a text's byte count is below 0
};

class LeReader {
 public:
  // Reads data[0 .. min(limit, data.size())); a read that would pass that end fails.
  explicit LeReader(std::span<const uint8_t> data, size_t limit = SIZE_MAX);

  uint8_t U8();
  int16_t I16();
  uint16_t U16();
  uint32_t U32();
  float F32();
  // n bytes as they stand; an empty string once failed.
  std::string Bytes(size_t n);
  // A text field: a 16-bit byte count, then that many bytes (no terminator).
  std::string Str();

  size_t Position() const { return pos_; }
  // Moves to offset (checked like a read of the bytes in between).
  void Seek(size_t offset);
  size_t Remaining() const { return end_ - pos_; }

  bool Ok() const { return failure_ == ReadFailure::kNone; }
  ReadFailure Failure() const { return failure_; }
  // Where the failing field started.
  size_t FailureOffset() const { return failureOffset_; }

 private:
  bool Take(size_t n, const uint8_t*& at);

  std::span<const uint8_t> data_;
  size_t end_;
  size_t pos_ = 0;
  ReadFailure failure_ = ReadFailure::kNone;
  size_t failureOffset_ = 0;
};

}  // namespace base
