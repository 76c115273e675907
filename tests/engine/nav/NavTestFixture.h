// Fixture for navigation tests: a fresh engine and no mesh, with helpers for towns and walks.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {

class NavTest : public EngineTest {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    EngineTest::SetUp();
    NavMesh::Clear();
  }
  void TearDown() override {
    NavMesh::Clear();
    EngineTest::TearDown();
  }

  /// A walkable box whose top face is at `top`, centred on (x, z).
  GameObject& Ground(glm::vec3 topCenter, glm::vec2 size, const std::string& name = "Ground") {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(topCenter - glm::vec3(0, 0.5f, 0));
    go.AddComponent<NavMeshSource>(glm::vec3(0.0f), glm::vec3(size.x, 1.0f, size.y));
    return go;
  }
  /// A 2-high obstacle standing on y = 0 with the given x/z footprint.
  GameObject& Obstacle(glm::vec2 centerXZ, glm::vec2 size, const std::string& name = "House") {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(glm::vec3(centerXZ.x, 1.0f, centerXZ.y));
    go.AddComponent<NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(size.x, 2.0f, size.y));
    return go;
  }
  NavMeshAgent& Agent(glm::vec3 position, const std::string& name = "Walker") {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    return go.AddComponent<NavMeshAgent>();
  }
  static bool Arrived(const NavMeshAgent& a) {
    return a.hasPath() && a.remainingDistance() <= a.stoppingDistance() + 1e-3f && glm::length(a.velocity()) == 0.0f;
  }
  /// Runs frames until the agent has arrived or `maxSeconds` passed; returns the seconds taken
  /// (infinity when it never arrived). `eachFrame` sees the agent after every frame.
  double WalkUntilArrived(const Handle<NavMeshAgent>& agent, double maxSeconds,
                          const std::function<void(const NavMeshAgent&)>& eachFrame = {}) {
    double t = 0.0;
    while (t < maxSeconds) {
      Frames(1, kDt);
      t += kDt;
      const NavMeshAgent* a = agent.Get();
      if (!a) return INFINITY;
      if (eachFrame) eachFrame(*a);
      if (Arrived(*a)) return t;
    }
    return INFINITY;
  }
  static float FlatDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  /// Whether x/z lies inside the axis-aligned footprint shrunk by `inset` on every side.
  static bool InsideFootprint(glm::vec3 p, glm::vec2 center, glm::vec2 size, float inset) {
    return std::fabs(p.x - center.x) < size.x * 0.5f - inset && std::fabs(p.z - center.y) < size.y * 0.5f - inset;
  }
};

}  // namespace engine::testing
