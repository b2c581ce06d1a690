// What the main window sends elsewhere: the print job, the preview window, the clipboard, the
// metafile and the drawing-record file; each leaves the chart, its changes flag and the view as
// they were.
#include <gtest/gtest.h>

#include <string>

#include "quadrx_fixture.h"
#include "tests/support/stand_in_devices.h"

namespace cartesian::testing {
namespace {

using ui::RecordedOp;

struct QuadrxOutput : ::testing::Test, QuadrxWindowRun {
  documents::testing::StandInDevices devices;
  QuadrxOutput() {
    platform.SetOutputDevices(&devices);  // the clipboard carries a picture as well
    Start();
    NewChart();
    AddTrace({{-180, -30}, {-90, -12}, {0, -1}, {90, -12}, {180, -30}}, 0x0000FF);
    window->FitViewToWindow();
    state->session.ChartDirty = false;
    platform.ClearRecords();
  }

  // The view's mapping, which no output command may change.
  std::vector<float> View() const {
    const core::Device& d = state->device;
    return {d.World().x0, d.World().y0, d.World().width, d.World().height,
            d.Frame().x0, d.Frame().y0, d.Frame().width, d.Frame().height};
  }
};

TEST_F(QuadrxOutput, PrintAsksThenDrawsTheChartOnThePrinterAtTrueSize) {
  const std::vector<float> view = View();
  platform.QueueAnswer(ui::kIdNo);
  window->mnuFilePrint.UserClick();
  EXPECT_TRUE(jobPrinter.Ops().empty());

  platform.QueueAnswer(ui::kIdYes);
  window->mnuFilePrint.UserClick();
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "印刷を開始してよろしいですか？");
  EXPECT_EQ(platform.Messages()[1].flags, 4);
  EXPECT_EQ(platform.Messages()[1].title, "印刷確認");
  ASSERT_FALSE(jobPrinter.Ops().empty());
  EXPECT_EQ(jobPrinter.Ops().back().kind, RecordedOp::Kind::EndDoc);
  // The frame's left side stands at Albx millimetres from the page's left edge.
  const double left = state->chart.axes.Albx * kTwipsPerMm;
  bool frameSide = false;
  for (const RecordedOp& op : jobPrinter.OpsOf(RecordedOp::Kind::Line)) {
    if (std::abs(op.x1 - left) < 1 && std::abs(op.x2 - left) < 1 &&
        std::abs(std::abs(op.y2 - op.y1) - state->chart.axes.Aylen * kTwipsPerMm) < 1) {
      frameSide = true;
    }
  }
  EXPECT_TRUE(frameSide);
  EXPECT_EQ(View(), view);
  EXPECT_FALSE(state->session.ChartDirty);
}

TEST_F(QuadrxOutput, AChartOffThePageIsNotPrinted) {
  frmQuadrx& w = *window;
  Command(
      w.mnuRxt, w.rxt, [&](ui::User& u) { u.Fill(w.rxt.txtAlbx, "-20"); }, true);
  platform.ClearRecords();
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueAnswer(ui::kIdOk);
  w.mnuFilePrint.UserClick();
  ASSERT_EQ(platform.Messages().size(), 2u);
  const ui::MessageRecord& m = platform.Messages()[1];
  EXPECT_EQ(m.text,
            "ｸﾞﾗﾌが、印字領域からはみ出していますので、印刷できません。\r\nﾌﾟﾘﾝﾀあるいは、ｸﾞﾗﾌの設定を変更を"
            "してください。");
  EXPECT_EQ(m.flags, 48);
  EXPECT_EQ(m.title, "印刷エラー");
  EXPECT_EQ(m.beepsBefore, 3);
  EXPECT_TRUE(jobPrinter.Ops().empty());
}

TEST_F(QuadrxOutput, PreviewShowsThePageOverTheMainWindow) {
  frmQuadrx& w = *window;
  bool checked = false;
  platform.QueueModal("frmRpreview", [&](ui::User& u) {
    frmRpreview& p = w.rprev;
    EXPECT_EQ(p.Caption(), "印刷ﾌﾟﾚﾋﾞｩｰ");
    EXPECT_EQ(p.Left(), w.Left());
    EXPECT_EQ(p.Width(), w.Width());
    EXPECT_EQ(p.Height(), w.Height());
    auto& s = static_cast<ui::RecordingSurface&>(*p.GetSurface());
    const std::vector<RecordedOp> boxes = s.OpsOf(RecordedOp::Kind::FilledBox);
    ASSERT_FALSE(boxes.empty());
    // The white page keeps the printer page's proportions (277 x 190 mm).
    const RecordedOp& page = boxes.front();
    EXPECT_EQ(page.color, ui::kWhite);
    EXPECT_NEAR(std::abs(page.x2 - page.x1) / std::abs(page.y2 - page.y1), 277.0 / 190.0, 1e-3);
    bool title = false;
    for (const RecordedOp& op : s.OpsOf(RecordedOp::Kind::Text))
      title |= op.text == "ANTENNA RADIATION PATTERN";
    EXPECT_TRUE(title);
    checked = true;
    u.Click(p.mnuEnd);
  });
  const std::vector<float> view = View();
  w.mnuFilePreview.UserClick();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(w.rprev.Visible());
  EXPECT_EQ(View(), view);
  EXPECT_FALSE(state->session.ChartDirty);
}

TEST_F(QuadrxOutput, ClipboardCopyAsksFirst) {
  platform.QueueAnswer(ui::kIdNo);
  window->mnuClip.UserClick();
  EXPECT_EQ(clipboard.Changes(), 0);
  platform.QueueAnswer(ui::kIdYes);
  window->mnuClip.UserClick();
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].text,
            "ｸﾞﾗﾌ全体をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしてよろしいですか？\r\n    (ﾒﾀﾌｧｲﾙ形式でｺﾋﾟｰします。)");
  EXPECT_EQ(platform.Messages()[0].flags, 4);
  EXPECT_EQ(platform.Messages()[0].title, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰ");
  ASSERT_TRUE(clipboard.Data(ui::kMimeWmf).has_value());
  EXPECT_GT(clipboard.Data(ui::kMimeWmf)->size(), 100u);
  EXPECT_EQ(state->device.Mode(), core::OutputMode::kSurface);
}

TEST_F(QuadrxOutput, MetafileAndRecordFileGoWhereTheDialogsSay) {
  frmQuadrx& w = *window;
  platform.QueueModal("frmflWMF", [&](ui::User& u) {
    u.Fill(w.flWMF.txtFileName, folder.File("chart"));
    u.Click(w.flWMF.cmdOK);
  });
  w.mnuWMF.UserClick();
  const std::string wmf = ReadAll(folder.File("chart.wmf"));
  ASSERT_GE(wmf.size(), 22u);
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A"));

  platform.QueueModal("frmflH31", [&](ui::User& u) {
    u.Fill(w.flH31.txtFileName, folder.File("chart.txt"));
    u.Click(w.flH31.cmdOK);
  });
  w.mnuH31.UserClick();
  const std::string h31 = ReadAll(folder.File("chart.h31"));
  ASSERT_FALSE(h31.empty());
  EXPECT_EQ(h31[0], 'P');
  EXPECT_EQ(h31.substr(h31.size() - 3), "N\r\n");
  EXPECT_NE(h31.find("ANTENNA RADIATION PATTERN"), std::string::npos);
  EXPECT_EQ(state->device.Mode(), core::OutputMode::kSurface);
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
}  // namespace cartesian::testing
