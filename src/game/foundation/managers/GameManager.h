// The game's main manager: the main data asset and the move to a mini-game.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/event/Event.h"

#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/Manager.h"

namespace game {

/// "Data/GameMainData": links the settings and rating screens open.
struct GameMainDataSO {
  std::string playStoreLink;
  std::string privacyPolicyLink;
  std::string termsLink;
  void InitializeDataSO() {}
};
void Read(const nlohmann::json& j, GameMainDataSO& d, engine::ReadContext& ctx);

/// Lives in the loading scene; remembers the mini-game being played for the mini-game scene.
class GameManager : public SerializedManager<GameManager> {
 public:
  using OnGameVoidEvents = engine::Event<>;
  static inline OnGameVoidEvents onRewardsClaimedUIRefresh;
  static void RaiseOnRewardsClaimedUIRefresh() { onRewardsClaimedUIRefresh.Raise(); }

  /// Set in the scene.
  std::shared_ptr<GameMainDataSO> _gameMainDataSO;
  const GameMainDataSO* GetGameMainDataSO() const { return _gameMainDataSO.get(); }
  MiniGameType GetMiniGameType() const { return miniGameType; }

  /// Stores the type, starts the move through SceneLoader and tells the inventory which item the
  /// game will collect (water 2, land deeds 1, coal 4).
  void PlayMiniGame(MiniGameType type);
  void InitGameManager();

 protected:
  void OnManagerAwake() override;

 private:
  MiniGameType miniGameType = MiniGameType::NONE;
};

}  // namespace game
