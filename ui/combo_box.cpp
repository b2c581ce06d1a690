#include "ui/combo_box.h"

#include <algorithm>

#include "base/utf8_index.h"
#include "ui/key_codes.h"
#include "ui/text_editing.h"

namespace ui {

void ComboBox::SetStyle(int style) {
  style_ = style;
  if (!Editable()) {
    const std::string item = List(ListIndex());
    if (item != text_) {
      text_ = item;
      Changed(Aspect::kText);
    }
  }
  Changed(Aspect::kStyle);
}

void ComboBox::SetText(const std::string& text) {
  if (!Editable()) {
    const int index = FindItem(text);
    if (index >= 0) SetListIndex(index);
    return;
  }
  const int index = FindItem(text);
  if (index != ListIndex()) {
    SetListIndexQuietly(index);
    Changed(Aspect::kListIndex);
  }
  if (text == text_) return;
  text_ = text;
  selStart_ = 0;
  selLength_ = 0;
  Changed(Aspect::kText);
  Raise(OnChange);
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount() || index == ListIndex()) return;
  SetListIndexQuietly(index);
  if (index >= 0 || !Editable()) text_ = List(index);
  selStart_ = 0;
  selLength_ = 0;
  Changed(Aspect::kListIndex);
  Changed(Aspect::kText);
  RaiseClick();
}

void ComboBox::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, base::Utf8Chars(text_));
  selLength_ = 0;
  Changed(Aspect::kSelection);
}

void ComboBox::SetSelLength(int length) {
  selLength_ = std::clamp(length, 0, base::Utf8Chars(text_) - selStart_);
  Changed(Aspect::kSelection);
}

void ComboBox::UserEdit(const std::string& text, int caret) {
  if (!Editable()) return;
  if (text == text_) {
    UserSelect(caret, 0);
    return;
  }
  text_ = text;
  selStart_ = std::clamp(caret, 0, base::Utf8Chars(text_));
  selLength_ = 0;
  SetListIndexQuietly(FindItem(text_));
  Changed(Aspect::kText);
  Raise(OnChange);
}

void ComboBox::UserSelect(int start, int length) {
  selStart_ = std::clamp(start, 0, base::Utf8Chars(text_));
  selLength_ = std::clamp(length, 0, base::Utf8Chars(text_) - selStart_);
}

void ComboBox::DefaultKeyPress(int keyAscii) {
  if (Editable()) {
    EditState state{text_, selStart_, selLength_};
    if (!ApplyTypedKey(state, keyAscii, false, 0)) return;
    UserEdit(state.text, state.selStart);
    return;
  }
  // A drop-down list jumps to the next item that starts with the typed letter.
  if (keyAscii < kKeySpace || ListCount() == 0) return;
  const std::string typed = base::Utf8Encode(static_cast<char32_t>(keyAscii));
  auto lower = [](std::string s) {
    for (char& c : s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
  };
  const std::string key = lower(typed);
  for (int i = 1; i <= ListCount(); ++i) {
    const int k = (ListIndex() + i) % ListCount();
    if (lower(List(k)).rfind(key, 0) == 0) {
      SetListIndex(k);
      return;
    }
  }
}

void ComboBox::DefaultKeyDown(int keyCode, int /*shift*/) {
  switch (keyCode) {
    case kVkUp:
      if (ListCount() > 0) SetListIndex(std::max(0, ListIndex() - 1));
      return;
    case kVkDown:
      if (ListCount() > 0) SetListIndex(std::min(ListCount() - 1, ListIndex() + 1));
      return;
    case kVkDelete: {
      if (!Editable()) return;
      EditState state{text_, selStart_, selLength_};
      if (ApplyDeleteKey(state)) UserEdit(state.text, state.selStart);
      return;
    }
    default:
      return;
  }
}

void ComboBox::ItemsChanged() {
  if (!Editable()) {
    const std::string item = List(ListIndex());
    if (item != text_) {
      text_ = item;
      Changed(Aspect::kText);
    }
  } else if (ListCount() == 0 && ListIndex() == -1 && !text_.empty()) {
    // Clearing the list clears the field too.
    text_.clear();
    Changed(Aspect::kText);
  }
}

}  // namespace ui
