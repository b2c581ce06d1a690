// The Qt binding offscreen: real widgets, real key and mouse events, the model's events.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/qt_app.h"
#include "ui/controls.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_platform.h"

namespace {

using Log = std::vector<std::string>;

class Dialog : public ui::Form {
 public:
  explicit Dialog(ui::Platform& platform, std::string name = "frmDialog") : Form(platform, std::move(name)) {
    SetCaption("入力テスト");
    Move(600, 600, 5000, 3000);
    SetBorderStyle(ui::BorderStyle::kFixedDialog);
    lblA.SetCaption("値(&V)：");
    lblA.Move(120, 120, 1500, 300);
    txtA.Move(1700, 120, 2000, 360);
    txtB.Move(1700, 600, 2000, 360);
    cmdOK.Move(1700, 1200, 900, 400);
    cmdOK.SetCaption("OK");
    cmdCancel.Move(2700, 1200, 900, 400);
    cmdCancel.SetCaption("ｷｬﾝｾﾙ");
    for (ui::Control* c : Controls()) {
      c->OnGotFocus = [this, c] { log.push_back(c->Name() + ".Got"); };
      c->OnLostFocus = [this, c] { log.push_back(c->Name() + ".Lost"); };
    }
    txtA.OnChange = [this] { log.push_back("txtA.Change " + txtA.Text()); };
    cmdOK.OnClick = [this] {
      log.push_back("cmdOK.Click");
      Hide();
    };
    cmdCancel.OnClick = [this] {
      log.push_back("cmdCancel.Click");
      Hide();
    };
  }
  Log TakeLog() {
    Log out;
    out.swap(log);
    return out;
  }
  ui::Label lblA{*this, "lblA"};
  ui::TextBox txtA{*this, "txtA"};
  ui::TextBox txtB{*this, "txtB"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::MenuItem mnuRun{*this, "mnuRun", "実行(&R)"};
  Log log;
};

// Runs `action` once the next event loop (a modal form's, a message box's) is running.
void WhenLoopRuns(std::function<void()> action) {
  QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Runs `action` with the next message box once its own event loop runs: a filter on the application
// sees the box's first paint, which that loop delivers, and queues the action behind it. (Events
// posted before may be delivered while the box is still being shown, before the loop that a click
// could end has started.)
class MessageBoxWatcher : public QObject {
 public:
  explicit MessageBoxWatcher(std::function<void(QMessageBox&)> action) : action_(std::move(action)) {
    qApp->installEventFilter(this);
  }
  ~MessageBoxWatcher() override { qApp->removeEventFilter(this); }
  bool Fired() const { return fired_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Paint && !fired_) {
      fired_ = true;
      QMetaObject::invokeMethod(
          box, [this, box] { action_(*box); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void(QMessageBox&)> action_;
  bool fired_ = false;
};

class QtForms : public ::testing::Test {
 protected:
  void SetUp() override { test_support::QtApp(); }
  void ShowDialog() {
    dialog.Show();
    QWidget* top = platform.WindowOf(dialog)->TopWidget();
    top->activateWindow();
    QApplication::processEvents();
    dialog.TakeLog();
  }
  QWidget* W(const ui::Control& c) { return platform.WidgetOf(c); }

  ui::qt::QtPlatform platform;
  Dialog dialog{platform};
};

TEST_F(QtForms, WidgetsCarryTheControlNamesAndCaptions) {
  ShowDialog();
  QWidget* top = platform.WindowOf(dialog)->TopWidget();
  EXPECT_EQ(top->objectName(), "frmDialog");
  EXPECT_EQ(top->windowTitle(), "入力テスト");
  auto* ok = top->findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok, W(dialog.cmdOK));
  EXPECT_EQ(ok->accessibleDescription(), "cmdOK");
  EXPECT_EQ(ok->accessibleName(), "OK");
  EXPECT_FALSE(ok->autoDefault());
  auto* edit = top->findChild<QLineEdit*>("txtA");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->accessibleName(), "値(V)：");  // named by the label before it
  // 15 twips to the pixel at 96 dpi.
  EXPECT_EQ(edit->geometry(), QRect(1700 / 15, 120 / 15, 2000 / 15, 360 / 15));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(dialog.ActiveControl(), &dialog.txtA);
}

TEST_F(QtForms, TypingReachesTheModelAndTheModelReachesTheWidget) {
  ShowDialog();
  auto* edit = static_cast<QLineEdit*>(W(dialog.txtA));
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(dialog.txtA.Text(), "ab");
  EXPECT_EQ(dialog.txtA.SelStart(), 2);
  EXPECT_EQ(dialog.TakeLog(), (Log{"txtA.Change a", "txtA.Change ab"}));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(dialog.txtA.Text(), "a");
  // KeyPress may swallow or change a character.
  dialog.txtA.OnKeyPress = [](int& key) {
    if (key == 'x') key = 0;
    if (key == 'y') key = 'Y';
  };
  QTest::keyClicks(edit, "xyz");
  EXPECT_EQ(dialog.txtA.Text(), "aYz");
  EXPECT_EQ(edit->text(), "aYz");
  // Code sets the text and the selection; the widget shows them.
  dialog.txtA.SetText("C:\\DATA\\");
  dialog.txtA.SetSelStart(10000);
  EXPECT_EQ(edit->text(), "C:\\DATA\\");
  EXPECT_EQ(edit->cursorPosition(), 8);
  dialog.txtA.SetSelStart(2);
  dialog.txtA.SetSelLength(4);
  EXPECT_EQ(edit->selectedText(), "\\DAT");
  // The user's caret moves reach the model.
  QTest::keyClick(edit, Qt::Key_End);
  EXPECT_EQ(dialog.txtA.SelStart(), 8);
  EXPECT_EQ(dialog.txtA.SelLength(), 0);
}

TEST_F(QtForms, EnterAndEscapeGoToTheFormsHandlersOnly) {
  ShowDialog();
  std::vector<int> keys;
  dialog.txtA.OnKeyPress = [&](int& key) {
    keys.push_back(key);
    if (key == ui::kKeyReturn) {
      key = 0;
      dialog.txtB.SetFocus();
    }
  };
  dialog.txtB.OnKeyPress = [&](int& key) {
    if (key == ui::kKeyEscape) {
      dialog.txtB.SetText("stored");
      dialog.cmdCancel.SetFocus();
    }
  };
  QTest::keyClick(W(dialog.txtA), Qt::Key_Return);
  EXPECT_EQ(keys, (std::vector<int>{ui::kKeyReturn}));
  EXPECT_EQ(dialog.ActiveControl(), &dialog.txtB);
  EXPECT_TRUE(W(dialog.txtB)->hasFocus());
  QTest::keyClick(W(dialog.txtB), Qt::Key_Escape);
  EXPECT_EQ(dialog.txtB.Text(), "stored");
  EXPECT_TRUE(W(dialog.cmdCancel)->hasFocus());
  EXPECT_TRUE(dialog.Visible());  // Escape does not close the window
  // Enter on a focused button presses it.
  QTest::keyClick(W(dialog.cmdCancel), Qt::Key_Return);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(dialog.TakeLog().back(), "cmdCancel.Click");
}

TEST_F(QtForms, TabFollowsTheModelsTabOrder) {
  dialog.cmdCancel.SetTabIndex(0);  // before everything else
  ShowDialog();
  EXPECT_TRUE(W(dialog.cmdCancel)->hasFocus());
  QTest::keyClick(W(dialog.cmdCancel), Qt::Key_Tab);
  EXPECT_TRUE(W(dialog.txtA)->hasFocus());
  QTest::keyClick(W(dialog.txtA), Qt::Key_Tab);
  QTest::keyClick(W(dialog.txtB), Qt::Key_Tab);
  EXPECT_TRUE(W(dialog.cmdOK)->hasFocus());
  QTest::keyClick(W(dialog.cmdOK), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(dialog.ActiveControl(), &dialog.txtB);
  EXPECT_EQ(dialog.TakeLog(), (Log{"cmdCancel.Lost", "txtA.Got", "txtA.Lost", "txtB.Got", "txtB.Lost",
                                   "cmdOK.Got", "cmdOK.Lost", "txtB.Got"}));
}

TEST_F(QtForms, AClickOnAnotherFieldRunsTheCheckAndARefusalKeepsFocusAndDropsTheClick) {
  ShowDialog();
  dialog.txtA.OnLostFocus = [&] {
    dialog.log.push_back("txtA.Lost");
    if (dialog.txtA.Text() != "ok") {
      platform.MsgBox("入力パラメータが不正です。", 48, "入力エラー");
      dialog.txtA.SetFocus();
    }
  };
  QString boxText;
  MessageBoxWatcher watcher([&](QMessageBox& box) {
    boxText = box.text();
    box.findChild<QPushButton*>("answer1")->click();
  });
  QTest::mouseClick(W(dialog.cmdOK), Qt::LeftButton);
  EXPECT_EQ(boxText, "入力パラメータが不正です。");
  EXPECT_EQ(dialog.TakeLog(), (Log{"txtA.Lost", "txtA.Got"}));  // no cmdOK.Got, no Click
  EXPECT_TRUE(dialog.Visible());
  QApplication::processEvents();
  // The widget with the window's focus (offscreen, no window manager gives the window back its
  // activation after the box).
  QWidget* top = platform.WindowOf(dialog)->TopWidget();
  EXPECT_EQ(top->focusWidget(), W(dialog.txtA));

  dialog.txtA.SetText("ok");
  dialog.TakeLog();
  QTest::mouseClick(W(dialog.txtB), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(dialog.TakeLog(), (Log{"txtA.Lost", "txtB.Got"}));
  EXPECT_EQ(top->focusWidget(), W(dialog.txtB));
}

TEST_F(QtForms, ModalShowReturnsWhenTheFormHides) {
  WhenLoopRuns([&] {
    EXPECT_TRUE(platform.WindowOf(dialog)->TopWidget()->isVisible());
    EXPECT_TRUE(platform.WindowOf(dialog)->TopWidget()->isModal());
    QTest::keyClicks(W(dialog.txtA), "42");
    QTest::mouseClick(W(dialog.cmdOK), Qt::LeftButton);
  });
  dialog.Show(ui::kModal);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(platform.WindowOf(dialog)->TopWidget()->isVisible());
  EXPECT_EQ(dialog.txtA.Text(), "42");
  EXPECT_EQ(dialog.TakeLog().back(), "cmdOK.Click");
}

TEST_F(QtForms, ClosingTheWindowAsksQueryUnloadWhichMayRefuse) {
  std::vector<int> modes;
  bool refuse = true;
  dialog.OnQueryUnload = [&](bool& cancel, int mode) {
    modes.push_back(mode);
    cancel = refuse;
  };
  ShowDialog();
  QWidget* top = platform.WindowOf(dialog)->TopWidget();
  top->close();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_TRUE(top->isVisible());
  refuse = false;
  top->close();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(modes, (std::vector<int>{ui::kUnloadUserClose, ui::kUnloadUserClose}));
  EXPECT_FALSE(platform.QuitRequested());  // tests keep the application running
}

TEST_F(QtForms, MenuCommandsReachTheModel) {
  ShowDialog();
  int runs = 0;
  dialog.mnuRun.OnClick = [&] { ++runs; };
  QAction* action = platform.WindowOf(dialog)->ActionFor(dialog.mnuRun);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "実行(&R)");
  action->trigger();
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  dialog.mnuRun.SetEnabled(false);
  EXPECT_FALSE(action->isEnabled());
}

TEST(QtMessageBox, FlagsGiveJapaneseButtonsIconAndDefaultAndTheAnswerComesBack) {
  test_support::QtApp();
  ui::qt::QtPlatform platform;
  platform.SetDefaultTitle("Bincvt");
  QStringList buttons;
  QString defaultText;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  auto first = std::make_unique<MessageBoxWatcher>([&](QMessageBox& box) {
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
    defaultText = box.defaultButton()->text();
    title = box.windowTitle();
    icon = box.icon();
    box.findChild<QPushButton*>("answer2")->click();
  });
  EXPECT_EQ(platform.MsgBox("このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", 49 + 256, ""),
            ui::kIdCancel);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"OK", "キャンセル"}));
  EXPECT_EQ(defaultText, "キャンセル");
  EXPECT_EQ(title, "Bincvt");
  EXPECT_EQ(icon, QMessageBox::Warning);
  first.reset();

  MessageBoxWatcher second([&](QMessageBox& box) {
    buttons.clear();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
    QTest::keyClick(&box, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(platform.MsgBox("再試行?", 5 + 16, "t"), ui::kIdRetry);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"キャンセル", "再試行"}));
}

class GridForm : public ui::Form {
 public:
  explicit GridForm(ui::Platform& platform) : Form(platform, "frmData") {
    Move(0, 0, 8000, 5000);
    grdDflist.Move(120, 120, 7000, 4000);
    grdDflist.SetRows(20);
    grdDflist.SetCols(4);
    for (int c = 0; c < 4; ++c) grdDflist.SetColWidth(c, 1500);
    grdDflist.SetTextMatrix(0, 0, "No");
    grdDflist.SetTextMatrix(0, 1, "ﾌｧｲﾙ名");
    grdDflist.SetTextMatrix(2, 1, "A.PDT");
  }
  ui::Grid grdDflist{*this, "grdDflist"};
};

TEST(QtGrid, FixedCellsAreHeadersAndClicksMoveTheModelsCurrentCell) {
  test_support::QtApp();
  ui::qt::QtPlatform platform;
  GridForm form(platform);
  form.Show();
  QApplication::processEvents();
  auto* table = qobject_cast<QTableWidget*>(platform.WidgetOf(form.grdDflist));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 19);
  EXPECT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "ﾌｧｲﾙ名");
  EXPECT_EQ(table->item(1, 0)->text(), "A.PDT");
  int changes = 0;
  form.grdDflist.OnRowColChange = [&] { ++changes; };
  const QRect cell = table->visualItemRect(table->item(3, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form.grdDflist.Row(), 4);
  EXPECT_EQ(form.grdDflist.Col(), 2);
  EXPECT_EQ(changes, 1);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(form.grdDflist.Row(), 5);
  // Cells set later show after the grid's rebuild.
  form.grdDflist.SetTextMatrix(5, 3, "0.50");
  QApplication::processEvents();
  EXPECT_EQ(table->item(4, 2)->text(), "0.50");
}

}  // namespace
