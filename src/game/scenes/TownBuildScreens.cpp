// The town's build screen and construction countdown screen, built by code.
#include "game/scenes/TownBuildScreens.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingInstallView.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleRequirementUIView.h"

namespace game {
namespace {

using scene_ui::Rect;
using scene_ui::MakeRect;
using scene_ui::AddImage;
using scene_ui::Tinted;
using scene_ui::MakeText;
using scene_ui::kWarmWhite;
using scene_ui::kPanelColor;
using scene_ui::kInkColor;
using scene_ui::kAccentColor;
using scene_ui::kDimColor;

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

constexpr Color kBuildGreen{0.30f, 0.68f, 0.32f};
constexpr Color kBuildGrey{0.62f, 0.60f, 0.58f};
constexpr Color kRowEnough{0.88f, 0.95f, 0.86f};
constexpr Color kRowShort{0.99f, 0.88f, 0.85f};
constexpr Color kIconBgEnough{0.72f, 0.87f, 0.70f};
constexpr Color kIconBgShort{0.97f, 0.72f, 0.66f};
constexpr Color kEnoughText{0.16f, 0.50f, 0.20f};
constexpr Color kShortText{0.80f, 0.18f, 0.15f};

// Cost rows of the card's pool: a building carries at most a population and two item costs.
constexpr int kRequirementRows = 3;
constexpr float kRowHeight = 104;
constexpr float kRowStep = 118;



/// A button with a rounded face and a centred label, bound to `onClick`.
engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               const std::string& label, int fontSize, Color face, std::function<void()> onClick) {
  GameObject& go = MakeRect(name, parent, position, size);
  AddImage(go, face, engine::SpriteGenerator::Get("Panel/Rounded/28"), true);
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickSound>();
  MakeText("Label", go.transform(), {0, 0}, size, label, fontSize, kWarmWhite);
  button.onClick.Add(&button, std::move(onClick));
  return button;
}

/// A full-screen view object: a dimmed backdrop (modal: taps beside the panel do not reach the town)
/// and a rounded sliding panel. Returns the panel.
GameObject& MakeScreen(GameObject& screen, glm::vec2 panelSize) {
  Rect(screen).FillParent();
  GameObject& dim = GameObject::Create<RectTransform>("Backdrop", &screen.transform());
  Rect(dim).FillParent();
  AddImage(dim, kDimColor, nullptr, true);
  dim.AddComponent<engine::ui::Button>();
  GameObject& panel = MakeRect("Panel", screen.transform(), {0, 0}, panelSize);
  AddImage(panel, kPanelColor, engine::SpriteGenerator::Get("Panel/Rounded/40"), true);
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  auto& animation = screen.AddComponent<PopUpAnimation>();
  animation.ViewObject = &panel;
  animation.cg = &group;
  return panel;
}

SingleRequirementUIView& MakeRequirementRow(engine::Transform& parent, int index, float y,
                                            const engine::Handle<BuildBuildingsView>& screen) {
  GameObject& go = MakeRect("RequirementRow_" + std::to_string(index), parent, {0, y}, {820, kRowHeight}, false);
  auto& row = go.AddComponent<SingleRequirementUIView>();
  row._enoughBgSprite = Tinted("Build/RowEnough", "Panel/Rounded/24", kRowEnough);
  row._notEnoughBgSprite = Tinted("Build/RowShort", "Panel/Rounded/24", kRowShort);
  row._bgImage = &AddImage(go, Color::White(), row._enoughBgSprite);

  GameObject& iconBg = MakeRect("IconBackground", go.transform(), {-350, 0}, {84, 84});
  row._enoughIconBgSprite = Tinted("Build/IconBgEnough", "Shape/Circle/96", kIconBgEnough);
  row._notEnoughIconBgSprite = Tinted("Build/IconBgShort", "Shape/Circle/96", kIconBgShort);
  row._iconBgImage = &AddImage(iconBg, Color::White(), row._enoughIconBgSprite);
  GameObject& icon = MakeRect("Icon", iconBg.transform(), {0, 0}, {60, 60});
  row._inventoryImg = &AddImage(icon, Color::White());
  row._inventoryImg.Get()->SetPreserveAspect(true);

  row._inventoryName = &MakeText("Name", go.transform(), {-160, 0}, {260, 80}, "", 36, kInkColor, TextAnchor::MiddleLeft);
  row._inventoryCount = &MakeText("Count", go.transform(), {90, 0}, {220, 80}, "", 38, kInkColor);
  row._iconBlueColor = Color::White();  // currency icons are colour pictures: no tint
  row._enoughCoinTextColor = kEnoughText;
  row._noCoinTextColor = kShortText;

  GameObject& tick = MakeRect("Tick", go.transform(), {245, 0}, {56, 56});
  row._rightTick = engine::SpriteGenerator::Get(icons::kTick);
  row._wrongTick = engine::SpriteGenerator::Get(icons::kCross);
  row._tickImg = &AddImage(tick, Color::White(), row._wrongTick);

  engine::Handle<SingleRequirementUIView> rowHandle(&row);
  engine::ui::Button& goButton =
      MakeButton("GoButton", go.transform(), {345, 0}, {120, 76}, "GO", 36, kAccentColor, [rowHandle] {
        if (SingleRequirementUIView* r = rowHandle.Get()) r->OnGoButton();
      });
  row._goBtn = &goButton.gameObject();
  row.buildBuildingsView = screen;
  return row;
}

NewBuildingUIView& MakeCard(engine::Transform& panel, const engine::Handle<BuildBuildingsView>& screen) {
  GameObject& go = MakeRect("NewBuildingUIView", panel, {0, 0}, {920, 1300}, false);
  auto& card = go.AddComponent<NewBuildingUIView>();
  engine::Transform& t = go.transform();
  card.buildingNameText = &MakeText("Name", t, {0, 470}, {760, 90}, "", 56, kInkColor);
  GameObject& picture = MakeRect("Picture", t, {0, 270}, {280, 280});
  card.buildingImage = &AddImage(picture, Color::White());
  card.buildingImage.Get()->SetPreserveAspect(true);
  card.buildingDetailText = &MakeText("Description", t, {0, 70}, {820, 120}, "", 34, kInkColor.WithAlpha(0.8f));

  GameObject& population = MakeRect("Population", t, {0, -45}, {520, 80}, false);
  GameObject& populationIcon = MakeRect("Icon", population.transform(), {-150, 0}, {64, 64});
  auto& populationView = population.AddComponent<UIImageTextView>();
  populationView.viewImage = &AddImage(populationIcon, Color::White());
  populationView.viewText = &MakeText("Text", population.transform(), {40, 0}, {300, 76}, "", 44, kInkColor,
                                      TextAnchor::MiddleLeft);
  card.populationView = &population;
  card.populationCount = &populationView;
  card.populationColor = kEnoughText;

  for (int i = 0; i < kRequirementRows; ++i)
    card.singleRequirementUIViews.emplace_back(&MakeRequirementRow(t, i, -150 - kRowStep * i, screen));

  card._enoughCoinTextColor = kEnoughText;
  card._noCoinTextColor = kShortText;
  GameObject& price = MakeRect("Price", t, {0, -470}, {520, 70});
  GameObject& coin = MakeRect("CoinIcon", price.transform(), {-90, 0}, {60, 60});
  AddImage(coin, Color::White(), engine::SpriteGenerator::Get(icons::kCoin));
  card._BuildingUpgradeCost = &MakeText("Amount", price.transform(), {50, 0}, {220, 70}, "", 46, kInkColor,
                                        TextAnchor::MiddleLeft);

  card._greenBtn = Tinted("Build/ButtonGreen", "Panel/Rounded/28", kBuildGreen);
  card._greyBtn = Tinted("Build/ButtonGrey", "Panel/Rounded/28", kBuildGrey);
  engine::Handle<NewBuildingUIView> cardHandle(&card);
  engine::ui::Button& build = MakeButton("BuildButton", t, {0, -570}, {480, 120}, "BUILD", 54, Color::White(), [cardHandle] {
    if (NewBuildingUIView* c = cardHandle.Get()) c->OnButtonClick_Build();
  });
  card._buildBtnImg = build.gameObject().GetComponent<engine::ui::Image>();
  card._buildBtnImg.Get()->SetSprite(card._greyBtn);
  card.buildBuildingsView = screen;
  return card;
}

}  // namespace

BuildBuildingsView& BuildBuildBuildingsView(engine::Transform& canvas) {
  GameObject& go = GameObject::CreateInactive<RectTransform>("BuildBuildingsView", &canvas);
  GameObject& panel = MakeScreen(go, {920, 1300});
  auto& view = go.AddComponent<BuildBuildingsView>();
  view.viewAnimation = go.GetComponent<PopUpAnimation>();
  view.blockRayCast = true;
  engine::Handle<BuildBuildingsView> handle(&view);

  engine::Transform& t = panel.transform();
  view.newBuildingUIView = &MakeCard(t, handle);
  GameObject& message = MakeRect("NoInstallableBuildingMessage", t, {0, 0}, {800, 400}, false);
  MakeText("Text", message.transform(), {0, 0}, {800, 400},
           "Every building this plot can hold already stands in your town.", 46, kInkColor);
  view.noInstallableBuildingMsgParent = &message;

  MakeButton("CloseButton", t, {390, 580}, {100, 100}, "X", 50, kAccentColor, [handle] {
    if (BuildBuildingsView* v = handle.Get()) v->Hide();
  });
  // A tap on the backdrop beside the panel closes the screen too.
  auto& background = *go.transform().GetChild(0).gameObject().GetComponent<engine::ui::Button>();
  background.onClick.Add(&background, [handle] {
    if (BuildBuildingsView* v = handle.Get()) v->OnBackgroundClick();
  });
  return view;
}

BuildingInstallView& BuildBuildingInstallView(engine::Transform& canvas) {
  GameObject& go = GameObject::CreateInactive<RectTransform>("BuildingInstallView", &canvas);
  GameObject& panel = MakeScreen(go, {860, 720});
  auto& view = go.AddComponent<BuildingInstallView>();
  view.viewAnimation = go.GetComponent<PopUpAnimation>();
  view.blockRayCast = true;
  engine::Handle<BuildingInstallView> handle(&view);

  engine::Transform& t = panel.transform();
  MakeText("Title", t, {0, 250}, {700, 90}, "Under construction", 54, kInkColor);
  MakeText("Caption", t, {0, 150}, {700, 60}, "Time left", 36, kInkColor.WithAlpha(0.7f));
  view._timerText = &MakeText("Timer", t, {0, 50}, {700, 120}, "0s", 84, kInkColor);
  MakeButton("AdButton", t, {-190, -180}, {340, 130}, "Watch ad: -15m", 36, kAccentColor, [handle] {
    if (BuildingInstallView* v = handle.Get()) v->OnAdButton();
  });
  MakeButton("GemButton", t, {190, -180}, {340, 130}, "Gems: -15m", 36, Color(0.36f, 0.55f, 0.90f), [handle] {
    if (BuildingInstallView* v = handle.Get()) v->OnGemButton();
  });
  MakeButton("CloseButton", t, {360, 290}, {100, 100}, "X", 50, kAccentColor, [handle] {
    if (BuildingInstallView* v = handle.Get()) v->Hide();
  });
  return view;
}

TownBuildScreenViews BuildTownBuildScreensViews(engine::Transform& canvas) {
  TownBuildScreenViews views;
  views.buildBuildingsView = &BuildBuildBuildingsView(canvas);
  views.buildingInstallView = &BuildBuildingInstallView(canvas);
  return views;
}

void BuildTownBuildScreens(engine::Transform& canvas) { BuildTownBuildScreensViews(canvas); }

}  // namespace game
