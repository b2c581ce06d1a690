#include "codecs/point_blocks.h"

namespace codecs {

int FirstBadPointBlock(std::span<const chart::TraceRecord> traces, int totalPoints) {
  long next = -1;  // where the next block must start; the first block may start anywhere
  for (size_t i = 0; i < traces.size(); ++i) {
    const long first = traces[i].FirstPoint;
    const long count = traces[i].Ndat;
    const bool starts = next < 0 ? first >= 0 : first == next;
    if (!starts || count < 0 || first + count > totalPoints) return static_cast<int>(i) + 1;
    next = first + count;
  }
  return 0;
}

}  // namespace codecs
