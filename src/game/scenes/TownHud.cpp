// The town's heads-up display built in code: top bar, menu buttons and the town's popups.
#include "game/minigames/upgrades/ComponentUpgradeValueSetView.h"
#include "game/scenes/TownHud.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/hud/PlusNumberEffectUI.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/effects/VFXViewBuilder.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/BuildingUpgradeViewOpener.h"
#include "game/interface/views/DevOptionsButtonView.h"
#include "game/interface/views/DevelopmentOptionsView.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/IdleCurrencyCollectViewOpener.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/NewBuildingAddViewOpener.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/RateUsView.h"
#include "game/interface/views/SettingToggle.h"
#include "game/interface/views/SettingsView.h"

namespace game {
namespace {

using scene_ui::Rect;
using scene_ui::MakeRect;
using scene_ui::MakeFullScreen;
using scene_ui::MakeText;
using scene_ui::kWarmWhite;
using scene_ui::kPanelColor;
using scene_ui::kInkColor;
using scene_ui::kAccentColor;
using scene_ui::kDimColor;
using scene_ui::AddIconButtonFace;

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr Color kPillColor{0.22f, 0.13f, 0.08f, 0.78f};

// Counter pills in canvas units.
constexpr glm::vec2 kPillSize{300, 84};
constexpr float kIconSize = 72;

/// A rectangle pinned to the top edge of its parent, `position` measured from the top centre.
GameObject& MakeTopRect(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
  GameObject& go = MakeRect(name, parent, position, size);
  Rect(go).SetAnchors({0.5f, 1}, {0.5f, 1});
  return go;
}

engine::ui::Image& AddImage(GameObject& go, Color color, std::string_view sprite = {}, bool sliced = true) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  if (!sprite.empty()) {
    image.SetSprite(engine::SpriteGenerator::Get(sprite));
    if (sliced) image.SetType(engine::ui::ImageType::Sliced);
  }
  return image;
}

/// A rounded button with a label; `onClick` runs on each tap.
GameObject& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                       const std::string& label, int fontSize, Color color, std::function<void()> onClick) {
  GameObject& go = MakeRect(name, parent, position, size);
  AddImage(go, color, "Panel/Rounded/28");
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickSound>();
  MakeText("Label", go.transform(), {0, 0}, size, label, fontSize, kWarmWhite);
  button.onClick.Add(&button, std::move(onClick));
  return go;
}

/// Calls `method` on the view behind `handle` while it lives.
template <class V>
std::function<void()> Call(V& view, void (V::*method)()) {
  engine::Handle<V> handle(&view);
  return [handle, method] {
    if (V* v = handle.Get()) (v->*method)();
  };
}

/// A dimmed full-screen popup (inactive) with a centred panel sliding in and a close button.
template <class V>
V& MakePopup(const std::string& name, engine::Transform& canvas, glm::vec2 panelSize, const std::string& title,
             GameObject*& panelOut) {
  GameObject& go = MakeFullScreen(name, canvas, false);
  AddImage(go, kDimColor);  // modal: taps outside the panel stay on the popup
  GameObject& panel = MakeRect("Panel", go.transform(), {0, 0}, panelSize);
  AddImage(panel, kPanelColor, "Panel/Rounded/40");
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  MakeText("Title", panel.transform(), {0, panelSize.y / 2 - 80}, {panelSize.x - 200, 100}, title, 60, kInkColor);
  auto& animation = go.AddComponent<PopUpAnimation>();
  animation.ViewObject = &panel;
  animation.cg = &group;
  V& view = go.AddComponent<V>();
  view.viewAnimation = &animation;
  view.blockRayCast = true;
  view.manageQueue = false;  // the main view stays open, so queued popups would wait for ever
  MakeButton("CloseButton", panel.transform(), {panelSize.x / 2 - 70, panelSize.y / 2 - 70}, {90, 90}, "X", 44,
             kAccentColor, Call<BaseView>(view, &BaseView::Hide));
  panelOut = &panel;
  return view;
}

/// A counter pill: a colour icon at its left, the number beside it.
struct Pill {
  GameObject* root;
  engine::ui::Image* icon;
  engine::ui::Text* text;
};

Pill MakePill(const std::string& name, engine::Transform& parent, glm::vec2 position, std::string_view iconName) {
  GameObject& go = MakeTopRect(name, parent, position, kPillSize);
  AddImage(go, kPillColor, "Panel/Rounded/36").SetRaycastTarget(false);
  GameObject& iconObject = MakeRect("Icon", go.transform(), {-kPillSize.x / 2 + kIconSize / 2 + 6, 0}, {kIconSize, kIconSize});
  auto& icon = AddImage(iconObject, Color::White(), iconName, false);
  icon.SetRaycastTarget(false);
  auto& text = MakeText("Amount", go.transform(), {kIconSize / 2 + 4, 0}, {kPillSize.x - kIconSize - 30, 70}, "0", 40,
                        kWarmWhite);
  return {&go, &icon, &text};
}

InventoryTopbarComponents& MakeItemCounter(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                           int itemId, std::string_view iconName, std::function<void()> addMore) {
  Pill pill = MakePill(name, parent, position, iconName);
  auto& counter = pill.root->AddComponent<InventoryTopbarComponents>();
  counter.inventoryItemId = itemId;
  counter.inventoryItemText = pill.text;
  counter.inventoryItemImage = pill.icon;
  if (addMore)
    MakeButton("AddMore", pill.root->transform(), {kPillSize.x / 2 - 8, 0}, {64, 64}, "+", 44, kAccentColor,
               std::move(addMore));
  return counter;
}

MainView& BuildMainView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("MainView", canvas, false);
  auto& view = go.AddComponent<MainView>();
  view.enableBackButton = false;  // the heads-up view stays for the whole town scene
  engine::Transform& root = go.transform();

  GameObject& topBar = MakeTopRect("TopBar", root, {0, -110}, {1080, 220});
  engine::Transform& bar = topBar.transform();
  Pill coins = MakePill("Coins", bar, {-330, -55}, icons::kCoin);
  auto& coinCounter = coins.root->AddComponent<CoinCurrencyTopbarComponent>();
  coinCounter.currencyText = coins.text;
  coinCounter.currencyImage = coins.icon;
  Pill gems = MakePill("Gems", bar, {0, -55}, icons::kGem);
  auto& gemCounter = gems.root->AddComponent<CurrencyTopbarComponents>();
  gemCounter.currencyId = 2;
  gemCounter.currencyText = gems.text;
  gemCounter.currencyImage = gems.icon;
  Pill population = MakePill("Population", bar, {330, -55}, icons::kPopulation);
  auto& populationCounter = population.root->AddComponent<CurrencyTopbarComponents>();
  populationCounter.currencyId = 3;
  populationCounter.currencyText = population.text;
  populationCounter.currencyImage = population.icon;

  MakeItemCounter("LandDeeds", bar, {-330, -160}, 1, icons::kLandDeed,
                  Call(view, &MainView::OnAddMoreLandDeedsButton));
  auto& water = MakeItemCounter("Water", bar, {0, -160}, 2, icons::kWater,
                                Call(view, &MainView::OnAddMoreWaterButton));
  water.plusNumberEffectUI = engine::Templates::Get(kPlusNumberEffectTemplatePath);
  MakeItemCounter("Electricity", bar, {330, -160}, 3, icons::kElectricity,
                  Call(view, &MainView::OnAddMoreElectricityButton));
  auto& coal = MakeItemCounter("Coal", bar, {330, -265}, 4, icons::kCoal, {});
  coal.gameObject().SetActive(false);  // the upgrade screen switches it on for buildings that use coal
  view._coalTopBar = &coal.gameObject();

  GameObject& settings = MakeRect("SettingsButton", root, {-80, -400}, {110, 110});
  Rect(settings).SetAnchors({1, 1}, {1, 1});
  AddIconButtonFace(settings, kAccentColor, icons::kSettings);
  settings.AddComponent<ButtonClickSound>();
  settings.AddComponent<engine::ui::Button>().onClick.Add(&settings, Call(view, &MainView::OnButtonClick_Settings));

  GameObject& missions = MakeRect("MissionsButton", root, {80, -400}, {110, 110});
  Rect(missions).SetAnchors({0, 1}, {0, 1});
  AddIconButtonFace(missions, kAccentColor, icons::kMissions);
  missions.AddComponent<ButtonClickSound>();
  missions.AddComponent<engine::ui::Button>().onClick.Add(&missions, Call(view, &MainView::OnButtonClick_Mission));

  // The developer button hides itself by the profile; its holder stays active to ask again.
  GameObject& devHolder = MakeRect("DevOptions", root, {-80, -530}, {110, 110});
  Rect(devHolder).SetAnchors({1, 1}, {1, 1});
  auto& devOpener = devHolder.AddComponent<DevOptionsButtonView>();
  GameObject& devButton = MakeRect("Button", devHolder.transform(), {0, 0}, {110, 110});
  AddIconButtonFace(devButton, Color(0.45f, 0.35f, 0.60f), icons::kDeveloper);
  devButton.AddComponent<engine::ui::Button>().onClick.Add(&devButton, Call(devOpener, &DevOptionsButtonView::OnButtonClick_OpenView));
  devOpener.mainTransform = &devButton.transform();

  // The mission bar's place; the progression screens fill it and the upgrade screen borrows it.
  GameObject& missionHome = MakeRect("MissionBarHome", root, {0, 140}, {900, 120});
  Rect(missionHome).SetAnchors({0.5f, 0}, {0.5f, 0});
  GameObject& missionBar = MakeRect("MissionBar", missionHome.transform(), {0, 0}, {900, 120});
  view._missionBar = &missionBar.transform();
  view._defaultMissionTransfrom = &missionHome.transform();
  return view;
}

SettingToggle& MakeSettingToggle(const std::string& label, engine::Transform& panel, float y) {
  MakeText(label + "Label", panel, {-180, y}, {400, 90}, label, 48, kInkColor, TextAnchor::MiddleLeft);
  GameObject& go = MakeRect(label + "Toggle", panel, {220, y}, {200, 90});
  auto& track = AddImage(go, Color(1, 1, 1), "Bar/200x90");
  auto& toggle = go.AddComponent<engine::ui::Toggle>();
  GameObject& onPlace = MakeRect("On", go.transform(), {55, 0}, {1, 1});
  GameObject& offPlace = MakeRect("Off", go.transform(), {-55, 0}, {1, 1});
  GameObject& knob = MakeRect("Knob", go.transform(), {55, 0}, {76, 76});
  auto& knobImage = AddImage(knob, kWarmWhite, "Shape/Circle/128", false);
  knobImage.SetRaycastTarget(false);
  auto& setting = go.AddComponent<SettingToggle>();
  setting.mainToggle = &toggle;
  setting.toggleSetImage = &knobImage;
  setting.onPosition = &Rect(onPlace);
  setting.offPosition = &Rect(offPlace);
  setting.image = &track;
  // Filled tracks both ways, orange on and grey off, so the light knob shows on either.
  setting.onSprite = scene_ui::Tinted("Settings/ToggleOn", "Bar/200x90", kAccentColor);
  setting.offSprite = scene_ui::Tinted("Settings/ToggleOff", "Bar/200x90", Color(0.55f, 0.53f, 0.50f));
  track.SetColor(Color(1, 1, 1));
  track.SetSprite(setting.onSprite);
  return setting;
}

SettingsView& BuildSettingsView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<SettingsView>("SettingsView", canvas, {860, 900}, "Settings", panel);
  engine::Transform& p = panel->transform();
  view.soundToggle = &MakeSettingToggle("Sound", p, 200);
  view.vibrationToggle = &MakeSettingToggle("Vibration", p, 70);
  MakeButton("Terms", p, {-200, -120}, {340, 100}, "Terms", 40, kAccentColor, Call(view, &SettingsView::OnButtonClick_Terms));
  MakeButton("Privacy", p, {200, -120}, {340, 100}, "Privacy Policy", 36, kAccentColor,
             Call(view, &SettingsView::OnButtonClick_PrivacyPolicy));
  view.buildVersionAndCodeText = &MakeText("Version", p, {0, -360}, {760, 60}, "", 32, kInkColor.WithAlpha(0.7f));
  return view;
}

RateUsView& BuildRateUsView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<RateUsView>("RateUsView", canvas, {860, 640}, "Rate us", panel);
  MakeText("Message", panel->transform(), {0, 40}, {760, 200}, "Enjoying your town?\nTell us in the store.", 44, kInkColor);
  MakeButton("RateButton", panel->transform(), {0, -200}, {420, 120}, "Rate now", 50, kAccentColor,
             Call(view, &RateUsView::OnButtonClick_RateUs));
  return view;
}

DevelopmentOptionsView& BuildDevelopmentOptionsView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<DevelopmentOptionsView>("DevelopmentOptionsView", canvas, {960, 1500}, "Developer options", panel);
  struct Row {
    const char* label;
    engine::Handle<engine::ui::InputField> DevelopmentOptionsView::*field;
    void (DevelopmentOptionsView::*set)();
  };
  const Row rows[] = {
      {"Coins", &DevelopmentOptionsView::coinsInputField, &DevelopmentOptionsView::OnButtonClick_SetCoins},
      {"Gems", &DevelopmentOptionsView::gemsInputField, &DevelopmentOptionsView::OnButtonClick_SetGems},
      {"Population", &DevelopmentOptionsView::populationInputField, &DevelopmentOptionsView::OnButtonClick_SetPopulation},
      {"Coal", &DevelopmentOptionsView::coalsInputField, &DevelopmentOptionsView::OnButtonClick_SetCoals},
      {"Electricity", &DevelopmentOptionsView::electricityInputField, &DevelopmentOptionsView::OnButtonClick_SetElectricity},
      {"Land deeds", &DevelopmentOptionsView::landDeedsInputField, &DevelopmentOptionsView::OnButtonClick_SetLandDeeds},
      {"Water", &DevelopmentOptionsView::waterInputField, &DevelopmentOptionsView::OnButtonClick_SetWater},
      {"Town time scale", &DevelopmentOptionsView::tovrenTimeScaleInputField,
       &DevelopmentOptionsView::OnButtonClick_SetTovrenTimeScale},
  };
  float y = 500;
  for (const Row& row : rows) {
    MakeText(std::string(row.label) + "Label", panel->transform(), {-300, y}, {300, 90}, row.label, 36, kInkColor,
             TextAnchor::MiddleLeft);
    GameObject& fieldObject = MakeRect(std::string(row.label) + "Field", panel->transform(), {60, y}, {380, 100});
    AddImage(fieldObject, Color(1, 1, 1), "Panel/Rounded/20");
    auto& fieldText = MakeText("Text", fieldObject.transform(), {0, 0}, {350, 90}, "", 40, kInkColor);
    auto& field = fieldObject.AddComponent<engine::ui::InputField>();
    field.SetTextComponent(&fieldText);
    field.SetContentType(engine::ui::ContentType::IntegerNumber);
    field.SetCharacterLimit(10);
    view.*row.field = &field;
    MakeButton(std::string(row.label) + "Set", panel->transform(), {340, y}, {160, 100}, "Set", 40, kAccentColor,
               Call(view, row.set));
    y -= 140;
  }

  // The hose's pipe speed step: every level's increment at once, for tuning the water-root game.
  // The shared asset is the one the hose reads, so the change reaches the next run.
  constexpr const char* kPipeSpeedConfigPath = "MiniGame/Upgrades/PipeSpeedConfig";
  MakeText("PipeStepLabel", panel->transform(), {-300, y}, {300, 90}, "Pipe step", 36, kInkColor, TextAnchor::MiddleLeft);
  GameObject& stepObject = MakeRect("PipeStepField", panel->transform(), {60, y}, {380, 100});
  AddImage(stepObject, Color(1, 1, 1), "Panel/Rounded/20");
  auto& stepText = MakeText("Text", stepObject.transform(), {0, 0}, {350, 90}, "", 40, kInkColor);
  auto& stepField = stepObject.AddComponent<engine::ui::InputField>();
  stepField.SetTextComponent(&stepText);
  stepField.SetContentType(engine::ui::ContentType::DecimalNumber);
  stepField.SetCharacterLimit(10);
  auto& stepSetter = stepObject.AddComponent<ComponentUpgradeValueSetView>();
  stepSetter.upgradeValueIncreaseInputField = &stepField;
  stepSetter.tempComponent = BaseComponentConfig_SO::Load(kPipeSpeedConfigPath);
  GameObject& stepButton = MakeButton("PipeStepSet", panel->transform(), {340, y}, {160, 100}, "Set", 40, kAccentColor,
                                      Call(stepSetter, &ComponentUpgradeValueSetView::OnValueChanged_UpgradeIncrease));
  stepSetter.upgradeButton = stepButton.GetComponent<engine::ui::Button>();
  stepSetter.Init(stepSetter.tempComponent);
  return view;
}

IdleCurrencyCollectView& BuildIdleCurrencyCollectView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<IdleCurrencyCollectView>("IdleCurrencyCollectView", canvas, {900, 1000}, "Welcome back!", panel);
  view.enableBackButton = false;  // the chain waits for one of the paying buttons
  engine::Transform& p = panel->transform();
  // The close button would let the chain stall; the dialog closes only by collecting.
  if (engine::Transform* close = p.Find("CloseButton")) close->gameObject().SetActive(false);

  GameObject& welcome = MakeRect("Welcome", p, {0, 200}, {800, 240});
  view._welcomeInfoText = &MakeText("Info", welcome.transform(), {0, 0}, {800, 240}, "", 38, kInkColor);
  GameObject& back = MakeRect("MiniGameReturn", p, {0, 200}, {800, 240});
  view._miniGameInfoText = &MakeText("Info", back.transform(), {0, 50}, {800, 140}, "", 38, kInkColor);
  GameObject& collected = MakeRect("CollectedItem", back.transform(), {0, -80}, {300, 90});
  auto& itemImage = AddImage(MakeRect("Icon", collected.transform(), {-70, 0}, {80, 80}), Color(1, 1, 1));
  itemImage.SetRaycastTarget(false);
  view._inventoryImage = &itemImage;
  view._inventoryCountText = &MakeText("Count", collected.transform(), {50, 0}, {160, 80}, "", 44, kInkColor);
  view._miniGameCollectedItemCount = &collected;
  view._welcomeView = &welcome;
  view._miniGameReturnView = &back;

  GameObject& amount = MakeRect("Earnings", p, {0, -10}, {600, 120});
  AddImage(MakeRect("Icon", amount.transform(), {-200, 0}, {96, 96}), Color::White(), icons::kCoin, false)
      .SetRaycastTarget(false);
  view._currencyCounts.emplace_back(&MakeText("Amount", amount.transform(), {60, 0}, {400, 110}, "0", 64, kInkColor));

  // Three ways to collect side by side: plain, the advert's double, the gems' triple.
  MakeButton("Collect", p, {-290, -300}, {260, 130}, "Collect", 46, kAccentColor, Call(view, &IdleCurrencyCollectView::OnCollect));
  MakeButton("CollectDouble", p, {0, -300}, {260, 130}, "Ad x2", 46, Color(0.45f, 0.62f, 0.30f),
             Call(view, &IdleCurrencyCollectView::OnAdButton));
  // The gems' option: "x3" on the face, its price (a gem and "x30") on a light strip inside it.
  GameObject& gem = MakeButton("CollectTriple", p, {290, -300}, {260, 130}, "", 44, Color(0.16f, 0.42f, 0.52f),
                               Call(view, &IdleCurrencyCollectView::OnGemButton));
  if (engine::Transform* label = gem.transform().Find("Label")) {
    label->gameObject().GetComponent<engine::ui::Text>()->SetText("x3");
    static_cast<RectTransform*>(label)->SetAnchoredPosition({0, 28});
    static_cast<RectTransform*>(label)->SetSizeDelta({240, 60});
  }
  GameObject& price = MakeRect("Price", gem.transform(), {0, -32}, {200, 50});
  AddImage(price, kWarmWhite, "Panel/Rounded/20", true).SetRaycastTarget(false);
  AddImage(MakeRect("GemIcon", price.transform(), {-55, 0}, {42, 42}), Color::White(), icons::kGem, false)
      .SetRaycastTarget(false);
  view._gemCountText = &MakeText("GemPrice", price.transform(), {22, 0}, {110, 46}, "x30", 32, kInkColor);
  return view;
}

AutoOpenPopupHandler& BuildAutoOpenPopupHandler(engine::Transform& parent) {
  GameObject& go = GameObject::Create("AutoOpenPopupHandler", &parent);
  auto& handler = go.AddComponent<AutoOpenPopupHandler>();
  handler.autoOpenPopupCheckers.emplace_back(
      &GameObject::Create("IdleCurrencyCollectViewOpener", &go.transform()).AddComponent<IdleCurrencyCollectViewOpener>());
  handler.autoOpenPopupCheckers.emplace_back(
      &GameObject::Create("BuildingUpgradeViewOpener", &go.transform()).AddComponent<BuildingUpgradeViewOpener>());
  handler.autoOpenPopupCheckers.emplace_back(
      &GameObject::Create("NewBuildingAddViewOpener", &go.transform()).AddComponent<NewBuildingAddViewOpener>());
  return handler;
}

GameObject& BuildPlusNumberEffect(engine::Transform* parent) {
  GameObject& go = GameObject::Create<RectTransform>("PlusNumberEffect", parent);
  Rect(go).SetSizeDelta({220, 90});
  auto& text = MakeText("Text", go.transform(), {20, 0}, {160, 90}, "", 48, kWarmWhite);
  auto& icon = AddImage(MakeRect("Icon", go.transform(), {-80, 0}, {64, 64}), Color::White(), icons::kWater, false);
  icon.SetRaycastTarget(false);
  auto& effect = go.AddComponent<PlusNumberEffectUI>();
  effect.plusText = &text;
  effect.inventoryImage = &icon;
  effect.moveOffset = {0, 0, 0};
  effect.moveDistance = 90;  // canvas world units: about one counter height
  effect.scaleCurveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  effect.scaleCurveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  effect.moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return go;
}

}  // namespace

TownHud BuildTownHudViews(engine::Transform& canvas) {
  engine::Templates::Register(kPlusNumberEffectTemplatePath,
                              [](engine::Transform* parent) -> GameObject& { return BuildPlusNumberEffect(parent); });
  TownHud hud;
  hud.mainView = &BuildMainView(canvas);
  hud.idleCurrencyCollectView = &BuildIdleCurrencyCollectView(canvas);
  hud.settingsView = &BuildSettingsView(canvas);
  hud.rateUsView = &BuildRateUsView(canvas);
  hud.developmentOptionsView = &BuildDevelopmentOptionsView(canvas);
  hud.autoOpenPopupHandler = &BuildAutoOpenPopupHandler(canvas);
  hud.vfxView = &BuildTownVFXView(canvas, *hud.mainView.Get());
  return hud;
}

void BuildTownHud(engine::Transform& canvas) {
  const TownHud hud = BuildTownHudViews(canvas);
  BaseView* views[] = {hud.mainView.Get(), hud.idleCurrencyCollectView.Get(), hud.settingsView.Get(),
                       hud.rateUsView.Get(), hud.developmentOptionsView.Get(), hud.vfxView.Get()};
  if (MainSceneUIManager* ui = MainSceneUIManager::Instance()) {
    for (BaseView* view : views) ui->MapView(*view);
    return;
  }
  if (auto* ui = canvas.gameObject().GetComponentInParent<MainSceneUIManager>(true)) {
    for (BaseView* view : views) ui->views.emplace_back(view);
    return;
  }
  engine::Log::Warning("BuildTownHud: no MainSceneUIManager to register the town's views with");
}

}  // namespace game
