#include "shell/batch_analysis.h"

#include <charconv>
#include <cmath>

#include "base/format.h"

namespace shell {
namespace {

constexpr const char* kHeader =
    "trace,label,peak_db,peak_deg,bw3_deg,bw10_deg,fnbw_deg,fb_db,sll_db,sll_deg,mask,margin_db,margin_deg,"
    "margin_line";

std::string Number(double value) {
  return base::FormatNumber(value, "0.###");
}

std::string Optional(const std::optional<double>& value) {
  return value ? Number(*value) : std::string();
}

bool SameLevel(double a, double b) {
  return std::abs(a - b) < 1e-9;
}

std::optional<double> WidthAt(const analysis::PatternMetrics& m, double level) {
  for (const analysis::Beamwidth& b : m.beamwidths) {
    if (SameLevel(b.below, level)) return b.width;
  }
  return std::nullopt;
}

}  // namespace

std::string BeamwidthColumn(double level) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, level).ptr;
  std::string column = "bw";
  column.append(text, static_cast<size_t>(end - text));
  column += "_deg";
  return column;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string MetricsCsv(std::span<const analysis::TraceAnalysis> rows, std::span<const double> levels) {
  std::vector<double> extra;
  for (double level : levels) {
    if (!SameLevel(level, 3) && !SameLevel(level, 10)) extra.push_back(level);
  }
  std::string csv = kHeader;
  for (double level : extra) {
    csv += ',';
    csv += BeamwidthColumn(level);
  }
  csv += "\n";
  for (const analysis::TraceAnalysis& row : rows) {
    const analysis::PatternMetrics& m = row.metrics;
    std::vector<std::string> fields{std::to_string(row.trace), CsvField(row.label)};
    fields.push_back(m.hasPeak ? Number(m.peak) : std::string());
    fields.push_back(m.hasPeak ? Number(m.peakAngle) : std::string());
    fields.push_back(Optional(WidthAt(m, 3)));
    fields.push_back(Optional(WidthAt(m, 10)));
    fields.push_back(Optional(m.firstNullWidth));
    fields.push_back(Optional(m.frontToBack));
    fields.push_back(m.sideLobe ? Number(m.sideLobe->relative) : std::string());
    fields.push_back(m.sideLobe ? Number(m.sideLobe->angle) : std::string());
    const analysis::MaskCompliance& mask = row.mask;
    fields.push_back(mask.verdict == analysis::MaskVerdict::kPass   ? "pass"
                     : mask.verdict == analysis::MaskVerdict::kFail ? "fail"
                                                                    : "");
    fields.push_back(mask.worst ? Number(mask.worst->margin) : std::string());
    fields.push_back(mask.worst ? Number(mask.worst->angle) : std::string());
    fields.push_back(mask.worst ? std::to_string(mask.worst->line) : std::string());
    for (double level : extra) fields.push_back(Optional(WidthAt(m, level)));
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += fields[i];
    }
    csv += "\n";
  }
  return csv;
}

std::vector<std::string> MaskFailureLines(std::span<const analysis::TraceAnalysis> rows) {
  std::vector<std::string> lines;
  for (const analysis::TraceAnalysis& row : rows) {
    std::string line = "trace ";
    line += std::to_string(row.trace);
    line += " (";
    line += row.label;
    line += "): ";
    if (row.mask.verdict == analysis::MaskVerdict::kFail) {
      const analysis::MarginAt& w = *row.mask.worst;
      line += "不合格: margin ";
      line += Number(w.margin);
      line += " dB at ";
      line += Number(w.angle);
      line += " deg, standard line ";
      line += std::to_string(w.line);
      lines.push_back(std::move(line));
    } else if (row.mask.verdict == analysis::MaskVerdict::kNotCovered) {
      line += "no shown standard line reaches it";
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

bool EveryTracePasses(std::span<const analysis::TraceAnalysis> rows) {
  for (const analysis::TraceAnalysis& row : rows) {
    if (row.mask.verdict != analysis::MaskVerdict::kPass) return false;
  }
  return true;
}

}  // namespace shell
