#pragma once
// The editing a typed key does to the text of an edit field (a text box, a combo box's field):
// characters replace the selection, Backspace and Delete remove, Enter breaks the line where that
// is allowed. Positions count characters.
#include <string>

namespace ui {

struct EditState {
  std::string text;
  int selStart = 0;
  int selLength = 0;
};

// Applies a typed character; false when it changes nothing (a control character, a full field).
bool ApplyTypedKey(EditState& state, int keyAscii, bool multiLine, int maxLength);
// Applies the Delete key.
bool ApplyDeleteKey(EditState& state);
// Replaces the selection with text; the caret goes after it.
void ReplaceSelection(EditState& state, const std::string& text);

}  // namespace ui
