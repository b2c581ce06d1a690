// A drawing kept and drawn again gives what drawing it directly gives, state included.
#include "ui/drawing_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/recording_surface.h"

namespace {

// Every primitive, with the state changes between them that a chart makes.
void DrawSample(ui::Printer& s) {
  s.Cls();
  s.SetDrawWidth(3);
  s.Line(100, 200, 300, 400, 0x0000FF);
  s.Line(300, 400, 500, 200, 0x00FF00);
  s.SetDrawWidth(1);
  s.Box(10, 20, 30, 40, 0xFF0000, false);
  s.Box(50, 60, 70, 80, 0x123456, true);
  s.PSet(5, 6, 0x010203);
  s.Circle(1000, 1200, 150, 0x000000);
  s.Arc(1000, 1200, 200, 0x0000FF, 0.5, 2.5);
  s.SetFontName("ＭＳ ゴシック");
  s.SetFontSize(12);
  s.SetForeColor(0x00FF00);
  s.SetCurrentX(700);
  s.SetCurrentY(800);
  s.Print("first\r\nsecond");
  // Printing again below, at the left edge, as a legend does.
  s.Print("third");
  s.SetFontName("Arial");  // the size goes back to the face's default
  s.SetCurrentX(40);
  s.Print("ａ");
  s.SetBackColor(0xABCDEF);
  s.Cls();
}

TEST(DrawingList, ReplayDrawsWhatWasDrawnAndTheStateFollowsTheDrawing) {
  ui::RecordingSurface direct;
  DrawSample(direct);

  ui::RecordingSurface measuring;
  ui::DrawingList list(measuring);
  DrawSample(list);
  EXPECT_TRUE(measuring.Ops().empty()) << "nothing is drawn on the measuring surface";
  EXPECT_EQ(list.CurrentX(), direct.CurrentX());
  EXPECT_EQ(list.CurrentY(), direct.CurrentY());
  EXPECT_EQ(list.FontName(), direct.FontName());
  EXPECT_EQ(list.FontSize(), direct.FontSize());

  ui::RecordingSurface replayed;
  list.Replay(replayed);
  EXPECT_EQ(replayed.Log(), direct.Log());
}

TEST(DrawingList, ReplayOfSomeRowsSkipsOnlyWhatCannotReachThem) {
  ui::RecordingSurface measuring(9000, 6000, 15, 15);
  ui::DrawingList list(measuring);
  list.Cls();
  list.SetDrawWidth(2);
  list.Line(0, 100, 500, 100, 1);    // rows 100 ± (2 + 2) pixels of 15 twips
  list.Line(0, 3000, 500, 5000, 2);  // crosses the rows asked for
  list.Circle(4000, 1500, 300, 3);   // 1200..1800 and the pen
  list.Box(0, 5500, 10, 5600, 4, true);
  list.SetCurrentY(1900);
  list.Print("text");  // a line of text below 1900, and a line's reach
  const auto kinds = [&](double top, double bottom) {
    ui::RecordingSurface target;
    list.Replay(target, top, bottom);
    std::vector<ui::Color> colors;
    for (const ui::RecordedOp& op : target.Ops()) colors.push_back(op.color);
    return colors;
  };
  const ui::Color white = ui::kWhite;
  EXPECT_EQ(kinds(4000, 4100), (std::vector<ui::Color>{white, 2}));
  EXPECT_EQ(kinds(160, 1100), (std::vector<ui::Color>{white, 1}));  // 100 + 4 x 15 reaches 160
  EXPECT_EQ(kinds(161, 1100), (std::vector<ui::Color>{white}));
  EXPECT_EQ(kinds(1700, 1800), (std::vector<ui::Color>{white, 3, 0}));  // the text's line above
  EXPECT_EQ(kinds(5590, 5600), (std::vector<ui::Color>{white, 4}));
  EXPECT_EQ(list.Size(), 6U);
}

}  // namespace
