#pragma once
// Bindings of the lists: combo boxes and the drive list as Qt combo boxes, list boxes and file lists
// as list widgets, the folder list as a list widget that shows the path's folders above the
// subfolders. The model holds the selection: mouse presses and arrow keys go to it, and the
// widget only mirrors the result.
#include "ui/controls.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_binding.h"

class QListWidget;

namespace ui::qt {

class DropDownCombo;

class ComboBinding : public ControlBinding {
 public:
  ComboBinding(FormWindow& window, ComboBox& combo, QWidget* parent);
  void Sync(Aspect aspect) override;
  QWidget* FocusWidget() const override;
  std::vector<QWidget*> InputWidgets() const override;
  bool EditsText() const override { return combo_.Editable(); }

 private:
  void ApplySelection();
  ComboBox& combo_;
  DropDownCombo* widget_;
};

class DriveBinding : public ControlBinding {
 public:
  DriveBinding(FormWindow& window, DriveList& drives, QWidget* parent);
  void Sync(Aspect aspect) override;

 private:
  DriveList& drives_;
  DropDownCombo* widget_;
};

// List boxes and file lists.
class ListBinding : public ControlBinding, public AccessibleCells {
 public:
  ListBinding(FormWindow& window, ListControl& list, QWidget* parent);
  ~ListBinding() override;
  ListBinding(const ListBinding&) = delete;
  ListBinding& operator=(const ListBinding&) = delete;
  void Sync(Aspect aspect) override;
  std::vector<QWidget*> InputWidgets() const override;
  bool MousePress(QWidget* target, QMouseEvent* event) override;
  bool MouseDoubleClick(QWidget* target, QMouseEvent* event) override;

  // AccessibleCells: one column, the model's item selected and current.
  bool CellSelected(int row, int col) const override;
  bool CellCurrent(int row, int col) const override { return CellSelected(row, col); }
  void UserChooseCell(int row, int col) override;
  void UserSelectCells(int row1, int col1, int row2, int col2) override;

 private:
  int RowAt(QMouseEvent* event) const;
  ListControl& list_;
  QListWidget* widget_;
};

class DirBinding : public ControlBinding, public AccessibleCells {
 public:
  DirBinding(FormWindow& window, DirList& folders, QWidget* parent);
  ~DirBinding() override;
  DirBinding(const DirBinding&) = delete;
  DirBinding& operator=(const DirBinding&) = delete;
  void Sync(Aspect aspect) override;
  std::vector<QWidget*> InputWidgets() const override;
  bool MousePress(QWidget* target, QMouseEvent* event) override;
  bool MouseDoubleClick(QWidget* target, QMouseEvent* event) override;

  // AccessibleCells: the rows as shown, the model's folder selected and current.
  bool CellSelected(int row, int col) const override;
  bool CellCurrent(int row, int col) const override { return CellSelected(row, col); }
  void UserChooseCell(int row, int col) override;
  void UserSelectCells(int row1, int col1, int row2, int col2) override;

 private:
  // Model index of a row: the folders of the path first (root at the top), then the subfolders.
  int IndexOfRow(int row) const;
  int RowOfIndex(int index) const;
  int RowAt(QMouseEvent* event) const;
  DirList& folders_;
  QListWidget* widget_;
};

}  // namespace ui::qt
