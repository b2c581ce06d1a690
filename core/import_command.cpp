#include "core/import_command.h"

#include <string>
#include <utility>

#include "core/data_import.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {
namespace {

// The wait cursor for as long as a reader runs.
class WaitCursor {
 public:
  explicit WaitCursor(ui::Platform& platform) : platform_(platform) {
    platform_.SetMousePointer(ui::kPointerHourglass);
  }
  ~WaitCursor() { platform_.SetMousePointer(ui::kPointerDefault); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  ui::Platform& platform_;
};

bool ConfirmPointCount(ui::Platform& platform, const chart::PointBuffer& buffer) {
  return ShowNotice(platform, PointCountNotice(buffer.BufferCount)) == ui::kIdOk;
}

// Where the text reader stopped without a data block.
codecs::ReadProblem TextProblem(const codecs::TextDataRead& read, const codecs::TextReadRequest& request) {
  if (!request.automaticStart) {
    return {read.line, 0, "the file ends before its line " + std::to_string(request.startRow)};
  }
  return {read.line, 0,
          "no line holds numbers in columns " + std::to_string(request.angleColumn) + " and " +
              std::to_string(request.amplitudeColumn)};
}

ImportOutcome ImportFileOfCuts(const DataState& state, ui::Platform& platform, const ImportDialogs& dialogs,
                               const std::string& name, DataFileKind kind) {
  CutReadOptions options = dialogs.cutOptions;
  options.kind = kind;
  codecs::CutsRead read;
  {
    WaitCursor wait(platform);
    read = ReadCuts(name, options);
  }
  if (!read.Good()) {
    ShowNotice(platform, DataFileInvalidNotice());
    if (read.problem && dialogs.reportProblem) dialogs.reportProblem(*read.problem);
    return ImportOutcome::kStopped;
  }
  std::optional<std::vector<codecs::PatternCut>> chosen =
      dialogs.chooseCuts ? dialogs.chooseCuts(name, options, read) : std::optional(read.cuts);
  if (!chosen) return ImportOutcome::kStopped;
  const CutImport import{dialogs.recordedName.empty() ? name : dialogs.recordedName, std::move(*chosen),
                         dialogs.chooseLine, dialogs.offerLegend};
  return ImportCuts(state, platform, import) == CutImportOutcome::kAdded ? ImportOutcome::kAdded
                                                                         : ImportOutcome::kStopped;
}

}  // namespace

ImportOutcome RunImport(const DataState& state, ui::Platform& platform, const ImportDialogs& dialogs) {
  if (const auto refused = ImportCheckNotice(CheckTraceRoom(state.store))) {
    ShowNotice(platform, *refused);
    return ImportOutcome::kStopped;
  }
  const std::optional<std::string> name = dialogs.chooseFile();
  if (!name) return ImportOutcome::kStopped;
  const DataFileKind kind = dialogs.kindOf ? dialogs.kindOf(*name) : KindByName(*name);
  if (kind != DataFileKind::kPdtOrText) return ImportFileOfCuts(state, platform, dialogs, *name, kind);

  TraceSource source{dialogs.recordedName.empty() ? *name : dialogs.recordedName, 1, 2};
  // Where a text file's data block, empty, began.
  std::optional<codecs::ReadProblem> emptyBlock;
  bool read = false;
  if (IsPdtFileName(*name)) {
    PdtImport r = PdtImport::kNotPdt;
    {
      WaitCursor wait(platform);
      r = ImportPdtFile(*name, state.buffer, platform);
    }
    if (r == PdtImport::kStepAxisNotOff) return ImportOutcome::kStopped;
    if (r == PdtImport::kGood) {
      if (!ConfirmPointCount(platform, state.buffer)) return ImportOutcome::kStopped;
      read = true;
    }
    // Otherwise the name said PDT but the content did not: offer it as a text file.
  }
  if (!read) {
    const auto firstLines = codecs::ReadPreviewLines(*name);
    if (!firstLines) {
      ShowNotice(platform, DataFileInvalidNotice());
      return ImportOutcome::kStopped;
    }
    const std::optional<codecs::TextReadRequest> request = dialogs.choosePosition(*firstLines);
    if (!request) return ImportOutcome::kStopped;
    codecs::TextDataRead r;
    {
      WaitCursor wait(platform);
      r = codecs::ReadTextDataFile(*name, *request, state.buffer);
      if (r.pointLimitReached) ShowNotice(platform, TooManyTextPointsNotice());
    }
    if (r.result != codecs::TextReadResult::kRead) {
      ShowNotice(platform, DataFileInvalidNotice());
      if (dialogs.reportProblem) {
        dialogs.reportProblem(r.fileError != 0 ? codecs::ReadProblem{r.line, 0, "the file could not be read"}
                                               : TextProblem(r, *request));
      }
      return ImportOutcome::kStopped;
    }
    if (state.buffer.BufferCount == 0) {
      emptyBlock =
          codecs::ReadProblem{r.line, 0,
                              "no numbers in columns " + std::to_string(request->angleColumn) + " and " +
                                  std::to_string(request->amplitudeColumn) + " where the data begin"};
    }
    if (!ConfirmPointCount(platform, state.buffer)) return ImportOutcome::kStopped;
    source.angleColumn = static_cast<int16_t>(request->angleColumn);
    source.amplitudeColumn = static_cast<int16_t>(request->amplitudeColumn);
  }

  // A file of no points passes the confirmation but makes no trace.
  if (const auto refused = ImportCheckNotice(CheckPointRoom(state.store, state.buffer.BufferCount))) {
    ShowNotice(platform, *refused);
    if (emptyBlock && dialogs.reportProblem) dialogs.reportProblem(*emptyBlock);
    return ImportOutcome::kStopped;
  }
  const std::optional<LineAttributes> line = dialogs.chooseLine();
  if (!line) return ImportOutcome::kStopped;
  if (AddTraceFromBuffer(state.store, state.buffer, source, *line) != ImportCheck::kOk) {
    return ImportOutcome::kStopped;
  }
  state.flags.DataChanged = true;
  return ImportOutcome::kAdded;
}

}  // namespace core
