#include "codecs/delimited_text_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>

#include "base/number_parse.h"
#include "codecs/text_data_reader.h"

namespace codecs {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Words that stand in parentheses at the end of a name as its unit ("Gain(dB)"); other
// parentheses are part of the name ("dB(GainTotal)").
bool IsUnitWord(std::string_view word) {
  static constexpr std::array<std::string_view, 16> kUnits = {
      "deg",  "deg.", "degree", "degrees", "rad", "db",  "dbi", "dbd",
      "dbic", "dbm",  "hz",     "khz",     "mhz", "ghz", "lin", "linear"};
  return std::find(kUnits.begin(), kUnits.end(), word) != kUnits.end();
}

// Where the unit of a name stands: [start, end) of the bracketed part, nothing when there is none.
std::optional<std::pair<size_t, size_t>> UnitPart(std::string_view name) {
  const size_t open = name.rfind('[');
  if (open != std::string_view::npos) {
    const size_t close = name.find(']', open);
    return std::pair{open, close == std::string_view::npos ? name.size() : close + 1};
  }
  const std::string_view trimmed = Trimmed(name);
  if (!trimmed.empty() && trimmed.back() == ')') {
    const size_t open2 = trimmed.rfind('(');
    if (open2 != std::string_view::npos && open2 > 0) {
      const std::string word = LowerText(Trimmed(trimmed.substr(open2 + 1, trimmed.size() - open2 - 2)));
      const size_t start = static_cast<size_t>(trimmed.data() - name.data()) + open2;
      if (IsUnitWord(word)) return std::pair{start, start + trimmed.size() - open2};
    }
  }
  return std::nullopt;
}

bool IsAngleName(std::string_view base) {
  static constexpr std::array<std::string_view, 5> kStarts = {"theta", "phi", "angle", "azimuth",
                                                              "elevation"};
  if (base == "az" || base == "el" || base == "ang" || base == "deg") return true;
  return std::any_of(kStarts.begin(), kStarts.end(), [&](std::string_view s) { return StartsWith(base, s); });
}

bool IsFrequencyName(std::string_view base, std::string_view unit) {
  return base == "f" || StartsWith(base, "freq") ||
         (unit.size() >= 2 && unit.substr(unit.size() - 2) == "hz");
}

bool IsLevelName(std::string_view base) {
  static constexpr std::array<std::string_view, 11> kParts = {
      "gain", "db", "dir", "level", "amp", "power", "mag", "abs", "field", "pattern", "rcs"};
  return std::any_of(kParts.begin(), kParts.end(), [&](std::string_view p) { return Contains(base, p); });
}

struct Column {
  std::string name;
  std::string base;
  std::string unit;
};

std::optional<double> FieldNumber(std::string_view text, bool decimalComma) {
  std::string number(Trimmed(text));
  if (decimalComma) std::replace(number.begin(), number.end(), ',', '.');
  const auto value = base::ParseNumberText(number);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool IsBlankLine(std::string_view line) {
  return Trimmed(line).empty();
}

// The delimiter that splits the header and the first row alike into more than one field: a tab
// before a semicolon before a comma (a semicolon file's decimal commas are no delimiters). Failing
// that, the one that gives the header the most fields.
char FindDelimiter(std::string_view header, std::string_view row) {
  constexpr std::array<char, 3> kDelimiters = {'\t', ';', ','};
  std::vector<DelimitedField> a;
  std::vector<DelimitedField> b;
  for (const char d : kDelimiters) {
    if (SplitDelimited(header, d, a) && SplitDelimited(row, d, b) && a.size() > 1 && a.size() == b.size())
      return d;
  }
  char best = ',';
  size_t most = 1;
  for (const char d : kDelimiters) {
    if (SplitDelimited(header, d, a) && a.size() > most) {
      most = a.size();
      best = d;
    }
  }
  return best;
}

class DelimitedReader {
 public:
  DelimitedReader(TextLineReader& file, const DelimitedReadOptions& options)
      : file_(file), options_(options) {}

  CutsRead Run() {
    Read();
    if (file_.Failed())
      read_.problem = ReadProblem{file_.LineNumber(), 0, "the file could not be read to its end"};
    if (read_.problem) read_.cuts.clear();
    return std::move(read_);
  }

 private:
  void Fail(int line, int column, std::string what) {
    if (!read_.problem) read_.problem = ReadProblem{line, column, std::move(what)};
  }

  // The next line that holds something; false at the end.
  bool NextLine(TextLine& line) {
    while (file_.ReadLine(line)) {
      if (line.truncated) {
        Fail(file_.LineNumber(), static_cast<int>(TextLineReader::kMaxLineBytes) + 1,
             "the line is longer than " + std::to_string(TextLineReader::kMaxLineBytes) + " bytes");
        return false;
      }
      if (!IsBlankLine(line.bytes)) return true;
    }
    return false;
  }

  std::string ColumnText(size_t c) const {
    const std::string& name = columns_[c].name;
    return name.empty() ? "column " + std::to_string(c + 1)
                        : "column " + std::to_string(c + 1) + " (" + name + ")";
  }

  // A column named by the user: a number from 1, the whole name or the name without its unit.
  std::optional<size_t> NamedColumn(const std::string& asked, int headerLine) {
    const std::string_view text = Trimmed(asked);
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const auto n = base::ParseWholeNumberText(text);
      if (n && *n >= 1 && static_cast<size_t>(*n) <= columns_.size()) return static_cast<size_t>(*n - 1);
      Fail(headerLine, 0,
           "there is no column " + std::string(text) + " (the file has " + std::to_string(columns_.size()) +
               ")");
      return std::nullopt;
    }
    const std::string lower = LowerText(text);
    for (size_t c = 0; c < columns_.size(); ++c) {
      if (LowerText(Trimmed(columns_[c].name)) == lower) return c;
    }
    const std::string base = ColumnBaseName(text);
    for (size_t c = 0; c < columns_.size(); ++c) {
      if (!columns_[c].base.empty() && columns_[c].base == base) return c;
    }
    std::string names;
    for (const Column& column : columns_) {
      if (column.name.empty()) continue;
      names += names.empty() ? "" : ", ";
      names += column.name;
    }
    Fail(headerLine, 0,
         "no column named \"" + std::string(text) + "\"" +
             (names.empty() ? "" : " (there are " + names + ")"));
    return std::nullopt;
  }

  void Read() {
    TextLine line;
    if (!NextLine(line)) return Fail(file_.LineNumber(), 0, "the file holds no line");
    const std::string header = line.bytes;
    const int headerLine = file_.LineNumber();
    if (!NextLine(line)) {
      if (read_.problem) return;
      // A single line: a header without rows, or one row without a header.
      return Fail(headerLine, 0, "no row of numbers below the header");
    }
    const std::string first = line.bytes;
    const int firstLine = file_.LineNumber();
    // One row more tells which angle varies from row to row.
    std::optional<std::pair<std::string, int>> second;
    if (NextLine(line)) second = std::pair{line.bytes, file_.LineNumber()};
    if (read_.problem) return;

    delimiter_ = FindDelimiter(header, first);
    decimalComma_ = delimiter_ == ';';
    std::vector<DelimitedField> fields;
    if (!SplitDelimited(header, delimiter_, fields))
      return Fail(headerLine, 0, "a quote in the header is not closed");
    // A first line of nothing but numbers is a row, not a header.
    const bool numbersOnly = std::all_of(fields.begin(), fields.end(), [&](const DelimitedField& f) {
      return Trimmed(f.text).empty() || FieldNumber(f.text, decimalComma_).has_value();
    });
    for (const DelimitedField& field : fields) {
      Column column;
      if (!numbersOnly) {
        column.name = std::string(Trimmed(field.text));
        column.base = ColumnBaseName(column.name);
        column.unit = ColumnUnit(column.name);
      }
      columns_.push_back(std::move(column));
    }
    for (const Column& column : columns_) read_.columnNames.push_back(column.name);
    if (numbersOnly) pending_.emplace_back(header, headerLine);
    pending_.emplace_back(first, firstLine);
    if (second) pending_.push_back(*second);
    const std::vector<std::optional<double>> a = RowNumbers(pending_[0].first);
    const std::vector<std::optional<double>> b =
        pending_.size() > 1 ? RowNumbers(pending_[1].first) : std::vector<std::optional<double>>{};
    ChooseColumns(headerLine, pending_[0].second, a, b);
    if (read_.problem) return;
    ReadRows();
  }

  // A row's fields as numbers (nothing for a field that is none).
  std::vector<std::optional<double>> RowNumbers(std::string_view row) {
    std::vector<DelimitedField> fields;
    std::vector<std::optional<double>> numbers;
    if (!SplitDelimited(row, delimiter_, fields)) return numbers;
    for (const DelimitedField& f : fields) numbers.push_back(FieldNumber(f.text, decimalComma_));
    return numbers;
  }

  void ChooseColumns(int headerLine, int firstRowLine, const std::vector<std::optional<double>>& first,
                     const std::vector<std::optional<double>>& next) {
    const auto numeric = [&](size_t c) { return c < first.size() && first[c].has_value(); };
    bool anyNumeric = false;
    for (size_t c = 0; c < columns_.size(); ++c) anyNumeric = anyNumeric || numeric(c);
    if (!anyNumeric) return Fail(firstRowLine, 0, "no column holds numbers");

    std::optional<size_t> angle;
    if (!options_.angle.empty()) {
      angle = NamedColumn(options_.angle, headerLine);
      if (!angle) return;
    } else {
      // Of the angle-named columns, the one that changes from the first row to the next.
      std::vector<size_t> angles;
      for (size_t c = 0; c < columns_.size(); ++c) {
        if (IsAngleName(columns_[c].base) && numeric(c)) angles.push_back(c);
      }
      for (const size_t c : angles) {
        if (c < next.size() && next[c] && *next[c] != *first[c]) {
          angle = c;
          break;
        }
      }
      if (!angle && !angles.empty()) angle = angles.front();
      for (size_t c = 0; c < columns_.size() && !angle; ++c) {
        if (numeric(c)) angle = c;
      }
    }
    angleColumn_ = *angle;

    // The other angles and the frequencies split the rows into cuts.
    for (size_t c = 0; c < columns_.size(); ++c) {
      if (c == angleColumn_) continue;
      if (IsAngleName(columns_[c].base) || IsFrequencyName(columns_[c].base, columns_[c].unit))
        splits_.push_back(c);
    }

    std::optional<size_t> amplitude;
    if (!options_.amplitude.empty()) {
      amplitude = NamedColumn(options_.amplitude, headerLine);
      if (!amplitude) return;
    } else {
      const auto free = [&](size_t c) {
        return c != angleColumn_ && std::find(splits_.begin(), splits_.end(), c) == splits_.end() &&
               numeric(c);
      };
      for (size_t c = 0; c < columns_.size() && !amplitude; ++c) {
        if (free(c) && IsLevelName(columns_[c].base)) amplitude = c;
      }
      for (size_t c = 0; c < columns_.size() && !amplitude; ++c) {
        if (free(c)) amplitude = c;
      }
      if (!amplitude)
        return Fail(headerLine, 0, "no column of levels beside the angle in " + ColumnText(angleColumn_));
    }
    amplitudeColumn_ = *amplitude;
    splits_.erase(
        std::remove_if(splits_.begin(), splits_.end(), [&](size_t c) { return c == amplitudeColumn_; }),
        splits_.end());
    angleInRadians_ = columns_[angleColumn_].unit == "rad";
  }

  std::optional<double> Field(const std::vector<DelimitedField>& fields, size_t c, int lineNumber,
                              std::string_view line) {
    if (c >= fields.size()) {
      Fail(lineNumber, static_cast<int>(line.size()) + 1,
           "the row has " + std::to_string(fields.size()) + " fields; " + ColumnText(c) + " is missing");
      return std::nullopt;
    }
    const auto value = FieldNumber(fields[c].text, decimalComma_);
    if (!value) {
      const std::string_view shown = Trimmed(fields[c].text);
      Fail(lineNumber, fields[c].column,
           (shown.empty() ? std::string("an empty field") : "\"" + std::string(shown) + "\"") + " in " +
               ColumnText(c) + " is not a number");
    }
    return value;
  }

  void ReadRows() {
    std::vector<double> keyValues(splits_.size());
    std::vector<bool> varied(splits_.size(), false);
    std::vector<std::vector<CutValue>> values;
    std::vector<std::vector<double>> cutKeys;
    size_t points = 0;
    std::vector<DelimitedField> fields;
    TextLine line;
    bool firstRow = true;
    for (;;) {
      std::string text;
      int lineNumber = 0;
      if (!pending_.empty()) {
        text = pending_.front().first;
        lineNumber = pending_.front().second;
        pending_.pop_front();
      } else {
        if (!NextLine(line)) break;
        text = line.bytes;
        lineNumber = file_.LineNumber();
      }
      if (!SplitDelimited(text, delimiter_, fields)) {
        return Fail(lineNumber, 0, "a quote is not closed on this line");
      }
      const auto angle = Field(fields, angleColumn_, lineNumber, text);
      if (!angle) return;
      const auto amplitude = Field(fields, amplitudeColumn_, lineNumber, text);
      if (!amplitude) return;
      std::vector<double> keys(splits_.size());
      for (size_t k = 0; k < splits_.size(); ++k) {
        const auto v = Field(fields, splits_[k], lineNumber, text);
        if (!v) return;
        keys[k] = *v;
      }
      if (++points > kMaxReadPoints) {
        return Fail(lineNumber, 0, "more than " + std::to_string(kMaxReadPoints) + " rows");
      }
      const bool newCut = firstRow || keys != keyValues;
      if (!firstRow) {
        for (size_t k = 0; k < keys.size(); ++k) varied[k] = varied[k] || keys[k] != keyValues[k];
      }
      if (newCut) {
        values.emplace_back();
        cutKeys.push_back(keys);
        PatternCut cut;
        cut.firstLine = lineNumber;
        read_.cuts.push_back(std::move(cut));
        keyValues = keys;
      }
      firstRow = false;
      double a = *angle;
      if (angleInRadians_) a *= 180 / std::numbers::pi;
      double level = *amplitude;
      bool null = false;
      if (options_.scale != AmplitudeScale::kAsIs) {
        // A linear level of nothing has no dB value: a null of the cut.
        if (level > 0) {
          level = (options_.scale == AmplitudeScale::kPower ? 10 : 20) * std::log10(level);
        } else {
          null = true;
        }
      }
      values.back().push_back({{static_cast<float>(a), static_cast<float>(level)}, null});
    }
    if (read_.problem) return;
    if (read_.cuts.empty()) return Fail(file_.LineNumber(), 0, "no row of numbers below the header");
    for (size_t i = 0; i < read_.cuts.size(); ++i) {
      PatternCut& cut = read_.cuts[i];
      cut.angleColumn = static_cast<int16_t>(std::min<size_t>(angleColumn_ + 1, INT16_MAX));
      cut.amplitudeColumn = static_cast<int16_t>(std::min<size_t>(amplitudeColumn_ + 1, INT16_MAX));
      cut.points = ResolveNulls(values[i], NullPoints::kBelowCut);
      for (size_t k = 0; k < splits_.size(); ++k) {
        if (!varied[k]) continue;
        const Column& column = columns_[splits_[k]];
        const double v = cutKeys[i][k];
        const bool frequency = IsFrequencyName(column.base, column.unit);
        cut.keys.push_back({frequency ? "freq" : column.base, v});
        if (!cut.label.empty()) cut.label += ", ";
        if (frequency) {
          cut.label +=
              CutValueText(v) +
              (column.unit.empty() ? std::string() : " " + std::string(Trimmed(UnitText(column.name))));
        } else if (StartsWith(column.base, "phi")) {
          cut.label += "φ = " + CutValueText(v) + "°";
        } else if (StartsWith(column.base, "theta")) {
          cut.label += "θ = " + CutValueText(v) + "°";
        } else {
          cut.label += column.name + " = " + CutValueText(v);
        }
      }
    }
  }

  // The unit of a name as it is spelt there ("GHz").
  static std::string UnitText(std::string_view name) {
    const auto part = UnitPart(name);
    if (!part) return {};
    std::string_view unit = name.substr(part->first, part->second - part->first);
    if (!unit.empty() && (unit.front() == '[' || unit.front() == '(')) unit.remove_prefix(1);
    if (!unit.empty() && (unit.back() == ']' || unit.back() == ')')) unit.remove_suffix(1);
    return std::string(Trimmed(unit));
  }

  TextLineReader& file_;
  DelimitedReadOptions options_;
  CutsRead read_;
  std::vector<Column> columns_;
  char delimiter_ = ',';
  bool decimalComma_ = false;
  // Rows read ahead to find the delimiter and the columns, with their line numbers.
  std::deque<std::pair<std::string, int>> pending_;
  size_t angleColumn_ = 0;
  size_t amplitudeColumn_ = 0;
  std::vector<size_t> splits_;
  bool angleInRadians_ = false;
};

}  // namespace

bool SplitDelimited(std::string_view line, char delimiter, std::vector<DelimitedField>& fields) {
  fields.clear();
  size_t i = 0;
  for (;;) {
    DelimitedField field;
    field.column = static_cast<int>(i) + 1;
    // Blanks before a quote do not keep it from quoting the field.
    size_t j = i;
    while (j < line.size() && line[j] == ' ') ++j;
    if (j < line.size() && line[j] == '"') {
      size_t k = j + 1;
      for (;;) {
        if (k >= line.size()) return false;
        if (line[k] == '"') {
          if (k + 1 < line.size() && line[k + 1] == '"') {
            field.text += '"';
            k += 2;
            continue;
          }
          ++k;
          break;
        }
        field.text += line[k++];
      }
      // Anything between the closing quote and the delimiter belongs to the field as well.
      while (k < line.size() && line[k] != delimiter) field.text += line[k++];
      i = k;
    } else {
      const size_t end = std::min(line.find(delimiter, i), line.size());
      field.text = std::string(line.substr(i, end - i));
      i = end;
    }
    fields.push_back(std::move(field));
    if (fields.size() > static_cast<size_t>(kMaxDataFields)) return false;
    if (i >= line.size()) return true;
    ++i;  // the delimiter
  }
}

std::string ColumnBaseName(std::string_view name) {
  std::string_view base = name;
  std::string rest;
  if (const auto part = UnitPart(name)) {
    rest = std::string(name.substr(0, part->first)) + std::string(name.substr(part->second));
    base = rest;
  }
  return LowerText(Trimmed(base));
}

std::string ColumnUnit(std::string_view name) {
  const auto part = UnitPart(name);
  if (!part) return {};
  std::string_view unit = name.substr(part->first, part->second - part->first);
  if (!unit.empty() && (unit.front() == '[' || unit.front() == '(')) unit.remove_prefix(1);
  if (!unit.empty() && (unit.back() == ']' || unit.back() == ')')) unit.remove_suffix(1);
  std::string lower = LowerText(Trimmed(unit));
  if (lower == "deg." || lower == "degree" || lower == "degrees") lower = "deg";
  if (lower == "radian" || lower == "radians") lower = "rad";
  return lower;
}

CutsRead ReadDelimitedText(TextLineReader& file, const DelimitedReadOptions& options) {
  return DelimitedReader(file, options).Run();
}

CutsRead ReadDelimitedTextFile(const std::string& path, const DelimitedReadOptions& options) {
  return ReadCutsFile(path, [&](TextLineReader& file) { return ReadDelimitedText(file, options); });
}

}  // namespace codecs
