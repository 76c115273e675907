// The town's heads-up display built in code: top bar, menu buttons and the town's popups.
#include "game/scenes/TownHud.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticleBurst.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/effects/VFXViewBuilder.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/hud/PlusNumberEffectUI.h"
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
#include "game/minigames/upgrades/ComponentUpgradeValueSetView.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

// Counter pills in canvas units.
constexpr glm::vec2 kPillSize{300, 84};
// The icon is 72 high in a pill 84 high, which leaves 6 units above and below; MakePill uses the
// same 6 as its left inset.
constexpr float kIconSize = 72;

/// A dimmed popup (inactive) with a centred panel sliding in under its title, and a close button.
template <class V>
Popup<V> MakeClosablePopup(const std::string& name, engine::Transform& canvas, glm::vec2 panelSize,
                           const std::string& title) {
  // V has to derive from BaseView, because the close button is wired to BaseView::Hide rather than
  // to a method of the popup's own class. A dialog that must not be dismissed this way calls
  // MakePopup directly, as the earnings dialog does.
  Popup<V> popup = MakePopup<V>(name, canvas, {.panelSize = panelSize, .title = title});
  MakeCloseButton(popup.panel, Call<BaseView>(popup.view, &BaseView::Hide));
  return popup;
}

/// A counter pill: a colour icon at its left, the number beside it.
struct Pill {
  // The icon and text are children of root. Callers add a counter component to root and hand it
  // these two pointers to fill in.
  GameObject* root;
  engine::ui::Image* icon;
  engine::ui::Text* text;
};

// The position is taken from the parent's top centre. In a 300 wide pill the icon's centre falls
// at -150 + 36 + 6 = -108, so it spans -144 to -72. The text is centred at 40 and 198 wide, so it
// spans -59 to 139 and clears both the icon and the right edge at 150.
Pill MakePill(const std::string& name, engine::Transform& parent, glm::vec2 position, std::string_view iconName) {
  GameObject& go = MakeRect(name, parent, position, kPillSize);
  Pin(go, {0.5f, 1});
  AddImage(go, {.color = kPalette.pill, .sprite = "Panel/Rounded/36"});
  auto& icon = MakeImage("Icon", go.transform(), {-kPillSize.x / 2 + kIconSize / 2 + 6, 0}, {kIconSize, kIconSize},
                         {.sprite = iconName});
  auto& text = MakeText("Amount", go.transform(), {kIconSize / 2 + 4, 0}, {kPillSize.x - kIconSize - 30, 70},
                        {.text = "0", .color = kPalette.warmWhite});
  return {&go, &icon, &text};
}

// Builds on MakePill and adds the inventory component that shows one item's amount. The counter is
// returned so that the caller can set extras on it, as water and coal need.
InventoryTopbarComponents& MakeItemCounter(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                           int itemId, std::string_view iconName, std::function<void()> addMore) {
  Pill pill = MakePill(name, parent, position, iconName);
  auto& counter = pill.root->AddComponent<InventoryTopbarComponents>();
  counter.inventoryItemId = itemId;
  counter.inventoryItemText = pill.text;
  counter.inventoryItemImage = pill.icon;
  // An empty function means a counter without a plus button, as for coal. The button is centred at
  // 142 and 64 wide, so it reaches 174 and sticks out 24 past the pill. In the right column, at x
  // = 330, that ends at 504, still inside the half width of 540.
  if (addMore)
    MakeButton("AddMore", pill.root->transform(), {kPillSize.x / 2 - 8, 0}, {64, 64},
               {.label = "+", .onClick = std::move(addMore)});
  return counter;
}

// Builds the counters and buttons first and hands the view pointers to the parts it has to change
// later: the coal counter and the mission bar with its home. The buttons call straight back into
// the view.
MainView& BuildMainView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("MainView", canvas, false);
  auto& view = go.AddComponent<MainView>();
  view.enableBackButton = false;  // the heads-up view stays for the whole town scene
  engine::Transform& root = go.transform();

  // The bar is 220 high and centred 110 below the top edge, so it touches the top of the canvas.
  // Its columns are at -330, 0 and 330, and its rows 105 apart, which leaves 21 between pills 84
  // high.
  GameObject& topBar = MakeRect("TopBar", root, {0, -110}, {1080, 220});
  Pin(topBar, {0.5f, 1});
  engine::Transform& bar = topBar.transform();
  Pill coins = MakePill("Coins", bar, {-330, -55}, icons::kCoin);
  auto& coinCounter = coins.root->AddComponent<CoinCurrencyTopbarComponent>();
  coinCounter.currencyText = coins.text;
  coinCounter.currencyImage = coins.icon;
  Pill gems = MakePill("Gems", bar, {0, -55}, icons::kGem);
  auto& gemCounter = gems.root->AddComponent<CurrencyTopbarComponents>();
  // Gems and population share one component type and are told apart by this id, 2 and 3. Coins
  // have a component type of their own and get no id here.
  gemCounter.currencyId = 2;
  gemCounter.currencyText = gems.text;
  gemCounter.currencyImage = gems.icon;
  Pill population = MakePill("Population", bar, {330, -55}, icons::kPopulation);
  auto& populationCounter = population.root->AddComponent<CurrencyTopbarComponents>();
  populationCounter.currencyId = 3;
  populationCounter.currencyText = population.text;
  populationCounter.currencyImage = population.icon;

  // Item ids go into inventoryItemId, a different field from the currencyId above, so 2 means
  // water here and gems there. Keep the two numberings apart when adding a counter.
  MakeItemCounter("LandDeeds", bar, {-330, -160}, 1, icons::kLandDeed, Call(view, &MainView::OnAddMoreLandDeedsButton));
  auto& water = MakeItemCounter("Water", bar, {0, -160}, 2, icons::kWater, Call(view, &MainView::OnAddMoreWaterButton));
  // The template must already be registered when this line runs, so BuildTownHudViews registers it
  // before it calls BuildMainView.
  water.plusNumberEffectUI = engine::Templates::Get(kPlusNumberEffectTemplatePath);
  MakeItemCounter("Electricity", bar, {330, -160}, 3, icons::kElectricity,
                  Call(view, &MainView::OnAddMoreElectricityButton));
  // This third row lies below the bar: at y = -265 the pill starts 223 below the bar's top edge,
  // while the bar ends at 220. It therefore covers neither electricity nor the bar's own area.
  auto& coal = MakeItemCounter("Coal", bar, {330, -265}, 4, icons::kCoal, {});
  coal.gameObject().SetActive(false);  // the upgrade screen switches it on for buildings that use coal
  view._coalTopBar = &coal.gameObject();

  GameObject& settings = MakeRect("SettingsButton", root, {-80, -400}, {110, 110});
  // Pinned to the top right corner, so x = -80 is measured leftwards from the edge and leaves 25
  // units beside a button 110 wide. The missions button mirrors it on the left.
  Pin(settings, {1, 1});
  AddIconButtonFace(settings, kPalette.accentButton, icons::kSettings);
  settings.AddComponent<ButtonClickSound>();
  settings.AddComponent<engine::ui::Button>().onClick.Add(&settings, Call(view, &MainView::OnButtonClick_Settings));

  GameObject& missions = MakeRect("MissionsButton", root, {80, -400}, {110, 110});
  Pin(missions, {0, 1});
  AddIconButtonFace(missions, kPalette.accentButton, icons::kMissions);
  missions.AddComponent<ButtonClickSound>();
  missions.AddComponent<engine::ui::Button>().onClick.Add(&missions, Call(view, &MainView::OnButtonClick_Mission));

  // The developer button hides itself by the profile; its holder stays active to ask again.
  GameObject& devHolder = MakeRect("DevOptions", root, {-80, -530}, {110, 110});
  Pin(devHolder, {1, 1});
  // The component sits on the holder and controls the child through mainTransform. If it sat on
  // the button itself, switching that button off would switch the component off too.
  auto& devOpener = devHolder.AddComponent<DevOptionsButtonView>();
  GameObject& devButton = MakeRect("Button", devHolder.transform(), {0, 0}, {110, 110});
  AddIconButtonFace(devButton, kPalette.developer, icons::kDeveloper);
  devButton.AddComponent<engine::ui::Button>().onClick.Add(
      &devButton, Call(devOpener, &DevOptionsButtonView::OnButtonClick_OpenView));
  devOpener.mainTransform = &devButton.transform();

  // The mission bar's place; the progression screens fill it and the upgrade screen borrows it.
  GameObject& missionHome = MakeRect("MissionBarHome", root, {0, 140}, {900, 120});
  // Pinned to the bottom centre: with its centre at 140 and a height of 120, the home covers 80 to
  // 200 above the lower edge.
  Pin(missionHome, {0.5f, 0});
  // The bar has the size of its home and no offset from it. The view gets both transforms, so a
  // bar that was moved under another parent can be put back at zero offset.
  GameObject& missionBar = MakeRect("MissionBar", missionHome.transform(), {0, 0}, {900, 120});
  view._missionBar = &missionBar.transform();
  view._defaultMissionTransfrom = &missionHome.transform();
  return view;
}

// The label also names the objects, so "Sound" makes "SoundLabel" and "SoundToggle". Labels within
// one panel should differ, or their objects will share names.
SettingToggle& MakeSettingToggle(const std::string& label, engine::Transform& panel, float y) {
  MakeText(label + "Label", panel, {-180, y}, {400, 90}, {.text = label, .font = 48, .align = TextAnchor::MiddleLeft});
  GameObject& go = MakeRect(label + "Toggle", panel, {220, y}, {200, 90});
  auto& track = AddImage(go, {.sprite = "Bar/200x90", .raycast = true});
  auto& toggle = go.AddComponent<engine::ui::Toggle>();
  // These two rects draw nothing and only mark where the knob rests. The knob is 76 wide, so at 55
  // from the centre it reaches 93 and stays 7 inside the end of the 200 wide track.
  GameObject& onPlace = MakeRect("On", go.transform(), {55, 0}, {1, 1});
  GameObject& offPlace = MakeRect("Off", go.transform(), {-55, 0}, {1, 1});
  auto& knobImage =
      MakeImage("Knob", go.transform(), {55, 0}, {76, 76}, {.color = kPalette.warmWhite, .sprite = "Shape/Circle/128"});
  auto& setting = go.AddComponent<SettingToggle>();
  setting.mainToggle = &toggle;
  setting.toggleSetImage = &knobImage;
  setting.onPosition = &Rect(onPlace);
  setting.offPosition = &Rect(offPlace);
  setting.image = &track;
  // Filled tracks both ways, orange on and grey off, so the light knob shows on either.
  setting.onSprite = Tinted("Settings/ToggleOn", "Bar/200x90", kPalette.accent);
  setting.offSprite = Tinted("Settings/ToggleOff", "Bar/200x90", kPalette.toggleOff);
  // The track starts with the "on" sprite to match the knob, which is created at the "on" place.
  // Change both together if the starting look changes.
  track.SetSprite(setting.onSprite);
  return setting;
}

// Fills the closable popup and gives the view its two toggles and the version text. The buttons
// need no field in the view, since their callbacks are bound here.
SettingsView& BuildSettingsView(engine::Transform& canvas) {
  auto [view, panel, frame] = MakeClosablePopup<SettingsView>("SettingsView", canvas, {860, 900}, "Settings");
  engine::Transform& p = panel.transform();
  view.soundToggle = &MakeSettingToggle("Sound", p, 200);
  view.vibrationToggle = &MakeSettingToggle("Vibration", p, 70);
  // The 400 is the step from one button to the next, not the gap. Two buttons 340 wide take 340 +
  // 400 = 740 of the panel's 860 and stand 60 apart.
  MakeButtonRow(
      p, {0, -120}, {340, 100}, 400,
      {{"Terms", {.label = "Terms", .font = 40, .onClick = Call(view, &SettingsView::OnButtonClick_Terms)}},
       {"Privacy",
        {.label = "Privacy Policy", .font = 36, .onClick = Call(view, &SettingsView::OnButtonClick_PrivacyPolicy)}}});
  // No text is given here; the view receives the pointer so that it can write the version itself.
  view.buildVersionAndCodeText =
      &MakeText("Version", p, {0, -360}, {760, 60}, {.font = 32, .color = kPalette.ink.WithAlpha(0.7f)});
  return view;
}

RateUsView& BuildRateUsView(engine::Transform& canvas) {
  auto [view, panel, frame] = MakeClosablePopup<RateUsView>("RateUsView", canvas, {860, 640}, "Rate us");
  MakeText("Message", panel.transform(), {0, 40}, {760, 200},
           {.text = "Enjoying your town?\nTell us in the store.", .font = 44});
  // The returned button is dropped because the view keeps no reference to it; the bound callback
  // is the whole connection.
  MakeButton("RateButton", panel.transform(), {0, -200}, {420, 120},
             {.label = "Rate now", .font = 50, .onClick = Call(view, &RateUsView::OnButtonClick_RateUs)});
  return view;
}

/// A developer option's row: its name, a number field and a Set button.
struct FieldRow {
  // Both parts go back to the caller because the Set callback is attached there, after the field
  // has been stored where the handler will look for it.
  engine::ui::InputField* field;
  engine::ui::Button* set;
};

// The name is the prefix of the object names and the label is what is shown. Across a 960 wide
// panel the label spans -450 to -150, the field -130 to 250 and the button 260 to 420, so nothing
// overlaps or passes the edge at 480.
FieldRow MakeFieldRow(engine::Transform& panel, const std::string& name, const std::string& label, float y,
                      engine::ui::ContentType type) {
  MakeText(name + "Label", panel, {-300, y}, {300, 90}, {.text = label, .font = 36, .align = TextAnchor::MiddleLeft});
  GameObject& fieldObject = MakeRect(name + "Field", panel, {60, y}, {380, 100});
  AddImage(fieldObject, {.sprite = "Panel/Rounded/20", .raycast = true});
  auto& fieldText = MakeText("Text", fieldObject.transform(), {0, 0}, {350, 90}, {});
  auto& field = fieldObject.AddComponent<engine::ui::InputField>();
  field.SetTextComponent(&fieldText);
  field.SetContentType(type);
  // The limit counts characters, not digits or value, and is the same for whole and decimal
  // fields.
  field.SetCharacterLimit(10);
  auto& set = MakeButton(name + "Set", panel, {340, y}, {160, 100}, {.label = "Set", .font = 40});
  return {&field, &set};
}

DevelopmentOptionsView& BuildDevelopmentOptionsView(engine::Transform& canvas) {
  auto [view, panel, frame] =
      MakeClosablePopup<DevelopmentOptionsView>("DevelopmentOptionsView", canvas, {960, 1500}, "Developer options");
  // One table entry ties a label to the view's field slot and to the method its Set button calls,
  // both as pointers to members. A plain new option then needs an entry here and no further wiring
  // code.
  struct Row {
    const char* label;
    engine::Handle<engine::ui::InputField> DevelopmentOptionsView::*field;
    void (DevelopmentOptionsView::*set)();
  };
  const Row rows[] = {
      {"Coins", &DevelopmentOptionsView::coinsInputField, &DevelopmentOptionsView::OnButtonClick_SetCoins},
      {"Gems", &DevelopmentOptionsView::gemsInputField, &DevelopmentOptionsView::OnButtonClick_SetGems},
      {"Population", &DevelopmentOptionsView::populationInputField,
       &DevelopmentOptionsView::OnButtonClick_SetPopulation},
      {"Coal", &DevelopmentOptionsView::coalsInputField, &DevelopmentOptionsView::OnButtonClick_SetCoals},
      {"Electricity", &DevelopmentOptionsView::electricityInputField,
       &DevelopmentOptionsView::OnButtonClick_SetElectricity},
      {"Land deeds", &DevelopmentOptionsView::landDeedsInputField, &DevelopmentOptionsView::OnButtonClick_SetLandDeeds},
      {"Water", &DevelopmentOptionsView::waterInputField, &DevelopmentOptionsView::OnButtonClick_SetWater},
      {"Town time scale", &DevelopmentOptionsView::tovrenTimeScaleInputField,
       &DevelopmentOptionsView::OnButtonClick_SetTovrenTimeScale},
  };
  // Eight rows 140 apart run from 500 down to -480, and the loop leaves y at -620 for the pipe row
  // below. One more entry would push that row to -760, past the bottom edge of the 1500 high panel
  // at -750, so the panel or the step would have to change.
  float y = 500;
  for (const Row& row : rows) {
    const FieldRow made =
        MakeFieldRow(panel.transform(), row.label, row.label, y, engine::ui::ContentType::IntegerNumber);
    // The pointer to member in the row selects which of the view's handles receives this input
    // field. It is set before the button gets its callback, so the handler has a field to read.
    view.*row.field = made.field;
    made.set->onClick.Add(made.set, Call(view, row.set));
    y -= 140;
  }

  // The hose's pipe speed step: every level's increment at once, for tuning the water-root game.
  // The shared asset is the one the hose reads, so the change reaches the next run.
  constexpr const char* kPipeSpeedConfigPath = "MiniGame/Upgrades/PipeSpeedConfig";
  const FieldRow step =
      MakeFieldRow(panel.transform(), "PipeStep", "Pipe step", y, engine::ui::ContentType::DecimalNumber);
  // The pipe step is handled by its own component on the field's object and not by the options
  // view, so this row stays out of the table above.
  auto& stepSetter = step.field->gameObject().AddComponent<ComponentUpgradeValueSetView>();
  stepSetter.upgradeValueIncreaseInputField = step.field;
  stepSetter.tempComponent = BaseComponentConfig_SO::Load(kPipeSpeedConfigPath);
  step.set->onClick.Add(step.set, Call(stepSetter, &ComponentUpgradeValueSetView::OnValueChanged_UpgradeIncrease));
  stepSetter.upgradeButton = step.set;
  // Init comes last, when the input field, the button and the loaded asset have all been assigned
  // to the component.
  stepSetter.Init(stepSetter.tempComponent);
  return view;
}

IdleCurrencyCollectView& BuildIdleCurrencyCollectView(engine::Transform& canvas) {
  // No close button: it would let the chain stall; the dialog closes only by collecting.
  auto [view, panel, frame] = MakePopup<IdleCurrencyCollectView>("IdleCurrencyCollectView", canvas,
                                                                 {.panelSize = {900, 1000}, .title = "Welcome back!"});
  view.enableBackButton = false;  // the chain waits for one of the paying buttons
  engine::Transform& p = panel.transform();

  // The welcome block and the mini-game return block below take exactly the same place and size,
  // so they are meant to be shown one at a time. The view holds both in order to switch between
  // them.
  GameObject& welcome = MakeRect("Welcome", p, {0, 200}, {800, 240});
  view._welcomeInfoText = &MakeText("Info", welcome.transform(), {0, 0}, {800, 240}, {.font = 38});
  GameObject& back = MakeRect("MiniGameReturn", p, {0, 200}, {800, 240});
  view._miniGameInfoText = &MakeText("Info", back.transform(), {0, 50}, {800, 140}, {.font = 38});
  // This row sits inside the return block, so it is hidden along with it. Its top is at -35, which
  // leaves 15 below the text that ends at -20. The view can also reach it separately through
  // _miniGameCollectedItemCount.
  GameObject& collected = MakeRect("CollectedItem", back.transform(), {0, -80}, {300, 90});
  view._inventoryImage = &MakeImage("Icon", collected.transform(), {-70, 0}, {80, 80}, {});
  view._inventoryCountText = &MakeText("Count", collected.transform(), {50, 0}, {160, 80}, {.font = 44});
  view._miniGameCollectedItemCount = &collected;
  view._welcomeView = &welcome;
  view._miniGameReturnView = &back;

  GameObject& amount = MakeRect("Earnings", p, {0, -10}, {600, 120});
  MakeImage("Icon", amount.transform(), {-200, 0}, {96, 96}, {.sprite = icons::kCoin});
  // The view keeps its amounts in a list, and this dialog gives it a single entry, the coins.
  view._currencyCounts.emplace_back(
      &MakeText("Amount", amount.transform(), {60, 0}, {400, 110}, {.text = "0", .font = 64}));

  // Three ways to collect side by side: plain, the advert's double, the gems' triple.
  const auto collect = MakeButtonRow(
      p, {0, -300}, {260, 130}, 290,
      {{"Collect", {.label = "Collect", .font = 46, .onClick = Call(view, &IdleCurrencyCollectView::OnCollect)}},
       {"CollectDouble",
        {.label = "Ad x2",
         .font = 46,
         .face = kPalette.adDouble,
         .onClick = Call(view, &IdleCurrencyCollectView::OnAdButton)}},
       {"CollectTriple",
        {.label = "x3", .face = kPalette.gemTriple, .onClick = Call(view, &IdleCurrencyCollectView::OnGemButton)}}});
  // The gems' option: "x3" on the face, its price (a gem and "x30") on a light strip inside it.
  engine::ui::Button& gem = *collect[2];
  // The caption is found by its object name and moved only if it exists. At y = 28 and 60 high it
  // spans -2 to 58, above the price strip, which spans -57 to -7 in a button reaching from -65 to
  // 65.
  if (engine::Transform* label = gem.transform().Find("Label")) {
    static_cast<RectTransform*>(label)->SetAnchoredPosition({0, 28});
    static_cast<RectTransform*>(label)->SetSizeDelta({240, 60});
  }
  GameObject& price = MakeRect("Price", gem.transform(), {0, -32}, {200, 50});
  AddImage(price, {.color = kPalette.warmWhite, .sprite = "Panel/Rounded/20"});
  MakeImage("GemIcon", price.transform(), {-55, 0}, {42, 42}, {.sprite = icons::kGem});
  view._gemCountText = &MakeText("GemPrice", price.transform(), {22, 0}, {110, 46}, {.text = "x30", .font = 32});
  return view;
}

// The checkers are appended in the order of the chain: earnings, then upgrade, then new building.
// Each has its own object under the handler's, so they are destroyed together with it.
AutoOpenPopupHandler& BuildAutoOpenPopupHandler(engine::Transform& parent) {
  GameObject& go = GameObject::Create("AutoOpenPopupHandler", &parent);
  auto& handler = go.AddComponent<AutoOpenPopupHandler>();
  handler.autoOpenPopupCheckers.emplace_back(&GameObject::Create("IdleCurrencyCollectViewOpener", &go.transform())
                                                  .AddComponent<IdleCurrencyCollectViewOpener>());
  handler.autoOpenPopupCheckers.emplace_back(
      &GameObject::Create("BuildingUpgradeViewOpener", &go.transform()).AddComponent<BuildingUpgradeViewOpener>());
  handler.autoOpenPopupCheckers.emplace_back(
      &GameObject::Create("NewBuildingAddViewOpener", &go.transform()).AddComponent<NewBuildingAddViewOpener>());
  return handler;
}

// This is the factory behind the plus-number template, so it takes the parent as a pointer and
// passes it on unchanged. Sizes here are in the effect's own space.
GameObject& BuildPlusNumberEffect(engine::Transform* parent) {
  GameObject& go = GameObject::Create<RectTransform>("PlusNumberEffect", parent);
  Rect(go).SetSizeDelta({220, 90});
  // As tall as its line: landing stretched on the number, it stays inside the counter's row.
  auto& text = MakeText("Text", go.transform(), {20, 0}, {160, 60}, {.font = 48, .color = kPalette.warmWhite});
  auto& icon = MakeImage("Icon", go.transform(), {-80, 0}, {64, 64}, {.sprite = icons::kWater});
  auto& effect = go.AddComponent<PlusNumberEffectUI>();
  effect.plusText = &text;
  effect.inventoryImage = &icon;
  // The sparkle on the counter's number when the "+N" lands there: small golden dots flying out.
  auto& sparkle = MakeRect("Sparkle", go.transform(), {0, 0}, {40, 40}).AddComponent<engine::ui::UiParticleBurst>();
  sparkle.sprite = engine::SpriteGenerator::Get("Shape/Circle/32");
  sparkle.SetColor(kPalette.highlight);
  sparkle.count = 14;
  sparkle.speed = 140;
  sparkle.lifetime = 0.6f;
  sparkle.size = 16;
  effect.feedBackPS = &sparkle;
  // Canvas world units (pixels of the screen): the "+N" starts under the counter and rises toward
  // it, so it never passes over the counter above or the screen's top edge.
  effect.moveOffset = {0, -60, 0};
  // The rise is shorter than the drop: -60 + 36 = -24, so the movement alone does not carry the
  // effect above its counter.
  effect.moveDistance = 36;
  // All three curves go from 0 at time 0 to 1 at time 1, so they describe progress and not seconds
  // or units. The two scale curves are equal, which keeps the proportions while the effect grows.
  effect.scaleCurveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  effect.scaleCurveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  effect.moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return go;
}

}  // namespace

// The build order matters at both ends: the template comes first because the water counter fetches
// it, and the effects view comes last because it takes the finished main view.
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

// Builds everything first and then picks one of two ways to register. Each way returns as soon as
// it is done, so no view is registered twice.
void BuildTownHud(engine::Transform& canvas) {
  const TownHud hud = BuildTownHudViews(canvas);
  // The popup handler is part of the TownHud but is not listed, since this array holds the views
  // alone. A new view has to be added here as well as to the struct, or the manager will not learn
  // of it.
  BaseView* views[] = {hud.mainView.Get(),   hud.idleCurrencyCollectView.Get(), hud.settingsView.Get(),
                       hud.rateUsView.Get(), hud.developmentOptionsView.Get(),  hud.vfxView.Get()};
  if (MainSceneUIManager* ui = MainSceneUIManager::Instance()) {
    for (BaseView* view : views) ui->MapView(*view);
    return;
  }
  // The true argument includes inactive objects in the search. That matters here, because a
  // manager that is not awake yet may sit on an object that is still switched off.
  if (auto* ui = canvas.gameObject().GetComponentInParent<MainSceneUIManager>(true)) {
    for (BaseView* view : views) ui->views.emplace_back(view);
    return;
  }
  // The views have been built and stay under the canvas in this case; they are just not known to a
  // manager.
  engine::Log::Warning("BuildTownHud: no MainSceneUIManager to register the town's views with");
}

}  // namespace game
