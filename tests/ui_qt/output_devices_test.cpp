// Qt's devices as the mains hand them down: the printers, a picture, the unshown window's surface
// and the font list are those of the Qt code behind them; and the runtime folder of a session that
// has none comes and goes with its owner.
#include "ui/qt/output_devices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/image_surface.h"
#include "ui/qt/runtime_folder.h"
#include "ui/qt/window_surface.h"

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kPdfMarginMm = 10 / 72.0 * 25.4;

class QtDevices : public ::testing::Test {
 protected:
  void SetUp() override { test_support::QtApp(); }
  ui::qt::QtOutputDevices devices;
  test_support::TempDir dir;
};

TEST_F(QtDevices, PdfPrinterHasThePageAskedForAndWritesOnlyWhatIsPrinted) {
  const std::string pdf = (dir.path() / "page.pdf").string();
  std::unique_ptr<ui::Printer> printer = devices.OpenPdfPrinter(pdf, 200, 285);
  ASSERT_NE(printer, nullptr);
  EXPECT_NEAR(printer->ScaleWidth() / kTwipsPerMm, 200 - 2 * kPdfMarginMm, 0.3);
  EXPECT_NEAR(printer->ScaleHeight() / kTwipsPerMm, 285 - 2 * kPdfMarginMm, 0.3);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  printer->Line(0, 0, 1000, 1000, ui::kBlack);
  printer->EndDoc();
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(QtDevices, MeasuringPrinterAndDefaultPrinterAreQtsOwn) {
  std::unique_ptr<ui::Printer> measuring = devices.OpenMeasuringOnlyPrinter();
  ASSERT_NE(measuring, nullptr);
  measuring->SetFontName("ＭＳ 明朝");
  measuring->SetFontSize(10);
  EXPECT_NEAR(measuring->TextWidth("明朝"), 400, 10);  // two full-width characters of 10 points
  std::string error;
  if (devices.OpenSystemPrinter({}, error) == nullptr) {
    EXPECT_EQ(error, ui::kNoPrinterMessage);
  }
  EXPECT_EQ(devices.OpenSystemPrinter({"no printer of this name", 0, 0, "chart.awh"}, error), nullptr);
  EXPECT_EQ(error, ui::kNoPrinterMessage);
}

// The page of a run that prints nothing is the A4 PDF printer's page, measured as the printer
// measures, but it never prints.
TEST_F(QtDevices, MeasuringPageIsThePdfPrintersPageAndPrintsNothing) {
  const std::string pdf = dir.File("never.pdf");
  std::unique_ptr<ui::Printer> printer = devices.OpenPdfPrinter(pdf, 210, 297);
  std::unique_ptr<ui::Printer> page = devices.OpenMeasuringPage();
  ASSERT_NE(printer, nullptr);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ScaleWidth(), printer->ScaleWidth());
  EXPECT_EQ(page->ScaleHeight(), printer->ScaleHeight());
  EXPECT_EQ(page->TwipsPerPixelX(), printer->TwipsPerPixelX());
  EXPECT_EQ(page->TwipsPerPixelY(), printer->TwipsPerPixelY());
  for (const char* face : {"ＭＳ 明朝", "Arial", "Courier New"}) {
    for (const double size : {7.5, 10.0, 24.0}) {
      for (ui::Printer* p : {printer.get(), page.get()}) {
        p->SetFontName(face);
        p->SetFontSize(size);
      }
      for (const char* text : {"ANTENNA RADIATION PATTERN", "指向性 (dB)", "0\r\n-10"}) {
        EXPECT_EQ(page->TextWidth(text), printer->TextWidth(text)) << face << " " << size << " " << text;
        EXPECT_EQ(page->TextHeight(text), printer->TextHeight(text)) << face << " " << size << " " << text;
      }
    }
  }
  page->Line(0, 0, 1000, 1000, ui::kBlack);
  page->EndDoc();
  EXPECT_EQ(page->LastError(), ui::kNoPrinterMessage);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(QtDevices, PictureIsTheOneRenderPicturePaints) {
  const auto draw = [](ui::Printer& surface) { surface.Line(0, 0, surface.ScaleWidth(), 0, ui::kBlack); };
  std::vector<uint8_t> fromDevices, direct;
  std::string error;
  ASSERT_TRUE(devices.RenderPicture({ui::PictureFormat::kSvg, 50, 40}, draw, fromDevices, error)) << error;
  ASSERT_TRUE(ui::qt::RenderPicture({ui::PictureFormat::kSvg, 50, 40}, draw, direct, error)) << error;
  EXPECT_EQ(fromDevices, direct);
  EXPECT_FALSE(devices.RenderPicture({ui::PictureFormat::kPng, 0, 40}, draw, fromDevices, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(QtDevices, UnshownWindowMeasuresAsTheShownOneAndPaintsNothing) {
  std::unique_ptr<ui::Surface> unshown = devices.CreateUnshownWindowSurface(3000, 1500, 15, 15);
  std::unique_ptr<ui::Surface> shown = ui::qt::CreateWindowSurface(3000, 1500, 15, 15);
  ASSERT_NE(unshown, nullptr);
  EXPECT_EQ(unshown->ScaleWidth(), shown->ScaleWidth());
  EXPECT_EQ(unshown->ScaleHeight(), shown->ScaleHeight());
  for (ui::Surface* s : {unshown.get(), shown.get()}) {
    s->SetFontName("Arial");
    s->SetFontSize(12);
  }
  EXPECT_EQ(unshown->TextWidth("Pattern 指向性"), shown->TextWidth("Pattern 指向性"));
  unshown->Line(0, 0, 3000, 1500, ui::kBlack);
  const QImage& image = dynamic_cast<ui::qt::ImageSurface&>(*unshown).Image();
  EXPECT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(image.pixelColor(100, 50), image.pixelColor(0, 99));  // no line across the middle
  EXPECT_EQ(devices.InstalledFontNames(), ui::qt::InstalledFontNames());
}

// The variable as it was, put back at the end.
class RuntimeVariable {
 public:
  RuntimeVariable() {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) saved_ = v;
  }
  ~RuntimeVariable() {
    if (saved_) {
      setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
  }
  RuntimeVariable(const RuntimeVariable&) = delete;
  RuntimeVariable& operator=(const RuntimeVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(RuntimeFolder, APrivateFolderForTheSessionWithoutOneRemovedAtTheEnd) {
  const RuntimeVariable keep;
  unsetenv("XDG_RUNTIME_DIR");
  std::string made;
  {
    const ui::qt::RuntimeFolder runtime;
    made = runtime.Made();
    ASSERT_FALSE(made.empty());
    ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), made);
    const auto perms = std::filesystem::status(made).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(std::filesystem::path(made) / "socket-folder");
  }
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
}

TEST(RuntimeFolder, TheSessionsOwnFolderIsKept) {
  const RuntimeVariable keep;
  test_support::TempDir own;
  setenv("XDG_RUNTIME_DIR", own.path().c_str(), 1);
  {
    const ui::qt::RuntimeFolder runtime;
    EXPECT_TRUE(runtime.Made().empty());
  }
  EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), own.path().string());
  EXPECT_TRUE(std::filesystem::exists(own.path()));
}

}  // namespace
