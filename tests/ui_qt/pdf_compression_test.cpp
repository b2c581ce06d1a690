// Qt compresses through zlib's plain entry point; inside a FastPdfCompression scope it compresses at
// the fast level, outside it at the level asked for, byte for byte as zlib itself would.
#include "ui/qt/pdf_compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <thread>

namespace {

// A page's drawing: long runs of coordinates, as a chart's traces write them.
QByteArray PageLikeText() {
  QByteArray text;
  for (int i = 0; i < 20000; ++i)
    text += QByteArray::number(1000 + (i * 37) % 5000) + ' ' + QByteArray::number(2000 + (i * 53) % 3000) +
            " l\n";
  return text;
}

// What zlib writes for data at level (a zlib stream, as qCompress writes after its length).
QByteArray ZlibAt(const QByteArray& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  QByteArray out(static_cast<qsizetype>(size), '\0');
  EXPECT_EQ(
      compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                static_cast<uLong>(data.size()), level),
      Z_OK);
  out.resize(static_cast<qsizetype>(size));
  return out;
}

// qCompress's stream without the four bytes of length it puts in front.
QByteArray QtCompressed(const QByteArray& data, int level) {
  return qCompress(data, level).mid(4);
}

TEST(FastPdfCompression, InsideTheScopeQtCompressesAtTheFastLevelAndOutsideAtTheLevelAsked) {
  const QByteArray text = PageLikeText();
  const QByteArray asAsked = ZlibAt(text, 6);
  const QByteArray fast = ZlibAt(text, ui::qt::kFastPdfLevel);
  ASSERT_NE(asAsked, fast);
  EXPECT_EQ(QtCompressed(text, 6), asAsked);
  {
    const ui::qt::FastPdfCompression scope;
    EXPECT_EQ(QtCompressed(text, 6), fast);
    {
      const ui::qt::FastPdfCompression inner;
      EXPECT_EQ(QtCompressed(text, 6), fast);
    }
    EXPECT_EQ(QtCompressed(text, 6), fast);
    // Another thread is not in the scope.
    QByteArray there;
    std::thread([&] { there = QtCompressed(text, 6); }).join();
    EXPECT_EQ(there, asAsked);
  }
  EXPECT_EQ(QtCompressed(text, 6), asAsked);
  EXPECT_EQ(qUncompress(qCompress(text, 6)), text);
}

}  // namespace
