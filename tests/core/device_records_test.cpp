// The record file of mode 3: one CR LF line per primitive, in millimetres from the top-left corner.
#include <string>

#include "tests/core/device_fixture.h"

namespace devicetest {
namespace {

TEST_F(DeviceTest, RecordFileOfAChart) {
  UseMode(core::OutputMode::kRecordFile);
  device.BeginOutput(nullptr);
  device.SetWorldWindow(0, 0, device.PageWidth(), device.PageHeight());
  device.SetPen(nullptr, 0.3f, 0x0000FF);
  device.DrawLine(nullptr, 10, 20, 30, 40);
  device.DrawLine(nullptr, -5, 300, 0.004f, 297);
  device.DrawCircle(nullptr, 50, 50, 5);
  device.DrawArc(nullptr, 100, 100, 20, 0, 180, ui::kBlack, 1, 0.3f, 1);
  device.SetFont(nullptr, "ＭＳ ゴシック", 4, 0xFF0000);
  device.SetTextAlign(1, 0);
  device.DrawText(nullptr, 10, 10, "x");
  device.SetTextAlign(2, 2);
  device.DrawText(nullptr, 10, 10, "y");
  device.SetTextAlign(0, 1);
  device.DrawTextBlock(nullptr, 10, 50, "a\r\nb");
  device.DrawDot(nullptr, 1, 1);  // no dots in the record file
  device.EndRecordFile();
  const std::vector<std::string> expected = {
      "P210.00,297.00",
      "W0.30",
      "R6",
      "L10.00,277.00,30.00,257.00",
      "L-5.00,-3.00,0.00,0.00",
      "C50.00,247.00,5.00",
      "A100.00,197.00,20.00,0.00,3.14",
      "S11.34",
      "O3",
      "F2",
      "T10.00,291.00,\"x\"",  // top-aligned: the bottom of the line is one font height lower
      "F3",
      "T10.00,287.00,\"y\"",
      "F1",
      // Two lines of 4 mm centred on y = 247: the block runs from 243 to 251.
      "T10.00,247.00,\"a\"",
      "T10.00,251.00,\"b\"",
      "N",
  };
  EXPECT_EQ(RecordLines(), expected);
}

TEST_F(DeviceTest, RecordTextIsCp932) {
  RecordOnPage();
  device.SetFont(nullptr, "ＭＳ 明朝", 5, ui::kBlack);
  device.DrawText(nullptr, 100, 200, "Aｱ①");
  EXPECT_EQ(RecordLines().at(2), "T100.00,102.00,\"A\xB1\x87\x40\"");
  EXPECT_FALSE(device.TakeRecordTextUnencodable());
}

TEST_F(DeviceTest, RecordTextThatCp932CannotHoldIsFlagged) {
  RecordOnPage();
  device.DrawText(nullptr, 0, 297,
                  "A\xF0\x9F\x98\x80"
                  "B");  // an emoji
  EXPECT_EQ(RecordLines().at(0), "T0.00,0.00,\"A?B\"");
  EXPECT_TRUE(device.TakeRecordTextUnencodable());
}

TEST_F(DeviceTest, RecordPenAndFontFormats) {
  RecordOnPage();
  device.SetPen(nullptr, 123.456f, 0x123456);  // not a table colour: 1
  device.SetFont(nullptr, "Arial", 25.4f, 0xFFFFFF);
  device.SetTextAlign(2, 0);
  const std::vector<std::string> expected = {"W123.46", "R1", "S72.00", "O2", "F3"};
  EXPECT_EQ(RecordLines(), expected);
}

TEST_F(DeviceTest, NothingIsRecordedWhileMeasuring) {
  RecordOnPage();
  device.ResumeMeasuring();
  device.SetPen(nullptr, 1, ui::kBlack);
  device.SetFont(nullptr, "Arial", 3, ui::kBlack);
  device.SetTextAlign(1, 1);
  device.DrawLine(nullptr, 1, 2, 3, 4);
  device.DrawCircle(nullptr, 1, 2, 3);
  device.DrawArc(nullptr, 1, 2, 3, 0, 90, ui::kBlack, 1, 0.3f, 1);
  device.DrawText(nullptr, 1, 2, "a");
  EXPECT_EQ(records.str(), "");
  EXPECT_FLOAT_EQ(device.FontHeight(), 3);  // the font still counts for measuring
}

TEST_F(DeviceTest, RecordPolylineIsDashed) {
  RecordOnPage();
  SetPoints({{10, 100}, {20, 100}});
  device.DrawPolyline(nullptr, 0, 210, 0, 297, 0, 210, 0, 297, 2, 0x00FF00, 4, 0.5f, 1);
  const std::vector<std::string> expected = {"W0.50",
                                             "R4",
                                             "L10.00,197.00,11.50,197.00",
                                             "L12.85,197.00,14.35,197.00",
                                             "L15.70,197.00,17.20,197.00",
                                             "L18.55,197.00,20.00,197.00"};
  EXPECT_EQ(RecordLines(), expected);
}

// Texts in the record file and the metafile are measured on the printer, in the current font.
TEST_F(DeviceTest, RecordTextWidthComesFromThePrinter) {
  RecordOnPage();
  device.SetFont(nullptr, "Times New Roman", 6, ui::kBlack);
  EXPECT_NEAR(device.TextWidthMm(nullptr, "abc"), 9, 1e-4);  // 3 half ems of 6 mm
  EXPECT_EQ(printer.FontName(), "Times New Roman");
  device.SetFont(nullptr, "ＭＳ 明朝", 0, ui::kBlack);
  EXPECT_NEAR(printer.FontSize(), 6 * kTwipsPerMm / 20, 1e-9);  // unchanged until measured
  device.TextWidthMm(nullptr, "abc");
  EXPECT_DOUBLE_EQ(printer.FontSize(), 1);  // never below one point
}

}  // namespace
}  // namespace devicetest
