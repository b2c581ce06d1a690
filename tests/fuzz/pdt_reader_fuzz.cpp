// Any bytes through the PDT reader, from memory and from a file: neither may crash, hang or hold
// more room than the bytes can fill, and both must come to the same result.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "codecs/pdt_reader.h"
#include "codecs/pdt_text.h"

namespace {

// One private folder per fuzzing process, made by mkdtemp so no one else can plant the file.
struct Scratch {
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zx_pdt_fuzz_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    folder = tmpl;
    file = folder + "/input.PDT";
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
  std::string file;
};

const std::string& ScratchFile() {
  static const Scratch scratch;
  return scratch.file;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckInvariants(const codecs::PdtReadResult& r, size_t size, int capacity) {
  const size_t recordsInFile = size > codecs::kPdtHeaderSize ? (size - codecs::kPdtHeaderSize) / 4 : 0;
  Check(r.Points.size() <= recordsInFile);
  Check(r.Points.capacity() <= std::max<size_t>(recordsInFile, 1));
  Check(r.Points.size() <= static_cast<size_t>(std::max(capacity, 0)));
  if (r.Good()) {
    Check(r.Complete == codecs::PdtField::Records && r.Fault == codecs::PdtFault::None);
    Check(r.Points.size() == static_cast<size_t>(std::max<int>(r.Header.Ndat, 0)));
  }
  if (r.Outcome == codecs::PdtOutcome::StepAxisNotOff) Check(r.Header.StepAxisFlag <= 1);
  if (r.Outcome == codecs::PdtOutcome::Invalid)
    Check(r.Fault != codecs::PdtFault::None && r.FaultOffset <= size);
}

bool Same(const codecs::PdtReadResult& a, const codecs::PdtReadResult& b) {
  if (a.Outcome != b.Outcome || a.Fault != b.Fault || a.Complete != b.Complete) return false;
  if (a.FaultField != b.FaultField || a.FaultOffset != b.FaultOffset) return false;
  if (a.Header.Texts != b.Header.Texts || a.Points.size() != b.Points.size()) return false;
  for (size_t i = 0; i < a.Points.size(); ++i) {
    if (a.Points[i].StoredAngle != b.Points[i].StoredAngle ||
        a.Points[i].StoredAmplitude != b.Points[i].StoredAmplitude) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // The plotters' buffer takes 3602 points; the converter takes any count.
  for (const int capacity : {codecs::kPdtMaxRecords, 3602, 0}) {
    codecs::PdtReadOptions options;
    options.Capacity = capacity;
    const auto r = codecs::ReadPdt(bytes, options);
    CheckInvariants(r, size, capacity);
    if (capacity == codecs::kPdtMaxRecords) {
      // The converter's text of whatever was read: one line per complete field or record.
      codecs::HundredthsFormatter format;
      std::string text;
      const size_t lines = codecs::AppendTextLines(r, format, text);
      Check((lines == 0) == text.empty());
      Check(text.empty() || text.ends_with("\r\n"));
      // Header texts (122 bytes), six value lines of at most 24 bytes, a data line at most 19.
      Check(text.size() <= 122 + 6 * 24 + 18 + r.Points.size() * 19);
      Check(lines <= 12 + r.Points.size());
    }
    if (capacity == 3602) {
      std::FILE* f = std::fopen(ScratchFile().c_str(), "wb");
      if (f == nullptr) std::abort();
      if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
      std::fclose(f);
      Check(Same(r, codecs::ReadPdtFile(ScratchFile(), options)));
    }
  }
  return 0;
}
