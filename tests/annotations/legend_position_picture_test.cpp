#include "annotations/legend_position_picture.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "ui/recording_surface.h"

namespace annotations {
namespace {

using Kind = ui::RecordedOp::Kind;

// Every number of the picture once, in order, and wholly inside the picture.
void ExpectNumbersInside(const ui::RecordingSurface& s, int count) {
  const auto texts = s.OpsOf(Kind::Text);
  ASSERT_EQ(static_cast<int>(texts.size()), count);
  for (int i = 0; i < count; ++i) {
    const ui::RecordedOp& t = texts[static_cast<size_t>(i)];
    EXPECT_EQ(t.text, core::CircledNumberText(i + 1));
    EXPECT_GE(t.x1, 0) << t.text;
    EXPECT_GE(t.y1, 0) << t.text;
    EXPECT_LE(t.x1 + s.TextWidth(t.text), s.ScaleWidth()) << t.text;
    EXPECT_LE(t.y1 + s.TextHeight(t.text), s.ScaleHeight()) << t.text;
  }
}

TEST(LegendPositionPicture, CartesianFrameWithSixteenPositions) {
  ui::RecordingSurface s(4680 - 30, 2520 - 30);
  DrawCartesianPositionPicture(s);
  ExpectNumbersInside(s, 16);
  const auto frame = s.OpsOf(Kind::Box);
  ASSERT_EQ(frame.size(), 1u);
  const auto texts = s.OpsOf(Kind::Text);
  // Row A stands above the frame; column 4 right of it; ② and ⑩ are centred on the frame.
  EXPECT_LT(texts[0].y1 + s.TextHeight("①"), frame[0].y1);
  EXPECT_GT(texts[3].x1, frame[0].x2);
  EXPECT_NEAR(texts[1].x1 + s.TextWidth("②") / 2, (frame[0].x1 + frame[0].x2) / 2, 1e-6);
  EXPECT_NEAR(texts[9].y1 + s.TextHeight("⑩") / 2, (frame[0].y1 + frame[0].y2) / 2, 1e-6);
  // ⑤ hangs inside the top of the frame, ⑬ stands inside its bottom.
  EXPECT_GT(texts[4].y1, frame[0].y1);
  EXPECT_LT(texts[12].y1 + s.TextHeight("⑬"), frame[0].y2);
}

TEST(LegendPositionPicture, HalfDiscWithSixPositions) {
  ui::RecordingSurface s(4680 - 30, 2520 - 30);
  DrawHalfDiscPositionPicture(s);
  ExpectNumbersInside(s, 6);
  const auto arcs = s.OpsOf(Kind::Arc);
  ASSERT_FALSE(arcs.empty());
  const double top = arcs[0].y1 - arcs[0].radius;
  const double right = arcs[0].x1 + arcs[0].radius;
  const auto texts = s.OpsOf(Kind::Text);
  for (int i = 0; i < 3; ++i) EXPECT_LT(texts[static_cast<size_t>(i)].y1 + s.TextHeight("①"), top) << i;
  EXPECT_LT(texts[1].y1, texts[0].y1);  // ② above the title height of ① and ③
  for (int i = 3; i < 6; ++i) EXPECT_GT(texts[static_cast<size_t>(i)].x1, right) << i;
}

}  // namespace
}  // namespace annotations
