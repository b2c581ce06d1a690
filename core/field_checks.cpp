#include "core/field_checks.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "core/line_style.h"
#include "core/number_text.h"
#include "ui/message_box.h"

namespace core {
namespace {

constexpr double kSmallestSize = 0.01;
constexpr double kShortestLength = 0.1;
constexpr double kSmallestInterval = 1e-6;
constexpr int64_t kMostDecimals = 5;

}  // namespace

FieldCheck MakeCheck(std::function<bool(const std::string& text)> passes, Notice failure) {
  if (!passes) return {};
  return [passes = std::move(passes), failure = std::move(failure)](const std::string& text) {
    return passes(text) ? std::nullopt : std::optional<Notice>(failure);
  };
}

bool IsNumber(const std::string& text) {
  return ParseNumberText(text).has_value();
}

bool IsNumberAbove(const std::string& text, double minimum) {
  const std::optional<double> v = ParseNumberText(text);
  return v && *v > minimum;
}

bool IsColorName(const std::string& text) {
  return ColorValue(text) >= 0;
}

bool IsLineTypeName(const std::string& text) {
  return LineTypeValue(text) >= 0;
}

bool IsFontName(std::string_view text, const std::vector<FontEntry>& fontTable) {
  return std::any_of(fontTable.begin(), fontTable.end(), [&](const FontEntry& e) { return e.name == text; });
}

bool IsScaleInterval(const std::string& text) {
  const std::optional<double> v = ParseNumberText(text);
  return v && std::fabs(*v) >= kSmallestInterval;
}

bool IsLabelDecimals(const std::string& text) {
  const std::optional<double> v = ParseNumberText(text);
  if (!v) return false;
  const int64_t n = base::Nearest(*v);
  return n >= 0 && n <= kMostDecimals;
}

Notice FontNameNotice() {
  return {"フォント名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

FieldCheck NumberCheck() {
  return MakeCheck(IsNumber, InputErrorNotice());
}

FieldCheck SizeCheck() {
  return MakeCheck([](const std::string& text) { return IsNumberAbove(text, kSmallestSize); },
                   InputErrorNotice());
}

FieldCheck LengthCheck() {
  return MakeCheck([](const std::string& text) { return IsNumberAbove(text, kShortestLength); },
                   InputErrorNotice());
}

FieldCheck IntervalCheck() {
  return MakeCheck(IsScaleInterval, InputErrorNotice());
}

FieldCheck DecimalsCheck() {
  return MakeCheck(IsLabelDecimals, InputErrorNotice());
}

FieldCheck ColorNameCheck() {
  return MakeCheck(IsColorName, InputErrorNotice());
}

FieldCheck LineTypeCheck() {
  return MakeCheck(IsLineTypeName, InputErrorNotice());
}

FieldCheck FontNameCheck(const std::vector<FontEntry>& fontTable) {
  return MakeCheck([&fontTable](const std::string& text) { return IsFontName(text, fontTable); },
                   FontNameNotice());
}

float FieldNumber(const std::string& text, float fallback) {
  const std::optional<double> v = ParseNumberText(text);
  return v ? static_cast<float>(*v) : fallback;
}

std::string MmText(double mm) {
  return base::FormatNumber(mm, "###0.00");
}

std::string SizeText(double mm) {
  return base::FormatNumber(mm, "##0.00");
}

}  // namespace core
