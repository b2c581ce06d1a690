#include "shell/metrics_table.h"

#include "analysis/chart_analysis.h"
#include "base/format.h"

namespace shell {

namespace {

constexpr std::string_view kDbPattern = "##0.00";
constexpr std::string_view kDegreePattern = "##0.0";

std::string Db(double value) {
  return base::FormatNumber(value, kDbPattern);
}
std::string Degrees(double value) {
  return base::FormatNumber(value, kDegreePattern);
}
std::string Degrees(const std::optional<double>& value) {
  return value ? Degrees(*value) : std::string();
}

// A cell of the copied text: one line, no tab of its own, never empty.
std::string CopiedCell(const std::string& text) {
  if (text.empty()) return "-";
  std::string cell = text;
  for (char& c : cell) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return cell;
}

}  // namespace

const std::array<std::string_view, kMetricsColumns>& MetricsHeadings() {
  static const std::array<std::string_view, kMetricsColumns> headings = {
      "NO",        "凡例",         "ﾋﾟｰｸ(dB)", "ﾋﾟｰｸ角度", "-3dB幅",    "-10dB幅",   "ﾇﾙ点間幅",
      "F/B比(dB)", "ｻｲﾄﾞﾛｰﾌﾞ(dB)", "SLL角度",  "規格判定", "ﾏｰｼﾞﾝ(dB)", "ﾏｰｼﾞﾝ角度", "規格線NO"};
  return headings;
}

std::vector<MetricsRow> MetricsRows(const chart::TraceStore& store, const chart::LegendSettings& legend,
                                    const chart::StandardLineTable& lines, double tolerance) {
  std::vector<MetricsRow> rows;
  for (const analysis::TraceAnalysis& a : analysis::AnalyseChart(store, legend, lines, {}, tolerance)) {
    const analysis::PatternMetrics& m = a.metrics;
    MetricsRow row;
    row[0] = base::FormatNumber(a.trace, "##");
    row[1] = a.label;
    if (m.hasPeak) {
      row[2] = Db(m.peak);
      row[3] = Degrees(m.peakAngle);
    }
    // The default levels are 3 and 10 dB, in that order.
    if (m.beamwidths.size() >= 2) {
      row[4] = Degrees(m.beamwidths[0].width);
      row[5] = Degrees(m.beamwidths[1].width);
    }
    row[6] = Degrees(m.firstNullWidth);
    if (m.frontToBack) row[7] = Db(*m.frontToBack);
    if (m.sideLobe) {
      row[8] = Db(m.sideLobe->relative);
      row[9] = Degrees(m.sideLobe->angle);
    }
    if (a.mask.verdict != analysis::MaskVerdict::kNotCovered && a.mask.worst) {
      row[10] = std::string(a.mask.verdict == analysis::MaskVerdict::kPass ? kMaskPassText : kMaskFailText);
      row[11] = Db(a.mask.worst->margin);
      row[12] = Degrees(a.mask.worst->angle);
      row[13] = base::FormatNumber(a.mask.worst->line, "##");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string MetricsClipboardText(const std::vector<MetricsRow>& rows) {
  std::string text;
  const auto& headings = MetricsHeadings();
  for (int col = 0; col < kMetricsColumns; ++col) {
    if (col > 0) text += '\t';
    text += headings[static_cast<size_t>(col)];
  }
  text += '\n';
  for (const MetricsRow& row : rows) {
    for (int col = 0; col < kMetricsColumns; ++col) {
      if (col > 0) text += '\t';
      text += CopiedCell(row[static_cast<size_t>(col)]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace shell
