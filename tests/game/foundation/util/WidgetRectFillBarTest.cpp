// Fill bar: the visible rule, animated fills, replacement of a running fill and the clamp.
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/util/RectFillBar.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

class UtilWidgetRectFillBar : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Fill", &Canvas());
    auto& rt = static_cast<engine::ui::RectTransform&>(go.transform());
    rt.SetSizeDelta({200, 20});
    bar_ = &go.AddComponent<RectFillBar>();
    bar().rectTransform = &rt;
    bar().width = 200;
    bar().height = 20;
    bar().minFillValue = 0.1f;
  }
  RectFillBar& bar() { return *bar_.Get(); }
  float Length() { return bar().rectTransform->rect().width; }

  engine::Handle<RectFillBar> bar_;
};

TEST_F(UtilWidgetRectFillBar, ImmediateFillFollowsTheVisibleRule) {
  struct Row {
    float fill, logical, length;
  };
  const Row rows[] = {
      {0.0005f, 0.0005f, 0},  // at or below 0.001 the bar is empty
      {0.05f, 0.05f, 20},     // below the minimum it shows the minimum
      {0.5f, 0.5f, 100},
      {1.5f, 1.0f, 200},  // clamped to full
      {-1, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "Fill(" << row.fill << ")");
    bar().Fill(row.fill);
    EXPECT_FLOAT_EQ(bar().FillAmount, row.logical);
    EXPECT_NEAR(Length(), row.length, 1e-3f);
  }
}

// Regression: an animated fill derived its end from the unclamped target, so the bar was drawn
// past its full length (and the intermediate values overshot 1) on the way.
TEST_F(UtilWidgetRectFillBar, AnimatedFillClampsItsTargetSoTheBarNeverDrawsPastFull) {
  bar().Fill(0.2f);
  std::vector<float> seen;
  bar().Fill(1.7f, 0.5f, true, [&](float x) { seen.push_back(x); });
  float longest = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    longest = std::max(longest, Length());
  }
  EXPECT_LE(longest, 200.0f + 1e-3f) << "the bar must never be longer than its full length";
  EXPECT_FLOAT_EQ(bar().FillAmount, 1.0f);
  ASSERT_FALSE(seen.empty());
  EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 1.0f) << "intermediate values stay within 0..1";
}

TEST_F(UtilWidgetRectFillBar, ARunningFillIsDroppedOrReplaced) {
  bar().Fill(0);
  bar().Fill(0.8f, 1.0f, false);
  Frames(6);
  bar().Fill(0.3f, 1.0f, false);  // dropped: the running fill goes on to 0.8
  Frames(70);
  EXPECT_FLOAT_EQ(bar().FillAmount, 0.8f);

  bar().Fill(0.2f, 1.0f, false);
  Frames(6);
  bar().Fill(0.9f, 0.2f, true);  // replaces the running fill
  Frames(20);
  EXPECT_FLOAT_EQ(bar().FillAmount, 0.9f);
  EXPECT_NEAR(Length(), 180, 1e-3f);
}

TEST_F(UtilWidgetRectFillBar, AnImmediateResetThatMayReplaceARunningFillSticks) {
  bar().Fill(0);
  bar().Fill(0.9f, 1.0f, true);
  Frames(10);
  bar().Fill(0.02f, 0, true);
  Frames(70);
  EXPECT_FLOAT_EQ(bar().FillAmount, 0.02f) << "the old fill must not carry on after the reset";
}

TEST_F(UtilWidgetRectFillBar, AnAnimatedFillToTheCurrentValueIsAppliedAtOnceAndCallsTheSetter) {
  bar().Fill(0.4f);
  int calls = 0;
  bar().Fill(0.4f, 1.0f, true, [&](float x) {
    ++calls;
    EXPECT_FLOAT_EQ(x, 0.4f);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bar().IsFilling());
}

TEST_F(UtilWidgetRectFillBar, SetFillImageLeavesTheLogicalFillAlone) {
  bar().Fill(0.25f);
  bar().SetFillImage(0.75f);
  EXPECT_FLOAT_EQ(bar().FillAmount, 0.25f);
  EXPECT_NEAR(Length(), 150, 1e-3f);
  EXPECT_FLOAT_EQ(bar().GetFillAmountToMultiply(), 0.25f);
  EXPECT_FLOAT_EQ(bar().GetFillAmount(0.01f), 0.1f);
}

}  // namespace
}  // namespace game
