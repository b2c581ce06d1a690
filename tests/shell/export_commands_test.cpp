// The export menu's commands as a main window calls them: the clipboard question and contents,
// the metafile and record-file commands through their dialogs, and failures told to the user.
#include <gtest/gtest.h>

#include "documents/frm_fl_h31.h"
#include "documents/frm_fl_wmf.h"
#include "shell/export_commands.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "tests/support/stand_in_devices.h"
#include "tests/support/temp_dir.h"
#include "ui/clipboard.h"
#include "ui/recording_surface.h"

namespace shell::testing {
namespace {

using namespace documents::testing;
using documents::ChartOutput;
using test_support::TempDir;

class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.SetOutputDevices(&devices);
    chart.SetFrameExtent();
    chart.device.BindPrinter(&printer);
  }
  ChartOutput Out() { return ChartOutput{platform, chart.device, chart.Drawer(), &window}; }

  StandInDevices devices;
  ui::HeadlessPlatform platform;
  ui::RecordingSurface window{9000, 6000};
  ui::RecordingSurface printer{200 * 56.69, 285 * 56.69};
  SampleChart chart;
  chart::SharedFlags flags;
  TempDir dir;
};

TEST_F(ExportCommand, ClipboardAsksAndNoLeavesItAlone) {
  ui::MemoryClipboard clipboard;
  platform.QueueAnswer(ui::kIdNo);
  EXPECT_FALSE(CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Changes(), 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "ｸﾞﾗﾌ全体をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしてよろしいですか？\r\n    (ﾒﾀﾌｧｲﾙ形式でｺﾋﾟｰします。)");
  EXPECT_EQ(platform.Messages()[0].flags, 4);
  EXPECT_EQ(platform.Messages()[0].title, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰ");
}

TEST_F(ExportCommand, ClipboardGetsTheMetafileAndAPictureOfTheSameSizeFromTheDevices) {
  ui::MemoryClipboard clipboard;
  platform.QueueAnswer(ui::kIdYes);
  ASSERT_TRUE(CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Formats(), (std::vector<std::string>{"image/x-wmf", "image/svg+xml", "image/png"}));
  const std::vector<uint8_t> wmf = *clipboard.Data("image/x-wmf");
  ASSERT_GT(wmf.size(), 40u);
  EXPECT_EQ(I16At(wmf, 10), 6236);  // the placeable header's box: 110 x 88 mm in twips
  EXPECT_EQ(I16At(wmf, 12), 4989);
  EXPECT_EQ(I16At(wmf, 22), 1);  // a memory metafile, as the clipboard holds one

  ASSERT_EQ(devices.pictures.size(), 2u);
  EXPECT_EQ(devices.pictures[0].format, ui::PictureFormat::kSvg);
  EXPECT_EQ(devices.pictures[1].format, ui::PictureFormat::kPng);
  EXPECT_EQ(devices.pictures[1].dpi, 300);
  for (const ui::PictureRequest& picture : devices.pictures) {
    EXPECT_NEAR(picture.widthMm, 110, 0.01);
    EXPECT_NEAR(picture.heightMm, 88, 0.01);
  }
  const std::vector<uint8_t> svg = *clipboard.Data("image/svg+xml");
  EXPECT_EQ(std::string(svg.begin(), svg.end()), "picture 110x88");
  const std::vector<uint8_t> png = *clipboard.Data("image/png");
  EXPECT_EQ(std::string(png.begin(), png.end()), "picture 110x88");
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
}

TEST_F(ExportCommand, ClipboardWithoutDevicesGetsTheMetafileAlone) {
  platform.SetOutputDevices(nullptr);
  ui::MemoryClipboard clipboard;
  platform.QueueAnswer(ui::kIdYes);
  ASSERT_TRUE(CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Formats(), (std::vector<std::string>{"image/x-wmf"}));
  EXPECT_TRUE(devices.pictures.empty());
}

TEST_F(ExportCommand, ClipboardRefusalIsToldAndTheClipboardKept) {
  ui::MemoryClipboard clipboard;
  chart.device.ResetExtent();
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_FALSE(CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Changes(), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "出力するｸﾞﾗﾌがありません。");
  EXPECT_EQ(platform.Messages()[1].beepsBefore, 2);
}

TEST_F(ExportCommand, MetafileGoesToTheFileTheDialogChose) {
  documents::frmflWMF dialog(platform, flags);
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    user.Fill(dialog.txtFileName, dir.File("chart"));
    user.Click(dialog.cmdOK);
  });
  ASSERT_TRUE(ExportMetafile(Out(), dialog, flags));
  const std::vector<uint8_t> file = ReadBytes(dir.File("chart.wmf"));
  ASSERT_GT(file.size(), 40u);
  EXPECT_EQ(static_cast<uint16_t>(I16At(file, 0)), 0xCDD7);
  EXPECT_EQ(I16At(file, 10), 6236);
  EXPECT_EQ(I16At(file, 14), 1440);
  EXPECT_EQ(I16At(file, 22), 1);  // a memory metafile, as on the clipboard: LibreOffice draws no other
}

TEST_F(ExportCommand, CancelledDialogsWriteNothing) {
  documents::frmflWMF wmf(platform, flags);
  documents::frmflH31 h31(platform, flags);
  platform.QueueModal("frmflWMF", [&](ui::User& user) { user.Click(wmf.cmdCancel); });
  platform.QueueModal("frmflH31", [&](ui::User& user) { user.Click(h31.cmdCancel); });
  EXPECT_FALSE(ExportMetafile(Out(), wmf, flags));
  EXPECT_FALSE(ExportRecordFile(Out(), h31, flags));
  EXPECT_TRUE(dir.Entries().empty());
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ExportCommand, RecordFileTwiceAsksTheSecondTimeAndReplacesTheFile) {
  documents::frmflH31 dialog(platform, flags);
  const auto choose = [&](ui::User& user) {
    user.Fill(dialog.txtFileName, dir.File("chart"));
    user.Click(dialog.cmdOK);
  };
  platform.QueueModal("frmflH31", choose);
  ASSERT_TRUE(ExportRecordFile(Out(), dialog, flags));
  const std::string first = test_support::ReadAll(dir.File("chart.h31"));
  EXPECT_EQ(first.rfind("P200.00,285.00\r\n", 0), 0u);
  EXPECT_EQ(first.substr(first.size() - 3), "N\r\n");
  EXPECT_TRUE(platform.Messages().empty());

  chart.title = "2";
  platform.QueueModal("frmflH31", choose);
  platform.QueueAnswer(ui::kIdOk);
  ASSERT_TRUE(ExportRecordFile(Out(), dialog, flags));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].title, "ファイルの上書きチェック");
  const std::string second = test_support::ReadAll(dir.File("chart.h31"));
  EXPECT_NE(second, first);
  EXPECT_NE(second.find(",\"2\"\r\n"), std::string::npos);
  EXPECT_LT(second.size(), first.size());  // replaced whole, no old tail behind
}

TEST_F(ExportCommand, AFailedWriteIsToldAndCanBeRetried) {
  const documents::ExportOutcome full{documents::ExportStatus::kFileError,
                                      base::FileError{base::kErrDiskFull, "No space left on device"},
                                      {}};
  platform.QueueAnswer(ui::kIdRetry);
  EXPECT_TRUE(ReportExportFailure(platform, full));
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(ReportExportFailure(platform, full));
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].text, "ディスクがいっぱいです。処理を続けますか？");
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);

  documents::frmflWMF dialog(platform, flags);
  chart.MeasureExtent(20, 30, 1e6F, 110);  // 1 km: too wide even at one metafile unit per inch
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    user.Fill(dialog.txtFileName, dir.File("wide"));
    user.Click(dialog.cmdOK);
  });
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_FALSE(ExportMetafile(Out(), dialog, flags));
  EXPECT_EQ(platform.Messages().back().text, "ｸﾞﾗﾌが大きすぎるため、ﾒﾀﾌｧｲﾙに出力できません。");
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace shell::testing
