#pragma once
// Loading and saving a chart document as a command does it: with the questions, beeps and messages
// the user sees around the file operation, and the disk-error prompt whose retry runs the whole
// operation again from the start. The open and save-as dialogs, the main windows' Save and start-up
// loading, and the batch tool all go through these.
//
//   chart::PolarChart loaded;
//   if (documents::LoadChartDocumentCommand(platform, path, fontListed, loaded) == 0) TakeIt(loaded);
//   documents::SaveChartDocumentCommand(platform, path, chart, /*askOverwrite=*/false);
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "codecs/chart_document.h"
#include "codecs/document_result.h"

namespace ui {
class Platform;
}

namespace documents {

// Reads the document at path into target. target is replaced only when the whole document was
// read; on any failure it is exactly as it was. A missing file: two beeps and "ﾌｧｲﾙが見つかりま
// せん。". A file error (a file that ends early included): two beeps and the disk-error prompt;
// retry reads again from the start. A file that is no readable document: two beeps and its
// message. Returns 0 loaded, 1 not loaded.
int16_t LoadChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const codecs::FontListed& fontListed, chart::PolarChart& target);
int16_t LoadChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const codecs::FontListed& fontListed, chart::RectChart& target);

// Writes the chart to path. With askOverwrite, a file already there is only replaced after the
// user answered OK to "このﾌｧｲﾙは既に存在します。 / 上書きしてよろしいですか". A file error: two beeps and
// the disk-error prompt; retry starts again with the question. A chart the layout cannot hold:
// two beeps and its message, nothing written. A failed save leaves the file that was there as it
// was. With ExistingFile::kKeep a file under the name is never replaced (the command line
// without --force): its save fails with 58, even when the file appeared while the chart was
// written. Returns 0 written, 1 not written.
int16_t SaveChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const chart::PolarChart& chart, bool askOverwrite,
                                 base::ExistingFile existing = base::ExistingFile::kReplace);
int16_t SaveChartDocumentCommand(ui::Platform& platform, const std::string& path,
                                 const chart::RectChart& chart, bool askOverwrite,
                                 base::ExistingFile existing = base::ExistingFile::kReplace);

// The question before a save-as replaces an existing file (OK/Cancel, question icon).
codecs::Notice OverwriteExistingQuestion();

// A save told to keep what is there found a file under the name.
codecs::Notice FileExistsNotice();

// What the open dialog does with the chosen name: loads it into the main window's chart; 0 loaded,
// 1 not (the messages have been shown).
using ChartDocumentLoad = std::function<int16_t(const std::string& path)>;
// What the save-as dialog (askOverwrite true) and the Save command (false) do: writes the main
// window's chart; 0 written, 1 not.
using ChartDocumentSave = std::function<int16_t(const std::string& path, bool askOverwrite)>;

// The two operations bound to a main window's chart state: anything with a `chart` (a
// chart::PolarChart or chart::RectChart) and `FontCheck()`. The loader changes the chart only when
// the whole document loaded, as LoadChartDocumentCommand replaces its target only then. The
// platform and the state must outlive the functions.
template <class ChartState>
ChartDocumentLoad LoadIntoChart(ui::Platform& platform, ChartState& state) {
  return [&platform, &state](const std::string& path) -> int16_t {
    return LoadChartDocumentCommand(platform, path, state.FontCheck(), state.chart);
  };
}

template <class ChartState>
ChartDocumentSave SaveFromChart(ui::Platform& platform, const ChartState& state) {
  return [&platform, &state](const std::string& path, bool askOverwrite) -> int16_t {
    return SaveChartDocumentCommand(platform, path, state.chart, askOverwrite);
  };
}

}  // namespace documents
