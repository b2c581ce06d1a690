// The grid: size, cells, current cell and selection with their events.
#include "ui/grid.h"

#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"
#include "tests/support/user.h"
#include "ui/form.h"

namespace {

class GridForm : public ui::Form {
 public:
  explicit GridForm(ui::Platform& platform) : Form(platform, "frmData") {
    grdDflist.SetRows(101);
    grdDflist.SetCols(9);
    grdDflist.OnRowColChange = [this] { ++rowColChanges; };
    grdDflist.OnSelChange = [this] { ++selChanges; };
    grdDflist.OnDblClick = [this] { ++doubleClicks; };
  }
  ui::TextBox txtOther{*this, "txtOther"};
  ui::Grid grdDflist{*this, "grdDflist"};
  int rowColChanges = 0;
  int selChanges = 0;
  int doubleClicks = 0;
};

TEST(Grid, CellsKeepTheirTextWhenTheGridIsResized) {
  ui::HeadlessPlatform platform;
  GridForm form(platform);
  ui::Grid& g = form.grdDflist;
  g.SetTextMatrix(0, 1, "ﾌｧｲﾙ名");
  g.SetTextMatrix(3, 8, "0.50");
  g.SetRows(4);
  g.SetCols(12);
  EXPECT_EQ(g.TextMatrix(0, 1), "ﾌｧｲﾙ名");
  EXPECT_EQ(g.TextMatrix(3, 8), "0.50");
  EXPECT_EQ(g.TextMatrix(4, 8), "");  // outside
  g.SetTextMatrix(-1, 0, "ignored");  // outside: no effect, no crash
  g.SetRow(3);
  g.SetCol(8);
  EXPECT_EQ(g.Text(), "0.50");
  g.SetText("1.00");
  EXPECT_EQ(g.TextMatrix(3, 8), "1.00");
  g.SetRows(2);  // the current row goes with the rows
  EXPECT_EQ(g.Row(), 1);
  g.SetColWidth(1, 3000);
  g.SetColAlignment(1, ui::kAlignRight);
  g.SetFixedAlignment(0, ui::kAlignCenter);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 3000);
  EXPECT_EQ(g.ColAlignment(1), ui::kAlignRight);
  EXPECT_EQ(g.FixedAlignment(0), ui::kAlignCenter);
}

TEST(Grid, CurrentCellAndSelectionRaiseTheirEventsOnlyWhenTheyChange) {
  ui::HeadlessPlatform platform;
  GridForm form(platform);
  ui::Grid& g = form.grdDflist;
  form.rowColChanges = form.selChanges = 0;
  g.SetRow(1);  // already there
  EXPECT_EQ(form.rowColChanges, 0);
  g.SetRow(5);
  g.SetCol(0);
  EXPECT_EQ(form.rowColChanges, 2);
  g.SetSelection(5, 1, 5, 8);
  g.SetSelection(5, 1, 5, 8);
  EXPECT_EQ(form.selChanges, 1);
  EXPECT_TRUE(g.IsSelected(5, 4));
  EXPECT_FALSE(g.IsSelected(4, 4));
  g.SetSelEndRow(2);  // ranges may run backwards
  EXPECT_TRUE(g.IsSelected(3, 1));
  g.SetRow(1000);
  EXPECT_EQ(g.Row(), 100);
}

TEST(Grid, UserClicksMoveTheFocusAndSelectCellsRowsOrColumns) {
  ui::HeadlessPlatform platform;
  GridForm form(platform);
  form.Show();
  ui::User user(form);
  ui::Grid& g = form.grdDflist;
  user.ClickCell(g, 4, 2);
  EXPECT_EQ(form.ActiveControl(), &g);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.Col(), 2);
  // A click on the fixed column selects the row.
  user.ClickCell(g, 7, 0);
  EXPECT_EQ(g.Row(), 7);
  EXPECT_EQ(g.SelStartCol(), 1);
  EXPECT_EQ(g.SelEndCol(), 8);
  user.DoubleClickCell(g, 2, 3);
  EXPECT_EQ(form.doubleClicks, 1);
  user.PressKeyDown(ui::kVkDown);
  EXPECT_EQ(g.Row(), 3);
  user.PressKeyDown(ui::kVkUp);
  user.PressKeyDown(ui::kVkUp);
  user.PressKeyDown(ui::kVkUp);  // stops below the fixed row
  EXPECT_EQ(g.Row(), 1);

  // A check elsewhere that keeps the focus keeps the grid untouched.
  user.Focus(form.txtOther);
  form.txtOther.OnLostFocus = [&] { form.txtOther.SetFocus(); };
  user.ClickCell(g, 9, 1);
  EXPECT_EQ(g.Row(), 1);
}

}  // namespace
