// The townspeople pools: making, handing out, growing, choosing looks and visits.
#include "game/town/agents/CityAgentsManager.h"

#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"

#include "game/foundation/util/Random.h"
#include "game/town/agents/HumanAIAgent.h"

#include "tests/game/town/agents/TownLifeAgentFixture.h"

namespace game::testing {
namespace {

/// A walker of another class than the townsperson.
class TestWalker : public BaseAIAgent {
 public:
  using AIAgentBase = BaseAIAgent;
};

// A visit whose readiness is fixed when it is made. Both routines finish without waiting, so a
// test of the choice depends on nothing but the flag.
class FixedBehaviour : public BaseCityAgentBehaviour {
 public:
  explicit FixedBehaviour(bool runnable) : runnable_(runnable) {}
  bool CanActivateThisAgentBehaviour() const override { return runnable_; }
  engine::Routine CityAgentBehaviour(HumanAIAgent&) override { co_return; }
  engine::Routine Snap_CityAgentBehaviour(HumanAIAgent&) override { co_return; }

 private:
  bool runnable_;
};

class CityAgentsManagerTest : public TownLifeAgentTest {
 protected:
  void SetUp() override {
    TownLifeAgentTest::SetUp();
    // Manager() fills its pools as soon as it is switched on, so the walker template has to be
    // registered before a test calls it.
    engine::Templates::Register("Test/Walker", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create("Walker", parent);
      go.AddComponent<TestWalker>();
      return go;
    });
  }

  /// A manager with `pools`, created (and so filled) at once.
  CityAgentsManager& Manager(std::vector<CityAgentPoolInfo> pools) {
    // The object is made inactive so that the parent and the pools are in place before
    // SetActive(true) lets the manager start. On an active object the component would start with
    // no pools to fill.
    engine::GameObject& go = engine::GameObject::CreateInactive("CityAgentsManager");
    auto& manager = go.AddComponent<CityAgentsManager>();
    engine::GameObject& parent = engine::GameObject::Create("Agents", &go.transform());
    manager.cityAgentParent = engine::Handle<engine::Transform>(&parent.transform());
    manager.cityAgentsPool = std::move(pools);
    go.SetActive(true);
    return manager;
  }
  // Zero instances is allowed and gives a pool with looks but nobody made yet.
  static CityAgentPoolInfo Pool(std::vector<CityAgentTemplate> looks, int instances) {
    CityAgentPoolInfo pool;
    pool.cityAgentPerfabs = std::move(looks);
    pool.poolInstances = instances;
    return pool;
  }
  static CityAgentTemplate Person(int look = 0) {
    return CityAgentTemplate::Of<HumanAIAgent>("Agents/Townsperson_" + std::to_string(look));
  }
  static CityAgentTemplate Walker() { return CityAgentTemplate::Of<TestWalker>("Test/Walker"); }
};

TEST_F(CityAgentsManagerTest, CreationMakesIdleTownspeopleUnderTheParent) {
  CityAgentsManager& manager = Manager({Pool({Person(0), Person(1)}, 3)});
  EXPECT_EQ(CityAgentsManager::Instance(), &manager);
  EXPECT_TRUE(manager.IsLoaded());
  // A reference to the pool's own list, not a copy, so it also shows townspeople made later. It
  // holds as long as cityAgentsPool itself is not changed.
  const auto& made = manager.cityAgentsPool[0].generatedCityAgents;
  ASSERT_EQ(made.size(), 3u);
  for (const auto& agent : made) {
    EXPECT_FALSE(agent->gameObject().activeSelf()) << "pooled townspeople start idle";
    EXPECT_EQ(agent->transform().parent(), manager.cityAgentParent.Get());
  }
}

TEST_F(CityAgentsManagerTest, HandsOutTheEarliestIdleAndGrowsWhenAllAreOut) {
  CityAgentsManager& manager = Manager({Pool({Person()}, 2)});
  const auto& made = manager.cityAgentsPool[0].generatedCityAgents;
  HumanAIAgent* first = manager.GetCityAgentInstance<HumanAIAgent>();
  EXPECT_EQ(first, made[0].Get()) << "the earlier-made idle townsperson is handed out";
  // Handing out does not mark anyone as taken; being active does. Without this line the next
  // request would return the first townsperson again.
  first->gameObject().SetActive(true);
  HumanAIAgent* second = manager.GetCityAgentInstance<HumanAIAgent>();
  EXPECT_EQ(second, made[1].Get());
  second->gameObject().SetActive(true);
  HumanAIAgent* third = manager.GetCityAgentInstance<HumanAIAgent>();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(made.size(), 3u) << "with everyone out the pool grows by one";
  EXPECT_FALSE(third->gameObject().activeSelf()) << "the new townsperson is still idle; the caller activates it";
  // The third is idle as well at this point, so getting the first back shows that the order of
  // making decides between idle ones.
  first->gameObject().SetActive(false);
  EXPECT_EQ(manager.GetCityAgentInstance<HumanAIAgent>(), first) << "one that came home is reused";
}

TEST_F(CityAgentsManagerTest, OnlyTheFirstPoolWithTheKindIsAsked) {
  CityAgentsManager& manager = Manager({Pool({Walker()}, 1), Pool({Person()}, 1)});
  HumanAIAgent* person = manager.GetCityAgentInstance<HumanAIAgent>();
  EXPECT_EQ(person, manager.cityAgentsPool[1].generatedCityAgents[0].Get())
      << "the walkers' pool has no townsperson look";
  // Neither townsperson was switched on, so both pools have an idle one that fits and the order of
  // the pools decides.
  BaseAIAgent* any = manager.GetCityAgentInstance<BaseAIAgent>();
  EXPECT_EQ(any, manager.cityAgentsPool[0].generatedCityAgents[0].Get())
      << "a walker is a BaseAIAgent: the first pool answers";
  EXPECT_EQ(manager.GetCityAgentInstance<TestWalker>(), any);

  // This leaves the walkers' pool alone. It must answer with null and not grow by a look of the
  // wrong class.
  manager.cityAgentsPool.erase(manager.cityAgentsPool.begin() + 1);
  EXPECT_EQ(manager.GetCityAgentInstance<HumanAIAgent>(), nullptr) << "no pool with a townsperson look gives none";
}

TEST_F(CityAgentsManagerTest, LooksOfAClassNotMadeYetComeFirst) {
  // The looks are drawn at random, so one seed could pass by luck. A uniform draw of two from
  // these three looks would give one class twice in 5 of 9 cases, and would pass all eight seeds
  // about once in 650 runs.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    CityAgentsManager& manager = Manager({Pool({Walker(), Person(0), Person(1)}, 2)});
    std::set<std::type_index> classes;
    // typeid of the dereferenced agent gives its real class, and the set keeps one entry per
    // class: two townspeople would give size 1.
    for (const auto& agent : manager.cityAgentsPool[0].generatedCityAgents) classes.insert(typeid(*agent));
    EXPECT_EQ(classes.size(), 2u) << "the second townsperson is of the class the first was not";
    // Instance() is static, so the old manager is removed at once, before the next seed makes
    // another.
    engine::Object::DestroyImmediate(manager.gameObject());
  }
}

TEST_F(CityAgentsManagerTest, VisitIsChosenAmongThoseThatCanRunNow) {
  // Choosing a visit needs no townspeople, so the pool stays empty.
  CityAgentsManager& manager = Manager({Pool({Person()}, 0)});
  EXPECT_EQ(manager.GetRandomCityAgentBehaviour(), nullptr) << "no visits at all";
  auto closed = std::make_shared<FixedBehaviour>(false);
  auto open = std::make_shared<FixedBehaviour>(true);
  // The visit that can run sits between two that cannot, so taking the first or the last entry
  // fails, and a draw that ignored readiness would be wrong two times in three.
  manager.availableCityAgentBehaviours = {closed, open, closed};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(manager.GetRandomCityAgentBehaviour(), open);
  manager.availableCityAgentBehaviours = {closed};
  EXPECT_EQ(manager.GetRandomCityAgentBehaviour(), nullptr) << "no visit can run";
}

}  // namespace
}  // namespace game::testing
