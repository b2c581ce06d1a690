// The axis dialogs of Quadrx driven by a scripted user: each field's check with its message, flags
// and title, Enter and Escape, OK re-checking fields the user never visited, the read-back rules,
// and the store button writing QUADRX.INI with the disk-error prompt's answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cartesian/frm_new_ar.h"
#include "cartesian/frm_rxa.h"
#include "cartesian/frm_rxr.h"
#include "cartesian/frm_rxt.h"
#include "codecs/defaults_file.h"
#include "quadrx_fixture.h"

namespace cartesian {
namespace {

using testing::QuadrxRun;
using testing::ReadAll;
using StoreOutcome = documents::StoreDefaultsOutcome;

constexpr const char* kBadInput = "入力パラメータが不正です。";
constexpr const char* kBadFont = "フォント名が不正です。";
constexpr const char* kBadUnit = "入力した振幅軸ﾀｲﾄﾙが不正です。";

struct Dialogs : QuadrxRun {
  frmNewAR newAR{platform, state};
  frmRxt rxt{platform, state};
  frmRxa rxa{platform, state};
  frmRxr rxr{platform, state};

  Dialogs() {
    newAR.FillUnits();
    rxt.FillLists(state.device.FontTable());
    chart::RectAxisSettings& a = state.chart.axes;
    a.Axleft = -90, a.Axright = 90, a.Xsstep = 30, a.Xcsstep = 10, a.Axlen = 150, a.Ndpa = 1;
    a.Aytop = 5, a.Aybot = -35, a.Ysstep = 10, a.Ycsstep = 5, a.Aylen = 90, a.Ndpr = 2;
    a.Albx = 63.5f, a.Alby = 50, a.ScaleFont.size = 3.25f, a.Alwid = 0.3f, a.Igrid = 2;
  }

  ui::Form& FormNamed(const std::string& name) {
    if (name == "frmNewAR") return newAR;
    if (name == "frmRxt") return rxt;
    if (name == "frmRxa") return rxa;
    return rxr;
  }
  bool Open(const std::string& name) {
    if (name == "frmNewAR") return newAR.Edit();
    if (name == "frmRxt") return rxt.Edit();
    if (name == "frmRxa") return rxa.Edit();
    return rxr.Edit();
  }
};

// One field, one typed text, and whether leaving the field lets the focus go.
struct FieldCase {
  const char* form;
  const char* field;
  const char* text;
  const char* message;  // nullptr: accepted
};

class FieldCheckTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldCheckTest, LeavingTheFieldChecksIt) {
  const FieldCase& c = GetParam();
  Dialogs d;
  ui::Form& form = d.FormNamed(c.form);
  auto* control = form.FindControl(c.field);
  ASSERT_NE(control, nullptr) << c.field;
  bool focusKept = false;
  d.platform.QueueModal(c.form, [&](ui::User& user) {
    if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
      user.Fill(*box, c.text);
    } else {
      user.Fill(*dynamic_cast<ui::ComboBox*>(control), c.text);
    }
    user.Tab();
    focusKept = form.ActiveControl() == control;
    user.Escape();  // the stored value back, the focus on Cancel
    user.Click(*dynamic_cast<ui::CommandButton*>(form.FindControl("cmdCancel")));
  });
  if (c.message != nullptr) d.platform.QueueAnswer(ui::kIdOk);
  EXPECT_FALSE(d.Open(c.form));
  if (c.message == nullptr) {
    EXPECT_FALSE(focusKept);
    EXPECT_TRUE(d.platform.Messages().empty()) << d.platform.Messages().front().text;
    return;
  }
  EXPECT_TRUE(focusKept);
  ASSERT_EQ(d.platform.Messages().size(), 1u);
  const ui::MessageRecord& m = d.platform.Messages().front();
  EXPECT_EQ(m.text, c.message);
  EXPECT_EQ(m.flags, 48);
  EXPECT_EQ(m.title, "入力エラー");
  EXPECT_EQ(m.beepsBefore, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrx, FieldCheckTest,
    ::testing::Values(
        // Axis lengths must exceed 0.1 mm.
        FieldCase{"frmNewAR", "txtWxlen", "0.1", kBadInput},
        FieldCase{"frmNewAR", "txtWxlen", "0.11", nullptr},
        FieldCase{"frmNewAR", "txtWylen", "-5", kBadInput}, FieldCase{"frmRxa", "txtAxlen", "0.1", kBadInput},
        FieldCase{"frmRxa", "txtAxlen", "0.11", nullptr}, FieldCase{"frmRxr", "txtAylen", "abc", kBadInput},
        // Intervals: at least 1e-6 in magnitude, either sign.
        FieldCase{"frmNewAR", "txtXsstep", "0", kBadInput},
        FieldCase{"frmNewAR", "txtYsstep", "-1e-6", nullptr},
        FieldCase{"frmRxa", "txtXcsstep", "9e-7", kBadInput},
        FieldCase{"frmRxr", "txtYsstep", "1E-6", nullptr}, FieldCase{"frmRxr", "txtYcsstep", "", kBadInput},
        // Decimals round to a whole number in 0..5.
        FieldCase{"frmRxa", "txtNdpa", "6", kBadInput}, FieldCase{"frmRxa", "txtNdpa", "5", nullptr},
        FieldCase{"frmRxa", "txtNdpa", "0", nullptr}, FieldCase{"frmRxr", "txtNdpr", "5.4", nullptr},
        FieldCase{"frmRxr", "txtNdpr", "5.5", kBadInput}, FieldCase{"frmRxr", "txtNdpr", "-1", kBadInput},
        FieldCase{"frmRxr", "txtNdpr", "two", kBadInput},
        // Range ends and the page position are any number.
        FieldCase{"frmNewAR", "txtXleft", "abc", kBadInput},
        FieldCase{"frmNewAR", "txtYbot", "-1.5e2", nullptr},
        FieldCase{"frmRxa", "txtAxright", "1,5", kBadInput}, FieldCase{"frmRxr", "txtAytop", "-0", nullptr},
        FieldCase{"frmRxt", "txtAlbx", "-20", nullptr}, FieldCase{"frmRxt", "txtAlby", "x", kBadInput},
        // Widths and sizes exceed 0.01 mm.
        FieldCase{"frmRxt", "txtAlwid", "0.01", kBadInput}, FieldCase{"frmRxt", "txtAlwid", "0.02", nullptr},
        FieldCase{"frmRxt", "txtFsnumber", "0", kBadInput},
        // Names compare exactly.
        FieldCase{"frmRxt", "cmbIalcol", "black", kBadInput},
        FieldCase{"frmRxt", "cmbFcNumber", "Cyan", nullptr},
        FieldCase{"frmRxt", "cmbFnNumber", "Comic Sans", kBadFont},
        FieldCase{"frmRxt", "cmbFnNumber", "Arial", nullptr},
        FieldCase{"frmRxt", "cmbIgrid", "格子", kBadInput},
        FieldCase{"frmRxt", "cmbIgrid", "両側目盛り", nullptr},
        FieldCase{"frmNewAR", "cmbRtitle", "(dBm)", kBadUnit},
        FieldCase{"frmNewAR", "cmbRtitle", "なし", nullptr},
        // The titles take any text.
        FieldCase{"frmNewAR", "txtTitle", "", nullptr}));

TEST(QuadrxDialogs, NewChartDialogStartsWithItsOwnValues) {
  Dialogs d;
  EXPECT_EQ(d.newAR.Caption(), "新規座標軸設定(直角座標)");
  EXPECT_EQ(d.newAR.FieldTexts(),
            (std::vector<std::string>{"ANTENNA RADIATION PATTERN", "", "Angle(degrees)", "(dB)", "-180",
                                      "180", "45", "120", "0", "-40", "5", "80"}));
  EXPECT_EQ(d.newAR.cmbRtitle.Items(),
            (std::vector<std::string>{"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"}));
  EXPECT_EQ(d.newAR.cmdMEM.Caption(), "記憶(&M)");
  EXPECT_EQ(d.rxt.Caption(), "直角座標軸設定(全体)");
  EXPECT_EQ(d.rxa.Caption(), "直角座標軸設定(角度軸)");
  EXPECT_EQ(d.rxr.Caption(), "直角座標軸設定(振幅軸)");
  EXPECT_EQ(d.rxt.cmbIgrid.Items(), (std::vector<std::string>{"片側目盛り", "実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ",
                                                              "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ", "両側目盛り"}));
}

TEST(QuadrxDialogs, AxisDialogsShowTheChartFormatted) {
  Dialogs d;
  d.state.chart.axes.Ndpa = 1;
  d.rxa.Fill();
  EXPECT_EQ(d.rxa.txtAxlen.Text(), "150.00");
  EXPECT_EQ(d.rxa.txtAxleft.Text(), "-90.0");
  EXPECT_EQ(d.rxa.txtAxright.Text(), "90.0");
  EXPECT_EQ(d.rxa.txtXsstep.Text(), "30.0");
  EXPECT_EQ(d.rxa.txtNdpa.Text(), "1");
  EXPECT_EQ(d.rxa.txtXcsstep.Text(), "10.0");
  d.rxr.Fill();
  EXPECT_EQ(d.rxr.txtAylen.Text(), "90.00");
  EXPECT_EQ(d.rxr.txtAybot.Text(), "-35.00");
  EXPECT_EQ(d.rxr.txtAytop.Text(), "5.00");
  EXPECT_EQ(d.rxr.txtNdpr.Text(), "2");
  d.rxt.Fill();
  EXPECT_EQ(d.rxt.txtAlbx.Text(), "63.50");
  EXPECT_EQ(d.rxt.txtFsnumber.Text(), "3.25");
  EXPECT_EQ(d.rxt.txtAlwid.Text(), "0.30");
  EXPECT_EQ(d.rxt.cmbFnNumber.Text(), "ＭＳ 明朝");
  EXPECT_EQ(d.rxt.cmbIalcol.Text(), "Black");
  EXPECT_EQ(d.rxt.cmbIgrid.Text(), "点線ｸﾞﾘｯﾄﾞ");
}

TEST(QuadrxDialogs, EscapePutsTheChartValueBackAndGoesToCancel) {
  Dialogs d;
  d.platform.QueueModal("frmRxa", [&](ui::User& user) {
    user.Fill(d.rxa.txtXsstep, "abc");
    user.Escape();
    EXPECT_EQ(d.rxa.txtXsstep.Text(), "30.0");
    EXPECT_EQ(d.rxa.ActiveControl(), &d.rxa.cmdCancel);
    user.Fill(d.rxa.txtAxlen, "99");
    user.Escape();
    EXPECT_EQ(d.rxa.txtAxlen.Text(), "150.00");
    user.Escape();  // Escape on Cancel cancels
  });
  EXPECT_FALSE(d.rxa.Edit());
  EXPECT_FALSE(d.state.flags.DialogAccepted);
  EXPECT_FALSE(d.rxa.Visible());
  EXPECT_TRUE(d.platform.Messages().empty());

  d.platform.QueueModal("frmRxt", [&](ui::User& user) {
    user.Fill(d.rxt.cmbIgrid, "xyz");
    user.Escape();
    EXPECT_EQ(d.rxt.cmbIgrid.Text(), "点線ｸﾞﾘｯﾄﾞ");
    user.Fill(d.rxt.cmbIalcol, "Red");
    user.Escape();
    EXPECT_EQ(d.rxt.cmbIalcol.Text(), "Black");
    user.Click(d.rxt.cmdOK);
  });
  EXPECT_TRUE(d.rxt.Edit());
}

TEST(QuadrxDialogs, NewChartEscapeTakesTheCurrentChartsValue) {
  // The fields hold what the user or QUADRX.INI put there, Escape the chart's own values: angles
  // with the angle decimals, amplitudes with the amplitude decimals, lengths with one decimal.
  Dialogs d;
  d.state.chart.titles.title = "前回のﾀｲﾄﾙ";
  d.state.chart.titles.amplitudeTitle = "";
  const std::vector<std::pair<ui::Control*, std::string>> expected = {
      {&d.newAR.txtTitle, "前回のﾀｲﾄﾙ"}, {&d.newAR.cmbRtitle, "なし"}, {&d.newAR.txtXleft, "-90.0"},
      {&d.newAR.txtXright, "90.0"},      {&d.newAR.txtXsstep, "30.0"}, {&d.newAR.txtWxlen, "150.0"},
      {&d.newAR.txtYtop, "5.00"},        {&d.newAR.txtYbot, "-35.00"}, {&d.newAR.txtYsstep, "10.00"},
      {&d.newAR.txtWylen, "90.0"}};
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    for (const auto& [control, text] : expected) {
      user.Focus(*control);
      user.Type("7");
      user.Escape();
      if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
        EXPECT_EQ(box->Text(), text) << control->Name();
      } else {
        const auto* combo = dynamic_cast<ui::ComboBox*>(control);
        ASSERT_NE(combo, nullptr) << control->Name();
        EXPECT_EQ(combo->Text(), text) << control->Name();
      }
      EXPECT_EQ(d.newAR.ActiveControl(), &d.newAR.cmdCancel);
    }
    user.Click(d.newAR.cmdCancel);
  });
  EXPECT_FALSE(d.newAR.Edit());
  EXPECT_TRUE(d.platform.Messages().empty());
}

TEST(QuadrxDialogs, EnterMovesToOkAndOkAccepts) {
  Dialogs d;
  d.platform.QueueModal("frmRxr", [&](ui::User& user) {
    user.Fill(d.rxr.txtAybot, "-50");
    user.Enter();
    EXPECT_EQ(d.rxr.ActiveControl(), &d.rxr.cmdOK);
    user.Enter();
  });
  EXPECT_TRUE(d.rxr.Edit());
  EXPECT_TRUE(d.state.flags.DialogAccepted);
  d.rxr.Store();
  EXPECT_FLOAT_EQ(d.state.chart.axes.Aybot, -50);
}

TEST(QuadrxDialogs, OkChecksFieldsTheUserNeverVisited) {
  // QUADRX.INI may hold anything; OK must not take a length of "abc" as 0.
  Dialogs d;
  d.newAR.SetFieldTexts({"T", "", "A", "(dB)", "-180", "180", "45", "abc"});
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    user.Click(d.newAR.cmdOK);
    EXPECT_EQ(d.newAR.ActiveControl(), &d.newAR.txtWxlen);
    user.Fill(d.newAR.txtWxlen, "100");
    user.Click(d.newAR.cmdOK);
  });
  d.platform.QueueAnswer(ui::kIdOk);
  EXPECT_TRUE(d.newAR.Edit());
  ASSERT_EQ(d.platform.Messages().size(), 1u);
  EXPECT_EQ(d.platform.Messages()[0].text, kBadInput);
  EXPECT_FLOAT_EQ(d.newAR.Values().Axlen, 100);
}

TEST(QuadrxDialogs, CloseBoxCancels) {
  Dialogs d;
  d.platform.QueueModal("frmRxt", [&](ui::User& user) {
    user.Fill(d.rxt.txtAlbx, "12");
    EXPECT_FALSE(user.Close());
  });
  EXPECT_FALSE(d.rxt.Edit());
  EXPECT_FALSE(d.rxt.Visible());
  EXPECT_FLOAT_EQ(d.state.chart.axes.Albx, 63.5f);
}

TEST(QuadrxDialogs, ReadBackLimitsTheMinorIntervalByTheMajor) {
  struct Case {
    const char* major;
    const char* minor;
    float expectedMinor;
  };
  for (const Case& c :
       {Case{"30", "45", 30}, Case{"30", "-40", 30}, Case{"-30", "10", 10}, Case{"30", "30", 30}}) {
    Dialogs d;
    d.rxa.Fill();
    d.rxa.txtXsstep.SetText(c.major);
    d.rxa.txtXcsstep.SetText(c.minor);
    d.rxa.Store();
    EXPECT_FLOAT_EQ(d.state.chart.axes.Xcsstep, c.expectedMinor) << c.major << " " << c.minor;
  }
  Dialogs d;
  d.rxr.Fill();
  d.rxr.txtYsstep.SetText("5");
  d.rxr.txtYcsstep.SetText("8");
  d.rxr.txtNdpr.SetText("2.6");
  d.rxr.Store();
  EXPECT_FLOAT_EQ(d.state.chart.axes.Ycsstep, 5);
  EXPECT_EQ(d.state.chart.axes.Ndpr, 3);
}

TEST(QuadrxDialogs, LeftEqualToRightPassesTheAngleDialog) {
  Dialogs d;
  d.platform.QueueModal("frmRxa", [&](ui::User& user) {
    user.Fill(d.rxa.txtAxleft, "10");
    user.Fill(d.rxa.txtAxright, "10");
    user.Click(d.rxa.cmdOK);
  });
  EXPECT_TRUE(d.rxa.Edit());
  EXPECT_TRUE(d.platform.Messages().empty());
  d.rxa.Store();
  EXPECT_EQ(d.state.chart.axes.Axleft, d.state.chart.axes.Axright);
}

TEST(QuadrxDialogs, OverallDialogReadsColoursFontAndGridType) {
  Dialogs d;
  d.platform.QueueModal("frmRxt", [&](ui::User& user) {
    user.Fill(d.rxt.cmbIalcol, "Blue");
    user.Fill(d.rxt.cmbFcNumber, "Red");
    user.Choose(d.rxt.cmbFnNumber, "Arial");
    user.Choose(d.rxt.cmbIgrid, "両側目盛り");
    user.Fill(d.rxt.txtAlwid, "0.5");
    user.Click(d.rxt.cmdOK);
  });
  ASSERT_TRUE(d.rxt.Edit());
  d.rxt.Store();
  EXPECT_EQ(d.state.chart.axes.Ialcol, 0xFF0000u);
  EXPECT_EQ(d.state.chart.axes.ScaleFont.color, 0x0000FFu);
  EXPECT_EQ(d.state.chart.axes.ScaleFont.name, "Arial");
  EXPECT_EQ(d.state.chart.axes.Igrid, 5);
  EXPECT_FLOAT_EQ(d.state.chart.axes.Alwid, 0.5f);
}

// --- The store button ---

TEST(QuadrxDialogs, StoreWritesTheTwelveFieldsAsTyped) {
  Dialogs d;
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    user.Fill(d.newAR.txtStitle, "Ｅ面");
    user.Fill(d.newAR.txtWxlen, "1.5e2");
    user.Click(d.newAR.cmdMEM);
    EXPECT_TRUE(d.newAR.Visible());  // the dialog stays open
    user.Click(d.newAR.cmdCancel);
  });
  d.platform.QueueAnswer(ui::kIdYes);
  EXPECT_FALSE(d.newAR.Edit());
  EXPECT_EQ(d.newAR.LastStore(), StoreOutcome::kStored);
  ASSERT_EQ(d.platform.Messages().size(), 1u);
  const ui::MessageRecord& q = d.platform.Messages()[0];
  EXPECT_EQ(q.text, "現在の設定をｼｽﾃﾑ記憶します。\r\n  　　よろしいですか？");
  EXPECT_EQ(q.flags, 36);
  EXPECT_EQ(q.title, "初期設定値の記憶");
  EXPECT_EQ(q.beepsBefore, 2);
  EXPECT_EQ(ReadAll(d.state.defaultsPath),
            "ANTENNA RADIATION PATTERN\r\n\x82\x64\x96\xca\r\nAngle(degrees)\r\n(dB)\r\n-180\r\n180\r\n45\r\n"
            "1.5e2\r\n0\r\n-40\r\n5\r\n80\r\n");
  EXPECT_EQ(codecs::LoadDefaults(d.state.defaultsPath, 12), d.newAR.FieldTexts());
}

TEST(QuadrxDialogs, StoreDeclinedWritesNothing) {
  Dialogs d;
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    user.Click(d.newAR.cmdMEM);
    user.Click(d.newAR.cmdCancel);
  });
  d.platform.QueueAnswer(ui::kIdNo);
  d.newAR.Edit();
  EXPECT_EQ(d.newAR.LastStore(), StoreOutcome::kDeclined);
  EXPECT_FALSE(std::filesystem::exists(d.state.defaultsPath));
}

TEST(QuadrxDialogs, StoreFileErrorsGoThroughTheDiskErrorPrompt) {
  struct Case {
    int error;
    std::vector<int> answers;  // of the prompts after the question
    StoreOutcome outcome;
    int writes;
  };
  const std::vector<Case> cases = {
      {base::kErrDiskFull, {ui::kIdRetry}, StoreOutcome::kStored, 2},  // the second write succeeds
      {base::kErrPathNotFound, {ui::kIdCancel}, StoreOutcome::kAbandoned, 1},
      {base::kErrPermissionDenied, {ui::kIdRetry, ui::kIdCancel}, StoreOutcome::kAbandoned, 2},
  };
  for (const Case& c : cases) {
    Dialogs d;
    int writes = 0;
    d.newAR.SetDefaultsWriter([&](const std::string& path, const std::vector<std::string>& fields) {
      ++writes;
      if (writes == 2 && c.outcome == StoreOutcome::kStored) return codecs::StoreDefaults(path, fields);
      codecs::DocResult r;
      r.status = codecs::DocStatus::kFileError;
      r.fault = codecs::DocFault::kFileSystem;
      r.fileError = c.error;
      return r;
    });
    d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
      user.Click(d.newAR.cmdMEM);
      user.Click(d.newAR.cmdCancel);
    });
    d.platform.QueueAnswer(ui::kIdYes);
    for (int a : c.answers) d.platform.QueueAnswer(a);
    d.newAR.Edit();
    EXPECT_EQ(d.newAR.LastStore(), c.outcome) << c.error;
    EXPECT_EQ(writes, c.writes) << c.error;
    ASSERT_EQ(d.platform.Messages().size(), 1 + c.answers.size());
    for (size_t i = 1; i < d.platform.Messages().size(); ++i) {
      EXPECT_EQ(d.platform.Messages()[i].title, "ディスクエラー");
      EXPECT_EQ(d.platform.Messages()[i].beepsBefore, 2);
    }
    EXPECT_EQ(std::filesystem::exists(d.state.defaultsPath), c.outcome == StoreOutcome::kStored);
  }
}

TEST(QuadrxDialogs, StoreIntoAMissingFolderReportsThePath) {
  Dialogs d;
  d.state.defaultsPath = d.dir.File("no/such/folder/QUADRX.INI");
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    user.Click(d.newAR.cmdMEM);
    user.Click(d.newAR.cmdCancel);
  });
  d.platform.QueueAnswer(ui::kIdYes);
  d.platform.QueueAnswer(ui::kIdCancel);
  d.newAR.Edit();
  ASSERT_EQ(d.platform.Messages().size(), 2u);
  EXPECT_EQ(d.platform.Messages()[1].text, "指定されたパスが存在しません。");
  EXPECT_EQ(d.newAR.LastStore(), StoreOutcome::kAbandoned);
}

TEST(QuadrxDialogs, StoreRefusesATextTheFileCannotHold) {
  Dialogs d;
  d.platform.QueueModal("frmNewAR", [&](ui::User& user) {
    user.Fill(d.newAR.txtTitle, "Pattern \xF0\x9F\x93\xA1");  // an emoji: not in CP932
    user.Click(d.newAR.cmdMEM);
    user.Click(d.newAR.cmdCancel);
  });
  d.platform.QueueAnswer(ui::kIdYes);
  d.platform.QueueAnswer(ui::kIdOk);
  d.newAR.Edit();
  EXPECT_EQ(d.newAR.LastStore(), StoreOutcome::kRefused);
  ASSERT_EQ(d.platform.Messages().size(), 2u);
  EXPECT_EQ(d.platform.Messages()[1].text, "記憶できない文字が含まれています。");
  EXPECT_FALSE(std::filesystem::exists(d.state.defaultsPath));
}

}  // namespace
}  // namespace cartesian
