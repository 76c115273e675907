// Fixture for the 2D physics tests: a fresh engine with the world installed, and scene helpers.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {

/// Writes "<own name> <event> <other name>" lines to a log the test owns, so the lines survive
/// the recorder's own destruction.
class Physics2dContactRecorder : public Component, public ICollisionHandler2D {
 public:
  explicit Physics2dContactRecorder(std::vector<std::string>& sink) : sink_(&sink) {}

  std::function<void(Physics2dContactRecorder&, const Collision2D&)> onEnter;
  glm::vec2 lastNormal{0.0f};
  glm::vec2 lastRelativeVelocity{0.0f};
  glm::vec2 enterRelativeVelocity{0.0f};
  int lastContactCount = 0;

  void OnCollisionEnter2D(const Collision2D& c) override {
    Write("enter", c.gameObject());
    Remember(c);
    enterRelativeVelocity = c.relativeVelocity;
    if (onEnter) {
      auto fn = onEnter;  // the call may destroy this recorder, and with it the member
      fn(*this, c);
    }
  }
  void OnCollisionStay2D(const Collision2D& c) override {
    Write("stay", c.gameObject());
    Remember(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    Write("exit", c.gameObject());
    lastContactCount = c.contactCount();
  }
  void OnTriggerEnter2D(Collider2D& other) override { Write("trigger-enter", other.gameObject()); }
  void OnTriggerStay2D(Collider2D& other) override { Write("trigger-stay", other.gameObject()); }
  void OnTriggerExit2D(Collider2D& other) override { Write("trigger-exit", other.gameObject()); }

 private:
  void Write(const char* what, const GameObject& other) {
    sink_->push_back(std::string(name()) + " " + what + " " + std::string(other.name()));
  }
  void Remember(const Collision2D& c) {
    lastContactCount = c.contactCount();
    if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    lastRelativeVelocity = c.relativeVelocity;
  }
  std::vector<std::string>* sink_;
};

class Physics2dTest : public EngineTest {
 protected:
  Physics2dTest() : EngineTest(Systems::Physics2D) {}
  void SetUp() override {
    EngineTest::SetUp();
    Physics2D::ResetSettings();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Physics2D::ResetSettings();
  }

  /// Frames of exactly one fixed step (0.02 s) each.
  void Steps(int n) { Frames(n, 0.02); }

  /// A static box (no Rigidbody2D) centred at `centre`.
  GameObject& StaticBox(const std::string& name, glm::vec2 centre, glm::vec2 size, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(glm::vec3(centre, 0));
    go.AddComponent<BoxCollider2D>(size);
    return go;
  }

  /// A dynamic ball.
  GameObject& Ball(const std::string& name, glm::vec2 centre, float radius = 0.5f, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(glm::vec3(centre, 0));
    go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>(radius);
    return go;
  }

  Physics2dContactRecorder& Record(GameObject& go) { return go.AddComponent<Physics2dContactRecorder>(log_); }

  int CountLines(const std::string& line) const {
    int n = 0;
    for (const auto& l : log_) n += l == line ? 1 : 0;
    return n;
  }
  /// One object's lines without "stay" ones, which depend on how many steps ran. The order in
  /// which the two sides of a contact hear of it is not promised, so tests look at one side.
  std::vector<std::string> Transitions(const std::string& object) const {
    std::vector<std::string> out;
    for (const auto& l : log_) {
      if (l.rfind(object + " ", 0) != 0) continue;
      if (l.find(" stay ") == std::string::npos && l.find(" trigger-stay ") == std::string::npos) out.push_back(l);
    }
    return out;
  }
  /// The last line `object` wrote, or "".
  std::string LastOf(const std::string& object) const {
    for (auto it = log_.rbegin(); it != log_.rend(); ++it)
      if (it->rfind(object + " ", 0) == 0) return *it;
    return "";
  }

  std::vector<std::string> log_;
};

}  // namespace engine::testing
