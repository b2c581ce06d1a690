#pragma once
// A menu item: on the menu bar (with its own items hanging below it, or a command in its own right)
// or in a menu. A caption of "-" makes a separator; "&" marks the mnemonic letter.
//
//   ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
//   ui::MenuItem mnuFileNew{mnuFile, "mnuFileNew", "新規作成(&N)"};
//   ui::MenuItem mnuFileSep{mnuFile, "mnuFileSep", "-"};
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Form;

class MenuItem {
 public:
  MenuItem(Form& form, std::string name, std::string caption);
  MenuItem(MenuItem& parent, std::string name, std::string caption);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  Form& ParentForm() const { return *form_; }
  MenuItem* Parent() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return caption_ == "-"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Enabled and visible, and so is every menu above it, and the form is enabled.
  bool Usable() const;
  // Keys that choose the item while its window is active, without opening its menu, as Qt's
  // portable key texts ("Ctrl++", "Ctrl+0"); the menu shows the first.
  const std::vector<std::string>& Shortcuts() const { return shortcuts_; }
  void SetShortcuts(std::vector<std::string> keys);

  // Raised when the item is chosen; for an item with sub-items, when its menu opens.
  std::function<void()> OnClick;

  // The user chose the item (or opened its menu). Nothing happens unless it is usable.
  void UserClick();

 private:
  void Changed();
  Form* form_;
  MenuItem* parent_;
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  std::vector<std::string> shortcuts_;
  std::vector<MenuItem*> items_;
};

}  // namespace ui
