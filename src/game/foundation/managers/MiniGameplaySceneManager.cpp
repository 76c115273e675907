// Mini-game scene manager and the base of the mini-game managers.
#include "game/foundation/managers/MiniGameplaySceneManager.h"

#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/util/Utility.h"

namespace game {
namespace {

// Brings a mini-game up in stages and reports loaded at the end. The scene manager turns the game
// type into a template path, instantiates that content and finds the BaseMiniGameManager inside
// it. That manager then activates its own managers in order, makes its views and calls back, which
// lets the scene manager's Load routine finish. Each failure in Load goes through FailBackToTown,
// which still reports loaded before it leaves the scene.
const char* MemberName(MiniGameType type) {
  switch (type) {
    case MiniGameType::WATER_ROOT_MINI_GAME: return "WATER_ROOT_MINI_GAME";
    case MiniGameType::ELECTRICITY_DRILL_MINI_GAME: return "ELECTRICITY_DRILL_MINI_GAME";
    case MiniGameType::LANDDEEDS_MINING_MINI_GAME: return "LANDDEEDS_MINING_MINI_GAME";
    case MiniGameType::NONE: break;
  }
  return "NONE";
}

}  // namespace

void BaseMiniGameManager::InitializeMiniGameManager(std::function<void()> actionToCallOnLoadingDone) {
  StartRoutine(Activate(std::move(actionToCallOnLoadingDone)));
}

engine::Routine BaseMiniGameManager::Activate(std::function<void()> done) {
  if (miniGameManagers.empty()) {
    // With no managers to wait for, the routine still gives up one frame, so views and callback
    // come no earlier than the frame after it starts.
    co_await engine::NextFrame{};
  } else {
    std::size_t current = 0;
    auto activate = [this](std::size_t i) {
      if (auto* l = miniGameManagers[i].Get()) l->gameObject().SetActive(true);
    };
    activate(current);
    for (;;) {
      auto* entry = miniGameManagers[current].Get();
      // An empty entry passes as loaded, so it cannot stall the chain. With two entries that load
      // at once, the loop activates 0, then 1, raises current to 2 and breaks, all without a frame
      // between them.
      if (!entry || entry->Loaded()) {
        if (++current >= miniGameManagers.size()) break;
        activate(current);
        continue;
      }
      co_await engine::NextFrame{};
    }
    // Gives the last activated manager one more frame before the views are made.
    co_await engine::NextFrame{};
  }
  // The order matters: views are mapped first so that OnMiniGameLoadingDone can use them, and the
  // caller hears of it only after both.
  MapMiniGameViews();
  OnMiniGameLoadingDone();
  if (done) done();
}

void BaseMiniGameManager::MapMiniGameViews() {
  if (miniGameUis.empty()) return;
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  // Only the views are lost here; Activate carries on and the game still reports ready.
  if (!ui) {
    engine::Log::Error("BaseMiniGameManager: no MiniGameplaySceneUIManager; the game's " +
                       std::to_string(miniGameUis.size()) + " views are not made");
    return;
  }
  for (const std::string& path : miniGameUis) {
    auto tmpl = engine::Templates::Get(path);
    if (!tmpl) continue;  // Get has logged the missing path
    // Parented to the view manager and left inactive, so a view does not show until something
    // opens it.
    engine::GameObject* copy = engine::Instantiate(*tmpl, &ui->transform(), false);
    if (!copy) continue;
    BaseView* view = copy->GetComponent<BaseView>();
    if (!view) {
      engine::Log::Error("BaseMiniGameManager: the view template '" + path + "' has no view on its root");
      continue;
    }
    ui->MapView(*view);
  }
}

std::string MiniGameplaySceneManager::ContentPath(MiniGameType type) {
  // The result must match a registered template path exactly. NONE also yields a path, and Load
  // checks it like any other.
  return "MiniGame/" + Utility::GetResourceName(MemberName(type)) + "/Main";
}

void MiniGameplaySceneManager::OnManagerAwake() { StartRoutine(Load()); }

void MiniGameplaySceneManager::OnInitializeManager() { StartRoutine(Load()); }

void MiniGameplaySceneManager::QuitMiniGame() {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadMainScene(SceneType::MiniGameplayScene, nullptr);
}

engine::Routine MiniGameplaySceneManager::FailBackToTown(std::string why) {
  // Reporting loaded with nothing running would leave the player in an empty scene with no way
  // out, so this is an error and the player goes home once the swap here has finished.
  engine::Log::Error("MiniGameplaySceneManager: " + why + "; returning to the town");
  // Reported before the wait below: a scene swap that waits for this manager's loader could
  // otherwise never end, and the loop would wait on it in turn.
  OnLoadingDone();
  while (SceneLoader::Instance() && SceneLoader::Instance()->IsTransitionRunning()) co_await engine::NextFrame{};
  QuitMiniGame();
}

// Runs from the manager's creation and again on OnInitializeManager. After each failure path
// co_return stops the routine, so OnLoadingDone at the end is reached only with a game that called
// back.
engine::Routine MiniGameplaySceneManager::Load() {
  auto town = TownServices::Get();
  // Clears the last collected item, so nothing left from before this game can pass for its result.
  // A missing inventory is only a warning and loading goes on.
  if (town->HasInventory()) {
    town->SetLastCollectedItemId(0);
    town->SetLastCollectedItemCount(0);
  } else {
    engine::Log::Warning("InventoryManager.Instance is null. Cannot set LastCollectedItemId.");
  }
  GameManager* gm = GameManager::Instance();
  const MiniGameType type = gm ? gm->GetMiniGameType() : MiniGameType::NONE;
  const std::string path = ContentPath(type);
  // Tested before instantiating, so a missing path gets one clear error and no copy is made.
  if (!engine::Templates::Has(path)) {
    co_await FailBackToTown("no mini-game content at '" + path + "'");
    co_return;
  }
  engine::Transform* parent = gameplayParent.Get();
  engine::GameObject* copy = engine::Instantiate(path, parent ? parent : &transform(), true);
  BaseMiniGameManager* manager = copy ? copy->GetComponentInChildren<BaseMiniGameManager>(true) : nullptr;
  if (!manager) {
    // Content without a manager is useless here, so its copy is removed before the player is sent
    // back.
    if (copy) engine::Object::Destroy(*copy);
    co_await FailBackToTown("the content at '" + path + "' has no mini-game manager");
    co_return;
  }
  // Held as a handle, which lets the wait below notice when the manager is destroyed.
  baseMiniGameManager = manager;
  // Shared, so the callback stays safe even if this routine is gone when it runs.
  auto loaded = std::make_shared<bool>(false);
  manager->InitializeMiniGameManager([loaded] { *loaded = true; });
  while (!*loaded) {
    // A destroyed manager can no longer set the flag, so without this test the loop would wait
    // forever.
    if (!baseMiniGameManager.IsAlive()) {
      co_await FailBackToTown("the mini-game manager of '" + path + "' went away while loading");
      co_return;
    }
    co_await engine::NextFrame{};
  }
  OnLoadingDone();
}

}  // namespace game
