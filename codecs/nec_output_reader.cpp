#include "codecs/nec_output_reader.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_parse.h"

namespace codecs {
namespace {

struct Token {
  std::string_view text;
  int column = 0;  // from 1
};

// The blank-separated words of a line; at most `limit` of them.
std::vector<Token> Tokens(std::string_view line, size_t limit) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size() && tokens.size() < limit) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    tokens.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return tokens;
}

std::optional<double> Number(std::string_view text) {
  return base::ParseNumberText(text);
}

// The frequency of a line "FREQUENCY : 2.9979E+02 MHz" (nec2c) or "FREQUENCY= 2.9979E+02 MHZ".
std::optional<double> FrequencyOf(std::string_view line) {
  const size_t at = line.find("FREQUENCY");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(at + 9);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty() || (rest.front() != ':' && rest.front() != '=')) return std::nullopt;
  rest.remove_prefix(1);
  const std::vector<Token> tokens = Tokens(rest, 2);
  if (tokens.empty()) return std::nullopt;
  const auto value = Number(tokens[0].text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return *value;
}

bool IsNull(double gain) {
  return std::fabs(gain + 999.99) < 0.005;
}

struct Row {
  double theta = 0;
  double phi = 0;
  double gain[3] = {0, 0, 0};
  int line = 0;
};

class NecReader {
 public:
  NecReader(TextLineReader& file, const NecReadOptions& options) : file_(file), options_(options) {}

  CutsRead Run() {
    TextLine line;
    bool tables = false;
    while (!read_.problem && file_.ReadLine(line)) {
      if (line.bytes.find("RADIATION PATTERNS") != std::string::npos) {
        tables = true;
        ReadTable();
      } else if (const auto f = FrequencyOf(line.bytes)) {
        frequency_ = *f;
      }
    }
    if (file_.Failed()) {
      read_.cuts.clear();
      read_.problem = ReadProblem{file_.LineNumber(), 0, "the file could not be read to its end"};
    } else if (!read_.problem && !tables) {
      read_.problem = ReadProblem{file_.LineNumber(), 0, "no RADIATION PATTERNS table"};
    }
    if (read_.problem) read_.cuts.clear();
    return std::move(read_);
  }

 private:
  void Fail(int line, int column, std::string what) {
    if (!read_.problem) read_.problem = ReadProblem{line, column, std::move(what)};
  }

  // From the line after the heading: the column names, the units and the rows up to the first
  // line that is no row.
  void ReadTable() {
    const int heading = file_.LineNumber();
    TextLine line;
    std::vector<std::string> names;
    // The names stand a few lines below the heading, above the units.
    for (int i = 0; i < 6 && names.empty(); ++i) {
      if (!file_.ReadLine(line))
        return Fail(file_.LineNumber() + 1, 0, "the table ends before its column names");
      const std::vector<Token> tokens = Tokens(line.bytes, 16);
      if (tokens.size() >= 5 && tokens[0].text == "THETA" && tokens[1].text == "PHI") {
        for (size_t k = 0; k < 5; ++k) names.emplace_back(tokens[k].text);
      }
    }
    if (names.empty()) return Fail(heading, 0, "the RADIATION PATTERNS table has no THETA and PHI columns");
    read_.columnNames = names;

    std::vector<Row> rows;
    bool sawUnits = false;
    for (;;) {
      if (!file_.ReadLine(line)) break;
      const std::vector<Token> tokens = Tokens(line.bytes, 5);
      if (!sawUnits && !tokens.empty() && tokens[0].text == "DEGREES") {
        sawUnits = true;
        continue;
      }
      if (tokens.empty() || !Number(tokens[0].text)) {
        file_.UnreadLine();  // a FREQUENCY line or the next table may follow at once
        break;
      }
      Row row;
      row.line = file_.LineNumber();
      double values[5];
      for (size_t k = 0; k < 5; ++k) {
        if (k >= tokens.size()) {
          return Fail(
              row.line, static_cast<int>(line.bytes.size()) + 1,
              "the row ends after " + std::to_string(k) + " of its 5 numbers (the table is cut short)");
        }
        const auto value = Number(tokens[k].text);
        if (!value || !std::isfinite(*value)) {
          std::string what = "\"";
          what += tokens[k].text;
          what += "\" is not a number";
          return Fail(row.line, tokens[k].column, std::move(what));
        }
        values[k] = *value;
      }
      row.theta = values[0];
      row.phi = values[1];
      for (size_t k = 0; k < 3; ++k) row.gain[k] = values[k + 2];
      if (points_ + rows.size() >= kMaxReadPoints) {
        return Fail(row.line, 0, "more than " + std::to_string(kMaxReadPoints) + " rows of patterns");
      }
      rows.push_back(row);
    }
    if (file_.Failed()) return;
    if (rows.empty()) return Fail(file_.LineNumber(), 0, "the RADIATION PATTERNS table has no rows");
    SplitIntoCuts(rows);
  }

  void SplitIntoCuts(const std::vector<Row>& rows) {
    size_t change = 1;
    while (change < rows.size() && rows[change].theta == rows[0].theta && rows[change].phi == rows[0].phi)
      ++change;
    if (change == rows.size()) {
      return Fail(rows[0].line, 0,
                  "the angles of the table do not vary (every row is at THETA " +
                      CutValueText(rows[0].theta) + ", PHI " + CutValueText(rows[0].phi) + ")");
    }
    // A cut over THETA when PHI stays, over PHI when THETA stays.
    const bool overTheta = rows[change].phi == rows[0].phi;
    if (!overTheta && rows[change].theta != rows[0].theta) {
      return Fail(rows[change].line, 0, "THETA and PHI change together: the rows form no cut");
    }
    const auto fixed = [&](const Row& r) { return overTheta ? r.phi : r.theta; };
    const size_t gain = static_cast<size_t>(options_.gain);
    size_t firstLength = 0;
    std::vector<PatternCut> cuts;
    for (size_t start = 0; start < rows.size();) {
      size_t end = start + 1;
      while (end < rows.size() && fixed(rows[end]) == fixed(rows[start])) ++end;
      const size_t length = end - start;
      if (firstLength == 0) firstLength = length;
      if (end == rows.size() && length < firstLength) {
        return Fail(rows[end - 1].line + 1, 0,
                    "the table is cut short: its last cut has " + std::to_string(length) + " of " +
                        std::to_string(firstLength) + " rows");
      }
      PatternCut cut;
      cut.angleColumn = overTheta ? 1 : 2;
      cut.amplitudeColumn = static_cast<int16_t>(3 + gain);
      cut.firstLine = rows[start].line;
      std::vector<CutValue> values;
      values.reserve(length);
      for (size_t i = start; i < end; ++i) {
        const Row& r = rows[i];
        values.push_back({{static_cast<float>(overTheta ? r.theta : r.phi), static_cast<float>(r.gain[gain])},
                          IsNull(r.gain[gain])});
      }
      cut.points = ResolveNulls(values, options_.nulls);
      const double fixedValue = fixed(rows[start]);
      std::string label;
      if (frequency_) {
        cut.keys.push_back({"freq", *frequency_});
        label = CutValueText(*frequency_) + " MHz, ";
      }
      cut.keys.push_back({overTheta ? "phi" : "theta", fixedValue});
      label += std::string(overTheta ? "φ" : "θ") + " = " + CutValueText(fixedValue) + "°";
      cut.label = std::move(label);
      cuts.push_back(std::move(cut));
      start = end;
    }
    points_ += rows.size();
    for (PatternCut& cut : cuts) read_.cuts.push_back(std::move(cut));
  }

  TextLineReader& file_;
  NecReadOptions options_;
  std::optional<double> frequency_;
  size_t points_ = 0;
  CutsRead read_;
};

}  // namespace

CutsRead ReadNecOutput(TextLineReader& file, const NecReadOptions& options) {
  return NecReader(file, options).Run();
}

CutsRead ReadNecOutputFile(const std::string& path, const NecReadOptions& options) {
  return ReadCutsFile(path, [&](TextLineReader& file) { return ReadNecOutput(file, options); });
}

}  // namespace codecs
