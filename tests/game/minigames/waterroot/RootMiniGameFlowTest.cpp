// The water-root game's run flow: pre-run screen, start, death shot, pause popup, and the authored level.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/LayerMask.h"

#include "game/interface/views/minigame/JoyStickView.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/RootMiniGamePauseView.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseInputController.h"

#include "tests/game/minigames/waterroot/WaterRootFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Counts game-overs for each test. The event is static and its handler captures this fixture, so
// the subscription must begin and end with the test.
class RootMiniGameFlow : public WaterRootTest {
 protected:
  void SetUp() override {
    WaterRootTest::SetUp();
    overs_ = RootMiniGameManager::onRootMiniGameOver.Add([this] { ++gameOvers; });
  }
  void TearDown() override {
    // Goes before the base teardown: a handler left in the static event would still point at this
    // fixture after it is gone.
    RootMiniGameManager::onRootMiniGameOver.Remove(overs_);
    WaterRootTest::TearDown();
  }
  // Starts a run through the button, as a player does, then waits out the short start delay. A
  // failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
  void StartPlaying() {
    View<MiniGameMainPlayView>()->OnButtonClick_Play();
    ASSERT_TRUE(RunUntil([] { return Manager()->IsPlaying(); }, 1));
  }
  int gameOvers = 0;

 private:
  engine::Subscription overs_;
};

TEST_F(RootMiniGameFlow, WhenReadyThePreRunScreenAndTheInRunViewShowAndTheHoseWaits) {
  StartScene(Rig);
  EXPECT_TRUE(View<MiniGameMainPlayView>()->IsActive());
  EXPECT_TRUE(View<RootGameView>()->IsActive());
  EXPECT_FALSE(View<JoyStickView>()->IsActive());
  EXPECT_FALSE(Manager()->IsPlaying());
  EXPECT_TRUE(Hose().dead);
  EXPECT_FALSE(Hose().gameObject().activeSelf());
  EXPECT_EQ(View<MiniGameMainPlayView>()->componentUpgradeViews.size(), 2u) << "pipe speed and water retention rows";
}

TEST_F(RootMiniGameFlow, PlayShowsTheJoystickAimsTheCameraAndTheStickSteersTheHose) {
  StartScene(Rig);
  StartPlaying();
  EXPECT_FALSE(View<MiniGameMainPlayView>()->IsActive());
  auto* joystick = View<JoyStickView>();
  ASSERT_TRUE(joystick->IsActive());
  CameraFollower* follower = Scene().CameraFollower();
  EXPECT_EQ(follower->target.Get(), &Hose().transform());
  EXPECT_FLOAT_EQ(follower->xAxisMaxLimit, 2.0f);
  EXPECT_FALSE(Scene().IsPaused());

  FloatingJoystick* stick = joystick->FloatingJoystickControl();
  ASSERT_NE(stick, nullptr);
  ASSERT_TRUE(stick->onTapDown && stick->onDirection && stick->onTapUp);
  stick->onTapDown();
  stick->onDirection({1.0f, 0.0f});
  EXPECT_TRUE(Hose().WaterHoseInputController()->IsTapDown());
  // Down is 180 and right is 270, so half a second of holding has to turn the hose by more than 10
  // degrees. The check leaves the exact turn rate open.
  Seconds(0.5);
  EXPECT_GT(Hose().CurrentRotation(), 190.0f) << "held towards the right, the hose turns from down towards right (270)";
  stick->onTapUp();
  Frames(1);  // the turn asked for in the last held frame lands on the next move
  const float released = Hose().CurrentRotation();
  Seconds(0.3);
  EXPECT_NEAR(Hose().CurrentRotation(), released, 1e-3f) << "released, the hose keeps its heading";
}

TEST_F(RootMiniGameFlow, TheDeathShotFillsTheTankEndsTheRunAndBringsThePreRunScreenBack) {
  // Capacity 50 with an empty storage, so the 30 water collected below fits whole and gives a
  // simple fill fraction.
  StartScene(Rig, 50.0f, 0);
  StartPlaying();
  Manager()->OnWaterCollected(25);
  Manager()->OnWaterCollected(5);
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 30);
  EXPECT_EQ(Inventory().LastCollectedItemCount(), 30) << "the visit's water is summed";
  EXPECT_EQ(Inventory().LastCollectedItemId(), kWater);
  // Three water drained at 1.5 a second lasts about 2 s, so the hose dies by itself well within
  // the limit.
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  EXPECT_FLOAT_EQ(Hose().waterTank->localScale().y, 0.0f) << "the tank fills only when the camera has arrived";
  ASSERT_TRUE(RunUntil([this] { return gameOvers > 0; }, 3));
  EXPECT_EQ(gameOvers, 1);
  // 30 of 50 is 0.6 of the full height 1.39, which gives 0.834.
  EXPECT_NEAR(Hose().waterTank->localScale().y, 30.0f / 50.0f * 1.39f, 1e-5f);
  EXPECT_FALSE(Manager()->IsPlaying());
  EXPECT_TRUE(View<MiniGameMainPlayView>()->IsActive());
  Seconds(0.5);  // the joystick's out transition, if any
  EXPECT_FALSE(View<JoyStickView>()->IsActive());
  EXPECT_EQ(Scene().CameraFollower()->target.Get(), nullptr);
}

TEST_F(RootMiniGameFlow, RestartFromThePausePopupEndsTheRunWithTheHoseFrozenUntilTheNextPlay) {
  StartScene(Rig);
  StartPlaying();
  Seconds(0.3);
  View<RootGameView>()->OnPauseClick();
  auto* pause = View<RootMiniGamePauseView>();
  ASSERT_TRUE(pause->IsActive());
  EXPECT_TRUE(Scene().IsPaused());
  Seconds(0.5);  // the popup's in transition
  pause->OnRestartClick();
  // Checked with no frame in between: Restart ends the run inside the click, without a death shot.
  EXPECT_EQ(gameOvers, 1);
  EXPECT_FALSE(Manager()->IsPlaying());
  EXPECT_TRUE(Scene().IsPaused()) << "Restart leaves the pause set";
  const glm::vec2 frozen = HosePosition();
  const float water = Hose().currenthealth;
  // Long enough to show a leak in the pause: a hose that still drained would lose 1.5 water here.
  Seconds(1.0);
  EXPECT_EQ(HosePosition(), frozen);
  EXPECT_FLOAT_EQ(Hose().currenthealth, water);
  EXPECT_FALSE(Hose().dead);

  StartPlaying();
  EXPECT_FALSE(Scene().IsPaused()) << "the next start clears the pause";
  // The start delay of about 0.2 s drains 0.3 from the full 3, leaving about 2.7. Without a refill
  // the 0.3 s played earlier would count too, and the hose would be at 2.25 or less, so 2.5 tells
  // the two cases apart.
  EXPECT_GT(Hose().currenthealth, 2.5f) << "and refills the hose";
}

TEST_F(RootMiniGameFlow, PauseRestartAndPlayDuringADeathShotEndEachRunOnceAndTheNewRunPlaysOn) {
  StartScene(Rig);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  Seconds(0.3);  // the death shot (2.2 s) is playing
  View<RootGameView>()->OnPauseClick();
  Seconds(0.5);
  View<RootMiniGamePauseView>()->OnRestartClick();
  EXPECT_EQ(gameOvers, 1);
  StartPlaying();
  EXPECT_FALSE(Scene().CameraFollower()->IsDeathShotRunning()) << "a new run cancels the old shot";
  // The old shot would be over by now: 0.3 + 0.5 + about 0.2 for the start + 1.5 is 2.5 s, more
  // than its 2.2 s. The new hose has used only about 1.7 s of its 2 s of water, so it must still
  // be alive for the checks below.
  Seconds(1.5);  // past the end of the old shot
  EXPECT_EQ(gameOvers, 1) << "the old shot does not end the new run";
  EXPECT_TRUE(Manager()->IsPlaying());
  EXPECT_FALSE(View<MiniGameMainPlayView>()->IsActive()) << "the new run is not hidden behind the start screen";
  EXPECT_EQ(Scene().CameraFollower()->target.Get(), &Hose().transform());
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3)) << "the new run plays until its own hose dies";
  ASSERT_TRUE(RunUntil([this] { return gameOvers == 2; }, 3));
  // Outlasts a whole death shot, so a second game-over for the same run would show up in the
  // count.
  Seconds(3);
  EXPECT_EQ(gameOvers, 2) << "one game-over per run";
}

TEST_F(RootMiniGameFlow, RestartDuringADeathShotEndsTheRunOnce) {
  StartScene(Rig);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  Seconds(0.3);
  View<RootGameView>()->OnPauseClick();
  Seconds(0.5);
  View<RootMiniGamePauseView>()->OnRestartClick();
  // Longer than what is left of the death shot, so a shot that survived the restart would raise
  // the count to 2.
  Seconds(3);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_TRUE(View<MiniGameMainPlayView>()->IsActive());
}

TEST_F(RootMiniGameFlow, ContinueResumesAndExitResumesAndLeaves) {
  StartScene(Rig);
  StartPlaying();
  View<RootGameView>()->OnPauseClick();
  auto* pause = View<RootMiniGamePauseView>();
  Seconds(0.5);
  pause->OnContinueClick();
  EXPECT_FALSE(Scene().IsPaused());
  // The pause clears inside the click, but the popup stays active until its out transition has
  // finished.
  Seconds(0.5);
  EXPECT_FALSE(pause->IsActive());
  EXPECT_TRUE(Manager()->IsPlaying());

  View<RootGameView>()->OnPauseClick();
  Seconds(0.5);
  ASSERT_TRUE(Scene().IsPaused());
  pause->OnExitClick();  // no scene loader here: only the resume and the hide are seen
  EXPECT_FALSE(Scene().IsPaused());
  Seconds(0.5);
  EXPECT_FALSE(pause->IsActive());
}

TEST_F(RootMiniGameFlow, ARunEndedWhileStillStartingNeverBeginsPlaying) {
  // Restart pressed within the first 0.2 s: the ended run must not turn Playing behind the pre-run screen.
  StartScene(Rig);
  // Calls the manager directly, because StartPlaying would wait until the run plays and so skip
  // the moment under test.
  Manager()->StartGame();
  Seconds(0.05);
  Manager()->OnGameOver();
  // Passes the 0.2 s mark at which the cancelled start would have switched to Playing.
  Seconds(0.5);
  EXPECT_FALSE(Manager()->IsPlaying());
  EXPECT_FALSE(Manager()->rootMiniGameStartCo.IsRunning());
  StartPlaying();  // and a new start still works
}

TEST_F(RootMiniGameFlow, ADeathShotWithoutAHoseEndsTheRunAtOnce) {
  StartScene(Rig);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  // Taken before the hose is destroyed, so that any later camera move shows as a difference.
  const glm::vec3 camera = Scene().SceneCamera()->transform().position();
  engine::Object::Destroy(Hose().gameObject());
  // Half a second is far below the 2.2 s of a full shot, so only a shot that gives up at once
  // passes.
  ASSERT_TRUE(RunUntil([this] { return gameOvers > 0; }, 0.5)) << "no camera move, no tank fill, no second wait";
  EXPECT_EQ(Scene().SceneCamera()->transform().position(), camera);
}

TEST_F(RootMiniGameFlow, TheWorldSetterKeepsTheLimitsAsTallAsTheCameraReachesUntilStopped) {
  StartScene(Rig);
  GameObject& limit = GameObject::Create("Limit");
  auto& box = limit.AddComponent<engine::BoxCollider2D>(glm::vec2(0.5f, 1.0f));
  box.SetOffset({0.3f, 0.0f});
  RootMiniGameManager& manager = *Manager();
  manager.gameplayLimitColliders = {&box};
  manager.minimumBGSpriteHeight = 5.0f;
  manager.minimumOffsetFromCamLimit = 2.0f;
  engine::Transform& camera = Scene().SceneCamera()->transform();
  camera.SetPosition({0.0f, -20.0f, -10.0f});  // orthographic size 8: the view reaches down to -28
  EXPECT_NEAR(manager.GetCameraBottomMostPosition().y, -28.0f, 1e-4f);
  // The first pass runs inside StartRoutine: the size is checked next without advancing a frame.
  manager.worldSetterCo = manager.StartRoutine(manager.WorldSetter());
  EXPECT_EQ(box.size(), glm::vec2(0.5f, 30.0f)) << "|-28| + 2, width kept";
  // Half the height of 30, downwards, so the box's top edge stays level with its object while the
  // bottom follows the view. The x offset is kept like the width.
  EXPECT_EQ(box.offset(), glm::vec2(0.3f, -15.0f));
  camera.SetPosition({0.0f, 0.0f, -10.0f});
  Seconds(0.3);
  EXPECT_EQ(box.size().y, 10.0f) << "8 + 2 is above the minimum of 5";
  manager.StopWorldSetter();
  // A setter still running would take the view's bottom at -48 and grow the box to 50.
  camera.SetPosition({0.0f, -40.0f, -10.0f});
  Seconds(0.5);
  EXPECT_EQ(box.size().y, 10.0f) << "stopped, it changes nothing more";
  EXPECT_FALSE(manager.worldSetterCo);
}

TEST_F(RootMiniGameFlow, TheAuthoredLevelLaysOutItsBandsWithReachableDropsAndWalls) {
  StartScene(BuildWaterRootContent);
  LevelManager* level = LevelManager::Instance();
  ASSERT_NE(level, nullptr);
  // Listed from the top down, since the expected drop worth counts up in this order.
  const LandPiece* bands[] = {&level->topLandPieces, &level->middleLandPieces, &level->bottomLandPieces};
  int expectedCount = 1;
  for (const LandPiece* band : bands) {
    EXPECT_EQ(band->waterDropCount, expectedCount++) << "drops are worth 1, 2 and 3 from the top down";
    int shown = 0;
    for (const auto& piece : band->pieces) shown += piece->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, band->numberOfPiecesPerLayer);
    // Strictly more pieces than are shown, or the band would have nothing to choose between.
    EXPECT_GT(band->pieces.size(), static_cast<std::size_t>(band->numberOfPiecesPerLayer)) << "every band has a choice";
  }
  EXPECT_GE(engine::LayerMask::NameToLayer("GameplayLimit"), 0);
  ASSERT_NE(Hose().SpeedConfig_SO, nullptr);
  ASSERT_NE(Hose().waterConfig_SO, nullptr);

  int drops = 0;
  // A handle can be empty, so only those that still lead to an object are counted.
  for (const auto& handle : level->waterObjects) drops += handle.Get() ? 1 : 0;
  EXPECT_GT(drops, 100);

  StartPlaying();
  EXPECT_NEAR(HosePosition().x, 0.0f, 1e-4f);
  // The tolerance leaves room for the little the hose may move in the frame that turns the run to
  // Playing.
  EXPECT_NEAR(HosePosition().y, 1.8f, 0.05f);
  EXPECT_NEAR(Hose().CurrentRotation(), 180.0f, 1e-3f) << "every run heads down";
}

}  // namespace
}  // namespace game::testing
