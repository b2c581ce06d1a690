#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "tests/support/qt_app.h"
#include "ui/clipboard.h"
#include "ui/qt/qt_clipboard.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

class QtClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    clipboard_ = ui::qt::CreateClipboard();
    // A platform without a clipboard keeps nothing: there is nothing to test then.
    clipboard_->SetText("probe");
    if (clipboard_->Text() != "probe") GTEST_SKIP() << "this Qt platform has no clipboard";
  }

  std::unique_ptr<ui::Clipboard> clipboard_;
};

TEST_F(QtClipboardTest, OffersSeveralFormatsAtOnceByteForByte) {
  std::string wmf =
      std::string("\xD7\xCD\xC6\x9A\0\0", 6) + std::string(100, '\x80') + std::string("\0\xFF", 2);
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"110mm\" height=\"88mm\"/>";
  const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + std::string(40, '\0');
  clipboard_->SetData({{ui::kMimeWmf, Bytes(wmf)}, {ui::kMimeSvg, Bytes(svg)}, {ui::kMimePng, Bytes(png)}});

  EXPECT_EQ(clipboard_->Data(ui::kMimeWmf), Bytes(wmf));
  EXPECT_EQ(clipboard_->Data(ui::kMimeSvg), Bytes(svg));
  EXPECT_EQ(clipboard_->Data(ui::kMimePng), Bytes(png));
  EXPECT_EQ(clipboard_->Data("image/bmp"), std::nullopt);
  const std::vector<std::string> formats = clipboard_->Formats();
  for (const char* type : {ui::kMimeWmf, ui::kMimeSvg, ui::kMimePng}) {
    EXPECT_NE(std::find(formats.begin(), formats.end(), type), formats.end()) << type;
  }
  // What another program sees: Qt's own clipboard holds the same data.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->data("image/x-wmf").size(), static_cast<qsizetype>(wmf.size()));
  EXPECT_EQ(mime->data("image/png").size(), static_cast<qsizetype>(png.size()));

  // A new set replaces the whole old one, the text too.
  clipboard_->SetData({{ui::kMimeSvg, Bytes("<svg/>")}});
  EXPECT_EQ(clipboard_->Data(ui::kMimeWmf), std::nullopt);
  EXPECT_EQ(clipboard_->Data(ui::kMimeSvg), Bytes("<svg/>"));
  EXPECT_EQ(clipboard_->Data(ui::kMimePng), std::nullopt);
  EXPECT_EQ(clipboard_->Text(), "");
}

TEST_F(QtClipboardTest, TextRoundTripsAsUtf8AndClearEmpties) {
  const std::string text = "ｸﾞﾗﾌ全体 ①dB";
  clipboard_->SetText(text);
  EXPECT_EQ(clipboard_->Text(), text);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(text.c_str()));

  // Text among other formats is offered as a text as well.
  clipboard_->SetData({{ui::kMimeText, Bytes(text)}, {ui::kMimeSvg, Bytes("<svg/>")}});
  EXPECT_EQ(clipboard_->Text(), text);
  EXPECT_EQ(clipboard_->Data(ui::kMimeSvg), Bytes("<svg/>"));

  clipboard_->Clear();
  EXPECT_EQ(clipboard_->Text(), "");
  EXPECT_EQ(clipboard_->Data(ui::kMimeSvg), std::nullopt);
}

}  // namespace
