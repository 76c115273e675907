// The loading scene's global canvas as the scene builder makes it, and the showcase scene.
#include "game/scenes/LoadingSceneUi.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/interface/views/LoadingView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/UiShowcase.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

class ScenesLoadingSceneUi : public testing::ViewTest {};

TEST_F(ScenesLoadingSceneUi, TheManagerWaitsForTheManagerLoaderThenRegistersEverything) {
  // BuildGlobalUi appends the loaders it creates to this list, and the test then plays the manager
  // loader's part by activating the entry itself.
  std::vector<engine::Handle<ManagerInstanceLoader>> order;
  engine::GameObject* parent = nullptr;
  {
    engine::Engine::ActivationBatch batch;
    parent = &engine::GameObject::Create("GlobalManagers");
    BuildGlobalUi(engine::SceneManager::Instance().GetActiveScene(), parent->transform(), order);
  }
  ASSERT_EQ(order.size(), 1u);
  ManagerInstanceLoader* loader = order[0].Get();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->loadingType, LoadingType::Manual);
  EXPECT_EQ(GlobalUIManager::Instance(), nullptr) << "inactive until the manager loader activates it";
  EXPECT_NE(ToastMessageView::Instance(), nullptr) << "the canvas itself is live from the start";

  // No frame runs between this call and the checks below, so the manager must set its instance and
  // map its views during activation.
  loader->gameObject().SetActive(true);
  GlobalUIManager* ui = GlobalUIManager::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(loader->Loaded()) << "the registry reports loaded as soon as its views are mapped";
  EXPECT_NE(ui->GetView<UserPromptView>(), nullptr);
  EXPECT_NE(ui->GetView<ToastMessageView>(), nullptr);

  // Five distinct loading views, each ready to show, each with its own background.
  const std::tuple<LoadingViewType, MiniGameType> kinds[] = {
      {LoadingViewType::MAIN_GAME, MiniGameType::NONE},
      {LoadingViewType::IN_GAME, MiniGameType::NONE},
      {LoadingViewType::MINI_GAME, MiniGameType::ELECTRICITY_DRILL_MINI_GAME},
      {LoadingViewType::MINI_GAME, MiniGameType::WATER_ROOT_MINI_GAME},
      {LoadingViewType::MINI_GAME, MiniGameType::LANDDEEDS_MINING_MINI_GAME},
  };
  std::set<LoadingView*> views;
  std::set<std::tuple<float, float, float>> colours;
  // A loading view is looked up by both values. The three MINI_GAME entries differ only in the
  // game, so a lookup that ignored it would return one view for all three.
  for (const auto& [type, game] : kinds) {
    LoadingView* v = ui->GetLoadingView(type, game);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->CanShow());
    EXPECT_FALSE(v->enableBackButton);
    views.insert(v);
    // The background is the Image on the view's own object, not on a child.
    const engine::Color c = v->GetComponent<engine::ui::Image>()->color();
    colours.insert({c.r, c.g, c.b});
  }
  // Sets drop duplicates, so a size of five proves that all are distinct; two kinds sharing one
  // view would leave four.
  EXPECT_EQ(views.size(), 5u);
  EXPECT_EQ(colours.size(), 5u) << "each loading view has its own background colour";

  Frames(2);
  LoadingView* main = ui->GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE);
  EXPECT_TRUE(main->IsActive()) << "the main loading view is shown on the manager's first frame";
  const auto texts = DrawnTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Tovrenvale"), texts.end()) << "the title should be drawn";
  // Only the start of the line is compared, because the percentage is not fixed in this test. The
  // showcase test sets its progress and can check the full text.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.rfind("LOADING (", 0) == 0;
  })) << "the progress line should be drawn";
}

TEST_F(ScenesLoadingSceneUi, ShowcaseSceneShowsAToastAndThePromptOverTheLoadingView) {
  // The scene is loaded by name, so it must be registered before the load is requested.
  RegisterUiShowcaseScene();
  ASSERT_TRUE(engine::SceneManager::Instance().IsRegistered(kUiShowcaseSceneName));
  engine::SceneManager::Instance().LoadSceneAsync(kUiShowcaseSceneName);
  // The load is asynchronous, so nothing can be looked up straight after the request. Sixty frames
  // give it a second to finish and to show the toast and the prompt.
  Frames(60);
  GlobalUIManager* ui = GlobalUIManager::Instance();
  ASSERT_NE(ui, nullptr);
  LoadingView* main = ui->GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE);
  EXPECT_TRUE(main->IsActive());
  // A fill of 0.64 is what the progress line shows as "LOADING (64%)", so the bar and its text are
  // checked against the same value.
  EXPECT_NEAR(main->GetFillProgress(), 0.64f, 1e-4f);
  // CanHide serves as the test for being shown, since a prompt that is not up has nothing to hide.
  EXPECT_TRUE(ui->GetView<UserPromptView>()->CanHide()) << "the prompt is shown";
  const auto texts = DrawnTexts();
  for (const char* expected : {"Tovrenvale", "LOADING (64%)", "OK", "Requirement Not Met !"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected << " should be drawn";
}

}  // namespace
}  // namespace game
