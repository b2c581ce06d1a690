#pragma once
// The import command of the data list window, from the trace-count check to the new trace in
// the store. The three dialogs are the caller's (they are forms); the command only asks them for
// their answers, so the window that runs it stays thin and the flow can be tested without one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codecs/text_data_reader.h"
#include "core/cut_import.h"
#include "core/data_state.h"
#include "core/store_ops.h"

namespace ui {
class Platform;
}

namespace core {

struct ImportDialogs {
  // The file dialog: the chosen name, nothing on Cancel.
  std::function<std::optional<std::string>()> chooseFile;
  // The read-position dialog, given the file's first lines: the columns and the start, nothing on
  // Cancel.
  std::function<std::optional<codecs::TextReadRequest>(const std::vector<std::string>& firstLines)>
      choosePosition;
  // The line-attribute dialog: colour, type and width, nothing on Cancel.
  std::function<std::optional<LineAttributes>()> chooseLine;

  // How the chosen file is read (the file dialog's type); not set: KindByName.
  std::function<DataFileKind(const std::string& name)> kindOf;
  // The options a NEC listing or delimited file is first read with.
  CutReadOptions cutOptions;
  // The read-position dialog for a file of cuts, given the name, the options of the first read and
  // what it found: the cuts to take, nothing on Cancel. Not set: every cut found.
  std::function<std::optional<std::vector<codecs::PatternCut>>(
      const std::string& name, const CutReadOptions& options, const codecs::CutsRead& read)>
      chooseCuts;
  // Told where a data file went wrong, after the message that it could not be read.
  std::function<void(const codecs::ReadProblem& problem)> reportProblem;
  // Told the legend text offered for each trace made from a cut (CutImport::offerLegend).
  std::function<void(int trace, const std::string& label)> offerLegend;
  // The name the new traces record when it is not the name read (standard input); empty: that one.
  std::string recordedName;
};

enum class ImportOutcome {
  kAdded,    // trace TraceCount is new; DataChanged is set
  kStopped,  // cancelled or refused (with its message); the store is as it was
};

ImportOutcome RunImport(const DataState& state, ui::Platform& platform, const ImportDialogs& dialogs);

}  // namespace core
