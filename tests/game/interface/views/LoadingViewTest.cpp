// Loading view: bar, progress text, version line and the delayed hide.
#include "game/interface/views/LoadingView.h"

#include <string>

#include <gtest/gtest.h>

#include "game/foundation/services/Constant.h"
#include "game/scenes/LoadingSceneUi.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Checks the loading view built as for the main game: how a requested fill becomes bar length and
// text, and how its hide is delayed. Progress is kept between 2 % and 100 %, and an animated
// change passes through values that the text repeats. Hide merely schedules the closing 0.1 s
// ahead, so the tests count frames at 60 a second to look before and after that moment.
class ViewsLoadingView : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view_ = &BuildLoadingView(Canvas(), "Loading", LoadingPalette::kMainGame);
    view_->Init();
  }
  LoadingView& view() { return *view_.Get(); }
  std::string ProgressText() { return view().textLoadingProgress->text(); }
  float BarLength() { return view().fillImage->rectTransform->rect().width; }
  // The image's own width is the length at 100 %, while the rectangle's width is the part shown
  // now. At 50 % the second is half of the first.
  float FullLength() { return view().fillImage->width; }

  // A handle instead of a reference, because the view is built in SetUp and belongs to the canvas.
  engine::Handle<LoadingView> view_;
};

TEST_F(ViewsLoadingView, ShowResetsTheBarToItsMinimumAndWritesTheVersion) {
  // Fills the bar before the view is shown, so the 2 % below can come only from the reset in Show.
  view().SetLoadingBar(0.8f, false, 0);
  view().Show();
  EXPECT_TRUE(view().IsActive());
  EXPECT_FLOAT_EQ(view().GetFillProgress(), 0.02f) << "the bar shows at least 2 %";
  EXPECT_EQ(ProgressText(), "LOADING (2%)");
  EXPECT_EQ(view().versionNumber->text(), Constant::BuildVersionCodeString());
  EXPECT_FALSE(view().CanPressBackButton()) << "the back key is off on loading views";
}

TEST_F(ViewsLoadingView, AnimatedBarCountsTheTextUpToTheTarget) {
  view().Show();
  view().SetLoadingBar(0.5f, true, 0.5f);
  Frames(15);  // a quarter of a second
  // Skips the nine characters of "LOADING (" and reads the number up to the percent sign: "LOADING
  // (26%)" gives 26.
  const int midway = std::stoi(ProgressText().substr(9));
  EXPECT_GT(midway, 2);
  EXPECT_LT(midway, 50) << "the text follows the bar's intermediate values";
  // 35 frames in all, about 0.58 s, so the 0.5 s animation is over.
  Frames(20);
  EXPECT_EQ(ProgressText(), "LOADING (50%)");
  EXPECT_FLOAT_EQ(view().GetFillProgress(), 0.5f);
  EXPECT_NEAR(BarLength(), 0.5f * FullLength(), 1e-3f);
}

TEST_F(ViewsLoadingView, OutOfRangeValuesAreClampedToTwoPercentAndFull) {
  view().Show();
  view().SetLoadingBar(1.7f, false, 0);
  EXPECT_EQ(ProgressText(), "LOADING (100%)");
  EXPECT_FLOAT_EQ(view().GetFillProgress(), 1.0f);
  EXPECT_NEAR(BarLength(), FullLength(), 1e-3f);
  // A negative request ends at the same 2 % minimum as an empty bar.
  view().SetLoadingBar(-3, false, 0);
  EXPECT_EQ(ProgressText(), "LOADING (2%)");
}

TEST_F(ViewsLoadingView, HideTakesEffectAFifthOfASecondLaterAtMost) {
  view().Show();
  view().Hide();
  EXPECT_TRUE(view().IsActive()) << "the hide waits 0.1 s";
  EXPECT_TRUE(view().IsHidePending());
  Frames(3);
  EXPECT_TRUE(view().IsActive());
  // Eight frames in all, about 0.13 s, which is past the 0.1 s delay; the check after three frames
  // (0.05 s) was before it.
  Frames(5);
  EXPECT_FALSE(view().IsActive());
  view().Hide();  // an inactive view ignores the request
  EXPECT_FALSE(view().IsHidePending());
}

// Regression: a view shown again less than 0.1 s after Hide was closed by the delayed hide that
// was still pending, leaving the next transition without its loading screen.
TEST_F(ViewsLoadingView, ReShowWithinTheHideDelayKeepsTheViewOpen) {
  view().Show();
  view().Hide();
  Frames(3);  // 0.05 s
  view().Show();
  EXPECT_FALSE(view().IsHidePending()) << "showing again cancels the pending hide";
  // Half a second, far beyond the time at which the first Hide would have closed the view.
  Frames(30);
  EXPECT_TRUE(view().IsActive()) << "the earlier Hide must not close the view shown again";
  EXPECT_TRUE(view().CanHide());
  view().Hide();
  Frames(10);
  EXPECT_FALSE(view().IsActive()) << "a later Hide still works";
}

}  // namespace
}  // namespace game
