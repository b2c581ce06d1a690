#include "ui/grid.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/key_codes.h"

namespace ui {
namespace {

constexpr double kDefaultColWidth = 600;
constexpr double kDefaultRowHeight = 240;

}  // namespace

Grid::Grid(ControlParent parent, std::string name) : Control(parent, std::move(name), ControlKind::kGrid) {
  Resize(rows_, cols_);
}

void Grid::Resize(int rows, int cols) {
  rows_ = std::max(rows, 1);
  cols_ = std::max(cols, 1);
  cells_.resize(static_cast<size_t>(rows_));
  for (auto& row : cells_) row.resize(static_cast<size_t>(cols_));
  colWidth_.resize(static_cast<size_t>(cols_), kDefaultColWidth);
  colAlignment_.resize(static_cast<size_t>(cols_), kAlignLeft);
  fixedAlignment_.resize(static_cast<size_t>(cols_), kAlignLeft);
  rowHeight_.resize(static_cast<size_t>(rows_), kDefaultRowHeight);
  fixedRows_ = std::min(fixedRows_, rows_ - 1);
  fixedCols_ = std::min(fixedCols_, cols_ - 1);
  fixedRows_ = std::max(fixedRows_, 0);
  fixedCols_ = std::max(fixedCols_, 0);
  Changed(Aspect::kCells);
  ClampCurrent();
}

void Grid::ClampCurrent() {
  const int row = std::clamp(row_, 0, rows_ - 1);
  const int col = std::clamp(col_, 0, cols_ - 1);
  auto clampSel = [](int& v, int limit) { v = std::clamp(v, 0, limit - 1); };
  const int s[4] = {selStartRow_, selEndRow_, selStartCol_, selEndCol_};
  clampSel(selStartRow_, rows_);
  clampSel(selEndRow_, rows_);
  clampSel(selStartCol_, cols_);
  clampSel(selEndCol_, cols_);
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows_ - 1));
  SetCurrent(row, col);
  if (s[0] != selStartRow_ || s[1] != selEndRow_ || s[2] != selStartCol_ || s[3] != selEndCol_) {
    Changed(Aspect::kCellSelection);
    Raise(OnSelChange);
  }
}

void Grid::SetRows(int rows) {
  if (rows == rows_) return;
  Resize(rows, cols_);
}

void Grid::SetCols(int cols) {
  if (cols == cols_) return;
  Resize(rows_, cols);
}

void Grid::SetFixedRows(int rows) {
  rows = std::clamp(rows, 0, rows_ - 1);
  if (rows == fixedRows_) return;
  fixedRows_ = rows;
  Changed(Aspect::kCells);
  ClampCurrent();
}

void Grid::SetFixedCols(int cols) {
  cols = std::clamp(cols, 0, cols_ - 1);
  if (cols == fixedCols_) return;
  fixedCols_ = cols;
  Changed(Aspect::kCells);
  ClampCurrent();
}

void Grid::SetCurrent(int row, int col) {
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  Changed(Aspect::kCurrentCell);
  Raise(OnRowColChange);
}

void Grid::SetRow(int row) {
  SetCurrent(std::clamp(row, 0, rows_ - 1), col_);
}
void Grid::SetCol(int col) {
  SetCurrent(row_, std::clamp(col, 0, cols_ - 1));
}

std::string Grid::TextMatrix(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return std::string();
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  std::string& cell = cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (cell == text) return;
  cell = text;
  Changed(Aspect::kCells);
}

double Grid::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidth_[static_cast<size_t>(col)] : 0;
}

void Grid::SetColWidth(int col, double twips) {
  if (col < 0 || col >= cols_) return;
  colWidth_[static_cast<size_t>(col)] = std::max(twips, 0.0);
  Changed(Aspect::kCellLayout);
}

double Grid::RowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeight_[static_cast<size_t>(row)] : 0;
}

void Grid::SetRowHeight(int row, double twips) {
  if (row < 0 || row >= rows_) return;
  rowHeight_[static_cast<size_t>(row)] = std::max(twips, 0.0);
  Changed(Aspect::kCellLayout);
}

int Grid::ColAlignment(int col) const {
  return col >= 0 && col < cols_ ? colAlignment_[static_cast<size_t>(col)] : kAlignLeft;
}

void Grid::SetColAlignment(int col, int alignment) {
  if (col < 0 || col >= cols_) return;
  colAlignment_[static_cast<size_t>(col)] = alignment;
  Changed(Aspect::kCellLayout);
}

int Grid::FixedAlignment(int col) const {
  return col >= 0 && col < cols_ ? fixedAlignment_[static_cast<size_t>(col)] : kAlignLeft;
}

void Grid::SetFixedAlignment(int col, int alignment) {
  if (col < 0 || col >= cols_) return;
  fixedAlignment_[static_cast<size_t>(col)] = alignment;
  Changed(Aspect::kCellLayout);
}

void Grid::SetSelStartRow(int row) {
  SetSelection(row, selStartCol_, selEndRow_, selEndCol_);
}
void Grid::SetSelEndRow(int row) {
  SetSelection(selStartRow_, selStartCol_, row, selEndCol_);
}
void Grid::SetSelStartCol(int col) {
  SetSelection(selStartRow_, col, selEndRow_, selEndCol_);
}
void Grid::SetSelEndCol(int col) {
  SetSelection(selStartRow_, selStartCol_, selEndRow_, col);
}

void Grid::SetSelection(int startRow, int startCol, int endRow, int endCol) {
  startRow = std::clamp(startRow, 0, rows_ - 1);
  endRow = std::clamp(endRow, 0, rows_ - 1);
  startCol = std::clamp(startCol, 0, cols_ - 1);
  endCol = std::clamp(endCol, 0, cols_ - 1);
  if (startRow == selStartRow_ && endRow == selEndRow_ && startCol == selStartCol_ && endCol == selEndCol_)
    return;
  selStartRow_ = startRow;
  selEndRow_ = endRow;
  selStartCol_ = startCol;
  selEndCol_ = endCol;
  Changed(Aspect::kCellSelection);
  Raise(OnSelChange);
}

bool Grid::IsSelected(int row, int col) const {
  return row >= std::min(selStartRow_, selEndRow_) && row <= std::max(selStartRow_, selEndRow_) &&
         col >= std::min(selStartCol_, selEndCol_) && col <= std::max(selStartCol_, selEndCol_);
}

void Grid::SetTopRow(int row) {
  row = std::clamp(row, fixedRows_, std::max(fixedRows_, rows_ - 1));
  if (row == topRow_) return;
  topRow_ = row;
  Changed(Aspect::kTopRow);
}

void Grid::SetHighLight(bool on) {
  highLight_ = on;
  Changed(Aspect::kStyle);
}

void Grid::SetGridLines(bool on) {
  gridLines_ = on;
  Changed(Aspect::kStyle);
}

void Grid::UserClickCell(int row, int col) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  const bool fixedRow = row < fixedRows_;
  const bool fixedCol = col < fixedCols_;
  const int firstRow = std::min(fixedRows_, rows_ - 1);
  const int firstCol = std::min(fixedCols_, cols_ - 1);
  if (fixedRow && fixedCol) {
    SetCurrent(firstRow, firstCol);
    SetSelection(firstRow, firstCol, rows_ - 1, cols_ - 1);
  } else if (fixedCol) {
    SetCurrent(row, firstCol);
    SetSelection(row, firstCol, row, cols_ - 1);
  } else if (fixedRow) {
    SetCurrent(firstRow, col);
    SetSelection(firstRow, col, rows_ - 1, col);
  } else {
    SetCurrent(row, col);
    SetSelection(row, col, row, col);
  }
  RaiseClick();
}

void Grid::UserDoubleClickCell(int row, int col) {
  UserClickCell(row, col);
  if (HasFocus()) RaiseDblClick();
}

void Grid::UserMoveTo(int row, int col) {
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  row = std::clamp(row, std::min(fixedRows_, rows_ - 1), rows_ - 1);
  col = std::clamp(col, std::min(fixedCols_, cols_ - 1), cols_ - 1);
  SetCurrent(row, col);
  SetSelection(row, col, row, col);
  if (row < topRow_) SetTopRow(row);
}

void Grid::UserSelectRange(int startRow, int startCol, int endRow, int endCol) {
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  SetSelection(startRow, startCol, endRow, endCol);
}

void Grid::UserScroll(int topRow) {
  SetTopRow(topRow);
}

void Grid::DefaultKeyDown(int keyCode, int /*shift*/) {
  switch (keyCode) {
    case kVkUp:
      UserMoveTo(row_ - 1, col_);
      return;
    case kVkDown:
      UserMoveTo(row_ + 1, col_);
      return;
    case kVkLeft:
      UserMoveTo(row_, col_ - 1);
      return;
    case kVkRight:
      UserMoveTo(row_, col_ + 1);
      return;
    case kVkPageUp:
      UserMoveTo(row_ - 10, col_);
      return;
    case kVkPageDown:
      UserMoveTo(row_ + 10, col_);
      return;
    case kVkHome:
      UserMoveTo(row_, 0);
      return;
    case kVkEnd:
      UserMoveTo(row_, cols_ - 1);
      return;
    default:
      return;
  }
}

}  // namespace ui
