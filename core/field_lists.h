#pragma once
// The choices that the list fields of the settings dialogs offer, in table order. Each replaces
// what the list held.
#include <vector>

#include "core/device.h"
#include "ui/controls.h"

namespace core {

void ListColors(ui::ComboBox& box);
void ListLineTypes(ui::ComboBox& box);
void ListFonts(ui::ComboBox& box, const std::vector<FontEntry>& fontTable);

}  // namespace core
