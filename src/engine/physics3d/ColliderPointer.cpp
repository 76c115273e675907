// The collider pointer pass: one ray per press of touch 0, the release goes to the pressed object.
#include "engine/physics3d/ColliderPointer.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct PointerState {
  int hookId = 0;
  Handle<GameObject> pressed;
};

PointerState& S() {
  static PointerState state;
  return state;
}

/// Calls `call` on every handler of `go`, re-finding the object between calls (a handler may
/// destroy it).
template <class Call>
void ForEachHandler(const Handle<GameObject>& go, Call call) {
  GameObject* object = go.Get();
  if (!object) return;
  std::vector<Handle<Component>> handlers;
  for (IColliderPointerHandler* h : object->GetComponents<IColliderPointerHandler>())
    if (auto* c = dynamic_cast<Component*>(h)) handlers.emplace_back(c);
  for (const auto& handle : handlers)
    if (auto* h = dynamic_cast<IColliderPointerHandler*>(handle.Get())) call(*h);
}

}  // namespace

void ColliderPointer::Install() {
  PointerState& s = S();
  // Engine::Reset drops every hook, so an old id may be stale: remove it (harmless) and add anew.
  if (s.hookId != 0) Engine::Instance().RemoveHook(s.hookId);
  s.pressed = {};
  s.hookId = Engine::Instance().AddHook(FramePhase::BeginFrame, [] { ColliderPointer::Dispatch(); });
}

void ColliderPointer::Dispatch() {
  PointerState& s = S();
  if (Input::touchCount() < 1) {
    s.pressed = {};
    return;
  }
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    s.pressed = {};
    Camera* camera = Camera::main();
    RaycastHit hit;
    if (!camera || !Physics::Raycast(camera->ScreenPointToRay(touch.position), hit)) return;
    GameObject* object = hit.gameObject();
    if (!object) return;
    s.pressed = Handle<GameObject>(object);
    ForEachHandler(s.pressed, [](IColliderPointerHandler& h) { h.OnColliderPointerDown(); });
    return;
  }
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    const Handle<GameObject> pressed = s.pressed;
    s.pressed = {};
    ForEachHandler(pressed, [](IColliderPointerHandler& h) { h.OnColliderPointerUp(); });
  }
}

}  // namespace engine
