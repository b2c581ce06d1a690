// The document side of a plotter's main window, shared by Rondax and Quadrx: which commands are
// usable in which state, the caption, the questions, and the command-line name check.
#include "shell/chart_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/headless_platform.h"
#include "ui/controls.h"

namespace shell {
namespace {

// A main window with the plotters' menu names (the rest of the bar does not matter here).
struct Window : ui::Form {
  explicit Window(ui::Platform& p) : Form(p, "frmPlotter") {
    for (const char* name : kChartCommandMenus)
      items.push_back(std::make_unique<ui::MenuItem>(*this, name, name));
  }
  std::vector<std::unique_ptr<ui::MenuItem>> items;
  std::vector<bool> Usable() const {
    std::vector<bool> u;
    for (const auto& item : items) u.push_back(item->Enabled());
    return u;
  }
};

const std::vector<bool> kNone(11, false);
const std::vector<bool> kAll(11, true);
const std::vector<bool> kAllButSave = {true, false, true, true, true, true, true, true, true, true, true};

ChartSession Quadrx() {
  ChartSession s;
  s.programCaption = "Zorvex(Quadrx)";
  s.extension = "awr";
  return s;
}

TEST(ChartSession, CommandsAndCaptionThroughTheStates) {
  ui::HeadlessPlatform platform;
  Window w(platform);
  ChartSession s = Quadrx();

  ShowNoChart(w, s);
  EXPECT_EQ(w.Usable(), kNone);
  EXPECT_EQ(w.Caption(), "Zorvex(Quadrx)");

  NewChartCreated(w, s);
  EXPECT_EQ(w.Usable(), kAllButSave);
  EXPECT_EQ(w.Caption(), "Zorvex(Quadrx)-[noname.awr]");
  EXPECT_TRUE(s.ChartDirty);
  EXPECT_FALSE(s.NoChartYet);

  s.ChartFileName = "/data/h-plane.awr";
  ChartSavedAs(w, s);
  EXPECT_EQ(w.Usable(), kAll);
  EXPECT_EQ(w.Caption(), "Zorvex(Quadrx)-[/data/h-plane.awr]");
  EXPECT_FALSE(s.ChartDirty);

  ChartChanged(s);
  EXPECT_TRUE(s.ChartDirty);
  ChartSaved(s);
  EXPECT_FALSE(s.ChartDirty);

  // A new chart after a saved one: Save is unusable again until the next Save as.
  NewChartCreated(w, s);
  EXPECT_EQ(w.Usable(), kAllButSave);
  s.ChartFileName = "/data/e-plane.awr";
  ChartOpened(w, s);
  EXPECT_EQ(w.Usable(), kAll);
  EXPECT_FALSE(s.ChartDirty);
  EXPECT_EQ(w.Caption(), "Zorvex(Quadrx)-[/data/e-plane.awr]");
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(ChartSession, QuestionsAreAskedOnlyWhenThereAreChanges) {
  ui::HeadlessPlatform platform;
  ChartSession s = Quadrx();
  EXPECT_TRUE(ConfirmNewChart(platform, s));
  EXPECT_TRUE(ConfirmOpenChart(platform, s));
  EXPECT_TRUE(ConfirmExit(platform, s));
  EXPECT_TRUE(platform.Messages().empty());

  s.ChartDirty = true;
  platform.QueueAnswer(ui::kIdNo);
  EXPECT_FALSE(ConfirmNewChart(platform, s));
  platform.QueueAnswer(ui::kIdYes);
  EXPECT_TRUE(ConfirmOpenChart(platform, s));
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_TRUE(ConfirmExit(platform, s));
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(ConfirmOverwrite(platform));
  const std::vector<ui::MessageRecord>& m = platform.Messages();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].text, "設定値が初期化されます。\r\nよろしいですか？");
  EXPECT_EQ(m[0].flags, 36);
  EXPECT_EQ(m[0].title, "初期化確認");
  EXPECT_EQ(m[1].text, "現在の設定値がクリヤされます。\r\nよろしいですか？");
  EXPECT_EQ(m[1].flags, 36);
  EXPECT_EQ(m[1].title, "クリヤ確認");
  EXPECT_EQ(m[2].text, "設定が変更されています。\r\n本当に終了してよろしいですか？");
  EXPECT_EQ(m[2].flags, 305);
  EXPECT_EQ(m[2].title, "ＺＯＲＶＥＸ　終了確認");
  EXPECT_EQ(m[3].text, "上書きしてよろしいですか?");
  EXPECT_EQ(m[3].flags, 33);
  EXPECT_EQ(m[3].title, "ファイルの上書きチェック");
}

TEST(ChartSession, CommandLineNames) {
  ui::HeadlessPlatform platform;
  ChartSession s = Quadrx();
  struct Case {
    const char* name;
    bool accepted;
  };
  for (const Case& c :
       {Case{"chart.awr", true}, Case{"C:/DATA/CHART.AWR", true}, Case{"chart.Awr", false},
        Case{"chart.awh", false}, Case{"chart.txt", false}, Case{"wr", false}, Case{"awr", true}}) {
    platform.ClearRecords();
    EXPECT_EQ(AcceptDocumentName(platform, s, c.name), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_TRUE(platform.Messages().empty()) << c.name;
    } else {
      ASSERT_EQ(platform.Messages().size(), 1u) << c.name;
      EXPECT_EQ(platform.Messages()[0].text, "ﾌｧｲﾙ名が不正です。");
      EXPECT_EQ(platform.Messages()[0].flags, 48);
      EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
    }
  }
}

}  // namespace
}  // namespace shell
