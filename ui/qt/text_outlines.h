#pragma once
// Outlines of texts too large for Qt's glyph cache, made on a thread of their own. Qt fills such
// texts as outlines that FreeType loads from the face it shares with the smaller sizes on the
// thread, and that load keeps the sub-pixel shift of the last small glyph rendered there: a large
// title came out shifted by a fraction of a pixel according to what the thread had painted
// before, so a picture painted band by band varied with which thread took which band. A thread
// that only lays out texts and loads outlines never shifts them.
#include <QPainterPath>
#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace ui::qt {

// Whether Qt paints a font of this many pixels as outlines instead of from its glyph cache
// (larger than 64 pixels unless QT_MAX_CACHED_GLYPH_SIZE says otherwise).
bool PaintedAsOutline(double pixelSize);

class TextOutlines {
 public:
  TextOutlines() = default;
  ~TextOutlines();
  TextOutlines(const TextOutlines&) = delete;
  TextOutlines& operator=(const TextOutlines&) = delete;

  // The outline of one line of text in the named face and size, resolved at the device's
  // resolution (dots per metre as a QImage has them), its origin at the start of the baseline.
  // Safe to call from several threads; each text is made once.
  QPainterPath Outline(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
                       const QString& text);
  // Starts making an outline that will be asked for, so that it is ready by then.
  void Prepare(const QString& family, double points, int dotsPerMetreX, int dotsPerMetreY,
               const QString& text);

 private:
  using Key = std::tuple<QString, double, int, int, QString>;
  // Queues the text unless it is made, queued or being made; the lock must be held. False when no
  // thread could be had to make it.
  bool Want(const Key& key);
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Key, QPainterPath> made_;
  std::vector<Key> wanted_;
  std::vector<Key> making_;
  bool stop_ = false;
  size_t idle_ = 0;
  std::vector<std::thread> workers_;  // started as texts are wanted, a few at most
};

}  // namespace ui::qt
