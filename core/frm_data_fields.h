#pragma once
// How the fields of the data windows' dialogs behave: Enter moves the focus on, Escape may put a
// value back and moves to the Cancel button, leaving a field runs its check (a failure shows its
// message and sends the focus back), text boxes select their text when they get the focus, and the
// close box or Escape on a button does what Cancel does.
#include <functional>

#include "core/notice.h"
#include "ui/controls.h"

namespace core {

// Enter in `field` moves the focus to `next`; Escape runs `restore` (when given) and moves the
// focus to `cancel`. Both keys are swallowed.
void SetFieldKeys(ui::Control& field, ui::Control& next, ui::Control& cancel,
                  std::function<void()> restore = {});

// When `field` loses the focus `passes` must hold; otherwise `beeps` beeps, the notice, and the
// focus goes back to the field.
void SetFieldCheck(ui::Control& field, std::function<bool()> passes, Notice failure, int beeps = 0);

// The box selects its whole text whenever it gets the focus.
void SelectTextOnFocus(ui::TextBox& box);

// The close box and Escape on any of the buttons act as `cancel` (the dialog stays loaded, so its
// fields keep their contents for the next use).
void SetCancelKeys(ui::Form& dialog, std::function<void()> cancel,
                   std::initializer_list<ui::CommandButton*> buttons);

}  // namespace core
