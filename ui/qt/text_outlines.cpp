#include "ui/qt/text_outlines.h"

#include <QFont>
#include <QImage>
#include <algorithm>
#include <system_error>

namespace ui::qt {
namespace {

// Qt's own limit: glyphs of more pixels are not cached.
constexpr int kMaxCachedGlyphPixels = 64;
// Threads that make outlines: each loads the fonts anew, and a chart has few large texts.
constexpr size_t kMaxWorkers = 4;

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
  for (std::thread& worker : workers_) worker.join();
}

bool TextOutlines::Want(const Key& key) {
  const auto has = [&](const std::vector<Key>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  if (made_.count(key) != 0 || has(wanted_) || has(making_)) return true;
  wanted_.push_back(key);
  if (idle_ < wanted_.size() && workers_.size() < kMaxWorkers) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      if (workers_.empty()) {
        wanted_.pop_back();
        return false;
      }
    }
  }
  changed_.notify_all();
  return true;
}

void TextOutlines::Prepare(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
                           const QString& text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Want(Key{family, points, dotsPerMetreX, dotsPerMetreY, text});
}

QPainterPath TextOutlines::Outline(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
                                   const QString& text) {
  const Key key{family, points, dotsPerMetreX, dotsPerMetreY, text};
  std::unique_lock<std::mutex> lock(mutex_);
  auto made = made_.find(key);
  if (made == made_.end()) {
    if (!Want(key)) {
      // No thread to be had: made here, as Qt would have made it.
      lock.unlock();
      return MakeOutline(family, points, dotsPerMetreX, dotsPerMetreY, text);
    }
    changed_.wait(lock, [&] { return (made = made_.find(key)) != made_.end(); });
  }
  return OwnCopy(made->second);
}

void TextOutlines::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    changed_.wait(lock, [&] { return stop_ || !wanted_.empty(); });
    --idle_;
    if (stop_) return;
    const Key key = wanted_.front();
    wanted_.erase(wanted_.begin());
    making_.push_back(key);
    lock.unlock();
    QPainterPath path = std::apply(MakeOutline, key);
    lock.lock();
    made_.emplace(key, std::move(path));
    making_.erase(std::find(making_.begin(), making_.end(), key));
    changed_.notify_all();
  }
}

}  // namespace ui::qt
