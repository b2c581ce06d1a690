#include "shell/batch_data_spec.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/line_style.h"

namespace shell {
namespace {

constexpr int kMaxColumn = 30;
constexpr float kDialogWidth = 0.3F;
// The read-position and line dialogs refuse a value with this message.
constexpr const char* kInputError = "入力パラメータが不正です。";

// A whole number, optionally signed, and nothing else.
std::optional<int> WholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool IsWholeNumber(std::string_view text) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
  });
  return digits && WholeNumber(text).has_value();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) {
             return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
           };
           return lower(x) == lower(y);
         });
}

// A colour of the table by its name; the case of the letters does not matter here.
std::optional<uint32_t> ColorByName(std::string_view name) {
  for (const core::ColorEntry& entry : core::kColorTable) {
    if (SameLetters(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

// A line type by its number 1..6 or its name ("実線").
std::optional<int16_t> LineTypeByText(std::string_view text) {
  if (const std::optional<int> n = WholeNumber(text); n && IsWholeNumber(text)) {
    if (*n >= 1 && *n <= static_cast<int>(core::kLineTypeTable.size())) return static_cast<int16_t>(*n);
    return std::nullopt;
  }
  const int16_t value = core::LineTypeValue(text);
  if (value < 0) return std::nullopt;
  return value;
}

bool ParseStyle(std::string_view text, DataSpec& spec, std::string& error) {
  for (std::string_view item : Split(text, ',')) {
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      error = "line style \"" + std::string(item) + "\" is not KEY=VALUE";
      return false;
    }
    const std::string_view key = item.substr(0, eq);
    const std::string_view value = item.substr(eq + 1);
    const std::string shown = std::string(item) + ": " + kInputError;
    if (key == "color" || key == "colour") {
      spec.color = ColorByName(value);
      if (!spec.color) {
        error = shown + " (a colour name: Black, Red, Green, Yellow, Blue, Magenta, Cyan, White)";
        return false;
      }
    } else if (key == "type") {
      spec.lineType = LineTypeByText(value);
      if (!spec.lineType) {
        error = shown + " (a line type 1 to 6)";
        return false;
      }
    } else if (key == "width") {
      spec.width = core::ParseLineWidth(value);
      if (!spec.width) {
        error = shown + " (a width in mm above 0.01)";
        return false;
      }
    } else {
      error = "unknown line style key \"" + std::string(key) + "\" (color, type, width)";
      return false;
    }
  }
  return true;
}

bool ColumnNumber(std::string_view text, int& column, std::string& error) {
  const std::optional<int> n = WholeNumber(text);
  if (!n || !IsWholeNumber(text) || *n < 1 || *n > kMaxColumn) {
    error = "column \"" + std::string(text) + "\": " + kInputError + " (columns are 1 to 30)";
    return false;
  }
  column = *n;
  return true;
}

}  // namespace

std::optional<DataSpec> ParseDataSpec(std::string_view text, std::string& error) {
  DataSpec spec;
  std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() > 1 && parts.back().find('=') != std::string_view::npos) {
    if (!ParseStyle(parts.back(), spec, error)) return std::nullopt;
    parts.pop_back();
  }
  // Up to three whole numbers at the end: the two columns and the start row. A single one is part
  // of the file name.
  size_t numbers = 0;
  while (numbers < 3 && numbers + 1 < parts.size() && IsWholeNumber(parts[parts.size() - 1 - numbers])) {
    ++numbers;
  }
  if (numbers >= 2) {
    const size_t first = parts.size() - numbers;
    if (!ColumnNumber(parts[first], spec.position.angleColumn, error) ||
        !ColumnNumber(parts[first + 1], spec.position.amplitudeColumn, error)) {
      return std::nullopt;
    }
    if (numbers == 3) {
      spec.position.automaticStart = false;
      spec.position.startRow = *WholeNumber(parts[first + 2]);
    }
    parts.resize(first);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) spec.file += ':';
    spec.file += parts[i];
  }
  if (spec.file.empty()) {
    error = "no data file named";
    return std::nullopt;
  }
  return spec;
}

core::LineAttributes DefaultTraceLine(int n) {
  // The colours that are drawn: every entry of the table but White.
  std::vector<uint32_t> drawn;
  for (const core::ColorEntry& entry : core::kColorTable) {
    if (entry.value != core::kColorWhite) drawn.push_back(entry.value);
  }
  const auto k = static_cast<size_t>(std::max(n, 1) - 1);
  core::LineAttributes line;
  line.Lcolor = drawn[k % drawn.size()];
  line.Ltype = core::kLineTypeTable[(k / drawn.size()) % core::kLineTypeTable.size()].value;
  line.Lwidth = kDialogWidth;
  return line;
}

core::LineAttributes TraceLine(const DataSpec& spec, int n) {
  core::LineAttributes line = DefaultTraceLine(n);
  if (spec.color) line.Lcolor = *spec.color;
  if (spec.lineType) line.Ltype = *spec.lineType;
  if (spec.width) line.Lwidth = *spec.width;
  return line;
}

}  // namespace shell
