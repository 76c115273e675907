// Opening a mini-game straight from the command line, on the current save.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/managers/GameTypes.h"

namespace engine {
class GameObject;
}

namespace game {

/// A name `--scene` accepts for a mini-game, and the game it opens.
struct DirectMiniGameScene {
  const char* name;
  MiniGameType type;
  const char* description;
};

/// "Mine", "DrillGame" and "WaterRootGame".
const std::vector<DirectMiniGameScene>& DirectMiniGameScenes();
/// When `name` is one of those, remembers it so that the town, once loaded, goes straight into
/// that mini-game (the normal first scene still opens first, so the save loads as in play), and
/// answers true; otherwise false and nothing changes.
bool RequestDirectMiniGame(const std::string& name);
/// The pending request (NONE when there is none).
MiniGameType PendingDirectMiniGame();
/// Forgets a pending request (tests).
void ClearDirectMiniGame();
/// Adds the component that carries out a pending request to the town's root object; nothing
/// without one.
void AddDirectMiniGameStarter(engine::GameObject& townRoot);

}  // namespace game
