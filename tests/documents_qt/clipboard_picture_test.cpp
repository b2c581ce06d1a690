// The clipboard's other pictures as Qt paints them: an SVG and a 300 dpi PNG of the metafile's
// size beside the metafile.
#include <gtest/gtest.h>

#include <regex>

#include "shell/export_commands.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "tests/support/qt_output_devices.h"
#include "ui/clipboard.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

class QtClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.SetOutputDevices(&ui::qt::testing::TestDevices());
    chart.SetFrameExtent();
    chart.device.BindPrinter(&printer);
  }
  ChartOutput Out() { return ChartOutput{platform, chart.device, chart.Drawer(), &window}; }

  ui::HeadlessPlatform platform;
  ui::RecordingSurface window{9000, 6000};
  ui::RecordingSurface printer{200 * 56.69, 285 * 56.69};
  SampleChart chart;
};

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
         static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The offset of a chunk's data in a PNG, or 0 when it has none of that type.
size_t ChunkAt(const std::vector<uint8_t>& png, const std::string& type) {
  for (size_t at = 8; at + 12 <= png.size(); at += 12 + U32At(png, at)) {
    if (std::string(png.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                    png.begin() + static_cast<std::ptrdiff_t>(at) + 8) == type) {
      return at + 8;
    }
  }
  return 0;
}

TEST_F(QtClipboard, ClipboardGetsTheMetafileAndAnSvgAndAPngOfTheSameSize) {
  ui::MemoryClipboard clipboard;
  platform.QueueAnswer(ui::kIdYes);
  ASSERT_TRUE(shell::CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Formats(), (std::vector<std::string>{"image/x-wmf", "image/svg+xml", "image/png"}));

  const std::vector<uint8_t> wmf = *clipboard.Data("image/x-wmf");
  ASSERT_GT(wmf.size(), 40u);
  EXPECT_EQ(I16At(wmf, 10), 6236);  // the placeable header's box: 110 x 88 mm in twips
  EXPECT_EQ(I16At(wmf, 12), 4989);
  EXPECT_EQ(I16At(wmf, 22), 1);  // a memory metafile, as the clipboard holds one

  const std::vector<uint8_t> svg = *clipboard.Data("image/svg+xml");
  const std::string text(svg.begin(), svg.end());
  std::smatch size;  // 110 x 88 mm to the nearest twip
  ASSERT_TRUE(std::regex_search(text, size, std::regex(R"(width="([0-9.]+)mm" height="([0-9.]+)mm")")));
  EXPECT_NEAR(std::stod(size[1]), 110, 0.01);
  EXPECT_NEAR(std::stod(size[2]), 88, 0.01);

  // The PNG at 300 dpi: 110 x 88 mm are 1299 x 1039 pixels, and its pHYs says 11811 pixels to
  // the metre both ways, so that a pasting program places it at its true size.
  const std::vector<uint8_t> png = *clipboard.Data("image/png");
  ASSERT_GT(png.size(), 100u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  const size_t header = ChunkAt(png, "IHDR");
  ASSERT_NE(header, 0u);
  EXPECT_EQ(U32At(png, header), 1299u);
  EXPECT_EQ(U32At(png, header + 4), 1039u);
  const size_t density = ChunkAt(png, "pHYs");
  ASSERT_NE(density, 0u);
  EXPECT_EQ(U32At(png, density), 11811u);
  EXPECT_EQ(U32At(png, density + 4), 11811u);
  EXPECT_EQ(png[density + 8], 1);  // in metres
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
}

}  // namespace
}  // namespace documents::testing
