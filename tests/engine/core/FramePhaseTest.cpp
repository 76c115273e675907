// Which components each frame phase calls, and in what order, when components come and go during it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// One fixed step per frame, so that every frame shows all three phases.
constexpr double kStep = 0.02;

std::string& Log() {
  static std::string log;
  return log;
}

/// Writes "tag.F", "tag.U" or "tag.L" when called in a phase, then runs the case's actions for it.
class Probe : public Component {
 public:
  std::string tag;
  std::vector<std::function<void(char phase)>> acts;

 protected:
  void Record(char phase) {
    Log() += " " + tag + "." + phase;
    // An action may destroy this probe: the copy is all that is used after the first one runs.
    const auto run = acts;
    for (const auto& act : run) act(phase);
  }
};
struct AllPhases : Probe {
  void FixedUpdate() override { Record('F'); }
  void Update() override { Record('U'); }
  void LateUpdate() override { Record('L'); }
};
struct UpdateOnly : Probe {
  void Update() override { Record('U'); }
};
struct LateOnly : Probe {
  void LateUpdate() override { Record('L'); }
};
struct FixedOnly : Probe {
  void FixedUpdate() override { Record('F'); }
};
/// Overrides no phase: its first calls reach the base's empty versions.
struct NoPhase : Component {};

/// The objects of one case, by tag. Probes live on objects of their own, made in the order given.
struct Town {
  std::map<std::string, Handle<Probe>> probes;
  std::map<std::string, Handle<GameObject>> objects;

  template <class T>
  Probe& Add(const std::string& tag) {
    GameObject& go = GameObject::Create(tag);
    go.AddComponent<NoPhase>();  // a silent neighbour on every object
    auto& p = go.AddComponent<T>();
    p.tag = tag;
    probes[tag] = Handle<Probe>(&p);
    objects[tag] = Handle<GameObject>(go);
    return p;
  }
  Probe& operator[](const std::string& tag) { return *probes.at(tag); }
  GameObject& Object(const std::string& tag) { return *objects.at(tag); }
  /// Runs `fn` once, the first time `tag` is called in `phase` in frame `frame` (1-based) or later.
  void At(const std::string& tag, char phase, int frame, std::function<void()> fn) {
    auto done = std::make_shared<bool>(false);
    (*this)[tag].acts.push_back([this, phase, frame, fn = std::move(fn), done](char p) {
      if (*done || p != phase || frameNumber < frame) return;
      *done = true;
      fn();
    });
  }
  int frameNumber = 0;
};

struct PhaseCase {
  const char* name;
  std::function<void(Town&)> build;
  int frames;
  /// The calls of each frame after the first (the first only starts everything), " |" between frames.
  const char* expected;
};

class FramePhases : public testing::EngineTest {};

TEST_F(FramePhases, EachPhaseCallsItsComponentsInEnableOrderAsTheyComeAndGo) {
  const std::vector<PhaseCase> cases = {
      {"only the phases a component overrides are called, in the order components were enabled",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<LateOnly>("b");
         t.Add<FixedOnly>("c");
         t.Add<UpdateOnly>("d");
         t.Add<AllPhases>("e");
       },
       2, " a.F c.F e.F a.U d.U e.U a.L b.L e.L | a.F c.F e.F a.U d.U e.U a.L b.L e.L"},
      {"a component disabled and enabled again moves behind the others in every phase it overrides",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<LateOnly>("b");
         t.Add<AllPhases>("c");
         t["b"].SetEnabled(false);
         t["b"].SetEnabled(true);
         t["a"].SetEnabled(false);
         t["a"].SetEnabled(true);
       },
       1, " c.F a.F c.U a.U c.L b.L a.L"},
      {"a component that leaves the passes it does not override keeps the one it does, through a re-enable",
       [](Town& t) {
         t.Add<LateOnly>("a");
         t.Add<FixedOnly>("b");
         t.At("a", 'L', 2, [&t] {
           t["a"].SetEnabled(false);
           t["a"].SetEnabled(true);
           t["b"].SetEnabled(false);
           t["b"].SetEnabled(true);
         });
       },
       3, " b.F a.L | b.F a.L | b.F a.L"},
      {"disabled in the middle of Update by one before it: no Update nor LateUpdate until enabled again",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.Add<AllPhases>("c");
         t.At("a", 'U', 2, [&t] { t["b"].SetEnabled(false); });
         t.At("c", 'F', 3, [&t] { t["b"].SetEnabled(true); });
       },
       3, " a.F b.F c.F a.U c.U a.L c.L | a.F c.F a.U c.U b.U a.L c.L b.L | a.F c.F b.F a.U c.U b.U a.L c.L b.L"},
      {"disabling itself in Update: its LateUpdate is not called, the others' are",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.At("a", 'U', 2, [&t] { t["a"].SetEnabled(false); });
       },
       2, " a.F b.F a.U b.U b.L | b.F b.U b.L"},
      {"disabled and enabled again in one Update, by one before it: skips this Update, joins LateUpdate at the end",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.Add<AllPhases>("c");
         t.At("a", 'U', 2, [&t] {
           t["b"].SetEnabled(false);
           t["b"].SetEnabled(true);
         });
       },
       2, " a.F b.F c.F a.U c.U a.L c.L b.L | a.F c.F b.F a.U c.U b.U a.L c.L b.L"},
      {"an object set inactive in FixedUpdate: its components miss the rest of the frame, and rejoin at the end",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.Add<UpdateOnly>("c");
         t.At("a", 'F', 2, [&t] { t.Object("b").SetActive(false); });
         t.At("a", 'L', 2, [&t] { t.Object("b").SetActive(true); });
       },
       2, " a.F a.U c.U a.L | a.F b.F a.U c.U b.U a.L b.L"},
      {"destroyed at once in Update, itself or one after it: the rest of the pass goes on",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.Add<AllPhases>("c");
         t.Add<AllPhases>("d");
         t.At("b", 'U', 2, [&t] {
           Object::DestroyImmediate(t.Object("c"));
           Object::DestroyImmediate(t["b"]);
         });
       },
       2, " a.F b.F c.F d.F a.U b.U d.U a.L d.L | a.F d.F a.U d.U a.L d.L"},
      {"destroyed at the end of the frame: still called for the rest of it",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.At("a", 'U', 2, [&t] { Object::Destroy(t.Object("b")); });
       },
       2, " a.F b.F a.U b.U a.L b.L | a.F a.U a.L"},
      {"added in Update: not called before its Start, next frame, then behind the others",
       [](Town& t) {
         t.Add<AllPhases>("a");
         t.Add<AllPhases>("b");
         t.At("a", 'U', 2, [&t] {
           auto& late = t.Object("a").AddComponent<AllPhases>();
           late.tag = "n";
         });
       },
       2, " a.F b.F a.U b.U a.L b.L | a.F b.F a.U b.U n.U a.L b.L n.L"},
  };

  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Town town;
    c.build(town);
    Frames(1, kStep);
    Log().clear();
    for (int f = 0; f < c.frames; ++f) {
      town.frameNumber = f + 2;
      if (f > 0) Log() += " |";
      Frames(1, kStep);
    }
    EXPECT_EQ(Log(), c.expected);
  }
}

/// Makes a probe in its Start: that probe starts in the same pass and is updated that frame.
struct Maker : Component {
  void Start() override {
    auto& p = GameObject::Create("made").AddComponent<UpdateOnly>();
    p.tag = "m";
  }
  void Update() override { Log() += " maker.U"; }
};

TEST_F(FramePhases, AComponentMadeInAStartIsUpdatedInThatFrame) {
  GameObject::Create("maker").AddComponent<Maker>();
  Log().clear();
  Frames(1, kStep);
  EXPECT_EQ(Log(), " maker.U m.U");
}

// Hooks of a phase run in the order added; one added while they run waits for the next run, one
// removed while they run is still called by the runs under way, including a run of another phase
// that a hook starts.
TEST_F(FramePhases, HooksAddedOrRemovedWhileHooksRunTakeEffectFromTheNextRun) {
  struct HookCase {
    const char* name;
    std::function<void(std::map<std::string, int>& ids, const std::function<int(const char*, FramePhase)>& add)> act;
    const char* expected;
  };
  const std::vector<HookCase> cases = {
      {"nothing changes", [](auto&, auto&) {}, " a b c | a b c"},
      {"a removes b", [](auto& ids, auto&) { Engine::Instance().RemoveHook(ids.at("b")); }, " a b c | a c"},
      {"a removes itself", [](auto& ids, auto&) { Engine::Instance().RemoveHook(ids.at("a")); }, " a b c | b c"},
      {"a adds d", [](auto&, auto& add) { add("d", FramePhase::Render); }, " a b c | a b c d"},
      {"a removes b and adds it again",
       [](auto& ids, auto& add) {
         Engine::Instance().RemoveHook(ids.at("b"));
         add("b", FramePhase::Render);
       },
       " a b c | a c b"},
      {"a pauses the game: the pause hook removes c and adds e, which this run leaves out",
       [](auto&, auto&) { Engine::Instance().SetApplicationPaused(true); }, " a p b c | a b e"},
      {"a removes the pause hook, then pauses the game: the pause run leaves it out",
       [](auto& ids, auto&) {
         Engine::Instance().RemoveHook(ids.at("p"));
         Engine::Instance().SetApplicationPaused(true);
       },
       " a b c | a b c"},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    std::map<std::string, int> ids;
    std::function<int(const char*, FramePhase)> add = [&](const char* tag, FramePhase phase) {
      return ids[tag] = Engine::Instance().AddHook(phase, [tag] { Log() += std::string(" ") + tag; });
    };
    bool first = true;
    ids["a"] = Engine::Instance().AddHook(FramePhase::Render, [&] {
      Log() += " a";
      if (first) c.act(ids, add);
      first = false;
    });
    add("b", FramePhase::Render);
    add("c", FramePhase::Render);
    ids["p"] = Engine::Instance().AddHook(FramePhase::Pause, [&] {
      Log() += " p";
      Engine::Instance().RemoveHook(ids.at("c"));
      add("e", FramePhase::Render);
    });
    Log().clear();
    Frames(1, kStep);
    Log() += " |";
    Frames(1, kStep);
    EXPECT_EQ(Log(), c.expected);
    Engine::Instance().SetApplicationPaused(false);
  }
}

}  // namespace
}  // namespace engine
