#pragma once
// The chart document: one complete chart in one binary file, `.awh` for Rondax and `.awr` for
// Quadrx. Both kinds share the layout and differ only in the block of axis settings: section A
// (settings, titles, fonts, legend appearance) from offset 0, section B (standard lines) at 3072,
// section C (traces, points, legend entries) at 4096. Writing always gives the current layout;
// reading also takes the older ones. Texts are UTF-8 here and CP932 in the file.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/polar_axis_settings.h"
#include "chart/rect_axis_settings.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"
#include "codecs/document_result.h"

namespace documents {

// Everything a Rondax chart document holds.
struct PolarChartDocument {
  chart::PolarAxisSettings axes;
  chart::ChartTitles titles;
  chart::LegendSettings legend;
  chart::StandardLineTable standardLines;
  chart::TraceStore store;
};

// Everything a Quadrx chart document holds. The file has no angle-title arrow flag: a loaded
// Quadrx chart gets the flag's default.
struct RectChartDocument {
  chart::RectAxisSettings axes;
  chart::ChartTitles titles;
  chart::LegendSettings legend;
  chart::StandardLineTable standardLines;
  chart::TraceStore store;
};

// Whether a face name is in the font table built at start-up. A name read from a document that is
// not listed becomes "ＭＳ 明朝". An empty function lists every name.
using FontListed = std::function<bool(const std::string& name)>;

inline constexpr const char* kRondaxDocumentPattern = "*.awh";
inline constexpr const char* kQuadrxDocumentPattern = "*.awr";

// The bytes of a document, or the refusal (a text CP932 cannot hold, section A too long, a chart
// whose counts the layout cannot hold).
struct SerializedDocument {
  DocResult result;
  std::vector<uint8_t> bytes;
};

SerializedDocument SerializeChartDocument(const PolarChartDocument& chart);
SerializedDocument SerializeChartDocument(const RectChartDocument& chart);

// Reads a whole document. target is replaced only when everything was read and passed its checks;
// otherwise it is left exactly as it was and the result says what failed (a file that ends early
// is the file error "input past end of file").
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             PolarChartDocument& target);
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             RectChartDocument& target);

// Writes the document to path through a new file that replaces the old one only when it is
// complete on disk: a failed save leaves the previous document as it was. Nothing is written when
// the chart is refused. The overwrite question belongs to the caller.
DocResult SaveChartDocument(const std::string& path, const PolarChartDocument& chart);
DocResult SaveChartDocument(const std::string& path, const RectChartDocument& chart);

// Reads the document at path into target (replaced only on success). A missing file gives
// kFileNotFound with the message "ﾌｧｲﾙが見つかりません。"; the caller beeps and shows it.
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed,
                            PolarChartDocument& target);
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, RectChartDocument& target);

}  // namespace documents
