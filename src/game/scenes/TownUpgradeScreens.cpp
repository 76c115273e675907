/*
 * Assembles the building-upgrade popup and its two list-item templates in code, then stores
 * pointers to the made widgets in the fields of `BuildingsUpgradeView`, which works the screen
 * from there. `BuildTownUpgradeScreens` registers the templates first, since the view's prefab
 * fields are fetched by the same paths, then fills the popup's panel band by band. The small
 * builders above it make the pieces that repeat: icon-and-text rows, list items, badges and
 * scrolling lists. Positions are offsets from the parent's centre with y upwards, so moving a pane
 * moves its whole content. Taps come back through `onClick` into methods of the view or the tile.
 */
#include "game/scenes/TownUpgradeScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "game/foundation/services/ButtonClickSound.h"
#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/screens/BuildingsUpgradeView.h"
#include "game/town/screens/SingleBuildingResourceUsageView.h"
#include "game/town/screens/SingleUpgradeUIView.h"

namespace game {
namespace {

using namespace scene_ui;

// Tile geometry, canvas units: tiles sit side by side in a horizontally scrolling row.
constexpr glm::vec2 kTileSize{200, 230};
// Tiles repeat every 220 units, so the 980 wide list shows four whole tiles and 100 units of a
// fifth, a hint that the row scrolls.
constexpr float kTileSpacing = 20;
// Panel of the screen: the lower 1500 units of the 1920 high reference.
constexpr glm::vec2 kPanelSize{1040, 1500};
// Length and height of the fill at full progress. The track is 12 larger both ways (532 by 48),
// which the bar's inset of 6 on each side takes up again.
constexpr float kBarLength = 520;
constexpr float kBarHeight = 36;

// Makes an icon with a text to its right, hidden unless `active` is passed. The offsets keep a gap
// of 12 at any width: for 240 the icon covers -116 to -60 and the text -48 to 120, the row's right
// edge. The smallest font is an integer division, so 40 may shrink to 26 and 34 to 22.
UIImageTextView& MakeImageTextRow(const std::string& name, engine::Transform& parent, glm::vec2 position, float width,
                                  int fontSize = 40, bool active = false) {
  GameObject& go = MakeRect(name, parent, position, {width, 64}, active);
  auto& image = MakeImage("Icon", go.transform(), {-width / 2 + 32, 0}, {56, 56}, {});
  // Amounts grow with the levels: shrink a long one rather than cut it.
  auto& text =
      MakeText("Text", go.transform(), {36, 0}, {width - 72, 64},
               {.font = fontSize, .align = TextAnchor::MiddleLeft, .shrinkTo = fontSize * 2 / 3, .overflow = true});
  auto& row = go.AddComponent<UIImageTextView>();
  row.viewImage = &image;
  row.viewText = &text;
  return row;
}

/// Asks the layout group over `go` for `size`.
void PreferSize(GameObject& go, glm::vec2 size) {
  auto& layout = go.AddComponent<engine::ui::LayoutElement>();
  layout.SetPreferredWidth(size.x);
  layout.SetPreferredHeight(size.y);
}

/// An item of a list: a rectangle of `size`, which the list's layout keeps.
GameObject& MakeListItem(const std::string& name, engine::Transform* parent, glm::vec2 size) {
  GameObject& go = GameObject::Create<RectTransform>(name, parent);
  Rect(go).SetSizeDelta(size);
  // The size is given twice, as the rectangle's own and as the layout preference, so the item
  // measures the same whether the group reads one or the other.
  PreferSize(go, size);
  return go;
}

/// A hidden badge on the tile's top-right corner, whose image the tile switches between two sprites.
engine::ui::Image& MakeCornerBadge(const std::string& name, GameObject& tile) {
  // The badge covers x 44 to 96 and y 59 to 111 on a tile whose corner is at (100, 115), so it
  // stays 4 units inside both edges. It starts without a sprite, which the tile has to set.
  return AddImage(MakeRect(name, tile.transform(), {70, 85}, {52, 52}, false), ImageStyle{});
}

// Builds one tile of the track row. Children made later draw over earlier ones, so the order here
// is also the stacking order: selection frame, icon, badges, level plate.
GameObject& BuildTile(engine::Transform* parent) {
  GameObject& go = MakeListItem("SingleUpgradeUIView", parent, kTileSize);
  // The kit's images ignore taps by default. The background has to accept them, or the button on
  // this object would have nothing to be hit on.
  auto& bg = AddImage(go, {.sprite = "Panel/Rounded/24", .raycast = true});
  auto& tile = go.AddComponent<SingleUpgradeUIView>();
  tile.bgImage = &bg;
  tile.notInstalledSprite = engine::SpriteGenerator::Get("Panel/Outline/24");
  tile.notSelectedSprite = engine::SpriteGenerator::Get("Panel/Rounded/24");

  // The frame is 212 by 242, so it stands out 6 units on each side of the tile. The list around
  // the tiles must leave at least that much room above and below.
  auto& selection = MakeImage("Selection", go.transform(), {0, 0}, kTileSize + glm::vec2(12),
                              {.color = kPalette.accent, .sprite = "Panel/Outline/28"});
  tile.selectionTransform = &selection.gameObject();

  tile.upgradeIcon = &MakeImage("Icon", go.transform(), {0, 20}, {130, 130}, {});

  tile.newInstallIcon = &MakeCornerBadge("NewInstall", go);
  tile.newInstallSignTransform = &tile.newInstallIcon->gameObject();
  tile.orangeIcon = engine::SpriteGenerator::Get(icons::kNewInstall);
  tile.greyIcon = engine::SpriteGenerator::Get(icons::kNewInstallGrey);

  // Shares its corner with the NewInstall badge and is drawn over it, so the two are alternatives:
  // showing both would hide the first.
  tile.upgradableBase = &MakeCornerBadge("Upgradable", go);
  tile.upgradableTransform = &tile.upgradableBase->gameObject();
  tile.greenBase = engine::SpriteGenerator::Get(icons::kUpgrade);
  tile.greyBase = engine::SpriteGenerator::Get(icons::kUpgradeGrey);

  // The level plate covers y -107 to -57, between the icon's lower edge at -45 and the tile's at
  // -115. It starts hidden, and the text inside it appears and disappears with it.
  GameObject& installed = MakeRect("Installed", go.transform(), {0, -82}, {150, 50}, false);
  AddImage(installed, {.color = kPalette.ink, .sprite = "Panel/Rounded/20"});
  tile.FullyupgradeTransform = &installed;
  tile.upgradeLevelText.emplace_back(&MakeText("Level", installed.transform(), {0, 0}, {150, 50},
                                               {.text = "0", .font = 34, .color = kPalette.warmWhite}));

  auto& button = go.AddComponent<engine::ui::Button>();
  tile.tapButton = &button;
  // Button and tile are components of the same object, so the listener and the tile it calls go
  // away together.
  button.onClick.Add(&button, Call(tile, &SingleUpgradeUIView::OnButtonClick_Tap));
  return go;
}

// Builds one line of the usage lists. From the left: icon -430 to -330, the two texts -290 to 170,
// amount 180 to 420, within a half width of 450. The name and the resource meet at y -3 without
// overlapping, so a taller font box for one needs room from the other.
GameObject& BuildUsageRow(engine::Transform* parent) {
  constexpr glm::vec2 kRowSize{900, 120};
  GameObject& go = MakeListItem("SingleBuildingResourceUsageView", parent, kRowSize);
  AddImage(go, {.color = kPalette.card, .sprite = "Panel/Rounded/24"});
  auto& iconImage = MakeImage("BuildingIcon", go.transform(), {-kRowSize.x / 2 + 70, 0}, {100, 100}, {});
  auto& row = go.AddComponent<SingleBuildingResourceUsageView>();
  row._buildingIcon = &iconImage;
  row._buidingName = &MakeText("BuildingName", go.transform(), {-60, 25}, {460, 56}, {.align = TextAnchor::MiddleLeft});
  row._resourceName = &MakeText("ResourceName", go.transform(), {-60, -28}, {460, 50},
                                {.font = 32, .color = kPalette.ink.WithAlpha(0.75f), .align = TextAnchor::MiddleLeft});
  // Passed as active, unlike the perk, cost and generation rows, so the amount shows along with
  // its line.
  row._imageTextView = &MakeImageTextRow("Amount", go.transform(), {300, 0}, 240, 40, true);
  return go;
}

/// Lays `go`'s children out in a line (`Line` is the horizontal or the vertical layout group),
/// `spacing` apart and gathered at `alignment`, without stretching their widths.
template <class Line>
Line& AddLine(GameObject& go, float spacing, TextAnchor alignment) {
  auto& line = go.AddComponent<Line>();
  line.SetSpacing(spacing);
  line.SetChildAlignment(alignment);
  // With expansion on, the group would share spare width out among the children and `alignment`
  // would have nothing left to place. Expansion of heights is untouched here; a caller that wants
  // it off does so on the returned group.
  line.SetChildForceExpandWidth(false);
  return line;
}

/// A list scrolling along the axis of `Line` whose content grows with its items, laid `spacing`
/// apart from its start: a column from the top, a row from the left.
template <class Line>
engine::ui::ScrollRect& MakeScrollList(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                       glm::vec2 size, float spacing) {
  // Any `Line` other than the horizontal group is treated as a column.
  constexpr bool kRow = std::is_same_v<Line, engine::ui::HorizontalLayoutGroup>;
  GameObject& go = MakeRect(name, parent, position, size);
  // Clips the items to the list's rectangle; without it, those scrolled out would be drawn over
  // the neighbouring bands.
  go.AddComponent<engine::ui::RectMask2D>();
  GameObject& content = MakeRect("Content", go.transform(), {0, 0}, size);
  const glm::vec2 start = kRow ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
  // Anchored and pivoted at its start, the content grows only towards its far end. With a centred
  // pivot, one more tile of 220 would push the first one 110 units out to the left.
  RectTransform& contentRect = Pin(content, start, start);
  AddLine<Line>(content, spacing, kRow ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter)
      .SetChildForceExpandHeight(false);
  // Fits only the scrolling axis, and the other keeps `size`. Six tiles make the content 6 * 200 +
  // 5 * 20 = 1300 wide, which leaves 320 to scroll in a 980 wide list.
  auto& fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
  constexpr auto kGrow = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  if constexpr (kRow) {
    fitter.SetHorizontalFit(kGrow);
  } else {
    fitter.SetVerticalFit(kGrow);
  }
  auto& scroll = go.AddComponent<engine::ui::ScrollRect>();
  scroll.SetContent(&contentRect);
  // Only the list's own axis scrolls.
  if constexpr (kRow) {
    scroll.SetVertical(false);
  } else {
    scroll.SetHorizontal(false);
  }
  return scroll;
}

}  // namespace

void BuildTownUpgradeScreens(engine::Transform& canvas) {
  // Has to come before the `Templates::Get` calls below, which look these paths up.
  engine::Templates::Register(kSingleUpgradeUIViewTemplatePath,
                              [](engine::Transform* parent) -> GameObject& { return BuildTile(parent); });
  engine::Templates::Register(kSingleBuildingResourceUsageViewTemplatePath,
                              [](engine::Transform* parent) -> GameObject& { return BuildUsageRow(parent); });

  // On the 1920 high reference the panel covers y -940 to 560, which leaves 20 units below it and
  // room for the counters above. `panel` holds the bands, while `frame.root` is the object around
  // it that also carries the mission bar.
  auto [view, panel, frame] = MakePopup<BuildingsUpgradeView>("BuildingsUpgradeView", canvas,
                                                              {.panelSize = kPanelSize, .panelPosition = {0, -190}});
  GameObject& go = *frame.root;
  // The tab buttons capture this handle rather than a reference: once the view is gone `Get` gives
  // null and a tap does nothing.
  engine::Handle<BuildingsUpgradeView> self(&view);
  view.enableBackButton = true;
  view.singleBuildingUpgradeUIViewPrefab = engine::Templates::Get(kSingleUpgradeUIViewTemplatePath);
  view.singleBuildingResourceUsageViewPrefab = engine::Templates::Get(kSingleBuildingResourceUsageViewTemplatePath);
  engine::Transform& p = panel.transform();

  // The screen is a column of bands, top to bottom, none overlapping: title, tabs, tiles, the
  // selected track (picture, name, perks and costs), UPGRADE, the building's progress, the
  // shortage alert, the reservoir's capacity warning, the generation row and PLAY.
  view.buildingNameHeader = &MakeText("BuildingName", p, {-20, 690}, {760, 90}, {.font = 60, .shrinkTo = 40});
  MakeCloseButton(panel, Call(view, &BuildingsUpgradeView::OnClose), {.face = kPalette.alert, .inset = {65, 60}});

  // Tabs: upgrades, then the usage lists of houses and of shops (resource buildings only).
  const char* tabNames[] = {"UPGRADES", "HOUSES", "SHOPS"};
  // Tabs are centred at -330, 0 and 330 with gaps of 20. The index is captured by value, because
  // the listener runs long after the loop has ended.
  for (int i = 0; i < 3; ++i) {
    auto& tab = MakeButton(std::string("Tab") + std::to_string(i), p, {-330.0f + 330.0f * i, 590}, {310, 80},
                           {.label = tabNames[i],
                            .font = 36,
                            .face = kPalette.card,
                            .ink = kPalette.ink,
                            .sprite = "Panel/Rounded/24",
                            .clickSound = false,
                            .onClick = [self, i] {
                              if (BuildingsUpgradeView* v = self.Get()) v->OnTabSelected(i);
                            }});
    auto& selected = MakeImage("Selected", tab.transform(), {0, -36}, {280, 8}, {.color = kPalette.accent});
    view.selectedTabs.emplace_back(&selected.gameObject());
    // Skips UPGRADES, so entry 0 of `usageTabButtons` is HOUSES and entry 1 is SHOPS, one less
    // than the tab index. `selectedTabs` does follow the tab index.
    if (i > 0) view.usageTabButtons.emplace_back(&tab.gameObject());
  }

  // Pane 0: the tracks and the selected track's details.
  GameObject& upgradesPane = MakeRect("UpgradesPane", p, {0, -90}, {kPanelSize.x, 1200});
  view.subViews.emplace_back(&upgradesPane);
  engine::Transform& u = upgradesPane.transform();

  // The extra 20 of height leaves 10 above and below the tiles, enough for the selection frame's 6
  // to escape the mask.
  auto& tiles =
      MakeScrollList<engine::ui::HorizontalLayoutGroup>("Tiles", u, {0, 500}, {980, kTileSize.y + 20}, kTileSpacing);
  view.upgradesViewRect = &tiles;
  view.upgradesViewContent = tiles.content();

  GameObject& trackImage = MakeRect("TrackImage", u, {-380, 260}, {160, 160});
  view.buildingUpgradeImage = &trackImage.AddComponent<engine::ui::Image>();
  view.buildingUpgradeNameText =
      &MakeText("TrackName", u, {110, 315}, {700, 60}, {.font = 48, .align = TextAnchor::MiddleLeft});
  view.buildingUpgradeLevelText =
      &MakeText("TrackLevel", u, {110, 260}, {700, 50},
                {.font = 38, .color = kPalette.accentButton, .align = TextAnchor::MiddleLeft});
  view.buildingUpgradeDescriptionNameText =
      &MakeText("TrackDescription", u, {110, 195}, {700, 76},
                {.font = 30, .color = kPalette.ink.WithAlpha(0.8f), .align = TextAnchor::UpperLeft});

  // Four hidden perk slots at y 110, 48, -14 and -76. The last ends at -108, only 12 above the
  // UPGRADE button, so a fifth would not fit.
  for (int i = 0; i < 4; ++i)
    view.upgradePerksUITextViews.emplace_back(
        &MakeImageTextRow("Perk" + std::to_string(i), u, {-230, 110.0f - 62.0f * i}, 440));
  // Three hidden cost slots level with the first three perks. Perks end at x -10 and costs begin
  // at 80, so the columns stay apart.
  for (int i = 0; i < 3; ++i)
    view.upgradeCostUITextViews.emplace_back(
        &MakeImageTextRow("Cost" + std::to_string(i), u, {270, 110.0f - 62.0f * i}, 380));

  // The face is white because the colour is already in the tinted sprites; another face colour
  // would tint them a second time.
  auto& upgrade = MakeButton("UpgradeButton", u, {0, -180}, {480, 120},
                             {.label = "UPGRADE",
                              .face = Color::White(),
                              .onClick = Call(view, &BuildingsUpgradeView::OnButtonClick_UpgradeBuilding)});
  view.upgradeButton = &upgrade;
  view._upgradeBtnImg = upgrade.gameObject().GetComponent<engine::ui::Image>();
  view._greenBtnBase = Tinted("Upgrade/ButtonGreen", "Panel/Rounded/28", kPalette.actionGreen);
  view._greyBtnBase = Tinted("Upgrade/ButtonGrey", "Panel/Rounded/28", kPalette.actionGrey);
  // Starts grey, so the button does not look available before the view has picked a sprite.
  view._upgradeBtnImg.Get()->SetSprite(view._greyBtnBase);
  // Lies exactly over UPGRADE with the same size, so the view has to show one or the other.
  view.nextButton =
      &MakeButton("NextButton", u, {0, -180}, {480, 120},
                  {.label = "NEXT", .onClick = Call(view, &BuildingsUpgradeView::OnButtonClick_NextUpgrade)});

  // Shortage alert with its collect button, and the reservoir's capacity warning, each its own band.
  GameObject& alert = MakeRect("AlertInfo", u, {0, -380}, {940, 100}, false);
  AddImage(alert, {.color = kPalette.alert.WithAlpha(0.15f), .sprite = "Panel/Rounded/24", .raycast = true});
  GameObject& resource = MakeRect("ResourceImage", alert.transform(), {-415, 0}, {76, 76});
  view.resourceImg = &resource.AddComponent<engine::ui::Image>();
  view.alertInfoText =
      &MakeText("AlertText", alert.transform(), {-95, 0}, {540, 90},
                {.font = 36, .color = kPalette.alertInk, .align = TextAnchor::MiddleLeft, .shrinkTo = 26});
  auto& collect = MakeButton("CollectButton", alert.transform(), {340, 0}, {230, 80},
                             {.label = "COLLECT",
                              .font = 36,
                              .face = Color::White(),
                              .onClick = Call(view, &BuildingsUpgradeView::OnButtonClick_MiniGamePlayView)});
  // The view keeps the button's image, not the button, since swapping the green and grey sprites
  // is done on the image.
  view.collectBtn = collect.gameObject().GetComponent<engine::ui::Image>();
  view._greenCollectBtn = Tinted("Upgrade/ButtonGreen", "Panel/Rounded/28", kPalette.actionGreen);
  view._greyCollectBtn = Tinted("Upgrade/ButtonGrey", "Panel/Rounded/28", kPalette.actionGrey);
  view.collectBtn.Get()->SetSprite(view._greenCollectBtn);
  view.alertInfo = &alert;
  GameObject& capacity = MakeRect("NotEnoughCapacityAlert", u, {0, -460}, {940, 56}, false);
  MakeText("Text", capacity.transform(), {0, 0}, {940, 56},
           {.text = "WATER CAPACITY TOO LOW: UPGRADE THE RESERVOIR",
            .font = 30,
            .color = kPalette.alertInk,
            .shrinkTo = 22});
  view.notEnoughtCapacityAlert = &capacity;

  // Pane 1 and 2: the usage lists share one scroll area.
  GameObject& usagePane = MakeRect("UsagePane", p, {0, -90}, {kPanelSize.x, 1200}, false);
  view.resourceViewRect =
      &MakeScrollList<engine::ui::VerticalLayoutGroup>("UsageList", usagePane.transform(), {0, 100}, {940, 900}, 16);
  // Added twice so that `subViews` can be indexed by tab: 0 is the upgrades pane, 1 and 2 are this
  // one. Hiding entry 2 therefore hides entry 1 too.
  view.subViews.emplace_back(&usagePane);
  view.subViews.emplace_back(&usagePane);

  // Progress of the whole building (tab 0 only).
  GameObject& progress = MakeRect("UpgradeProgress", p, {0, -375}, {940, 70});
  view.upgradeProgressView = &progress;
  view.buildingUpgradeProgress = &MakeText("ProgressText", progress.transform(), {330, 0}, {240, 64}, {.font = 38});
  auto& bar = MakeBar("BarTrack", "BarFill", progress.transform(), {-120, 0},
                      {.trackSize = {kBarLength + 12, kBarHeight + 12},
                       .inset = 6,
                       .track = kPalette.ink.WithAlpha(0.25f),
                       .fill = kPalette.accent,
                       .trackSprite = "Bar/96x48",
                       .fillSprite = "Bar/64x36",
                       .startEmpty = false});
  view.progressFillBar = &bar;

  // What the building makes and uses: rows move between the common and the service pane.
  GameObject& common = MakeRect("CommonGeneration", p, {0, -615}, {940, 64});
  AddLine<engine::ui::HorizontalLayoutGroup>(common, 12, TextAnchor::MiddleCenter);
  view.commonBuildingGenerationView = &common;
  // Takes the same place as the common pane and starts hidden; only one of the two should be
  // visible. Rows go under its "Rows" child, which has the same kind of layout group, so a moved
  // row is placed there without new coordinates.
  GameObject& service = MakeRect("ServiceGeneration", p, {0, -615}, {940, 64}, false);
  GameObject& serviceRows = MakeRect("Rows", service.transform(), {0, 0}, {940, 64});
  AddLine<engine::ui::HorizontalLayoutGroup>(serviceRows, 12, TextAnchor::MiddleCenter);
  view.serviceBuildingGenerationView = &service;
  view.serviceBuildingGenerationViewParent = &serviceRows.transform();
  // Must stay in the order of `rowNames`: the loop pairs both by index, and
  // `generationInfoTextViews` gets the same order.
  engine::Handle<UIImageTextView>* rows[] = {&view.currencyTextView, &view.electricityTextView, &view.waterTextView,
                                             &view.attendeeTextView, &view.serveTimeTextView};
  const char* rowNames[] = {"Currency", "Electricity", "Water", "Attendees", "ServeTime"};
  for (int i = 0; i < 5; ++i) {
    // The position is left at zero because the layout group places the row. Four rows of 220 with
    // gaps of 12 take 916 of the 940 units, so at most four fit at once.
    UIImageTextView& r = MakeImageTextRow(rowNames[i], common.transform(), {0, 0}, 220, 34);
    PreferSize(r.gameObject(), {220, 64});
    *rows[i] = &r;
    view.generationInfoTextViews.emplace_back(&r);
  }
  view.waterCapacitySprite = engine::SpriteGenerator::Get(icons::kWater);
  view.iconBlueColor = Color::White();  // the water icon is a colour picture: no tint

  // The resource buildings' mini-game button.
  GameObject& play = MakeRect("MiniGamePlay", p, {0, -703}, {500, 88}, false);
  MakeButton("PlayButton", play.transform(), {0, 0}, {500, 88},
             {.label = "PLAY", .onClick = Call(view, &BuildingsUpgradeView::OnButtonClick_StartMiniGamePlay)});
  // Made after the button, so it is drawn on the button's left end. As a kit image it ignores
  // taps, which go on to PLAY.
  view.miniGameIcon = &MakeImage("Icon", play.transform(), {-190, 0}, {80, 80}, {});
  // The land-deed office's game is the mine; the reservoir and the generator swap in their own icon.
  view.miniGameIcon->SetSprite(engine::SpriteGenerator::Get(icons::kPickAxe));
  view.waterMiniGameIcon = engine::SpriteGenerator::Get(icons::kWater);
  view.electricityMiniGameIcon = engine::SpriteGenerator::Get(icons::kElectricity);
  view.miniGamePlayButtonView = &play;

  // Between the heads-up display's counters and the panel, covering neither.
  GameObject& missionBar = MakeRect("MissionBarParent", go.transform(), {0, 650}, {1000, 140});
  view._missionBarParent = &missionBar.transform();
}

}  // namespace game
