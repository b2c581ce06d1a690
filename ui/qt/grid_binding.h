#pragma once
// A grid as a table widget. A first fixed row and a first fixed column become the table's headers,
// so they stay in place while the cells scroll (the corner cell's text is shown over the corner);
// further fixed rows or columns are grey cells. The model holds the current cell and the selected
// range; the table paints them and sends the user's clicks, drags, double clicks and keys to it.
// Assistive technologies read the current cell and the selection from the model too.
#include "ui/grid.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_binding.h"

class QTableWidget;
class QLabel;

namespace ui::qt {

class GridBinding : public ControlBinding, public AccessibleCells {
 public:
  GridBinding(FormWindow& window, Grid& grid, QWidget* parent);
  ~GridBinding() override;
  GridBinding(const GridBinding&) = delete;
  GridBinding& operator=(const GridBinding&) = delete;
  void Sync(Aspect aspect) override;
  std::vector<QWidget*> InputWidgets() const override;
  bool MousePress(QWidget* target, QMouseEvent* event) override;
  bool MouseDoubleClick(QWidget* target, QMouseEvent* event) override;
  bool MouseDrag(QWidget* target, QMouseEvent* event) override;

  // AccessibleCells: the table's cells, selected as shown (highlighted ordinary cells).
  bool CellSelected(int row, int col) const override;
  bool CellCurrent(int row, int col) const override;
  void UserChooseCell(int row, int col) override;
  void UserSelectCells(int row1, int col1, int row2, int col2) override;

 private:
  int HeaderRows() const;
  int HeaderCols() const;
  void Rebuild();
  void ApplyLayout();
  void ApplySelection();
  void PlaceCorner();
  bool CellAt(QMouseEvent* event, int& row, int& col) const;
  Grid& grid_;
  QTableWidget* widget_;
  QLabel* corner_;
  bool built_ = false;
  bool rebuildPosted_ = false;
  int anchorRow_ = -1;
  int anchorCol_ = -1;
};

}  // namespace ui::qt
