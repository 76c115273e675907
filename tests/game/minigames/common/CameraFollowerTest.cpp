// Follow camera: limits, locks and smoothing per frame, and the death shot.
#include "game/minigames/common/CameraFollower.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

/// A running game whose manager films a hose's death.
class ShotGame : public BaseMiniGameManager, public CameraDeathShotHost {
 public:
  void StartGame() override {}
  void ResetGame() override {}
  // Chooses which death shot the follower films. With a hose the camera travels and reports its
  // arrival before the finish, and without one only the finish is reported.
  bool HasDeathShotSubject() const override { return hasHose; }
  void OnDeathShotArrived() override { arrivedAt = engine::Time::time(); }
  void OnDeathShotFinished() override { finishedAt = engine::Time::time(); }
  bool hasHose = true;
  // Both stamps start at -1, a time the engine clock does not reach, so a value below zero means
  // the callback has not come.
  float arrivedAt = -1;
  float finishedAt = -1;
};

class CameraFollowerTest : public engine::testing::EngineTest {
 protected:
  // The default start and the offset share z -10, so a target at z 0 asks for no movement in
  // depth.
  CameraFollower& MakeFollower(glm::vec3 start = {0, 0, -10}) {
    engine::GameObject& go = engine::GameObject::Create("Camera");
    go.transform().SetPosition(start);
    auto& f = go.AddComponent<CameraFollower>();
    f.offset = {0, 0, -10};
    return f;
  }
  engine::Transform& MakeTarget(glm::vec3 at) {
    engine::GameObject& go = engine::GameObject::Create("Target");
    go.transform().SetPosition(at);
    return go.transform();
  }
};

TEST_F(CameraFollowerTest, TheXLimitHoldsAroundWorldZeroAndALockedAxisKeepsItsStart) {
  CameraFollower& f = MakeFollower({0.5f, 0, -10});
  // The target at x 5 lies beyond the limit. Counted from world zero the camera must settle at 2;
  // counted from its start at 0.5 it would settle at 2.5.
  f.xAxisMaxLimit = 2;
  f.smoothSpeed = 0.5f;
  f.SetFollowTarget(&MakeTarget({5, 1, 0}));
  float maxX = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // The peak is taken every frame, because an overshoot that eased back would not show in the
    // final position.
    maxX = std::max(maxX, f.transform().position().x);
  }
  EXPECT_NEAR(f.transform().position().x, 2.0f, 1e-4f);
  EXPECT_LE(maxX, 2.0f + 1e-5f) << "never beyond the limit";
  EXPECT_NEAR(f.transform().position().y, 1.0f, 1e-4f);

  // The lock is set while the camera stands at x 2, so a return to 0.5 shows that it holds the
  // starting x and not the x at the moment of locking.
  f.SetXaxisLock(true);
  f.target.Get()->SetPosition({-7, 1, 0});
  Frames(60);
  EXPECT_NEAR(f.transform().position().x, 0.5f, 1e-4f) << "back to the starting x";
}

TEST_F(CameraFollowerTest, SmoothingIsAFractionOfTheRemainingDistancePerFrameWhateverItsLength) {
  struct Case {
    float smooth;
    double dt;
    float expectedY;
  };
  // The target is 8 above the camera. A factor of 0.125 moves it 8 * 0.125 = 1 in a single frame,
  // whether that frame lasts 1/60 or 1/10 s. A factor of 3 acts as 1 and lands on 8, and -1 acts
  // as 0 and does not move.
  for (const Case c : {Case{0.125f, 1.0 / 60, 1.0f}, Case{0.125f, 1.0 / 10, 1.0f}, Case{3.0f, 1.0 / 60, 8.0f},
                       Case{-1.0f, 1.0 / 60, 0.0f}}) {
    SCOPED_TRACE(c.smooth);
    CameraFollower& f = MakeFollower({0, 0, -10});
    f.smoothSpeed = c.smooth;
    f.lockXAxis = true;
    engine::Transform& t = MakeTarget({0, 8, 0});
    f.SetFollowTarget(&t);
    Frames(1, c.dt);
    EXPECT_NEAR(f.transform().position().y, c.expectedY, 1e-5f);
    // Each case removes its camera and target at once, so the next one runs with its own pair
    // alone.
    engine::Object::DestroyImmediate(f.gameObject());
    engine::Object::DestroyImmediate(t.gameObject());
  }
}

TEST_F(CameraFollowerTest, WithoutATargetTheCameraStaysPut) {
  CameraFollower& f = MakeFollower({1, 2, -10});
  engine::Transform& t = MakeTarget({0, 8, 0});
  f.SetFollowTarget(&t);
  // The target goes before any frame has run, so the exact comparison below also shows that
  // setting a target does not move the camera by itself.
  engine::Object::DestroyImmediate(t.gameObject());
  Frames(5);
  EXPECT_EQ(f.transform().position(), glm::vec3(1, 2, -10));
}

TEST_F(CameraFollowerTest, TheDeathShotEndsAtXZeroYThreeThenRefillsAndEndsTheRun) {
  engine::GameObject& gameObject = engine::GameObject::Create("Game");
  auto& game = gameObject.AddComponent<ShotGame>();
  CameraFollower& f = MakeFollower({0, 0, -10});
  f.SetFollowTarget(&MakeTarget({1.5f, -20, 0}));
  Frames(120);
  // The depth is read after two seconds of following, so the shot is held to the z it really began
  // from.
  const float z = f.transform().position().z;
  const float startTime = engine::Time::time();
  f.OnPipeDead();
  // The follow target is dropped as the shot begins, so following cannot pull against the scripted
  // move.
  EXPECT_FALSE(f.target.IsAlive());
  // 300 frames of 1/50 s make 6 s, well past the expected end at about 1.2 + 1.0 = 2.2 s.
  Frames(300, 1.0 / 50);
  EXPECT_EQ(f.transform().position(), glm::vec3(0, 3, z));
  ASSERT_GE(game.arrivedAt, 0) << "the tank fill starts when the camera arrives";
  EXPECT_NEAR(game.arrivedAt - startTime, 1.2f, 0.05f);
  EXPECT_NEAR(game.finishedAt - game.arrivedAt, 1.0f, 0.05f);
}

TEST_F(CameraFollowerTest, ADeathShotWithoutAHoseEndsTheRunAfterThePauseOnly) {
  engine::GameObject& gameObject = engine::GameObject::Create("Game");
  auto& game = gameObject.AddComponent<ShotGame>();
  game.hasHose = false;
  CameraFollower& f = MakeFollower({1, 1, -10});
  const float startTime = engine::Time::time();
  f.OnPipeDead();
  Frames(100, 1.0 / 50);
  EXPECT_EQ(f.transform().position(), glm::vec3(1, 1, -10)) << "no camera move";
  EXPECT_LT(game.arrivedAt, 0) << "no tank fill";
  EXPECT_NEAR(game.finishedAt - startTime, 0.2f, 0.05f);
}

TEST_F(CameraFollowerTest, ADeathShotWhoseGameGoesMidwayStopsQuietly) {
  engine::GameObject& gameObject = engine::GameObject::Create("Game");
  gameObject.AddComponent<ShotGame>();
  CameraFollower& f = MakeFollower({1, 1, -10});
  f.OnPipeDead();
  // 30 frames of 1/50 s make 0.6 s, which is after the 0.2 s pause and before the arrival at 1.2
  // s.
  Frames(30, 1.0 / 50);
  engine::Object::DestroyImmediate(gameObject);
  Frames(200, 1.0 / 50);  // nothing may reach the destroyed manager
  // The camera still completes its move without the manager; only the reports to it fall away.
  EXPECT_EQ(f.transform().position(), glm::vec3(0, 3, -10));
}

}  // namespace
}  // namespace game
