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

#include "converter/pdt_text.h"
#include "codecs/pdt_reader.h"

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

void CheckInvariants(const core::PdtReadResult& r, size_t size, int capacity) {
  const size_t recordsInFile = size > core::kPdtHeaderSize ? (size - core::kPdtHeaderSize) / 4 : 0;
  Check(r.Points.size() <= recordsInFile);
  Check(r.Points.capacity() <= std::max<size_t>(recordsInFile, 1));
  Check(r.Points.size() <= static_cast<size_t>(std::max(capacity, 0)));
  if (r.Good()) {
    Check(r.Complete == core::PdtField::Records && r.Fault == core::PdtFault::None);
    Check(r.Points.size() == static_cast<size_t>(std::max<int>(r.Header.Ndat, 0)));
  }
  if (r.Outcome == core::PdtOutcome::StepAxisNotOff) Check(r.Header.StepAxisFlag <= 1);
  if (r.Outcome == core::PdtOutcome::Invalid) Check(r.Fault != core::PdtFault::None);
}

bool Same(const core::PdtReadResult& a, const core::PdtReadResult& b) {
  if (a.Outcome != b.Outcome || a.Fault != b.Fault || a.Complete != b.Complete) return false;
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
  for (const int capacity : {core::kPdtMaxRecords, 3602, 0}) {
    core::PdtReadOptions options;
    options.Capacity = capacity;
    const auto r = core::ReadPdt(bytes, options);
    CheckInvariants(r, size, capacity);
    if (capacity == core::kPdtMaxRecords) {
      // The converter's text of whatever was read: one line per complete field or record.
      converter::HundredthsFormatter format;
      std::string text;
      const size_t lines = converter::AppendTextLines(r, format, text);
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
      Check(Same(r, core::ReadPdtFile(ScratchFile(), options)));
    }
  }
  return 0;
}
