#pragma once
// PDT measurement files: a 256-byte header followed by one 4-byte record (angle, amplitude) per
// measured point, every integer a little-endian signed 16-bit value, angles and amplitudes in
// hundredths. Both the converter and the plotters' import read them through ReadPdtFile, the one
// reader of the format.
//
// The reader never shows a message: it reports one of three outcomes, the fault behind an invalid
// file, and how far it got, so that each caller can say what it wants and (the converter) write
// exactly the part of its output that the complete fields allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace codecs {

// A stored value in hundredths as its physical value, computed in single precision.
constexpr float HundredthsToValue(int16_t stored) {
  return static_cast<float>(stored) / 100.0f;
}

inline constexpr size_t kPdtHeaderSize = 256;
inline constexpr size_t kPdtRecordSize = 4;
inline constexpr int kPdtTextCount = 6;
inline constexpr std::array<size_t, kPdtTextCount> kPdtTextSizes = {12, 12, 22, 22, 22, 32};
inline constexpr uint8_t kStepAxisOff = 2;
// The largest count a file can announce; a caller that can take every file passes this.
inline constexpr int kPdtMaxRecords = 32767;

enum class PdtOutcome {
  Good,            // every announced record read
  StepAxisNotOff,  // step-axis flag 0 or 1: the file holds a stepped scan, which no program reads
  Invalid,         // anything else; Fault says what
};

enum class PdtFault {
  None,
  BadFlag,          // flag 1, 2 or 3 neither 0 nor 1
  BadStepAxisFlag,  // step-axis flag not 0, 1 or 2
  EndOfFile,        // the file ends inside the header or before the last announced record
  TooManyRecords,   // Ndat above the caller's capacity; no record is read
  OpenFailed,       // the file could not be opened (ErrorNumber says why)
  ReadFailed,       // the system reported a read error (ErrorNumber says why)
};

// The fields in file order. PdtReadResult::Complete names the last one read whole; every field
// before it is complete too, and its value in Header is valid.
enum class PdtField {
  Nothing,
  Text1,
  Text2,
  Text3,
  Text4,
  Text5,
  Text6,
  Flag1,
  Flag2,
  Flag3,
  StepAxisFlag,
  Start,
  Stop,
  Step,
  Direction,
  SecondBlock,  // offsets 133-139, read and ignored
  Ndat,
  Reserved,  // offsets 142-255, read and ignored
  Records,   // all Ndat records (also when Ndat is 0 or negative)
};

// "text 1", "flag 2", "Ndat", ...: the field as a message for the developer names it.
const char* PdtFieldName(PdtField field);

struct PdtHeader {
  std::array<std::string, kPdtTextCount> Texts;  // the raw bytes, blanks and zero bytes included
  std::array<uint8_t, 3> Flags{};
  uint8_t StepAxisFlag = 0;
  int16_t Start = 0;  // hundredths
  int16_t Stop = 0;
  int16_t Step = 0;
  uint8_t Direction = 0;  // 0 forward, anything else reverse
  int16_t Ndat = 0;
};

struct PdtPoint {
  int16_t StoredAngle = 0;  // hundredths of a degree, as stored
  int16_t StoredAmplitude = 0;
  float Angle = 0;      // degrees
  float Amplitude = 0;  // dB
};

struct PdtReadResult {
  PdtOutcome Outcome = PdtOutcome::Invalid;
  PdtFault Fault = PdtFault::None;
  PdtField Complete = PdtField::Nothing;
  // For an invalid file: the field that failed (cut short, or holding a value no PDT file has;
  // Records for a missing record) and the byte offset in the file where it starts.
  PdtField FaultField = PdtField::Nothing;
  size_t FaultOffset = 0;
  PdtHeader Header;
  // The complete records read, in file order. All Ndat of them when the outcome is Good; after
  // EndOfFile or ReadFailed inside the records, those that were complete.
  std::vector<PdtPoint> Points;
  // For OpenFailed and ReadFailed: the file error number of base/file_error.h.
  int ErrorNumber = 0;

  bool Good() const { return Outcome == PdtOutcome::Good; }
  // Whether field f was read whole.
  bool Has(PdtField f) const { return static_cast<int>(Complete) >= static_cast<int>(f); }
  int TextsComplete() const;
};

struct PdtReadOptions {
  // The most records the caller can keep. A file announcing more is invalid (TooManyRecords)
  // before any record is read.
  int Capacity = kPdtMaxRecords;
};

// Reads a PDT file held in memory. Bytes after the last announced record are never looked at.
PdtReadResult ReadPdt(std::span<const uint8_t> bytes, const PdtReadOptions& options = {});

// Opens the file, reads it sequentially exactly as ReadPdt reads bytes, and closes it before
// returning. Memory held for records never exceeds what the file can actually deliver.
PdtReadResult ReadPdtFile(const std::string& path, const PdtReadOptions& options = {});

}  // namespace codecs
