// A scene loader's progress steps while it activates its managers.
#include <vector>

#include "engine/time/Time.h"

#include "game/foundation/managers/SceneLoaders.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using SceneLoaderProgress = engine::testing::EngineTest;

TEST_F(SceneLoaderProgress, FourManagersStepAQuarterAtATimeTwoTenthsOfASecondApart) {
  std::vector<engine::Handle<ManagerInstanceLoader>> entries;
  for (int i = 0; i < 4; ++i) {
    // Built inactive, like the loader below, so that components and the managers list are in place
    // before SetActive(true) sets the loader going.
    engine::GameObject& go = engine::GameObject::CreateInactive("Manager");
    entries.emplace_back(&go.AddComponent<ManagerInstanceLoader>(LoadingType::Auto));
  }
  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneLoader");
  go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& loader = go.AddComponent<MainSceneLoader>();
  loader.managers = entries;
  go.SetActive(true);

  struct Step {
    float progress;
    double time;
  };
  std::vector<Step> steps;
  float last = loader.LoadingProgress();
  // Gives up after 200 frames of 0.01 s, about 2 s of game time, so a stalled loader fails the
  // IsLoaded assertion instead of hanging.
  for (int i = 0; i < 200 && !loader.IsLoaded(); ++i) {
    Frames(1, 0.01);
    // Sampled once a frame: two steps within one frame would be recorded as one, and the count of
    // four would fail.
    if (loader.LoadingProgress() != last) {
      last = loader.LoadingProgress();
      steps.push_back({last, engine::Time::timeAsDouble()});
    }
  }
  ASSERT_TRUE(loader.IsLoaded());
  ASSERT_EQ(steps.size(), 4u) << "0.25, 0.5, 0.75, 1";
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(steps[i].progress, 0.25f * static_cast<float>(i + 1));
  // Compares the gaps between the first three steps; a step is seen only at a frame's end, hence a
  // tolerance of one 0.01 s frame plus rounding.
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(steps[i].time - steps[i - 1].time, 0.2, 0.011);
}

TEST_F(SceneLoaderProgress, NoManagersGoesToOneTwoFramesAfterCreation) {
  engine::GameObject& go = engine::GameObject::CreateInactive("MiniGameplaySceneLoader");
  go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& loader = go.AddComponent<MiniGameplaySceneLoader>();
  go.SetActive(true);
  Frames(1);
  EXPECT_EQ(loader.LoadingProgress(), 0.0f);
  Frames(1);
  EXPECT_EQ(loader.LoadingProgress(), 1.0f);
  EXPECT_FALSE(loader.IsLoaded());
  // 15 frames of 0.02 s make 0.3 s, enough to pass the 0.2 s delay.
  Frames(15, 0.02);
  EXPECT_TRUE(loader.IsLoaded()) << "its done step runs 0.2 s later";
}

}  // namespace
}  // namespace game
