// The forms as an assistive technology uses them (offscreen): what it sets and selects reaches the
// model as the user's typing and clicks do, the program's own changes are not taken for the user's,
// focus requests go through the model, and the windows, menu items, grids and lists report what the
// model holds.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

#include "tests/support/accessible_tree.h"
#include "tests/support/qt_app.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_platform.h"

namespace {

using Log = std::vector<std::string>;
using test_support::FindControl;

class Fields : public ui::Form {
 public:
  explicit Fields(ui::Platform& platform) : Form(platform, "frmFields") {
    SetCaption("入力");
    Move(0, 0, 7000, 5000);
    ui::MakeDialogFrame(*this);
    lblA.SetCaption("周波数(&F)：");
    lblA.Move(120, 120, 1500, 300);
    txtA.Move(1700, 120, 2000, 360);
    txtLocked.Move(1700, 600, 2000, 360);
    txtLocked.SetLocked(true);
    txtLocked.SetText("固定");
    txtShort.Move(1700, 1080, 2000, 360);
    txtShort.SetMaxLength(3);
    cboUnit.Move(1700, 1560, 2000, 360);
    for (const char* s : {"(dB)", "(dBi)"}) cboUnit.AddItem(s);
    cboList.Move(1700, 2040, 2000, 360);
    cboList.SetStyle(ui::kDropdownList);
    for (const char* s : {"左", "右"}) cboList.AddItem(s);
    chkGrid.Move(120, 2520, 2000, 300);
    chkGrid.SetCaption("格子(&G)");
    optA.Move(120, 2880, 2000, 300);
    optA.SetCaption("A");
    lstItems.Move(4000, 120, 2000, 1500);
    for (const char* s : {"一", "二", "三"}) lstItems.AddItem(s);
    cmdOK.Move(4000, 3600, 900, 400);
    cmdOK.SetCaption("OK");
    for (ui::Control* c : Controls()) {
      c->OnGotFocus = [this, c] { log.push_back(c->Name() + ".Got"); };
      c->OnLostFocus = [this, c] { log.push_back(c->Name() + ".Lost"); };
    }
    txtA.OnChange = [this] { log.push_back("txtA.Change " + txtA.Text()); };
    txtLocked.OnChange = [this] { log.push_back("txtLocked.Change"); };
    cboUnit.OnChange = [this] { log.push_back("cboUnit.Change " + cboUnit.Text()); };
    cboUnit.OnClick = [this] { log.push_back("cboUnit.Click " + cboUnit.Text()); };
    lstItems.OnClick = [this] { log.push_back("lstItems.Click " + std::to_string(lstItems.ListIndex())); };
    cmdOK.OnClick = [this] { log.push_back("cmdOK.Click"); };
  }
  Log TakeLog() {
    Log out;
    out.swap(log);
    return out;
  }
  ui::Label lblA{*this, "lblA"};
  ui::TextBox txtA{*this, "txtA"};
  ui::TextBox txtLocked{*this, "txtLocked"};
  ui::TextBox txtShort{*this, "txtShort"};
  ui::ComboBox cboUnit{*this, "cboUnit"};
  ui::ComboBox cboList{*this, "cboList"};
  ui::CheckBox chkGrid{*this, "chkGrid"};
  ui::OptionButton optA{*this, "optA"};
  ui::ListBox lstItems{*this, "lstItems"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  ui::MenuItem mnuOpen{mnuFile, "mnuOpen", "開く(&O)..."};
  Log log;
};

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    form.Show();
    platform.WindowOf(form)->TopWidget()->activateWindow();
    QApplication::processEvents();
    window = test_support::FormWindow("frmFields");
    ASSERT_NE(window, nullptr);
    form.TakeLog();
  }
  QAccessibleInterface* Control(const char* name) { return FindControl(window, name); }

  ui::qt::QtPlatform platform;
  Fields form{platform};
  QAccessibleInterface* window = nullptr;
};

TEST_F(Accessibility, TextSetThroughTheInterfaceReachesTheModelAndRaisesChange) {
  QAccessibleInterface* field = Control("txtA");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->editableTextInterface(), nullptr);
  field->editableTextInterface()->insertText(0, "12");
  EXPECT_EQ(form.txtA.Text(), "12");
  field->setText(QAccessible::Value, "3.5GHz");
  EXPECT_EQ(form.txtA.Text(), "3.5GHz");
  field->editableTextInterface()->replaceText(3, 6, "");
  EXPECT_EQ(form.txtA.Text(), "3.5");
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Change 12", "txtA.Change 3.5GHz", "txtA.Change 3.5"}));

  // The selection and the caret too.
  QAccessibleTextInterface* text = field->textInterface();
  ASSERT_NE(text, nullptr);
  text->setSelection(0, 1, 3);
  EXPECT_EQ(form.txtA.SelStart(), 1);
  EXPECT_EQ(form.txtA.SelLength(), 2);
  text->setCursorPosition(0);
  EXPECT_EQ(form.txtA.SelStart(), 0);
  EXPECT_EQ(form.txtA.SelLength(), 0);

  // What the program sets is shown and read, and not taken back as the user's: one Change, the
  // caret where the model put it.
  form.txtA.SetText("C:\\DATA");
  EXPECT_EQ(test_support::TextOf(*field), "C:\\DATA");
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Change C:\\DATA"}));
  EXPECT_EQ(form.txtA.SelStart(), 0);
}

TEST_F(Accessibility, ALockedFieldAndAFullFieldRefuseTextAsTheyRefuseTyping) {
  QAccessibleInterface* locked = Control("txtLocked");
  ASSERT_NE(locked, nullptr);
  test_support::SetTextOf(*locked, "変更");
  EXPECT_EQ(form.txtLocked.Text(), "固定");
  EXPECT_EQ(test_support::TextOf(*locked), "固定");

  QAccessibleInterface* shortField = Control("txtShort");
  test_support::SetTextOf(*shortField, "abc");
  EXPECT_EQ(form.txtShort.Text(), "abc");
  shortField->editableTextInterface()->insertText(3, "d");
  EXPECT_EQ(form.txtShort.Text(), "abc");
  EXPECT_EQ(test_support::TextOf(*shortField), "abc");
  EXPECT_EQ(form.TakeLog(), Log{});
}

TEST_F(Accessibility, AnEditableComboTakesTextAndAPickFromTheListIsAClick) {
  QAccessibleInterface* combo = Control("cboUnit");
  ASSERT_NE(combo, nullptr);
  QAccessibleInterface* edit = test_support::FindAccessible(
      combo, [](QAccessibleInterface& i) { return i.editableTextInterface() != nullptr; });
  ASSERT_NE(edit, nullptr);
  test_support::SetTextOf(*edit, "(dBd)");
  EXPECT_EQ(form.cboUnit.Text(), "(dBd)");
  EXPECT_EQ(form.cboUnit.ListIndex(), -1);
  EXPECT_EQ(form.TakeLog(), (Log{"cboUnit.Change (dBd)"}));
  // Choosing an item (what the drop-down list reports) is one Click, with no Change of its own
  // before it.
  auto* widget = qobject_cast<QComboBox*>(platform.WidgetOf(form.cboUnit));
  widget->setCurrentIndex(1);
  widget->activated(1);
  EXPECT_EQ(form.cboUnit.Text(), "(dBi)");
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "cboUnit.Got", "cboUnit.Click (dBi)"}));
}

TEST_F(Accessibility, ATogglesCheckBoxesAndOptionButtonsAsAClickDoes) {
  int clicks = 0;
  form.chkGrid.OnClick = [&] { ++clicks; };
  form.optA.OnClick = [&] { ++clicks; };
  QAccessibleInterface* check = Control("chkGrid");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->role(), QAccessible::CheckBox);
  EXPECT_EQ(check->text(QAccessible::Name), "格子(G)");
  ASSERT_TRUE(test_support::Act(*check, QAccessibleActionInterface::toggleAction()));
  EXPECT_EQ(form.chkGrid.Value(), ui::kChecked);
  EXPECT_TRUE(check->state().checked);
  ASSERT_TRUE(test_support::Act(*check, QAccessibleActionInterface::toggleAction()));
  EXPECT_EQ(form.chkGrid.Value(), ui::kUnchecked);
  EXPECT_FALSE(check->state().checked);
  QAccessibleInterface* option = Control("optA");
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->role(), QAccessible::RadioButton);
  ASSERT_TRUE(test_support::Act(*option, QAccessibleActionInterface::toggleAction()));
  EXPECT_TRUE(form.optA.Value());
  EXPECT_TRUE(option->state().checked);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(form.ActiveControl(), &form.optA);
  // The program's own change is shown, with the one Click the model raises for it, none echoed.
  form.chkGrid.SetValue(ui::kGrayed);
  EXPECT_TRUE(check->state().checkStateMixed);
  EXPECT_EQ(clicks, 4);
}

TEST_F(Accessibility, FocusRequestsGoThroughTheModelForEveryKindOfControl) {
  for (const char* name :
       {"txtA", "txtShort", "cboUnit", "cboList", "chkGrid", "optA", "lstItems", "cmdOK", "txtLocked"}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* target = Control(name);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(test_support::Focus(*target));
    QApplication::processEvents();
    ASSERT_NE(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.ActiveControl()->Name(), name);
    EXPECT_TRUE(target->state().focused);
  }
  // A field check that refuses keeps the focus where it was.
  form.txtA.SetFocus();
  form.txtA.OnLostFocus = [this] { form.txtA.SetFocus(); };
  form.TakeLog();
  ASSERT_TRUE(test_support::Focus(*Control("cmdOK")));
  QApplication::processEvents();
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  EXPECT_TRUE(Control("txtA")->state().focused);
}

TEST_F(Accessibility, WindowsAreFramesOrDialogsAndMenuItemsCarryTheirControlNames) {
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  EXPECT_EQ(window->text(QAccessible::Name), "入力");
  EXPECT_EQ(Control("txtA")->parent()->role(), QAccessible::Client);

  class Main : public ui::Form {
   public:
    explicit Main(ui::Platform& p) : Form(p, "frmMain") {
      SetCaption("Rondax");
      SetBorderStyle(ui::BorderStyle::kSizable);
      Move(0, 0, 6000, 4000);
    }
  } main(platform);
  main.Show();
  QApplication::processEvents();
  QAccessibleInterface* mainWindow = test_support::FormWindow("frmMain");
  ASSERT_NE(mainWindow, nullptr);
  EXPECT_EQ(mainWindow->role(), QAccessible::Window);

  QAccessibleInterface* file = FindControl(window, "mnuFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->role(), QAccessible::MenuItem);
  EXPECT_EQ(file->text(QAccessible::Name), "ﾌｧｲﾙ(F)");
  QAccessibleInterface* open = FindControl(window, "mnuOpen");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->role(), QAccessible::MenuItem);
  EXPECT_EQ(open->text(QAccessible::Name), "開く(O)...");
  EXPECT_EQ(open->parent()->role(), QAccessible::PopupMenu);
  int opened = 0;
  form.mnuOpen.OnClick = [&] { ++opened; };
  ASSERT_TRUE(test_support::Press(*open));
  QApplication::processEvents();
  EXPECT_EQ(opened, 1);
  form.mnuOpen.SetEnabled(false);
  EXPECT_TRUE(open->state().disabled);
}

TEST_F(Accessibility, AListReportsTheModelsItemAndItsChoiceIsTheUsersClick) {
  QAccessibleInterface* list = Control("lstItems");
  ASSERT_NE(list, nullptr);
  QAccessibleTableInterface* items = list->tableInterface();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(items->selectedCellCount(), 0);
  form.lstItems.SetListIndex(1);
  ASSERT_EQ(items->selectedCellCount(), 1);
  EXPECT_EQ(items->selectedCells()[0]->text(QAccessible::Name), "二");
  EXPECT_TRUE(items->cellAt(1, 0)->state().selected);
  form.TakeLog();

  QAccessibleInterface* third = items->cellAt(2, 0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->role(), QAccessible::ListItem);
  ASSERT_TRUE(test_support::Act(*third, QAccessibleActionInterface::toggleAction()));
  EXPECT_EQ(form.lstItems.ListIndex(), 2);
  EXPECT_EQ(form.ActiveControl(), &form.lstItems);
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "lstItems.Got", "lstItems.Click 2"}));
  EXPECT_TRUE(items->selectRow(0));
  EXPECT_EQ(form.lstItems.ListIndex(), 0);
}

class GridForm : public ui::Form {
 public:
  explicit GridForm(ui::Platform& platform) : Form(platform, "frmData") {
    Move(0, 0, 8000, 5000);
    grdData.Move(120, 120, 7000, 4000);
    grdData.SetRows(8);
    grdData.SetCols(3);
    grdData.SetTextMatrix(0, 1, "角度");
    grdData.SetTextMatrix(0, 2, "振幅");
    for (int r = 1; r < 8; ++r) {
      grdData.SetTextMatrix(r, 0, std::to_string(r));
      grdData.SetTextMatrix(r, 1, std::to_string(r * 10));
    }
    grdData.OnRowColChange = [this] { log.push_back("RowColChange " + std::to_string(grdData.Row())); };
    grdData.OnSelChange = [this] { log.push_back("SelChange"); };
  }
  ui::Grid grdData{*this, "grdData"};
  Log log;
};

TEST(AccessibleGrid, SelectionAndCurrentCellFollowTheModelAndChoicesReachIt) {
  test_support::QtApp();
  ui::qt::QtPlatform platform;
  GridForm form(platform);
  form.Show();
  QApplication::processEvents();
  QAccessibleInterface* grid = FindControl(test_support::FormWindow("frmData"), "grdData");
  ASSERT_NE(grid, nullptr);
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 7);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->columnDescription(0), "角度");
  QAccessibleInterface* cell = table->cellAt(2, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "30");
  ASSERT_EQ(cell->tableCellInterface()->columnHeaderCells().size(), 1);
  EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells()[0]->text(QAccessible::Name), "角度");

  // The model's first cell is current and selected.
  EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
  EXPECT_EQ(table->selectedCellCount(), 1);

  // Rows the program selects are reported selected; the current cell moves with the model.
  form.grdData.SetSelection(3, 1, 4, 2);
  EXPECT_EQ(table->selectedRows(), (QList<int>{2, 3}));
  EXPECT_TRUE(table->isRowSelected(3));
  EXPECT_TRUE(table->cellAt(3, 1)->state().selected);
  form.grdData.SetRow(5);
  EXPECT_TRUE(table->cellAt(4, 0)->state().focused);
  EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
  // A selection the grid does not show highlighted is not reported either.
  form.grdData.SetHighLight(false);
  EXPECT_EQ(table->selectedCellCount(), 0);
  form.grdData.SetHighLight(true);

  // What an assistive technology chooses is the user's move.
  form.log.clear();
  QAccessibleInterface* target = table->cellAt(6, 1);
  ASSERT_TRUE(test_support::Press(*target));
  EXPECT_EQ(form.grdData.Row(), 7);
  EXPECT_EQ(form.grdData.Col(), 2);
  EXPECT_TRUE(target->state().focused);
  EXPECT_TRUE(target->state().selected);
  EXPECT_EQ(form.ActiveControl(), &form.grdData);
  EXPECT_EQ(form.log, (Log{"RowColChange 7", "SelChange"}));
  EXPECT_TRUE(table->selectRow(1));
  EXPECT_EQ(form.grdData.SelStartRow(), 2);
  EXPECT_EQ(form.grdData.SelEndCol(), 2);
  EXPECT_EQ(table->selectedRows(), QList<int>{1});

  // The keys move the focused cell as well.
  QAccessibleInterface* widget = grid;
  ASSERT_TRUE(test_support::Focus(*widget));
  QApplication::processEvents();
  form.grdData.SetRow(1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(table->cellAt(1, 1)->state().focused);
  EXPECT_FALSE(table->cellAt(0, 1)->state().focused);

  // Cells set later, once the table is rebuilt, are read as they are.
  form.grdData.SetRows(4);
  QApplication::processEvents();
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Name), "30");
  EXPECT_EQ(table->cellAt(3, 0), nullptr);
}

// While an assistive technology listens, Qt makes its own interface for a widget still being
// constructed; the one made here takes its place once the widget is known.
TEST(AccessibleInterfaces, TheOneQtMadeBeforeTheWidgetWasKnownIsReplaced) {
  test_support::QtApp();
  ui::qt::InstallAccessibleInterfaces();
  QTableWidget table(2, 2);
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&table);
  ASSERT_NE(qts, nullptr);
  EXPECT_EQ(qts->actionInterface(), nullptr);  // Qt's table takes no focus request
  struct Cells : ui::qt::AccessibleCells {
    bool CellSelected(int row, int col) const override { return row == 1 && col == 0; }
    bool CellCurrent(int row, int col) const override { return CellSelected(row, col); }
    void UserChooseCell(int /*row*/, int /*col*/) override {}
    void UserSelectCells(int /*row1*/, int /*col1*/, int /*row2*/, int /*col2*/) override {}
  } cells;
  ui::qt::SetAccessibleCells(table, cells);
  ui::qt::ClaimAccessibleInterface(table);
  QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&table);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->actionInterface(), nullptr);
  EXPECT_TRUE(own->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
  EXPECT_EQ(own->tableInterface()->selectedCellCount(), 1);
  EXPECT_TRUE(own->tableInterface()->cellAt(1, 0)->state().selected);
  // Claiming again keeps it.
  ui::qt::ClaimAccessibleInterface(table);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&table), own);
  ui::qt::ForgetAccessibleCells(cells);
}

}  // namespace
