#include "core/import_command.h"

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

}  // namespace

ImportOutcome RunImport(const DataState& state, ui::Platform& platform, const ImportDialogs& dialogs) {
  if (const auto refused = ImportCheckNotice(CheckTraceRoom(state.store))) {
    ShowNotice(platform, *refused);
    return ImportOutcome::kStopped;
  }
  const std::optional<std::string> name = dialogs.chooseFile();
  if (!name) return ImportOutcome::kStopped;

  TraceSource source{*name, 1, 2};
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
      return ImportOutcome::kStopped;
    }
    if (!ConfirmPointCount(platform, state.buffer)) return ImportOutcome::kStopped;
    source.angleColumn = static_cast<int16_t>(request->angleColumn);
    source.amplitudeColumn = static_cast<int16_t>(request->amplitudeColumn);
  }

  // A file of no points passes the confirmation but makes no trace.
  if (const auto refused = ImportCheckNotice(CheckPointRoom(state.store, state.buffer.BufferCount))) {
    ShowNotice(platform, *refused);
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
