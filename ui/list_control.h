#pragma once
// What list boxes, combo boxes and the drive and file lists share: a list of item texts and the
// index of the selected item (-1: none). Changing ListIndex, by code or by the user, raises Click.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ListControl : public Control {
 public:
  ListControl(ControlParent parent, std::string name, ControlKind kind)
      : Control(parent, std::move(name), kind) {}

  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at index; empty for an index out of range.
  virtual std::string List(int index) const;
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // -1 selects nothing; indices out of range are ignored.
  virtual void SetListIndex(int index);
  // The first item shown at the top of the list.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);

  // The user chose an item (clicked it or moved to it with the keys): the focus moves here first;
  // then ListIndex (Click when it changed). Returns false when the focus could not come here.
  bool UserChoose(int index);
  // The user double-clicked an item: chooses it, then DblClick.
  void UserDoubleClick(int index);

 protected:
  // Replaces all items; the selection goes to -1 (without Click) unless `keep` names an item that is
  // still there.
  void ReplaceItems(std::vector<std::string> items, const std::string* keep = nullptr);
  std::vector<std::string>& MutableItems() { return items_; }
  void SetListIndexQuietly(int index) { listIndex_ = index; }
  // What the control itself does after DblClick (a folder list opens the folder).
  virtual void DefaultDoubleClick(int /*index*/) {}
  // The arrow keys, Home, End and the page keys move the selection.
  void DefaultKeyDown(int keyCode, int shift) override;
  // The lowest index an item can have (a folder list's ancestors have negative ones).
  virtual int MinIndex() const { return 0; }

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int topIndex_ = 0;
};

// The editable lists (list box and combo box): items added and removed by code.
class EditableList : public ListControl {
 public:
  using ListControl::ListControl;

  // Adds an item at the end, or before `index`; a sorted list puts it in its place.
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on) { sorted_ = on; }
  // A number kept with each item.
  long ItemData(int index) const;
  void SetItemData(int index, long value);
  // The index of the item equal to text, or -1.
  int FindItem(const std::string& text) const;

 protected:
  virtual void ItemsChanged() {}

 private:
  bool sorted_ = false;
  std::vector<long> itemData_;
};

}  // namespace ui
