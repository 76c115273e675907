// The land-deed mine's content: its templates (shaft, areas, items, effects, views) and its data.
#pragma once

#include "game/scenes/ContentPath.h"

namespace game {

/// Registers the mine's currency kinds and every mine template, the content root at
/// MiniGameplaySceneManager::ContentPath(LANDDEEDS_MINING_MINI_GAME) first. Call once at start-up,
/// before the loading scene reads the default data (the mine-item currencies are read there).
void RegisterMineMiniGame();

/// Resource paths of the mine's data under content/Resources.
struct MineContentPaths {
  static constexpr PathPart kFolder = "MiniGame/Mine";
  static constexpr const char* kSettings = kContentPath<kFolder, "MineSettings">;
  static constexpr const char* kAreaDefaults = kContentPath<kFolder, "AreaDefaults">;
  static constexpr const char* kShopData = kContentPath<kFolder, "ShopData">;
  static constexpr const char* kPickAxe = kContentPath<kFolder, "Currencies/PickAxe">;
  static constexpr const char* kDrill = kContentPath<kFolder, "Currencies/Drill">;
  static constexpr const char* kBomb = kContentPath<kFolder, "Currencies/Bomb">;
  static constexpr const char* kFloor = kContentPath<kFolder, "Currencies/Floor">;
  static constexpr const char* kAreaTemplate = kContentPath<kFolder, "Area">;
  static constexpr const char* kMainView = kContentPath<kFolder, "MineMainView">;
  static constexpr const char* kToolNotEnoughView = kContentPath<kFolder, "MineToolNotEnoiughView">;
  static constexpr const char* kShopView = kContentPath<kFolder, "MineItemShopView">;
  static constexpr const char* kChestPopup = kContentPath<kFolder, "MineOpenChestPopUP">;
  static constexpr const char* kVFXView = kContentPath<kFolder, "VFXView">;
};

}  // namespace game
