#pragma once
// The checks the legend and standard-line dialogs run on their fields when they lose the focus.
#include <vector>

#include "annotations/dialog_field_rules.h"
#include "core/device.h"

namespace annotations {

// Any number.
FieldCheck NumberCheck();
// A number greater than 0.01 (sizes, lengths, widths).
FieldCheck SizeCheck();
// One of the eight colour names, exactly.
FieldCheck ColorNameCheck();
// One of the six line-type names, exactly.
FieldCheck LineTypeCheck();
// A name of the font table (read when the check runs, so the table may be built later).
FieldCheck FontNameCheck(const std::vector<core::FontEntry>& fontTable);
// One of "①".."⑯".
FieldCheck PositionCheck();

// The number a field holds once its check has passed; 0 for a text that is no number.
float FieldNumber(const std::string& text);

}  // namespace annotations
