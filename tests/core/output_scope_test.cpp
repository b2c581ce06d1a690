// An output scope sets the mode and targets of one export and puts back what it found, so that the
// window's own mapping survives every print and export.
#include "core/output_scope.h"

#include <sstream>

#include "tests/core/device_fixture.h"
#include "ui/metafile_dc.h"

namespace devicetest {
namespace {

using core::OutputMode;
using core::OutputScope;

// Everything a scope keeps, in one comparable row.
struct Output {
  OutputMode mode;
  bool measuring;
  float world[4];
  float frame[4];
  float page[2];
  ui::Surface* printer;
  float printerPixelSize;
  ui::MetafileDC* metafile;
  std::ostream* recordFile;

  static Output Of(const core::Device& d) {
    const core::Area& w = d.World();
    const core::Area& f = d.Frame();
    return {d.Mode(),
            d.Measuring(),
            {w.x0, w.y0, w.width, w.height},
            {f.x0, f.y0, f.width, f.height},
            {d.PageWidth(), d.PageHeight()},
            d.Printer(),
            d.PrinterPixelSize(),
            d.Metafile(),
            d.RecordFile()};
  }
};

void ExpectSame(const Output& a, const Output& b) {
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.measuring, b.measuring);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.world[i], b.world[i]) << "world " << i;
    EXPECT_EQ(a.frame[i], b.frame[i]) << "frame " << i;
  }
  EXPECT_EQ(a.page[0], b.page[0]);
  EXPECT_EQ(a.page[1], b.page[1]);
  EXPECT_EQ(a.printer, b.printer);
  EXPECT_EQ(a.printerPixelSize, b.printerPixelSize);
  EXPECT_EQ(a.metafile, b.metafile);
  EXPECT_EQ(a.recordFile, b.recordFile);
}

class OutputScopeTest : public DeviceTest {
 protected:
  // The window as a redraw leaves it: its page fitted in, measuring on.
  void SetUp() override {
    device.SetPrinterPixelSize(12);
    device.StartMeasuring();
    device.BeginPageOutput(&window);
  }
};

TEST_F(OutputScopeTest, EachKindOfScopeSetsItsModeAndTarget) {
  const float frameWidth = device.Frame().width;
  ui::RecordingSurface picture(4000, 3000, 7, 8);
  ui::MetafileDC dc;
  std::ostringstream file;
  {
    OutputScope scope(device, OutputMode::kPrinter);
    EXPECT_EQ(device.Mode(), OutputMode::kPrinter);
    EXPECT_FALSE(device.Measuring());  // a scope draws
    EXPECT_EQ(device.Printer(), &printer);
  }
  {
    OutputScope scope(device, picture);
    EXPECT_EQ(device.Mode(), OutputMode::kPrinter);
    EXPECT_EQ(device.Printer(), &picture);
    EXPECT_EQ(device.PrinterPixelSize(), 7.5f);
  }
  {
    OutputScope scope(device, dc);
    EXPECT_EQ(device.Mode(), OutputMode::kMetafile);
    EXPECT_EQ(device.Metafile(), &dc);
  }
  {
    OutputScope scope(device, file);
    EXPECT_EQ(device.Mode(), OutputMode::kRecordFile);
    EXPECT_EQ(device.RecordFile(), &file);
  }
  {
    OutputScope scope(device, OutputMode::kSurface);
    EXPECT_EQ(device.Mode(), OutputMode::kSurface);
    EXPECT_EQ(device.Frame().width, frameWidth);  // the mapping stays
  }
}

TEST_F(OutputScopeTest, PutsBackModeTargetsAndMappingButKeepsTheExtent) {
  const Output before = Output::Of(device);
  ui::RecordingSurface picture(4000, 3000);
  std::ostringstream file;
  {
    OutputScope scope(device, picture);
    device.SetFrameTwips(4000, 3000);
    device.SetWorldWindow(10, 20, 30, 40);
    device.StartMeasuring();
    device.DrawLine(&picture, 11, 21, 29, 39);
    {
      OutputScope recordScope(device, file);
      device.BeginPageOutput(nullptr);  // the page of the picture's "printer"
      EXPECT_NEAR(device.PageWidth(), 4000 / kTwipsPerMm, 1e-3);
    }
    // The inner scope ends first and gives back the outer one's state.
    EXPECT_EQ(device.Mode(), OutputMode::kPrinter);
    EXPECT_TRUE(device.Measuring());
    EXPECT_EQ(device.World().x0, 10);
    EXPECT_EQ(device.RecordFile(), nullptr);
  }
  ExpectSame(Output::Of(device), before);
  EXPECT_EQ(device.Extent().xmin, 11);  // what the export measured
  EXPECT_EQ(device.Extent().ymax, 39);
}

TEST_F(OutputScopeTest, ARecordFileStartsWithoutTheMarkOfAnEarlierOne) {
  std::ostringstream first;
  {
    OutputScope scope(device, first);
    device.BeginPageOutput(nullptr);
    device.DrawText(nullptr, 0, 0, "\xF0\x9F\x98\x80");  // not in CP932, and never taken
  }
  std::ostringstream second;
  OutputScope scope(device, second);
  device.BeginPageOutput(nullptr);
  device.DrawText(nullptr, 0, 0, "A");
  EXPECT_FALSE(device.TakeRecordTextUnencodable());
  device.DrawText(nullptr, 0, 0, "\xF0\x9F\x98\x80");
  EXPECT_TRUE(device.TakeRecordTextUnencodable());
  EXPECT_FALSE(device.TakeRecordTextUnencodable());  // taking clears it
}

}  // namespace
}  // namespace devicetest
