// Texts and text blocks: alignment, measuring and the line limit. On the recording surface a
// half-width character is half an em wide and a line one em high.
#include <string>

#include "tests/core/device_fixture.h"

namespace devicetest {
namespace {

using Kind = ui::RecordedOp::Kind;

class TextTest : public DeviceTest {
 protected:
  void SetUp() override {
    IdentityWindow();
    // 200 mm at 1 twip per mm is 10 points: an em of 200, a half-width character 100 wide.
    device.SetFont(&window, "Arial", 200, 0x0000FF);
  }
};

TEST_F(TextTest, FontSizeNameAndColourReachTheTarget) {
  EXPECT_EQ(window.FontName(), "Arial");
  EXPECT_DOUBLE_EQ(window.FontSize(), 10);  // set again after the name, which reset it
  EXPECT_EQ(window.ForeColor(), 0x0000FFu);
  device.SetFont(&window, "Arial", 1, ui::kBlack);
  EXPECT_DOUBLE_EQ(window.FontSize(), 1);  // never below one point
}

struct AlignCase {
  int16_t h, v;
  double x, y;  // top-left corner of "AB" (200 x 200) drawn at (500, 500)
};

TEST_F(TextTest, TextIsAlignedOnItsPoint) {
  const AlignCase cases[] = {
      {0, 0, 500, 500}, {1, 0, 400, 500}, {2, 0, 300, 500}, {0, 1, 500, 400},
      {1, 1, 400, 400}, {2, 2, 300, 300}, {5, 9, 500, 500},  // unknown values align left and top
  };
  for (const AlignCase& c : cases) {
    window.ClearOps();
    device.SetTextAlign(c.h, c.v);
    device.DrawText(&window, 500, 500, "AB");
    ASSERT_EQ(window.Ops().size(), 1u);
    const ui::RecordedOp& text = window.Ops()[0];
    EXPECT_EQ(text.text, "AB");
    EXPECT_DOUBLE_EQ(text.x1, c.x) << c.h << "," << c.v;
    EXPECT_DOUBLE_EQ(text.y1, c.y) << c.h << "," << c.v;
    EXPECT_EQ(text.color, 0x0000FFu);
  }
}

TEST_F(TextTest, MeasuringATextTakesItsBox) {
  device.SetTextAlign(1, 1);
  device.StartMeasuring();
  device.DrawText(&window, 500, 500, "AB");
  EXPECT_FLOAT_EQ(device.Extent().xmin, 400);
  EXPECT_FLOAT_EQ(device.Extent().xmax, 600);
  EXPECT_FLOAT_EQ(device.Extent().ymin, 400);
  EXPECT_FLOAT_EQ(device.Extent().ymax, 600);
  EXPECT_TRUE(window.Ops().empty());
}

TEST_F(TextTest, FullWidthCharactersCountDouble) {
  EXPECT_FLOAT_EQ(device.TextWidthMm(&window, "ＡB"), 300);
  EXPECT_FLOAT_EQ(device.TextWidthMm(&window, "ｱｲ"), 200);  // half-width katakana
}

TEST_F(TextTest, EmptyTextsDrawAndMeasureNothing) {
  device.DrawText(&window, 1, 1, "");
  device.DrawTextBlock(&window, 1, 1, "");
  device.StartMeasuring();
  device.DrawText(&window, 1, 1, "");
  device.DrawTextBlock(&window, 1, 1, "");
  EXPECT_TRUE(window.Ops().empty());
  EXPECT_FLOAT_EQ(device.Extent().xmax, -100000);
}

TEST_F(TextTest, BlockOfTwoLinesEndingInCrLf) {
  device.SetTextAlign(1, 2);  // centred, bottom
  device.DrawTextBlock(&window, 500, 500, "A\r\nBBB\r\n");
  const std::vector<ui::RecordedOp> lines = window.OpsOf(Kind::Text);
  ASSERT_EQ(lines.size(), 2u);
  // 300 wide (the widest line), 400 high, its bottom on the point.
  EXPECT_EQ(lines[0].text, "A");
  EXPECT_DOUBLE_EQ(lines[0].x1, 350);
  EXPECT_DOUBLE_EQ(lines[0].y1, 100);
  EXPECT_EQ(lines[1].text, "BBB");
  EXPECT_DOUBLE_EQ(lines[1].x1, 350);
  EXPECT_DOUBLE_EQ(lines[1].y1, 300);
}

TEST_F(TextTest, BlockKeepsTwentyLines) {
  std::string text;
  for (int i = 1; i <= 25; ++i) text.append("L").append(std::to_string(i)).append("\r\n");
  device.DrawTextBlock(&window, 0, 1000, text);
  const std::vector<ui::RecordedOp> lines = window.OpsOf(Kind::Text);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.back().text, "L20");
  EXPECT_DOUBLE_EQ(lines.back().y1, 19 * 200);

  device.StartMeasuring();
  device.DrawTextBlock(&window, 0, 1000, text);
  EXPECT_FLOAT_EQ(device.Extent().ymin, 1000 - 20 * 200);  // the box holds 20 lines, not 25
  EXPECT_FLOAT_EQ(device.Extent().xmax, 300);              // "L10".."L20" are the widest
}

TEST_F(TextTest, BlockWithEmptyLinesInside) {
  device.DrawTextBlock(&window, 0, 1000, "A\r\n\r\nB");
  const std::vector<ui::RecordedOp> lines = window.OpsOf(Kind::Text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "");
  EXPECT_DOUBLE_EQ(lines[2].y1, 400);
}

TEST_F(TextTest, PrinterTextsInModeOne) {
  UseMode(core::OutputMode::kPrinter);
  device.BeginOutput(&window);
  device.SetWorldWindow(0, 0, device.PageWidth(), device.PageHeight());
  device.SetFont(&window, "Courier New", 5, ui::kBlack);
  EXPECT_EQ(printer.FontName(), "Courier New");
  EXPECT_NEAR(printer.FontSize(), 5 * kTwipsPerMm / 20, 1e-5);
  // "abcd" is two ems wide: 2 x 5 mm.
  EXPECT_NEAR(device.TextWidthMm(&window, "abcd"), 10, 1e-4);
  device.DrawText(&window, 10, 20, "abcd");
  EXPECT_EQ(printer.OpsOf(Kind::Text).size(), 1u);
  EXPECT_TRUE(window.Ops().empty());
}

}  // namespace
}  // namespace devicetest
