// The loading scene's global canvas: five loading views, the in-game overlay, the prompt and toasts.
#include "game/scenes/LoadingSceneUi.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "game/scenes/UiBuilders.h"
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
#include "game/interface/views/ToastMessage.h"
#include "game/interface/views/SaveStatusNotice.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"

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

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;


// Bar geometry in canvas units: the fill sits inside the track with a 6-unit inset.
constexpr glm::vec2 kBarTrackSize{760, 64};
constexpr float kBarInset = 6;
constexpr float kBarFillLength = kBarTrackSize.x - 2 * kBarInset;
constexpr float kBarFillHeight = kBarTrackSize.y - 2 * kBarInset;

engine::ui::Image& AddImage(GameObject& go, Color color, std::string_view sprite = {}) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  if (!sprite.empty()) {
    image.SetSprite(engine::SpriteGenerator::Get(sprite));
    image.SetType(engine::ui::ImageType::Sliced);
  }
  return image;
}

GlobalUIManager& BuildGlobalUiInto(GameObject& managerObject) {
  RegisterUiTemplates();

  GameObject& eventSystemObject = GameObject::Create("EventSystem");
  auto& eventSystem = eventSystemObject.AddComponent<engine::ui::EventSystem>();
  eventSystemObject.AddComponent<EventSystemHelper>().eventSystem = &eventSystem;

  GameObject& canvasObject = GameObject::Create<RectTransform>("GlobalCanvas");
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(100);  // above the town's and the mini-games' canvases
  auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);  // portrait phones match either way; wide windows stay readable
  engine::Transform& root = canvasObject.transform();

  auto& manager = managerObject.AddComponent<GlobalUIManager>();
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
  GameObject& go = GameObject::CreateInactive("GlobalUIManager", &managerParent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  return BuildGlobalUiInto(go);
}

GlobalUIManager& BuildGlobalUi(engine::Scene&) { return BuildGlobalUiInto(GameObject::Create("GlobalUIManager")); }

void RegisterUiTemplates() {
  engine::Templates::Register(kToastTemplatePath,
                              [](engine::Transform* parent) -> GameObject& { return BuildToastMessage(parent); });
}

LoadingView& BuildLoadingView(engine::Transform& canvas, const std::string& name, Color background) {
  GameObject& go = MakeFullScreen(name, canvas, false);
  AddImage(go, background);  // the panel also swallows every tap while loading
  engine::Transform& t = go.transform();

  // A soft lighter disc behind the title lifts it off the flat panel.
  GameObject& glow = MakeRect("Glow", t, {0, 640}, {760, 760});
  AddImage(glow, Color(1, 1, 1, 0.08f)).SetSprite(engine::SpriteGenerator::Get("Shape/Circle/256"));
  glow.GetComponent<engine::ui::Image>()->SetRaycastTarget(false);

  MakeText("Title", t, {0, 660}, {1000, 200}, "Tovrenvale", 128, kWarmWhite);
  MakeText("Tagline", t, {0, 540}, {1000, 70}, "Build your town", 44, kWarmWhite.WithAlpha(0.8f));

  GameObject& track = MakeRect("BarTrack", t, {0, -300}, kBarTrackSize);
  AddImage(track, Color(0.25f, 0.13f, 0.07f, 0.35f), "Bar/96x64").SetRaycastTarget(false);
  GameObject& fill = MakeRect("BarFill", track.transform(), {kBarInset, 0}, {kBarFillLength, kBarFillHeight});
  RectTransform& fillRect = Rect(fill);
  fillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  fillRect.SetPivot({0, 0.5f});
  AddImage(fill, kWarmWhite, "Bar/64x52").SetRaycastTarget(false);
  auto& bar = fill.AddComponent<RectFillBar>();
  bar.rectTransform = &fillRect;
  bar.width = kBarFillLength;
  bar.height = kBarFillHeight;
  bar.minFillValue = kBarFillHeight / kBarFillLength;  // narrower than its height the capsule loses its ends
  bar.Fill(0);

  auto& progress = MakeText("LoadingText", t, {0, -390}, {900, 70}, "LOADING (2%)", 44, kWarmWhite);
  GameObject& versionObject = MakeRect("Version", t, {0, 48}, {800, 50});
  RectTransform& versionRect = Rect(versionObject);
  versionRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  versionRect.SetPivot({0.5f, 0});
  auto& version = versionObject.AddComponent<engine::ui::Text>();
  version.SetFontSize(30);
  version.SetAlignment(TextAnchor::MiddleCenter);
  version.SetColor(kWarmWhite.WithAlpha(0.75f));
  version.SetRaycastTarget(false);

  auto& view = go.AddComponent<LoadingView>();
  view.versionNumber = &version;
  view.fillImage = &bar;
  view.textLoadingProgress = &progress;
  view.blockRayCast = true;
  view.enableBackButton = false;  // the back key never closes a loading screen
  view.manageQueue = false;
  return view;
}

InGameLoadingView& BuildInGameLoadingView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("InGameLoadingOverlay", canvas, false);
  AddImage(go, kDimColor);
  GameObject& panel = MakeRect("Panel", go.transform(), {0, 0}, {860, 380});
  AddImage(panel, kPanelColor, "Panel/Rounded/40");
  auto& main = MakeText("MainMessage", panel.transform(), {0, 60}, {780, 140}, "", 50, kInkColor);
  auto& extra = MakeText("ExtraMessage", panel.transform(), {0, -80}, {780, 120}, "", 36, kInkColor.WithAlpha(0.75f));
  auto& view = go.AddComponent<InGameLoadingView>();
  view.mainMessageText = &main;
  view.extraMessageText = &extra;
  view.blockRayCast = true;
  view.enableBackButton = false;
  return view;
}

UserPromptView& BuildUserPrompt(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("UserPromptView", canvas, false);
  AddImage(go, kDimColor);  // modal: taps outside the panel do nothing
  GameObject& panel = MakeRect("Panel", go.transform(), {0, 0}, {880, 560});
  AddImage(panel, kPanelColor, "Panel/Rounded/40");
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  auto& message = MakeText("Message", panel.transform(), {0, 80}, {780, 320}, "", 46, kInkColor);

  GameObject& ok = MakeRect("OkButton", panel.transform(), {0, -175}, {380, 130});
  AddImage(ok, kAccentColor, "Panel/Rounded/28");
  auto& button = ok.AddComponent<engine::ui::Button>();
  ok.AddComponent<ButtonClickSound>();
  MakeText("Label", ok.transform(), {0, 0}, {380, 130}, "OK", 56, kWarmWhite);

  auto& animation = go.AddComponent<PopUpAnimation>();
  animation.ViewObject = &panel;
  animation.cg = &group;

  auto& view = go.AddComponent<UserPromptView>();
  view.userMsgText = &message;
  view.viewAnimation = &animation;
  view.blockRayCast = true;
  view.manageQueue = false;  // messages must reach the player over screens that stay open
  engine::Handle<UserPromptView> handle(&view);
  button.onClick.Add(&button, [handle] {
    if (UserPromptView* v = handle.Get()) v->OnButtonClick_OK();
  });
  return view;
}

ToastMessageView& BuildToastView(engine::Transform& canvas) {
  GameObject& go = MakeFullScreen("ToastMessageView", canvas, true);
  auto& view = go.AddComponent<ToastMessageView>();
  view.toastMessage = engine::Templates::Get(kToastTemplatePath);
  view.enableBackButton = false;
  go.AddComponent<SaveStatusNotice>();
  return view;
}

GameObject& BuildToastMessage(engine::Transform* parent) {
  GameObject& go = GameObject::Create<RectTransform>("ToastMessage", parent);
  Rect(go).SetSizeDelta({900, 120});
  AddImage(go, Color(0.22f, 0.13f, 0.08f, 0.88f), "Panel/Rounded/32").SetRaycastTarget(false);
  auto& group = go.AddComponent<engine::ui::CanvasGroup>();
  group.SetBlocksRaycasts(false);  // toasts never catch taps
  group.SetInteractable(false);
  auto& text = MakeText("Text", go.transform(), {0, 0}, {860, 110}, "", 44, kWarmWhite);

  auto& toast = go.AddComponent<ToastMessage>();
  toast.message = &text;
  toast.cg = &group;
  toast.animationTime = 2.0f;
  toast.positionCurve = engine::AnimationCurve({engine::Keyframe{0, 0, 0, 2.0f}, engine::Keyframe{1, 1, 0, 0}});
  toast.alphaCurve = engine::AnimationCurve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{0.12f, 1, 0, 0},
                                             engine::Keyframe{0.7f, 1, 0, 0}, engine::Keyframe{1, 0, 0, 0}});
  // From just above a centred prompt panel upwards, clear of the loading title.
  toast.startPosOffset = {0, 340, 0};
  toast.endPosOffset = {0, 150, 0};
  return go;
}

}  // namespace game
