#include "ui/form_placement.h"

#include "ui/form.h"
#include "ui/platform.h"

namespace ui {

void RestorePlacement(Form& form, PlacementPart part) {
  const std::optional<Placement> p = form.GetPlatform().RememberedPlacement(form.Name());
  if (!p) return;
  if (part == PlacementPart::kPlaceOnly) {
    form.Move(p->left, p->top, form.Width(), form.Height());
  } else {
    form.Move(p->left, p->top, p->width, p->height);
  }
}

void KeepPlacement(const Form& form) {
  form.GetPlatform().RememberPlacement(form.Name(), {form.Left(), form.Top(), form.Width(), form.Height()});
}

}  // namespace ui
