#pragma once
// What assistive technologies (a screen reader, or a test that drives the windows the way one does)
// see of the forms where Qt's own interfaces fall short:
//
// - a form's window is a frame, a dialog's window a dialog (Qt reports a plain widget), and its
//   client area, which holds the controls, a plain container;
// - a menu item is named by its caption and described by its control name, as the controls are;
// - a grid and the lists report the model's selection and current cell, and they and the combo
//   boxes take the focus when asked, as every other control does; what an assistive technology
//   selects goes to the model as the user's choice.
//
// Qt asks for these interfaces as an assistive technology needs them; nothing else changes.
#include <QString>

class QAbstractItemView;
class QAction;
class QObject;

namespace ui::qt {

// Installs the interfaces' factory (once; later calls do nothing).
void InstallAccessibleInterfaces();
// Puts the interface made here in place of Qt's own for an object that has one, once the object is
// fully made: while an assistive technology listens, Qt makes interfaces for widgets still being
// constructed, before anything here can tell them apart.
void ClaimAccessibleInterface(QObject& object);

// The description an assistive technology reads for a menu item: its control name.
void SetMenuItemDescription(QAction& action, const QString& description);

// A list or a grid as an assistive technology uses it: which cells the model holds selected and
// current, and the user's choice of a cell or a range. Rows and columns count the view's cells
// (a grid's header row and column are not among them).
class AccessibleCells {
 public:
  virtual ~AccessibleCells() = default;
  virtual bool CellSelected(int row, int col) const = 0;
  virtual bool CellCurrent(int row, int col) const = 0;
  // As if the user moved to the cell with the keys (the focus comes to the control).
  virtual void UserChooseCell(int row, int col) = 0;
  // As if the user dragged over the cells from (row1, col1) to (row2, col2).
  virtual void UserSelectCells(int row1, int col1, int row2, int col2) = 0;
};

// The view's cells are described by `cells` from now on, until `cells` is forgotten (which its
// destructor does; the view may already be gone).
void SetAccessibleCells(QAbstractItemView& view, AccessibleCells& cells);
void ForgetAccessibleCells(const AccessibleCells& cells);
// Tells an assistive technology that the current cell or the selection of the view changed.
void NotifyCellsChanged(QAbstractItemView& view);

}  // namespace ui::qt
