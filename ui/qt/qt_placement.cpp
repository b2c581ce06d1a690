// Where the Qt platform keeps the windows' places between runs: the user's settings file of the
// program (QSettings: $XDG_CONFIG_HOME/zorvex/rondax.conf), never a document or defaults file.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {
namespace {

// A smaller remembered window is taken for a damaged file.
constexpr int kSmallestSide = 48;

QSettings ProgramSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("zorvex"), QCoreApplication::applicationName());
}

// A rectangle whose top strip (where the title bar is) lies on no screen any more, as after a
// monitor was unplugged, is moved onto the primary screen; none is larger than its screen.
QRect OnAScreen(QRect r) {
  const QRect top(r.left(), r.top(), r.width(), std::min(r.height(), 32));
  const QScreen* home = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect seen = screen->availableGeometry().intersected(top);
    if (seen.width() >= 64 && seen.height() >= 16) {
      home = screen;
      break;
    }
  }
  if (home == nullptr) return r;
  const QRect area = home->availableGeometry();
  r.setSize(r.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
  return r;
}

}  // namespace

std::optional<Placement> QtPlatform::RememberedPlacement(const std::string& key) {
  if (!remembersPlacements_) return std::nullopt;
  QSettings settings = ProgramSettings();
  settings.beginGroup(ToQString(key));
  bool ok[4] = {};
  const QRect saved(settings.value("x").toInt(&ok[0]), settings.value("y").toInt(&ok[1]),
                    settings.value("width").toInt(&ok[2]), settings.value("height").toInt(&ok[3]));
  if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) return std::nullopt;
  if (saved.width() < kSmallestSide || saved.height() < kSmallestSide) return std::nullopt;
  const QRect r = OnAScreen(saved);
  const double tx = ScreenTwipsPerPixelX();
  const double ty = ScreenTwipsPerPixelY();
  return Placement{r.left() * tx, r.top() * ty, r.width() * tx, r.height() * ty};
}

void QtPlatform::RememberPlacement(const std::string& key, const Placement& placement) {
  if (!remembersPlacements_) return;
  const double tx = ScreenTwipsPerPixelX();
  const double ty = ScreenTwipsPerPixelY();
  QSettings settings = ProgramSettings();
  settings.beginGroup(ToQString(key));
  settings.setValue("x", static_cast<int>(std::lround(placement.left / tx)));
  settings.setValue("y", static_cast<int>(std::lround(placement.top / ty)));
  settings.setValue("width", static_cast<int>(std::lround(placement.width / tx)));
  settings.setValue("height", static_cast<int>(std::lround(placement.height / ty)));
  settings.endGroup();
  // A settings file that cannot be written only means the next run opens at the usual place.
  settings.sync();
}

}  // namespace ui::qt
