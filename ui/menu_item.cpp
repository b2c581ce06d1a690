#include "ui/menu_item.h"

#include <algorithm>
#include <utility>

#include "ui/form.h"

namespace ui {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : form_(&form), parent_(nullptr), name_(std::move(name)), caption_(std::move(caption)) {
  form_->RegisterMenu(*this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : form_(parent.form_), parent_(&parent), name_(std::move(name)), caption_(std::move(caption)) {
  parent.items_.push_back(this);
  form_->RegisterMenu(*this);
}

MenuItem::~MenuItem() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (MenuItem* child : items_) child->parent_ = nullptr;
  form_->UnregisterMenu(*this);
}

void MenuItem::Changed() {
  form_->NotifyMenu(*this);
}

void MenuItem::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void MenuItem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void MenuItem::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
}

void MenuItem::SetShortcuts(std::vector<std::string> keys) {
  shortcuts_ = std::move(keys);
  Changed();
}

void MenuItem::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

bool MenuItem::Usable() const {
  if (!form_->Enabled()) return false;
  for (const MenuItem* m = this; m != nullptr; m = m->parent_) {
    if (!m->enabled_ || !m->visible_) return false;
  }
  return !IsSeparator();
}

void MenuItem::UserClick() {
  if (!Usable()) return;
  Raise(OnClick);
}

}  // namespace ui
