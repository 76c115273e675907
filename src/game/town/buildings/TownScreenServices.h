// The town's screens (build, upgrade) as the slots and buildings open them.
#pragma once

#include <functional>
#include <memory>

namespace game {

class BuildingSlot;

/// Installed by the town's screens; until then taps that would open a screen only move the camera.
class TownScreenServices {
 public:
  virtual ~TownScreenServices() = default;
  /// `BuildBuildingsView.Show(slot)`.
  virtual void ShowBuildBuildingsView(BuildingSlot& /*slot*/) {}
  /// `BuildingsUpgradeView.Show(slot)`.
  virtual void ShowBuildingsUpgradeView(BuildingSlot& /*slot*/) {}
  /// `BuildingsUpgradeView.ShowWaterGameView(slot, cost)`.
  virtual void ShowWaterGameView(BuildingSlot& /*slot*/, int /*cost*/) {}
  /// `BuildingsUpgradeView.SetMiniGameplayView(action)`: the upgrade screen's mini-game button.
  virtual void SetMiniGameplayView(std::function<void()> /*action*/) {}

  static std::shared_ptr<TownScreenServices> Get();
  /// nullptr restores the do-nothing screens.
  static void Install(std::shared_ptr<TownScreenServices> services);
};

}  // namespace game
