// The town's floating building views, built in code: one template per view class.
#include "game/scenes/TownWorldViews.h"

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/views/UIImageTextView.h"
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

using scene_ui::Rect;
using scene_ui::MakeRect;
using scene_ui::MakeText;
using scene_ui::kWarmWhite;
using scene_ui::kInkColor;

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

// The town interface's palette (as the heads-up display uses it).
constexpr Color kPanelColor{1.0f, 0.97f, 0.92f, 0.94f};
constexpr Color kPillColor{0.22f, 0.13f, 0.08f, 0.82f};
constexpr Color kCoinColor{0.98f, 0.78f, 0.25f};
constexpr Color kGemColor{0.36f, 0.78f, 0.86f};
constexpr Color kFreeColor{0.45f, 0.74f, 0.36f};
constexpr Color kAdColor{0.40f, 0.55f, 0.90f};
constexpr Color kArrowColor{0.35f, 0.72f, 0.30f};
constexpr Color kTrackColor{0.30f, 0.19f, 0.13f, 0.35f};

// Canvas units of the 1080×1920 reference. Text is at least 30 units (the "per hour" caption 26), about
// 16 screen pixels on a 720-pixel-wide phone even at the farthest zoom's 0.8 scale.
constexpr int kTitleFont = 48;
constexpr int kBodyFont = 40;
constexpr int kSmallFont = 34;

/// Decoration never takes taps: a tap on a view's panel reaches the building behind it.
engine::ui::Image& AddImage(GameObject& go, Color color, std::string_view sprite = {}, bool sliced = false) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  if (!sprite.empty()) image.SetSprite(engine::SpriteGenerator::Get(sprite));
  if (sliced) image.SetType(engine::ui::ImageType::Sliced);
  image.SetRaycastTarget(false);
  return image;
}

engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               Color color) {
  GameObject& go = MakeRect(name, parent, position, size);
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.SetSprite(engine::SpriteGenerator::Get("Panel/Rounded/24"));
  image.SetType(engine::ui::ImageType::Sliced);
  auto& button = go.AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&image);
  return button;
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

  AddImage(MakeRect("Panel", t, {10, 40}, {240, 76}), kPanelColor, "Panel/Rounded/36", true);
  // The hour's progress: a ring track with a radial fill over it; the coin is the income row's.
  AddImage(MakeRect("ProgressTrack", t, {-92, 40}, {76, 76}), kTrackColor, "Shape/Circle/128");
  auto& fill = AddImage(MakeRect("ProgressFill", t, {-92, 40}, {76, 76}), kCoinColor, "Shape/Circle/128");
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillAmount(0.0f);
  AddImage(MakeRect("ProgressHub", t, {-92, 40}, {52, 52}), kWarmWhite, "Shape/Circle/128");
  view.houseCurrencyGenerationProgress = &fill;

  auto& coin = AddImage(MakeRect("Coin", t, {-92, 40}, {40, 40}), Color::White(), icons::kCoin);
  GameObject& income = MakeRect("Income", t, {45, 40}, {150, 70});
  auto& row = income.AddComponent<UIImageTextView>();
  row.viewImage = &coin;
  auto& amount = MakeText("Amount", income.transform(), {0, 10}, {150, 44}, "0.00", kSmallFont, kInkColor,
                          TextAnchor::MiddleLeft);
  amount.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  amount.SetResizeTextForBestFit(true);
  amount.SetResizeTextMinSize(22);
  amount.SetResizeTextMaxSize(kSmallFont);
  row.viewText = &amount;
  MakeText("PerHour", income.transform(), {0, -20}, {150, 28}, "per hour", 22, kInkColor.WithAlpha(0.75f),
           TextAnchor::MiddleLeft);
  view.houseCurrencyGenerationImageTextView = &row;
  view._incomeObject = &income;

  GameObject& multiplier = MakeRect("Multiplier", t, {45, 40}, {150, 70}, false);
  auto& multiplierText = MakeText("Text", multiplier.transform(), {0, 0}, {150, 70}, "1.0X Income", 28, kInkColor);
  multiplierText.SetResizeTextForBestFit(true);
  multiplierText.SetResizeTextMinSize(20);
  multiplierText.SetResizeTextMaxSize(28);
  view._multiplierText = &multiplierText;
  view._multiplierTextObject = &multiplier;

  // The upgrade arrow on a green disc: a white square turned 45° whose lower tip is covered, and a shaft.
  GameObject& arrow = MakeRect("UpgradeArrow", t, {-50, 92}, {52, 52}, false);
  AddImage(arrow, kArrowColor, "Shape/Circle/128");
  GameObject& head = MakeRect("Head", arrow.transform(), {0, 6}, {26, 26});
  head.transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  AddImage(head, kWarmWhite);
  AddImage(MakeRect("Notch", arrow.transform(), {0, -6}, {40, 14}), kArrowColor);  // cuts the head's lower tip away
  AddImage(MakeRect("Shaft", arrow.transform(), {0, -10}, {12, 28}), kWarmWhite);
  view.arrowObject = &arrow;

  GameObject& pop = MakeRect("CoinPop", t, {-92, 100}, {48, 48}, false);
  AddImage(pop, Color::White(), icons::kCoin);
  view.coinParticle = &pop.AddComponent<CoinPopEffect>();
  return view;
}

InstallProgressUI& BuildInstallProgressView(engine::Transform* parent) {
  GameObject& root = MakeViewRoot("InstallProgressUI", parent, {360, 180});
  engine::Transform& t = root.transform();
  auto& view = root.AddComponent<InstallProgressUI>();

  AddImage(MakeRect("Panel", t, {0, 90}, {360, 180}), kPillColor, "Panel/Rounded/40", true);
  view.remainingTimeText = &MakeText("RemainingTime", t, {0, 148}, {340, 52}, "00:00:00", kTitleFont - 4, kWarmWhite);
  view.detailText = &MakeText("Detail", t, {0, 104}, {340, 38}, "", kSmallFont - 4, kWarmWhite.WithAlpha(0.85f));

  // Gem and free share the left place (the building's gem cost shows one of them); advert on the right.
  engine::ui::Button& gem = MakeButton("GemButton", t, {-84, 44}, {160, 68}, kGemColor);
  AddImage(MakeRect("Icon", gem.transform(), {-42, 0}, {46, 46}), Color::White(), icons::kGem);
  view.gemText = &MakeText("Cost", gem.transform(), {22, 0}, {90, 56}, "0", kBodyFont - 4, kInkColor);
  gem.onClick.Add(&view, &InstallProgressUI::OnGemButton);
  view.gemButton = &gem;

  engine::ui::Button& free = MakeButton("FreeButton", t, {-84, 44}, {160, 68}, kFreeColor);
  MakeText("Label", free.transform(), {0, 0}, {150, 56}, "Free", kBodyFont - 4, kWarmWhite);
  free.onClick.Add(&view, &InstallProgressUI::OnGemButton);
  view.freeButton = &free;

  engine::ui::Button& ad = MakeButton("AdButton", t, {84, 44}, {160, 68}, kAdColor);
  MakeText("Label", ad.transform(), {0, 0}, {150, 56}, "\xE2\x96\xB6 Skip", kBodyFont - 4, kWarmWhite);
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
  AddImage(MakeRect("Panel", t, {0, 40}, {300, 80}), kPanelColor, "Panel/Rounded/36", true);
  AddImage(MakeRect("Badge", t, {-110, 40}, {64, 64}), Color::White(), icon);
  auto& label = MakeText("Title", t, {30, 40}, {220, 70}, title, kBodyFont, kInkColor);
  label.SetResizeTextForBestFit(true);
  label.SetResizeTextMinSize(24);
  label.SetResizeTextMaxSize(kBodyFont);
  return view;
}

}  // namespace

TovrenUIManager& BuildTownWorldViews(engine::Transform* parent) {
  GameObject& canvasObject = GameObject::Create<RectTransform>("TownWorldViews", parent);
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(kTownWorldViewsSortingOrder);
  auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);

  auto& manager = canvasObject.AddComponent<TovrenUIManager>();
  auto& templates = manager.dynamicBaseWorldViewPrefabs;
  templates.push_back(WorldViewTemplate::Of<HouseBuildingUI>("HouseBuildingUI", BuildHouseView));
  templates.push_back(WorldViewTemplate::Of<InstallProgressUI>("InstallProgressUI", BuildInstallProgressView));
  templates.push_back(WorldViewTemplate::Of<BankBuildingUI>("BankBuildingUI", [](engine::Transform* p) -> BankBuildingUI& {
    return BuildPlainView<BankBuildingUI>(p, "BankBuildingUI", "Bank", "Icons/Bank");
  }));
  templates.push_back(WorldViewTemplate::Of<ElectricityGeneratorBuildingUI>(
      "ElectricityGeneratorBuildingUI", [](engine::Transform* p) -> ElectricityGeneratorBuildingUI& {
        return BuildPlainView<ElectricityGeneratorBuildingUI>(p, "ElectricityGeneratorBuildingUI", "Power Plant",
                                                              "Icons/ElectricityGenerator");
      }));
  templates.push_back(WorldViewTemplate::Of<LandDeedBuildingUI>("LandDeedBuildingUI", [](engine::Transform* p) -> LandDeedBuildingUI& {
    return BuildPlainView<LandDeedBuildingUI>(p, "LandDeedBuildingUI", "Land Office", "Icons/LandDeedOffice");
  }));
  templates.push_back(WorldViewTemplate::Of<WaterReservoirBuildingUI>(
      "WaterReservoirBuildingUI", [](engine::Transform* p) -> WaterReservoirBuildingUI& {
        return BuildPlainView<WaterReservoirBuildingUI>(p, "WaterReservoirBuildingUI", "Water Tank",
                                                        "Icons/WaterReservoir");
      }));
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
