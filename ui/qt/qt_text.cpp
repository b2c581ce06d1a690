#include "ui/qt/qt_text.h"

#include <QRegularExpression>

#include "base/utf8_index.h"

namespace ui::qt {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
  return text.toStdString();
}

QString ToQPlainText(const std::string& text) {
  QString s = ToQString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::string FromQPlainText(const QString& text) {
  QString s = text;
  s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQString(s);
}

namespace {

// Walks the model text, counting model characters and Qt units side by side, until `stop` says so.
template <typename Stop>
void Walk(const std::string& text, bool plainText, Stop stop) {
  int model = 0;
  int qt = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (stop(model, qt)) return;
    size_t length = 1;
    const char32_t c = base::Utf8DecodeAt(text, i, &length);
    if (plainText && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      model += 2;
      qt += 1;
      i += 2;
      continue;
    }
    model += 1;
    qt += c >= 0x10000 ? 2 : 1;
    i += length;
  }
  stop(model, qt);
}

}  // namespace

int QtPosition(const std::string& modelText, int modelIndex, bool plainText) {
  int result = 0;
  Walk(modelText, plainText, [&](int model, int qt) {
    result = qt;
    return model >= modelIndex;
  });
  return result;
}

int ModelPosition(const std::string& modelText, int qtPosition, bool plainText) {
  int result = 0;
  Walk(modelText, plainText, [&](int model, int qt) {
    result = model;
    return qt >= qtPosition;
  });
  return result;
}

QColor QColorFromBgr(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QString WithoutMnemonic(const QString& caption) {
  QString s = caption;
  s.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return s;
}

QString PlainCaption(const QString& caption) {
  QString s = caption;
  s.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return s;
}

}  // namespace ui::qt
