// The electricity drill game's content: the game's template, its tiles, effects and views.
#pragma once

#include "game/scenes/ContentPath.h"

namespace game {

/// Template paths of the drill game's parts (the main content's path is
/// MiniGameplaySceneManager::ContentPath(MiniGameType::ELECTRICITY_DRILL_MINI_GAME)).
struct DrillTemplates {
  static constexpr PathPart kFolder = "MiniGame/ElectricityDrill";
  static constexpr const char* kTile = kContentPath<kFolder, "Tile">;
  static constexpr const char* kHitEffect = kContentPath<kFolder, "HitEffect">;
  static constexpr const char* kSpark = kContentPath<kFolder, "Spark">;
  static constexpr const char* kGlowParticle = kContentPath<kFolder, "GlowParticle">;
  static constexpr const char* kToast = kContentPath<kFolder, "Toast">;
  static constexpr const char* kMiningView = kContentPath<kFolder, "MiningView">;
  static constexpr const char* kMachineUpgradeView = kContentPath<kFolder, "MachineUpgradeView">;
};

/// Registers the drill game's part templates, and its content unless a template is already
/// registered at the content path (idempotent).
void RegisterDrillMiniGame();

}  // namespace game
