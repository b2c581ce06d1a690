#include "codecs/pdt_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/file_error.h"

namespace core {
namespace {

// Header offsets that the field table does not already fix by their sizes.
constexpr size_t kSecondBlockSize = 7;
constexpr size_t kReservedSize = 114;

PdtField Next(PdtField f) {
  return static_cast<PdtField>(static_cast<int>(f) + 1);
}

// Walks the header bytes field by field; `available` bytes of it are present.
class HeaderCursor {
 public:
  HeaderCursor(std::span<const uint8_t> bytes, PdtReadResult& result) : bytes_(bytes), result_(result) {}

  // Takes the next field of n bytes, or fails with EndOfFile when the bytes end inside it.
  bool Take(size_t n, std::span<const uint8_t>& field) {
    if (bytes_.size() - pos_ < n) {
      pos_ = bytes_.size();
      return Fail(PdtFault::EndOfFile);
    }
    field = bytes_.subspan(pos_, n);
    pos_ += n;
    result_.Complete = Next(result_.Complete);
    return true;
  }
  bool TakeByte(uint8_t& value) {
    std::span<const uint8_t> field;
    if (!Take(1, field)) return false;
    value = field[0];
    return true;
  }
  bool TakeInt16(int16_t& value) {
    std::span<const uint8_t> field;
    if (!Take(2, field)) return false;
    value = BytesToInt16(field[0], field[1]);
    return true;
  }
  bool Fail(PdtFault fault) {
    result_.Outcome = PdtOutcome::Invalid;
    result_.Fault = fault;
    return false;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  PdtReadResult& result_;
};

// Reads the header from its (possibly short) bytes. True when the records are to be read next.
bool ParseHeader(std::span<const uint8_t> bytes, const PdtReadOptions& options, PdtReadResult& result) {
  HeaderCursor cursor(bytes, result);
  PdtHeader& h = result.Header;
  std::span<const uint8_t> field;
  for (int i = 0; i < kPdtTextCount; ++i) {
    if (!cursor.Take(kPdtTextSizes[static_cast<size_t>(i)], field)) return false;
    h.Texts[static_cast<size_t>(i)].assign(field.begin(), field.end());
  }
  for (uint8_t& flag : h.Flags) {
    if (!cursor.TakeByte(flag)) return false;
    if (flag > 1) return cursor.Fail(PdtFault::BadFlag);
  }
  if (!cursor.TakeByte(h.StepAxisFlag)) return false;
  if (h.StepAxisFlag == 0 || h.StepAxisFlag == 1) {
    result.Outcome = PdtOutcome::StepAxisNotOff;
    return false;
  }
  if (h.StepAxisFlag != kStepAxisOff) return cursor.Fail(PdtFault::BadStepAxisFlag);
  if (!cursor.TakeInt16(h.Start) || !cursor.TakeInt16(h.Stop) || !cursor.TakeInt16(h.Step) ||
      !cursor.TakeByte(h.Direction) || !cursor.Take(kSecondBlockSize, field) || !cursor.TakeInt16(h.Ndat)) {
    return false;
  }
  if (h.Ndat > std::max(options.Capacity, 0)) return cursor.Fail(PdtFault::TooManyRecords);
  return cursor.Take(kReservedSize, field);
}

// Appends the complete records among `bytes`.
void AppendRecords(std::span<const uint8_t> bytes, std::vector<PdtPoint>& points) {
  for (size_t i = 0; i + kPdtRecordSize <= bytes.size(); i += kPdtRecordSize) {
    PdtPoint p;
    p.StoredAngle = BytesToInt16(bytes[i], bytes[i + 1]);
    p.StoredAmplitude = BytesToInt16(bytes[i + 2], bytes[i + 3]);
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

}  // namespace core
