// A flat walkable square with the townspeople looks registered, for the agents' tests.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

#include "game/scenes/TownLife.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/agents/TownNavigation.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/model/BuildingTypes.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::testing {

/// A building that only stands somewhere: enough to be a townsperson's home.
class AgentTestHouse : public BaseCityBuilding {
 protected:
  void InitializeBuildingUI() override {}
};

class TownLifeAgentTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::NavMesh::Clear();
    engine::Resources::ClearCache();
    RegisterBuildingTypes();
    RegisterTownLifeTemplates();
  }
  void TearDown() override {
    engine::NavMesh::Clear();
    EngineTest::TearDown();
  }

  /// A 40 × 40 ground centred on the origin, top at y = 0, and its mesh.
  void BuildGround() {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.transform().SetLocalPosition({0, -0.5f, 0});
    ground.AddComponent<engine::NavMeshSource>(glm::vec3(0), glm::vec3(40, 1, 40));
    ASSERT_TRUE(TownNavigation::EnsureBuilt()) << "the test ground gave no walking mesh";
  }

  /// A home whose reach point stands at `reach`.
  AgentTestHouse& House(glm::vec3 reach) {
    engine::GameObject& go = engine::GameObject::Create("House");
    auto& house = go.AddComponent<AgentTestHouse>();
    engine::GameObject& point = engine::GameObject::Create("ReachPoint", &go.transform());
    point.transform().SetPosition(reach);
    house.buildingReachNavMeshPoint = engine::Handle<engine::Transform>(&point.transform());
    return house;
  }

  /// An active townsperson of the first look, standing at `home`'s reach point.
  HumanAIAgent& Townsperson(AgentTestHouse& home) {
    engine::GameObject* go = engine::Instantiate("Agents/Townsperson_0");
    auto* agent = go->GetComponent<HumanAIAgent>();
    agent->InitializeHumanAIAgent(home);
    return *agent;
  }

  /// Frames until `done` or `seconds` have passed; whether `done` became true.
  template <class Pred>
  bool RunUntil(Pred done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  /// The animator's trigger sets in order ("Walk", "Idle" …).
  static std::vector<std::string> TriggersSet(const HumanAIAgent& agent) {
    std::vector<std::string> out;
    for (const std::string& call : agent.animator->RecentCalls())
      if (call.rfind("SetTrigger(", 0) == 0) out.push_back(call.substr(11, call.size() - 12));
    return out;
  }
};

}  // namespace game::testing
