#include "codecs/pdt_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/file_error.h"
#include "base/le_bytes.h"

namespace codecs {
namespace {

// Header offsets that the field table does not already fix by their sizes.
constexpr size_t kSecondBlockSize = 7;
constexpr size_t kReservedSize = 114;

PdtField Next(PdtField f) {
  return static_cast<PdtField>(static_cast<int>(f) + 1);
}

// Reads the header field by field, counting each complete field in result.Complete. A field the
// bytes end inside, or one whose value no PDT file holds, fails the read and is named in result.
class HeaderFields {
 public:
  HeaderFields(std::span<const uint8_t> bytes, PdtReadResult& result) : reader_(bytes), result_(result) {}

  bool Text(size_t n, std::string& value) {
    value = reader_.Bytes(n);
    return Taken();
  }
  bool Byte(uint8_t& value) {
    value = reader_.U8();
    return Taken();
  }
  bool Int16(int16_t& value) {
    value = reader_.I16();
    return Taken();
  }
  bool Skip(size_t n) {
    reader_.Seek(reader_.Position() + n);
    return Taken();
  }
  // Fails on the field just read.
  bool Fail(PdtFault fault) {
    result_.FaultField = result_.Complete;
    result_.FaultOffset = fieldStart_;
    return FailWith(fault);
  }

 private:
  bool Taken() {
    if (!reader_.Ok()) {
      result_.FaultField = Next(result_.Complete);
      result_.FaultOffset = reader_.FailureOffset();
      return FailWith(PdtFault::EndOfFile);
    }
    fieldStart_ = lastEnd_;
    lastEnd_ = reader_.Position();
    result_.Complete = Next(result_.Complete);
    return true;
  }
  bool FailWith(PdtFault fault) {
    result_.Outcome = PdtOutcome::Invalid;
    result_.Fault = fault;
    return false;
  }

  base::LeReader reader_;
  PdtReadResult& result_;
  size_t fieldStart_ = 0;  // where the last complete field starts
  size_t lastEnd_ = 0;
};

// Reads the header from its (possibly short) bytes. True when the records are to be read next.
bool ParseHeader(std::span<const uint8_t> bytes, const PdtReadOptions& options, PdtReadResult& result) {
  HeaderFields fields(bytes, result);
  PdtHeader& h = result.Header;
  for (int i = 0; i < kPdtTextCount; ++i) {
    if (!fields.Text(kPdtTextSizes[static_cast<size_t>(i)], h.Texts[static_cast<size_t>(i)])) return false;
  }
  for (uint8_t& flag : h.Flags) {
    if (!fields.Byte(flag)) return false;
    if (flag > 1) return fields.Fail(PdtFault::BadFlag);
  }
  if (!fields.Byte(h.StepAxisFlag)) return false;
  if (h.StepAxisFlag == 0 || h.StepAxisFlag == 1) {
    result.Outcome = PdtOutcome::StepAxisNotOff;
    return false;
  }
  if (h.StepAxisFlag != kStepAxisOff) return fields.Fail(PdtFault::BadStepAxisFlag);
  if (!fields.Int16(h.Start) || !fields.Int16(h.Stop) || !fields.Int16(h.Step) || !fields.Byte(h.Direction) ||
      !fields.Skip(kSecondBlockSize) || !fields.Int16(h.Ndat)) {
    return false;
  }
  if (h.Ndat > std::max(options.Capacity, 0)) return fields.Fail(PdtFault::TooManyRecords);
  return fields.Skip(kReservedSize);
}

// Appends the complete records among `bytes`.
void AppendRecords(std::span<const uint8_t> bytes, std::vector<PdtPoint>& points) {
  base::LeReader reader(bytes.first(bytes.size() - bytes.size() % kPdtRecordSize));
  while (reader.Remaining() > 0) {
    PdtPoint p;
    p.StoredAngle = reader.I16();
    p.StoredAmplitude = reader.I16();
    p.Angle = HundredthsToValue(p.StoredAngle);
    p.Amplitude = HundredthsToValue(p.StoredAmplitude);
    points.push_back(p);
  }
}

size_t RecordsToRead(const PdtReadResult& result) {
  return result.Header.Ndat > 0 ? static_cast<size_t>(result.Header.Ndat) : 0;
}

void FinishRecords(PdtReadResult& result) {
  if (result.Points.size() == RecordsToRead(result)) {
    result.Complete = PdtField::Records;
    result.Outcome = PdtOutcome::Good;
  } else {
    result.Outcome = PdtOutcome::Invalid;
    result.Fault = PdtFault::EndOfFile;
    result.FaultField = PdtField::Records;
    result.FaultOffset = kPdtHeaderSize + result.Points.size() * kPdtRecordSize;
  }
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

PdtReadResult OpenFailure(int errorNumber) {
  PdtReadResult result;
  result.Fault = PdtFault::OpenFailed;
  result.ErrorNumber = errorNumber;
  return result;
}

// A read that came up short: the end of the file, or an error the system reports.
void ShortRead(std::FILE* file, int err, PdtReadResult& result) {
  if (result.Fault != PdtFault::EndOfFile || std::ferror(file) == 0) return;
  result.Outcome = PdtOutcome::Invalid;
  result.Fault = PdtFault::ReadFailed;
  result.ErrorNumber = base::FileErrorFromErrno(err != 0 ? err : EIO);
}

}  // namespace

const char* PdtFieldName(PdtField field) {
  static constexpr const char* kNames[] = {"nothing",        "text 1", "text 2",   "text 3", "text 4",
                                           "text 5",         "text 6", "flag 1",   "flag 2", "flag 3",
                                           "step-axis flag", "start",  "stop",     "step",   "direction",
                                           "second block",   "Ndat",   "reserved", "records"};
  return kNames[static_cast<size_t>(field)];
}

int PdtReadResult::TextsComplete() const {
  const int n = static_cast<int>(Complete) - static_cast<int>(PdtField::Nothing);
  return std::clamp(n, 0, kPdtTextCount);
}

PdtReadResult ReadPdt(std::span<const uint8_t> bytes, const PdtReadOptions& options) {
  PdtReadResult result;
  const std::span<const uint8_t> header = bytes.first(std::min(bytes.size(), kPdtHeaderSize));
  if (!ParseHeader(header, options, result)) return result;
  const std::span<const uint8_t> rest = bytes.subspan(kPdtHeaderSize);
  const size_t wanted = std::min(RecordsToRead(result), rest.size() / kPdtRecordSize);
  result.Points.reserve(wanted);
  AppendRecords(rest.first(wanted * kPdtRecordSize), result.Points);
  FinishRecords(result);
  return result;
}

PdtReadResult ReadPdtFile(const std::string& path, const PdtReadOptions& options) {
  if (path.empty() || path.find('\0') != std::string::npos) return OpenFailure(base::kErrBadFileName);
  // A folder cannot be read as a file, and a pipe or socket could block the program for good.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::is_directory(status)) return OpenFailure(base::kErrPathFileAccess);
  if (!ec && (std::filesystem::is_fifo(status) || std::filesystem::is_socket(status))) {
    return OpenFailure(base::kErrBadFileMode);
  }

  errno = 0;
  FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return OpenFailure(base::FileErrorForPath(errno, path));

  PdtReadResult result;
  std::array<uint8_t, kPdtHeaderSize> header{};
  errno = 0;
  const size_t got = std::fread(header.data(), 1, header.size(), file.get());
  const int headerErr = errno;
  const bool more = ParseHeader(std::span<const uint8_t>(header.data(), got), options, result);
  if (got < header.size()) ShortRead(file.get(), headerErr, result);
  if (!more) return result;

  // Only reserve what the file can hold: a count of 32767 in a short file costs nothing.
  size_t remaining = RecordsToRead(result);
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kPdtHeaderSize) {
    result.Points.reserve(std::min<uintmax_t>(remaining, (size - kPdtHeaderSize) / kPdtRecordSize));
  }
  std::array<uint8_t, 4096 * kPdtRecordSize> chunk{};
  while (remaining > 0) {
    const size_t want = std::min(remaining, chunk.size() / kPdtRecordSize) * kPdtRecordSize;
    errno = 0;
    const size_t n = std::fread(chunk.data(), 1, want, file.get());
    const int err = errno;
    AppendRecords(std::span<const uint8_t>(chunk.data(), n), result.Points);
    remaining -= n / kPdtRecordSize;
    if (n < want) {
      FinishRecords(result);
      ShortRead(file.get(), err, result);
      return result;
    }
  }
  FinishRecords(result);
  return result;
}

}  // namespace codecs
