// The main loop and the owner of every game object; drives lifecycles, routines and frame phases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// Points in a frame where subsystems (input, asset loads, tweens, drawing, the store) hook in;
/// Runtime::Start arms them for each run.
enum class FramePhase {
  BeginFrame,   // after the clocks advance: input, asset loads
  AfterUpdate,  // after Update and the routine pass: tweens
  Render,       // after LateUpdate
  EndFrame,     // after end-of-frame routines and deferred destroys: store commit
  Pause,        // the app went to the background
  Quit,         // the app is closing
};

/// One engine per process, started and stopped by Runtime. Frame order: clocks, BeginFrame
/// hooks, scene loads, physics steps (FixedUpdate, fixed-step routines), Start of new
/// components, Update, routines, AfterUpdate hooks, LateUpdate, Render hooks, end-of-frame
/// routines, deferred destroys, EndFrame hooks.
class Engine {
 public:
  static Engine& Instance();

  /// Runs one frame after `rawSeconds` of real time.
  void Frame(double rawSeconds);
  /// Runs `count` frames of `rawSeconds` each.
  void Frames(int count, double rawSeconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) Frame(rawSeconds);
  }
  /// The app went to the background (true) or came back (false); raises OnApplicationPause.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return paused_; }
  /// Raises OnApplicationQuit and the Quit hooks.
  void Quit();

  /// Adds a hook; hooks of one phase run in the order added. Returns an id for RemoveHook.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  /// Live game objects, active or not.
  std::size_t ObjectCount() const;
  /// All live game objects in creation order. Valid for the call only.
  std::vector<GameObject*> AllObjects() const;
  /// Grows whenever an object is made, freed or re-parented; scenes compare it to know when
  /// their cached root list is stale.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  /// Keeps Awake/OnEnable of objects made inside the scope until it ends, so a whole tree
  /// exists before its components wake (scene builds and template instantiation).
  class ActivationBatch {
   public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
  };

 private:
  Engine() = default;
  // What objects, components and scenes tell the engine about their life.
  GameObject& AdoptObject(std::unique_ptr<GameObject> object);
  void RefreshActivation(GameObject& root);
  void OnComponentAdded(Component& component);
  void UpdateComponentState(Component& component);
  void ScheduleDestroy(Object& object);
  void DestroyNow(Object& object);
  void DestroyAllOf(Scene& scene);
  /// Destroys every object and scene, stops routines, clears hooks and resets the clocks
  /// (Runtime::Stop, which also resets the subsystems).
  static void Reset();
  void RunHooks(FramePhase phase);
  void RunFixedSteps();
  void RunStarts();
  /// Which of the engine's component lists: every live component, or those of one frame phase.
  enum PassList : std::uint8_t { kLiveList, kFixedUpdateList, kUpdateList, kLateUpdateList, kPassListCount };
  template <class Call>
  void RunPhase(PassList list, std::uint8_t skipFlag, Call&& call);
  void AddTo(PassList list, Component& c);
  void RemoveFrom(PassList list, Component& c);
  void DestroyGameObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void SetLive(Component& c, bool live);
  void FlushDeferredActivation();
  void ProcessDestroys();
  void CompactLive();
  void CompactObjects();
  void BumpHierarchy() { ++hierarchyVersion_; }

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    // A hook removed while hooks run stays until the last run ends: the runs under way still call
    // it, as they would have had they copied their hooks first. 0: not removed; else the newest run
    // at the time of removal, so that runs begun later leave it out.
    std::uint64_t removedIn = 0;
  };

  // In creation order: a freed object leaves a hole (null) until the next compaction, so the
  // list never needs sorting.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t objectHoles_ = 0;
  std::uint64_t hierarchyVersion_ = 1;
  // Enabled components on active objects in the order they became so (the live list), and the same
  // order kept in a list per frame phase of those not yet known to leave that phase to the base's
  // empty version, so a pass visits only the few components that do something in it. A removal
  // leaves a hole (null) until the end-of-frame compaction.
  struct ComponentList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  ComponentList lists_[kPassListCount];
  std::vector<Handle<Component>> pendingStart_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<Handle<GameObject>> deferredRoots_;
  // Owned one by one, so that a hook keeps its place in memory while it runs and adds hooks.
  std::vector<std::unique_ptr<Hook>> hooks_;
  int nextHook_ = 1;
  int hookRuns_ = 0;                // RunHooks calls under way (a hook may run hooks of another phase)
  std::uint64_t hookRunCount_ = 0;  // RunHooks calls ever begun
  int batchDepth_ = 0;
  double fixedClock_ = 0;
  bool paused_ = false;
  bool inFrame_ = false;
  std::uint64_t nextCreation_ = 1;
  friend class Object;
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class Runtime;
};

}  // namespace engine
