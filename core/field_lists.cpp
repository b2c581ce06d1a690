#include "core/field_lists.h"

#include <string>

#include "core/line_style.h"

namespace core {

void ListColors(ui::ComboBox& box) {
  box.Clear();
  for (const ColorEntry& color : kColorTable) box.AddItem(std::string(color.name));
}

void ListLineTypes(ui::ComboBox& box) {
  box.Clear();
  for (const LineTypeEntry& type : kLineTypeTable) box.AddItem(std::string(type.name));
}

void ListFonts(ui::ComboBox& box, const std::vector<FontEntry>& fontTable) {
  box.Clear();
  for (const FontEntry& font : fontTable) box.AddItem(font.name);
}

}  // namespace core
