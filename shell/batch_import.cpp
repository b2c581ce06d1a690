#include "shell/batch_import.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "base/file_error.h"
#include "core/file_helpers.h"
#include "core/import_command.h"
#include "core/trace_offset.h"
#include "shell/batch_platform.h"
#include "ui/message_box.h"

namespace shell {
namespace {

// The data file dialog's name as it would hand it on: the folder and the name, so the trace
// remembers its file wherever the command was started from.
std::string DialogFileName(const std::string& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  return ec ? file : absolute.lexically_normal().string();
}

// The checks of the data file dialog's OK: the file exists and holds something.
bool FileHasData(ui::Platform& platform, const std::string& name) {
  const core::FileProbe probe = core::ProbeFile(name);
  if (probe.error != 0) {
    core::DiskErrorPrompt(platform, probe.error);
    return false;
  }
  if (!probe.exists) {
    platform.MsgBox("ﾌｧｲﾙが見つかりません。", ui::kMbIconQuestion, "FILE NOT FOUND");
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(name, ec);
  if (ec) {
    core::DiskErrorPrompt(platform, base::FileErrorFromCode(ec));
    return false;
  }
  if (size == 0) {
    platform.MsgBox("このﾌｧｲﾙにはﾃﾞｰﾀがありません。", ui::kMbIconExclamation, "FILE ERROR");
    return false;
  }
  return true;
}

// Names the data file before each message of its import, and no longer afterwards.
class Subject {
 public:
  Subject(BatchPlatform& platform, const std::string& file) : platform_(platform) {
    platform_.SetSubject(file);
  }
  ~Subject() { platform_.SetSubject({}); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

 private:
  BatchPlatform& platform_;
};

// Standard input copied to a file of its own, which goes when the import is over: the readers read
// plain files only (a pipe could deliver bytes for ever).
class StandardInputFile {
 public:
  StandardInputFile() = default;
  ~StandardInputFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  StandardInputFile(const StandardInputFile&) = delete;
  StandardInputFile& operator=(const StandardInputFile&) = delete;

  // Copies what the stream holds; the reason in error when it cannot.
  bool Fill(std::istream& in, std::string& error) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zorvex-input-XXXXXX").string();
    if (ec) pattern = "/tmp/zorvex-input-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      error = "standard input could not be kept in a temporary file: " + std::string(std::strerror(errno));
      return false;
    }
    path_ = pattern;
    std::vector<char> chunk(65536);
    size_t total = 0;
    bool ok = true;
    while (ok && in) {
      in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      const auto n = static_cast<size_t>(in.gcount());
      total += n;
      if (total > kMaxStandardInputBytes) {
        error = "standard input holds more than " + std::to_string(kMaxStandardInputBytes >> 20) + " MiB";
        ok = false;
        break;
      }
      for (size_t done = 0; done < n;) {
        const ssize_t w = ::write(fd, chunk.data() + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          error =
              "standard input could not be kept in a temporary file: " + std::string(std::strerror(errno));
          ok = false;
          break;
        }
        done += static_cast<size_t>(w);
      }
    }
    if (::close(fd) != 0 && ok) {
      error = "standard input could not be kept in a temporary file: " + std::string(std::strerror(errno));
      ok = false;
    }
    return ok;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// What standard input holds, when no key says it: a NEC listing shows its table heading early.
core::DataFileKind SniffKind(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(1u << 20, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return head.find("RADIATION PATTERNS") != std::string::npos ? core::DataFileKind::kNecOutput
                                                              : core::DataFileKind::kPdtOrText;
}

// A point can be drawn when both its numbers are finite and its level is one: NEC prints -999.99
// for a gain of nothing, which a cut without any level keeps.
bool HasDrawablePoint(const chart::TraceStore& store, int n) {
  const chart::TraceRecord& t = store.Trace(n);
  for (int j = 0; j < t.Ndat; ++j) {
    const auto slot = static_cast<size_t>(t.FirstPoint + j);
    const float angle = store.PointAngle[slot];
    const float level = store.PointAmplitude[slot];
    if (std::isfinite(angle) && std::isfinite(level) && level > -999.985F) return true;
  }
  return false;
}

}  // namespace

bool ImportDataSpec(const core::DataState& data, BatchPlatform& platform, const DataSpec& spec,
                    ImportedTraces* imported, std::istream* input) {
  const bool standardInput = spec.file == "-";
  Subject subject(platform, standardInput ? "standard input" : spec.file);
  StandardInputFile kept;
  std::string name;
  if (standardInput) {
    std::string error;
    if (!kept.Fill(input != nullptr ? *input : std::cin, error)) {
      platform.Report(error);
      return false;
    }
    name = kept.Path();
  } else {
    name = DialogFileName(spec.file);
  }
  const core::DataFileKind kind =
      spec.kind ? *spec.kind : (standardInput ? SniffKind(name) : core::DataFileKind::kPdtOrText);

  core::ImportDialogs dialogs;
  dialogs.chooseFile = [&]() -> std::optional<std::string> {
    if (!FileHasData(platform, name)) return std::nullopt;
    return name;
  };
  dialogs.choosePosition = [&](const std::vector<std::string>& /*firstLines*/) {
    return std::optional<codecs::TextReadRequest>(spec.position);
  };
  dialogs.chooseLine = [&] {
    return std::optional<core::LineAttributes>(TraceLine(spec, data.store.TraceCount + 1));
  };
  dialogs.kindOf = [kind](const std::string& /*name*/) { return kind; };
  dialogs.cutOptions = spec.cutOptions;
  dialogs.chooseCuts = [&](const std::string& /*name*/, const core::CutReadOptions& /*options*/,
                           const codecs::CutsRead& read) {
    std::string error;
    std::optional<std::vector<codecs::PatternCut>> chosen = ChooseCuts(spec.cut, read, error);
    if (!chosen) platform.Report(error);
    return chosen;
  };
  // "FILE:LINE:COLUMN: what", as compilers put it, under the program's message.
  dialogs.reportProblem = [&](const codecs::ReadProblem& problem) {
    std::string place = standardInput ? "standard input" : spec.file;
    // Appended piece by piece, as GCC 12 wants strings built.
    if (problem.line > 0) {
      place += ':';
      place += std::to_string(problem.line);
    }
    if (problem.line > 0 && problem.column > 0) {
      place += ':';
      place += std::to_string(problem.column);
    }
    platform.SetSubject(place);
    platform.Report(problem.what);
    platform.SetSubject(standardInput ? "standard input" : spec.file);
  };
  const int first = data.store.TraceCount + 1;
  std::vector<std::string> labels;
  dialogs.offerLegend = [&](int trace, const std::string& label) {
    labels.resize(static_cast<size_t>(trace - first + 1));
    labels.back() = label;
  };
  if (standardInput) dialogs.recordedName.assign(1, '-');  // GCC 12 takes "-" for an overlapping copy
  if (core::RunImport(data, platform, dialogs) != core::ImportOutcome::kAdded) return false;

  const int count = data.store.TraceCount - first + 1;
  labels.resize(static_cast<size_t>(count));
  for (int n = first; n <= data.store.TraceCount; ++n) {
    if (!HasDrawablePoint(data.store, n)) {
      std::string warning = "warning: trace ";
      warning += std::to_string(n);
      warning += " has no point that can be drawn (no level in the file)";
      platform.Report(warning);
    }
  }
  if (imported != nullptr) *imported = ImportedTraces{first, count, std::move(labels)};
  return true;
}

void SetLegendText(chart::LegendSettings& legend, int n, const std::string& text) {
  if (n < 1 || n > chart::kMaxLegendEntries) return;
  const auto k = static_cast<size_t>(n);
  for (int j = legend.entryCount + 1; j <= n; ++j) {
    legend.entryText[static_cast<size_t>(j)].clear();
    legend.entryShown[static_cast<size_t>(j)] = true;
  }
  if (legend.entryCount < n) legend.entryCount = static_cast<int16_t>(n);
  legend.entryText[k] = text;
  legend.entryShown[k] = true;
  legend.outputOn = true;
}

bool NormaliseEveryTrace(chart::TraceStore& store, NormaliseMode mode) {
  bool changed = false;
  for (int n = 1; n <= store.TraceCount; ++n) {
    if (mode == NormaliseMode::kPeak || mode == NormaliseMode::kBoth) {
      changed = core::NormaliseAmplitude(store, n) == core::NormaliseResult::kNormalised || changed;
    }
    if (mode == NormaliseMode::kDirection || mode == NormaliseMode::kBoth) {
      changed = core::NormaliseAngle(store, n) == core::NormaliseResult::kNormalised || changed;
    }
  }
  return changed;
}

}  // namespace shell
