// The overlay: background fades, highlighter relays, viewport placement, the hand's motions and the chat.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialHandAnimation.h"
#include "game/progression/tutorials/TutorialOverlaySetters.h"

#include "tests/game/progression/tutorials/TutorialTestFixture.h"

namespace game::testing {
namespace {

// Tests the tutorial overlay by itself, without starting the game: its background, highlighters,
// blocker, hand and chat. SetUp builds an event system and an overlay for each test; the tests
// then call the overlay directly and step time with Frames. A frame is a sixtieth of a second, so
// the frame counts are durations, chosen to land inside or just past an effect. Where the wiring
// itself matters, Tap sends simulated mouse input through the event system in place of a direct
// call.
class TutorialOverlay : public TutorialTest {
 protected:
  // The base fixture comes first, since the overlay is built on top of it. The event system is
  // there before any tap, and the single frame lets the new objects start before a test touches
  // them.
  void SetUp() override {
    TutorialTest::SetUp();
    MakeEventSystemForTaps();
    overlay_ = &MakeOverlay();
    Frames(1);
  }
  void MakeEventSystemForTaps() { engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>(); }
  float BackgroundAlpha() const { return overlay_->tutorialBackGroundImage->color().a; }
  bool BackgroundOn() const { return overlay_->tutorialBackGroundImage->gameObject().activeSelf(); }
  // Press and release fall in separate frames, so each is processed by itself. When this returns,
  // the click has been delivered and counters can be checked at once.
  void Tap(glm::vec2 at) {
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
  TutorialHandAnimation& Hand() { return *overlay_->tutorialHandAnimation.Get(); }
  TutorialChatView& Chat() { return *overlay_->tutorialChatView.Get(); }

  TutorialElementHandler* overlay_ = nullptr;
};

TEST_F(TutorialOverlay, SwitchingTheBackgroundOffDuringAFadeInFadesOutFromTheAlphaReached) {
  overlay_->SetActivateBackGround(true, 0.8f);
  EXPECT_TRUE(BackgroundOn());
  Frames(6);  // 4 per second: about 0.4 after a tenth of a second
  const float reached = BackgroundAlpha();
  // The window proves the fade was caught midway: near 0 it would not have begun, and at 0.8 there
  // would be no running fade-in left to stop.
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 0.8f);
  overlay_->SetActivateBackGround(false, 0);
  // One frame is enough to tell: a fade-in still running would have raised the alpha, so any drop
  // means the fade-out has taken over.
  Frames(1);
  EXPECT_LT(BackgroundAlpha(), reached) << "the fade-in stopped; the fade-out starts where it was";
  EXPECT_TRUE(BackgroundOn());
  Frames(30);
  EXPECT_FALSE(BackgroundOn()) << "switched off once transparent";
}

TEST_F(TutorialOverlay, SwitchingTheBackgroundOnAtZeroLeavesItOnAndTransparent) {
  // A target alpha of 0 is not the same as switching off: the flag decides whether the object
  // stays active, not its transparency.
  overlay_->SetActivateBackGround(true, 0);
  Frames(5);
  EXPECT_TRUE(BackgroundOn());
  EXPECT_LE(BackgroundAlpha(), 0.0f);
}

TEST_F(TutorialOverlay, HighlighterTapsReachOnlyTheRegisteredActionAndStopAfterDeregistering) {
  overlay_->OnHighlighterClicked();  // nothing registered: nothing happens
  int taps = 0, downs = 0;
  overlay_->RegisterOnHighlighterTap([&] { ++taps; });
  overlay_->RegisterOnHighlighterPointerDown([&] { ++downs; });
  TutorialHighlighterData* full = overlay_->GetHighlighterTransformByType(TutorialHighliterType::FullScreenHighlighter);
  ASSERT_NE(full, nullptr);
  overlay_->SetTapHighlighter_ByScreenPosition({0, 0, 0}, TutorialHighliterType::FullScreenHighlighter, false, true);
  // Goes through input and the event system, so it proves the button and its relays are wired up,
  // which calling OnHighlighterClicked would not.
  Tap(ScreenCentre(*full->mainRectTransform.Get()));
  EXPECT_EQ(taps, 1) << "a real tap on the highlighter's button";
  EXPECT_EQ(downs, 1) << "its press reaches the pointer-down relay";
  Tap(ScreenCentre(*full->mainRectTransform.Get()));
  EXPECT_EQ(taps, 2) << "an action stays registered after it fired";
  // One call drops both the tap and the pointer-down action. The highlighter is not hidden, so the
  // next tap is aimed at the same place and both counts must stay at 2.
  overlay_->DeregisterOnHighlighterActions();
  Tap(ScreenCentre(*full->mainRectTransform.Get()));
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(downs, 2);
}

TEST_F(TutorialOverlay, TheBlockerSwallowsTapsMeantForTheScreensBelow) {
  int clicks = 0;
  engine::GameObject& target = engine::GameObject::Create<engine::ui::RectTransform>("Target", &Canvas());
  static_cast<engine::ui::RectTransform&>(target.transform()).SetSizeDelta({300, 300});
  target.AddComponent<engine::ui::Image>();
  target.AddComponent<engine::ui::Button>().onClick.Add(&target, [&] { ++clicks; });
  const glm::vec2 at = ScreenCentre(static_cast<engine::ui::RectTransform&>(target.transform()));
  // This first tap is the control: it shows the target can be hit, without which an unchanged
  // count under the blocker would mean nothing.
  Tap(at);
  EXPECT_EQ(clicks, 1);
  overlay_->SetUIBlocker(true);
  Tap(at);
  EXPECT_EQ(clicks, 1) << "the blocker is drawn over every town screen";
  overlay_->SetUIBlocker(false);
  Tap(at);
  EXPECT_EQ(clicks, 2);
}

TEST_F(TutorialOverlay, AViewportPositionOutsideTheViewSticksToTheOverlaysEdge) {
  // Cameras cached earlier are dropped, so the lookup by type finds the one built here.
  CameraCache::ClearCaches();
  // Created inactive and switched on last, so the camera settings and the cache type are in place
  // before the components wake.
  engine::GameObject& cameraObject = engine::GameObject::CreateInactive("TownCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(10);
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<CameraCache>().cameraCacheType = CameraCacheType::MAIN_SCENE_CAMERA;
  cameraObject.SetActive(true);
  engine::GameObject& far = engine::GameObject::Create("FarAway");
  // An orthographic size of 10 shows y from -10 to 10 around the camera, so this point lies far
  // beyond both the left and the top edge.
  far.transform().SetPosition({-1000, 1000, 0});
  const glm::vec2 at =
      overlay_->ViewportAnchoredPosition(far.transform(), CameraCacheType::MAIN_SCENE_CAMERA, {5, -5, 0});
  // The offset is added after the clamp. With a height of 1000, x becomes 0 + 5 = 5 and y becomes
  // 1000 - 5 = 995; added before the clamp, it would be lost.
  const auto size = overlay_->mainParentRect()->rect();
  EXPECT_FLOAT_EQ(at.x, 5.0f) << "clamped to the left edge, plus the offset";
  EXPECT_FLOAT_EQ(at.y, size.height - 5.0f) << "clamped to the top edge, plus the offset";
}

TEST_F(TutorialOverlay, ResetTutorialViewHidesEverythingButKeepsTheRegisteredActions) {
  int taps = 0;
  overlay_->RegisterOnHighlighterTap([&] { ++taps; });
  Chat().ShowView("Hello");
  overlay_->SetUIBlocker(true);
  overlay_->SetActiveTapHand(true, &overlay_->transform(), false);
  overlay_->SetTapHighlighter_ByScreenPosition({100, 100, 0}, TutorialHighliterType::CircleHighlighter, true, true);
  overlay_->ResetTutorialView();
  EXPECT_FALSE(overlay_->IsUIBlockerOn());
  EXPECT_FALSE(Hand().gameObject().activeSelf());
  EXPECT_FALSE(overlay_->GetHighlighterTransformByType(TutorialHighliterType::CircleHighlighter)
                   ->mainRectTransform->gameObject()
                   .activeSelf());
  EXPECT_TRUE(Chat().IsActive()) << "the chat leaves with its hide effect";
  Frames(30);
  EXPECT_FALSE(Chat().IsActive());
  // Called directly, because the highlighter is hidden now and a tap would have nothing to land
  // on.
  overlay_->OnHighlighterClicked();
  EXPECT_EQ(taps, 1);
}

// ---------------------------------------------------------------- hand

TEST_F(TutorialOverlay, HandInTakesOneOverItsSpeedThenPausesATenthBeforeTheGlide) {
  // A speed of 2 means the hand-in lasts 1/2 second, which is 30 frames.
  Hand().handInOutSpeed = 2;
  Hand().speed = 100;  // the glide itself is over in a frame
  engine::GameObject& target = engine::GameObject::Create("Target");
  target.transform().SetPosition({300, 400, 0});
  overlay_->SetActiveTapHand(true, &target.transform(), true);
  // No frame has been stepped yet, so the call itself makes the first step: 2/60 of the way from
  // 1.4 to 1.0, a scale of about 1.387.
  EXPECT_NEAR(Hand().HandTransform()->localScale().x, 1.4f - 0.4f * (2.0f / 60.0f), 1e-3f)
      << "the first step runs at once";
  EXPECT_NEAR(glm::distance(Hand().HandTransform()->position(), glm::vec3(0)), 0.0f, 1e-3f)
      << "it starts on the start marker";
  // With the step made in the call, this makes 30 steps, exactly the half second of the hand-in.
  Frames(29);
  EXPECT_NEAR(Hand().HandTransform()->localScale().x, 1.0f, 1e-3f) << "half a second in: scaled in";
  Frames(4);
  EXPECT_NEAR(Hand().HandTransform()->position().x, 0.0f, 1e-3f) << "waiting its tenth of a second";
  // Ten frames since the hand-in ended, about 0.17 s, covers the pause of 0.1 s and the glide of
  // 1/100 s.
  Frames(6);
  EXPECT_NEAR(Hand().HandTransform()->position().x, 300.0f, 1e-2f) << "the glide has run";
}

TEST_F(TutorialOverlay, ATapWithoutGlideStandsOnTheTargetTurnedLikeTheEndMarker) {
  overlay_->SetActiveTapHand(true, glm::vec3(200, 250, 0), glm::vec3(0, 0, 30), false, true);
  // Checked without stepping a frame: position and turn must already be set when the call returns.
  EXPECT_NEAR(Hand().HandTransform()->position().x, 200.0f, 1e-3f);
  EXPECT_NEAR(Hand().HandTransform()->position().y, 250.0f, 1e-3f);
  EXPECT_NEAR(Hand().HandTransform()->localEulerAngles().z, 30.0f, 1e-2f);
}

TEST_F(TutorialOverlay, ANonLoopingMoveEndsTurnedAndGrownWhereItStopped) {
  Hand().speed = 2;
  Hand().handInOutSpeed = 4;
  overlay_->SetActiveDragHand(true, {0, 0, 0}, {500, 0, 0}, false);
  Frames(300);
  EXPECT_NEAR(Hand().HandTransform()->position().x, 500.0f, 1e-2f);
  EXPECT_NEAR(Hand().HandTransform()->localEulerAngles().z, 25.0f, 1e-2f);
  EXPECT_NEAR(Hand().HandTransform()->localScale().x, 1.4f, 1e-3f);
  Frames(120);
  EXPECT_NEAR(Hand().HandTransform()->position().x, 500.0f, 1e-2f) << "it stays so";
}

TEST_F(TutorialOverlay, ALoopingMoveStartsOverFromTheStartMarker) {
  Hand().speed = 2;
  Hand().handInOutSpeed = 4;
  overlay_->SetActiveDragHand(true, {0, 0, 0}, {500, 0, 0}, true);
  // hand-in 0.25 s + 0.1 s, move 0.5 s, 0.5 s up, hand-out 0.25 s: about 1.6 s a round
  bool backAtStart = false;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    // Early frames are skipped because the hand begins on the start marker. At these speeds it has
    // left by about frame 21 and arrived by about 51, so a small x after frame 70 can only come
    // from a new round.
    if (i > 70 && Hand().HandTransform()->position().x < 1.0f) backAtStart = true;
  }
  EXPECT_TRUE(backAtStart) << "the hand jumped back to the start marker for the next round";
}

TEST_F(TutorialOverlay, TheIdleBobStopsAMoveAndBobsFromWhereTheHandIs) {
  Hand().speed = 1;
  overlay_->SetActiveDragHand(true, {0, 0, 0}, {500, 0, 0}, true);
  // At speed 1 the move takes a full second, so after 40 frames, about 0.67 s, it cannot have
  // finished and the bob has something to interrupt.
  Frames(40);
  const glm::vec3 at = Hand().HandTransform()->position();
  Hand().PlayHandIdleMoveAnimation();
  float highest = 0;
  float lowestAfterTheFirstRise = 1e9f;
  for (int frame = 0; frame < 200; ++frame) {
    Frames(1);
    const glm::vec3 now = Hand().HandTransform()->position();
    EXPECT_NEAR(now.x, at.x, 1e-2f) << "the move stopped";
    const float lift = now.y - at.y;
    highest = std::max(highest, lift);
    // The bob starts at a lift of 0, which would satisfy the check for coming back down straight
    // away. Only frames after 70 count; the huge initial value gives way to the first of them.
    if (frame > 70) lowestAfterTheFirstRise = std::min(lowestAfterTheFirstRise, lift);
  }
  EXPECT_GT(highest, 0.35f) << "it rises by the bob's 0.4";
  EXPECT_LE(highest, 0.41f) << "and no further";
  EXPECT_LT(lowestAfterTheFirstRise, 0.05f) << "and comes back down to where it was";
}

// ---------------------------------------------------------------- chat

TEST_F(TutorialOverlay, ANewLineWhileShownReplaysTheShowEffectFromTransparent) {
  Chat().ShowView("One");
  Frames(40);
  EXPECT_FLOAT_EQ(Chat().cg->alpha(), 1.0f);
  // The alpha was 1 just before, and no frame is stepped before it is read again, so the call
  // itself has to reset it.
  Chat().ShowView("Two");
  EXPECT_EQ(Chat().ChatText(), "Two");
  EXPECT_LT(Chat().cg->alpha(), 0.1f) << "replayed from alpha 0";
  EXPECT_TRUE(Chat().IsActive());
}

TEST_F(TutorialOverlay, ShowingDuringTheHideCancelsTheHide) {
  Chat().ShowView("One");
  Frames(40);
  Chat().Hide();
  // Five frames are about 0.08 s, well inside the 0.35 s hide, so the new line arrives while the
  // hide is running.
  Frames(5);
  Chat().ShowView("Back again");
  // A full second outlasts both the hide and the show effect, so a hide that was not cancelled
  // would have switched the view off by now.
  Frames(60);
  EXPECT_TRUE(Chat().IsActive()) << "the view is never switched off";
  EXPECT_FLOAT_EQ(Chat().cg->alpha(), 1.0f);
}

TEST_F(TutorialOverlay, HidingAnInactiveChatEndsAtOnce) {
  int ran = 0;
  // No frame is stepped: with nothing to animate, the callback must run inside the call, and
  // exactly once.
  Chat().HideAnimation([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST_F(TutorialOverlay, TheChatEffectsKeepRealTimeWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  Chat().ShowView("Paused");
  Frames(26);  // 0.45 s of real time, plus the frame after
  EXPECT_FLOAT_EQ(Chat().cg->alpha(), 1.0f);
  Chat().Hide();
  // The hide takes 0.35 s, or 21 frames, which leaves two to spare. With scaled time it would
  // never end here.
  Frames(23);
  EXPECT_FALSE(Chat().IsActive()) << "0.35 s of real time";
  // The time scale is global, so it must be put back for later tests. The checks above are
  // expectations, which do not return on failure, so this line is still reached.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::testing
