#include "ui/list_box.h"

#include <algorithm>

#include "ui/key_codes.h"

namespace ui {

void ListBox::DefaultKeyDown(int keyCode, int /*shift*/) {
  if (ListCount() == 0) return;
  switch (keyCode) {
    case kVkUp:
      SetListIndex(std::max(0, ListIndex() - 1));
      return;
    case kVkDown:
      SetListIndex(std::min(ListCount() - 1, ListIndex() + 1));
      return;
    case kVkHome:
      SetListIndex(0);
      return;
    case kVkEnd:
      SetListIndex(ListCount() - 1);
      return;
    default:
      return;
  }
}

}  // namespace ui
