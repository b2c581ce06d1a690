#pragma once
// Row handling the legend and standard-line grids share. Column 0 holds the row numbers, which
// stay in place; the edits move the texts of the other columns.
#include <string>
#include <vector>

#include "ui/grid.h"

namespace annotations {

// Writes the texts into the columns 1.. of the row.
void SetGridRow(ui::Grid& grid, int row, const std::vector<std::string>& texts);
void BlankGridRow(ui::Grid& grid, int row);
// The rows k+1..last move up one place; row last is blanked.
void DeleteGridRow(ui::Grid& grid, int k, int last);
// Row k's texts go to row t; the rows between shift one place towards k.
void MoveGridRow(ui::Grid& grid, int k, int t);
// Makes row the current row and selects it across its columns.
void SelectGridRow(ui::Grid& grid, int row);

// Column widths in proportion to `parts` over `share` of the grid's width, and every row the same
// fraction of its height.
void SizeGridCells(ui::Grid& grid, const std::vector<double>& parts, double share, int rowsPerHeight);

}  // namespace annotations
