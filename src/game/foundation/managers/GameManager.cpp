// Game manager.
#include "game/foundation/managers/GameManager.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/services/UpperLayerServices.h"

namespace game {

void Read(const nlohmann::json& j, GameMainDataSO& d, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "playStoreLink", d.playStoreLink, ctx);
  engine::ReadOptional(j, "privacyPolicyLink", d.privacyPolicyLink, ctx);
  engine::ReadOptional(j, "termsLink", d.termsLink, ctx);
}

void GameManager::OnManagerAwake() {
  InitGameManager();
  OnLoadingDone();
}

void GameManager::InitGameManager() {
  if (_gameMainDataSO) _gameMainDataSO->InitializeDataSO();
}

void GameManager::PlayMiniGame(MiniGameType type) {
  SceneLoader* loader = SceneLoader::Instance();
  if (!loader) {
    miniGameType = type;
    return;
  }
  // The mini-game scene reads the type when it loads; a refused swap (one already runs) must
  // leave the running one's type, or its loading screen would front another game.
  const MiniGameType previous = miniGameType;
  miniGameType = type;
  if (!loader->LoadMiniGameScene(type, SceneType::MainScene, nullptr)) {
    miniGameType = previous;
    return;
  }
  auto town = TownServices::Get();
  if (!town->HasInventory()) {
    engine::Log::Warning("InventoryManager.Instance is null. Cannot set LastCollectedItemId.");
    return;
  }
  switch (type) {
    case MiniGameType::WATER_ROOT_MINI_GAME: town->SetLastCollectedItemId(2); break;
    case MiniGameType::LANDDEEDS_MINING_MINI_GAME: town->SetLastCollectedItemId(1); break;
    case MiniGameType::ELECTRICITY_DRILL_MINI_GAME: town->SetLastCollectedItemId(4); break;
    case MiniGameType::NONE: break;
  }
}

}  // namespace game
