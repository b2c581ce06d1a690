// The message boxes of the Qt platform: the classic flags give the buttons (with Japanese texts),
// the icon and the default button; the box answers with the classic answer codes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "ui/message_box.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {
namespace {

QMessageBox::Icon IconOf(int flags) {
  switch (flags & kMbIconMask) {
    case kMbIconStop:
      return QMessageBox::Critical;
    case kMbIconQuestion:
      return QMessageBox::Question;
    case kMbIconExclamation:
      return QMessageBox::Warning;
    case kMbIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::ButtonRole RoleOf(int answer) {
  switch (answer) {
    case kIdOk:
    case kIdYes:
    case kIdRetry:
      return QMessageBox::AcceptRole;
    case kIdCancel:
    case kIdAbort:
      return QMessageBox::RejectRole;
    case kIdNo:
      return QMessageBox::NoRole;
    default:
      return QMessageBox::ActionRole;
  }
}

}  // namespace

int QtPlatform::MsgBox(const std::string& text, int flags, const std::string& title) {
  std::string shownTitle = title.empty() ? DefaultTitle() : title;
  if (shownTitle.empty()) shownTitle = FromQString(QApplication::applicationName());

  // A box with an owner opens centred over it (and stays above it), not at the screen's centre.
  QMessageBox box(IconOf(flags), ToQString(shownTitle), ToQPlainText(text), QMessageBox::NoButton,
                  MessageOwner());
  box.setObjectName(QStringLiteral("msgbox"));
  box.setTextFormat(Qt::PlainText);
  std::map<QAbstractButton*, int> answers;
  const int defaultAnswer = MsgBoxDefaultAnswer(flags);
  const int escapeAnswer = MsgBoxEscapeAnswer(flags);
  for (int answer : MsgBoxAnswers(flags)) {
    QPushButton* button = box.addButton(ToQString(MsgBoxButtonText(answer)), RoleOf(answer));
    button->setObjectName(QStringLiteral("answer%1").arg(answer));
    answers[button] = answer;
    if (answer == defaultAnswer) box.setDefaultButton(button);
    if (answer == escapeAnswer) box.setEscapeButton(button);
  }
  // The arrow over the box, even while a command shows the hourglass.
  const bool waiting = pointer_ == kPointerHourglass;
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (waiting) QApplication::restoreOverrideCursor();
  const auto it = answers.find(box.clickedButton());
  if (it != answers.end()) return it->second;
  return escapeAnswer != 0 ? escapeAnswer : defaultAnswer;
}

}  // namespace ui::qt
