// Broken documents are refused with a result that says what failed, and the chart being opened
// into is left exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "codecs/chart_document.h"
#include "codecs/document_messages.h"
#include "tests/support/chart_fixtures.h"

namespace codecs {
namespace {

using namespace documents::testing;

// Two traces of 5 and 3 points, file names "a" and "b"; one legend entry "x". Section C:
// 4096 N, 4098 T, trace records of 36 bytes at 4100 and 4136, point records from 4172 (7 of
// them), the legend entry count at 4228, its entry at 4230.
constexpr size_t kTrace1 = 4100;
constexpr size_t kTrace2 = 4136;
constexpr size_t kEntryCount = 4228;

std::vector<uint8_t> SmallDocument() {
  chart::PolarChart c = SamplePolarChart();
  c.store = chart::TraceStore{};
  AppendTrace(c.store, 5, 0);
  AppendTrace(c.store, 3, 0);
  c.store.Trace(1).FileName = 'a';
  c.store.Trace(2).FileName = 'b';
  c.legend.entryCount = 1;
  c.legend.entryText[1] = 'x';
  SerializedDocument doc = SerializeChartDocument(c);
  EXPECT_EQ(doc.bytes.size(), kEntryCount + 2 + 3 + 2);
  return doc.bytes;
}

void Put16(std::vector<uint8_t>& b, size_t offset, int v) {
  b.at(offset) = static_cast<uint8_t>(v & 0xFF);
  b.at(offset + 1) = static_cast<uint8_t>((v >> 8) & 0xFF);
}

struct Case {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
  DocFault fault;
};

// The chart the broken file is opened into: anything unlike the file's content.
chart::PolarChart OpenChart() {
  chart::PolarChart c = SamplePolarChart();
  c.titles.title = "the chart that was open";
  AppendTrace(c.store, 9, 3.0f);
  return c;
}

TEST(MalformedDocument, RefusedAndTheOpenChartUntouched) {
  const Case cases[] = {
      {"trace count 101", [](auto& b) { Put16(b, 4096, 101); }, DocFault::kTraceCount},
      {"trace count -1", [](auto& b) { Put16(b, 4096, -1); }, DocFault::kTraceCount},
      {"trace count 32767", [](auto& b) { Put16(b, 4096, 32767); }, DocFault::kTraceCount},
      {"total points -1", [](auto& b) { Put16(b, 4098, -1); }, DocFault::kTotalPoints},
      {"total points -32768", [](auto& b) { Put16(b, 4098, -32768); }, DocFault::kTotalPoints},
      {"points behind the total", [](auto& b) { Put16(b, 4098, 7); }, DocFault::kPointBlock},
      {"negative point count", [](auto& b) { Put16(b, kTrace1 + 12, -1); }, DocFault::kPointBlock},
      {"negative first point", [](auto& b) { Put16(b, kTrace1 + 10, -5); }, DocFault::kPointBlock},
      {"overlapping blocks", [](auto& b) { Put16(b, kTrace2 + 10, 1); }, DocFault::kPointBlock},
      {"gap between blocks", [](auto& b) { Put16(b, kTrace2 + 10, 6); }, DocFault::kPointBlock},
      {"absurd point count", [](auto& b) { Put16(b, kTrace2 + 12, 30000); }, DocFault::kPointBlock},
      {"negative text length", [](auto& b) { Put16(b, kTrace1 + 14, -1); }, DocFault::kNegativeLength},
      {"negative title length", [](auto& b) { Put16(b, 0, -3); }, DocFault::kNegativeLength},
      {"title running past 3072", [](auto& b) { Put16(b, 0, 3100); }, DocFault::kSectionAOverflow},
      {"legend entries 101", [](auto& b) { Put16(b, kEntryCount, 101); }, DocFault::kLegendCount},
      {"legend entries -1", [](auto& b) { Put16(b, kEntryCount, -1); }, DocFault::kLegendCount},
      {"negative entry length", [](auto& b) { Put16(b, kEntryCount + 2, -2); }, DocFault::kNegativeLength},
      // Checks that pass the layout but not the file: the file ends early.
      {"more points than the file holds",
       [](auto& b) {
         Put16(b, 4098, 32767);
         Put16(b, kTrace2 + 12, 32762);
       },
       DocFault::kTruncated},
      {"file name longer than the file", [](auto& b) { Put16(b, kTrace1 + 21, 32767); },
       DocFault::kTruncated},
      {"legend entries 100 in a short file", [](auto& b) { Put16(b, kEntryCount, 100); },
       DocFault::kTruncated},
      {"entry text past the end", [](auto& b) { Put16(b, kEntryCount + 2, 500); }, DocFault::kTruncated},
      {"cut inside section B", [](auto& b) { b.resize(3080); }, DocFault::kTruncated},
      {"cut before section C", [](auto& b) { b.resize(4096); }, DocFault::kTruncated},
      {"cut in section A", [](auto& b) { b.resize(100); }, DocFault::kTruncated},
      {"empty file", [](auto& b) { b.clear(); }, DocFault::kTruncated},
  };
  const std::vector<uint8_t> good = SmallDocument();
  {
    chart::PolarChart c;
    ASSERT_TRUE(ParseChartDocument(good, EveryFont(), c).Ok());
  }
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<uint8_t> bytes = good;
    k.spoil(bytes);
    chart::PolarChart target = OpenChart();
    const std::string before = Describe(target);
    const DocResult r = ParseChartDocument(bytes, EveryFont(), target);
    EXPECT_EQ(r.fault, k.fault) << r.where;
    EXPECT_EQ(Describe(target), before);
    if (k.fault == DocFault::kTruncated) {
      // The disk-error prompt's "input past end of file".
      EXPECT_EQ(r.status, DocStatus::kFileError);
      EXPECT_EQ(r.fileError, 62);
    } else {
      EXPECT_EQ(r.status, DocStatus::kRefused);
      EXPECT_EQ(r.notice.text, UnreadableDocumentNotice().text);
      EXPECT_EQ(r.notice.flags, 48);
    }
  }
}

TEST(MalformedDocument, EveryShorterPrefixIsAnEarlyEnd) {
  for (bool quadrx : {false, true}) {
    const std::vector<uint8_t> good = quadrx ? SerializeChartDocument(SampleRectChart()).bytes
                                             : SerializeChartDocument(SamplePolarChart()).bytes;
    for (size_t n = 0; n < good.size(); ++n) {
      const std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
      DocResult r;
      if (quadrx) {
        chart::RectChart target = SampleRectChart();
        target.titles.title = "open";
        r = ParseChartDocument(prefix, EveryFont(), target);
        ASSERT_EQ(target.titles.title, "open") << n;
      } else {
        chart::PolarChart target = OpenChart();
        r = ParseChartDocument(prefix, EveryFont(), target);
        ASSERT_EQ(target.titles.title, "the chart that was open") << n;
      }
      ASSERT_EQ(r.fault, DocFault::kTruncated) << n;
      ASSERT_EQ(r.fileError, 62) << n;
    }
  }
}

TEST(MalformedDocument, FailureSaysWhere) {
  std::vector<uint8_t> bytes = SmallDocument();
  Put16(bytes, kTrace2 + 10, 1);
  chart::PolarChart target;
  const DocResult r = ParseChartDocument(bytes, EveryFont(), target);
  EXPECT_EQ(r.fault, DocFault::kPointBlock);
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.Code(), 1);
}

}  // namespace
}  // namespace codecs
