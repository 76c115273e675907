// Builders of a scene's fly-to-counter effects view and its icon templates.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class MainView;
class VFXView;

/// Resource paths of the six effects' settings, under content/Resources.
inline constexpr const char* kCoinFlySettingsPath = "Effects/CoinFly";
inline constexpr const char* kGemFlySettingsPath = "Effects/GemFly";
inline constexpr const char* kLandDeedsFlySettingsPath = "Effects/LandDeedsFly";
inline constexpr const char* kPickAxeFlySettingsPath = "Effects/PickAxeFly";
inline constexpr const char* kBombFlySettingsPath = "Effects/BombFly";
inline constexpr const char* kDrillFlySettingsPath = "Effects/DrillFly";

/// Where each kind of reward lands; an unset target makes that effect land on the view's centre
/// until a start operation gives it one.
struct FlyEffectTargets {
  engine::Handle<engine::Transform> coins;
  engine::Handle<engine::Transform> gems;
  engine::Handle<engine::Transform> landDeeds;
  engine::Handle<engine::Transform> pickAxe;
  engine::Handle<engine::Transform> bomb;
  engine::Handle<engine::Transform> drill;
};

/// Builds an active, full-screen "VFXView" under `canvas` (a screen-space canvas) with its six
/// effects, each reading its settings asset, and registers their icon templates
/// ("Effects/Icons/<name>"). The icons carry their own canvas, so they draw above the screens
/// they cross. The caller registers the view with its scene's view registry.
VFXView& BuildVFXView(engine::Transform& canvas, const FlyEffectTargets& targets);

/// The town's: coins, gems and land deeds land on the icons of the main view's counters.
VFXView& BuildTownVFXView(engine::Transform& canvas, MainView& mainView);

}  // namespace game
