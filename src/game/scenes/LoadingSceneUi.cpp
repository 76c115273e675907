// The loading scene's global canvas: five loading views, the in-game overlay, the prompt and toasts.
#include "game/scenes/LoadingSceneUi.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/foundation/util/EventSystemHelper.h"
#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/InGameLoadingView.h"
#include "game/interface/views/LoadingView.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/SaveStatusNotice.h"
#include "game/interface/views/ToastMessage.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

// Both BuildGlobalUi overloads end here, and the only thing they decide is the object that carries
// the manager. The interface goes under its own root canvas instead of under that object, so an
// inactive manager object does not hide the canvas or stop the event system.
GlobalUIManager& BuildGlobalUiInto(GameObject& managerObject) {
  // The template has to exist before BuildToastView runs further down, because that builder
  // fetches it by path and keeps the result.
  RegisterUiTemplates();

  GameObject& eventSystemObject = GameObject::Create("EventSystem");
  auto& eventSystem = eventSystemObject.AddComponent<engine::ui::EventSystem>();
  eventSystemObject.AddComponent<EventSystemHelper>().eventSystem = &eventSystem;

  // Above the town's and the mini-games' canvases.
  engine::Transform& root = MakeScreenCanvas("GlobalCanvas", nullptr, 100).transform();

  auto& manager = managerObject.AddComponent<GlobalUIManager>();
  // The five loading views go into named fields, so each can be picked on its own, while the three
  // views below go into the general list. Creation order is also sibling order on the canvas: a
  // view built later draws over the earlier ones, which puts toasts above the prompt.
  manager._mainGameLoadingView = &BuildLoadingView(root, "MainGameLoadingView", LoadingPalette::kMainGame);
  manager._inGameLoadingView = &BuildLoadingView(root, "InGameLoadingView", LoadingPalette::kInGame);
  manager._drillGameLoadingView = &BuildLoadingView(root, "DrillGameLoadingView", LoadingPalette::kDrillGame);
  manager._waterGameLoadingView = &BuildLoadingView(root, "WaterGameLoadingView", LoadingPalette::kWaterGame);
  manager._mineGameLoadingView = &BuildLoadingView(root, "MineGameLoadingView", LoadingPalette::kMineGame);
  manager.views.emplace_back(&BuildInGameLoadingView(root));
  manager.views.emplace_back(&BuildUserPrompt(root));
  manager.views.emplace_back(&BuildToastView(root));
  return manager;
}

}  // namespace

GlobalUIManager& BuildGlobalUi(engine::Scene&, engine::Transform& managerParent,
                               std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  // The object is created inactive so that the manager, added last, does not wake while its view
  // pointers are still unset. Its place in `order` is its place in the loading sequence, so the
  // moment of this call relative to other managers matters.
  GameObject& go = GameObject::CreateInactive("GlobalUIManager", &managerParent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  return BuildGlobalUiInto(go);
}

GlobalUIManager& BuildGlobalUi(engine::Scene&) { return BuildGlobalUiInto(GameObject::Create("GlobalUIManager")); }

void RegisterUiTemplates() {
  // The builder captures nothing, so it stays valid however long the template remains registered.
  // The toast view asks for the same path constant.
  engine::Templates::Register(kToastTemplatePath,
                              [](engine::Transform* parent) -> GameObject& { return BuildToastMessage(parent); });
}

// The view component is added last, once every child it points to exists. The object is made
// inactive, so nothing is shown until the view is opened.
LoadingView& BuildLoadingView(engine::Transform& canvas, const std::string& name, Color background) {
  GameObject& go = MakeFullScreen(name, canvas, false);
  AddImage(go, {.color = background, .raycast = true});  // the panel also swallows every tap while loading
  engine::Transform& t = go.transform();

  // A soft lighter disc behind the title lifts it off the flat panel.
  MakeImage("Glow", t, {0, 640}, {760, 760}, {.color = kPalette.glow, .sprite = "Shape/Circle/256"});
  MakeText("Title", t, {0, 660}, {1000, 200}, {.text = "Tovrenvale", .font = 128, .color = kPalette.warmWhite});
  MakeText("Tagline", t, {0, 540}, {1000, 70},
           {.text = "Build your town", .font = 44, .color = kPalette.warmWhite.WithAlpha(0.8f)});

  // The fill sits inside the track with a 6-unit inset.
  auto& bar = MakeBar("BarTrack", "BarFill", t, {0, -300},
                      {.trackSize = {760, 64},
                       .inset = 6,
                       .track = kPalette.loadingTrack,
                       .fill = kPalette.warmWhite,
                       .trackSprite = "Bar/96x64",
                       .fillSprite = "Bar/64x52"});

  // The percentage here is only the text the label starts with; the view receives the label and
  // the fill bar as pointers and can update both.
  auto& progress = MakeText("LoadingText", t, {0, -390}, {900, 70},
                            {.text = "LOADING (2%)", .font = 44, .color = kPalette.warmWhite});
  GameObject& versionObject = MakeRect("Version", t, {0, 48}, {800, 50});
  // Pinning to the bottom centre turns the 48 into a distance from the screen's lower edge, so the
  // version line stays there on taller screens.
  Pin(versionObject, {0.5f, 0}, {0.5f, 0});
  auto& version = AddText(versionObject, {.font = 30, .color = kPalette.warmWhite.WithAlpha(0.75f)});

  auto& view = go.AddComponent<LoadingView>();
  view.versionNumber = &version;
  view.fillImage = &bar;
  view.textLoadingProgress = &progress;
  view.blockRayCast = true;
  view.enableBackButton = false;  // the back key never closes a loading screen
  view.manageQueue = false;
  return view;
}

// The frame is built without its animation, so the overlay appears at once. Both lines start empty
// and are reached through the view's two text pointers.
InGameLoadingView& BuildInGameLoadingView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("InGameLoadingOverlay", canvas, false);
  PopupFrame frame = MakePopupFrame(go, {.panelSize = {860, 380}, .animated = false});
  auto& main = MakeText("MainMessage", frame.panel->transform(), {0, 60}, {780, 140}, {.font = 50});
  auto& extra = MakeText("ExtraMessage", frame.panel->transform(), {0, -80}, {780, 120},
                         {.font = 36, .color = kPalette.ink.WithAlpha(0.75f)});
  auto& view = go.AddComponent<InGameLoadingView>();
  view.mainMessageText = &main;
  view.extraMessageText = &extra;
  view.blockRayCast = true;
  view.enableBackButton = false;
  return view;
}

UserPromptView& BuildUserPrompt(engine::Transform& canvas) {
  // Out of the popup queue: messages must reach the player over screens that stay open.
  auto [view, panel, frame] = MakePopup<UserPromptView>("UserPromptView", canvas, {.panelSize = {880, 560}});
  // Message and button are children of the panel, so they move with it as it slides in. With
  // centred rects the message covers y -80 to 240 and the button -240 to -110, which leaves 30
  // units between them.
  view.userMsgText = &MakeText("Message", panel.transform(), {0, 80}, {780, 320}, {.font = 46});
  MakeButton("OkButton", panel.transform(), {0, -175}, {380, 130},
             {.label = "OK", .font = 56, .onClick = Call(view, &UserPromptView::OnButtonClick_OK)});
  return view;
}

ToastMessageView& BuildToastView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("ToastMessageView", canvas, true);
  auto& view = go.AddComponent<ToastMessageView>();
  // The template must already be registered, so a caller that uses this builder without
  // BuildGlobalUi has to call RegisterUiTemplates first.
  view.toastMessage = engine::Templates::Get(kToastTemplatePath);
  view.enableBackButton = false;
  go.AddComponent<SaveStatusNotice>();
  return view;
}

GameObject& BuildToastMessage(engine::Transform* parent) {
  GameObject& go = GameObject::Create<RectTransform>("ToastMessage", parent);
  Rect(go).SetSizeDelta({900, 120});
  AddImage(go, {.color = kPalette.toast, .sprite = "Panel/Rounded/32"});
  auto& group = go.AddComponent<engine::ui::CanvasGroup>();
  // Set on the group at the toast's root, this covers the background image and the text together.
  group.SetBlocksRaycasts(false);  // toasts never catch taps
  group.SetInteractable(false);
  auto& text = MakeText("Text", go.transform(), {0, 0}, {860, 110}, {.font = 44, .color = kPalette.warmWhite});

  auto& toast = go.AddComponent<ToastMessage>();
  toast.message = &text;
  toast.cg = &group;
  toast.animationTime = 2.0f;
  // Keys are time, value, slope in and slope out. Leaving at slope 2 and arriving flat gives 2t -
  // t², so the toast has covered 75% of its way at half time and then eases to a stop.
  toast.positionCurve = engine::AnimationCurve({engine::Keyframe{0, 0, 0, 2.0f}, engine::Keyframe{1, 1, 0, 0}});
  // Fades in by 0.12, holds to 0.7 and fades out by 1. Taken as fractions of the 2-second
  // animationTime, that is 0.24 s in, full strength until 1.4 s, then 0.6 s out.
  toast.alphaCurve = engine::AnimationCurve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{0.12f, 1, 0, 0},
                                             engine::Keyframe{0.7f, 1, 0, 0}, engine::Keyframe{1, 0, 0, 0}});
  // From just above a centred prompt panel upwards, clear of the loading title.
  toast.startPosOffset = {0, 340, 0};
  toast.endPosOffset = {0, 150, 0};
  return go;
}

}  // namespace game
