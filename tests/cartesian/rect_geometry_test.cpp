#include "cartesian/rect_geometry.h"

#include <gtest/gtest.h>

namespace cartesian {
namespace {

struct DivisionCase {
  const char* what;
  float low, high, length, major, minor;
  int64_t majors;
  int64_t minors;
  bool divided;
};

TEST(DivideAxis, MajorAndMinorCounts) {
  const DivisionCase cases[] = {
      {"whole number of intervals", -180, 180, 120, 45, 45, 9, 0, true},
      {"right below left", 180, -180, 120, 45, 45, 9, 0, true},
      {"7.78 intervals round to 8", -180, 170, 120, 45, 45, 9, 0, true},
      {"2.5 intervals go to the even 2", 0, 100, 120, 40, 40, 3, 0, true},
      {"3.5 intervals go to the even 4", 0, 140, 120, 40, 40, 5, 0, true},
      {"negative interval", 0, -40, 80, -5, -5, 9, 0, true},
      {"minor a third of the major", -180, 180, 120, 45, 15, 9, 2, true},
      {"minor of the other sign", -180, 180, 120, 45, -15, 9, 2, true},
      {"minor larger than the major", -180, 180, 120, 45, 100, 9, 0, true},
      {"minor of 0", -180, 180, 120, 45, 0, 9, 0, true},
      {"left equal to right", 10, 10, 120, 45, 45, 1, 0, false},
      {"range under half an interval", 0, 20, 120, 45, 45, 1, 0, false},
      {"interval of 0", -180, 180, 120, 0, 0, 1, 0, false},
      {"interval of 0 over no range", 5, 5, 120, 0, 0, 1, 0, false},
      {"far too many majors", 0, 360, 120, 1e-6f, 1e-6f, 1, 0, false},
      {"far too many minors", 0, 360, 120, 1, 1e-6f, 361, 0, true},
      {"minors up to the limit", 0, 100, 120, 1, 0.005f, 101, 199, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AxisDivision d = DivideAxis(c.low, c.high, c.length, c.major, c.minor);
    EXPECT_EQ(d.majors, c.majors);
    EXPECT_EQ(d.minorsPerInterval, c.minors);
    EXPECT_EQ(d.Divided(), c.divided);
    EXPECT_GE(d.Positions(), 2);
    if (c.divided) {
      EXPECT_FLOAT_EQ(d.majorSpacing * static_cast<float>(d.majors - 1), c.length);
      EXPECT_FLOAT_EQ(d.minorSpacing * static_cast<float>(d.minorsPerInterval + 1), d.majorSpacing);
    }
  }
}

TEST(DivideAxis, LastMajorPositionIsTheFarSide) {
  const AxisDivision spread = DivideAxis(-180, 170, 120, 45, 45);
  EXPECT_FLOAT_EQ(spread.MajorOffset(1, 120), 0);
  EXPECT_FLOAT_EQ(spread.MajorOffset(2, 120), 15);
  EXPECT_FLOAT_EQ(spread.MajorOffset(9, 120), 120);

  const AxisDivision single = DivideAxis(3, 3, 120, 45, 45);
  ASSERT_EQ(single.Positions(), 2);
  EXPECT_FLOAT_EQ(single.MajorOffset(1, 120), 0);
  EXPECT_FLOAT_EQ(single.MajorOffset(2, 120), 120);
}

TEST(ComputeRectGeometry, FrameTickLengthAndScales) {
  chart::RectAxisSettings ax;
  ax.Albx = 20, ax.Alby = 30, ax.Axlen = 90, ax.Aylen = 45;
  ax.Axleft = 180, ax.Axright = -180, ax.Xsstep = 45, ax.Xcsstep = 15;
  ax.Aytop = 0, ax.Aybot = -40, ax.Ysstep = 10, ax.Ycsstep = 10;
  const RectGeometry g = ComputeRectGeometry(ax);
  EXPECT_FLOAT_EQ(g.x0, 20);
  EXPECT_FLOAT_EQ(g.x1, 110);
  EXPECT_FLOAT_EQ(g.y0, 30);
  EXPECT_FLOAT_EQ(g.y1, 75);
  EXPECT_FLOAT_EQ(g.T, 1);  // the shorter axis decides
  EXPECT_FLOAT_EQ(g.KX, -4);
  EXPECT_FLOAT_EQ(g.KY, 40.0f / 45);
  EXPECT_EQ(g.across.majors, 9);
  EXPECT_EQ(g.across.minorsPerInterval, 2);
  EXPECT_FLOAT_EQ(g.across.minorSpacing, 90.0f / 8 / 3);
  EXPECT_EQ(g.up.majors, 5);

  ax.Axlen = 0;  // a frame of no width: no scale rather than a division by zero
  EXPECT_FLOAT_EQ(ComputeRectGeometry(ax).KX, 0);
}

TEST(DataWindowUsable, NeedsAnExtentOnBothAxes) {
  chart::RectAxisSettings ax;
  ax.Axleft = -180, ax.Axright = 180, ax.Aytop = 0, ax.Aybot = -40;
  EXPECT_TRUE(DataWindowUsable(ax));
  ax.Axright = -180;
  EXPECT_FALSE(DataWindowUsable(ax));
  ax.Axright = 180, ax.Aybot = 0;
  EXPECT_FALSE(DataWindowUsable(ax));
}

}  // namespace
}  // namespace cartesian
