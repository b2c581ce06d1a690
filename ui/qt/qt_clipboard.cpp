#include "ui/qt/qt_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace ui::qt {
namespace {

QByteArray ToQt(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class QtClipboard : public Clipboard {
 public:
  void Clear() override { QGuiApplication::clipboard()->clear(); }

  void SetData(const std::vector<ClipboardFormat>& formats) override {
    auto mime = std::make_unique<QMimeData>();
    for (const ClipboardFormat& f : formats) {
      if (f.mimeType == kMimeText) {
        // As a text, so the platform also offers it in its own text formats.
        mime->setText(QString::fromUtf8(ToQt(f.bytes)));
      } else {
        mime->setData(QString::fromStdString(f.mimeType), ToQt(f.bytes));
      }
    }
    // The clipboard takes the data object over.
    QGuiApplication::clipboard()->setMimeData(mime.release());
  }

  void SetText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }

  std::vector<std::string> Formats() const override {
    std::vector<std::string> out;
    if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData()) {
      for (const QString& f : mime->formats()) out.push_back(f.toStdString());
    }
    return out;
  }

  std::optional<std::vector<uint8_t>> Data(const std::string& mimeType) const override {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromStdString(mimeType);
    if (mime == nullptr || !mime->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = mime->data(type);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }

  std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
};

}  // namespace

std::unique_ptr<Clipboard> CreateClipboard() {
  return std::make_unique<QtClipboard>();
}

}  // namespace ui::qt
