#include "documents/document_commands.h"

#include "codecs/document_messages.h"
#include "core/file_helpers.h"
#include "core/notice.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace documents {
namespace {

// The readers' notices carry their flags as plain numbers; these are the boxes they stand for.
static_assert(codecs::kNoticeIconQuestion == ui::kMbIconQuestion);
static_assert(codecs::kNoticeIconExclamation == ui::kMbIconExclamation);

void ErrorBeeps(ui::Platform& platform) {
  platform.Beep();
  platform.Beep();
}

int Show(ui::Platform& platform, const codecs::Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

// After the beeps of a failed file operation: the disk-error prompt, true when the user asked to
// try again. An error the prompt has no message for still gets one, so that no failure goes by
// with nothing but two beeps.
bool PromptRetry(ui::Platform& platform, int fileError) {
  const int16_t decision = core::DiskErrorPrompt(platform, fileError);
  if (decision == core::kDiskNotFileError) core::ShowNotice(platform, core::UnexpectedErrorNotice(fileError));
  return decision == core::kDiskRetry;
}

// Reports a failed load or save: true when the whole operation is to run again.
bool ReportFailure(ui::Platform& platform, const codecs::DocResult& result) {
  ErrorBeeps(platform);
  if (result.status == codecs::DocStatus::kFileError) return PromptRetry(platform, result.fileError);
  Show(platform, result.notice);
  return false;
}

template <class Chart>
int16_t Load(ui::Platform& platform, const std::string& path, const codecs::FontListed& fontListed,
             Chart& target) {
  for (;;) {
    const codecs::DocResult result = codecs::LoadChartDocument(path, fontListed, target);
    if (result.Ok()) return 0;
    if (!ReportFailure(platform, result)) return 1;
  }
}

enum class Existing { kNone, kReplace, kKeep, kRetry, kGiveUp };

// The question before replacing a file; the look-up failing is a file error like any other.
Existing AskAboutExisting(ui::Platform& platform, const std::string& path) {
  const core::FileProbe probe = core::ProbeFile(path);
  if (probe.error != 0) {
    ErrorBeeps(platform);
    return PromptRetry(platform, probe.error) ? Existing::kRetry : Existing::kGiveUp;
  }
  if (!probe.exists) return Existing::kNone;
  return Show(platform, OverwriteExistingQuestion()) == ui::kIdOk ? Existing::kReplace : Existing::kKeep;
}

template <class Chart>
int16_t Save(ui::Platform& platform, const std::string& path, const Chart& chart, bool askOverwrite,
             base::ExistingFile existing) {
  for (;;) {
    if (askOverwrite) {
      const Existing answer = AskAboutExisting(platform, path);
      if (answer == Existing::kRetry) continue;
      if (answer == Existing::kKeep || answer == Existing::kGiveUp) return 1;
    }
    const codecs::DocResult result = codecs::SaveChartDocument(path, chart, existing);
    if (result.Ok()) return 0;
    // Told to keep what is there, a file that appeared under the name after the caller looked (a
    // second run saving there at the same moment) is refused as one that was there from the start;
    // asking to try again could only fail the same way.
    if (result.status == codecs::DocStatus::kFileError && result.fileError == base::kErrFileExists) {
      ErrorBeeps(platform);
      Show(platform, FileExistsNotice());
      return 1;
    }
    if (!ReportFailure(platform, result)) return 1;
  }
}

}  // namespace

codecs::Notice FileExistsNotice() {
  return {"このﾌｧｲﾙは既に存在します。", ui::kMbOk | ui::kMbIconExclamation, {}};
}

codecs::Notice OverwriteExistingQuestion() {
  return {std::string("このﾌｧｲﾙは既に存在します。") + codecs::kCrLf + "上書きしてよろしいですか",
          ui::kMbOkCancel | ui::kMbIconQuestion, "ファイルの上書きチェック"};
}

int16_t LoadChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const codecs::FontListed& fontListed, chart::PolarChart& target) {
  return Load(platform, path, fontListed, target);
}

int16_t LoadChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const codecs::FontListed& fontListed, chart::RectChart& target) {
  return Load(platform, path, fontListed, target);
}

int16_t SaveChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const chart::PolarChart& chart, bool askOverwrite,
                                 base::ExistingFile existing) {
  return Save(platform, path, chart, askOverwrite, existing);
}

int16_t SaveChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const chart::RectChart& chart, bool askOverwrite,
                                 base::ExistingFile existing) {
  return Save(platform, path, chart, askOverwrite, existing);
}

}  // namespace documents
