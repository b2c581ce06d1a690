#pragma once
// A grid of text cells with fixed (heading) rows at the top and fixed columns at the left, a current
// cell and a selected range. RowColChange is raised whenever the current cell moves and SelChange
// whenever the selected range changes, by code or by the user; Click and DblClick come from the
// mouse.
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/label.h"  // kAlignLeft, kAlignRight, kAlignCenter

namespace ui {

class Grid : public Control {
 public:
  Grid(ControlParent parent, std::string name);

  int Rows() const { return rows_; }
  // Resizing keeps the texts of the cells that remain.
  void SetRows(int rows);
  int Cols() const { return cols_; }
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int rows);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int cols);

  // The current cell; values are clamped to the non-fixed cells.
  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  void SetCol(int col);

  // The text of any cell (empty outside the grid), and of the current cell.
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  std::string Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& text) { SetTextMatrix(row_, col_, text); }

  // Sizes in twips.
  double ColWidth(int col) const;
  void SetColWidth(int col, double twips);
  double RowHeight(int row) const;
  void SetRowHeight(int row, double twips);
  // Alignment (kAlignLeft, kAlignRight, kAlignCenter) of a column's ordinary cells, and of its cells
  // in the fixed rows (and of the whole column when it is fixed).
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);
  int FixedAlignment(int col) const;
  void SetFixedAlignment(int col, int alignment);

  // The selected range: start and end rows and columns as set (they need not be ordered).
  int SelStartRow() const { return selStartRow_; }
  int SelEndRow() const { return selEndRow_; }
  int SelStartCol() const { return selStartCol_; }
  int SelEndCol() const { return selEndCol_; }
  void SetSelStartRow(int row);
  void SetSelEndRow(int row);
  void SetSelStartCol(int col);
  void SetSelEndCol(int col);
  // Sets all four at once (one SelChange).
  void SetSelection(int startRow, int startCol, int endRow, int endCol);
  bool IsSelected(int row, int col) const;

  // The first non-fixed row shown below the fixed rows.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  // Whether the selection is shown highlighted.
  bool HighLight() const { return highLight_; }
  void SetHighLight(bool on);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool on);

  std::function<void()> OnRowColChange;
  std::function<void()> OnSelChange;

  // --- From the platform ---
  // The user clicked a cell: the focus comes here; the cell becomes current and the selection; then
  // Click. A click on a fixed cell selects its whole row or column.
  void UserClickCell(int row, int col);
  void UserDoubleClickCell(int row, int col);
  // The user moved the current cell with the keys, or dragged a selection.
  void UserMoveTo(int row, int col);
  void UserSelectRange(int startRow, int startCol, int endRow, int endCol);
  void UserScroll(int topRow);

 protected:
  void DefaultKeyDown(int keyCode, int shift) override;

 private:
  void Resize(int rows, int cols);
  void ClampCurrent();
  void SetCurrent(int row, int col);

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1;
  int col_ = 1;
  std::vector<std::vector<std::string>> cells_;
  std::vector<double> colWidth_;
  std::vector<double> rowHeight_;
  std::vector<int> colAlignment_;
  std::vector<int> fixedAlignment_;
  int selStartRow_ = 1;
  int selEndRow_ = 1;
  int selStartCol_ = 1;
  int selEndCol_ = 1;
  int topRow_ = 1;
  bool highLight_ = true;
  bool gridLines_ = true;
};

}  // namespace ui
