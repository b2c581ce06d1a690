// The OK/Cancel run of the field engine as the plotters' axis dialogs use it: an opening may leave
// the focus where the form puts it, Escape on a button cancels, a modal showing starts with
// nothing accepted, and Escape in a field may put back the chart's value instead of the opening
// text.
#include "core/dialog_fields.h"

#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"
#include "tests/support/user.h"

namespace core {
namespace {

struct AxisDialog : ui::Form {
  AxisDialog(ui::Platform& platform, bool leaveFocus) : Form(platform, "frmAxis") {
    txtLow.SetText("0");
    txtHigh.SetText("1");
    fields.Add(txtLow, {.check = NumberCheck(), .storedText = [this] { return stored; }});
    fields.Add(txtHigh, {.check = NumberCheck()});
    fields.AddButton(cmdMore);
    if (leaveFocus) {
      fields.RunOkCancel(accepted);
    } else {
      fields.RunOkCancel(accepted, txtLow);
    }
    fields.CancelOnEscape();
  }

  ui::TextBox txtLow{*this, "txtLow"};
  ui::TextBox txtHigh{*this, "txtHigh"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdMore{*this, "cmdMore"};
  bool accepted = false;
  std::string stored = "-40";  // the chart's value of txtLow
  DialogFields fields{*this, cmdOK, cmdCancel, kErrorBeeps};
};

TEST(DialogFieldsRun, AnOpeningKeepsTheFocusOfTheLastUseUnlessAFirstFieldIsNamed) {
  for (const bool leaveFocus : {true, false}) {
    SCOPED_TRACE(leaveFocus ? "focus left to the form" : "focus in the first field");
    ui::HeadlessPlatform platform;
    AxisDialog dialog(platform, leaveFocus);
    platform.QueueModal("frmAxis", [&](ui::User& user) {
      EXPECT_TRUE(dialog.txtLow.HasFocus());  // the first in tab order, or the one named
      user.Fill(dialog.txtHigh, "5");
      user.Click(dialog.cmdOK);
    });
    EXPECT_TRUE(dialog.fields.ShowModal());
    // The click on OK left the focus on OK.
    ui::Control* focused = nullptr;
    platform.QueueModal("frmAxis", [&](ui::User& user) {
      focused = dialog.ActiveControl();
      user.Click(dialog.cmdCancel);
    });
    EXPECT_FALSE(dialog.fields.ShowModal());
    EXPECT_EQ(focused, leaveFocus ? static_cast<ui::Control*>(&dialog.cmdOK) : &dialog.txtLow);
  }
}

TEST(DialogFieldsRun, EscapeOnEveryButtonAndTheCloseBoxCancel) {
  ui::HeadlessPlatform platform;
  AxisDialog dialog(platform, true);
  for (const char* name : {"cmdOK", "cmdCancel", "cmdMore"}) {
    SCOPED_TRACE(name);
    platform.QueueModal("frmAxis", [&](ui::User& user) {
      auto* button = dynamic_cast<ui::CommandButton*>(dialog.FindControl(name));
      ASSERT_NE(button, nullptr);
      user.Focus(*button);
      user.Escape();
    });
    EXPECT_FALSE(dialog.fields.ShowModal());
    EXPECT_FALSE(dialog.Visible());
  }
  platform.QueueModal("frmAxis", [&](ui::User& user) {
    user.Fill(dialog.txtHigh, "x");  // a refused text does not hold up the close box
    EXPECT_FALSE(user.Close());
  });
  EXPECT_FALSE(dialog.fields.ShowModal());
  EXPECT_TRUE(dialog.Loaded());  // kept for the next use
  EXPECT_TRUE(platform.Messages().empty());

  // Unloaded by the program, no button ran: still nothing accepted.
  platform.QueueModal("frmAxis", [&](ui::User&) { EXPECT_TRUE(dialog.Unload()); });
  dialog.accepted = true;
  EXPECT_FALSE(dialog.fields.ShowModal());
}

TEST(DialogFieldsRun, EscapePutsBackTheStoredTextElseTheOpeningOne) {
  ui::HeadlessPlatform platform;
  AxisDialog dialog(platform, true);
  std::string low;
  std::string high;
  platform.QueueModal("frmAxis", [&](ui::User& user) {
    user.Fill(dialog.txtLow, "7");
    user.Escape();
    low = dialog.txtLow.Text();
    user.Fill(dialog.txtHigh, "8");
    user.Escape();
    high = dialog.txtHigh.Text();
    EXPECT_TRUE(dialog.cmdCancel.HasFocus());
    user.Click(dialog.cmdCancel);
  });
  dialog.fields.ShowModal();
  EXPECT_EQ(low, "-40");
  EXPECT_EQ(high, "1");
}

}  // namespace
}  // namespace core
