#pragma once
// The interface a platform implements to mirror a form on screen. The form calls it whenever one of
// its properties, a control's or a menu item's changes; the view reads the new state back from the
// model. A form has at most one view, created and owned by the platform.
#include "ui/form.h"

namespace ui {

class MenuItem;

class FormView {
 public:
  virtual ~FormView() = default;
  virtual void FormChanged(FormAspect aspect) = 0;
  virtual void ControlChanged(Control& control, Aspect aspect) = 0;
  virtual void MenuChanged(MenuItem& item) = 0;
  // The model's focus moved to `control` (nullptr: no control has it).
  virtual void FocusChanged(Control* control) = 0;
  // A control or menu item is being destroyed; the view drops everything it holds for it.
  virtual void ControlRemoved(Control& control) = 0;
  virtual void MenuRemoved(MenuItem& item) = 0;
};

}  // namespace ui
