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
using engine::Color;
using engine::GameObject;
using engine::ui::TextAnchor;

constexpr Color kRowColor{1.0f, 0.92f, 0.82f};
constexpr Color kBarTrackColor{0.30f, 0.19f, 0.13f, 0.18f};
constexpr Color kProgressColor{0.45f, 0.75f, 0.40f};
constexpr Color kClaimColor{0.40f, 0.70f, 0.35f};
constexpr Color kMissionBarColor{0.22f, 0.13f, 0.08f, 0.82f};
constexpr float kRowWidth = 820;
constexpr float kRowHeight = 250;
constexpr float kProgressLength = 420;
constexpr float kProgressHeight = 30;

engine::ui::Image& AddImage(GameObject& go, Color color, const std::string& sprite = {}, bool sliced = true) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  if (!sprite.empty()) {
    image.SetSprite(engine::SpriteGenerator::Get(sprite));
    if (sliced) image.SetType(engine::ui::ImageType::Sliced);
  }
  return image;
}

template <class C>
std::function<void()> Call(C& component, void (C::*method)()) {
  engine::Handle<C> handle(&component);
  return [handle, method] {
    if (C* c = handle.Get()) (c->*method)();
  };
}

engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               const std::string& label, int fontSize, Color color, std::function<void()> onClick) {
  GameObject& go = MakeRect(name, parent, position, size);
  AddImage(go, color, "Panel/Rounded/28");
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickSound>();
  MakeText("Label", go.transform(), {0, 0}, size, label, fontSize, kWarmWhite);
  button.onClick.Add(&button, std::move(onClick));
  return button;
}

/// A progress bar: a track with a fill that grows from its left edge.
RectFillBar& MakeProgressBar(engine::Transform& parent, glm::vec2 position) {
  GameObject& track = MakeRect("ProgressTrack", parent, position, {kProgressLength, kProgressHeight});
  AddImage(track, kBarTrackColor, "Bar/96x32").SetRaycastTarget(false);
  GameObject& fill = MakeRect("ProgressFill", track.transform(), {0, 0}, {kProgressLength, kProgressHeight});
  auto& rect = Rect(fill);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  AddImage(fill, kProgressColor, "Bar/96x32").SetRaycastTarget(false);
  auto& bar = fill.AddComponent<RectFillBar>();
  bar.rectTransform = &rect;
  bar.width = kProgressLength;
  bar.height = kProgressHeight;
  bar.minFillValue = kProgressHeight / kProgressLength;
  bar.Fill(0);
  return bar;
}

/// A mission row; `withButtons` adds the Go and claim buttons (the list's rows have them, the claim
/// popup's row shows only the mission).
MissionUIItem& MakeMissionRow(const std::string& name, engine::Transform& parent, glm::vec2 position, bool withButtons) {
  GameObject& go = MakeRect(name, parent, position, {kRowWidth, kRowHeight});
  AddImage(go, kRowColor, "Panel/Rounded/28").SetRaycastTarget(false);
  auto& row = go.AddComponent<MissionUIItem>();
  engine::Transform& t = go.transform();

  // A dark disc behind the icon: the collect kinds draw their icon white.
  GameObject& iconBack = MakeRect("IconBack", t, {-kRowWidth / 2 + 90, 10}, {150, 150});
  AddImage(iconBack, kInkColor.WithAlpha(0.85f), "Shape/Circle/128", false).SetRaycastTarget(false);
  GameObject& icon = MakeRect("Icon", t, {-kRowWidth / 2 + 90, 10}, {130, 130});
  auto& iconImage = icon.AddComponent<engine::ui::Image>();
  iconImage.SetRaycastTarget(false);
  row.missionIcon = &iconImage;
  row.blueIconColor = Color::White();  // mission icons are colour pictures: no tint
  GameObject& done = MakeRect("CompletedIcon", icon.transform(), {45, -45}, {60, 60}, false);
  AddImage(done, Color::White(), icons::kTick, false).SetRaycastTarget(false);
  row.completedIcon = &done;

  row.missionNameText = &MakeText("Name", t, {40, 70}, {560, 70}, "", 40, kInkColor, TextAnchor::MiddleLeft);
  // Long titles shrink to one line instead of losing their end.
  row.missionNameText.Get()->SetResizeTextForBestFit(true);
  row.missionNameText.Get()->SetResizeTextMinSize(26);
  row.missionNameText.Get()->SetResizeTextMaxSize(40);
  row._progressBar = &MakeProgressBar(t, {-30, 0});
  row._progressText = &MakeText("ProgressText", t, {250, 0}, {160, 50}, "", 34, kInkColor);
  // Counts keep every digit: a long one shrinks.
  row._progressText.Get()->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  row._progressText.Get()->SetResizeTextForBestFit(true);
  row._progressText.Get()->SetResizeTextMinSize(22);
  row._progressText.Get()->SetResizeTextMaxSize(34);

  GameObject& reward = MakeRect("Reward", t, {-60, -70}, {300, 64});
  GameObject& rewardIcon = MakeRect("Icon", reward.transform(), {-118, 0}, {56, 56});
  auto& rewardImage = rewardIcon.AddComponent<engine::ui::Image>();
  rewardImage.SetRaycastTarget(false);
  auto& rewardText = MakeText("Text", reward.transform(), {36, 0}, {220, 64}, "", 38, kInkColor, TextAnchor::MiddleLeft);
  auto& rewardView = reward.AddComponent<UIImageTextView>();
  rewardView.viewImage = &rewardImage;
  rewardView.viewText = &rewardText;
  row.rewardUIImageTextView = &rewardView;

  if (withButtons) {
    row.goButton = &MakeButton("GoButton", t, {300, -70}, {170, 84}, "Go", 40, kAccentColor, Call(row, &MissionUIItem::OnGoButtonClicked));
    row.claimButton =
        &MakeButton("ClaimButton", t, {300, -70}, {170, 84}, "Claim", 40, kClaimColor, Call(row, &MissionUIItem::OnClaimButtonClicked));
    row.claimButton.Get()->gameObject().SetActive(false);
  }
  return row;
}

/// A dimmed popup (inactive) with a centred panel that slides in.
template <class V>
V& MakePopup(const std::string& name, engine::Transform& canvas, glm::vec2 panelSize, const std::string& title, GameObject*& panelOut) {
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
  panelOut = &panel;
  return view;
}

MissionView& BuildMissionView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<MissionView>("MissionView", canvas, {920, 1160}, "Missions", panel);
  engine::Transform& p = panel->transform();
  for (int i = 0; i < 3; ++i)
    view.missionUIItems.emplace_back(&MakeMissionRow("MissionRow" + std::to_string(i), p, {0, 280 - i * 280.0f}, true));
  GameObject& message = MakeRect("AllMissionsCompleted", p, {0, 0}, {800, 200}, false);
  MakeText("Text", message.transform(), {0, 0}, {800, 200}, "All missions completed!\nMore are on the way.", 44, kInkColor);
  view._allMissionCompletedMsg = &message;
  MakeButton("CloseButton", p, {390, 510}, {90, 90}, "X", 44, kAccentColor, Call<BaseView>(view, &BaseView::Hide));
  return view;
}

MissionClaimView& BuildMissionClaimView(engine::Transform& canvas) {
  GameObject* panel = nullptr;
  auto& view = MakePopup<MissionClaimView>("MissionClaimView", canvas, {900, 760}, "Mission complete!", panel);
  // Closing without claiming would leave the reward unpaid; only the claim button closes it.
  view.enableBackButton = false;
  engine::Transform& p = panel->transform();
  view.missionUIItem = &MakeMissionRow("MissionRow", p, {0, 60}, false);
  MakeButton("ClaimButton", p, {0, -250}, {420, 120}, "Claim", 54, kClaimColor, Call(view, &MissionClaimView::OnButtonClick_Claim));
  return view;
}

MissionBar& BuildMissionBar(engine::Transform& barObject) {
  GameObject& go = barObject.gameObject();
  AddImage(go, kMissionBarColor, "Panel/Rounded/36");
  auto& bar = go.AddComponent<MissionBar>();
  engine::Transform& t = go.transform();
  GameObject& icon = MakeRect("Icon", t, {-380, 0}, {90, 90});
  auto& iconImage = AddImage(icon, Color::White(), {}, false);
  iconImage.SetRaycastTarget(false);
  bar.missionIconImage = &iconImage;
  bar.missionNameText = &MakeText("Name", t, {-40, 18}, {560, 56}, "", 36, kWarmWhite, TextAnchor::MiddleLeft);
  bar.missionNameText.Get()->SetResizeTextForBestFit(true);
  bar.missionNameText.Get()->SetResizeTextMinSize(24);
  bar.missionNameText.Get()->SetResizeTextMaxSize(36);
  bar.missionProgressText = &MakeText("Progress", t, {-40, -30}, {560, 44}, "", 30, kWarmWhite.WithAlpha(0.85f), TextAnchor::MiddleLeft);
  GameObject& sign = MakeRect("CompletedSign", t, {250, 0}, {70, 70}, false);
  AddImage(sign, Color::White(), icons::kTick, false).SetRaycastTarget(false);
  bar._completedSign = &sign;
  MakeButton("GoButton", t, {360, 0}, {150, 84}, "Go", 40, kAccentColor, Call(bar, &MissionBar::OnGoButtonClicked));
  return bar;
}

}  // namespace

TownMissions BuildTownMissions(engine::Transform& screens, const TownHud& hud, engine::Transform& managerParent,
                               std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  GameProgressionServices::InstallIfAbsent();
  TownMissions made;

  GameObject& managerObject = GameObject::CreateInactive("MissionManager", &managerParent);
  order.emplace_back(&managerObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
  auto& manager = managerObject.AddComponent<MissionManager>();
  manager.missionData = MissionManager::LoadMissionData();
  made.manager = &manager;

  made.missionView = &BuildMissionView(screens);
  made.claimView = &BuildMissionClaimView(screens);

  if (MainView* mainView = hud.mainView.Get()) {
    mainView->missionViewType = std::type_index(typeid(MissionView));
    if (engine::Transform* barObject = mainView->_missionBar.Get()) made.missionBar = &BuildMissionBar(*barObject);
  } else {
    engine::Log::Warning("BuildTownMissions: no main view; the town has no mission bar");
  }

  if (AutoOpenPopupHandler* chain = hud.autoOpenPopupHandler.Get()) {
    auto& opener = GameObject::Create("MissionClaimViewOpener", &chain->transform()).AddComponent<MissionClaimViewOpener>();
    auto& checkers = chain->autoOpenPopupCheckers;
    // Claims are offered right after the earnings-while-away dialog, before the screens reopen.
    auto position = checkers.begin();
    if (position != checkers.end() && dynamic_cast<IdleCurrencyCollectViewOpener*>(position->Get())) ++position;
    checkers.insert(position, engine::Handle<BaseAutoOpenPopupChecker>(&opener));
  }
  return made;
}

}  // namespace game
