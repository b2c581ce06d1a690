#include "core/line_style.h"

namespace core {

std::string ColorName(uint32_t value) {
  for (const auto& c : kColorTable) {
    if (c.value == value) return std::string(c.name);
  }
  return "Black";
}

int32_t ColorValue(std::string_view name) {
  for (const auto& c : kColorTable) {
    if (c.name == name) return static_cast<int32_t>(c.value);
  }
  return -1;
}

int16_t ColorCode(uint32_t value) {
  for (const auto& c : kColorTable) {
    if (c.value == value) return c.code;
  }
  return 1;
}

std::string LineTypeName(int value) {
  for (const auto& t : kLineTypeTable) {
    if (t.value == value) return std::string(t.name);
  }
  return {};
}

int16_t LineTypeValue(std::string_view name) {
  for (const auto& t : kLineTypeTable) {
    if (t.name == name) return t.value;
  }
  return -1;
}

}  // namespace core
