#include "ui/qt/text_outlines.h"

#include <QFont>
#include <QImage>
#include <algorithm>
#include <system_error>

namespace ui::qt {
namespace {

// Qt's own limit: glyphs of more pixels are not cached.
constexpr int kMaxCachedGlyphPixels = 64;

int MaxCachedGlyphPixels() {
  static const int pixels = [] {
    const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
    return set != 0 ? set : kMaxCachedGlyphPixels;
  }();
  return pixels;
}

QPainterPath MakeOutline(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
                         const QString& text) {
  // The font resolved as a painter on the picture resolves it.
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(dotsPerMetreX);
  device.setDotsPerMeterY(dotsPerMetreY);
  QFont font(family);
  font.setPointSizeF(points);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addText(QPointF(0, 0), QFont(font, &device), text);
  return path;
}

// A painter keeps what it made of a path in the path's shared data, unguarded: a path filled on
// several threads at once must be a copy of its own on each (setting an element detaches it).
QPainterPath OwnCopy(const QPainterPath& path) {
  QPainterPath copy = path;
  if (!copy.isEmpty()) copy.setElementPositionAt(0, copy.elementAt(0).x, copy.elementAt(0).y);
  return copy;
}

}  // namespace

bool PaintedAsOutline(double pixelSize) {
  const double most = MaxCachedGlyphPixels();
  return pixelSize * pixelSize >= most * most;
}

TextOutlines::~TextOutlines() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

QPainterPath TextOutlines::Outline(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
                                   const QString& text) {
  Key key{family, points, dotsPerMetreX, dotsPerMetreY, text};
  std::unique_lock<std::mutex> lock(mutex_);
  auto made = made_.find(key);
  if (made != made_.end()) return OwnCopy(made->second);
  if (std::find(wanted_.begin(), wanted_.end(), key) == wanted_.end()) wanted_.push_back(key);
  if (!worker_.joinable()) {
    try {
      worker_ = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
      // No thread to be had: made here, as Qt would have made it.
      wanted_.erase(std::find(wanted_.begin(), wanted_.end(), key));
      lock.unlock();
      return MakeOutline(family, points, dotsPerMetreX, dotsPerMetreY, text);
    }
  }
  changed_.notify_all();
  changed_.wait(lock, [&] { return (made = made_.find(key)) != made_.end(); });
  return OwnCopy(made->second);
}

void TextOutlines::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stop_ || !wanted_.empty(); });
    if (stop_) return;
    const Key key = wanted_.front();
    wanted_.erase(wanted_.begin());
    lock.unlock();
    QPainterPath path = std::apply(MakeOutline, key);
    lock.lock();
    made_.emplace(key, std::move(path));
    changed_.notify_all();
  }
}

}  // namespace ui::qt
