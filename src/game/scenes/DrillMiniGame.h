// The electricity drill game's content: the game's template, its tiles, effects and views.
#pragma once

namespace game {

/// Template paths of the drill game's parts (the main content's path is
/// MiniGameplaySceneManager::ContentPath(MiniGameType::ELECTRICITY_DRILL_MINI_GAME)).
struct DrillTemplates {
  static constexpr const char* kTile = "MiniGame/ElectricityDrill/Tile";
  static constexpr const char* kHitEffect = "MiniGame/ElectricityDrill/HitEffect";
  static constexpr const char* kSpark = "MiniGame/ElectricityDrill/Spark";
  static constexpr const char* kGlowParticle = "MiniGame/ElectricityDrill/GlowParticle";
  static constexpr const char* kToast = "MiniGame/ElectricityDrill/Toast";
  static constexpr const char* kMiningView = "MiniGame/ElectricityDrill/MiningView";
  static constexpr const char* kMachineUpgradeView = "MiniGame/ElectricityDrill/MachineUpgradeView";
};

/// Registers the drill game's part templates, and its content unless a template is already
/// registered at the content path (idempotent).
void RegisterDrillMiniGame();

}  // namespace game
