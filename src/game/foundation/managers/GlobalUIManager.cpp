// Global view registry, loading views and back key.
#include "game/foundation/managers/GlobalUIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/LoadingView.h"  // layer-exception: the global view registry holds the scene flow's five LoadingViews

namespace game {

// Readies and picks the loading views and routes the back key to the open views. OnManagerAwake
// and Start both run InitLoadingViews, so a view's Init has to bear a second call; unset views are
// skipped. Update polls the key and hands a press to HideLastOpenView, which asks BaseView for the
// candidates.
void GlobalUIManager::InitLoadingViews() {
  for (auto* h : {&_mainGameLoadingView, &_inGameLoadingView, &_drillGameLoadingView, &_waterGameLoadingView,
                  &_mineGameLoadingView})
    if (LoadingView* v = h->Get()) v->Init();
}

LoadingView* GlobalUIManager::GetLoadingView(LoadingViewType loadingViewType, MiniGameType gameType) const {
  switch (loadingViewType) {
    case LoadingViewType::IN_GAME: return _inGameLoadingView.Get();
    case LoadingViewType::MAIN_GAME: return _mainGameLoadingView.Get();
    case LoadingViewType::MINI_GAME:
      switch (gameType) {
        case MiniGameType::WATER_ROOT_MINI_GAME: return _waterGameLoadingView.Get();
        case MiniGameType::ELECTRICITY_DRILL_MINI_GAME: return _drillGameLoadingView.Get();
        case MiniGameType::LANDDEEDS_MINING_MINI_GAME: return _mineGameLoadingView.Get();
        default: return _inGameLoadingView.Get();
      }
  }
  // Reached only by a value outside the enum, such as a number cast from data.
  return _inGameLoadingView.Get();
}

void GlobalUIManager::OnManagerAwake() {
  // Runs before the base step, so the loading views are ready by then.
  InitLoadingViews();
  UIManager<GlobalUIManager>::OnManagerAwake();
}

void GlobalUIManager::Start() {
  InitLoadingViews();
  if (LoadingView* main = _mainGameLoadingView.Get()) {
    main->Show({}, false);
    main->SetLoadingBar(0.2f, true, 1.0f);
  }
}

void GlobalUIManager::Update() {
  // The key is tested first, so the tutorial service is asked only on a press.
  if (engine::Input::backKeyDown() && !ProgressionServices::Get()->TutorialIsRunning()) HideLastOpenView(true);
}

void GlobalUIManager::HideLastOpenView(bool /*isShowQuitView*/) {
  const std::vector<BaseView*> backViews = BaseView::BackPressableViews();
  if (backViews.empty()) return;
  BaseView* last = backViews.back();
  // Only the newest view is asked: if it refuses, the press is spent and older views stay open.
  if (last->CanPressBackButton()) last->OnBackButtonPressed();
}

void GlobalUIManager::QuitApplication() {
  engine::Log::Info("GlobalUIManager: quitting the application");
  engine::Engine::Instance().Quit();
}

}  // namespace game
