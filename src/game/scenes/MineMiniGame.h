// The land-deed mine's content: its templates (shaft, areas, items, effects, views) and its data.
#pragma once

namespace game {

/// Registers the mine's currency kinds and every mine template, the content root at
/// MiniGameplaySceneManager::ContentPath(LANDDEEDS_MINING_MINI_GAME) first. Call once at start-up,
/// before the loading scene reads the default data (the mine-item currencies are read there).
void RegisterMineMiniGame();

/// Resource paths of the mine's data under content/Resources.
struct MineContentPaths {
  static constexpr const char* kSettings = "MiniGame/Mine/MineSettings";
  static constexpr const char* kAreaDefaults = "MiniGame/Mine/AreaDefaults";
  static constexpr const char* kShopData = "MiniGame/Mine/ShopData";
  static constexpr const char* kPickAxe = "MiniGame/Mine/Currencies/PickAxe";
  static constexpr const char* kDrill = "MiniGame/Mine/Currencies/Drill";
  static constexpr const char* kBomb = "MiniGame/Mine/Currencies/Bomb";
  static constexpr const char* kFloor = "MiniGame/Mine/Currencies/Floor";
  static constexpr const char* kAreaTemplate = "MiniGame/Mine/Area";
  static constexpr const char* kMainView = "MiniGame/Mine/MineMainView";
  static constexpr const char* kToolNotEnoughView = "MiniGame/Mine/MineToolNotEnoiughView";
  static constexpr const char* kShopView = "MiniGame/Mine/MineItemShopView";
  static constexpr const char* kChestPopup = "MiniGame/Mine/MineOpenChestPopUP";
  static constexpr const char* kVFXView = "MiniGame/Mine/VFXView";
};

}  // namespace game
