#include "core/trace_row_text.h"

#include "base/format.h"
#include "core/line_style.h"

namespace core {

std::array<std::string, kDataGridColumns> TraceRowTexts(const chart::TraceRecord& trace) {
  return {trace.FileName,
          std::to_string(trace.Ica),
          std::to_string(trace.Icr),
          ColorName(trace.Lcolor),
          LineTypeName(trace.Ltype),
          base::FormatNumber(trace.Lwidth, "###0.00"),
          base::FormatNumber(trace.DeltaA, "###0.00"),
          base::FormatNumber(trace.DeltaR, "###0.00")};
}

}  // namespace core
