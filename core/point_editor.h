#pragma once
// The pure part of the point editor: which points it shows, the cell texts, the peak search and
// what it writes back. The editor shows at most 1999 points when a trace has more than 2000.
#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "core/notice.h"

namespace core {

inline constexpr int kEditorRowLimit = 2000;

// Grid rows of the editor for a trace of ndat points, the heading row included.
int EditorRowCount(int ndat);
// A trace of more than 2000 points needs the question first.
bool EditorNeedsLimitQuestion(int ndat);
Notice EditorLimitQuestion();
std::string EditorCaption(int n);

// The text of a cell for a stored value: "####0.####".
std::string EditorCellText(float value);

struct EditorRow {
  std::string angle;
  std::string amplitude;
  bool operator==(const EditorRow&) const = default;
};

// Copies the points the editor shows into buffer slots 1.. and returns their cell texts (element
// j - 1 is grid row j). Empty when n is no trace.
std::vector<EditorRow> LoadEditorRows(const chart::TraceStore& store, int n, chart::PointBuffer& buffer);

// Grid row of the highest amplitude among buffer slots 1..rowCount-1, the first of equal maxima;
// 0 when none is above -1.0E8. The row the grid scrolls to first: five rows above it, at least 1.
int EditorPeakRow(const chart::PointBuffer& buffer, int rowCount);
int EditorPeakFirstVisibleRow(int peakRow);

// The edit box check on Enter, and the messages of the editor.
bool IsEditorValue(std::string_view text);
Notice EditorValueErrorNotice();
Notice EditorApplyQuestion();

// Writes the edited cells back into trace n: a cell whose text differs from the one the editor
// showed receives its number; a cell left as shown keeps the stored value exactly (the shown text
// has only four decimals). Rows beyond the shown ones are not touched. Returns the number of values
// written; 0 and nothing changed when n is no trace or the rows do not match it.
int WriteEditedPoints(chart::TraceStore& store, int n, const std::vector<EditorRow>& shown,
                      const std::vector<EditorRow>& edited);

}  // namespace core
