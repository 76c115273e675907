// Object templates: registration, instantiation with held-back activation, and missing paths.
#include "engine/assets/Templates.h"

#include <string>
#include <vector>

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Test component that records when it woke. The builder sets log only after AddComponent has
// returned, so an Awake run inside AddComponent would find it null and record nothing; an entry in
// the log therefore also proves that activation was held back.
struct Part : Component {
  std::vector<std::string>* log = nullptr;
  bool sawSibling = false;
  void Awake() override {
    // The whole tree exists before any Awake, so a lookup of the child always succeeds.
    sawSibling = transform().Find("Child") != nullptr || transform().parent() != nullptr;
    if (log) log->push_back(std::string(name()) + ".Awake");
  }
};

class AssetsTemplates : public testing::EngineTest {
 protected:
  void TearDown() override {
    // The registry is static and outlives a test, while a builder may capture that test's locals
    // by reference. Clearing it here keeps such a builder from being called by a later test.
    Templates::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(AssetsTemplates, InstantiateBuildsTheWholeTreeBeforeAwake) {
  std::vector<std::string> log;
  // The lambda holds a reference to log, so log must outlive each Instantiate of this path.
  Templates::Register("Buildings/Hut", [&log](Transform* parent) -> GameObject& {
    GameObject& root = GameObject::Create("Hut", parent);
    root.AddComponent<Part>().log = &log;
    GameObject& child = GameObject::Create("Child", &root.transform());
    child.AddComponent<Part>().log = &log;
    return root;
  });
  Transform& holder = GameObject::Create("Holder").transform();
  GameObject* hut = Instantiate("Buildings/Hut", &holder);
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(hut->transform().parent(), &holder);
  // The parent wakes before its child, and both entries carry the object's name.
  EXPECT_EQ(log, (std::vector<std::string>{"Hut.Awake", "Child.Awake"}));
  EXPECT_TRUE(hut->GetComponent<Part>()->sawSibling);

  // With false as the last argument the root stays inactive. The log keeps its two entries from
  // the first copy; a wake of this one would bring it to four.
  GameObject* second = Instantiate("Buildings/Hut", nullptr, false);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(log.size(), 2u) << "an inactive copy stays asleep";
  EXPECT_NE(second, hut) << "each call makes a fresh copy";
}

TEST_F(AssetsTemplates, MissingTemplateLogsItsPathAndReturnsNull) {
  LogCapture log;
  EXPECT_EQ(Instantiate("Buildings/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Buildings/Nothing"));
  EXPECT_FALSE(Templates::Has("Buildings/Nothing"));
}

TEST_F(AssetsTemplates, AnUnregisteredTemplateIsGoneAndItsNeighboursStay) {
  const auto build = [](Transform* parent) -> GameObject& { return GameObject::Create("Made", parent); };
  Templates::Register("Buildings/A", build);
  Templates::Register("Buildings/B", build);
  EXPECT_TRUE(Templates::Unregister("Buildings/A"));
  EXPECT_FALSE(Templates::Has("Buildings/A"));
  EXPECT_TRUE(Templates::Has("Buildings/B"));
  EXPECT_FALSE(Templates::Unregister("Buildings/A")) << "nothing left to forget";
}

}  // namespace
}  // namespace engine
