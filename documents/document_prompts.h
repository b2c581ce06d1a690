#pragma once
// The file operations of the main windows and their dialogs with what the user sees around them:
// the beeps and messages of a missing or unreadable document, the disk-error prompt with its
// retry, and the question before the new-chart defaults are stored. Both plotters use these.
#include <functional>
#include <string>
#include <vector>

#include "documents/chart_document.h"
#include "documents/defaults_file.h"
#include "documents/document_result.h"

namespace ui {
class Platform;
}

namespace documents {

// Reads the document at path into target (replaced only when it loaded). A missing file: two
// beeps and its message. A file error: two beeps and the disk-error prompt, whose retry reads the
// whole document again; any other answer gives up. A document that cannot be read: two beeps and
// its message. True when loaded.
bool LoadChartDocumentReported(ui::Platform& platform, const std::string& path, const FontListed& fontListed,
                               PolarChartDocument& target);
bool LoadChartDocumentReported(ui::Platform& platform, const std::string& path, const FontListed& fontListed,
                               RectChartDocument& target);

// Writes the chart to path (no existence question: the caller asked what it needed). A file error
// goes through the disk-error prompt, whose retry writes the whole document again; a refusal
// shows its message after two beeps. True when written.
bool SaveChartDocumentReported(ui::Platform& platform, const std::string& path,
                               const PolarChartDocument& chart);
bool SaveChartDocumentReported(ui::Platform& platform, const std::string& path,
                               const RectChartDocument& chart);

// "現在の設定をｼｽﾃﾑ記憶します。" / "初期設定値の記憶", Yes and No.
Notice StoreDefaultsQuestion();

// What writes a defaults file; StoreDefaults, or a stand-in in tests.
using DefaultsWriter =
    std::function<DocResult(const std::string& path, const std::vector<std::string>& fields)>;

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
// file to go on from). The dialog stays open whatever happens.
StoreDefaultsOutcome StoreDefaultsReported(ui::Platform& platform, const std::string& path,
                                           const std::vector<std::string>& fields,
                                           const DefaultsWriter& writer = StoreDefaults);

}  // namespace documents
