// Charts the layout cannot hold are refused before anything is written, with a message that says
// which text is at fault.
#include <gtest/gtest.h>

#include <functional>

#include "codecs/chart_document.h"
#include "codecs/document_messages.h"
#include "tests/support/chart_fixtures.h"

namespace codecs {
namespace {

using namespace documents::testing;

struct Case {
  const char* name;
  std::function<void(chart::PolarChart&)> spoil;
  DocFault fault;
  std::string message;  // empty: the message for an inconsistent chart
  int index = 0;
};

TEST(SaveRefusal, TextsAndCountsTheLayoutCannotHold) {
  const Case cases[] = {
      {"Hangul in the title", [](auto& c) { c.titles.title = "안테나"; }, DocFault::kUnencodable,
       "ﾀｲﾄﾙには、保存できない文字が含まれています。"},
      {"an accent in the subtitle", [](auto& c) { c.titles.subtitle = "café"; }, DocFault::kUnencodable,
       "ｻﾌﾞﾀｲﾄﾙには、保存できない文字が含まれています。"},
      {"bytes that are not UTF-8", [](auto& c) { c.titles.angleTitle = "\xFF\xFE"; }, DocFault::kUnencodable,
       "角度軸ﾀｲﾄﾙには、保存できない文字が含まれています。"},
      {"a font of another script", [](auto& c) { c.legend.font.name = "맑은 고딕"; }, DocFault::kUnencodable,
       "ﾌｫﾝﾄ名(맑은 고딕)には、保存できない文字が含まれています。"},
      {"a trace's file name", [](auto& c) { c.store.Trace(2).FileName = "/data/ü.pdt"; },
       DocFault::kUnencodable, "ﾃﾞｰﾀ No.2 のﾌｧｲﾙ名には、保存できない文字が含まれています。", 2},
      {"a legend entry", [](auto& c) { c.legend.entryText[3] = "±3dB ✓"; }, DocFault::kUnencodable,
       "凡例 No.3には、保存できない文字が含まれています。", 3},
      {"a legend entry beyond 32767 bytes", [](auto& c) { c.legend.entryText[1] = std::string(32768, 'x'); },
       DocFault::kTextTooLong, "凡例 No.1の文字数が多すぎるため、保存できません。", 1},
      {"31 standard lines", [](auto& c) { c.standardLines.count = 31; }, DocFault::kStandardLineCount, ""},
      {"101 traces", [](auto& c) { c.store.TraceCount = 101; }, DocFault::kTraceCount, ""},
      {"a count beyond the records", [](auto& c) { c.store.TraceCount = 3; }, DocFault::kTraceCount, ""},
      {"points beyond the arrays", [](auto& c) { c.store.TotalPoints = 9; }, DocFault::kTotalPoints, ""},
      {"blocks that overlap", [](auto& c) { c.store.Trace(2).FirstPoint = 4; }, DocFault::kPointBlock, "", 2},
      {"101 legend entries", [](auto& c) { c.legend.entryCount = 101; }, DocFault::kLegendCount, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    chart::PolarChart c = SamplePolarChart();
    k.spoil(c);
    const SerializedDocument doc = SerializeChartDocument(c);
    EXPECT_EQ(doc.result.status, DocStatus::kRefused);
    EXPECT_EQ(doc.result.fault, k.fault);
    EXPECT_EQ(doc.result.notice.text, k.message.empty() ? InconsistentChartNotice().text : k.message);
    EXPECT_EQ(doc.result.notice.flags, 48);
    EXPECT_EQ(doc.result.notice.title, "ﾌｧｲﾙ保存ｴﾗｰ");
    EXPECT_EQ(doc.result.index, k.index);
    EXPECT_TRUE(doc.bytes.empty());
  }
}

// Texts and font names may take 3072 bytes less the fixed part of section A.
template <class Chart>
void SectionALimit(Chart c, size_t textBytes, size_t versionToEnd) {
  for (auto* f : {&c.axes.ScaleFont, &c.titles.angleTitleFont, &c.titles.amplitudeTitleFont,
                  &c.titles.titleFont, &c.titles.subtitleFont, &c.legend.font}) {
    f->name = "Arial";
  }
  c.titles.subtitle = "";
  c.titles.angleTitle = "角度";  // 4 bytes
  c.titles.amplitudeTitle = "";
  const size_t titleBytes = textBytes - 6 * 5 - 4;
  c.titles.title = std::string(titleBytes - 2, 'x') + "ｱｲ";
  const SerializedDocument fits = SerializeChartDocument(c);
  ASSERT_TRUE(fits.result.Ok());
  EXPECT_EQ(I16At(fits.bytes, 3072 - versionToEnd), 10002);  // section A ends exactly at 3072
  Chart back;
  ASSERT_TRUE(ParseChartDocument(fits.bytes, EveryFont(), back).Ok());
  EXPECT_EQ(back.titles.title, c.titles.title);

  c.titles.title += "z";
  const SerializedDocument over = SerializeChartDocument(c);
  EXPECT_EQ(over.result.fault, DocFault::kSectionAOverflow);
  EXPECT_EQ(over.result.notice.text, "ﾀｲﾄﾙとﾌｫﾝﾄ名の文字数が多すぎるため、保存できません。\r\n(合計で半角" +
                                         std::to_string(textBytes) + "文字まで)");
  EXPECT_TRUE(over.bytes.empty());
}

TEST(SaveRefusal, SectionAMustEndBeforeTheStandardLines) {
  SectionALimit(SamplePolarChart(), 2912, 12);  // version, two offsets, arrow flag
  SectionALimit(SampleRectChart(), 2910, 10);
}

}  // namespace
}  // namespace codecs
