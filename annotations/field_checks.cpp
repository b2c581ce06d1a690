#include "annotations/field_checks.h"

#include <algorithm>

#include "annotations/annotation_notices.h"
#include "core/line_style.h"
#include "core/number_text.h"

namespace annotations {
namespace {

constexpr double kSmallestSize = 0.01;

std::optional<core::Notice> Refuse(bool accepted, core::Notice (*notice)()) {
  if (accepted) return std::nullopt;
  return notice();
}

}  // namespace

FieldCheck NumberCheck() {
  return [](const std::string& text) {
    return Refuse(core::ParseNumberText(text).has_value(), BadParameterNotice);
  };
}

FieldCheck SizeCheck() {
  return [](const std::string& text) {
    const auto value = core::ParseNumberText(text);
    return Refuse(value && *value > kSmallestSize, BadParameterNotice);
  };
}

FieldCheck ColorNameCheck() {
  return [](const std::string& text) { return Refuse(core::ColorValue(text) >= 0, BadParameterNotice); };
}

FieldCheck LineTypeCheck() {
  return [](const std::string& text) { return Refuse(core::LineTypeValue(text) >= 0, BadParameterNotice); };
}

FieldCheck FontNameCheck(const std::vector<core::FontEntry>& fontTable) {
  return [&fontTable](const std::string& text) {
    const bool listed = std::any_of(fontTable.begin(), fontTable.end(),
                                    [&](const core::FontEntry& entry) { return entry.name == text; });
    return Refuse(listed, BadFontNameNotice);
  };
}

FieldCheck PositionCheck() {
  return [](const std::string& text) {
    return Refuse(core::CircledNumberValue(text) >= 1, BadPositionNumberNotice);
  };
}

float FieldNumber(const std::string& text) {
  return static_cast<float>(core::ParseNumberText(text).value_or(0.0));
}

}  // namespace annotations
