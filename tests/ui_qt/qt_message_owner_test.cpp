// Where the Qt platform's message boxes open: over the window they belong to, not at the screen's
// centre, also when no window is active (a dialog has just closed).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "tests/support/qt_app.h"
#include "ui/controls.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_platform.h"

namespace {

class Window : public ui::Form {
 public:
  Window(ui::Platform& platform, std::string name, double left, double top)
      : Form(platform, std::move(name)) {
    Move(left, top, 4500, 3000);
    cmdOK.Move(240, 240, 1200, 400);
  }
  ui::CommandButton cmdOK{*this, "cmdOK"};
};

// Where the next message box stands and whose it is, read once it is shown; then it is answered.
struct BoxSeen {
  QWidget* owner = nullptr;
  QPoint centre;
};

class BoxWatcher : public QObject {
 public:
  explicit BoxWatcher(BoxSeen& seen) : seen_(seen) { qApp->installEventFilter(this); }
  ~BoxWatcher() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Paint && !fired_) {
      fired_ = true;
      QMetaObject::invokeMethod(
          box,
          [this, box] {
            seen_.owner = box->parentWidget();
            seen_.centre = box->frameGeometry().center();
            box->buttons().front()->click();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  BoxSeen& seen_;
  bool fired_ = false;
};

BoxSeen AskThrough(ui::qt::QtPlatform& platform) {
  BoxSeen seen;
  BoxWatcher watcher(seen);
  platform.MsgBox("ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー");
  return seen;
}

TEST(QtMessageBoxOwner, TheBoxOpensCentredOverTheWindowShownLastThatIsStillShown) {
  test_support::QtApp();
  ui::qt::QtPlatform platform;
  // Away from the screen's centre, so that a box placed there would miss it.
  Window main(platform, "frmMain", 0, 0);
  Window dialog(platform, "frmDialog", 4800, 1500);
  main.Show();
  QApplication::processEvents();
  QWidget* mainTop = platform.WindowOf(main)->TopWidget();

  BoxSeen seen = AskThrough(platform);
  EXPECT_EQ(seen.owner, mainTop);
  EXPECT_LE((seen.centre - mainTop->frameGeometry().center()).manhattanLength(), 4);

  dialog.Show();
  QApplication::processEvents();
  QWidget* dialogTop = platform.WindowOf(dialog)->TopWidget();
  seen = AskThrough(platform);
  EXPECT_EQ(seen.owner, dialogTop);
  EXPECT_LE((seen.centre - dialogTop->frameGeometry().center()).manhattanLength(), 4);

  // The dialog closes and leaves nothing active: the box belongs to the main window again.
  dialog.Hide();
  QApplication::setActiveWindow(nullptr);
  QApplication::processEvents();
  seen = AskThrough(platform);
  EXPECT_EQ(seen.owner, mainTop);
  EXPECT_LE((seen.centre - mainTop->frameGeometry().center()).manhattanLength(), 4);

  // With no form shown there is no owner, and the box still opens and answers.
  main.Hide();
  QApplication::processEvents();
  seen = AskThrough(platform);
  EXPECT_EQ(seen.owner, nullptr);
}

}  // namespace
