// The four polar settings dialogs on their own: every field check with its message, Enter and
// Escape, OK refusing a field that was never left, and the store button of the new-chart dialog
// with its question and disk-error prompt.
#include <filesystem>
#include <functional>

#include "codecs/defaults_file.h"
#include "polar/frm_hxa.h"
#include "polar/frm_hxr.h"
#include "polar/frm_hxt.h"
#include "polar/frm_new_ah.h"
#include "polar/polar_grid_types.h"
#include "tests/polar/dialog_test_support.h"
#include "tests/polar/rondax_fixture.h"

namespace polar::testing {
namespace {

using dialog_testing::LeaveField;

const char* const kInput = "入力パラメータが不正です。";
const char* const kInterval = "入力パラメータが不正です。\r\n(目盛間隔は90度の約数)";
const char* const kFont = "フォント名が不正です。";
const char* const kUnit = "入力した振幅軸ﾀｲﾄﾙが不正です。";

struct PolarDialogs : ::testing::Test {
  ui::HeadlessPlatform platform;
  RondaxState state;
  TempDir folder;
  frmNewAH newAH{platform, state};
  frmHxa hxa{platform, state};
  frmHxr hxr{platform, state};
  frmHxt hxt{platform, state};

  PolarDialogs() {
    state.device.BuildFontList({"Liberation Sans"});
    hxt.FillLists(state.device.FontTable());
    newAH.FillUnits();
    state.defaultsPath = folder.File("RONDAX.INI");
    // A chart as New leaves it.
    chart::PolarAxisSettings& a = state.chart.axes;
    a.Rout = 0;
    a.Rcen = -40;
    a.Rsstep = 10;
    a.Rcsstep = 5;
    a.Wrlen = 60;
    a.Wcenx = 106.47f;
    a.Wceny = 114.97f;
    a.ScaleFont.size = 3.2f;
  }

  ui::Form& Dialog(const std::string& name) {
    if (name == "frmNewAH") return newAH;
    if (name == "frmHxa") return hxa;
    if (name == "frmHxr") return hxr;
    return hxt;
  }
  std::function<void()> Shower(const std::string& name) {
    if (name == "frmNewAH") return [this] { newAH.Edit(); };
    if (name == "frmHxa") return [this] { hxa.Edit(); };
    if (name == "frmHxr") return [this] { hxr.Edit(); };
    return [this] { hxt.Edit(); };
  }
};

struct FieldCase {
  const char* dialog;
  const char* field;
  const char* text;
  const char* message;  // nullptr: accepted
};

TEST_F(PolarDialogs, EveryFieldCheck) {
  const std::vector<FieldCase> cases = {
      // frmNewAH
      {"frmNewAH", "txtTitle", "", nullptr},
      {"frmNewAH", "txtStitle", "何でも", nullptr},
      {"frmNewAH", "txtAtitle", "", nullptr},
      {"frmNewAH", "cmbRtitle", "(dBsm)", nullptr},
      {"frmNewAH", "cmbRtitle", "なし", nullptr},
      {"frmNewAH", "cmbRtitle", "(dBm)", kUnit},
      {"frmNewAH", "cmbRtitle", "(db)", kUnit},
      {"frmNewAH", "cmbRtitle", "", kUnit},
      {"frmNewAH", "txtRout", "-3.5", nullptr},
      {"frmNewAH", "txtRout", "1E1", nullptr},
      {"frmNewAH", "txtRout", "abc", kInput},
      {"frmNewAH", "txtRout", "", kInput},
      {"frmNewAH", "txtRcen", "-40", nullptr},
      {"frmNewAH", "txtRcen", "1,5", kInput},
      {"frmNewAH", "txtRsstep", "0.000001", nullptr},
      {"frmNewAH", "txtRsstep", "-5", nullptr},
      {"frmNewAH", "txtRsstep", "0.0000009", kInput},
      {"frmNewAH", "txtRsstep", "0", kInput},
      {"frmNewAH", "txtWrlen", "0.11", nullptr},
      {"frmNewAH", "txtWrlen", "0.1", kInput},
      {"frmNewAH", "txtWrlen", "-60", kInput},
      // frmHxa
      {"frmHxa", "txtAtop", "-90", nullptr},
      {"frmHxa", "txtAtop", "x", kInput},
      {"frmHxa", "txtAsstep", "30", nullptr},
      {"frmHxa", "txtAsstep", "45", nullptr},
      {"frmHxa", "txtAsstep", "7.5", nullptr},
      {"frmHxa", "txtAsstep", "7", nullptr},  // 90 - 13 x 7 = -1
      {"frmHxa", "txtAsstep", "-30", nullptr},
      {"frmHxa", "txtAsstep", "25", kInterval},
      {"frmHxa", "txtAsstep", "40", kInterval},
      {"frmHxa", "txtAsstep", "0", kInterval},
      {"frmHxa", "txtAsstep", "abc", kInterval},
      {"frmHxa", "txtAcsstep", "10", nullptr},
      {"frmHxa", "txtAcsstep", "0.0000001", kInput},
      // frmHxr
      {"frmHxr", "txtRout", "10", nullptr},
      {"frmHxr", "txtRout", "ten", kInput},
      {"frmHxr", "txtRcen", "-60", nullptr},
      {"frmHxr", "txtRsstep", "0", kInput},
      {"frmHxr", "txtRcsstep", "2.5", nullptr},
      {"frmHxr", "txtRcsstep", "", kInput},
      {"frmHxr", "txtNdpr", "0", nullptr},
      {"frmHxr", "txtNdpr", "5", nullptr},
      {"frmHxr", "txtNdpr", "4.6", nullptr},
      {"frmHxr", "txtNdpr", "-0.4", nullptr},
      {"frmHxr", "txtNdpr", "7", kInput},
      {"frmHxr", "txtNdpr", "5.5", kInput},  // rounds to 6
      {"frmHxr", "txtNdpr", "-1", kInput},
      {"frmHxr", "txtNdpr", "two", kInput},
      // frmHxt
      {"frmHxt", "txtWcenx", "-20", nullptr},
      {"frmHxt", "txtWcenx", "", kInput},
      {"frmHxt", "txtWceny", "y", kInput},
      {"frmHxt", "txtWrlen", "0.0001", nullptr},
      {"frmHxt", "txtWrlen", "0.00009", kInput},
      {"frmHxt", "txtFsnumber", "0.02", nullptr},
      {"frmHxt", "txtFsnumber", "0.01", kInput},
      {"frmHxt", "cmbFnNumber", "Arial", nullptr},
      {"frmHxt", "cmbFnNumber", "ＭＳ ゴシック", nullptr},
      {"frmHxt", "cmbFnNumber", "Times New Roman", kFont},  // not installed here
      {"frmHxt", "cmbFnNumber", "arial", kFont},
      {"frmHxt", "cmbIalcol", "Magenta", nullptr},
      {"frmHxt", "cmbIalcol", "black", kInput},
      {"frmHxt", "txtAlwid", "0.011", nullptr},
      {"frmHxt", "txtAlwid", "0.01", kInput},
      {"frmHxt", "cmbFcNumber", "White", nullptr},
      {"frmHxt", "cmbFcNumber", "Grey", kInput},
      {"frmHxt", "cmbIgrid", "目盛りのみ", nullptr},
      {"frmHxt", "cmbIgrid", "両側目盛り", nullptr},  // not listed, but accepted when typed
      {"frmHxt", "cmbIgrid", "破線ｸﾞﾘｯﾄﾞ", kInput},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.field + " \"" + c.text + "\"");
    const dialog_testing::FieldOutcome out =
        LeaveField(platform, Dialog(c.dialog), c.field, c.text, Shower(c.dialog));
    if (c.message == nullptr) {
      EXPECT_FALSE(out.message.has_value()) << out.message->text;
      EXPECT_FALSE(out.focusKept);
      continue;
    }
    ASSERT_TRUE(out.message.has_value());
    EXPECT_EQ(out.message->text, c.message);
    EXPECT_EQ(out.message->flags, 48);
    EXPECT_EQ(out.message->title, "入力エラー");
    EXPECT_EQ(out.message->beepsBefore, 0);
    EXPECT_TRUE(out.focusKept);
  }
}

TEST_F(PolarDialogs, OkAcceptsAndCancelRefusesAndTheDialogsWriteNothing) {
  const chart::PolarAxisSettings before = state.chart.axes;
  platform.QueueModal("frmHxr", [this](ui::User& u) {
    u.Fill(hxr.txtRout, "5");
    u.Click(hxr.cmdOK);
  });
  EXPECT_TRUE(hxr.Edit());
  EXPECT_EQ(state.chart.axes.Rout, before.Rout);  // the main window copies back, not the dialog
  EXPECT_TRUE(state.flags.DialogAccepted);
  platform.QueueModal("frmHxr", [this](ui::User& u) { u.Click(hxr.cmdCancel); });
  EXPECT_FALSE(hxr.Edit());
  EXPECT_FALSE(state.flags.DialogAccepted);
}

TEST_F(PolarDialogs, EnterMovesOnToOkAndEscapeRestoresTheChartsValue) {
  struct Case {
    const char* dialog;
    const char* field;
    std::string restored;
    std::string edit = "1";  // an entry the field accepts
  };
  state.chart.axes.Ndpr = 1;
  state.chart.axes.Atop = 90;
  state.chart.axes.Igrid = 3;
  state.chart.axes.Ialcol = 0xFF0000;
  state.chart.titles.amplitudeTitle.clear();
  state.chart.titles.subtitle = "E面";
  const std::vector<Case> cases = {
      {"frmNewAH", "txtTitle", "ANTENNA RADIATION PATTERN"},
      {"frmNewAH", "txtStitle", "E面"},
      {"frmNewAH", "cmbRtitle", "なし", "(dBi)"},
      {"frmNewAH", "txtRcen", "-40.0"},
      {"frmNewAH", "txtWrlen", "60.0"},  // the radius with one decimal
      {"frmHxa", "txtAtop", "90"},
      {"frmHxa", "txtAcsstep", "30.0"},  // the minor interval with one decimal more
      {"frmHxr", "txtRout", "0.0"},
      {"frmHxr", "txtRcsstep", "5.00"},
      {"frmHxr", "txtNdpr", "1"},
      {"frmHxt", "txtWcenx", "106.47"},
      {"frmHxt", "txtFsnumber", "3.20"},
      {"frmHxt", "cmbIalcol", "Blue", "Red"},
      {"frmHxt", "cmbIgrid", "長破線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ"},
      {"frmHxt", "cmbFnNumber", "ＭＳ 明朝", "Arial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.field);
    ui::Form& dialog = Dialog(c.dialog);
    ui::Control& field = *dialog.FindControl(c.field);
    std::string shown;
    bool okHadFocus = false;
    bool cancelHadFocus = false;
    platform.QueueModal(c.dialog, [&](ui::User& u) {
      dialog_testing::FillField(u, field, c.edit);
      u.Enter();
      okHadFocus = dialog.FindControl("cmdOK")->HasFocus();
      dialog_testing::FillField(u, field, c.edit + "0");
      u.Type(c.edit);
      u.Escape();
      cancelHadFocus = dialog.FindControl("cmdCancel")->HasFocus();
      if (auto* box = dynamic_cast<ui::TextBox*>(&field)) shown = box->Text();
      if (auto* combo = dynamic_cast<ui::ComboBox*>(&field)) shown = combo->Text();
      u.Click(dialog_testing::Button(dialog, "cmdCancel"));
    });
    Shower(c.dialog)();
    EXPECT_TRUE(okHadFocus);
    EXPECT_TRUE(cancelHadFocus);
    EXPECT_EQ(shown, c.restored);
  }
}

TEST_F(PolarDialogs, EscapeOnAButtonAndTheCloseBoxActAsCancel) {
  for (const char* button : {"cmdOK", "cmdCancel", "cmdMem"}) {
    platform.QueueModal("frmNewAH", [&](ui::User& u) {
      u.Focus(dialog_testing::Button(newAH, button));
      u.Escape();
    });
    state.flags.DialogAccepted = true;
    EXPECT_FALSE(newAH.Edit()) << button;
    EXPECT_FALSE(newAH.Visible());
  }
  platform.QueueModal("frmHxt", [&](ui::User& u) {
    u.Fill(hxt.txtAlwid, "0");  // an invalid entry does not keep the window from closing
    u.Close();
  });
  EXPECT_FALSE(hxt.Edit());
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(hxt.Loaded());  // kept for the next use
}

TEST_F(PolarDialogs, OkChecksFieldsThatWereNeverLeft) {
  newAH.SetFieldTexts({"T", "S", "A", "(dB)", "0", "-40", "10", "abc"});
  platform.QueueModal("frmNewAH", [&](ui::User& u) {
    u.Click(newAH.cmdOK);
    EXPECT_TRUE(newAH.Visible());
    EXPECT_TRUE(newAH.txtWrlen.HasFocus());
    u.Fill(newAH.txtWrlen, "80");
    u.Click(newAH.cmdOK);
  });
  EXPECT_TRUE(newAH.Edit());
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, kInput);
  EXPECT_EQ(newAH.Values().Wrlen, 80);
}

TEST_F(PolarDialogs, DialogsComeUpWithTheChartsValues) {
  state.chart.axes.Ndpa = 1;
  state.chart.axes.Atop = -90;
  state.chart.axes.Asstep = 15;
  state.chart.axes.Acsstep = 5;
  state.chart.axes.Arot = -1;
  state.chart.axes.Arange = 2;
  state.chart.axes.Ndpr = 5;  // the minor interval would want six decimals
  hxa.Fill();
  EXPECT_EQ(hxa.txtAtop.Text(), "-90.0");
  EXPECT_EQ(hxa.txtAsstep.Text(), "15.0");
  EXPECT_EQ(hxa.txtAcsstep.Text(), "5.00");
  EXPECT_TRUE(hxa.optCCW.Value());
  EXPECT_FALSE(hxa.optCW.Value());
  EXPECT_TRUE(hxa.opt180.Value());
  hxr.Fill();
  EXPECT_EQ(hxr.txtRsstep.Text(), "10.000000");
  EXPECT_EQ(hxr.txtRcsstep.Text(), "5.000000");
  EXPECT_EQ(hxr.txtNdpr.Text(), "5");

  hxa.optCW.SetValue(true);
  hxa.opt360.SetValue(true);
  hxa.Store();
  EXPECT_EQ(state.chart.axes.Arot, 1);
  EXPECT_EQ(state.chart.axes.Arange, 1);
}

TEST(GridTypes, NamesAndValues) {
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(GridTypeValue(GridTypeName(i)), i);
  EXPECT_EQ(GridTypeName(0), "目盛りのみ");
  EXPECT_EQ(GridTypeName(4), "短破線ｸﾞﾘｯﾄﾞ");
  EXPECT_EQ(GridTypeName(5), "両側目盛り");
  EXPECT_EQ(GridTypeName(6), "");
  EXPECT_EQ(GridTypeName(-1), "");
  EXPECT_EQ(GridTypeValue("実線"), -1);
  EXPECT_EQ(GridTypeValue(""), -1);
}

TEST_F(PolarDialogs, ChoosingScaleOnlyGivesGridTypeZero) {
  platform.QueueModal("frmHxt", [&](ui::User& u) {
    u.Choose(hxt.cmbIgrid, "目盛りのみ");
    u.Click(hxt.cmdOK);
  });
  ASSERT_TRUE(hxt.Edit());
  hxt.Store();
  EXPECT_EQ(state.chart.axes.Igrid, 0);
}

// --- The store button ---

struct StoreCase {
  std::vector<int> answers;
};

TEST_F(PolarDialogs, StoreWritesTheFieldsAsTheyStandAfterTheQuestion) {
  newAH.SetFieldTexts({"ANTENNA RADIATION PATTERN", "", "Angle(degrees)", "(dB)", "0", "-40", "10", "abc"});
  platform.QueueModal("frmNewAH", [&](ui::User& u) {
    platform.QueueAnswer(ui::kIdNo);
    u.Click(newAH.cmdMem);
    EXPECT_FALSE(std::filesystem::exists(state.defaultsPath));
    platform.QueueAnswer(ui::kIdYes);
    u.Click(newAH.cmdMem);
    EXPECT_TRUE(newAH.Visible());  // the dialog stays open
    u.Click(newAH.cmdCancel);
  });
  newAH.Edit();
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "現在の設定をｼｽﾃﾑ記憶します。\r\n  \u3000\u3000よろしいですか？");
    EXPECT_EQ(m.flags, 36);
    EXPECT_EQ(m.title, "初期設定値の記憶");
    EXPECT_EQ(m.beepsBefore, 2);
  }
  EXPECT_EQ(newAH.LastStore(), documents::StoreDefaultsOutcome::kStored);
  EXPECT_EQ(ReadAll(state.defaultsPath),
            "ANTENNA RADIATION PATTERN\r\n\r\nAngle(degrees)\r\n(dB)\r\n0\r\n-40\r\n10\r\nabc\r\n");
  // And the next New reads them back exactly.
  EXPECT_EQ(codecs::LoadDefaults(state.defaultsPath, 8), newAH.FieldTexts());
}

TEST_F(PolarDialogs, StoreGoesThroughTheDiskErrorPrompt) {
  struct Case {
    const char* what;
    std::vector<int> errors;   // what the writer fails with, one per call (0: written)
    std::vector<int> answers;  // to the prompts
    documents::StoreDefaultsOutcome outcome;
    int writes;
  };
  const std::vector<Case> cases = {
      {"disk full, retry, written", {61, 0}, {ui::kIdRetry}, documents::StoreDefaultsOutcome::kStored, 2},
      {"denied twice, then give up",
       {70, 70},
       {ui::kIdRetry, ui::kIdCancel},
       documents::StoreDefaultsOutcome::kAbandoned,
       2},
      {"path not found, give up", {76}, {ui::kIdCancel}, documents::StoreDefaultsOutcome::kAbandoned, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int writes = 0;
    newAH.SetDefaultsWriter([&](const std::string&, const std::vector<std::string>& fields) {
      EXPECT_EQ(fields.size(), 8u);
      codecs::DocResult r;
      const int error = c.errors.at(static_cast<size_t>(writes++));
      if (error != 0) {
        r.status = codecs::DocStatus::kFileError;
        r.fileError = error;
      }
      return r;
    });
    platform.ClearRecords();
    platform.QueueModal("frmNewAH", [&](ui::User& u) {
      platform.QueueAnswer(ui::kIdYes);
      for (int a : c.answers) platform.QueueAnswer(a);
      u.Click(newAH.cmdMem);
      u.Click(newAH.cmdCancel);
    });
    newAH.Edit();
    EXPECT_EQ(newAH.LastStore(), c.outcome);
    EXPECT_EQ(writes, c.writes);
    ASSERT_EQ(platform.Messages().size(), 1 + c.answers.size());
    for (size_t i = 1; i < platform.Messages().size(); ++i) {
      EXPECT_EQ(platform.Messages()[i].title, "ディスクエラー");
      EXPECT_EQ(platform.Messages()[i].beepsBefore, 2);
    }
    EXPECT_EQ(platform.PendingAnswers(), 0);
  }
}

TEST_F(PolarDialogs, StoreIntoAMissingFolderPromptsAndLeavesNothing) {
  state.defaultsPath = folder.File("gone/RONDAX.INI");
  platform.QueueModal("frmNewAH", [&](ui::User& u) {
    platform.QueueAnswer(ui::kIdYes);
    platform.QueueAnswer(ui::kIdCancel);
    u.Click(newAH.cmdMem);
    u.Click(newAH.cmdCancel);
  });
  newAH.Edit();
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "指定されたパスが存在しません。");
  EXPECT_EQ(newAH.LastStore(), documents::StoreDefaultsOutcome::kAbandoned);
  EXPECT_FALSE(std::filesystem::exists(state.defaultsPath));
}

TEST_F(PolarDialogs, StoreRefusesATextTheFileCannotHold) {
  newAH.txtTitle.SetText("Pattern 😀");
  platform.QueueModal("frmNewAH", [&](ui::User& u) {
    platform.QueueAnswer(ui::kIdYes);
    u.Click(newAH.cmdMem);
    u.Click(newAH.cmdCancel);
  });
  newAH.Edit();
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "記憶できない文字が含まれています。");
  EXPECT_EQ(platform.Messages()[1].beepsBefore, 2);
  EXPECT_EQ(newAH.LastStore(), documents::StoreDefaultsOutcome::kRefused);
  EXPECT_FALSE(std::filesystem::exists(state.defaultsPath));
}

}  // namespace
}  // namespace polar::testing
