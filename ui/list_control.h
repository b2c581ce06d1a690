#pragma once
// What list boxes, combo boxes and the drive and file lists share: a list of item texts and the
// index of the selected item (-1: none). Changing ListIndex, by code or by the user, raises Click.
//
// A list whose items are costly to get (a folder's listing) may leave them pending: they are read
// the first time anybody asks for them (the count, an item, the items), so that a form that is
// built and never shown costs no reading.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ListControl : public Control {
 public:
  ListControl(ControlParent parent, std::string name, ControlKind kind)
      : Control(parent, std::move(name), kind) {}

  int ListCount() const { return static_cast<int>(Items().size()); }
  // The item at index; empty for an index out of range.
  virtual std::string List(int index) const;
  const std::vector<std::string>& Items() const {
    if (itemsPending_) ReadPendingItems();
    return items_;
  }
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
  std::vector<std::string>& MutableItems() {
    if (itemsPending_) ReadPendingItems();
    return items_;
  }
  // Leaves the items to be read by ReadItems when they are first asked for. Only for a list that
  // has never had any: nothing is selected and the top item is the first while they are pending.
  void SetItemsPending() { itemsPending_ = true; }
  // The items of a list left pending, from what the list shows now. Must not ask for the items.
  virtual std::vector<std::string> ReadItems() const { return {}; }
  // What the items come from has changed: ReplaceItems with ReadItems, selecting nothing; or,
  // while they are still pending, the same left for the first reader.
  void RereadItems();
  void SetListIndexQuietly(int index) { listIndex_ = index; }
  // What the control itself does after DblClick (a folder list opens the folder).
  virtual void DefaultDoubleClick(int /*index*/) {}
  // The arrow keys, Home, End and the page keys move the selection.
  void DefaultKeyDown(int keyCode, int shift) override;
  // The lowest index an item can have (a folder list's ancestors have negative ones).
  virtual int MinIndex() const { return 0; }

 private:
  void ReadPendingItems() const;

  // Filled by the first reader while pending, which is why they are mutable.
  mutable std::vector<std::string> items_;
  mutable bool itemsPending_ = false;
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
