// The clipboard's second picture as Qt paints it: an SVG of the metafile's size beside the
// metafile.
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

TEST_F(QtClipboard, ClipboardGetsTheMetafileAndAnSvgOfTheSameSize) {
  ui::MemoryClipboard clipboard;
  platform.QueueAnswer(ui::kIdYes);
  ASSERT_TRUE(shell::CopyChartToClipboard(Out(), clipboard));
  EXPECT_EQ(clipboard.Formats(), (std::vector<std::string>{"image/x-wmf", "image/svg+xml"}));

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
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
}

}  // namespace
}  // namespace documents::testing
