#pragma once
// The chart document: one complete chart in one binary file, `.awh` for Rondax and `.awr` for
// Quadrx. Both kinds share the layout and differ only in the block of axis settings: section A
// (settings, titles, fonts, legend appearance) from offset 0, section B (standard lines) at 3072,
// section C (traces, points, legend entries) at 4096. Writing always gives the current layout;
// reading also takes the older ones. Texts are UTF-8 here and CP932 in the file. A Quadrx document
// has no angle-title arrow flag: a loaded Quadrx chart gets the flag's default.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "chart/polar_chart.h"
#include "chart/rect_chart.h"
#include "codecs/document_result.h"

namespace codecs {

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

SerializedDocument SerializeChartDocument(const chart::PolarChart& chart);
SerializedDocument SerializeChartDocument(const chart::RectChart& chart);

// Reads a whole document. target is replaced only when everything was read and passed its checks;
// otherwise it is left exactly as it was and the result says what failed (a file that ends early
// is the file error "input past end of file").
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::PolarChart& target);
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::RectChart& target);

// What the reader found about the layout of a document it read whole.
struct ChartLayoutSeen {
  int16_t version = 0;            // the version word: 10002, 10001 (Quadrx), 0 for a layout without one
  bool integerIntervals = false;  // Quadrx: the oldest layout, with the intervals as 16-bit integers
  bool slotZeroBlock = false;     // the first point slot came from our marked block before section C
};

// As above, and says which layout the document had (seen is set only on success).
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::PolarChart& target, ChartLayoutSeen& seen);
DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::RectChart& target, ChartLayoutSeen& seen);

// "current" (10002), "legend offsets" (10001), "no version word" or "integer intervals".
const char* ChartLayoutName(const ChartLayoutSeen& seen);

// Writes the document to path through a new file that replaces the old one only when it is
// complete on disk: a failed save leaves the previous document as it was. Nothing is written when
// the chart is refused. The overwrite question belongs to the caller.
DocResult SaveChartDocument(const std::string& path, const chart::PolarChart& chart,
                            base::ExistingFile existing = base::ExistingFile::kReplace);
DocResult SaveChartDocument(const std::string& path, const chart::RectChart& chart,
                            base::ExistingFile existing = base::ExistingFile::kReplace);

// Reads the document at path into target (replaced only on success). A missing file gives
// kFileNotFound with the message "ﾌｧｲﾙが見つかりません。"; the caller beeps and shows it.
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::PolarChart& target);
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::RectChart& target);
// As above, and says which layout the document had.
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::PolarChart& target,
                            ChartLayoutSeen& seen);
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::RectChart& target,
                            ChartLayoutSeen& seen);

}  // namespace codecs
