#include "documents/defaults_store.h"

#include "codecs/defaults_file.h"
#include "core/file_helpers.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace documents {
namespace {

constexpr int kErrorBeeps = 2;

void Beeps(ui::Platform& platform, int count) {
  for (int i = 0; i < count; ++i) platform.Beep();
}

int Show(ui::Platform& platform, const codecs::Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

}  // namespace

codecs::Notice StoreDefaultsQuestion() {
  return {"現在の設定をｼｽﾃﾑ記憶します。\r\n  \u3000\u3000よろしいですか？",
          ui::kMbYesNo | ui::kMbIconQuestion, "初期設定値の記憶"};
}

StoreDefaultsOutcome StoreDefaultsReported(ui::Platform& platform, const std::string& path,
                                           const std::vector<std::string>& fields,
                                           const DefaultsWriter& writer) {
  Beeps(platform, kErrorBeeps);
  if (Show(platform, StoreDefaultsQuestion()) != ui::kIdYes) return StoreDefaultsOutcome::kDeclined;
  for (;;) {
    const codecs::DocResult result = writer(path, fields);
    if (result.Ok()) return StoreDefaultsOutcome::kStored;
    Beeps(platform, kErrorBeeps);
    if (result.status != codecs::DocStatus::kFileError) {
      Show(platform, result.notice);
      return StoreDefaultsOutcome::kRefused;
    }
    switch (core::DiskErrorPrompt(platform, result.fileError)) {
      case core::kDiskRetry:
        continue;
      case core::kDiskSkip:
        return StoreDefaultsOutcome::kSkipped;
      case core::kDiskNotFileError:
        // No prompt covers it: say what went wrong rather than give up without a word.
        core::ShowNotice(platform, core::UnexpectedErrorNotice(result.fileError));
        return StoreDefaultsOutcome::kAbandoned;
      default:
        return StoreDefaultsOutcome::kAbandoned;
    }
  }
}

}  // namespace documents
