#include "annotations/dialog_fields.h"

#include <utility>

namespace annotations {

DialogFields::DialogFields(ui::Form& form, ui::CommandButton& ok, ui::CommandButton& cancel,
                           std::function<void()> cancelAction, std::function<void()> closeAction)
    : fields_(form, ok, cancel) {
  fields_.CancelWith(std::move(cancelAction));
  fields_.CloseWith(std::move(closeAction));
}

void DialogFields::Add(ui::TextBox& box, Check check, core::Notice failure, Stored stored,
                       bool enterMovesOn) {
  core::FieldRule rule{.check = core::MakeCheck(std::move(check), std::move(failure)),
                       .enterMovesOn = enterMovesOn};
  if (stored) rule.restore = [&box, stored = std::move(stored)] { box.SetText(stored()); };
  fields_.Add(box, std::move(rule));
}

void DialogFields::Add(ui::ComboBox& box, Check check, core::Notice failure, Stored stored) {
  core::FieldRule rule{.check = core::MakeCheck(std::move(check), std::move(failure))};
  if (stored) rule.restore = [&box, stored = std::move(stored)] { box.SetText(stored()); };
  fields_.Add(box, std::move(rule));
}

}  // namespace annotations
