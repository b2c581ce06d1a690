// The dialogs of the legend window on their own: field checks, Enter and Escape, OK and Cancel.
#include <gtest/gtest.h>

#include "annotations/frm_explinp.h"
#include "annotations/frm_exploc.h"
#include "annotations/frm_explsetup.h"
#include "tests/annotations/window_fixture.h"

namespace annotations {
namespace {

using annotations_test::ExpectFieldChecks;
using annotations_test::ExpectInputError;
using annotations_test::kBadParameter;

constexpr const char* kBadFont = "フォント名が不正です。";
constexpr const char* kBadNumber = "入力した番号が不正です。";

class LegendDialogs : public ::testing::Test {
 protected:
  ui::HeadlessPlatform platform;
  bool accepted = false;
  std::vector<core::FontEntry> fonts{{"ＭＳ 明朝", 128, 17}, {"ＭＳ ゴシック", 128, 49}, {"Arial", 0, 34}};
};

TEST_F(LegendDialogs, SizesLengthsAndWidthsMustExceedAHundredthOfAMillimetre) {
  frmExplength length(platform, accepted);
  length.txtLength.SetText("15.00");
  ExpectFieldChecks(platform, length, length.cmdOK, length.cmdCancel,
                    {{&length.txtLength, "0.01", kBadParameter},
                     {&length.txtLength, "0", kBadParameter},
                     {&length.txtLength, "-3", kBadParameter},
                     {&length.txtLength, "", kBadParameter},
                     {&length.txtLength, "mm", kBadParameter},
                     {&length.txtLength, "0.02", ""},
                     {&length.txtLength, "1e2", ""}});

  frmExplrec frame(platform, accepted);
  frame.chkExron.SetValue(ui::kChecked);
  frame.cmbExrcol.SetText("Black");
  frame.txtExrwid.SetText("0.30");
  ExpectFieldChecks(platform, frame, frame.cmdOK, frame.cmdCancel,
                    {{&frame.txtExrwid, "0.01", kBadParameter},
                     {&frame.txtExrwid, "x", kBadParameter},
                     {&frame.txtExrwid, "0.5", ""},
                     {&frame.cmbExrcol, "BLACK", kBadParameter},
                     {&frame.cmbExrcol, "Yellow", ""}});
}

TEST_F(LegendDialogs, FontNameMustBeInTheFontTable) {
  frmExplfont font(platform, accepted, fonts);
  font.ListFonts();
  font.cmbFname.SetText("ＭＳ 明朝");
  font.txtFsize.SetText("4.00");
  font.cmbFcolor.SetText("Black");
  ExpectFieldChecks(platform, font, font.cmdOK, font.cmdCancel,
                    {{&font.cmbFname, "ＭＳ Ｐ明朝", kBadFont},
                     {&font.cmbFname, "arial", kBadFont},
                     {&font.cmbFname, "", kBadFont},
                     {&font.cmbFname, "Arial", ""},
                     {&font.txtFsize, "0.01", kBadParameter},
                     {&font.txtFsize, "2.5", ""},
                     {&font.cmbFcolor, "black", kBadParameter},
                     {&font.cmbFcolor, "Magenta", ""}});
  EXPECT_EQ(font.cmbFcolor.Items(), (std::vector<std::string>{"Black", "Red", "Green", "Yellow", "Blue",
                                                              "Magenta", "Cyan", "White"}));
}

TEST_F(LegendDialogs, PositionMustBeACircledNumberAndOffsetsNumbers) {
  for (chart::ChartKind kind : {chart::ChartKind::kCartesian, chart::ChartKind::kHalfDisc}) {
    std::unique_ptr<LegendPositionForm> d = MakeLegendPositionForm(platform, accepted, kind);
    SCOPED_TRACE(d->Name());
    d->cmbExloc.SetText("①");
    d->txtDelX.SetText("0.00");
    d->txtDely.SetText("0.00");
    ExpectFieldChecks(platform, *d, d->cmdOK, d->cmdCancel,
                      {{&d->cmbExloc, "⑰", kBadNumber},
                       {&d->cmbExloc, "3", kBadNumber},
                       {&d->cmbExloc, "", kBadNumber},
                       {&d->cmbExloc, "①①", kBadNumber},
                       {&d->cmbExloc, "⑯", ""},
                       {&d->txtDelX, "x", kBadParameter},
                       {&d->txtDelX, "", kBadParameter},
                       {&d->txtDelX, "-12.5", ""},
                       {&d->txtDely, "1.0.0", kBadParameter},
                       {&d->txtDely, "0", ""}});
  }
}

TEST_F(LegendDialogs, EntryDialogsTakeAnyTextAndEnterMovesToOK) {
  frmExplInp input(platform, accepted);
  input.txtExplinp.SetText("");
  input.chkDisp.SetValue(ui::kChecked);
  platform.QueueModal("frmExplInp", [&](ui::User& user) {
    user.Type("θ = 90°, E-plane");
    user.Escape();  // back to the empty text of the opening
    EXPECT_EQ(input.txtExplinp.Text(), "");
    EXPECT_EQ(input.ActiveControl(), &input.cmdCancel);
    user.Fill(input.txtExplinp, "θ = 90°, E-plane");
    user.Enter();
    EXPECT_EQ(input.ActiveControl(), &input.cmdOK);
    user.Enter();
  });
  input.Show(ui::kModal);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(input.txtExplinp.Text(), "θ = 90°, E-plane");
  EXPECT_TRUE(platform.Messages().empty());

  frmExplch change(platform, accepted);
  change.txtExpl.SetText("old");
  change.chkDisp.SetValue(ui::kUnchecked);
  platform.QueueModal("frmExplch", [&](ui::User& user) {
    EXPECT_EQ(change.ActiveControl(), &change.txtExpl);
    EXPECT_EQ(change.txtExpl.SelLength(), 3);  // selected, ready to be typed over
    user.Type("new");
    user.Click(change.chkDisp);
    user.Escape();  // the check box goes back to how it opened
    EXPECT_EQ(change.chkDisp.Value(), ui::kUnchecked);
    EXPECT_EQ(change.txtExpl.Text(), "new");
    user.Enter();  // Cancel
  });
  change.Show(ui::kModal);
  EXPECT_FALSE(accepted);
}

TEST_F(LegendDialogs, OKRefusesAnOpeningValueThatFailsItsCheck) {
  // A legend from a document may carry a size its checks refuse; OK does not pass it on.
  frmExplfont font(platform, accepted, fonts);
  font.ListFonts();
  font.cmbFname.SetText("ＭＳ 明朝");
  font.txtFsize.SetText("0.00");
  font.cmbFcolor.SetText("Black");
  platform.QueueModal("frmExplfont", [&](ui::User& user) {
    user.Click(font.cmdOK);
    ExpectInputError(platform, kBadParameter);
    EXPECT_EQ(font.ActiveControl(), &font.txtFsize);
    EXPECT_TRUE(font.Visible());
    user.Fill(font.txtFsize, "3");
    user.Click(font.cmdOK);
  });
  font.Show(ui::kModal);
  EXPECT_TRUE(accepted);

  // The fields of a frame that is off cannot be reached, so they are not checked.
  frmExplrec frame(platform, accepted);
  frame.chkExron.SetValue(ui::kUnchecked);
  frame.cmbExrcol.SetText("Black");
  frame.txtExrwid.SetText("0.00");
  platform.ClearRecords();
  platform.QueueModal("frmExplrec", [&](ui::User& user) { user.Click(frame.cmdOK); });
  frame.Show(ui::kModal);
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
}  // namespace annotations
