// Chart document reader: any bytes, both kinds. Nothing may crash or grow without bound; a refused
// file leaves the target as it was; and whatever was read, once written again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "codecs/chart_document.h"
#include "tests/support/chart_fixtures.h"

namespace {

using documents::testing::Describe;

template <class Chart>
void Check(std::span<const uint8_t> bytes) {
  Chart target;
  target.titles.title = "before";
  const std::string before = Describe(target);
  const codecs::DocResult r = codecs::ParseChartDocument(bytes, {}, target);
  if (!r.Ok()) {
    if (Describe(target) != before) __builtin_trap();
    return;
  }
  const codecs::SerializedDocument again = codecs::SerializeChartDocument(target);
  if (!again.result.Ok()) return;  // e.g. a text that came in as bytes CP932 does not know
  Chart back;
  if (!codecs::ParseChartDocument(again.bytes, {}, back).Ok()) __builtin_trap();
  if (Describe(back) != Describe(target)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Check<chart::PolarChart>(bytes);
  Check<chart::RectChart>(bytes);
  return 0;
}
