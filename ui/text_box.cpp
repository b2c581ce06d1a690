#include "ui/text_box.h"

#include <algorithm>

#include "base/utf8_index.h"
#include "ui/key_codes.h"
#include "ui/text_editing.h"

namespace ui {

void TextBox::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  selStart_ = 0;
  selLength_ = 0;
  Changed(Aspect::kText);
  Raise(OnChange);
}

void TextBox::SetTextKeepCaret(const std::string& text, int caret) {
  if (text == text_) return;
  text_ = text;
  selStart_ = std::clamp(caret, 0, base::Utf8Chars(text_));
  selLength_ = 0;
  Changed(Aspect::kText);
  Raise(OnChange);
}

void TextBox::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, base::Utf8Chars(text_));
  selLength_ = 0;
  Changed(Aspect::kSelection);
}

void TextBox::SetSelLength(int length) {
  selLength_ = std::clamp(length, 0, base::Utf8Chars(text_) - selStart_);
  Changed(Aspect::kSelection);
}

std::string TextBox::SelText() const {
  return base::Utf8Mid(text_, selStart_, selLength_);
}

void TextBox::SetSelText(const std::string& text) {
  EditState state{text_, selStart_, selLength_};
  ReplaceSelection(state, text);
  ApplyEdit(state);
}

void TextBox::SelectAll() {
  selStart_ = 0;
  selLength_ = base::Utf8Chars(text_);
  Changed(Aspect::kSelection);
}

void TextBox::SetMultiLine(bool on) {
  multiLine_ = on;
  Changed(Aspect::kStyle);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = std::max(length, 0);
  Changed(Aspect::kStyle);
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  Changed(Aspect::kStyle);
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  Changed(Aspect::kStyle);
}

void TextBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  Changed(Aspect::kStyle);
}

void TextBox::UserEdit(const std::string& text, int caret) {
  if (text == text_) {
    UserSelect(caret, 0);
    return;
  }
  SetTextKeepCaret(text, caret);
}

void TextBox::UserSelect(int start, int length) {
  selStart_ = std::clamp(start, 0, base::Utf8Chars(text_));
  selLength_ = std::clamp(length, 0, base::Utf8Chars(text_) - selStart_);
}

void TextBox::DefaultKeyPress(int keyAscii) {
  if (locked_) return;
  EditState state{text_, selStart_, selLength_};
  if (!ApplyTypedKey(state, keyAscii, multiLine_, maxLength_)) return;
  ApplyEdit(state);
}

void TextBox::ApplyEdit(const EditState& state) {
  if (state.text == text_) {
    selStart_ = state.selStart;
    selLength_ = 0;
    Changed(Aspect::kSelection);
    return;
  }
  SetTextKeepCaret(state.text, state.selStart);
  Changed(Aspect::kSelection);
}

void TextBox::DefaultKeyDown(int keyCode, int /*shift*/) {
  const int length = base::Utf8Chars(text_);
  switch (keyCode) {
    case kVkDelete: {
      if (locked_) return;
      EditState state{text_, selStart_, selLength_};
      if (ApplyDeleteKey(state)) ApplyEdit(state);
      return;
    }
    case kVkLeft:
      SetSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1);
      return;
    case kVkRight:
      SetSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1);
      return;
    case kVkHome:
      SetSelStart(0);
      return;
    case kVkEnd:
      SetSelStart(length);
      return;
    default:
      return;
  }
}

}  // namespace ui
