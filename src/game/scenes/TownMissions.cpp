// Builder of the town's missions.
#include "game/scenes/TownMissions.h"

#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/IdleCurrencyCollectViewOpener.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/progression/GameProgressionServices.h"
#include "game/progression/missions/MissionBar.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionClaimViewOpener.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIItem.h"
#include "game/progression/missions/MissionView.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/TownHud.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

// MakeMissionRow places its children by offsets from the row's centre, partly derived from this
// width: the icon's x is -820 / 2 + 90 = -320. Text, bar and button offsets are plain numbers, so
// a new width moves the icon and its disc but nothing else.
constexpr float kRowWidth = 820;
constexpr float kRowHeight = 250;

/// A mission row; `withButtons` adds the Go and claim buttons (the list's rows have them, the claim
/// popup's row shows only the mission).
MissionUIItem& MakeMissionRow(const std::string& name, engine::Transform& parent, glm::vec2 position,
                              bool withButtons) {
  GameObject& go = MakeRect(name, parent, position, {kRowWidth, kRowHeight});
  AddImage(go, {.color = kPalette.missionRow, .sprite = "Panel/Rounded/28"});
  auto& row = go.AddComponent<MissionUIItem>();
  engine::Transform& t = go.transform();

  // A dark disc behind the icon: the collect kinds draw their icon white.
  MakeImage("IconBack", t, {-kRowWidth / 2 + 90, 10}, {150, 150},
            {.color = kPalette.ink.WithAlpha(0.85f), .sprite = "Shape/Circle/128"});
  auto& iconImage = MakeImage("Icon", t, {-kRowWidth / 2 + 90, 10}, {130, 130}, {});
  row.missionIcon = &iconImage;
  // White is the neutral tint: it multiplies to the sprite's own colours, so a picture icon keeps
  // them.
  row.blueIconColor = Color::White();  // mission icons are colour pictures: no tint
  GameObject& done = MakeRect("CompletedIcon", iconImage.transform(), {45, -45}, {60, 60}, false);
  AddImage(done, {.sprite = icons::kTick});
  row.completedIcon = &done;

  // Long titles shrink to one line instead of losing their end.
  row.missionNameText = &MakeText("Name", t, {40, 70}, {560, 70}, {.align = TextAnchor::MiddleLeft, .shrinkTo = 26});
  row._progressBar = &MakeBar("ProgressTrack", "ProgressFill", t, {-30, 0}, {.trackSize = {420, 30}});
  // Counts keep every digit: a long one shrinks.
  row._progressText = &MakeText("ProgressText", t, {250, 0}, {160, 50}, {.font = 34, .shrinkTo = 22, .overflow = true});

  // Icon and amount hang from one Reward rectangle, which also carries the UIImageTextView. The
  // row therefore needs only that one handle to reach both, and moving the rectangle moves the
  // pair.
  GameObject& reward = MakeRect("Reward", t, {-60, -70}, {300, 64});
  auto& rewardImage = MakeImage("Icon", reward.transform(), {-118, 0}, {56, 56}, {});
  auto& rewardText =
      MakeText("Text", reward.transform(), {36, 0}, {220, 64}, {.font = 38, .align = TextAnchor::MiddleLeft});
  auto& rewardView = reward.AddComponent<UIImageTextView>();
  rewardView.viewImage = &rewardImage;
  rewardView.viewText = &rewardText;
  row.rewardUIImageTextView = &rewardView;

  // Without buttons both handles of the row keep their default value, so code that uses goButton
  // or claimButton has to allow for a row that has neither.
  if (withButtons) {
    row.goButton = &MakeButton("GoButton", t, {300, -70}, {170, 84},
                               {.label = "Go", .font = 40, .onClick = Call(row, &MissionUIItem::OnGoButtonClicked)});
    row.claimButton = &MakeButton("ClaimButton", t, {300, -70}, {170, 84},
                                  {.label = "Claim",
                                   .font = 40,
                                   .face = kPalette.claim,
                                   .onClick = Call(row, &MissionUIItem::OnClaimButtonClicked)});
    // Both buttons occupy the same rectangle at (300, -70), so at most one should be active at a
    // time. The row starts with Go showing and Claim off.
    row.claimButton.Get()->gameObject().SetActive(false);
  }
  return row;
}

// Builds the popup with three reusable rows. Their y positions are 280, 0 and -280: a step of 280
// against a row height of 250 leaves a gap of 30. The rows enter missionUIItems from top to
// bottom, so an index in that list is also a place on the panel. A fourth row would land at -560
// and no longer fit the 1160 high panel.
MissionView& BuildMissionView(engine::Transform& canvas) {
  auto [view, panel, frame] =
      MakePopup<MissionView>("MissionView", canvas, {.panelSize = {920, 1160}, .title = "Missions"});
  engine::Transform& p = panel.transform();
  for (int i = 0; i < 3; ++i)
    view.missionUIItems.emplace_back(&MakeMissionRow("MissionRow" + std::to_string(i), p, {0, 280 - i * 280.0f}, true));
  // The message is centred on the panel, in the same place as the middle row, so it is meant for
  // the state in which the rows are not shown.
  GameObject& message = MakeRect("AllMissionsCompleted", p, {0, 0}, {800, 200}, false);
  MakeText("Text", message.transform(), {0, 0}, {800, 200},
           {.text = "All missions completed!\nMore are on the way.", .font = 44});
  view._allMissionCompletedMsg = &message;
  // Hide is named through BaseView, so the template argument is given explicitly to bind the view
  // as that base.
  MakeCloseButton(panel, Call<BaseView>(view, &BaseView::Hide));
  return view;
}

// Builds the popup around a single row without buttons. The claim goes through the view's own
// OnButtonClick_Claim here, not through the row's OnClaimButtonClicked as in the mission list.
MissionClaimView& BuildMissionClaimView(engine::Transform& canvas) {
  auto [view, panel, frame] =
      MakePopup<MissionClaimView>("MissionClaimView", canvas, {.panelSize = {900, 760}, .title = "Mission complete!"});
  // Closing without claiming would leave the reward unpaid; only the claim button closes it.
  view.enableBackButton = false;
  engine::Transform& p = panel.transform();
  view.missionUIItem = &MakeMissionRow("MissionRow", p, {0, 60}, false);
  MakeButton("ClaimButton", p, {0, -250}, {420, 120},
             {.label = "Claim",
              .font = 54,
              .face = kPalette.claim,
              .onClick = Call(view, &MissionClaimView::OnButtonClick_Claim)});
  return view;
}

// Turns the place that the main view already holds into the bar: the image and the MissionBar
// component go onto the passed object itself, and only the contents are new children. It should
// run once for each place, since a second call would add the components and children again.
MissionBar& BuildMissionBar(engine::Transform& barObject) {
  GameObject& go = barObject.gameObject();
  AddImage(go, {.color = kPalette.darkBand, .sprite = "Panel/Rounded/36", .raycast = true});
  auto& bar = go.AddComponent<MissionBar>();
  engine::Transform& t = go.transform();
  bar.missionIconImage = &MakeImage("Icon", t, {-380, 0}, {90, 90}, {});
  bar.missionNameText =
      &MakeText("Name", t, {-40, 18}, {560, 56},
                {.font = 36, .color = kPalette.warmWhite, .align = TextAnchor::MiddleLeft, .shrinkTo = 24});
  bar.missionProgressText =
      &MakeText("Progress", t, {-40, -30}, {560, 44},
                {.font = 30, .color = kPalette.warmWhite.WithAlpha(0.85f), .align = TextAnchor::MiddleLeft});
  GameObject& sign = MakeRect("CompletedSign", t, {250, 0}, {70, 70}, false);
  AddImage(sign, {.sprite = icons::kTick});
  bar._completedSign = &sign;
  MakeButton("GoButton", t, {360, 0}, {150, 84},
             {.label = "Go", .font = 40, .onClick = Call(bar, &MissionBar::OnGoButtonClicked)});
  return bar;
}

}  // namespace

// Expects the heads-up display to be built already, because the bar and the claim link attach to
// objects found through `hud`. A missing main view or chain only skips its own part. In the
// result, missionBar stays empty when there is no main view or no bar place.
TownMissions BuildTownMissions(engine::Transform& screens, const TownHud& hud, engine::Transform& managerParent,
                               std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  GameProgressionServices::InstallIfAbsent();
  TownMissions made;

  // The object stays inactive while it is put together, so the manager has its missionData before
  // it can wake.
  GameObject& managerObject = GameObject::CreateInactive("MissionManager", &managerParent);
  // The place in `order` matters, so the caller decides when missions start by when it calls this
  // function.
  order.emplace_back(&managerObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
  auto& manager = managerObject.AddComponent<MissionManager>();
  manager.missionData = MissionManager::LoadMissionData();
  made.manager = &manager;

  made.missionView = &BuildMissionView(screens);
  made.claimView = &BuildMissionClaimView(screens);

  if (MainView* mainView = hud.mainView.Get()) {
    // The main view is given the type of the mission list, not a pointer to it. The list must
    // therefore also be registered among the town's views for the button to find it.
    mainView->missionViewType = std::type_index(typeid(MissionView));
    if (engine::Transform* barObject = mainView->_missionBar.Get()) made.missionBar = &BuildMissionBar(*barObject);
  } else {
    engine::Log::Warning("BuildTownMissions: no main view; the town has no mission bar");
  }

  if (AutoOpenPopupHandler* chain = hud.autoOpenPopupHandler.Get()) {
    auto& opener =
        GameObject::Create("MissionClaimViewOpener", &chain->transform()).AddComponent<MissionClaimViewOpener>();
    // A reference to the chain's own list, so the insertion below changes the chain directly.
    auto& checkers = chain->autoOpenPopupCheckers;
    // Claims are offered right after the earnings-while-away dialog, before the screens reopen.
    auto position = checkers.begin();
    // Only the first checker is examined. A chain of earnings, screens becomes earnings, claim,
    // screens; a chain without the earnings link in front gets the claim first, and an empty chain
    // gets it as its sole entry. The earnings link must therefore already be in place when this
    // runs.
    if (position != checkers.end() && dynamic_cast<IdleCurrencyCollectViewOpener*>(position->Get())) ++position;
    checkers.insert(position, engine::Handle<BaseAutoOpenPopupChecker>(&opener));
  }
  return made;
}

}  // namespace game
