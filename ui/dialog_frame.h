#pragma once
// The frame of a settings dialog: fixed in size, with neither a minimise nor a maximise button,
// and placed either by its outer size or by the size of its client area.
#include "ui/form.h"

namespace ui {

void MakeDialogFrame(Form& form);
// The frame, at (left, top) and width x height twips outside.
void MakeDialogFrame(Form& form, double left, double top, double width, double height);
// Moves the form to (left, top) and sizes it so that its client area, inside the borders, the
// caption and any menu bar, is clientWidth x clientHeight twips.
void SetClientArea(Form& form, double left, double top, double clientWidth, double clientHeight);

}  // namespace ui
