// Manager registration, the loading flag and the sequential loader.
#include "game/foundation/managers/Manager.h"

#include <gtest/gtest.h>

#include "engine/routine/RoutineScheduler.h"

#include "game/foundation/managers/ManagerLoader.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks how a Manager claims the single instance slot of its type, when it counts as loaded, and
// how ManagerLoader activates a list of managers in turn. Counter counts its set-ups and can hold
// back its loading report until Finish sends it, which lets the tests see whether set-up ran and
// steer the loader's waiting. The count is static and outlives the objects, so ManagerBase sets it
// back to 0 before each test.
class Counter : public Manager<Counter> {
 public:
  static inline int setups = 0;
  bool reportLater = false;
  void Finish() { OnLoadingDone(); }

 protected:
  void OnManagerAwake() override {
    ++setups;
    if (!reportLater) OnLoadingDone();
  }
};

class Other : public SerializedManager<Other> {};

class ManagerBase : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Counter::setups = 0;
  }
};

TEST_F(ManagerBase, FirstManagerKeepsInstanceAndADuplicateRemovesItsObjectWithoutSetUp) {
  auto& first = engine::GameObject::Create("First").AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), &first);
  engine::GameObject& dupObject = engine::GameObject::Create("Second");
  // The handle can still be asked after the object is gone. dupObject is a plain reference and
  // must not be touched once the frame below has run.
  engine::Handle<engine::GameObject> dup(dupObject);
  dupObject.AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), &first);
  EXPECT_EQ(Counter::setups, 1) << "a duplicate's own set-up must not run";
  // The duplicate is switched off at once but still exists; its removal is only complete after the
  // next frame.
  EXPECT_FALSE(dupObject.activeSelf());
  Frames(1);
  EXPECT_FALSE(dup.IsAlive()) << "the duplicate removes its own object";
  EXPECT_EQ(Counter::Instance(), &first) << "the registered manager keeps working";
  EXPECT_EQ(Other::Instance(), nullptr) << "each type has its own slot";
}

TEST_F(ManagerBase, DestroyedManagerFreesItsSlotForTheNextOne) {
  engine::GameObject& a = engine::GameObject::Create("A");
  a.AddComponent<Counter>();
  engine::Object::Destroy(a);
  // Destruction is carried out in this frame. If the slot were not freed by it, the Counter on B
  // would be treated as a duplicate and removed.
  Frames(1);
  EXPECT_EQ(Counter::Instance(), nullptr);
  auto& b = engine::GameObject::Create("B").AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), &b);
}

TEST_F(ManagerBase, LoadedFollowsTheLoaderTypeAndAbsentLoaderCountsAsLoaded) {
  auto& bare = engine::GameObject::Create("Bare").AddComponent<Other>();
  EXPECT_TRUE(bare.IsLoaded());

  engine::GameObject& go = engine::GameObject::CreateInactive("Manual");
  go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& m = go.AddComponent<Counter>();
  // Set while the object is inactive, because OnManagerAwake reads the flag on activation; any
  // later and the manager would already have reported done.
  m.reportLater = true;
  go.SetActive(true);
  EXPECT_FALSE(m.IsLoaded());
  m.Finish();
  EXPECT_TRUE(m.IsLoaded());
}

TEST_F(ManagerBase, SequentialLoaderPassesAutoAtOnceAndWaitsForManual) {
  engine::GameObject& g1 = engine::GameObject::CreateInactive("Auto1");
  auto& l1 = g1.AddComponent<ManagerInstanceLoader>(LoadingType::Auto);
  engine::GameObject& g2 = engine::GameObject::CreateInactive("Manual2");
  auto& l2 = g2.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& manual = g2.AddComponent<Counter>();
  manual.reportLater = true;
  engine::GameObject& g3 = engine::GameObject::CreateInactive("Auto3");
  auto& l3 = g3.AddComponent<ManagerInstanceLoader>(LoadingType::Auto);

  engine::GameObject& loaderObject = engine::GameObject::CreateInactive("Loader");
  auto& loader = loaderObject.AddComponent<ManagerLoader>();
  // List order is activation order. An auto entry stands on either side of the Manual one, so g3
  // turning active marks the moment the loader gets past g2.
  loader.managers = {&l1, &l2, &l3};
  loaderObject.SetActive(true);
  EXPECT_TRUE(g1.activeSelf());
  EXPECT_TRUE(g2.activeSelf()) << "an auto entry is passed in the same frame";
  EXPECT_FALSE(g3.activeSelf());
  Frames(3);
  EXPECT_FALSE(g3.activeSelf()) << "a Manual manager holds the loader until it reports done";
  manual.Finish();
  // Gives the loader one frame to notice the report before g3 is expected to be active.
  Frames(1);
  EXPECT_TRUE(g3.activeSelf());
}

TEST_F(ManagerBase, EmptyLoaderEndsAtOnce) {
  engine::GameObject& loaderObject = engine::GameObject::CreateInactive("Loader");
  auto& loader = loaderObject.AddComponent<ManagerLoader>();
  loaderObject.SetActive(true);
  // Counts the routines the loader still owns. With no entries it must have none left right after
  // activation, without a frame having passed.
  EXPECT_EQ(engine::RoutineScheduler::Instance().CountOf(&loader), 0u);
}

}  // namespace
}  // namespace game
