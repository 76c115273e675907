// Main loop, object ownership and component lifecycles.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr std::uint32_t kNoSlot = UINT32_MAX;
Engine* gEngine = nullptr;
}  // namespace

Engine& Engine::Instance() {
  if (!gEngine) gEngine = new Engine();  // lives for the whole process
  return *gEngine;
}

void Engine::Reset() {
  Engine& e = Instance();
  RoutineScheduler::Instance().StopAll();
  SceneManager::Instance().Reset();
  // Anything left (objects of no scene) goes too, parents first.
  for (;;) {
    while (!e.objects_.empty() && !e.objects_.back()) e.objects_.pop_back();
    if (e.objects_.empty()) break;
    GameObject* go = e.objects_.back().get();
    GameObject& root = go->transform().root().gameObject();
    e.DestroyGameObjectNow(root);
  }
  RoutineScheduler::Instance().StopAll();
  e.objectHoles_ = 0;
  e.BumpHierarchy();
  for (ComponentList& list : e.lists_) {
    list.items.clear();
    list.holes = 0;
  }
  e.pendingStart_.clear();
  e.destroyQueue_.clear();
  e.deferredRoots_.clear();
  if (e.hookRuns_ > 0) {
    // Reset from inside a hook: the runs under way finish with the hooks they began with.
    for (auto& h : e.hooks_)
      if (h->removedIn == 0) h->removedIn = e.hookRunCount_;
  } else {
    e.hooks_.clear();
  }
  e.batchDepth_ = 0;
  e.fixedClock_ = 0;
  e.paused_ = false;
  e.inFrame_ = false;
  Time::Reset();
}

// ---------------------------------------------------------------- frame

void Engine::Frame(double rawSeconds) {
  if (inFrame_) {
    Log::Error("Engine::Frame called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  Time::BeginFrame(rawSeconds);
  RunHooks(FramePhase::BeginFrame);
  SceneManager::Instance().Tick();
  RunFixedSteps();
  RunStarts();
  RunPhase(kUpdateList, Component::kSkipsUpdate, [](Component& c) { c.Update(); });
  RoutineScheduler::Instance().ResumeUpdate();
  RunHooks(FramePhase::AfterUpdate);
  RunPhase(kLateUpdateList, Component::kSkipsLateUpdate, [](Component& c) { c.LateUpdate(); });
  RunHooks(FramePhase::Render);
  RoutineScheduler::Instance().ResumeEndOfFrame();
  ProcessDestroys();
  CompactLive();
  CompactObjects();
  RunHooks(FramePhase::EndFrame);
  inFrame_ = false;
}

void Engine::RunFixedSteps() {
  const double step = Time::fixedDeltaTime();
  const double now = Time::timeAsDouble();
  // Catch the physics clock up with scaled time; the capped delta bounds the number of steps.
  while (fixedClock_ + step <= now + 1e-9) {
    fixedClock_ += step;
    Time::BeginFixedStep(fixedClock_);
    RunPhase(kFixedUpdateList, Component::kSkipsFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    RoutineScheduler::Instance().ResumeFixedStep();
    Time::EndFixedStep();
  }
}

void Engine::RunStarts() {
  // Starts may enable more components; those start in this same pass. One walk starts what is due
  // and keeps, in order, the entries still waiting (disabled before their first frame), so each
  // waiting entry is resolved once a frame rather than twice.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c || c->started_) continue;
    if (c->live_) {
      c->started_ = true;
      c->Start();
      continue;
    }
    if (kept != i) pendingStart_[kept] = pendingStart_[i];
    ++kept;
  }
  pendingStart_.resize(kept);
}

template <class Call>
void Engine::RunPhase(PassList which, std::uint8_t skipFlag, Call&& call) {
  // The length is read once: components enabled during the pass wait for the next one. Entries are
  // read by index, as the pass may add to the list.
  std::vector<Component*>& items = lists_[which].items;
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = items[i];
    if (!c || !c->live_ || c->destroyed_ || !c->started_) continue;
    if (c->skippedPhases_ & skipFlag) {
      RemoveFrom(which, *c);
      continue;
    }
    call(*c);
    // A component that reached the base's empty version leaves the phase for good. One destroyed
    // during its call has already left every list, so its slot no longer holds it.
    if (items[i] == c && (c->skippedPhases_ & skipFlag)) RemoveFrom(which, *c);
  }
}

void Engine::AddTo(PassList which, Component& c) {
  ComponentList& list = lists_[which];
  c.listSlots_[which] = static_cast<std::uint32_t>(list.items.size());
  list.items.push_back(&c);
}

void Engine::RemoveFrom(PassList which, Component& c) {
  ComponentList& list = lists_[which];
  const std::uint32_t slot = c.listSlots_[which];
  if (slot == kNoSlot) return;
  if (slot < list.items.size() && list.items[slot] == &c) {
    list.items[slot] = nullptr;
    ++list.holes;
  }
  c.listSlots_[which] = kNoSlot;
}

void Engine::CompactLive() {
  for (std::size_t which = 0; which < kPassListCount; ++which) {
    ComponentList& list = lists_[which];
    if (list.holes == 0) continue;
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.items.size(); ++r) {
      Component* c = list.items[r];
      if (!c) continue;
      c->listSlots_[which] = static_cast<std::uint32_t>(w);
      list.items[w++] = c;
    }
    list.items.resize(w);
    list.holes = 0;
  }
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHook_++;
  hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
  return id;
}

void Engine::RemoveHook(int id) {
  if (hookRuns_ > 0) {
    for (auto& h : hooks_)
      if (h->id == id && h->removedIn == 0) h->removedIn = hookRunCount_;
    return;
  }
  hooks_.erase(
      std::remove_if(hooks_.begin(), hooks_.end(), [id](const std::unique_ptr<Hook>& h) { return h->id == id; }),
      hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
  // No copy of the list: hooks added during the run wait for the next one (the length is read once),
  // and hooks removed during it are still called by it (they are only marked until the last run ends).
  const std::uint64_t run = ++hookRunCount_;
  struct Running {
    Engine& e;
    explicit Running(Engine& engine) : e(engine) { ++e.hookRuns_; }
    ~Running() {
      if (--e.hookRuns_ > 0) return;
      e.hooks_.erase(std::remove_if(e.hooks_.begin(), e.hooks_.end(),
                                    [](const std::unique_ptr<Hook>& h) { return h->removedIn != 0; }),
                     e.hooks_.end());
    }
  } running(*this);
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Hook& h = *hooks_[i];
    if (h.phase != phase || (h.removedIn != 0 && h.removedIn < run)) continue;
    h.fn();
  }
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  std::vector<Handle<Component>> snapshot;
  for (Component* c : lists_[kLiveList].items)
    if (c) snapshot.emplace_back(c);
  for (auto& h : snapshot)
    if (Component* c = h.Get(); c && c->live_) c->OnApplicationPause(paused);
  if (paused) RunHooks(FramePhase::Pause);
}

void Engine::Quit() {
  std::vector<Handle<Component>> snapshot;
  for (Component* c : lists_[kLiveList].items)
    if (c) snapshot.emplace_back(c);
  for (auto& h : snapshot)
    if (Component* c = h.Get(); c && c->live_) c->OnApplicationQuit();
  RunHooks(FramePhase::Quit);
}

// ---------------------------------------------------------------- objects

GameObject& Engine::AdoptObject(std::unique_ptr<GameObject> object) {
  // Many frees outside frames (tests, scene builds) would otherwise let holes pile up.
  if (objectHoles_ > 256 && objectHoles_ * 2 > objects_.size()) CompactObjects();
  object->engineSlot_ = objects_.size();
  object->creation_ = nextCreation_++;
  objects_.push_back(std::move(object));
  BumpHierarchy();
  return *objects_.back();
}

void Engine::CompactObjects() {
  if (objectHoles_ == 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < objects_.size(); ++r) {
    if (!objects_[r]) continue;
    if (w != r) objects_[w] = std::move(objects_[r]);
    objects_[w]->engineSlot_ = w;
    ++w;
  }
  objects_.resize(w);
  objectHoles_ = 0;
}

std::size_t Engine::ObjectCount() const { return objects_.size() - objectHoles_; }

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size() - objectHoles_);
  for (auto& o : objects_)
    if (o) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- activation

Engine::ActivationBatch::ActivationBatch() { ++Engine::Instance().batchDepth_; }

Engine::ActivationBatch::~ActivationBatch() {
  Engine& e = Engine::Instance();
  if (--e.batchDepth_ == 0) e.FlushDeferredActivation();
}

void Engine::FlushDeferredActivation() {
  // Roots in the order they were touched; each subtree parent first.
  for (std::size_t i = 0; i < deferredRoots_.size(); ++i) {
    GameObject* root = deferredRoots_[i].Get();
    if (!root) continue;
    std::vector<Handle<Component>> comps;
    std::vector<GameObject*> stack{root};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      order.push_back(go);
      auto& t = go->transform();
      for (std::size_t c = t.childCount(); c-- > 0;) stack.push_back(&t.GetChild(c).gameObject());
    }
    for (GameObject* go : order)
      for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& h : comps)
      if (Component* c = h.Get()) UpdateComponentState(*c);
  }
  deferredRoots_.clear();
}

void Engine::RefreshActivation(GameObject& root) {
  // First settle activeInHierarchy for the whole subtree, then run the callbacks of the objects
  // whose state changed, parents first, re-checking each as callbacks may change things again.
  Transform* parent = root.transform().parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
  std::vector<Handle<GameObject>> changed;
  std::vector<std::pair<GameObject*, bool>> stack{{&root, parentActive}};
  while (!stack.empty()) {
    auto [go, pa] = stack.back();
    stack.pop_back();
    bool now = pa && go->activeSelf_;
    if (now != go->activeInHierarchy_) {
      go->activeInHierarchy_ = now;
      changed.emplace_back(go);
    }
    auto& t = go->transform();
    for (std::size_t c = t.childCount(); c-- > 0;) stack.push_back({&t.GetChild(c).gameObject(), now});
  }
  if (changed.empty()) return;
  if (batchDepth_ > 0) {
    deferredRoots_.emplace_back(&root);
    return;
  }
  for (auto& h : changed) {
    GameObject* go = h.Get();
    if (!go) continue;
    if (!go->activeInHierarchy_) {
      // Routines stop when their host's object is deactivated.
      for (auto& c : go->components_) RoutineScheduler::Instance().StopAllOf(c.get());
    }
    std::vector<Handle<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& hc : comps)
      if (Component* c = hc.Get()) UpdateComponentState(*c);
  }
}

void Engine::OnComponentAdded(Component& component) {
  if (batchDepth_ > 0) {
    deferredRoots_.emplace_back(&component.gameObject());
    return;
  }
  UpdateComponentState(component);
}

void Engine::UpdateComponentState(Component& c) {
  if (c.destroyed_) return;
  GameObject& go = c.gameObject();
  if (go.activeInHierarchy_ && batchDepth_ > 0) {
    deferredRoots_.emplace_back(&go);
    return;
  }
  if (go.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    Handle<Component> self(&c);
    c.Awake();
    if (!self.IsAlive() || c.destroyed_) return;
  }
  bool shouldLive = go.activeInHierarchy_ && c.enabled_ && c.awoken_;
  if (shouldLive && !c.live_) {
    SetLive(c, true);
    if (!c.started_) pendingStart_.emplace_back(&c);
    c.OnEnable();
  } else if (!shouldLive && c.live_) {
    SetLive(c, false);
    c.OnDisable();
  }
}

void Engine::SetLive(Component& c, bool live) {
  c.live_ = live;
  if (live) {
    AddTo(kLiveList, c);
    // A phase the component is known to leave to the base's empty version is not joined again.
    if (!(c.skippedPhases_ & Component::kSkipsFixedUpdate)) AddTo(kFixedUpdateList, c);
    if (!(c.skippedPhases_ & Component::kSkipsUpdate)) AddTo(kUpdateList, c);
    if (!(c.skippedPhases_ & Component::kSkipsLateUpdate)) AddTo(kLateUpdateList, c);
  } else {
    for (std::size_t which = 0; which < kPassListCount; ++which) RemoveFrom(static_cast<PassList>(which), c);
  }
}

// ---------------------------------------------------------------- destruction

void Engine::ScheduleDestroy(Object& object) {
  if (object.destroyPending_) return;
  if (auto* t = dynamic_cast<Transform*>(&object)) {
    Log::Warning("Destroy: a Transform cannot be destroyed alone; destroy its game object ('" + std::string(t->name()) +
                 "')");
    return;
  }
  object.destroyPending_ = true;
  destroyQueue_.push_back(object.id());
}

void Engine::ProcessDestroys() {
  // Destroys asked for during this pass are handled in the same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (Object* o = Object::Resolve(destroyQueue_[i])) DestroyNow(*o);
  }
  destroyQueue_.clear();
}

void Engine::DestroyNow(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warning("DestroyImmediate: a Transform cannot be destroyed alone; destroy its game object");
      return;
    }
    DestroyComponentNow(*c);
  }
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  GameObject& go = c.gameObject();
  if (go.destroying_) return;  // the whole object is on its way out
  Handle<Component> self(&c);
  if (c.live_) {
    SetLive(c, false);
    c.OnDisable();
  }
  if (!self.IsAlive()) return;
  RoutineScheduler::Instance().StopAllOf(&c);
  c.destroyed_ = true;
  if (c.awoken_) c.OnDestroy();
  if (!self.IsAlive()) return;
  auto& list = go.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != list.end()) {
    go.ForgetLookups();
    list.erase(it);
    go.ForgetLookups();
  }
}

void Engine::DestroyGameObjectNow(GameObject& root) {
  if (root.destroying_) return;
  // Mark the subtree, then disable and destroy components, children before parents are freed.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (go->destroying_) continue;
    go->destroying_ = true;
    order.push_back(go);
    auto& t = go->transform();
    for (std::size_t c = t.childCount(); c-- > 0;) stack.push_back(&t.GetChild(c).gameObject());
  }
  std::vector<Handle<GameObject>> handles(order.begin(), order.end());
  for (auto& h : handles) {
    GameObject* go = h.Get();
    if (!go) continue;
    for (auto& c : go->components_) RoutineScheduler::Instance().StopAllOf(c.get());
    std::vector<Handle<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& hc : comps) {
      Component* c = hc.Get();
      if (c && c->live_) {
        SetLive(*c, false);
        c->OnDisable();
      }
    }
  }
  for (auto& h : handles) {
    GameObject* go = h.Get();
    if (!go) continue;
    std::vector<Handle<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& hc : comps) {
      Component* c = hc.Get();
      if (!c || c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Free deepest first so every child unlinks from a parent that still exists.
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
    GameObject* go = it->Get();
    if (!go) continue;
    for (auto& c : go->components_) {
      RoutineScheduler::Instance().StopAllOf(c.get());
      if (c->live_) SetLive(*c, false);
    }
    go->activeInHierarchy_ = false;
    std::size_t slot = go->engineSlot_;
    if (slot < objects_.size() && objects_[slot].get() == go) {
      // Leave a hole so the list stays in creation order; the last slot simply goes.
      std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
      if (slot + 1 == objects_.size()) {
        objects_.pop_back();
      } else {
        ++objectHoles_;
      }
      owned.reset();
      BumpHierarchy();
    }
  }
}

void Engine::DestroyAllOf(Scene& scene) {
  std::vector<Handle<GameObject>> roots;
  for (GameObject* go : scene.GetRootGameObjects()) roots.emplace_back(go);
  for (auto& h : roots)
    if (GameObject* go = h.Get()) DestroyGameObjectNow(*go);
}

}  // namespace engine
