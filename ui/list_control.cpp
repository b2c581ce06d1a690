#include "ui/list_control.h"

#include <algorithm>

#include "base/file_pattern.h"
#include "ui/form.h"
#include "ui/key_codes.h"

namespace ui {

std::string ListControl::List(int index) const {
  if (index < 0 || index >= ListCount()) return std::string();
  return items_[static_cast<size_t>(index)];
}

void ListControl::ReadPendingItems() const {
  // No Changed: to anyone looking, these have been the items all along.
  itemsPending_ = false;
  items_ = ReadItems();
}

void ListControl::RereadItems() {
  if (!itemsPending_) {
    ReplaceItems(ReadItems());
    return;
  }
  listIndex_ = -1;
  Changed(Aspect::kList);
}

void ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount() || index == listIndex_) return;
  listIndex_ = index;
  Changed(Aspect::kListIndex);
  RaiseClick();
}

void ListControl::DefaultKeyDown(int keyCode, int /*shift*/) {
  const int last = ListCount() - 1;
  if (last < MinIndex()) return;
  const int current = ListIndex() < MinIndex() ? MinIndex() : ListIndex();
  int target = current;
  switch (keyCode) {
    case kVkUp:
      target = current - 1;
      break;
    case kVkDown:
      target = ListIndex() < MinIndex() ? MinIndex() : current + 1;
      break;
    case kVkPageUp:
      target = current - 10;
      break;
    case kVkPageDown:
      target = current + 10;
      break;
    case kVkHome:
      target = MinIndex();
      break;
    case kVkEnd:
      target = last;
      break;
    default:
      return;
  }
  SetListIndex(std::clamp(target, MinIndex(), last));
}

void ListControl::SetTopIndex(int index) {
  index = std::clamp(index, 0, std::max(0, ListCount() - 1));
  if (index == topIndex_) return;
  topIndex_ = index;
  Changed(Aspect::kListIndex);
}

bool ListControl::UserChoose(int index) {
  if (!CanFocus()) return false;
  if (!ParentForm().UserFocus(*this)) return false;
  // Clicking the selected item again still tells the form it was clicked.
  if (index == listIndex_) {
    RaiseClick();
  } else {
    SetListIndex(index);
  }
  return true;
}

void ListControl::UserDoubleClick(int index) {
  if (!UserChoose(index)) return;
  RaiseDblClick();
  DefaultDoubleClick(index);
}

void ListControl::ReplaceItems(std::vector<std::string> items, const std::string* keep) {
  items_ = std::move(items);
  itemsPending_ = false;
  listIndex_ = -1;
  if (keep != nullptr) {
    const auto it = std::find(items_.begin(), items_.end(), *keep);
    if (it != items_.end()) listIndex_ = static_cast<int>(it - items_.begin());
  }
  topIndex_ = std::clamp(topIndex_, 0, std::max(0, ListCount() - 1));
  Changed(Aspect::kList);
}

void EditableList::AddItem(const std::string& item, int index) {
  std::vector<std::string>& items = MutableItems();
  const int count = ListCount();
  int at = index;
  if (sorted_) {
    at = static_cast<int>(std::upper_bound(items.begin(), items.end(), item, base::FileNameLess) -
                          items.begin());
  } else if (index < 0 || index > count) {
    at = count;
  }
  items.insert(items.begin() + at, item);
  itemData_.resize(static_cast<size_t>(count));
  itemData_.insert(itemData_.begin() + at, 0);
  if (ListIndex() >= at) SetListIndexQuietly(ListIndex() + 1);
  Changed(Aspect::kList);
  ItemsChanged();
}

void EditableList::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  MutableItems().erase(MutableItems().begin() + index);
  itemData_.resize(static_cast<size_t>(ListCount() + 1));
  itemData_.erase(itemData_.begin() + index);
  if (ListIndex() == index) {
    SetListIndexQuietly(-1);
  } else if (ListIndex() > index) {
    SetListIndexQuietly(ListIndex() - 1);
  }
  Changed(Aspect::kList);
  ItemsChanged();
}

void EditableList::Clear() {
  if (ListCount() == 0 && ListIndex() == -1) return;
  MutableItems().clear();
  itemData_.clear();
  SetListIndexQuietly(-1);
  Changed(Aspect::kList);
  ItemsChanged();
}

long EditableList::ItemData(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= itemData_.size()) return 0;
  return itemData_[static_cast<size_t>(index)];
}

void EditableList::SetItemData(int index, long value) {
  if (index < 0 || index >= ListCount()) return;
  itemData_.resize(static_cast<size_t>(ListCount()));
  itemData_[static_cast<size_t>(index)] = value;
}

int EditableList::FindItem(const std::string& text) const {
  const auto it = std::find(Items().begin(), Items().end(), text);
  return it == Items().end() ? -1 : static_cast<int>(it - Items().begin());
}

}  // namespace ui
