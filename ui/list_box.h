#pragma once
// A list box: one selected item, Click when the selection changes, DblClick.
#include "ui/list_control.h"

namespace ui {

class ListBox : public EditableList {
 public:
  ListBox(ControlParent parent, std::string name)
      : EditableList(parent, std::move(name), ControlKind::kListBox) {}

  // The selected item's text, or empty.
  std::string Text() const { return List(ListIndex()); }
};

}  // namespace ui
