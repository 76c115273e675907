// The town's floating building views, built in code: one template per view class.
#include "game/scenes/TownWorldViews.h"

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/interface/views/UIImageTextView.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/buildings/TovrenMaterialHighlightHandler.h"
#include "game/town/buildings/views/BankBuildingUI.h"
#include "game/town/buildings/views/CoinPopEffect.h"
#include "game/town/buildings/views/ElectricityGeneratorBuildingUI.h"
#include "game/town/buildings/views/HouseBuildingUI.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/buildings/views/LandDeedBuildingUI.h"
#include "game/town/buildings/views/TovrenUIManager.h"
#include "game/town/buildings/views/WaterReservoirBuildingUI.h"

namespace game {
namespace {

using namespace scene_ui;

// Canvas units of the 1080×1920 reference. Text is at least 30 units (the "per hour" caption 26), about
// 16 screen pixels on a 720-pixel-wide phone even at the farthest zoom's 0.8 scale.
enum FontSize : int { kTitleFont = 48, kBodyFont = 40, kSmallFont = 34 };

// Decoration never takes taps (the kit's images ignore them): a tap on a view's panel reaches the
// building behind it.

/// A skip button: a rounded face with no label of its own, no tap sound.
engine::ui::Button& MakeSkipButton(const std::string& name, engine::Transform& parent, glm::vec2 position, Color face) {
  return MakeButton(name, parent, position, {136, 56},
                    {.face = face, .sprite = "Panel/Rounded/24", .clickSound = false});
}

/// The view's root: anchored at the canvas centre (the view moves it to its building's screen
/// point every frame) with its pivot at the bottom middle, so the panel stands above that point.
GameObject& MakeViewRoot(const std::string& name, engine::Transform* parent, glm::vec2 size) {
  GameObject& go = GameObject::Create<RectTransform>(name, parent, false);
  RectTransform& rt = Rect(go);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.0f});
  rt.SetSizeDelta(size);
  return go;
}

HouseBuildingUI& BuildHouseView(engine::Transform* parent) {
  // Compact: the houses of a street stand close on screen, and their views must not overlap there
  // at the default zoom (each is lower than the step from one house to the next).
  GameObject& root = MakeViewRoot("HouseBuildingUI", parent, {260, 110});
  engine::Transform& t = root.transform();
  auto& view = root.AddComponent<HouseBuildingUI>();

  MakeImage("Panel", t, {10, 40}, {240, 76}, {.color = kPalette.viewPanel, .sprite = "Panel/Rounded/36"});
  // The hour's progress: a ring track with a radial fill over it; the coin is the income row's.
  MakeImage("ProgressTrack", t, {-92, 40}, {76, 76}, {.color = kPalette.ringTrack, .sprite = "Shape/Circle/128"});
  auto& fill =
      MakeImage("ProgressFill", t, {-92, 40}, {76, 76}, {.color = kPalette.coin, .sprite = "Shape/Circle/128"});
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillAmount(0.0f);
  MakeImage("ProgressHub", t, {-92, 40}, {52, 52}, {.color = kPalette.warmWhite, .sprite = "Shape/Circle/128"});
  view.houseCurrencyGenerationProgress = &fill;

  auto& coin = MakeImage("Coin", t, {-92, 40}, {40, 40}, {.sprite = icons::kCoin});
  GameObject& income = MakeRect("Income", t, {45, 40}, {150, 70});
  auto& row = income.AddComponent<UIImageTextView>();
  row.viewImage = &coin;
  row.viewText = &MakeText(
      "Amount", income.transform(), {0, 10}, {150, 44},
      {.text = "0.00", .font = kSmallFont, .align = TextAnchor::MiddleLeft, .shrinkTo = 22, .overflow = true});
  MakeText("PerHour", income.transform(), {0, -20}, {150, 28},
           {.text = "per hour", .font = 22, .color = kPalette.ink.WithAlpha(0.75f), .align = TextAnchor::MiddleLeft});
  view.houseCurrencyGenerationImageTextView = &row;
  view._incomeObject = &income;

  GameObject& multiplier = MakeRect("Multiplier", t, {45, 40}, {150, 70}, false);
  view._multiplierText =
      &MakeText("Text", multiplier.transform(), {0, 0}, {150, 70}, {.text = "1.0X Income", .font = 28, .shrinkTo = 20});
  view._multiplierTextObject = &multiplier;

  // The upgrade arrow on a green disc: a white square turned 45° whose lower tip is covered, and a shaft.
  GameObject& arrow = MakeRect("UpgradeArrow", t, {-50, 92}, {52, 52}, false);
  AddImage(arrow, {.color = kPalette.arrow, .sprite = "Shape/Circle/128"});
  auto& head = MakeImage("Head", arrow.transform(), {0, 6}, {26, 26}, {.color = kPalette.warmWhite});
  head.transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  MakeImage("Notch", arrow.transform(), {0, -6}, {40, 14},
            {.color = kPalette.arrow});  // cuts the head's lower tip away
  MakeImage("Shaft", arrow.transform(), {0, -10}, {12, 28}, {.color = kPalette.warmWhite});
  view.arrowObject = &arrow;

  GameObject& pop = MakeRect("CoinPop", t, {-92, 100}, {48, 48}, false);
  AddImage(pop, {.sprite = icons::kCoin});
  view.coinParticle = &pop.AddComponent<CoinPopEffect>();
  return view;
}

InstallProgressUI& BuildInstallProgressView(engine::Transform* parent) {
  // Compact, and everything inside the root's rect (children place from its centre), so the
  // views' clamp keeps all of it under the top bar, above the neighbours' views.
  GameObject& root = MakeViewRoot("InstallProgressUI", parent, {300, 150});
  engine::Transform& t = root.transform();
  auto& view = root.AddComponent<InstallProgressUI>();
  // Over the crane's top rather than the site's middle: clear of the panels of the houses beside.
  view.anchorOffset = {0.0f, 10.0f, 0.0f};

  MakeImage("Panel", t, {0, 0}, {300, 150}, {.color = kPalette.darkBand, .sprite = "Panel/Rounded/40"});
  view.remainingTimeText = &MakeText("RemainingTime", t, {0, 48}, {280, 48},
                                     {.text = "00:00:00", .font = kTitleFont - 8, .color = kPalette.warmWhite});
  view.detailText =
      &MakeText("Detail", t, {0, 6}, {280, 36}, {.font = kSmallFont - 4, .color = kPalette.warmWhite.WithAlpha(0.85f)});

  // Gem and free share the left place (the building's gem cost shows one of them); advert on the right.
  engine::ui::Button& gem = MakeSkipButton("GemButton", t, {-72, -44}, kPalette.gem);
  MakeImage("Icon", gem.transform(), {-38, 0}, {40, 40}, {.sprite = icons::kGem});
  view.gemText = &MakeText("Cost", gem.transform(), {20, 0}, {84, 52}, {.text = "0", .font = kBodyFont - 4});
  gem.onClick.Add(&view, &InstallProgressUI::OnGemButton);
  view.gemButton = &gem;

  engine::ui::Button& free = MakeSkipButton("FreeButton", t, {-72, -44}, kPalette.free);
  MakeText("Label", free.transform(), {0, 0}, {130, 52},
           {.text = "Free", .font = kBodyFont - 4, .color = kPalette.warmWhite});
  free.onClick.Add(&view, &InstallProgressUI::OnGemButton);
  view.freeButton = &free;

  engine::ui::Button& ad = MakeSkipButton("AdButton", t, {72, -44}, kPalette.ad);
  MakeText("Label", ad.transform(), {0, 0}, {130, 52},
           {.text = "\xE2\x96\xB6 Skip", .font = kBodyFont - 4, .color = kPalette.warmWhite});
  ad.onClick.Add(&view, &InstallProgressUI::OnAdButton);
  view.adButton = &ad;
  return view;
}

/// A name plate with the building kind's icon: everything a plain building view shows.
template <class View>
View& BuildPlainView(engine::Transform* parent, const std::string& name, const std::string& title,
                     std::string_view icon) {
  GameObject& root = MakeViewRoot(name, parent, {300, 80});
  engine::Transform& t = root.transform();
  auto& view = root.AddComponent<View>();
  MakeImage("Panel", t, {0, 40}, {300, 80}, {.color = kPalette.viewPanel, .sprite = "Panel/Rounded/36"});
  MakeImage("Badge", t, {-110, 40}, {64, 64}, {.sprite = icon});
  MakeText("Title", t, {30, 40}, {220, 70}, {.text = title, .font = kBodyFont, .shrinkTo = 24});
  return view;
}

/// The template of a view named `name` that shows only its building's title and icon.
template <class View>
WorldViewTemplate PlainViewTemplate(const std::string& name, const std::string& title, const std::string& icon) {
  return WorldViewTemplate::Of<View>(
      name, [name, title, icon](engine::Transform* p) -> View& { return BuildPlainView<View>(p, name, title, icon); });
}

}  // namespace

TovrenUIManager& BuildTownWorldViews(engine::Transform* parent) {
  GameObject& canvasObject = MakeScreenCanvas("TownWorldViews", parent, kTownWorldViewsSortingOrder).gameObject();

  auto& manager = canvasObject.AddComponent<TovrenUIManager>();
  auto& templates = manager.dynamicBaseWorldViewPrefabs;
  templates.push_back(WorldViewTemplate::Of<HouseBuildingUI>("HouseBuildingUI", BuildHouseView));
  templates.push_back(WorldViewTemplate::Of<InstallProgressUI>("InstallProgressUI", BuildInstallProgressView));
  templates.push_back(PlainViewTemplate<BankBuildingUI>("BankBuildingUI", "Bank", "Icons/Bank"));
  templates.push_back(PlainViewTemplate<ElectricityGeneratorBuildingUI>("ElectricityGeneratorBuildingUI", "Power Plant",
                                                                        "Icons/ElectricityGenerator"));
  templates.push_back(
      PlainViewTemplate<LandDeedBuildingUI>("LandDeedBuildingUI", "Land Office", "Icons/LandDeedOffice"));
  templates.push_back(
      PlainViewTemplate<WaterReservoirBuildingUI>("WaterReservoirBuildingUI", "Water Tank", "Icons/WaterReservoir"));
  return manager;
}

TovrenMaterialHighlightHandler& BuildTownMaterialHighlightHandler(engine::Transform* parent) {
  GameObject& go = GameObject::Create("TovrenMaterialHighlightHandler", parent);
  auto& handler = go.AddComponent<TovrenMaterialHighlightHandler>();
  // A single house part measures about 4 units across, a whole building about 20 (a 10 × 10 × 12 box).
  handler.boundsSizeLimit = {4.0f, 20.0f};
  handler.cameraZoomLimit = {45.0f, 60.0f};
  handler.offsetValueRange = {20.0f, 26.0f};
  handler.autoMapUnmappedMaterials = true;
  return handler;
}

}  // namespace game
