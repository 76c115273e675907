// The effects view built in code: six fly effects with their icons, anchors and paths.
#include "game/interface/effects/VFXViewBuilder.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/interface/effects/AnimateObject.h"
#include "game/interface/effects/CurrencyAnimation.h"
#include "game/interface/effects/CurrencyAnimationSettingsSO.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/views/MainView.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// The cast is unchecked, so it holds only for objects created with a RectTransform, as they are
// throughout this builder.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

GameObject& MakeFullScreen(const std::string& name, engine::Transform& parent) {
  GameObject& go = GameObject::Create<RectTransform>(name, &parent);
  Rect(go).FillParent();
  return go;
}

/// A point of the path, anchored at a viewport point of the full-screen view.
GameObject& MakeAnchor(const std::string& name, engine::Transform& parent, glm::vec2 viewport) {
  GameObject& go = GameObject::Create<RectTransform>(name, &parent);
  RectTransform& rect = Rect(go);
  // Equal minimum and maximum anchors pin the rect to one point, so it keeps its relative place at
  // any screen size: {0.5, 0.5} stays in the centre. The zero offset below puts it exactly there.
  rect.SetAnchors(viewport, viewport);
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({10, 10});
  return go;
}

// Registers a factory for one effect's icon and returns the template found under the same path.
// The name must differ per effect, since it forms the key: "CoinFly" gives
// "Effects/Icons/CoinFly".
std::shared_ptr<const engine::Template> RegisterIconTemplate(const std::string& name,
                                                             const CurrencyAnimationSettingsSO& settings) {
  const std::string path = "Effects/Icons/" + name;
  // The settings are copied into locals that the lambda captures by value, because the registered
  // factory can run long after the settings reference has ended.
  const std::string sprite = settings.iconSprite;
  const engine::Color color(settings.iconColor.x, settings.iconColor.y, settings.iconColor.z);
  const float size = settings.iconSize;
  engine::Templates::Register(path, [name, sprite, color, size](engine::Transform* parent) -> GameObject& {
    GameObject& go = GameObject::Create<RectTransform>(name + "Icon", parent);
    Rect(go).SetSizeDelta({size, size});
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    // Gives the icon a sorting order of its own instead of its parent canvas's, which lets it draw
    // above other screens.
    canvas.SetOverrideSorting(true);
    auto& image = go.AddComponent<engine::ui::Image>();
    image.SetSprite(engine::SpriteGenerator::Get(sprite));
    image.SetColor(color);
    // An icon in flight must not catch taps meant for the controls beneath it.
    image.SetRaycastTarget(false);
    auto& icon = go.AddComponent<AnimateObject>();
    // AnimateObject gets its references here, so code using an icon need not search for its parts.
    icon.rectTransform = &Rect(go);
    icon.image = &image;
    icon.canvas = &canvas;
    return go;
  });
  return engine::Templates::Get(path);
}

// Builds one effect in a fixed order: settings, inactive object, component, template, path points,
// and activation last. The returned handle refers to a component owned by its object under the
// view.
engine::Handle<CurrencyAnimation> MakeEffect(const std::string& name, const char* settingsPath, engine::Transform& view,
                                             const engine::Handle<engine::Transform>& target) {
  std::shared_ptr<CurrencyAnimationSettingsSO> settings =
      engine::Resources::Load<CurrencyAnimationSettingsSO>(settingsPath);
  if (!settings) {
    engine::Log::Warning("BuildVFXView: no settings at " + std::string(settingsPath) + "; " + name + " uses defaults");
    // The default settings keep the effect usable, and the code below can dereference the pointer
    // without further checks.
    settings = std::make_shared<CurrencyAnimationSettingsSO>();
  }
  // Created inactive, so the effect wakes with every editor field set.
  GameObject& go = GameObject::CreateInactive<RectTransform>(name, &view);
  Rect(go).FillParent();
  auto& effect = go.AddComponent<CurrencyAnimation>();
  settings->ApplyTo(effect);
  effect.objectToAnimate = RegisterIconTemplate(name, *settings);
  // The start always begins at the centre, while the two middle points come from the settings. All
  // are children of the effect, so they move and die with it.
  effect.StartRect = &Rect(MakeAnchor("StartRect", go.transform(), {0.5f, 0.5f}));
  effect.midPos = &MakeAnchor("MidPos", go.transform(), settings->midAnchor).transform();
  effect.midPos2 = &MakeAnchor("MidPos2", go.transform(), settings->mid2Anchor).transform();
  // Without a live target the path ends at the effect's own full-screen transform, so endPos is
  // set in either case.
  effect.endPos = target.IsAlive() ? target : engine::Handle<engine::Transform>(&go.transform());
  // Has to stay after the last field assignment, or the component would wake with part of its
  // setup absent.
  go.SetActive(true);
  return &effect;
}

}  // namespace

VFXView& BuildVFXView(engine::Transform& canvas, const FlyEffectTargets& targets) {
  GameObject& go = MakeFullScreen("VFXView", canvas);
  auto& view = go.AddComponent<VFXView>();
  view.enableBackButton = false;  // not a screen the player closes
  engine::Transform& root = go.transform();
  // Each name serves as both object name and icon template key, and has to be paired with the
  // settings path and target of the same reward.
  view.noteAnimation = MakeEffect("CoinFly", kCoinFlySettingsPath, root, targets.coins);
  view.gem = MakeEffect("GemFly", kGemFlySettingsPath, root, targets.gems);
  view.landDeedsAnimation = MakeEffect("LandDeedsFly", kLandDeedsFlySettingsPath, root, targets.landDeeds);
  view.pickAxe = MakeEffect("PickAxeFly", kPickAxeFlySettingsPath, root, targets.pickAxe);
  view.bomb = MakeEffect("BombFly", kBombFlySettingsPath, root, targets.bomb);
  view.drill = MakeEffect("DrillFly", kDrillFlySettingsPath, root, targets.drill);
  return view;
}

// The icons are looked up once, at this call, so the main view's counters must already exist and
// have their ids and images set. A counter that is not found leaves its target unset, as do the
// three mine tools, which have no lookup here.
VFXView& BuildTownVFXView(engine::Transform& canvas, MainView& mainView) {
  FlyEffectTargets targets;
  if (auto* coins = mainView.GetComponentInChildren<CoinCurrencyTopbarComponent>(true))
    if (auto* icon = coins->CurrencyImage()) targets.coins = &icon->transform();
  // The loop does not stop at a match, so if several gem counters have an icon, the last one
  // becomes the target.
  for (auto* counter : mainView.gameObject().GetComponentsInChildren<CurrencyTopbarComponents>(true))
    if (counter->CurrencyId() == 2)
      if (auto* icon = counter->CurrencyImage()) targets.gems = &icon->transform();
  for (auto* counter : mainView.gameObject().GetComponentsInChildren<InventoryTopbarComponents>(true))
    if (counter->InventoryItemId() == 1)
      if (auto* icon = counter->InventoryItemImage()) targets.landDeeds = &icon->transform();
  return BuildVFXView(canvas, targets);
}

}  // namespace game
