// Scene flow between the loading scene, the town and the mini-games.
#include "game/foundation/managers/SceneLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/LoadingView.h"  // layer-exception: the scene flow shows, fills and hides the LoadingView of each swap

namespace game {
namespace {

// Gives null both when no GlobalUIManager instance exists and when that manager returns no view
// for the pair, so each use below tests the result before touching it.
LoadingView* FindLoadingView(LoadingViewType type, MiniGameType miniGame) {
  GlobalUIManager* ui = GlobalUIManager::Instance();
  return ui ? ui->GetLoadingView(type, miniGame) : nullptr;
}

/// After a scene has loaded: wait 1 s, then let the bar follow the scene's loader over the upper
/// half of its range, then fill it and wait until it shows the end.
template <class TLoader>
engine::Routine FollowSceneLoader(LoadingPercentageSetterAction setter) {
  // The upper end of the range does two jobs: half of it is where the loader's share of the bar
  // begins, and the whole of it is the fill the last loop waits for.
  const float y = setter.targetLoadingRange.y;
  co_await engine::Seconds{1};
  while (!TLoader::Instance()) co_await engine::NextFrame{};
  // Fetches the instance again on each pass, since the loader can go away between two frames. A
  // loader that is gone ends the wait just as a loaded one does.
  for (;;) {
    TLoader* loader = TLoader::Instance();
    if (!loader || loader->IsLoaded()) break;
    // With y = 1 and a loader at 0.5 the bar goes to 0.5 + (1 - 0.5) * 0.5 = 0.75.
    setter.SetProgress(loader->LoadingProgress(), 0.5f * y, y);
    co_await engine::NextFrame{};
  }
  // Covers the case where the loop ended before the loader's last step was passed on; the bar's
  // target is now y itself, without which the wait below might not end.
  setter.SetProgress(1);
  while (setter.GetProgress() < y) co_await engine::NextFrame{};
}

}  // namespace

LoadingPercentageSetterAction SceneLoader::GetLoadingPercentageSetterAction(LoadingViewType loadingViewType,
                                                                            MiniGameType miniGameType,
                                                                            glm::vec2 loadingRange) {
  // The lambdas capture the two enum values and no view pointer, so they stay usable when a view
  // is created or destroyed while the swap is under way.
  return LoadingPercentageSetterAction(
      [loadingViewType, miniGameType](float value) {
        if (LoadingView* v = FindLoadingView(loadingViewType, miniGameType)) v->SetLoadingBar(value, true, 0.5f);
      },
      [loadingViewType, miniGameType]() -> float {
        LoadingView* v = FindLoadingView(loadingViewType, miniGameType);
        // A fill of 1 satisfies the closing wait of FollowSceneLoader for the ranges used here,
        // which end at 1. A 0 would keep the swap waiting for a missing view.
        return v ? v->GetFillProgress() : 1.0f;  // no bar to wait for
      },
      loadingRange);
}

void SceneLoader::OnManagerAwake() {
  // Start-up: the town loads behind the main loading view, which GlobalUIManager shows.
  MainSceneLoader::SetSceneTransitionData(SceneTransitionData(SceneType::Loading));
  isLoadedFromMiniGameScene_ = false;
  // Set directly, as this is the first load; swaps requested before the town is ready are then
  // refused by BeginTransition.
  transitionRunning_ = true;
  // The bar starts at 0.2 here. With no scene to unload, loading the town takes it to 0.5 and the
  // town's managers take it from there to 1.
  auto setter = GetLoadingPercentageSetterAction(LoadingViewType::MAIN_GAME, MiniGameType::NONE, {0.2f, 1.0f});
  StartRoutine(ToMainScene(setter, [this] {
    RaiseOnSceneLoaded(SceneType::MainScene);
    if (LoadingView* v = FindLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE)) v->Hide();
    OnLoadingDone();
  }));
}

// Claims the single swap slot. Whoever gets true must start ToMainScene or ToMiniGameScene,
// because those routines are what clears the flag again.
bool SceneLoader::BeginTransition(const char* what) {
  if (transitionRunning_) {
    engine::Log::Warning(std::string("SceneLoader: ") + what + " asked for while a scene change runs; ignored");
    return false;
  }
  transitionRunning_ = true;
  return true;
}

void SceneLoader::LoadMainScene(SceneType loadingFromScene, const SceneTransitionData* sceneTransitionData) {
  // Checked before anything else, so a refused request leaves the views, the transition record and
  // the flags as they were.
  if (!BeginTransition("a return to the town")) return;
  if (LoadingView* v = FindLoadingView(LoadingViewType::IN_GAME, MiniGameType::NONE)) v->Show({}, false);
  // Every caller passes no record; a passed one is kept as given.
  MainSceneLoader::SetSceneTransitionData(sceneTransitionData ? *sceneTransitionData
                                                              : SceneTransitionData(loadingFromScene));
  // Set for each accepted return, whatever scene the caller or the record names.
  isLoadedFromMiniGameScene_ = true;
  auto setter = GetLoadingPercentageSetterAction(LoadingViewType::IN_GAME, MiniGameType::NONE, {0.0f, 1.0f});
  StartRoutine(ToMainScene(setter, [] {
    RaiseOnSceneLoaded(SceneType::MainScene);
    if (LoadingView* v = FindLoadingView(LoadingViewType::IN_GAME, MiniGameType::NONE)) v->Hide();
  }));
}

bool SceneLoader::LoadMiniGameScene(MiniGameType miniGameType, SceneType loadingFromScene,
                                    const SceneTransitionData* sceneTransitionData) {
  if (!BeginTransition("a move to a mini-game")) return false;
  if (LoadingView* v = FindLoadingView(LoadingViewType::MINI_GAME, miniGameType)) v->Show({}, false);
  // The record is static per loader type, so it outlives the scenes. It is stored with
  // MainSceneLoader here too, although the target is the mini-game scene.
  MainSceneLoader::SetSceneTransitionData(sceneTransitionData ? *sceneTransitionData
                                                              : SceneTransitionData(loadingFromScene));
  isLoadedFromMiniGameScene_ = false;
  auto setter = GetLoadingPercentageSetterAction(LoadingViewType::MINI_GAME, miniGameType, {0.0f, 1.0f});
  // The mini-game type is captured by value because the callback runs long after this call has
  // returned.
  StartRoutine(ToMiniGameScene(setter, [miniGameType] {
    RaiseOnSceneLoaded(SceneType::MiniGameplayScene);
    if (LoadingView* v = FindLoadingView(LoadingViewType::MINI_GAME, miniGameType)) v->Hide();
  }));
  return true;
}

// Takes the name by value: the coroutine is suspended across frames and a reference could outlive
// the caller's string. A null operation counts as finished.
engine::Routine SceneLoader::LoadScene(std::string sceneName) {
  auto op = engine::SceneManager::Instance().LoadSceneAsync(sceneName);
  while (op && !op->isDone()) co_await engine::NextFrame{};
  engine::Resources::UnloadUnusedAssets();
}

engine::Routine SceneLoader::UnloadScene(std::string sceneName) {
  auto op = engine::SceneManager::Instance().UnloadSceneAsync(sceneName);
  while (op && !op->isDone()) co_await engine::NextFrame{};
  engine::Resources::UnloadUnusedAssets();
}

// Coming from a mini-game over the range 0 to 1, the bar reaches 0.25 after the unload, 0.5 after
// the load and 1 with the town's managers. Coming from another scene, the unload step is skipped.
engine::Routine SceneLoader::ToMainScene(LoadingPercentageSetterAction setter, std::function<void()> afterLoad) {
  const float x = setter.targetLoadingRange.x, y = setter.targetLoadingRange.y;
  float startingProgress = x;
  if (MainSceneLoader::GetSceneTransitionData().loadingFromScene == SceneType::MiniGameplayScene) {
    co_await UnloadScene(BuildInSceneName::MINI_GAME_SCENE);
    setter.SetProgress(1, startingProgress, 0.25f * y);
    startingProgress = 0.25f * y;
  }
  co_await LoadScene(BuildInSceneName::MAIN_SCENE);
  setter.SetProgress(1, startingProgress, 0.5f * y);
  co_await FollowSceneLoader<MainSceneLoader>(setter);
  // Cleared before the callback, so an onSceneLoaded listener that asks for the next swap is not
  // refused.
  transitionRunning_ = false;
  if (afterLoad) afterLoad();
}

engine::Routine SceneLoader::ToMiniGameScene(LoadingPercentageSetterAction setter, std::function<void()> afterLoad) {
  const float x = setter.targetLoadingRange.x, y = setter.targetLoadingRange.y;
  // Unlike ToMainScene, this does not consult the transition record: the town is unloaded whatever
  // scene was named as the origin.
  co_await UnloadScene(BuildInSceneName::MAIN_SCENE);
  setter.SetProgress(1, x, 0.25f * y);
  co_await LoadScene(BuildInSceneName::MINI_GAME_SCENE);
  setter.SetProgress(1, 0.25f * y, 0.5f * y);
  co_await FollowSceneLoader<MiniGameplaySceneLoader>(setter);
  transitionRunning_ = false;
  if (afterLoad) afterLoad();
}

// Enabling the object again forgets both selections; -1 is also their initial value.
void SceneChangePopupManager::OnEnable() {
  lastSelectedBuildingSlot_ = -1;
  lastSelectedComponent_ = -1;
  OnLoadingDone();
}

void MainSceneLoader::OnMainSceneLoadingDone() {
  OnLoadingDone();
  InterfaceServices::Get()->ShowMainView();
  // Tutorials are asked first, so one that starts here already counts as running in the test below
  // and holds back the automatic popups.
  auto progression = ProgressionServices::Get();
  progression->CheckForTutorialsToStart();
  if (!progression->TutorialIsRunning()) InterfaceServices::Get()->CheckForAutoOpenPopUps();
}

void MiniGameplaySceneLoader::OnMainSceneLoadingDone() {
  OnLoadingDone();
  ProgressionServices::Get()->CheckForTutorialsToStart();
}

}  // namespace game
