// Activation order, deferred destruction, handles and scene unloads.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// One list for all recorders, made on first use. It outlives each test, so the fixture has to
// empty it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes each lifecycle call to the journal as "tag.Call", so a test can compare the order of
// calls across several components. Updates are all counted, but only the first is written, which
// keeps the journal the same however many frames a test runs.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  int updates = 0;

 protected:
  void Awake() override { Journal().push_back(tag_ + ".Awake"); }
  void OnEnable() override { Journal().push_back(tag_ + ".OnEnable"); }
  void Start() override { Journal().push_back(tag_ + ".Start"); }
  void Update() override {
    if (updates++ == 0) Journal().push_back(tag_ + ".Update");
  }
  void OnDisable() override { Journal().push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class CoreLifecycle : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The base runs first and the journal is cleared last, so entries written before or during the
    // base's set-up do not reach the test.
    EngineTest::SetUp();
    Journal().clear();
  }
};

TEST_F(CoreLifecycle, AwakeAndOnEnableRunInsideSetActiveAndStartBeforeFirstUpdate) {
  // Made inactive so that the component can be attached before anything wakes.
  GameObject& go = GameObject::CreateInactive("A");
  go.AddComponent<Recorder>("a");
  EXPECT_TRUE(Journal().empty()) << "an inactive object must not wake its components";

  go.SetActive(true);
  // No frame has run yet: both calls happen inside SetActive, and Start is still to come.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

  // Switching off and on writes OnDisable and then OnEnable, with no second Awake in between.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(Journal().back(), "a.OnEnable") << "Awake runs only on the first activation";
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Awake"), 1);
}

TEST_F(CoreLifecycle, ChildrenFollowParentActivationAndKeepTheirOwnSwitch) {
  GameObject& parent = GameObject::CreateInactive("P");
  GameObject& child = GameObject::Create("C", &parent.transform());
  GameObject& off = GameObject::CreateInactive("Off", &parent.transform());
  parent.AddComponent<Recorder>("p");
  child.AddComponent<Recorder>("c");
  off.AddComponent<Recorder>("off");
  // activeSelf is the object's own switch. activeInHierarchy also needs every parent to be active,
  // so the two differ here.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  // Each object runs its Awake and OnEnable together, the parent before its child. "off" stays
  // silent because its own switch is still off.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(child.activeInHierarchy());
  EXPECT_FALSE(off.activeInHierarchy());

  Journal().clear();
  parent.SetActive(false);
  // The parent comes first here too. "off" was never enabled, so it gets no OnDisable.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(CoreLifecycle, AddComponentOnActiveObjectWakesAtOnceAndDisabledComponentSkipsOnEnable) {
  GameObject& go = GameObject::Create("A");
  go.AddComponent<Recorder>("a");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  // This frame gives "a" its Start and first Update. Its later updates are not written, so after
  // the clear the journal holds only entries of "b".
  Frames(1);
  Journal().clear();
  GameObject& b = GameObject::CreateInactive("B");
  auto& rb = b.AddComponent<Recorder>("b");
  rb.SetEnabled(false);
  b.SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"b.Awake"})) << "a disabled component wakes but is not enabled";
  Frames(2);
  // Two frames pass with the object active and the component disabled. Start is held back as well
  // as Update, as the last comparison shows.
  EXPECT_EQ(rb.updates, 0);
  rb.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update"}));
}

TEST_F(CoreLifecycle, DestroyIsDeferredToEndOfFrameThenHandleReadsEmpty) {
  GameObject& go = GameObject::Create("Doomed");
  GameObject& child = GameObject::Create("Child", &go.transform());
  auto& rec = go.AddComponent<Recorder>("d");
  child.AddComponent<Recorder>("k");
  Handle<GameObject> hGo(go);
  Handle<Recorder> hRec(rec);
  Handle<GameObject> hChild(child);

  // Only the parent is named; its component and its child must go with it.
  Object::Destroy(go);
  EXPECT_TRUE(hGo.IsAlive()) << "Destroy must wait for the end of the frame";
  EXPECT_TRUE(hGo->IsDestroyPending());
  Frames(1);
  EXPECT_FALSE(hGo.IsAlive());
  EXPECT_FALSE(hRec.IsAlive());
  EXPECT_FALSE(hChild.IsAlive()) << "children go with their parent";
  EXPECT_EQ(hRec.Get(), nullptr);
  // The journal also holds the entries of "k", so single entries are looked up instead of
  // comparing the whole list.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "d.OnDisable"), Journal().end());
  auto disable = std::find(Journal().begin(), Journal().end(), "k.OnDisable");
  auto destroy = std::find(Journal().begin(), Journal().end(), "k.OnDestroy");
  // A missing OnDisable would give end(), which is not before any entry, so that fails here too.
  EXPECT_LT(disable, destroy) << "OnDisable precedes OnDestroy";
}

TEST_F(CoreLifecycle, StaleHandleNeverResolvesToTheObjectThatReusesItsSlot) {
  GameObject& a = GameObject::Create("A");
  Handle<GameObject> stale(a);
  // DestroyImmediate frees the slot at once, so B can take it. A handle that knew only the slot
  // would now resolve to B.
  Object::DestroyImmediate(a);
  GameObject& b = GameObject::Create("B");
  EXPECT_FALSE(stale.IsAlive());
  EXPECT_TRUE(Handle<GameObject>(b).IsAlive());
}

TEST_F(CoreLifecycle, DestroyingAComponentRemovesOnlyIt) {
  GameObject& go = GameObject::Create("A");
  auto& rec = go.AddComponent<Recorder>("a");
  Handle<Recorder> h(rec);
  Object::Destroy(rec);
  Frames(1);
  EXPECT_FALSE(h.IsAlive());
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  // The object itself lives on: its transform is still there.
  EXPECT_NE(go.GetComponent<Transform>(), nullptr);
}

TEST_F(CoreLifecycle, OnDestroyOnlyForComponentsThatWoke) {
  GameObject& go = GameObject::CreateInactive("Sleeper");
  go.AddComponent<Recorder>("s");
  // The object never became active, so Awake never ran, and OnDestroy is left out to match it.
  Object::DestroyImmediate(go);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(CoreLifecycle, ComponentDestroyingItselfInUpdateIsSafe) {
  struct SelfDestroyer : Component {
    // This frees the component while its own Update is still running. Nothing may use `this` after
    // the call, and the engine's pass must cope with the entry vanishing.
    void Update() override { Object::DestroyImmediate(gameObject()); }
  };
  GameObject& go = GameObject::Create("Self");
  go.AddComponent<SelfDestroyer>();
  Handle<GameObject> h(go);
  // The first frame destroys the object; the second shows that no pass still calls it.
  Frames(2);
  EXPECT_FALSE(h.IsAlive());
}

TEST_F(CoreLifecycle, GetComponentMatchesDerivedClassesAndFindsInactiveWhenAsked) {
  struct Base : Component {};
  struct Derived : Base {};
  GameObject& root = GameObject::Create("Root");
  GameObject& hidden = GameObject::CreateInactive("Hidden", &root.transform());
  auto& d = hidden.AddComponent<Derived>();
  EXPECT_EQ(hidden.GetComponent<Base>(), &d);
  // The search skips inactive objects unless it is passed true, and the only match sits on one.
  EXPECT_EQ(root.GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Base>(true), &d);
  // The search upwards begins at the object itself, so the answer is its own transform and not the
  // root's.
  EXPECT_EQ(hidden.GetComponentInParent<Transform>(true), &hidden.transform());
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Root"), &root);
}

// GetComponent remembers its answers per object; every change of the component list must show.
TEST_F(CoreLifecycle, GetComponentAnswersFollowAddsAndRemovals) {
  struct Base : Component {};
  struct First : Base {};
  struct Second : Base {};
  GameObject& go = GameObject::Create("Holder");
  // This miss matters: if it were remembered past the next AddComponent, the new component would
  // not be found.
  EXPECT_EQ(go.GetComponent<Base>(), nullptr);
  auto& second = go.AddComponent<Second>();
  EXPECT_EQ(go.GetComponent<Base>(), &second) << "a component added after a miss must be found";
  EXPECT_EQ(go.GetComponent<First>(), nullptr);
  auto& first = go.AddComponent<First>();
  // Second was attached before First, so it stays the answer for Base although First now matches
  // too.
  EXPECT_EQ(go.GetComponent<Base>(), &second) << "the first in attachment order stays the answer";
  EXPECT_EQ(go.GetComponent<First>(), &first);
  Object::DestroyImmediate(second);
  EXPECT_EQ(go.GetComponent<Base>(), &first) << "a removed component must not be answered";
  EXPECT_EQ(go.GetComponent<Second>(), nullptr);
  // The first removal was immediate, this one waits for the end of the frame. Both must clear the
  // remembered answers.
  Object::Destroy(first);
  Frames(1);
  EXPECT_EQ(go.GetComponent<Base>(), nullptr);
  // Asking for the const type finds the same component.
  EXPECT_EQ(go.GetComponent<const Transform>(), &go.transform());
}

// Objects and scene roots stay in creation order through frees, re-parents and compaction.
TEST_F(CoreLifecycle, RootsAndObjectsKeepCreationOrderThroughFreesAndReparents) {
  std::vector<GameObject*> made;
  for (int i = 0; i < 600; ++i) made.push_back(&GameObject::Create("O" + std::to_string(i)));
  // Frees O0, O2 and so on up to O598, leaving the 300 odd ones. The freed pointers stay in
  // `made`, so from here on only odd indices may be used.
  for (int i = 0; i < 600; i += 2) Object::DestroyImmediate(*made[static_cast<std::size_t>(i)]);
  GameObject& late = GameObject::Create("Late");  // far more holes than objects: compacts first
  std::vector<GameObject*> all = Engine::Instance().AllObjects();
  std::vector<GameObject*> expected;
  // Picks out the objects made here, so any others that exist do not upset the count.
  for (GameObject* go : all)
    if (go->name().starts_with("O") || go->name() == "Late") expected.push_back(go);
  // 300 survivors and "Late".
  ASSERT_EQ(expected.size(), 301u);
  // Survivor i must be object 2 * i + 1: the first is O1 and number 299 is O599. The last entry is
  // "Late", which the loop leaves out and the line after it checks.
  for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    EXPECT_EQ(expected[i], made[2 * i + 1]) << "object " << i << " out of creation order";
  EXPECT_EQ(expected.back(), &late);

  Scene& scene = made[1]->scene();
  // Fetches the roots again on each call, so it sees every re-parent. An object that is not a root
  // gives the length of the list.
  const auto rootIndex = [&scene](const GameObject* go) {
    const auto roots = scene.GetRootGameObjects();
    return std::find(roots.begin(), roots.end(), go) - roots.begin();
  };
  EXPECT_LT(rootIndex(made[1]), rootIndex(made[3]));
  // For an object without a parent, the sibling index is its place among the scene's roots.
  EXPECT_EQ(made[3]->transform().GetSiblingIndex(), rootIndex(made[3]));
  const std::size_t rootsBefore = scene.rootCount();
  made[1]->transform().SetParent(&late.transform());
  EXPECT_EQ(scene.rootCount(), rootsBefore - 1) << "a re-parented root must leave the root list";
  // It is the only child of "Late", so its index starts again at 0.
  EXPECT_EQ(made[1]->transform().GetSiblingIndex(), 0);
  // Coming back must not append it to the end of the roots, where it would follow made[3].
  made[1]->transform().SetParent(nullptr);
  EXPECT_EQ(scene.rootCount(), rootsBefore);
  EXPECT_LT(rootIndex(made[1]), rootIndex(made[3])) << "back at the root, it takes its creation place again";
  // Re-parenting moves objects but neither makes nor frees any, so the count taken before it still
  // holds.
  EXPECT_EQ(Engine::Instance().ObjectCount(), all.size());
}

TEST_F(CoreLifecycle, FindObjectsOfTypeSeesInactiveObjectsOnlyWhenAsked) {
  // A type local to this test, so no other component can match the search.
  struct Marker : Component {};
  GameObject& on = GameObject::Create("On");
  auto& visible = on.AddComponent<Marker>();
  GameObject& off = GameObject::CreateInactive("Off");
  auto& hidden = off.AddComponent<Marker>();
  EXPECT_EQ(FindObjectOfType<Marker>(), &visible);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  auto all = FindObjectsOfType<Marker>(true);
  ASSERT_EQ(all.size(), 2u);
  // Results come in creation order, so the inactive object, made second, is second.
  EXPECT_EQ(all[1], &hidden);
  // The same component must now be hidden from the plain search, although nothing was added or
  // removed.
  on.SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Marker>(true), &visible);
}

// ---------------------------------------------------------------- scenes

TEST_F(CoreLifecycle, AdditiveLoadSpreadsOverFramesAndUnloadRunsOnDisable) {
  auto& sm = SceneManager::Instance();
  sm.Register("Town", [](Scene&) {
    GameObject& go = GameObject::Create("TownRoot");
    go.AddComponent<Recorder>("t");
    // Activation is held back until the builder returns, so Awake sees a complete scene.
    EXPECT_TRUE(Journal().empty());
  });
  auto op = sm.LoadSceneAsync("Town");
  ASSERT_TRUE(op);
  std::vector<float> progress;
  int frames = 0;
  // The limit of 10 frames keeps a load that never finishes from hanging the test; the ASSERT
  // after the loop then reports it.
  while (!op->isDone() && frames < 10) {
    Frames(1);
    progress.push_back(op->progress());
    ++frames;
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_GT(frames, 1) << "a load is spread over frames";
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  // Progress may stand still between frames but must not go back.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  Scene* town = sm.GetSceneByName("Town");
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->rootCount(), 1u);
  EXPECT_EQ(sm.GetActiveScene().name(), "Loading") << "the loading scene stays active";
  // Only the first two entries are compared, as Start and Update may have followed by the time the
  // load is done.
  ASSERT_GE(Journal().size(), 2u);
  EXPECT_EQ(Journal()[0], "t.Awake");
  EXPECT_EQ(Journal()[1], "t.OnEnable");

  GameObject& runtime = GameObject::Create("RuntimeObject");
  EXPECT_EQ(runtime.scene().name(), "Loading") << "parentless run-time objects belong to the active scene";

  Journal().clear();
  auto unload = sm.UnloadSceneAsync("Town");
  ASSERT_TRUE(unload);
  Frames(1);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(sm.GetSceneByName("Town"), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
  // It belongs to "Loading", so unloading "Town" must leave it alone.
  EXPECT_NE(GameObject::Find("RuntimeObject"), nullptr);
}

TEST_F(CoreLifecycle, SceneLoadErrorsAreRefusedWithALogLine) {
  LogCapture log;
  // An unknown name gives a null operation, so callers have to test the result before using it.
  EXPECT_EQ(SceneManager::Instance().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("no scene named 'Nowhere'"));
  EXPECT_EQ(SceneManager::Instance().UnloadSceneAsync("Loading"), nullptr) << "the active scene stays";
}

TEST_F(CoreLifecycle, ApplicationPauseReachesEnabledComponents) {
  struct Pausable : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p); }
  };
  // No frame runs in this test: being enabled is enough to get the call, even before Start.
  auto& p = GameObject::Create("P").AddComponent<Pausable>();
  int hookRuns = 0;
  Engine::Instance().AddHook(FramePhase::Pause, [&] { ++hookRuns; });
  Engine::Instance().SetApplicationPaused(true);
  Engine::Instance().SetApplicationPaused(false);
  // Both calls arrive inside SetApplicationPaused, without waiting for a frame.
  EXPECT_EQ(p.seen, (std::vector<bool>{true, false}));
  // Components hear of pausing and resuming, but the Pause hooks run only on pausing, hence 1 and
  // not 2.
  EXPECT_EQ(hookRuns, 1);
}

}  // namespace
}  // namespace engine
