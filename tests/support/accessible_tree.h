#pragma once
// The windows as an assistive technology sees them: found and driven through Qt's accessibility
// interfaces only, by the names and control names the interfaces report, as a screen reader (or a
// tool speaking AT-SPI) does. No widget is touched directly.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimerEvent>
#include <functional>
#include <utility>
#include <vector>

namespace test_support {

// The first interface under `root` (depth first, `root` included) that `match` accepts.
inline QAccessibleInterface* FindAccessible(QAccessibleInterface* root,
                                            const std::function<bool(QAccessibleInterface&)>& match,
                                            int depth = 0) {
  if (root == nullptr || !root->isValid() || depth > 40) return nullptr;
  if (match(*root)) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = FindAccessible(root->child(i), match, depth + 1)) return found;
  }
  return nullptr;
}

// The control described by its control name under `root`.
inline QAccessibleInterface* FindControl(QAccessibleInterface* root, const QString& controlName) {
  return FindAccessible(
      root, [&](QAccessibleInterface& i) { return i.text(QAccessible::Description) == controlName; });
}

// A button (or another control) by what a screen reader reads out: its role and name.
inline QAccessibleInterface* FindNamed(QAccessibleInterface* root, QAccessible::Role role,
                                       const QString& name) {
  return FindAccessible(root, [&](QAccessibleInterface& i) {
    return i.role() == role && i.text(QAccessible::Name) == name && !i.state().invisible;
  });
}

// The application's top-level windows that are shown, as the accessibility tree lists them.
inline std::vector<QAccessibleInterface*> ShownWindows() {
  std::vector<QAccessibleInterface*> windows;
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  for (int i = 0; app != nullptr && i < app->childCount(); ++i) {
    QAccessibleInterface* w = app->child(i);
    if (w != nullptr && w->isValid() && !w->state().invisible) windows.push_back(w);
  }
  return windows;
}

// The shown window of a form, by the form's name (its description).
inline QAccessibleInterface* FormWindow(const QString& formName) {
  for (QAccessibleInterface* w : ShownWindows()) {
    if (w->text(QAccessible::Description) == formName) return w;
  }
  return nullptr;
}

// Replaces the whole text of a field, as a screen reader's "set text" does.
inline void SetTextOf(QAccessibleInterface& field, const QString& text) {
  QAccessibleEditableTextInterface* edit = field.editableTextInterface();
  QAccessibleTextInterface* shown = field.textInterface();
  if (edit != nullptr && shown != nullptr) edit->replaceText(0, shown->characterCount(), text);
}

inline QString TextOf(QAccessibleInterface& field) {
  QAccessibleTextInterface* shown = field.textInterface();
  return shown != nullptr ? shown->text(0, shown->characterCount()) : field.text(QAccessible::Value);
}

inline bool Act(QAccessibleInterface& target, const QString& action) {
  QAccessibleActionInterface* actions = target.actionInterface();
  if (actions == nullptr || !actions->actionNames().contains(action)) return false;
  actions->doAction(action);
  return true;
}

inline bool Focus(QAccessibleInterface& target) {
  return Act(target, QAccessibleActionInterface::setFocusAction());
}
inline bool Press(QAccessibleInterface& target) {
  return Act(target, QAccessibleActionInterface::pressAction());
}

// Lets the event loop run until `done` holds (a button's press is animated, a command runs from the
// queue), for at most `ms` milliseconds; whether it came to hold.
inline bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs `action` on the first shown window that `match` accepts, from inside the event loop that
// shows it (a modal dialog's or a message box's), looking every few milliseconds.
class WhenWindowShows : public QObject {
 public:
  WhenWindowShows(std::function<bool(QAccessibleInterface&)> match,
                  std::function<void(QAccessibleInterface&)> action)
      : match_(std::move(match)), action_(std::move(action)) {
    timer_ = startTimer(10);
  }
  bool Fired() const { return fired_; }

 protected:
  void timerEvent(QTimerEvent* /*event*/) override {
    if (fired_) return;
    for (QAccessibleInterface* w : ShownWindows()) {
      if (!match_(*w)) continue;
      fired_ = true;
      killTimer(timer_);
      action_(*w);
      return;
    }
  }

 private:
  std::function<bool(QAccessibleInterface&)> match_;
  std::function<void(QAccessibleInterface&)> action_;
  int timer_ = 0;
  bool fired_ = false;
};

}  // namespace test_support
