// Scroll rects: drag through the event system, clamping, elastic return, inertia, wheel, normalised position.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::RectTransform;

// Simulated touches and wheel events go through the event system to a 400-unit view over 1000
// units of content, and the tests follow the content's anchored y. The content hangs from the
// view's top edge, so y is the distance scrolled: 0 at the top and 1000 - 400 = 600 at the bottom.
// Each input is followed by a frame, in which it is processed.
class UiScrollRect : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    GameObject& canvas = MakeCanvas("Canvas");
    view_ = &MakeImage("View", canvas.transform(), {0, 0}, {400, 400});
    view_->gameObject().AddComponent<ui::RectMask2D>();
    scroll_ = &view_->gameObject().AddComponent<ui::ScrollRect>();
    content_ = &static_cast<RectTransform&>(GameObject::Create<RectTransform>("Content", view_).transform());
    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, 1000});
    content_->SetAnchoredPosition({0, 0});
    scroll_->SetContent(content_);
    scroll_->SetHorizontal(false);
    centre_ = ScreenCentre(*view_);
  }
  /// Presses at the centre and moves up past the drag threshold; the drag starts there.
  void BeginDrag() {
    Input::SimulateTouchDown(centre_, 1);
    Frames(1);
    Input::SimulateTouchMove(centre_ + glm::vec2(0, 30), 1);
    Frames(1);
  }
  void DragTo(float pixelsAboveStart) {
    // The 30 pixels spent on passing the threshold are added back, so the argument is the distance
    // from where the drag began.
    Input::SimulateTouchMove(centre_ + glm::vec2(0, 30 + pixelsAboveStart), 1);
    Frames(1);
  }
  void Release() {
    Input::SimulateTouchUp(centre_, 1);
    Frames(1);
  }
  float y() const { return content_->anchoredPosition().y; }

  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  ui::ScrollRect* scroll_ = nullptr;
  glm::vec2 centre_{0, 0};
};

// Each target counts from the drag's start, not from the last move. 600 pixels would be 900 units
// and -400 would be -600, and both are held to the range 0 to 600.
TEST_F(UiScrollRect, ClampedDragStopsAtTheEdges) {
  scroll_->SetMovementType(ui::MovementType::Clamped);
  scroll_->SetInertia(false);
  BeginDrag();
  DragTo(300);
  EXPECT_NEAR(y(), 450, 1e-2f) << "300 screen pixels are 450 canvas units at 2/3";
  DragTo(600);
  EXPECT_NEAR(y(), 600, 1e-2f) << "the content's bottom meets the view's bottom";
  DragTo(-400);
  EXPECT_NEAR(y(), 0, 1e-2f) << "and its top the view's top";
  Release();
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1, 1e-4f) << "1 is the top";
}

// No movement type is set, so this covers the default, elastic one.
TEST_F(UiScrollRect, ElasticOverPullSpringsBack) {
  BeginDrag();
  DragTo(-200);
  const float pulled = y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300) << "rubber band: less than the finger's 300 units";
  Release();
  Frames(60);
  EXPECT_NEAR(y(), 0, 0.5f) << "back at the edge within a second (elasticity 0.1 s)";
}

TEST_F(UiScrollRect, InertiaKeepsMovingAndSlowsDown) {
  // Without edges, neither a clamp nor a spring can disturb the velocity being measured.
  scroll_->SetMovementType(ui::MovementType::Unrestricted);
  BeginDrag();
  for (int i = 1; i <= 10; ++i) DragTo(10.0f * static_cast<float>(i));
  Release();
  const float v0 = scroll_->velocity().y;
  EXPECT_GT(v0, 400) << "about 15 units a frame at 60 frames a second";
  const float atRelease = y();
  Frames(60);
  // Even a release speed of 400, falling to 0.135 of itself in a second, covers about 170 units,
  // so 100 leaves room.
  EXPECT_GT(y(), atRelease + 100) << "the content kept going after the release";
  EXPECT_NEAR(scroll_->velocity().y, v0 * 0.135f, v0 * 0.02f) << "decelerationRate is what is left after a second";
  scroll_->SetInertia(false);
  scroll_->StopMovement();
  const float stopped = y();
  Frames(5);
  EXPECT_EQ(y(), stopped);
}

TEST_F(UiScrollRect, WheelAndNormalizedPosition) {
  Input::Feed(WheelEvent{{0, -2}, centre_});
  Frames(1);
  EXPECT_NEAR(y(), 80, 1e-3f) << "two notches towards the user scroll down 2 × 40 units";
  // Starts outside the 0 to 1 range, so the check below passes only if the listener was called.
  glm::vec2 reported{-1, -1};
  scroll_->onValueChanged.Add(scroll_, [&reported](glm::vec2 p) { reported = p; });
  // The content moves at once, while the listener's value is read only after a frame has run.
  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 600, 1e-3f);
  Frames(1);
  EXPECT_NEAR(reported.y, 0, 1e-4f);
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 300, 1e-3f);
}

}  // namespace
}  // namespace engine
