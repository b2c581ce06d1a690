// The dialogs of the standard-line window on their own: field checks, Enter and Escape, OK and
// Cancel.
#include <gtest/gtest.h>

#include "annotations/frm_spcin.h"
#include "annotations/frm_splin.h"
#include "annotations/frm_spmove.h"
#include "tests/annotations/window_fixture.h"

namespace annotations {
namespace {

using annotations_test::ExpectFieldChecks;
using annotations_test::ExpectInputError;
using annotations_test::FieldCase;
using annotations_test::kBadParameter;

class StandardLineDialogs : public ::testing::Test {
 protected:
  ui::HeadlessPlatform platform;
  bool accepted = false;
};

TEST_F(StandardLineDialogs, LineInputAcceptsAnyNumberAndNothingElse) {
  frmSpcin d(platform, accepted);
  d.ShowLine(chart::StandardLine{}, "0.000");
  std::vector<FieldCase> cases;
  for (ui::TextBox* box : {&d.txtStra, &d.txtStoa, &d.txtCona, &d.txtConb}) {
    for (const char* bad : {"", "abc", "1.2.3", "1e999", "--1", "1,5"})
      cases.push_back({box, bad, kBadParameter});
  }
  // No range: the start may lie beyond the end, the constants may be anything.
  for (const char* good : {"-720", " 12 ", "1E3", ".5", "-0.000001"}) {
    cases.push_back({&d.txtStra, good, ""});
    cases.push_back({&d.txtConb, good, ""});
  }
  ExpectFieldChecks(platform, d, d.cmdOK, d.cmdCancel, cases);
}

TEST_F(StandardLineDialogs, LineInputReadsBackWhatWasTyped) {
  frmSpcin d(platform, accepted);
  d.ShowLine(chart::StandardLine{}, "0.000");
  platform.QueueModal("frmSpcin", [&](ui::User& user) {
    user.Fill(d.txtStra, "90");
    user.Enter();  // to OK
    user.Fill(d.txtStoa, "-90");
    user.Click(d.optQuad);
    user.Click(d.cmdOK);
  });
  d.Show(ui::kModal);
  EXPECT_TRUE(accepted);
  const chart::StandardLine line = d.Line();
  EXPECT_EQ(line.function, 2);
  EXPECT_EQ(line.start, 90);
  EXPECT_EQ(line.end, -90);
  EXPECT_EQ(line.shown, 1);
  EXPECT_EQ(line.continuous, 0);
}

TEST_F(StandardLineDialogs, EscapePutsBackTheOpeningChoiceOfFunctionAndFlags) {
  frmSpcin d(platform, accepted);
  chart::StandardLine line;
  line.function = 3;
  line.continuous = 1;
  d.ShowLine(line, "###0.000");
  platform.QueueModal("frmSpcin", [&](ui::User& user) {
    user.Click(d.optLin);
    user.Escape();
    EXPECT_TRUE(d.optLog.Value());
    EXPECT_FALSE(d.optLin.Value());
    EXPECT_EQ(d.ActiveControl(), &d.cmdCancel);
    user.Click(d.chkCont);
    EXPECT_EQ(d.chkCont.Value(), ui::kUnchecked);
    user.Escape();
    EXPECT_EQ(d.chkCont.Value(), ui::kChecked);
    user.Focus(d.chkDisp);
    user.Enter();
    EXPECT_EQ(d.ActiveControl(), &d.cmdOK);
    user.Enter();  // OK
  });
  d.Show(ui::kModal);
  EXPECT_TRUE(accepted);
}

TEST_F(StandardLineDialogs, ARefusedFieldKeepsTheFocusFromOKAndCancel) {
  frmSpcin d(platform, accepted);
  d.ShowLine(chart::StandardLine{}, "0.000");
  accepted = true;
  platform.QueueModal("frmSpcin", [&](ui::User& user) {
    user.Fill(d.txtCona, "a");
    user.Click(d.cmdOK);
    ExpectInputError(platform, kBadParameter);
    EXPECT_TRUE(d.Visible());
    user.Click(d.cmdCancel);  // leaving the field checks it again
    EXPECT_EQ(platform.Messages().size(), 2u);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.ActiveControl(), &d.txtCona);
    // The text is selected when the focus comes back, ready to be typed over.
    EXPECT_EQ(d.txtCona.SelLength(), 1);
    user.Escape();
    user.Enter();  // Cancel has the focus
  });
  d.Show(ui::kModal);
  EXPECT_FALSE(accepted);
}

TEST_F(StandardLineDialogs, LineStyleChecksColourTypeAndWidth) {
  frmSplin d(platform, accepted);
  d.cmbLcolor.SetText("Black");
  d.cmbLtype.SetText("実線");
  d.txtLwidth.SetText("0.20");
  ExpectFieldChecks(platform, d, d.cmdOK, d.cmdCancel,
                    {{&d.cmbLcolor, "black", kBadParameter},
                     {&d.cmbLcolor, "Purple", kBadParameter},
                     {&d.cmbLcolor, "", kBadParameter},
                     {&d.cmbLcolor, "White", ""},
                     {&d.cmbLtype, "実線 ", kBadParameter},
                     {&d.cmbLtype, "1", kBadParameter},
                     {&d.cmbLtype, "１点鎖線", ""},
                     {&d.txtLwidth, "0.01", kBadParameter},
                     {&d.txtLwidth, "0", kBadParameter},
                     {&d.txtLwidth, "-1", kBadParameter},
                     {&d.txtLwidth, "x", kBadParameter},
                     {&d.txtLwidth, "0.02", ""}});
}

TEST_F(StandardLineDialogs, OKChecksAFieldThatOpenedWithAValueItRefuses) {
  // A table from a damaged document may hold a line type that has no name.
  frmSplin d(platform, accepted);
  d.cmbLcolor.SetText("Red");
  d.cmbLtype.SetText("");
  d.txtLwidth.SetText("0.30");
  platform.QueueModal("frmSplin", [&](ui::User& user) {
    user.Click(d.cmdOK);
    ExpectInputError(platform, kBadParameter);
    EXPECT_EQ(d.ActiveControl(), &d.cmbLtype);
    user.Fill(d.cmbLtype, "点線");
    user.Click(d.cmdOK);
  });
  d.Show(ui::kModal);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(platform.Messages().size(), 1u);
}

TEST_F(StandardLineDialogs, MoveTargetMustBeAnOfferedPosition) {
  frmSpmove d(platform, accepted);
  d.Offer(2, 4);
  ExpectFieldChecks(platform, d, d.cmdOK, d.cmdCancel,
                    {{&d.cmbSpmovem, "0", kBadParameter},
                     {&d.cmbSpmovem, "5", kBadParameter},
                     {&d.cmbSpmovem, "2.5", kBadParameter},
                     {&d.cmbSpmovem, "x", kBadParameter},
                     {&d.cmbSpmovem, "", kBadParameter},
                     {&d.cmbSpmovem, "4", ""},
                     {&d.cmbSpmovem, " 1", ""}});
  platform.QueueModal("frmSpmove", [&](ui::User& user) {
    user.Fill(d.cmbSpmovem, "3");
    user.Enter();
    user.Enter();
  });
  d.Show(ui::kModal);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(d.Target(), 3);
}

}  // namespace
}  // namespace annotations
