// The `--scene` names of the mini-games: the town loads as usual, then hands over at once.
#include "game/scenes/DirectMiniGameStart.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"

namespace game {
namespace {

MiniGameType& Pending() {
  static MiniGameType pending = MiniGameType::NONE;
  return pending;
}

/// Waits for the town to finish loading, then enters the asked mini-game once. Entering from
/// the loaded town keeps everything a visit from play would have: the save, the town's
/// inventory (where the winnings go) and the way back.
class DirectMiniGameStarter : public engine::Component {
 protected:
  void Update() override {
    if (Pending() == MiniGameType::NONE) return;
    MainSceneLoader* town = MainSceneLoader::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    GameManager* game = GameManager::Instance();
    if (!town || !town->IsLoaded() || !loader || loader->IsTransitionRunning() || !game) return;
    const MiniGameType type = Pending();
    Pending() = MiniGameType::NONE;
    game->PlayMiniGame(type);
  }
};

}  // namespace

const std::vector<DirectMiniGameScene>& DirectMiniGameScenes() {
  static const std::vector<DirectMiniGameScene> scenes = {
      {"Mine", MiniGameType::LANDDEEDS_MINING_MINI_GAME, "the land-deed mine"},
      {"DrillGame", MiniGameType::ELECTRICITY_DRILL_MINI_GAME, "the coal drill machine"},
      {"WaterRootGame", MiniGameType::WATER_ROOT_MINI_GAME, "the water-root hose game"},
  };
  return scenes;
}

bool RequestDirectMiniGame(const std::string& name) {
  for (const DirectMiniGameScene& s : DirectMiniGameScenes())
    if (name == s.name) {
      Pending() = s.type;
      return true;
    }
  return false;
}

MiniGameType PendingDirectMiniGame() { return Pending(); }

void ClearDirectMiniGame() { Pending() = MiniGameType::NONE; }

void AddDirectMiniGameStarter(engine::GameObject& townRoot) {
  if (Pending() == MiniGameType::NONE) return;
  engine::Log::Info("Opening the mini-game asked for on the command line once the town has loaded");
  townRoot.AddComponent<DirectMiniGameStarter>();
}

}  // namespace game
