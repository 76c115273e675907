// View registries: registration by exact type, the loading-view map and the back key.
#include "game/foundation/managers/GlobalUIManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/views/GameplayView.h"
#include "game/interface/views/LoadingView.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Exercises GlobalUIManager's registry of views, its loading views and back key, and
// MainSceneUIManager's canvas switch. Views enter the registry through the views list when the
// manager activates, or later through MapView; both ways initialise a view only if its exact type
// is still free. ShowView, HideView and GetView then look views up by that type. The helpers build
// objects inactive so that fields can be set first, and what depends on time, such as the loading
// fill and the key handling, is moved on with Frames.
class ScreenA : public BaseView {};
class ScreenB : public BaseView {};
// Inherits ScreenA so that a lookup by base type could confuse the two; it must get a slot of its
// own beside ScreenA's.
class DerivedScreen : public ScreenA {};

class ViewsUIManager : public testing::ViewTest {
 protected:
  /// A GlobalUIManager whose scene-set views are `views`, activated (and so registered) at once.
  GlobalUIManager& MakeGlobal(std::vector<BaseView*> views) {
    engine::GameObject& go = engine::GameObject::CreateInactive("GlobalUIManager");
    auto& manager = go.AddComponent<GlobalUIManager>();
    // The list has to be filled before SetActive(true), since activation is when the manager
    // registers it. A view that comes later goes through MapView.
    for (BaseView* v : views) manager.views.emplace_back(v);
    go.SetActive(true);
    return manager;
  }
  template <class V>
  V& MakeUninitialised(const std::string& name) {
    // Nothing here activates the object or initialises the view, so a CanShow that later turns
    // true proves that registration did the work.
    engine::GameObject& go = engine::GameObject::CreateInactive<engine::ui::RectTransform>(name, &Canvas());
    return go.AddComponent<V>();
  }
  void PressBack() {
    // Key down and key up get a frame each, so the manager sees one full press and the next
    // PressBack starts from a released key.
    engine::Input::SimulateKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::SimulateKey(engine::KeyCode::Escape, false);
    Frames(1);
  }
};

TEST_F(ViewsUIManager, RegistersTheFirstViewOfEachExactTypeOnly) {
  auto& first = MakeUninitialised<ScreenA>("First");
  auto& second = MakeUninitialised<ScreenA>("Second");
  auto& derived = MakeUninitialised<DerivedScreen>("Derived");
  // List order decides: first claims the ScreenA slot, second finds it taken, and derived goes
  // into the separate DerivedScreen slot.
  auto& manager = MakeGlobal({&first, &second, &derived});
  EXPECT_EQ(manager.GetView<ScreenA>(), &first);
  EXPECT_TRUE(first.CanShow()) << "a registered view is initialised";
  EXPECT_FALSE(second.CanShow()) << "a later view of a registered type is not initialised";
  EXPECT_EQ(manager.GetView<DerivedScreen>(), &derived);
  EXPECT_EQ(manager.GetView<BaseView>(), nullptr) << "views are found under their exact type only";
  EXPECT_EQ(manager.GetView<ScreenB>(), nullptr);
  EXPECT_TRUE(manager.IsLoaded());
}

TEST_F(ViewsUIManager, MapViewAndRemoveView) {
  auto& manager = MakeGlobal({});
  auto& a = MakeUninitialised<ScreenA>("A");
  auto& other = MakeUninitialised<ScreenA>("OtherA");
  // Two views compete for one type. The first call takes the slot and the second is turned away;
  // only after RemoveView(a) does the same call for other succeed.
  manager.MapView(a);
  manager.MapView(other);
  EXPECT_EQ(manager.GetView<ScreenA>(), &a);
  EXPECT_FALSE(other.CanShow()) << "MapView of a registered type leaves the newcomer uninitialised";
  manager.ShowView<ScreenA>();
  EXPECT_TRUE(a.IsActive());
  manager.HideView<ScreenA>();
  EXPECT_FALSE(a.IsActive());
  manager.RemoveView(a);
  EXPECT_EQ(manager.GetView<ScreenA>(), nullptr);
  manager.ShowView<ScreenA>();  // ignored: nothing registered
  EXPECT_FALSE(a.IsActive());
  manager.MapView(other);
  EXPECT_EQ(manager.GetView<ScreenA>(), &other);
  EXPECT_TRUE(other.CanShow()) << "mapped again after the removal";
}

TEST_F(ViewsUIManager, GetLoadingViewMapsEveryTypeAndGame) {
  auto& manager = MakeGlobal({});
  // Five distinct objects, one per loading field, so a wrong mapping shows up as a wrong pointer.
  LoadingView* main = &MakeView<LoadingView>("Main");
  LoadingView* inGame = &MakeView<LoadingView>("InGame");
  LoadingView* drill = &MakeView<LoadingView>("Drill");
  LoadingView* water = &MakeView<LoadingView>("Water");
  LoadingView* mine = &MakeView<LoadingView>("Mine");
  manager._mainGameLoadingView = main;
  manager._inGameLoadingView = inGame;
  manager._drillGameLoadingView = drill;
  manager._waterGameLoadingView = water;
  manager._mineGameLoadingView = mine;
  struct Row {
    LoadingViewType type;
    MiniGameType game;
    LoadingView* expected;
  };
  // The game matters only for MINI_GAME: MAIN_GAME with the water game still gives main, and
  // IN_GAME with the drill game still gives inGame. MINI_GAME with NONE has no view of its own and
  // falls back to the in-game one.
  const Row rows[] = {
      {LoadingViewType::MAIN_GAME, MiniGameType::NONE, main},
      {LoadingViewType::MAIN_GAME, MiniGameType::WATER_ROOT_MINI_GAME, main},
      {LoadingViewType::IN_GAME, MiniGameType::NONE, inGame},
      {LoadingViewType::IN_GAME, MiniGameType::ELECTRICITY_DRILL_MINI_GAME, inGame},
      {LoadingViewType::MINI_GAME, MiniGameType::WATER_ROOT_MINI_GAME, water},
      {LoadingViewType::MINI_GAME, MiniGameType::ELECTRICITY_DRILL_MINI_GAME, drill},
      {LoadingViewType::MINI_GAME, MiniGameType::LANDDEEDS_MINING_MINI_GAME, mine},
      {LoadingViewType::MINI_GAME, MiniGameType::NONE, inGame},
  };
  for (const Row& row : rows) {
    // All rows share one expectation, so this trace is what tells which pair of type and game
    // failed.
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(row.type) << ", game "
                                      << static_cast<int>(row.game));
    EXPECT_EQ(manager.GetLoadingView(row.type, row.game), row.expected);
  }
}

TEST_F(ViewsUIManager, FirstFrameShowsTheMainLoadingViewAndFillsItToOneFifthOverOneSecond) {
  LoadingView& main = MakeView<LoadingView>("Main");
  auto& bar = main.gameObject().AddComponent<RectFillBar>();
  main.fillImage = &bar;
  engine::GameObject& go = engine::GameObject::CreateInactive("GlobalUIManager");
  auto& manager = go.AddComponent<GlobalUIManager>();
  manager._mainGameLoadingView = &main;
  // The main loading view is assigned before this point so that the first frame can find it;
  // activation alone must leave it hidden.
  go.SetActive(true);
  EXPECT_FALSE(main.IsActive()) << "shown on the first frame, not at creation";
  Frames(1);
  EXPECT_TRUE(main.IsActive());
  // Thirty frames in, the fill must lie strictly between 0.02 and 0.2, which rules out both a fill
  // that has not started and one that jumps to its end.
  Frames(30);
  EXPECT_GT(main.GetFillProgress(), 0.02f);
  EXPECT_LT(main.GetFillProgress(), 0.2f) << "the fill takes 1 s";
  // With these 35 frames, 65 have passed since the view was shown, enough for the whole second,
  // and the fill must have stopped at 0.2 without passing it.
  Frames(35);
  EXPECT_FLOAT_EQ(main.GetFillProgress(), 0.2f);
}

TEST_F(ViewsUIManager, BackKeyHidesTheLastBackPressableViewThenTheOneBefore) {
  auto& first = MakeUninitialised<ScreenA>("First");
  auto& second = MakeUninitialised<ScreenB>("Second");
  // A GameplayView, because registration keeps one view per exact type and both ScreenA and
  // ScreenB are already taken here.
  auto& noBack = MakeUninitialised<GameplayView>("NoBack");
  noBack.enableBackButton = false;
  MakeGlobal({&first, &second, &noBack});
  first.Show();
  second.Show();
  noBack.Show();
  // Opened in the order first, second, noBack. The first press skips noBack and closes second, the
  // next closes first, and the third finds only noBack and leaves it open.
  PressBack();
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive()) << "one press closes the most recent back-pressable view only";
  EXPECT_TRUE(noBack.IsActive()) << "a view without the back key is never closed by it";
  PressBack();
  EXPECT_FALSE(first.IsActive());
  PressBack();  // nothing back-pressable is open: nothing happens
  EXPECT_TRUE(noBack.IsActive());
}

TEST_F(ViewsUIManager, BackKeyClosesNothingWhileATutorialRuns) {
  auto& view = MakeUninitialised<ScreenA>("Screen");
  MakeGlobal({&view});
  view.Show();
  ProgressionServices::Install(std::make_shared<testing::RunningTutorialServices>());
  PressBack();
  EXPECT_TRUE(view.IsActive()) << "a forced tutorial blocks the back key";
  // Takes the tutorial services out again. The same press now closes the view, so the running
  // tutorial was the only thing holding it open. Install is static, so leaving them in place could
  // also affect code outside this test.
  ProgressionServices::Install(nullptr);
  PressBack();
  EXPECT_FALSE(view.IsActive());
}

TEST_F(ViewsUIManager, BackKeyWaitsUntilTheInTransitionHasEnded) {
  auto& popup = MakePopup<ScreenA>("Popup");
  MakeGlobal({});
  popup.Show();
  // The key goes down right after Show, while the slide is still running, so the popup must remain
  // both active and animating after the frame.
  engine::Input::SimulateKey(engine::KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(popup.IsActive());
  EXPECT_TRUE(popup.IsAnimationInProgress()) << "the back key is refused while the popup slides in";
}

TEST_F(ViewsUIManager, MainSceneRegistrySwitchesItsCanvasHitTesting) {
  engine::GameObject& canvas = MakeCanvas("TownCanvas");
  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneUIManager");
  auto& manager = go.AddComponent<MainSceneUIManager>();
  // The canvas sits on another object than the manager, so the switch has to act on the canvas it
  // was given and not on the manager's own object.
  manager.canvas = canvas.GetComponent<engine::ui::Canvas>();
  go.SetActive(true);
  manager.SetUIInteractable(false);
  auto* group = canvas.GetComponent<engine::ui::CanvasGroup>();
  // The test adds no CanvasGroup itself. The assertion ends the test here if there is none, before
  // the pointer is used below.
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts());
  manager.SetUIInteractable(true);
  EXPECT_TRUE(group->blocksRaycasts());
}

}  // namespace
}  // namespace game
