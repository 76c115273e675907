// Builders of the town's heads-up display: the main view with its top bar, and the town's popups.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class AutoOpenPopupHandler;
class DevelopmentOptionsView;
class IdleCurrencyCollectView;
class MainView;
class RateUsView;
class SettingsView;
class VFXView;

/// What BuildTownHudViews made.
struct TownHud {
  engine::Handle<MainView> mainView;
  engine::Handle<SettingsView> settingsView;
  engine::Handle<RateUsView> rateUsView;
  engine::Handle<DevelopmentOptionsView> developmentOptionsView;
  engine::Handle<IdleCurrencyCollectView> idleCurrencyCollectView;
  engine::Handle<AutoOpenPopupHandler> autoOpenPopupHandler;
  /// The fly-to-counter effects, over the other heads-up views.
  engine::Handle<VFXView> vfxView;
};

/// Template path of the water counter's plus-number effect.
inline constexpr const char* kPlusNumberEffectTemplatePath = "UI/PlusNumberEffect";

/// Builds the views under `canvas` (a 1080×1920 overlay canvas of the town scene), all hidden: the
/// main view (coins, gems, population, land deeds, water, electricity, a coal counter that starts
/// off, the add-more buttons, settings and the developer button), the settings, rating, developer
/// and earnings popups, and an "AutoOpenPopupHandler" object with the chain's checkers (earnings,
/// upgrade screen, build screen) as its children, and last the active effects view (VFXView) whose
/// coins, gems and land deeds fly to the main view's counters. Registers the plus-number template.
TownHud BuildTownHudViews(engine::Transform& canvas);

/// BuildTownHudViews, then registers the six views with the town's MainSceneUIManager: at once
/// when it is awake, else by appending them to the `views` of a MainSceneUIManager on the canvas
/// or one of its parents (mapped when it wakes). Without either it logs one warning.
void BuildTownHud(engine::Transform& canvas);

}  // namespace game
