#pragma once
// The import of the patterns of simulators and spreadsheets: a NEC-2 listing or delimited text
// with a header row gives one cut or many, and each cut taken becomes a trace of its own. The
// cuts go in together or not at all, within the store's limits and with the import's messages.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/delimited_text_reader.h"
#include "codecs/nec_output_reader.h"
#include "core/data_state.h"
#include "core/store_ops.h"

namespace ui {
class Platform;
}

namespace core {

// How a data file is read.
enum class DataFileKind {
  kPdtOrText,  // PDT by its name, else numbers in columns (the read-position dialog)
  kNecOutput,  // a NEC-2 output listing
  kDelimited,  // delimited text with a header row
};

// The kind a name calls for: ".out" and ".nou" a NEC listing, ".csv" and ".tsv" delimited text
// (in any case of letters); everything else as before.
DataFileKind KindByName(std::string_view name);

struct CutReadOptions {
  DataFileKind kind = DataFileKind::kNecOutput;
  codecs::NecReadOptions nec;
  codecs::DelimitedReadOptions delimited;
};

// Reads the cuts of a NEC listing or delimited file (kPdtOrText reads nothing).
codecs::CutsRead ReadCuts(const std::string& path, const CutReadOptions& options);

// The point-count line of a cut in the read-position dialog's list: its legend text (or its first
// line) and its number of points.
std::string CutListText(const codecs::PatternCut& cut);

struct CutImport {
  std::string fileName;  // what the traces record as their file
  std::vector<codecs::PatternCut> cuts;
  // The line of a single cut (the line dialog's answer; nothing on Cancel). Several cuts take the
  // next free lines, NextTraceLine of their trace numbers.
  std::function<std::optional<LineAttributes>()> chooseLine;
  // Told the number and legend text of each trace added from a cut that has one.
  std::function<void(int trace, const std::string& label)> offerLegend;
};

enum class CutImportOutcome {
  kAdded,    // the cuts are traces TraceCount - n + 1 .. TraceCount; DataChanged is set
  kStopped,  // cancelled or refused (with its message); the store is as it was
};

// Adds the cuts as traces. Refused with the import's messages when the traces would pass 100 or
// the points 32767, or when a cut holds no point; a cut of more than 3601 points keeps its first
// 3601 after the message. The point count of all the cuts is confirmed first.
CutImportOutcome ImportCuts(const DataState& state, ui::Platform& platform, const CutImport& import);

}  // namespace core
