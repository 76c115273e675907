// The town's build screen and construction countdown screen, built by code.
#include "game/scenes/TownBuildScreens.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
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
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingInstallView.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleRequirementUIView.h"

namespace game {
namespace {

using namespace scene_ui;

/// The card's pool of cost rows: a building carries at most a population and two item costs.
struct CostRows {
  static constexpr int kCount = 3;
  static constexpr float kHeight = 104;
  // Distance between the centres of neighbouring rows: 118 - 104 leaves a gap of 14 canvas units.
  static constexpr float kStep = 118;
};

// Makes one cost row and stores both of its looks, enough and short, on the view, so that a change
// of state only has to swap sprites and colours. The images made here are kept on the view for
// that purpose.
SingleRequirementUIView& MakeRequirementRow(engine::Transform& parent, int index, float y,
                                            const engine::Handle<BuildBuildingsView>& screen) {
  GameObject& go = MakeRect("RequirementRow_" + std::to_string(index), parent, {0, y}, {820, CostRows::kHeight}, false);
  auto& row = go.AddComponent<SingleRequirementUIView>();
  row._enoughBgSprite = Tinted("Build/RowEnough", "Panel/Rounded/24", kPalette.rowEnough);
  row._notEnoughBgSprite = Tinted("Build/RowShort", "Panel/Rounded/24", kPalette.rowShort);
  // The sprite field must be filled before this line, which reads it as the image's first look.
  row._bgImage = &AddImage(go, {.sprite = row._enoughBgSprite});

  GameObject& iconBg = MakeRect("IconBackground", go.transform(), {-350, 0}, {84, 84});
  row._enoughIconBgSprite = Tinted("Build/IconBgEnough", "Shape/Circle/96", kPalette.iconBackEnough);
  row._notEnoughIconBgSprite = Tinted("Build/IconBgShort", "Shape/Circle/96", kPalette.iconBackShort);
  row._iconBgImage = &AddImage(iconBg, {.sprite = row._enoughIconBgSprite});
  row._inventoryImg = &MakeImage("Icon", iconBg.transform(), {0, 0}, {60, 60}, {.preserveAspect = true});

  row._inventoryName =
      &MakeText("Name", go.transform(), {-160, 0}, {260, 80}, {.font = 36, .align = TextAnchor::MiddleLeft});
  row._inventoryCount = &MakeText("Count", go.transform(), {90, 0}, {220, 80}, {.font = 38});
  row._iconBlueColor = Color::White();  // currency icons are colour pictures: no tint
  row._enoughCoinTextColor = kPalette.enoughText;
  row._noCoinTextColor = kPalette.shortText;

  GameObject& tick = MakeRect("Tick", go.transform(), {245, 0}, {56, 56});
  row._rightTick = engine::SpriteGenerator::Get(icons::kTick);
  row._wrongTick = engine::SpriteGenerator::Get(icons::kCross);
  // A starting look only: the tick begins as the cross while both backgrounds begin as "enough",
  // so the row shows one consistent state only after the view has set them together.
  row._tickImg = &AddImage(tick, {.sprite = row._wrongTick});

  // The click is bound to this row's own view, so one handler serves all the rows and each button
  // acts for its own requirement.
  engine::ui::Button& goButton =
      MakeButton("GoButton", go.transform(), {345, 0}, {120, 76},
                 {.label = "GO", .font = 36, .onClick = Call(row, &SingleRequirementUIView::OnGoButton)});
  row._goBtn = &goButton.gameObject();
  // The row keeps a handle to the whole screen, not just to the card that holds it.
  row.buildBuildingsView = screen;
  return row;
}

// Builds the card over the full 920 × 1300 panel. Positions count from the centre with y growing
// upwards, so the card runs from 650 at the top to -650 at the bottom, from the name at 470 down
// to the build button at -570.
NewBuildingUIView& MakeCard(engine::Transform& panel, const engine::Handle<BuildBuildingsView>& screen) {
  GameObject& go = MakeRect("NewBuildingUIView", panel, {0, 0}, {920, 1300}, false);
  auto& card = go.AddComponent<NewBuildingUIView>();
  engine::Transform& t = go.transform();
  card.buildingNameText = &MakeText("Name", t, {0, 470}, {760, 90}, {.font = 56});
  card.buildingImage = &MakeImage("Picture", t, {0, 270}, {280, 280}, {.preserveAspect = true});
  card.buildingDetailText =
      &MakeText("Description", t, {0, 70}, {820, 120}, {.font = 34, .color = kPalette.ink.WithAlpha(0.8f)});

  // The card gets this group twice: as the object that holds the whole line, and as the view that
  // reaches its icon and text. No picture is set on the icon here.
  GameObject& population = MakeRect("Population", t, {0, -45}, {520, 80}, false);
  auto& populationView = population.AddComponent<UIImageTextView>();
  populationView.viewImage = &MakeImage("Icon", population.transform(), {-150, 0}, {64, 64}, {});
  populationView.viewText =
      &MakeText("Text", population.transform(), {40, 0}, {300, 76}, {.font = 44, .align = TextAnchor::MiddleLeft});
  card.populationView = &population;
  card.populationCount = &populationView;
  card.populationColor = kPalette.enoughText;

  // Rows are centred on -150, -268 and -386. A fourth would be centred on -504, on top of the
  // price at -470, so raising kCount also means moving what lies below.
  for (int i = 0; i < CostRows::kCount; ++i)
    card.singleRequirementUIViews.emplace_back(&MakeRequirementRow(t, i, -150 - CostRows::kStep * i, screen));

  card._enoughCoinTextColor = kPalette.enoughText;
  card._noCoinTextColor = kPalette.shortText;
  GameObject& price = MakeRect("Price", t, {0, -470}, {520, 70});
  MakeImage("CoinIcon", price.transform(), {-90, 0}, {60, 60}, {.sprite = icons::kCoin});
  card._BuildingUpgradeCost =
      &MakeText("Amount", price.transform(), {50, 0}, {220, 70}, {.font = 46, .align = TextAnchor::MiddleLeft});

  // Green and grey are baked into two sprites and the button's face stays white, so swapping the
  // sprite is enough to change the colour.
  card._greenBtn = Tinted("Build/ButtonGreen", "Panel/Rounded/28", kPalette.buildGreen);
  card._greyBtn = Tinted("Build/ButtonGrey", "Panel/Rounded/28", kPalette.disabled);
  engine::ui::Button& build = MakeButton("BuildButton", t, {0, -570}, {480, 120},
                                         {.label = "BUILD",
                                          .font = 54,
                                          .face = Color::White(),
                                          .onClick = Call(card, &NewBuildingUIView::OnButtonClick_Build)});
  // MakeButton returns the button alone, so its image is looked up on the same object. The next
  // line uses the result unchecked and relies on that image being there.
  card._buildBtnImg = build.gameObject().GetComponent<engine::ui::Image>();
  // Only the look starts grey; the click handler is already wired.
  card._buildBtnImg.Get()->SetSprite(card._greyBtn);
  card.buildBuildingsView = screen;
  return card;
}

}  // namespace

BuildBuildingsView& BuildBuildBuildingsView(engine::Transform& canvas) {
  // A tap on the backdrop beside the panel closes the screen too.
  auto [view, panel, frame] =
      MakePopup<BuildBuildingsView>("BuildBuildingsView", canvas, {.panelSize = {920, 1300}, .backdropButton = true});
  // One handle to the screen goes to the card, which passes it on to its three rows.
  engine::Handle<BuildBuildingsView> handle(&view);
  // The frame's backdrop is used without a check, so the backdropButton option above has to stay
  // on.
  frame.backdrop->onClick.Add(frame.backdrop, Call(view, &BuildBuildingsView::OnBackgroundClick));

  engine::Transform& t = panel.transform();
  view.newBuildingUIView = &MakeCard(t, handle);
  // The message shares the card's centre and would overlap it if both were showing, so the view is
  // given both objects.
  GameObject& message = MakeRect("NoInstallableBuildingMessage", t, {0, 0}, {800, 400}, false);
  MakeText("Text", message.transform(), {0, 0}, {800, 400},
           {.text = "Every building this plot can hold already stands in your town.", .font = 46});
  view.noInstallableBuildingMsgParent = &message;
  // Hide belongs to BaseView, so the template argument names that class and the view converts to
  // it. Handlers declared by the view itself need no such argument.
  MakeCloseButton(panel, Call<BaseView>(view, &BaseView::Hide), {.size = 100, .font = 50});
  return view;
}

BuildingInstallView& BuildBuildingInstallView(engine::Transform& canvas) {
  auto [view, panel, frame] =
      MakePopup<BuildingInstallView>("BuildingInstallView", canvas, {.panelSize = {860, 720}, .backdropButton = true});
  engine::Transform& t = panel.transform();
  MakeText("Title", t, {0, 250}, {700, 90}, {.text = "Under construction", .font = 54});
  MakeText("Caption", t, {0, 150}, {700, 60}, {.text = "Time left", .font = 36, .color = kPalette.ink.WithAlpha(0.7f)});
  // Title and caption are fixed, so the timer is the only text handed to the view; "0s" stands
  // there until the view writes to it.
  view._timerText = &MakeText("Timer", t, {0, 50}, {700, 120}, {.text = "0s", .font = 84});
  // Two buttons 340 wide with centres 380 apart leave a gap of 40 and take 720 of the panel's 860
  // units.
  MakeButtonRow(
      t, {0, -180}, {340, 130}, 380,
      {{"AdButton", {.label = "Watch ad: -15m", .font = 36, .onClick = Call(view, &BuildingInstallView::OnAdButton)}},
       {"GemButton",
        {.label = "Gems: -15m",
         .font = 36,
         .face = kPalette.gemButton,
         .onClick = Call(view, &BuildingInstallView::OnGemButton)}}});
  MakeCloseButton(panel, Call<BaseView>(view, &BaseView::Hide), {.size = 100, .font = 50});
  return view;
}

// Nothing looks for earlier screens: a second call on the same canvas adds a second pair, and each
// type would no longer be unique under it.
TownBuildScreenViews BuildTownBuildScreensViews(engine::Transform& canvas) {
  TownBuildScreenViews views;
  views.buildBuildingsView = &BuildBuildBuildingsView(canvas);
  views.buildingInstallView = &BuildBuildingInstallView(canvas);
  return views;
}

// Dropping the result destroys nothing, since the struct holds plain pointers to views that live
// on objects under the canvas.
void BuildTownBuildScreens(engine::Transform& canvas) { BuildTownBuildScreensViews(canvas); }

}  // namespace game
