#include "shell/batch_data_spec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/number_parse.h"
#include "base/text_lines.h"
#include "core/line_style.h"

namespace shell {
namespace {

constexpr int kMaxColumn = 30;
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

bool IsImportKey(std::string_view key) {
  return key == "cut" || key == "gain" || key == "nulls" || key == "angle" || key == "amplitude" ||
         key == "db" || key == "format";
}

bool IsStyleKey(std::string_view key) {
  return key == "color" || key == "colour" || key == "type" || key == "width";
}

// A colon-separated piece of a --data argument made of KEY=VALUE items only, the first of them a
// key the argument knows.
bool IsKeyPart(std::string_view part) {
  const size_t eq = part.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view key = part.substr(0, eq);
  return IsImportKey(key) || IsStyleKey(key);
}

// The keys of how a NEC listing or a delimited file is read; each names the kind of file it is for
// unless the name or format= says it.
bool ParseImportKey(std::string_view key, std::string_view value, DataSpec& spec, std::string& error) {
  const std::string shown = std::string(key) + "=" + std::string(value) + ": " + kInputError;
  core::CutReadOptions& o = spec.cutOptions;
  const auto guess = [&](core::DataFileKind kind) {
    if (spec.keysFor && *spec.keysFor != kind) {
      error = shown + " (keys for a NEC listing and for delimited text together)";
      return false;
    }
    spec.keysFor = kind;
    return true;
  };
  if (key == "cut") {
    if (value.empty()) {
      error = shown + " (cut=all, a number from 1 or NAME=VALUE)";
      return false;
    }
    spec.cut = std::string(value);
  } else if (key == "gain") {
    if (value == "total") {
      o.nec.gain = codecs::NecGain::kTotal;
    } else if (value == "vertc" || value == "major") {
      o.nec.gain = codecs::NecGain::kVertical;
    } else if (value == "horiz" || value == "minor") {
      o.nec.gain = codecs::NecGain::kHorizontal;
    } else {
      error = shown + " (gain=total, vertc or horiz)";
      return false;
    }
    if (!guess(core::DataFileKind::kNecOutput)) return false;
  } else if (key == "nulls") {
    if (value != "below" && value != "drop") {
      error = shown + " (nulls=below or drop)";
      return false;
    }
    o.nec.nulls = value == "drop" ? codecs::NullPoints::kDrop : codecs::NullPoints::kBelowCut;
    if (!guess(core::DataFileKind::kNecOutput)) return false;
  } else if (key == "angle" || key == "amplitude") {
    if (value.empty()) {
      error = shown + " (a column's name or number)";
      return false;
    }
    (key == "angle" ? o.delimited.angle : o.delimited.amplitude) = std::string(value);
    if (!guess(core::DataFileKind::kDelimited)) return false;
  } else if (key == "db") {
    if (value != "10" && value != "20") {
      error = shown + " (db=10 for a linear power, db=20 for a linear field)";
      return false;
    }
    o.delimited.scale = value == "10" ? codecs::AmplitudeScale::kPower : codecs::AmplitudeScale::kField;
    if (!guess(core::DataFileKind::kDelimited)) return false;
  } else if (key == "format") {
    if (value == "nec") {
      spec.kind = core::DataFileKind::kNecOutput;
    } else if (value == "csv") {
      spec.kind = core::DataFileKind::kDelimited;
    } else if (value == "text") {
      spec.kind = core::DataFileKind::kPdtOrText;
    } else {
      error = shown + " (format=nec, csv or text)";
      return false;
    }
  }
  return true;
}

// How the file is read: as format= says; as numbers in columns when the columns are given; else
// as its name or the keys given say. Keys for another kind of file are refused.
bool ChooseKind(DataSpec& spec, bool columnsGiven, std::string& error) {
  if (!spec.kind) {
    if (columnsGiven) {
      spec.kind = core::DataFileKind::kPdtOrText;
    } else if (const core::DataFileKind byName = core::KindByName(spec.file);
               byName != core::DataFileKind::kPdtOrText) {
      spec.kind = byName;
    } else {
      spec.kind = spec.keysFor;
    }
  }
  const bool cuts = spec.kind && *spec.kind != core::DataFileKind::kPdtOrText;
  if (spec.keysFor && spec.kind != spec.keysFor) {
    error = *spec.keysFor == core::DataFileKind::kNecOutput
                ? "gain= and nulls= are for a NEC listing"
                : "angle=, amplitude= and db= are for delimited text";
    return false;
  }
  // Standard input may show what it is only when it is read.
  if (!spec.cut.empty() && !cuts && (spec.kind || spec.file != "-")) {
    error = "cut= is for a NEC listing or delimited text";
    return false;
  }
  if (columnsGiven && cuts) {
    error = "columns by number are for numbers in columns; delimited text takes angle=N:amplitude=N";
    return false;
  }
  return true;
}

bool ParseStyle(std::string_view text, DataSpec& spec, std::string& error) {
  for (std::string_view item : base::SplitAt(text, ',')) {
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      error = "line style \"" + std::string(item) + "\" is not KEY=VALUE";
      return false;
    }
    const std::string_view key = item.substr(0, eq);
    const std::string_view value = item.substr(eq + 1);
    const std::string shown = std::string(item) + ": " + kInputError;
    if (IsImportKey(key)) {
      if (!ParseImportKey(key, value, spec, error)) return false;
    } else if (key == "color" || key == "colour") {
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
      error = "unknown key \"" + std::string(key) +
              "\" (color, type, width; cut, gain, nulls for a NEC listing; angle, amplitude, db, cut for "
              "delimited text; format)";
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
  std::vector<std::string_view> parts = base::SplitAt(text, ':');
  // The key parts at the end, read left to right. The first one may be any KEY=VALUE list, as it
  // always could; before it only parts that start with a key of their own.
  size_t keyParts = 0;
  while (keyParts + 1 < parts.size() &&
         (keyParts == 0 ? parts[parts.size() - 1].find('=') != std::string_view::npos
                        : IsKeyPart(parts[parts.size() - 1 - keyParts]))) {
    ++keyParts;
  }
  // "cut=phi=0" holds a '=' of its value: a part of its own still.
  for (size_t i = parts.size() - keyParts; i < parts.size(); ++i) {
    if (!ParseStyle(parts[i], spec, error)) return std::nullopt;
  }
  parts.resize(parts.size() - keyParts);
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
  if (!ChooseKind(spec, numbers >= 2, error)) return std::nullopt;
  return spec;
}

std::optional<std::vector<codecs::PatternCut>> ChooseCuts(const std::string& spec,
                                                          const codecs::CutsRead& read, std::string& error) {
  if (read.cuts.empty()) {
    error = "the file has no cut";
    return std::nullopt;
  }
  if (spec.empty()) return std::vector<codecs::PatternCut>{read.cuts.front()};
  if (spec == "all") return read.cuts;
  const auto listed = [&] {
    std::string list;
    for (size_t i = 0; i < read.cuts.size() && i < 12; ++i) {
      list += (i == 0 ? "" : "; ") + std::to_string(i + 1) + ": " +
              (read.cuts[i].label.empty() ? "line " + std::to_string(read.cuts[i].firstLine)
                                          : read.cuts[i].label);
    }
    if (read.cuts.size() > 12) list += "; ...";
    return list;
  };
  if (IsWholeNumber(spec)) {
    const int n = *WholeNumber(spec);
    if (n < 1 || static_cast<size_t>(n) > read.cuts.size()) {
      error =
          "cut=" + spec + ": the file has " + std::to_string(read.cuts.size()) + " cuts (" + listed() + ")";
      return std::nullopt;
    }
    return std::vector<codecs::PatternCut>{read.cuts[static_cast<size_t>(n - 1)]};
  }
  const size_t eq = spec.find('=');
  const std::optional<double> value =
      eq == std::string::npos ? std::nullopt : base::ParseNumberText(std::string_view(spec).substr(eq + 1));
  if (!value) {
    error = "cut=" + spec + ": " + kInputError + " (cut=all, a number from 1 or NAME=VALUE)";
    return std::nullopt;
  }
  std::string name = spec.substr(0, eq);
  if (name == "f" || name == "frequency") name = "freq";
  std::vector<codecs::PatternCut> chosen;
  for (const codecs::PatternCut& cut : read.cuts) {
    const codecs::CutKey* key = codecs::FindCutKey(cut, name);
    // Within the printed precision of the listings.
    if (key != nullptr && std::abs(key->value - *value) <= 1e-6 * std::max(1.0, std::abs(*value))) {
      chosen.push_back(cut);
    }
  }
  if (chosen.empty()) {
    error =
        "cut=" + spec + ": no cut has " + name + " = " + codecs::CutValueText(*value) + " (" + listed() + ")";
    return std::nullopt;
  }
  return chosen;
}

core::LineAttributes DefaultTraceLine(int n) {
  return core::NextTraceLine(n);
}

core::LineAttributes TraceLine(const DataSpec& spec, int n) {
  core::LineAttributes line = DefaultTraceLine(n);
  if (spec.color) line.Lcolor = *spec.color;
  if (spec.lineType) line.Ltype = *spec.lineType;
  if (spec.width) line.Lwidth = *spec.width;
  return line;
}

}  // namespace shell
