// The drawing-record file: the page record first, the end record last, every shape in millimetres
// from the page's top-left corner, nothing from a measuring pass, and refusals that keep the file.
#include <gtest/gtest.h>

#include <sstream>

#include "base/text_codec.h"
#include "documents/export_record_file.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/temp_dir.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

using test_support::TempDir;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "the last line has no CR LF";
  return lines;
}

// A printer page of 200 x 285 mm (in twips).
struct PagePrinter {
  ui::RecordingSurface printer{200 * 56.69, 285 * 56.69};
};

TEST(RecordFile, AChartWithNoTracesIsFramedByThePageAndEndRecords) {
  PagePrinter page;
  SampleChart chart;
  chart.device.BindPrinter(&page.printer);
  // The axes of a chart without traces: the frame, its title and a circle.
  const ChartDrawer axes = [&](ui::Surface* t) {
    core::Device& d = chart.device;
    d.SetPen(t, 0.3F, ui::kBlack);
    d.DrawLine(t, 20, 30, 120, 30);
    d.DrawCircle(t, 50, 70, 20);
    d.SetFont(t, "ＭＳ 明朝", 5, kRed);
    d.SetTextAlign(1, 2);
    d.DrawText(t, 70, 100, "題名");
  };
  MeasureChartExtent(chart.device, axes, nullptr);  // a measuring pass writes nothing
  std::string records;
  ASSERT_TRUE(RecordChartFile(chart.device, axes, nullptr, records).Done());
  const std::vector<std::string> expected = {
      "P200.00,285.00",
      "W0.30",
      "R1",
      "L20.00,255.00,120.00,255.00",  // y from the top: 285 - 30
      "C50.00,215.00,20.00",
      "S14.17",  // 5 mm in points
      "O6",
      "F2",
      "T70.00,185.00,\"" + *base::Utf8ToCp932("題名") + "\"",
      "N",
  };
  EXPECT_EQ(Lines(records), expected);
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
  EXPECT_EQ(chart.device.RecordFile(), nullptr);
}

TEST(RecordFile, AChartOffThePageIsWrittenWithoutAPageCheck) {
  PagePrinter page;
  SampleChart chart;
  chart.device.BindPrinter(&page.printer);
  const ChartDrawer draw = [&](ui::Surface* t) { chart.device.DrawLine(t, -10, 300, 5, 290); };
  std::string records;
  ASSERT_TRUE(RecordChartFile(chart.device, draw, nullptr, records).Done());
  EXPECT_EQ(Lines(records).at(1), "L-10.00,-15.00,5.00,-5.00");
}

TEST(RecordFile, WritingReplacesTheWholeFile) {
  TempDir dir;
  const std::string path = dir.File("chart.h31");
  WriteAll(path, std::string(5000, 'x'));
  PagePrinter page;
  SampleChart chart;
  chart.device.BindPrinter(&page.printer);
  ASSERT_TRUE(WriteRecordFile(path, chart.device, chart.Drawer(), nullptr).Done());
  const std::vector<std::string> lines = Lines(test_support::ReadAll(path));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "P200.00,285.00");
  EXPECT_EQ(lines.back(), "N");
  EXPECT_EQ(test_support::ReadAll(path).find('x'), std::string::npos);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.h31"});
}

TEST(RecordFile, ATextCp932CannotHoldKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("chart.h31");
  WriteAll(path, std::string_view("old"));
  PagePrinter page;
  SampleChart chart;
  chart.device.BindPrinter(&page.printer);
  chart.title = "Pattern \xF0\x9F\x93\xA1";  // an antenna emoji
  EXPECT_EQ(WriteRecordFile(path, chart.device, chart.Drawer(), nullptr).status,
            ExportStatus::kUnencodableText);
  EXPECT_EQ(test_support::ReadAll(path), "old");
  EXPECT_FALSE(chart.device.TakeRecordTextUnencodable());
}

TEST(RecordFile, NoPageNoFile) {
  TempDir dir;
  SampleChart chart;  // no printer, so no page size
  const std::string path = dir.File("chart.h31");
  EXPECT_EQ(WriteRecordFile(path, chart.device, chart.Drawer(), nullptr).status,
            ExportStatus::kNothingToExport);
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace documents::testing
