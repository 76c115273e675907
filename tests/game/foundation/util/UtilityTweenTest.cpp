// Tween builders, the wait routine and the resource loaders of Utility, run on a fresh engine.
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/util/Utility.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Runs the tween builders, the delayed action and the asset loaders, and checks where things stand
// at the joins between their steps. The overshoot tests start a sequence, advance it to the end of
// each step and compare the transform with a position worked out by hand. The wait test runs whole
// frames instead, because the routine depends on game time. The loader test registers its own
// asset and delivers the asynchronous results by hand. Tweens are static, so they are reset before
// and after each test.
class UtilityTween : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Tweens::Reset();
  }
  void TearDown() override {
    engine::Tweens::Reset();
    EngineTest::TearDown();
  }
  engine::Transform& MakeTransform(glm::vec3 position) {
    engine::Transform& t = engine::GameObject::Create("Tweened").transform();
    t.SetPosition(position);
    return t;
  }
  /// Advances every tween by `seconds` of game time.
  static void Play(float seconds) { engine::Tweens::Update(seconds, seconds); }
};

// Compares with a small tolerance, because positions are built up from float steps and rarely
// match exactly.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(UtilityTween, OvershootDefaultsToTheValueShareOfTheTime) {
  engine::Transform& t = MakeTransform({0, 0, 0});
  // No overshoot time is given, so it becomes 0.1 × 1 s. That leaves 0.9 s for the way to 10 × 1.1
  // = 11 and 0.1 s for the return.
  auto sequence = Utility::DoMoveWithOvershoot(t, {10, 0, 0}, 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  Play(0.9f);
  ExpectNear(t.position(), {11, 0, 0}, "after the 0.9 s first step the object stands 10 % beyond the target");
  Play(0.1f);
  ExpectNear(t.position(), {10, 0, 0}, "the 0.1 s second step ends on the target");
  Play(0.01f);  // 0.9f + 0.1f falls a hair short of 1 s in double
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(UtilityTween, ExplicitOvershootTimeAndLocalAndScaleTargets) {
  // The parent stands away from the origin so that local and world positions differ; a tween that
  // mixed them up would miss by 100.
  engine::Transform& parent = MakeTransform({100, 0, 0});
  engine::Transform& child = engine::GameObject::Create("Child", &parent).transform();
  child.SetLocalPosition({0, 0, 0});
  // The last argument sets the return step to 0.5 s, leaving 1.5 s for the first one. The
  // overshoot of 0.5 carries the child to 4 × 1.5 = 6.
  Utility::DoLocalMoveWithOvershoot(child, {0, 4, 0}, 2.0f, 0.5f, 0.5f);
  Play(1.5f);
  ExpectNear(child.localPosition(), {0, 6, 0}, "the local form overshoots in local space");
  Play(0.5f);
  ExpectNear(child.position(), {100, 4, 0}, "and lands on the local target");

  engine::Transform& scaled = MakeTransform({0, 0, 0});
  // The overshoot is a share of the way from start to target, not of the target: 0.5 + 1.2 × 0.5 =
  // 1.1.
  Utility::DoScaleWithOvershoot(scaled, glm::vec3(0.5f), glm::vec3(1.0f), 1.0f, 0.2f);
  EXPECT_EQ(scaled.localScale(), glm::vec3(0.5f)) << "the given start scale applies at once";
  Play(0.8f);
  ExpectNear(scaled.localScale(), glm::vec3(1.1f), "start + 1.2 × (target − start)");
  Play(0.2f);
  ExpectNear(scaled.localScale(), glm::vec3(1.0f), "ends on the target scale");
}

TEST_F(UtilityTween, ReverseOvershootBacksAwayFirst) {
  engine::Transform& t = MakeTransform({0, 0, 0});
  auto sequence = Utility::DoMoveWithReverseOvershoot(t, {10, 0, 0}, 1.0f, 0.2f);
  Play(0.2f);
  ExpectNear(t.position(), {-2, 0, 0}, "the 0.2 s first step moves away by 20 % of the way");
  Play(0.8f);
  ExpectNear(t.position(), {10, 0, 0}, "then it goes to the target");
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(UtilityTween, BothOvershootHasThreeSteps) {
  engine::Transform& t = MakeTransform({0, 0, 0});
  // o is 0.25 × 1 s and is spent at both ends, so 1 - 2 × 0.25 = 0.5 s remains for the middle
  // step, from -2.5 to 12.5.
  auto sequence = Utility::DoMoveWithBothOvershoot(t, {10, 0, 0}, 1.0f, 0.25f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  Play(0.25f);
  ExpectNear(t.position(), {-2.5f, 0, 0}, "away over o");
  Play(0.5f);
  ExpectNear(t.position(), {12.5f, 0, 0}, "beyond the target over T − 2o");
  Play(0.25f);
  ExpectNear(t.position(), {10, 0, 0}, "on the target over o");
}

TEST_F(UtilityTween, OvershootLongerThanTheAnimationMakesAZeroStepWithAWarning) {
  // The capture has to exist before the sequence is built, since the warning comes from building
  // it and not from playing it.
  engine::LogCapture capture;
  engine::Transform& t = MakeTransform({0, 0, 0});
  auto sequence = Utility::DoMoveWithOvershoot(t, {10, 0, 0}, 1.0f, 0.1f, 3.0f);
  EXPECT_TRUE(capture.Contains("a step was made 0 s long"));
  // The first step would last 1 - 3 = -2 s and becomes 0, so the return step alone makes up the
  // length, which is then longer than the 1 s asked for.
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);
  Play(3.0f);
  ExpectNear(t.position(), {10, 0, 0}, "the sequence still ends on the target");
}

/// A component that only hosts routines.
class RoutineHost : public engine::Component {};

TEST_F(UtilityTween, WaitForSomeNormalTimeWaitsScaledSecondsThenActs) {
  auto& host = engine::GameObject::Create("Host").AddComponent<RoutineHost>();
  int calls = 0;
  engine::Time::SetTimeScale(0.5f);
  host.StartRoutine(Utility::WaitForSomeNormalTime(1.0f, [&] { ++calls; }));
  Frames(100, 0.015);  // 1.5 s real = 0.75 s of game time
  EXPECT_EQ(calls, 0) << "the wait counts scaled game time";
  // 160 frames are 2.4 s real and 1.2 s of game time, past the 1 s wait. The count of exactly one
  // also shows that the action does not repeat.
  Frames(60, 0.015);
  EXPECT_EQ(calls, 1);
  // The time scale is static, so it goes back to normal before the next wait and for later tests.
  engine::Time::SetTimeScale(1.0f);
  host.StartRoutine(Utility::WaitForSomeNormalTime(0.1f));  // no action: must simply end
  Frames(20, 0.015);
  EXPECT_EQ(calls, 1);
}

// A plain struct is enough as an asset: it has no base class, and Read fills it from the
// registered JSON.
struct NamedAsset {
  std::string name;
  void Read(const nlohmann::json& json, engine::ReadContext& ctx) { engine::ReadRequired(json, "name", name, ctx); }
};

TEST_F(UtilityTween, ResourceLoadersReportLoadedAndMissingAssets) {
  // The resource cache outlasts a single test, so it is cleared at both ends.
  engine::Resources::ClearCache();
  engine::Resources::RegisterJson("MiniGame/WaterRootMiniGame/Main", nlohmann::json{{"name", "root"}});
  const auto direct = Utility::LoadResourceAsset<NamedAsset>("MiniGame/WaterRootMiniGame/Main");
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->name, "root");

  std::string loaded;
  // Both requests with a failure callback raise this counter, so a total of one shows that the
  // asset that exists did not report a failure.
  int failures = 0;
  Utility::LoadResourceAssetAsync<NamedAsset>(
      "MiniGame/WaterRootMiniGame/Main", [&](std::shared_ptr<NamedAsset> a) { loaded = a->name; }, [&] { ++failures; });
  {
    engine::LogCapture quiet;  // the missing asset logs its path
    Utility::LoadResourceAssetAsync<NamedAsset>(
        "MiniGame/Nothing/Main",
        [&](std::shared_ptr<NamedAsset>) { ADD_FAILURE() << "a missing asset must not reach onLoaded"; },
        [&] { ++failures; });
    Utility::LoadResourceAssetAsync<NamedAsset>("MiniGame/Nothing/Main", {});  // no callbacks at all
    // Requests only queue up; no callback has run before the pump.
    EXPECT_EQ(loaded, "");
    // Delivers all three results while the capture is still in scope, so the log entries of the
    // missing asset land in it.
    engine::Resources::PumpAsync();
  }
  EXPECT_EQ(loaded, "root");
  // The request without callbacks fails too, but has nothing to call.
  EXPECT_EQ(failures, 1);
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
