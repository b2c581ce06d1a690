// The plotters' main windows open where the user last left them: the first run at the laid-out
// size and place, every later one (the same user's settings, here one platform across runs) at
// the place and size the window had when it was closed.
#include <string>

#include "tests/cartesian/quadrx_traits.h"
#include "tests/polar/rondax_traits.h"

namespace shell_test {
namespace {

template <class Traits>
using RememberedWindow = test_support::PlotterWindow<Traits>;
using Plotters = ::testing::Types<polar::testing::RondaxTraits, cartesian::testing::QuadrxTraits>;
TYPED_TEST_SUITE(RememberedWindow, Plotters);

TYPED_TEST(RememberedWindow, TheNextRunOpensWhereAndAsLargeAsTheWindowWasClosed) {
  this->Start();
  auto* w = this->window.get();
  EXPECT_EQ(w->Left(), 720);
  EXPECT_EQ(w->Top(), 1230);
  EXPECT_EQ(w->Width(), 8475);
  EXPECT_EQ(w->Height(), 5220);
  EXPECT_TRUE(this->platform.Placements().empty());

  w->UserMoved(3000, 600);
  w->UserResize(15000, 10500);
  const double width = w->Width();
  const double height = w->Height();
  w->mnuFileEnd.UserClick();
  ASSERT_TRUE(this->platform.QuitRequested());
  ASSERT_EQ(this->platform.Placements().count(w->Name()), 1u);

  this->Restart();
  this->Start();
  w = this->window.get();
  EXPECT_EQ(w->Left(), 3000);
  EXPECT_EQ(w->Top(), 600);
  EXPECT_EQ(w->Width(), width);
  EXPECT_EQ(w->Height(), height);
  // The chart is fitted to the window's remembered client area.
  ASSERT_NE(w->ExistingSurface(), nullptr);
  EXPECT_EQ(w->ExistingSurface()->ScaleWidth(), w->ScaleWidth());
}

TYPED_TEST(RememberedWindow, AWindowKeptOpenByItsQuestionIsNotRemembered) {
  this->Start();
  this->state->session.NoChartYet = false;
  this->state->session.ChartDirty = true;
  this->window->UserMoved(3000, 600);
  // "本当に終了してよろしいですか？" answered Cancel: the window stays, and nothing is kept yet.
  this->platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(this->window->UserClose());
  EXPECT_TRUE(this->platform.Placements().empty());
}

}  // namespace
}  // namespace shell_test
