// The four title dialogs, as both plotters use them: filling, the field checks, Enter and Escape,
// OK and Cancel, the unit "なし", and the arrow check box that only Rondax shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "annotations/frm_atitle.h"
#include "annotations/frm_rtitle.h"
#include "annotations/frm_stitle.h"
#include "annotations/frm_title.h"
#include "tests/support/headless_platform.h"
#include "tests/support/user.h"

namespace annotations {
namespace {

struct TitleDialogs : ::testing::Test {
  ui::HeadlessPlatform platform;
  chart::PointBuffer buffer;
  core::Device device{buffer};
  chart::SharedFlags flags;
  chart::ChartTitles titles;
  frmTitle title{platform, titles, flags, device};
  frmStitle stitle{platform, titles, flags, device};
  frmAtitle atitle{platform, titles, flags, device, true};
  frmRtitle rtitle{platform, titles, flags, device};

  TitleDialogs() {
    device.BuildFontList({"Liberation Serif"});
    for (TitleDialog* d : Dialogs()) d->FillLists(device.FontTable());
    rtitle.FillUnits();
    titles.titleFont = {"ＭＳ 明朝", 8.5f, ui::kBlack};
    titles.subtitleFont = {"Times New Roman", 6, 0x0000FF};
    titles.angleTitleFont = {"ＭＳ ゴシック", 4.25f, 0xFF0000};
    titles.amplitudeTitleFont = {"ＭＳ 明朝", 4.25f, 0x00FF00};
    titles.subtitle = "line 1\r\nline 2";
  }

  std::vector<TitleDialog*> Dialogs() { return {&title, &stitle, &atitle, &rtitle}; }
};

std::string TextOf(ui::Control& c) {
  if (auto* b = dynamic_cast<ui::TextBox*>(&c)) return b->Text();
  return dynamic_cast<ui::ComboBox&>(c).Text();
}

void Fill(ui::User& user, ui::Control& c, const std::string& text) {
  if (auto* b = dynamic_cast<ui::TextBox*>(&c)) {
    user.Fill(*b, text);
  } else {
    user.Fill(dynamic_cast<ui::ComboBox&>(c), text);
  }
}

TEST_F(TitleDialogs, CaptionsLabelsAndTheFieldsAsFilled) {
  struct Case {
    TitleDialog* dialog;
    const char* caption;
    const char* textField;
    const char* label;
    std::string text;
    std::string size;
    std::string font;
    std::string colour;
  };
  titles.amplitudeTitle.clear();
  const std::vector<Case> cases = {
      {&title, "ﾀｲﾄﾙの変更", "txtTitle", "ﾀｲﾄﾙ(&T):", "ANTENNA RADIATION PATTERN", "8.50", "ＭＳ 明朝",
       "Black"},
      {&stitle, "ｻﾌﾞﾀｲﾄﾙの変更", "txtStitle", "ｻﾌﾞﾀｲﾄﾙ(&T):", "line 1\r\nline 2", "6.00", "Times New Roman",
       "Red"},
      {&atitle, "角度軸ﾀｲﾄﾙの変更", "txtAtitle", "角度軸ﾀｲﾄﾙ(&T):", "Angle(degrees)", "4.25", "ＭＳ ゴシック",
       "Blue"},
      {&rtitle, "振幅軸ﾀｲﾄﾙの変更", "cmbRtitle", "振幅軸ﾀｲﾄﾙ(&T):", "なし", "4.25", "ＭＳ 明朝", "Green"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    c.dialog->Fill();
    EXPECT_EQ(c.dialog->Caption(), c.caption);
    EXPECT_EQ(TextOf(*c.dialog->FindControl(c.textField)), c.text);
    EXPECT_EQ(c.dialog->txtFsize.Text(), c.size);
    EXPECT_EQ(c.dialog->cmbFname.Text(), c.font);
    EXPECT_EQ(c.dialog->cmbFcolor.Text(), c.colour);
    EXPECT_EQ(c.dialog->lblFname.Caption(), "ﾌｫﾝﾄ名(&F):");
    EXPECT_EQ(c.dialog->lblFsize.Caption(), "ﾌｫﾝﾄｻｲｽﾞ(mm)(&S):");
    EXPECT_EQ(c.dialog->lblFcolor.Caption(), "ﾌｫﾝﾄ色(&C):");
    EXPECT_EQ(c.dialog->cmdOK.Caption(), "OK");
    EXPECT_EQ(c.dialog->cmdCancel.Caption(), "ｷｬﾝｾﾙ");
    // The label stands just before its field in tab order, so its mnemonic reaches the field.
    const std::vector<ui::Control*> order = c.dialog->TabOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front()->Name(), c.textField);
    const ui::Control* label = nullptr;
    for (ui::Control* k : c.dialog->Controls()) {
      if (k->Kind() == ui::ControlKind::kLabel && k->TabIndex() == 0) label = k;
    }
    const auto* caption = dynamic_cast<const ui::Label*>(label);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Caption(), c.label);
  }
  EXPECT_EQ(rtitle.cmbRtitle.Items(), (std::vector<std::string>{"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"}));
  EXPECT_EQ(title.cmbFname.Items(),
            (std::vector<std::string>{"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman"}));
}

TEST_F(TitleDialogs, FieldChecks) {
  struct Case {
    const char* field;
    std::string text;
    const char* message;  // nullptr: accepted
  };
  const std::vector<Case> cases = {
      {"txtFsize", "0.02", nullptr},
      {"txtFsize", "12", nullptr},
      {"txtFsize", "0.01", "入力パラメータが不正です。"},
      {"txtFsize", "-3", "入力パラメータが不正です。"},
      {"txtFsize", "big", "入力パラメータが不正です。"},
      {"txtFsize", "", "入力パラメータが不正です。"},
      {"cmbFcolor", "Cyan", nullptr},
      {"cmbFcolor", "black", "入力パラメータが不正です。"},
      {"cmbFcolor", "Black ", "入力パラメータが不正です。"},
      {"cmbFname", "Times New Roman", nullptr},
      {"cmbFname", "Arial", "フォント名が不正です。"},  // not installed on this machine
      {"cmbFname", "", "フォント名が不正です。"},
      {"cmbRtitle", "(dBd)", nullptr},
      {"cmbRtitle", "dB", "入力した振幅軸ﾀｲﾄﾙが不正です。"},
  };
  for (TitleDialog* d : Dialogs()) {
    for (const Case& c : cases) {
      ui::Control* field = d->FindControl(c.field);
      if (field == nullptr) continue;  // the unit field is the amplitude-axis title's own
      SCOPED_TRACE(d->Name() + " " + c.field + " \"" + c.text + "\"");
      platform.ClearRecords();
      bool focusKept = false;
      platform.QueueModal(d->Name(), [&](ui::User& u) {
        Fill(u, *field, c.text);
        u.Focus(d->cmdOK);
        focusKept = field->HasFocus();
        u.Escape();
        u.Click(d->cmdCancel);
      });
      d->Edit();
      if (c.message == nullptr) {
        EXPECT_TRUE(platform.Messages().empty());
        EXPECT_FALSE(focusKept);
      } else {
        ASSERT_EQ(platform.Messages().size(), 1u);
        EXPECT_EQ(platform.Messages()[0].text, c.message);
        EXPECT_EQ(platform.Messages()[0].flags, 48);
        EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
        EXPECT_TRUE(focusKept);
      }
    }
  }
}

TEST_F(TitleDialogs, OkStoresEverythingAndCancelNothing) {
  // Cancel after changing every field.
  platform.QueueModal("frmTitle", [&](ui::User& u) {
    u.Fill(title.txtTitle, "H-PLANE");
    u.Fill(title.txtFsize, "12");
    u.Choose(title.cmbFname, "Times New Roman");
    u.Choose(title.cmbFcolor, "Magenta");
    u.Click(title.cmdCancel);
  });
  EXPECT_FALSE(title.Edit());
  EXPECT_EQ(titles.title, "ANTENNA RADIATION PATTERN");
  EXPECT_EQ(titles.titleFont.size, 8.5f);
  EXPECT_EQ(titles.titleFont.name, "ＭＳ 明朝");
  EXPECT_EQ(titles.titleFont.color, ui::kBlack);
  EXPECT_TRUE(title.txtTitle.HasFocus());  // ready for the next use

  platform.QueueModal("frmTitle", [&](ui::User& u) {
    u.Fill(title.txtTitle, "H-PLANE");
    u.Fill(title.txtFsize, "12");
    u.Choose(title.cmbFname, "Times New Roman");
    u.Choose(title.cmbFcolor, "Magenta");
    u.Click(title.cmdOK);
  });
  ASSERT_TRUE(title.Edit());
  title.Store();
  EXPECT_EQ(titles.title, "H-PLANE");
  EXPECT_EQ(titles.titleFont.size, 12);
  EXPECT_EQ(titles.titleFont.name, "Times New Roman");
  EXPECT_EQ(titles.titleFont.color, 0xFF00FFu);
  EXPECT_TRUE(title.txtTitle.HasFocus());
}

TEST_F(TitleDialogs, NoUnitIsStoredAsAnEmptyTextAndShownAgainAsNoUnit) {
  platform.QueueModal("frmRtitle", [&](ui::User& u) {
    u.Choose(rtitle.cmbRtitle, "なし");
    u.Click(rtitle.cmdOK);
  });
  ASSERT_TRUE(rtitle.Edit());
  rtitle.Store();
  EXPECT_EQ(titles.amplitudeTitle, "");
  rtitle.cmbRtitle.SetText("(dB)");
  rtitle.Fill();
  EXPECT_EQ(rtitle.cmbRtitle.Text(), "なし");
}

TEST_F(TitleDialogs, EnterMovesToOkAndEscapeRestoresTheStoredValue) {
  for (TitleDialog* d : Dialogs()) {
    SCOPED_TRACE(d->Name());
    const std::vector<std::pair<const char*, std::string>> fields = {
        {"txtFsize", d == &title ? "8.50" : (d == &stitle ? "6.00" : "4.25")},
        {"cmbFcolor", d == &title ? "Black" : (d == &stitle ? "Red" : (d == &atitle ? "Blue" : "Green"))},
    };
    for (const auto& [name, stored] : fields) {
      ui::Control& field = *d->FindControl(name);
      std::string shown;
      bool okFocus = false;
      bool cancelFocus = false;
      platform.QueueModal(d->Name(), [&](ui::User& u) {
        const bool colour = field.Kind() == ui::ControlKind::kComboBox;
        Fill(u, field, colour ? "White" : "9");
        u.Enter();
        okFocus = d->cmdOK.HasFocus();
        Fill(u, field, colour ? "Cyan" : "7");
        u.Escape();
        cancelFocus = d->cmdCancel.HasFocus();
        shown = TextOf(field);
        u.Click(d->cmdCancel);
      });
      d->Edit();
      EXPECT_TRUE(okFocus) << name;
      EXPECT_TRUE(cancelFocus) << name;
      EXPECT_EQ(shown, stored) << name;
    }
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(TitleDialogs, TheSubtitleBoxTakesEnterAsANewLine) {
  platform.QueueModal("frmStitle", [&](ui::User& u) {
    u.Fill(stitle.txtStitle, "E面");
    u.Enter();
    u.Type("2.45 GHz");
    EXPECT_TRUE(stitle.txtStitle.HasFocus());
    u.Click(stitle.cmdOK);
  });
  ASSERT_TRUE(stitle.Edit());
  stitle.Store();
  EXPECT_EQ(titles.subtitle, "E面\r\n2.45 GHz");
  // Escape still restores it.
  platform.QueueModal("frmStitle", [&](ui::User& u) {
    u.Fill(stitle.txtStitle, "x");
    u.Escape();
    EXPECT_EQ(stitle.txtStitle.Text(), "E面\r\n2.45 GHz");
    u.Click(stitle.cmdCancel);
  });
  stitle.Edit();
}

TEST_F(TitleDialogs, TheArrowIsRondaxsOnly) {
  titles.AngleTitleArrow = true;
  atitle.Fill();
  EXPECT_TRUE(atitle.chkArrow.Visible());
  EXPECT_EQ(atitle.chkArrow.Caption(), "矢印付き");
  EXPECT_EQ(atitle.chkArrow.Value(), ui::kChecked);
  platform.QueueModal("frmAtitle", [&](ui::User& u) {
    u.Click(atitle.chkArrow);
    u.Click(atitle.cmdOK);
  });
  ASSERT_TRUE(atitle.Edit());
  atitle.Store();
  EXPECT_FALSE(titles.AngleTitleArrow);

  // Quadrx: hidden, disabled, and the flag is left as it is.
  frmAtitle quadrx(platform, titles, flags, device, false);
  quadrx.FillLists(device.FontTable());
  EXPECT_FALSE(quadrx.chkArrow.Visible());
  EXPECT_FALSE(quadrx.chkArrow.Enabled());
  titles.AngleTitleArrow = true;
  quadrx.chkArrow.SetValue(ui::kUnchecked);
  platform.QueueModal("frmAtitle", [&](ui::User& u) {
    u.Fill(quadrx.txtAtitle, "Azimuth");
    u.Click(quadrx.cmdOK);
  });
  ASSERT_TRUE(quadrx.Edit());
  quadrx.Store();
  EXPECT_EQ(titles.angleTitle, "Azimuth");
  EXPECT_TRUE(titles.AngleTitleArrow);
}

TEST_F(TitleDialogs, OkRefusesAStoredValueTheChecksWouldNotTake) {
  titles.titleFont.size = 0.005f;  // as a document may hold it
  platform.QueueModal("frmTitle", [&](ui::User& u) {
    u.Click(title.cmdOK);
    EXPECT_TRUE(title.Visible());
    EXPECT_TRUE(title.txtFsize.HasFocus());
    u.Fill(title.txtFsize, "5");
    u.Click(title.cmdOK);
  });
  ASSERT_TRUE(title.Edit());
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "入力パラメータが不正です。");
}

}  // namespace
}  // namespace annotations
