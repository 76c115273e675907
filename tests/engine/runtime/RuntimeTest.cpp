// The engine's one start and stop: what a run arms, what a restart re-arms, what it owns.
#include "engine/runtime/Runtime.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The scene holds one object, "Built", so a test can find it by name or count it to see whether
// the first scene opened.
RunSettings Settings(Systems systems) {
  RunSettings run;
  run.scenes = [] { SceneManager::Instance().Register("First", [](Scene&) { GameObject::Create("Built"); }); };
  run.firstScene = "First";
  run.systems = systems;
  return run;
}

class RuntimeTest : public ::testing::Test {
 protected:
  // Stop comes here as well because a failed ASSERT leaves a test before its own call. Installing
  // null then drops a store that a test installed itself, which Stop leaves in place.
  void TearDown() override {
    Runtime::Stop();
    Input::Reset();
    Prefs::Install(nullptr);
  }
  static void Frames(int n) { Engine::Instance().Frames(n, 0.25); }
};

TEST_F(RuntimeTest, EveryStartArmsEachSubsystemOnceHoweverOftenTheEngineRestarted) {
  // A hook that survived Stop would act twice in the second run and three times in the third, so
  // the checks repeat unchanged.
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_TRUE(Runtime::Start(Settings(Systems::All)).firstSceneOpened);
    EXPECT_TRUE(Runtime::IsRunning());
    ASSERT_NE(GameObject::Find("Built"), nullptr) << "the first scene is open when Start returns";
    EXPECT_TRUE(Physics2D::IsInstalled()) << "the 2D world steps from the first scene";

    Transform& mover = GameObject::Create("Mover").transform();
    Tweens::Move(mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Two frames of 0.25 s cover half of the 1 s tween, hence 0.5. A doubled tween pass would
    // already have reached 1.
    EXPECT_NEAR(mover.position().x, 0.5f, 1e-4f) << "one tween pass a frame, not one per start";

    Input::SimulateTouchDown({10, 10});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1) << "input turns queued touches into the frame's state";
    Input::SimulateTouchUp({10, 10});
    // Lets the released touch clear before the next run queues its own at the same place.
    Frames(2);

    int prepared = 0;
    const int preparer = RenderPipeline::AddFramePreparer([&prepared] { ++prepared; });
    Frames(1);
    // Removed at once, because the callback refers to a local that ends with this pass of the
    // loop.
    RenderPipeline::RemoveFramePreparer(preparer);
    EXPECT_EQ(prepared, 1) << "one render pass a frame";
    Runtime::Stop();
    EXPECT_FALSE(Runtime::IsRunning());
    // Objects from the scene and from the test are both gone, so the next run cannot find an old
    // "Built".
    EXPECT_EQ(Engine::Instance().ObjectCount(), 0u);
  }
}

TEST_F(RuntimeTest, ARunWithoutSubsystemsStillMovesTweensButMakesNoObjectOfItsOwn) {
  ASSERT_TRUE(Runtime::Start(Settings(Systems::None)).firstSceneOpened);
  EXPECT_EQ(Engine::Instance().ObjectCount(), 1u) << "only the first scene's object";
  EXPECT_FALSE(Physics2D::IsInstalled());
  Transform& mover = GameObject::Create("Mover").transform();
  Tweens::Move(mover, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  // One frame of 0.25 s is a quarter of the way to 4. Tweens therefore run even with
  // Systems::None.
  EXPECT_NEAR(mover.position().x, 1.0f, 1e-4f);
  Input::SimulateTouchDown({10, 10});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0) << "no input hook in a run without input";
}

TEST_F(RuntimeTest, AnUnknownFirstSceneIsReportedAndOpensNothing) {
  RunSettings run = Settings(Systems::All);
  run.firstScene = "Nowhere";
  const StartResult result = Runtime::Start(std::move(run));
  EXPECT_FALSE(result.firstSceneOpened);
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("Nowhere"), nullptr);
  // All systems were asked for, yet physics is not installed, so a failed start does not leave a
  // half-armed run.
  EXPECT_FALSE(Physics2D::IsInstalled());
}

TEST_F(RuntimeTest, AGivenStoreCommitsEachFrameAndOnPauseAndIsReleasedByStop) {
  RunSettings run = Settings(Systems::None);
  // The in-memory database keeps the test off the disk. Ownership of the store passes to the run
  // through the settings.
  run.store = SqlitePreferenceStore::Open(":memory:");
  Runtime::Start(std::move(run));
  Prefs::SetInt("coins", 5);
  EXPECT_TRUE(Prefs::HasPendingChanges());
  Frames(1);
  EXPECT_FALSE(Prefs::HasPendingChanges()) << "a frame's writes are committed at its end";
  // Each new write makes a change pending again, so the pause and the quit are tested separately
  // from the commit at the end of a frame.
  Prefs::SetInt("coins", 6);
  Engine::Instance().SetApplicationPaused(true);
  EXPECT_FALSE(Prefs::HasPendingChanges()) << "going to the background commits";
  Engine::Instance().SetApplicationPaused(false);
  Prefs::SetInt("coins", 7);
  Engine::Instance().Quit();
  EXPECT_FALSE(Prefs::HasPendingChanges()) << "quitting commits";
  Runtime::Stop();
  EXPECT_FALSE(Prefs::IsInstalled()) << "the run owned the store it was given";
}

TEST_F(RuntimeTest, AStoreInstalledBeforeTheRunOutlivesItAsADiskWould) {
  Prefs::Install(SqlitePreferenceStore::Open(":memory:"));
  Prefs::SetInt("coins", 5);
  // No store is passed in the settings, so the run uses the installed one without taking
  // ownership, and Stop leaves it for the next run.
  Runtime::Start(Settings(Systems::None));
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  Prefs::SetInt("coins", 9);
  Frames(1);
  Runtime::Stop();
  ASSERT_TRUE(Prefs::IsInstalled());
  EXPECT_EQ(Prefs::GetInt("coins"), 9);
  Runtime::Start(Settings(Systems::None));
  EXPECT_EQ(Prefs::GetInt("coins"), 9) << "the next run reads the same save";
}

}  // namespace
}  // namespace engine
