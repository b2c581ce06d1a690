#include "ui/text_editing.h"

#include "base/utf8_index.h"
#include "ui/key_codes.h"

namespace ui {

void ReplaceSelection(EditState& state, const std::string& text) {
  const size_t begin = base::Utf8ByteOffset(state.text, state.selStart);
  const size_t end =
      begin + base::Utf8ByteOffset(std::string_view(state.text).substr(begin), state.selLength);
  state.text = state.text.substr(0, begin) + text + state.text.substr(end);
  state.selStart += base::Utf8Chars(text);
  state.selLength = 0;
}

bool ApplyTypedKey(EditState& state, int keyAscii, bool multiLine, int maxLength) {
  if (keyAscii == kKeyBack) {
    if (state.selLength == 0) {
      if (state.selStart == 0) return false;
      --state.selStart;
      state.selLength = 1;
    }
    ReplaceSelection(state, "");
    return true;
  }
  std::string insert;
  if (keyAscii == kKeyReturn) {
    if (!multiLine) return false;
    insert = "\r\n";
  } else if (keyAscii < kKeySpace || keyAscii == 127) {
    return false;
  } else {
    insert = base::Utf8Encode(static_cast<char32_t>(keyAscii));
  }
  if (maxLength > 0 && base::Utf8Chars(state.text) - state.selLength + base::Utf8Chars(insert) > maxLength)
    return false;
  ReplaceSelection(state, insert);
  return true;
}

bool ApplyDeleteKey(EditState& state) {
  if (state.selLength == 0) {
    if (state.selStart >= base::Utf8Chars(state.text)) return false;
    state.selLength = 1;
  }
  ReplaceSelection(state, "");
  return true;
}

}  // namespace ui
