// What the analysis adds to the chart view of both plotters: the markers of the peaks and the
// -3 dB points (on the screen and in a print, off at start, the drawing untouched without them),
// and the pointer readout beside the mouse pointer (which draws nothing).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "polar/polar_render_geometry.h"
#include "shell/pattern_marks.h"
#include "tests/cartesian/quadrx_traits.h"
#include "tests/polar/rondax_traits.h"

namespace shell_test {
namespace {

constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000;

using ui::RecordedOp;

// The beam of the analysis window's tests: peak 0 dB at 0 degrees, -3 dB at +-10.
const std::vector<std::pair<float, float>> kBeam = {{-30, -20}, {-20, -10}, {-10, -3}, {0, 0},
                                                    {10, -3},   {20, -10},  {30, -20}};

struct PagePoint {
  double x = 0, y = 0;
};

// Where the chart puts (angle, level) on the page, mm.
PagePoint Place(const chart::PolarChart& c, double angle, double level) {
  const polar::PolarPoint p =
      polar::MapPolarPoint(polar::ChartFrame(c.axes), static_cast<float>(angle), static_cast<float>(level));
  return {p.x, p.y};
}
PagePoint Place(const chart::RectChart& c, double angle, double level) {
  const chart::RectAxisSettings& a = c.axes;
  return {a.Albx + (angle - a.Axleft) * a.Axlen / (a.Axright - a.Axleft),
          a.Alby + (level - a.Aybot) * a.Aylen / (a.Aytop - a.Aybot)};
}
// The direction a tick at that point runs in, across the trace: at the peak towards the centre of
// the half-disc (up the frame), at a -3 dB point along the circle (across the frame).
PagePoint TickDirection(const chart::PolarChart& c, const PagePoint& p, bool peak) {
  const double dx = p.x - c.axes.Wcenx, dy = p.y - c.axes.Wceny;
  const double r = std::hypot(dx, dy);
  return peak ? PagePoint{dx / r, dy / r} : PagePoint{-dy / r, dx / r};
}
PagePoint TickDirection(const chart::RectChart&, const PagePoint&, bool peak) {
  return peak ? PagePoint{0, 1} : PagePoint{1, 0};
}

// A page kept for the test when the print job lets go of it.
class KeptPage : public ui::RecordingSurface {
 public:
  KeptPage(double w, double h, std::vector<RecordedOp>& out) : RecordingSurface(w, h), out_(out) {}
  ~KeptPage() override { out_ = Ops(); }

 private:
  std::vector<RecordedOp>& out_;
};

template <class Traits>
struct AnalysisView : test_support::PlotterWindow<Traits> {
  void StartWithBeam() {
    this->Start();
    this->NewChart();
    this->AddTrace(kBeam, kRed);
    this->window->FitViewToWindow();
  }
  // Page millimetres to the window's twips, through the mapping the window was drawn with.
  PagePoint ToWindow(const PagePoint& p) const {
    const core::Area& w = this->state->device.World();
    const core::Area& f = this->state->device.Frame();
    return {f.x0 + (p.x - w.x0) * f.width / w.width, f.y0 + (p.y - w.y0) * f.height / w.height};
  }
  PagePoint ToPage(double x, double y) const {
    return {this->state->device.WorldX(x), this->state->device.WorldY(y)};
  }
};

using Plotters = ::testing::Types<polar::testing::RondaxTraits, cartesian::testing::QuadrxTraits>;
TYPED_TEST_SUITE(AnalysisView, Plotters);

TYPED_TEST(AnalysisView, MarkersTickThePeakAndTheHalfPowerPointsOverTheUnchangedChart) {
  this->StartWithBeam();
  this->AddTrace({{-40, -25}, {0, -15}, {40, -25}}, ui::kWhite);  // drawn as nothing: no marks
  this->Screen().ClearOps();
  this->window->FitViewToWindow();
  const std::vector<std::string> plain = this->Screen().Log();
  ASSERT_FALSE(this->state->patternMarkers);

  this->state->patternMarkers = true;
  this->Screen().ClearOps();
  this->window->FitViewToWindow();
  const std::vector<std::string> marked = this->Screen().Log();
  // The chart as it was, then the ticks: nothing of it moved.
  ASSERT_EQ(marked.size(), plain.size() + 3);
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), marked.begin()));
  const std::vector<RecordedOp>& ops = this->Screen().Ops();
  const auto& chart = this->state->chart;
  const struct {
    double angle, level;
    double length;  // mm, less where the rim or the frame cuts it
  } expected[] = {
      {0, 0, shell::kPeakTickMm}, {-10, -3, shell::kHalfPowerTickMm}, {10, -3, shell::kHalfPowerTickMm}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RecordedOp& tick = ops[ops.size() - 3 + i];
    ASSERT_EQ(tick.kind, RecordedOp::Kind::Line);
    EXPECT_EQ(tick.color, kRed);
    const PagePoint a = this->ToPage(tick.x1, tick.y1), b = this->ToPage(tick.x2, tick.y2);
    const PagePoint p = Place(chart, expected[i].angle, expected[i].level);
    // Through the point, across the trace, as long as asked or cut short by the rim or the frame.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    EXPECT_LE(length, expected[i].length + 0.05);
    EXPECT_GE(length, expected[i].length / 2 - 0.05);
    const PagePoint d = TickDirection(chart, p, i == 0);
    const double across = std::fabs((p.x - a.x) * d.y - (p.y - a.y) * d.x);
    EXPECT_LT(across, 0.05);
    EXPECT_LT(std::fabs(((b.x - a.x) * d.y - (b.y - a.y) * d.x) / length), 0.01);
    const double along = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length;
    EXPECT_GE(along, -0.01);
    EXPECT_LE(along, 1.01);
  }

  // Switched off, the drawing is the plain one again.
  this->state->patternMarkers = false;
  this->Screen().ClearOps();
  this->window->FitViewToWindow();
  EXPECT_EQ(this->Screen().Log(), plain);
}

TYPED_TEST(AnalysisView, MarkersGoToThePrintWhileOn) {
  std::vector<RecordedOp> page;
  const double width = this->printer.ScaleWidth(), height = this->printer.ScaleHeight();
  this->state->openPrinter = [&page, width, height](const std::string&) {
    return std::unique_ptr<ui::Printer>(std::make_unique<KeptPage>(width, height, page));
  };
  this->StartWithBeam();
  auto redLines = [&page] {
    int n = 0;
    for (const RecordedOp& op : page) n += op.kind == RecordedOp::Kind::Line && op.color == kRed;
    return n;
  };
  this->platform.QueueAnswer(ui::kIdYes);
  this->window->mnuFilePrint.UserClick();
  const int plain = redLines();
  ASSERT_GT(plain, 0);
  this->state->patternMarkers = true;
  this->platform.QueueAnswer(ui::kIdYes);
  this->window->mnuFilePrint.UserClick();
  EXPECT_EQ(redLines(), plain + 3);
}

TYPED_TEST(AnalysisView, PointerReadoutNamesThePlaceAndTheNearestTrace) {
  this->StartWithBeam();
  this->AddTrace({{-30, -30}, {0, -12}, {30, -30}}, kBlue);
  this->state->chart.legend.entryCount = 1;
  this->state->chart.legend.entryText[1] = "Beam";
  this->window->FitViewToWindow();
  auto& w = *this->window;
  const auto& chart = this->state->chart;
  this->Screen().ClearOps();

  const struct {
    double angle, level;
    std::string tip;
  } cases[] = {
      {10, -3, "角度 10.0°  振幅 -3.00dB  No.1 Beam: -3.00dB"},
      {-5, -14, "角度 -5.0°  振幅 -14.00dB  No.2: -15.00dB"},
      // Beyond both traces' data: the place alone.
      {60, -20, "角度 60.0°  振幅 -20.00dB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    const PagePoint at = this->ToWindow(Place(chart, c.angle, c.level));
    w.UserMouseMove(at.x, at.y);
    EXPECT_EQ(w.PointerTip(), c.tip);
  }
  // Off the chart (the page's corner), and out of the window: nothing.
  w.UserMouseMove(1, 1);
  EXPECT_EQ(w.PointerTip(), "");
  const PagePoint at = this->ToWindow(Place(chart, 10, -3));
  w.UserMouseMove(at.x, at.y);
  w.UserMouseLeave();
  EXPECT_EQ(w.PointerTip(), "");
  // The readout draws nothing and changes nothing.
  EXPECT_TRUE(this->Screen().Ops().empty());
  EXPECT_TRUE(this->platform.Messages().empty());
}

TYPED_TEST(AnalysisView, NoReadoutWithoutAChart) {
  this->Start();
  this->window->UserMouseMove(3000, 2000);
  EXPECT_EQ(this->window->PointerTip(), "");
}

}  // namespace
}  // namespace shell_test
