#include "core/cut_import.h"

#include <algorithm>

#include "base/format.h"
#include "core/data_import.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {
namespace {

bool EndsWithLetters(std::string_view name, std::string_view tail) {
  if (name.size() < tail.size()) return false;
  return std::equal(
      tail.begin(), tail.end(), name.end() - static_cast<std::ptrdiff_t>(tail.size()),
      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

}  // namespace

DataFileKind KindByName(std::string_view name) {
  if (EndsWithLetters(name, ".out") || EndsWithLetters(name, ".nou")) return DataFileKind::kNecOutput;
  if (EndsWithLetters(name, ".csv") || EndsWithLetters(name, ".tsv")) return DataFileKind::kDelimited;
  return DataFileKind::kPdtOrText;
}

codecs::CutsRead ReadCuts(const std::string& path, const CutReadOptions& options) {
  switch (options.kind) {
    case DataFileKind::kNecOutput:
      return codecs::ReadNecOutputFile(path, options.nec);
    case DataFileKind::kDelimited:
      return codecs::ReadDelimitedTextFile(path, options.delimited);
    case DataFileKind::kPdtOrText:
      break;
  }
  return {};
}

std::string CutListText(const codecs::PatternCut& cut) {
  const std::string name =
      cut.label.empty() ? base::FormatNumber(cut.firstLine, "###0") + "行目から" : cut.label;
  return name + " (" + base::FormatNumber(static_cast<double>(cut.points.size()), "###0") + "点)";
}

CutImportOutcome ImportCuts(const DataState& state, ui::Platform& platform, const CutImport& import) {
  chart::TraceStore& store = state.store;
  const auto refuse = [&](ImportCheck check) {
    if (const auto notice = ImportCheckNotice(check)) ShowNotice(platform, *notice);
    return CutImportOutcome::kStopped;
  };
  if (import.cuts.empty()) return refuse(ImportCheck::kNoPoints);
  if (int{store.TraceCount} + static_cast<int>(import.cuts.size()) > chart::kMaxTraces) {
    return refuse(ImportCheck::kTooManyTraces);
  }
  // A text file's limit of points holds for each cut.
  bool cutShort = false;
  long total = 0;
  for (const codecs::PatternCut& cut : import.cuts) {
    if (cut.points.empty()) return refuse(ImportCheck::kNoPoints);
    cutShort = cutShort || cut.points.size() > static_cast<size_t>(chart::kMaxTextPoints);
    total += static_cast<long>(std::min(cut.points.size(), static_cast<size_t>(chart::kMaxTextPoints)));
  }
  if (cutShort) ShowNotice(platform, TooManyTextPointsNotice());
  if (ShowNotice(platform, PointCountNotice(static_cast<int>(total))) != ui::kIdOk)
    return CutImportOutcome::kStopped;
  if (total + store.TotalPoints > chart::kMaxTotalPoints) return refuse(ImportCheck::kTooManyPoints);

  std::optional<LineAttributes> single;
  if (import.cuts.size() == 1) {
    single = import.chooseLine ? import.chooseLine()
                               : std::optional<LineAttributes>(NextTraceLine(store.TraceCount + 1));
    if (!single) return CutImportOutcome::kStopped;
  }
  int added = 0;
  for (const codecs::PatternCut& cut : import.cuts) {
    const size_t n = std::min(cut.points.size(), static_cast<size_t>(chart::kMaxTextPoints));
    for (size_t j = 0; j < n; ++j) {
      state.buffer.BufferAngle[j + 1] = cut.points[j].angle;
      state.buffer.BufferAmplitude[j + 1] = cut.points[j].amplitude;
    }
    state.buffer.BufferCount = static_cast<int16_t>(n);
    const TraceSource source{import.fileName, cut.angleColumn, cut.amplitudeColumn};
    const LineAttributes line = single ? *single : NextTraceLine(store.TraceCount + 1);
    // Every limit was checked for all the cuts together: nothing here refuses.
    if (AddTraceFromBuffer(store, state.buffer, source, line) != ImportCheck::kOk) break;
    state.flags.DataChanged = true;
    ++added;
    if (import.offerLegend && !cut.label.empty()) import.offerLegend(store.TraceCount, cut.label);
  }
  return added > 0 ? CutImportOutcome::kAdded : CutImportOutcome::kStopped;
}

}  // namespace core
