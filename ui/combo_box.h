#pragma once
// A combo box: a list with an edit field (kDropdownCombo, kSimpleCombo) or a drop-down list whose
// text is always one of its items (kDropdownList). Choosing an item raises Click; typing into the
// edit field raises Change.
#include "ui/list_control.h"

namespace ui {

inline constexpr int kDropdownCombo = 0;
inline constexpr int kSimpleCombo = 1;
inline constexpr int kDropdownList = 2;

class ComboBox : public EditableList {
 public:
  ComboBox(ControlParent parent, std::string name)
      : EditableList(parent, std::move(name), ControlKind::kComboBox) {}

  int Style() const { return style_; }
  void SetStyle(int style);
  bool Editable() const { return style_ != kDropdownList; }

  // The text shown: the edit field, or the selected item of a drop-down list.
  const std::string& Text() const { return text_; }
  // In an editable combo the text is set as given (Change when it differs) and the item equal to it,
  // if any, becomes selected; in a drop-down list the item equal to it is selected, and a text that
  // is no item is ignored.
  void SetText(const std::string& text);
  // Selecting an item puts its text into the field; Click when the index changed.
  void SetListIndex(int index) override;

  // Selection of the edit field, clamped as in a text box.
  int SelStart() const { return selStart_; }
  void SetSelStart(int start);
  int SelLength() const { return selLength_; }
  void SetSelLength(int length);

  std::function<void()> OnChange;
  std::function<void()> OnDropDown;

  // --- From the platform ---
  void UserEdit(const std::string& text, int caret);
  void UserSelect(int start, int length);
  void UserDropDown() { Raise(OnDropDown); }

 protected:
  void DefaultKeyPress(int keyAscii) override;
  void DefaultKeyDown(int keyCode, int shift) override;
  void ItemsChanged() override;

 private:
  int style_ = kDropdownCombo;
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace ui
