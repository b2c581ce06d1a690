#include "shell/batch_import.h"

#include <filesystem>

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

}  // namespace

bool ImportDataSpec(const core::DataState& data, BatchPlatform& platform, const DataSpec& spec) {
  Subject subject(platform, spec.file);
  const std::string name = DialogFileName(spec.file);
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
  return core::RunImport(data, platform, dialogs) == core::ImportOutcome::kAdded;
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
