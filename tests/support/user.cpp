#include "tests/support/user.h"

#include <algorithm>
#include <stdexcept>

#include "base/utf8_index.h"

namespace ui {

bool User::Focus(Control& control) {
  if (!control.CanFocus()) return false;
  return form_->UserFocus(control);
}

void User::Type(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t c = base::Utf8DecodeAt(text, i, &length);
    i += length;
    Press(static_cast<int>(c));
  }
}

void User::Press(int keyAscii) {
  Control* control = form_->ActiveControl();
  if (control == nullptr) return;
  control->UserKeyPress(keyAscii);
}

void User::PressKeyDown(int keyCode, int shift) {
  Control* control = form_->ActiveControl();
  if (control == nullptr) return;
  control->UserKeyDown(keyCode, shift);
}

void User::Fill(TextBox& box, std::string_view text) {
  if (!Focus(box)) return;
  box.SelectAll();
  if (text.empty()) {
    if (box.SelLength() > 0) Backspace();
    return;
  }
  Type(text);
}

void User::Fill(ComboBox& box, std::string_view text) {
  if (!Focus(box)) return;
  if (!box.Editable()) {
    Choose(box, text);
    return;
  }
  box.SetSelStart(0);
  box.SetSelLength(base::Utf8Chars(box.Text()));
  if (text.empty()) {
    if (box.SelLength() > 0) Backspace();
    return;
  }
  Type(text);
}

void User::Choose(ListControl& list, int index) {
  list.UserChoose(index);
}

void User::Choose(ListControl& list, std::string_view item) {
  const auto& items = list.Items();
  const auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) {
    throw std::logic_error(list.Name() + " has no item \"" + std::string(item) + "\"");
  }
  list.UserChoose(static_cast<int>(it - items.begin()));
}

void User::DoubleClick(ListControl& list, int index) {
  list.UserDoubleClick(index);
}

void User::ClickFile(FileList& files, std::string_view name) {
  if (std::find(files.Items().begin(), files.Items().end(), name) == files.Items().end()) {
    throw std::logic_error(files.Name() + " does not list \"" + std::string(name) + "\"");
  }
  files.UserClickFile(std::string(name));
}

void User::DoubleClickFile(FileList& files, std::string_view name) {
  if (std::find(files.Items().begin(), files.Items().end(), name) == files.Items().end()) {
    throw std::logic_error(files.Name() + " does not list \"" + std::string(name) + "\"");
  }
  files.UserDoubleClickFile(std::string(name));
}

void User::OpenFolder(DirList& folders, std::string_view path) {
  folders.UserOpenPath(std::string(path));
}

void User::ChooseDrive(DriveList& drives, std::string_view drive) {
  if (std::find(drives.Items().begin(), drives.Items().end(), drive) == drives.Items().end()) {
    throw std::logic_error(drives.Name() + " has no drive \"" + std::string(drive) + "\"");
  }
  drives.UserChooseDrive(std::string(drive));
}

}  // namespace ui
