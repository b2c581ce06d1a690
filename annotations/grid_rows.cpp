#include "annotations/grid_rows.h"

#include <numeric>

namespace annotations {
namespace {

std::vector<std::string> RowTexts(const ui::Grid& grid, int row) {
  std::vector<std::string> texts;
  for (int col = 1; col < grid.Cols(); ++col) texts.push_back(grid.TextMatrix(row, col));
  return texts;
}

}  // namespace

void SetGridRow(ui::Grid& grid, int row, const std::vector<std::string>& texts) {
  for (int col = 1; col < grid.Cols(); ++col) {
    const auto i = static_cast<size_t>(col - 1);
    grid.SetTextMatrix(row, col, i < texts.size() ? texts[i] : std::string());
  }
}

void BlankGridRow(ui::Grid& grid, int row) {
  SetGridRow(grid, row, {});
}

void DeleteGridRow(ui::Grid& grid, int k, int last) {
  for (int row = k; row < last; ++row) SetGridRow(grid, row, RowTexts(grid, row + 1));
  BlankGridRow(grid, last);
}

void MoveGridRow(ui::Grid& grid, int k, int t) {
  if (k == t) return;
  const std::vector<std::string> moving = RowTexts(grid, k);
  const int step = t > k ? 1 : -1;
  for (int row = k; row != t; row += step) SetGridRow(grid, row, RowTexts(grid, row + step));
  SetGridRow(grid, t, moving);
}

void SelectGridRow(ui::Grid& grid, int row) {
  grid.SetRow(row);
  grid.SetCol(1);
  grid.SetSelection(row, 1, row, grid.Cols() - 1);
  if (row < grid.TopRow()) grid.SetTopRow(row);
}

void SizeGridCells(ui::Grid& grid, const std::vector<double>& parts, double share, int rowsPerHeight) {
  const double total = std::accumulate(parts.begin(), parts.end(), 0.0);
  for (size_t col = 0; col < parts.size(); ++col) {
    grid.SetColWidth(static_cast<int>(col), grid.Width() * share * parts[col] / total);
  }
  for (int row = 0; row < grid.Rows(); ++row) grid.SetRowHeight(row, grid.Height() / rowsPerHeight);
}

}  // namespace annotations
