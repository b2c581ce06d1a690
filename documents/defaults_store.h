#pragma once
// Storing the new-chart defaults as the store button of both plotters' new-chart dialogs does it:
// the question first, then the disk-error prompt with its retry when the file cannot be written.
#include <functional>
#include <string>
#include <vector>

#include "codecs/defaults_file.h"
#include "codecs/document_result.h"

namespace ui {
class Platform;
}

namespace documents {

// "現在の設定をｼｽﾃﾑ記憶します。" / "初期設定値の記憶", Yes and No.
codecs::Notice StoreDefaultsQuestion();

// What writes a defaults file; StoreDefaults, or a stand-in in tests.
using DefaultsWriter =
    std::function<codecs::DocResult(const std::string& path, const std::vector<std::string>& fields)>;

enum class StoreDefaultsOutcome {
  kStored,
  kDeclined,   // the user answered No to the question
  kRefused,    // a field cannot be stored (its message has been shown); nothing written
  kSkipped,    // the disk-error prompt said go on without the failed write: nothing written
  kAbandoned,  // the disk-error prompt gave up
};

// The store button of a new-chart dialog: two beeps and the question; on Yes the fields are
// written as they stand, one line each. A file error: two beeps and the disk-error prompt; retry
// writes the whole file again (the file is replaced only once complete, so there is no partial
// file to go on from); an error no prompt covers is shown as unexpected and ends the store. The
// dialog stays open whatever happens.
StoreDefaultsOutcome StoreDefaultsReported(ui::Platform& platform, const std::string& path,
                                           const std::vector<std::string>& fields,
                                           const DefaultsWriter& writer = codecs::StoreDefaults);

}  // namespace documents
