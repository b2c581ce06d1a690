// The analysis window of both plotters: the menu entry, the grid of figures for a small chart (a
// NEC-2 dipole and a hand-made beam), the tolerance field, the copy to the clipboard, the markers
// switch, and the reference-mask dialog writing standard lines.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/pattern_metrics.h"
#include "analysis/reference_masks.h"
#include "annotations/annotation_notices.h"
#include "base/format.h"
#include "tests/analysis/nec_decks.h"
#include "tests/analysis/nec_run.h"
#include "tests/cartesian/quadrx_traits.h"
#include "tests/polar/rondax_traits.h"
#include "ui/clipboard.h"

namespace shell_test {
namespace {

constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000;

using Points = std::vector<std::pair<float, float>>;

// A beam at 0 degrees falling 3 dB at +-10 and 10 dB at +-20, whose data end at +-30: both
// beamwidths are defined, nothing beyond them is.
const Points kBeam = {{-30, -20}, {-20, -10}, {-10, -3}, {0, 0}, {10, -3}, {20, -10}, {30, -20}};

Points DipolePoints() {
  Points points;
  const auto cut = analysis::testing::CutPoints(
      analysis::testing::ParseRadiationPatterns(analysis::testing::RunNec2c(analysis::testing::kDipoleDeck)),
      analysis::testing::NecCut::kTheta);
  for (const analysis::PatternPoint& p : cut)
    points.emplace_back(static_cast<float>(p.angle), static_cast<float>(p.level));
  return points;
}

template <class Traits>
struct AnalysisWindow : test_support::PlotterWindow<Traits> {
  ui::MemoryClipboard clipboard;

  // A new chart holding the beam (legend text "Beam") and, when asked, the dipole (file name only).
  void StartWithBeam() {
    this->state->clipboard = &clipboard;
    this->Start();
    this->NewChart();
    this->AddTrace(kBeam, kRed);
    this->state->chart.legend.entryCount = 1;
    this->state->chart.legend.entryText[1] = "Beam";
  }
  shell::frmAnalysis& Metrics() { return this->window->metrics; }
  std::string Cell(int row, int col) { return Metrics().grdMetrics.TextMatrix(row, col); }
  // One standard line of the linear function b over start..end.
  void SetLine(int k, float start, float end, float b) {
    chart::StandardLineTable& t = this->state->chart.standardLines;
    t.lines[static_cast<size_t>(k)] = {1, start, end, 0, b, 0, 1};
    t.count = static_cast<int16_t>(std::max<int>(t.count, k));
  }
};

using Plotters = ::testing::Types<polar::testing::RondaxTraits, cartesian::testing::QuadrxTraits>;
TYPED_TEST_SUITE(AnalysisWindow, Plotters);

TYPED_TEST(AnalysisWindow, MenuOpensTheWindowWithARowPerTrace) {
  this->StartWithBeam();
  this->AddTrace(DipolePoints(), kBlue);
  this->state->chart.store.Trace(2).FileName = "/data/nec/dipole.txt";
  this->SetLine(1, -5, 5, -1);
  this->window->mnuAnalysis.UserClick();
  auto& m = this->Metrics();
  EXPECT_TRUE(m.Visible());
  EXPECT_FALSE(m.ShownModal());
  EXPECT_EQ(m.Caption(), "ﾊﾟﾀｰﾝ解析");
  ASSERT_EQ(m.grdMetrics.Rows(), 3);
  ASSERT_EQ(m.grdMetrics.Cols(), 14);
  const std::vector<std::string> headings = {"NO",       "凡例",      "ﾋﾟｰｸ(dB)",  "ﾋﾟｰｸ角度",     "-3dB幅",
                                             "-10dB幅",  "ﾇﾙ点間幅",  "F/B比(dB)", "ｻｲﾄﾞﾛｰﾌﾞ(dB)", "SLL角度",
                                             "規格判定", "ﾏｰｼﾞﾝ(dB)", "ﾏｰｼﾞﾝ角度", "規格線NO"};
  for (int col = 0; col < 14; ++col) EXPECT_EQ(this->Cell(0, col), headings[static_cast<size_t>(col)]);

  // The beam: its widths, no null within its data, no back, and 1 dB over the line at its peak.
  const std::vector<std::string> beam = {"1", "Beam", "0.00", "0.0",    "20.0",  "40.0", "",
                                         "",  "",     "",     "不合格", "-1.00", "0.0",  "1"};
  for (int col = 0; col < 14; ++col) EXPECT_EQ(this->Cell(1, col), beam[static_cast<size_t>(col)]) << col;

  // The dipole, labelled by its file: what an engineer knows of it (2.15 dBi, 78 degrees, no
  // front-to-back, a second main lobe as large as the first), in the grid's own figures.
  EXPECT_EQ(this->Cell(2, 1), "dipole.txt");
  const auto cut = analysis::testing::CutPoints(
      analysis::testing::ParseRadiationPatterns(analysis::testing::RunNec2c(analysis::testing::kDipoleDeck)),
      analysis::testing::NecCut::kTheta);
  const analysis::PatternMetrics dm = analysis::MeasurePattern(cut);
  EXPECT_EQ(this->Cell(2, 2), base::FormatNumber(dm.peak, "##0.00"));
  EXPECT_NEAR(std::stod(this->Cell(2, 2)), 2.15, 0.05);
  EXPECT_NEAR(std::stod(this->Cell(2, 4)), 78, 1.5);
  EXPECT_EQ(this->Cell(2, 7), "0.00");
  EXPECT_EQ(this->Cell(2, 8), "0.00");
  EXPECT_NE(this->Cell(2, 6), "");
  // Far below the line of -1 dB over -5..5: a pass with its margin at the boresight ends.
  EXPECT_EQ(this->Cell(2, 10), "合格");
  EXPECT_EQ(this->Cell(2, 13), "1");
  EXPECT_TRUE(this->platform.Messages().empty());
}

TYPED_TEST(AnalysisWindow, WithoutAChartTheMenuIsDisabledAndAnEmptyChartShowsOneBlankRow) {
  this->Start();
  EXPECT_FALSE(this->window->mnuAnalysis.Enabled());
  this->NewChart();
  EXPECT_TRUE(this->window->mnuAnalysis.Enabled());
  this->window->mnuAnalysis.UserClick();
  EXPECT_EQ(this->Metrics().grdMetrics.Rows(), 2);
  for (int col = 0; col < 14; ++col) EXPECT_EQ(this->Cell(1, col), "");
  EXPECT_TRUE(this->Metrics().Rows().empty());
}

TYPED_TEST(AnalysisWindow, PointsThatAreNoNumberAreLeftOut) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  this->StartWithBeam();
  Points damaged = kBeam;
  damaged.insert(damaged.begin() + 3, {0, inf});
  damaged.insert(damaged.begin() + 1, {nan, 5});
  this->AddTrace(damaged);
  this->AddTrace({{nan, nan}, {0, -inf}});
  this->window->mnuAnalysis.UserClick();
  for (int col = 2; col < 14; ++col) EXPECT_EQ(this->Cell(2, col), this->Cell(1, col)) << col;
  // Nothing finite: no figure at all.
  for (int col = 2; col < 14; ++col) EXPECT_EQ(this->Cell(3, col), "") << col;
  EXPECT_TRUE(this->platform.Messages().empty());
}

TYPED_TEST(AnalysisWindow, ToleranceDecidesTheVerdictAndRefusesWhatIsNoNumber) {
  this->StartWithBeam();
  this->SetLine(1, -5, 5, -1);
  this->window->mnuAnalysis.UserClick();
  auto& m = this->Metrics();
  ui::User user(m);
  EXPECT_EQ(m.txtTol.Text(), "0.00");
  EXPECT_EQ(this->Cell(1, 10), "不合格");

  // A margin of -1 dB passes with 1 dB of tolerance, taken when the field is left.
  user.Fill(m.txtTol, "1");
  user.Focus(m.cmdCopy);
  EXPECT_EQ(m.Tolerance(), 1);
  EXPECT_EQ(this->Cell(1, 10), "合格");
  EXPECT_EQ(this->Cell(1, 11), "-1.00");

  // Anything else is refused as in every settings field, and the focus stays to correct it.
  for (const char* bad : {"abc", "", "1e999", "nan"}) {
    SCOPED_TRACE(bad);
    this->platform.ClearRecords();
    user.Fill(m.txtTol, bad);
    EXPECT_FALSE(user.Focus(m.cmdCopy));
    ASSERT_EQ(this->platform.Messages().size(), 1u);
    EXPECT_EQ(this->platform.Messages()[0].text, "入力パラメータが不正です。");
    EXPECT_EQ(this->platform.Messages()[0].beepsBefore, 2);
    EXPECT_TRUE(m.txtTol.HasFocus());
    EXPECT_EQ(m.Tolerance(), 1);
    EXPECT_EQ(this->Cell(1, 10), "合格");
  }
  // Escape puts back the tolerance in use; Enter takes a new one at once.
  user.Escape();
  EXPECT_EQ(m.txtTol.Text(), "1.00");
  user.Fill(m.txtTol, "0.5");
  user.Enter();
  EXPECT_EQ(m.Tolerance(), 0.5);
  EXPECT_EQ(this->Cell(1, 10), "不合格");
}

TYPED_TEST(AnalysisWindow, CopyPutsTheGridOnTheClipboardAsTabSeparatedText) {
  this->StartWithBeam();
  this->AddTrace({{0, -5}});
  this->state->chart.legend.entryCount = 2;
  this->state->chart.legend.entryText[2] = "one\tpoint";
  this->window->mnuAnalysis.UserClick();
  ui::User(this->Metrics()).Click(this->Metrics().cmdCopy);
  EXPECT_EQ(
      this->clipboard.Text(),
      "NO\t凡例\tﾋﾟｰｸ(dB)\tﾋﾟｰｸ角度\t-3dB幅\t-10dB幅\tﾇﾙ点間幅\tF/B比(dB)\tｻｲﾄﾞﾛｰﾌﾞ(dB)\tSLL角度\t規格判定\t"
      "ﾏｰｼﾞﾝ(dB)\tﾏｰｼﾞﾝ角度\t規格線NO\n"
      "1\tBeam\t0.00\t0.0\t20.0\t40.0\t-\t-\t-\t-\t-\t-\t-\t-\n"
      "2\tone point\t-5.00\t0.0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n");
  EXPECT_EQ(this->clipboard.Formats(), (std::vector<std::string>{ui::kMimeText}));
}

TYPED_TEST(AnalysisWindow, GridFollowsTheChartWhileShown) {
  this->StartWithBeam();
  this->SetLine(1, -5, 5, -1);
  this->state->chart.standardLines.outputOn = false;
  this->window->mnuAnalysis.UserClick();
  // Lines whose output is off are not shown, and nothing is checked against them.
  EXPECT_EQ(this->Cell(1, 10), "");
  // The standard-line window switches them on: the verdict appears.
  auto& w = *this->window;
  this->platform.QueueModal("frmSpcl", [&](ui::User& u) {
    u.Click(w.spcl.mnuOn);
    u.Click(w.spcl.mnuExit);
  });
  w.mnuSpcl.UserClick();
  EXPECT_EQ(this->Cell(1, 10), "不合格");
  // A new chart has no trace left.
  this->platform.QueueAnswer(ui::kIdYes);
  this->NewChart();
  EXPECT_EQ(this->Cell(1, 0), "");
  // Hidden, it is left alone; shown again, it is filled afresh.
  ui::User(this->Metrics()).Click(this->Metrics().cmdClose);
  EXPECT_FALSE(this->Metrics().Visible());
  this->AddTrace(kBeam);
  w.mnuAnalysis.UserClick();
  EXPECT_EQ(this->Cell(1, 4), "20.0");
}

TYPED_TEST(AnalysisWindow, MarkerSwitchRedrawsAndStaysOutOfTheDocument) {
  this->StartWithBeam();
  this->window->mnuAnalysis.UserClick();
  auto& m = this->Metrics();
  EXPECT_EQ(m.chkMarker.Value(), ui::kUnchecked);
  EXPECT_FALSE(this->state->patternMarkers);
  const std::vector<uint8_t> before = codecs::SerializeChartDocument(this->state->chart).bytes;
  this->state->session.ChartDirty = false;
  this->Screen().ClearOps();
  ui::User(m).Click(m.chkMarker);
  EXPECT_TRUE(this->state->patternMarkers);
  EXPECT_FALSE(this->Screen().Ops().empty());
  // A view, not an edit: the chart is as it was and has no changes to save.
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_EQ(codecs::SerializeChartDocument(this->state->chart).bytes, before);
  ui::User(m).Click(m.chkMarker);
  EXPECT_FALSE(this->state->patternMarkers);
}

// --- The reference-mask dialog ---

template <class Traits>
using MaskDialog = AnalysisWindow<Traits>;
TYPED_TEST_SUITE(MaskDialog, Plotters);

std::vector<chart::StandardLine> MaskLines(analysis::ReferenceMask mask, analysis::MaskParameters p = {}) {
  return analysis::ReferenceMaskLines(mask, p).lines;
}

void ExpectLines(const chart::StandardLineTable& t, int from, const std::vector<chart::StandardLine>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const chart::StandardLine& got = t.lines[static_cast<size_t>(from) + i];
    SCOPED_TRACE(from + static_cast<int>(i));
    EXPECT_EQ(got.function, lines[i].function);
    EXPECT_EQ(got.start, lines[i].start);
    EXPECT_EQ(got.end, lines[i].end);
    EXPECT_EQ(got.a, lines[i].a);
    EXPECT_EQ(got.b, lines[i].b);
    EXPECT_EQ(got.continuous, lines[i].continuous);
    EXPECT_EQ(got.shown, lines[i].shown);
  }
}

TYPED_TEST(MaskDialog, WritesTheMaskReplacingOrAfterTheLines) {
  this->StartWithBeam();
  this->SetLine(1, -90, 90, -30);
  this->SetLine(2, -90, 90, -40);
  this->state->chart.standardLines.outputOn = false;
  this->window->mnuAnalysis.UserClick();
  auto& m = this->Metrics();
  auto& d = m.refMask;

  // FCC 25.209, after the two lines.
  this->state->session.ChartDirty = false;
  this->platform.QueueModal("frmRefMask", [&](ui::User& u) {
    EXPECT_EQ(d.Caption(), "規格ﾏｽｸ作成");
    EXPECT_TRUE(d.optAppend.Value());
    u.Click(d.optFcc);
    EXPECT_EQ(d.lblCite.Caption(), analysis::ReferenceMaskCitation(analysis::ReferenceMask::kFcc25209));
    EXPECT_FALSE(d.txtDl.Enabled());
    EXPECT_FALSE(d.txtGmax.Enabled());
    u.Click(d.cmdOK);
  });
  ui::User(m).Click(m.cmdMask);
  const auto fcc = MaskLines(analysis::ReferenceMask::kFcc25209);
  ASSERT_FALSE(fcc.empty());
  const chart::StandardLineTable& t = this->state->chart.standardLines;
  EXPECT_EQ(t.count, 2 + static_cast<int>(fcc.size()));
  EXPECT_EQ(t.lines[1].b, -30);
  ExpectLines(t, 3, fcc);
  EXPECT_TRUE(t.outputOn);
  EXPECT_TRUE(this->state->session.ChartDirty);
  EXPECT_NE(this->Cell(1, 10), "");

  // F.699 relative to the peak, replacing them all.
  this->platform.QueueModal("frmRefMask", [&](ui::User& u) {
    u.Click(d.optF699);
    u.Click(d.chkRelative);
    EXPECT_TRUE(d.txtDl.Enabled());
    EXPECT_TRUE(d.txtGmax.Enabled());
    u.Fill(d.txtDl, "50");
    u.Fill(d.txtGmax, "38");
    u.Click(d.optReplace);
    u.Click(d.cmdOK);
  });
  ui::User(m).Click(m.cmdMask);
  analysis::MaskParameters p;
  p.dOverLambda = 50;
  p.gmax = 38;
  p.relativeToPeak = true;
  const auto f699 = MaskLines(analysis::ReferenceMask::kItuRF699, p);
  ASSERT_FALSE(f699.empty());
  EXPECT_EQ(t.count, static_cast<int>(f699.size()));
  ExpectLines(t, 1, f699);
  for (int k = t.count + 1; k <= chart::kMaxStandardLines; ++k)
    EXPECT_EQ(t.lines[static_cast<size_t>(k)].b, 0);
  EXPECT_TRUE(this->platform.Messages().empty());
}

TYPED_TEST(MaskDialog, RefusesBadParametersAndAFullTableWritingNothing) {
  this->StartWithBeam();
  this->window->mnuAnalysis.UserClick();
  auto& m = this->Metrics();
  auto& d = m.refMask;
  for (int k = 1; k <= 28; ++k) this->SetLine(k, -90, 90, static_cast<float>(-k));
  const chart::StandardLineTable before = this->state->chart.standardLines;
  auto same = [&] {
    const chart::StandardLineTable& t = this->state->chart.standardLines;
    EXPECT_EQ(t.count, before.count);
    for (int k = 1; k <= chart::kMaxStandardLines; ++k)
      EXPECT_EQ(t.lines[static_cast<size_t>(k)].b, before.lines[static_cast<size_t>(k)].b);
  };
  struct Case {
    const char* name;
    std::function<void(ui::User&)> edit;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"D/lambda 0", [&](ui::User& u) { u.Fill(d.txtDl, "0"); },
       "D/λには、0より大きい数値を入力してください。"},
      {"D/lambda negative", [&](ui::User& u) { u.Fill(d.txtDl, "-3"); },
       "D/λには、0より大きい数値を入力してください。"},
      {"D/lambda no number", [&](ui::User& u) { u.Fill(d.txtDl, "x"); }, "入力パラメータが不正です。"},
      // S.580 is for antennas of D/lambda 50 or more.
      {"S.580 small antenna",
       [&](ui::User& u) {
         u.Click(d.optS580);
         u.Fill(d.txtDl, "20");
       },
       "D/λには、50以上の数値を入力してください。"},
      {"Gmax no number",
       [&](ui::User& u) {
         u.Click(d.optF699);
         u.Fill(d.txtGmax, "");
       },
       "入力パラメータが不正です。"},
      {"Gmax under G1",
       [&](ui::User& u) {
         u.Click(d.optF699);
         u.Fill(d.txtDl, "100");
         u.Fill(d.txtGmax, "-20");
       },
       "Gmaxが第1ｻｲﾄﾞﾛｰﾌﾞ利得(G1)より小さいので、主ﾋﾞｰﾑを作成できません。"},
      // 28 lines and the mask's own do not fit in 30.
      {"too many lines", [&](ui::User& u) { u.Click(d.optFcc); }, "規格線は、30本までしか入力できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->platform.ClearRecords();
    this->state->session.ChartDirty = false;
    this->platform.QueueAnswer(ui::kIdOk);
    this->platform.QueueModal("frmRefMask", [&](ui::User& u) {
      u.Click(d.optS465);
      u.Fill(d.txtDl, "100");
      u.Click(d.optAppend);
      c.edit(u);
      u.Click(d.cmdOK);
      EXPECT_TRUE(d.Visible());  // refused: still open to correct
      u.Escape();                // the field in error as it was
      u.Click(d.cmdCancel);
    });
    ui::User(m).Click(m.cmdMask);
    ASSERT_EQ(this->platform.Messages().size(), 1u);
    EXPECT_EQ(this->platform.Messages()[0].text, c.message);
    same();
    EXPECT_FALSE(this->state->session.ChartDirty);
  }
}

}  // namespace
}  // namespace shell_test
