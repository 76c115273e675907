// Builds the tutorial manager, the overlay and the scripted tutorials of the town scene.
#include "game/scenes/TownTutorials.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/interface/views/minigame/FloatingJoystick.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/progression/missions/BaseMissionSO.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionView.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/NonIntrusiveTutorialTriggers.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialConditions.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialEvents.h"
#include "game/progression/tutorials/TutorialHandAnimation.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/progression/tutorials/TutorialOverlaySetters.h"
#include "game/progression/tutorials/TutorialSteps.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"
#include "game/town/screens/NewBuildingUIView.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using nlohmann::json;
using namespace scene_ui;

namespace {

// The overlay sits on the top sorting layer; its highlighters, hand and chat on a nested canvas
// above the rows that steps lift to order 2 of the same layer, so a tap on a lifted Go button
// still lands on the highlighter first.
constexpr int kOverlayOrder = 1;
constexpr int kPointerOrder = 3;
constexpr glm::vec2 kReference{1080, 1920};
/// The tutorials' voice: the town's planner.
constexpr const char* kCharacterName = "Mira";

engine::ui::RectTransform& R(GameObject& go) { return Rect(go); }

/// A rectangle anchored at the overlay's lower-left corner, so viewport positions place it directly.
GameObject& LowerLeftRect(const std::string& name, Transform& parent, glm::vec2 size, bool active) {
  GameObject& go = MakeRect(name, parent, {0, 0}, size, active);
  // Equal anchors pin the rectangle to one point of its parent, so its size stays fixed and an
  // anchored position of (540, 960) means 540 units right of the lower-left corner and 960 above
  // it. The highlighters, hand and viewport reference built with this helper all share that
  // origin.
  R(go).SetAnchors({0, 0}, {0, 0});
  return go;
}

/// The pointing hand: a finger on an orange disc hanging below and to the right of the fingertip,
/// which is `pointer`'s origin, and a ring marking that tip.
void AddHandPicture(GameObject& pointer) {
  // The offset moves the drawn disc and finger away from the pointer's origin, which is the point
  // the animations place. Changing it shifts the picture against its target, while the Tip ring at
  // {0, 0} keeps marking the true point.
  GameObject& picture = MakeRect("Picture", pointer.transform(), {46, -58}, {110, 110});
  AddImage(picture, {.color = kPalette.accent, .sprite = "Shape/Circle/110"});
  MakeText("Finger", picture.transform(), {0, 4}, {110, 110},
           {.text = "\u261D", .font = 72, .color = kPalette.warmWhite});
  MakeImage("Tip", pointer.transform(), {0, 0}, {28, 28}, {.color = kPalette.warmWhite, .sprite = "Shape/Ring/28"});
}

/// One highlighter: a frame image and a button (with the touch relay) of `size`.
TutorialHighlighterData MakeHighlighter(Transform& parent, TutorialElementHandler& overlay, TutorialHighliterType type,
                                        const std::string& name, glm::vec2 size, const char* frame, bool fullScreen) {
  // The root starts inactive while its children are active, so switching this one object shows or
  // hides the frame and the tap area together.
  GameObject& root = fullScreen ? MakeFullScreen(name, parent, false) : LowerLeftRect(name, parent, size, false);
  TutorialHighlighterData data;
  data.tutorialHighliterType = type;
  data.mainRectTransform = &R(root);
  // Without a frame, the image and the extra rectangle keep the defaults of the data struct, as
  // happens for the full-screen highlighter. Code that reads either field has to cope with it
  // being unset.
  if (frame) {
    GameObject& image = MakeRect("Frame", root.transform(), {0, 0}, size);
    if (fullScreen) R(image).FillParent();
    data.highLighterImage = &AddImage(image, {.color = kPalette.highlight, .sprite = frame});
    // A child rectangle at half the highlighter's size: {540, 160} for the arrow gives {270, 80}.
    GameObject& extra = MakeRect("Extra", root.transform(), {0, 0}, size * 0.5f);
    data.extraRectTransform = &R(extra);
  }
  GameObject& buttonObject = fullScreen ? MakeFullScreen("Button", root.transform(), true)
                                        : MakeRect("Button", root.transform(), {0, 0}, size);
  // The button needs a graphic that takes raycasts to receive a tap, and zero alpha keeps that
  // graphic out of sight. Dropping the raycast flag would let taps fall through to whatever lies
  // below.
  AddImage(buttonObject, {.color = engine::Color(1, 1, 1, 0), .raycast = true});
  auto& button = buttonObject.AddComponent<engine::ui::Button>();
  // The callback holds a handle and checks it at each click, so a click after the overlay has gone
  // does nothing. The overlay isn't told which highlighter was tapped; every highlighter reports
  // through the same method.
  engine::Handle<TutorialElementHandler> handler(&overlay);
  button.onClick.Add(&button, [handler] {
    if (auto* h = handler.Get()) h->OnHighlighterClicked();
  });
  buttonObject.AddComponent<HighlighterTouchRelay>();
  data.highLighterButton = &button;
  return data;
}

// Builds the hand with two pictureless marker rectangles for the ends of its path and one pointer
// that carries the picture. All three share the lower-left origin, so a position computed for one
// means the same for the others. Only the root is inactive, so activating it brings up the whole
// hand.
void BuildHand(Transform& parent, TutorialElementHandler& overlay) {
  GameObject& handRoot = MakeFullScreen("Hand", parent, false);
  auto& hand = handRoot.AddComponent<TutorialHandAnimation>();
  GameObject& start = LowerLeftRect("Start", handRoot.transform(), {10, 10}, true);
  GameObject& end = LowerLeftRect("End", handRoot.transform(), {10, 10}, true);
  GameObject& pointer = LowerLeftRect("Pointer", handRoot.transform(), {120, 120}, true);
  AddHandPicture(pointer);
  hand.startPosition = &start.transform();
  hand.endPosition = &end.transform();
  hand.handTransform = &pointer.transform();
  overlay.tutorialHandAnimation = &hand;
}

void BuildChat(Transform& parent, TutorialElementHandler& overlay) {
  GameObject& chatRoot = MakeFullScreen("Chat", parent, false);
  auto& chat = chatRoot.AddComponent<TutorialChatView>();
  chat.enableBackButton = false;
  GameObject& panel = MakeRect("Panel", chatRoot.transform(), {0, 0}, {980, 300});
  R(panel).SetAnchors({0.5f, 0}, {0.5f, 0});
  // Matches the first pair in the placements list below, a bottom anchor with 350 units of height.
  // Change both together, or the panel's built position and its first placement differ.
  R(panel).SetAnchoredPosition({0, 350});
  // Above the heads-up mission bar; under the top bar; mid-screen when both would cover the target.
  // Over the read-only middle of a tall screen (an upgrade panel's track details) before the top.
  // Under a full-height popup (the build card), over the bar its backdrop dims, before mid-screen,
  // which would lie over the popup's content.
  chat.placements = {{0.0f, 350.0f}, {0.0f, 795.0f}, {1.0f, -400.0f}, {0.0f, 160.0f}, {0.5f, 0.0f}};
  AddImage(panel, {.color = kPalette.panel, .sprite = "Panel/Rounded/40"});
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  // The chat is created after the highlighters on the same canvas, so it lies in front of them.
  // Without this setting the panel would swallow taps meant for a highlighter or a button beneath
  // it.
  group.SetBlocksRaycasts(false);
  GameObject& face = MakeRect("Face", panel.transform(), {-380, 40}, {150, 150});
  AddImage(face, {.color = kPalette.accent, .sprite = "Shape/Circle/128"});
  MakeImage("Icon", face.transform(), {0, 0}, {110, 110}, {.sprite = icons::kGuide});
  MakeText("Name", panel.transform(), {-380, -80}, {200, 50}, {.text = kCharacterName, .font = 34});
  engine::ui::Text& text = MakeText("Text", panel.transform(), {90, 0}, {760, 260},
                                    {.font = 38, .align = engine::ui::TextAnchor::MiddleLeft});
  chat._chatText = &text;
  chat.ViewObject = &panel;
  chat.cg = &group;
  // A pop-in with overshoot: the scale starts at 0, reaches 1.08 at 70% of the curve and settles
  // to 1 at its end. The last key must stay at 1 for the panel to rest at its real size.
  chat.scaleCurve = engine::AnimationCurve(
      std::vector<engine::Keyframe>{engine::Keyframe{0, 0}, engine::Keyframe{0.7f, 1.08f}, engine::Keyframe{1, 1}});
  overlay.tutorialChatView = &chat;
}

/// The joystick hint: a hand that presses where the mini-games' joystick sits (the middle of the
/// lower band that takes presses) and sways as if steering.
void BuildJoystickHint(Transform& parent, TutorialElementHandler& overlay) {
  GameObject& hint = MakeFullScreen("JoystickHint", parent, false);
  GameObject& ring = MakeRect("Ring", hint.transform(), {0, 0}, {300, 300});
  // A relative anchor follows the screen height where a fixed offset would not: 0.21 of a
  // 1920-unit canvas is about 403 units from the bottom. The pointer below uses the same anchors,
  // so the ring and the hand have to be moved together.
  R(ring).SetAnchors({0.5f, 0.21f}, {0.5f, 0.21f});
  AddImage(ring, {.color = engine::Color(1, 1, 1, 0.55f), .sprite = "Shape/Ring/160"});
  GameObject& pointer = MakeRect("Pointer", hint.transform(), {0, 0}, {120, 120});
  R(pointer).SetAnchors({0.5f, 0.21f}, {0.5f, 0.21f});
  AddHandPicture(pointer);
  auto& sway = hint.AddComponent<TutorialDragIndicationAnimation>();
  sway.hand = &R(pointer);
  // Ties the indication type to the object to be shown for it. The "Indication" call in a script
  // picks its hint by this type, so another kind of hint needs its own object and its own entry
  // here.
  overlay.tutorialIndicationAnimationTypeMaps.push_back(
      TutorialIndicationAnimationTypeMap{TutorialIndicationAnimationType::JoyStick_Hand_Animation, &hint});
}

// ---------------------------------------------------------------- script reading

struct BuildContext {
  std::string source;
  Transform* root = nullptr;
  /// Where the script is being read (file and field path); set only while the script is read.
  engine::ReadContext* read = nullptr;
  // Filled with emplace, so when a script uses the same kind twice the first tutorial keeps the
  // entry. The lookup uses operator[], so a kind that no tutorial has gives an empty handle.
  std::map<int, engine::Handle<Tutorial>> tutorialsByKind;
  /// Steps that name a tutorial kind, resolved once every tutorial exists.
  std::vector<std::function<void()>> fixUps;
};

/// Field `key` of `j`, or `fallback` when it is absent or bad (a bad value logs its field path).
template <class T>
T Get(const json& j, const char* key, T fallback, engine::ReadContext& read) {
  // The by-value parameter doubles as the destination: a good value overwrites it, otherwise it
  // still holds the caller's fallback. Since T follows from that fallback, callers name T when
  // they pass {} or a string literal.
  engine::ReadOptional(j, key, fallback, read);
  return fallback;
}

/// An [x, y] or [x, y, z] field; `fallback` when absent or bad.
glm::vec3 Vec3(const json& j, const char* key, engine::ReadContext& read, glm::vec3 fallback = glm::vec3(0)) {
  std::vector<float> v;
  // Returns without a message of its own because ReadOptional has already logged a bad value, and
  // an absent field is no error.
  if (!engine::ReadOptional(j, key, v, read)) return fallback;
  if (v.size() < 2) {
    // The named guard keeps the key on the context's field path until the block ends, so the error
    // below is reported against this field. The same pattern is used for lists and indexes further
    // down; an unnamed temporary would be gone before the report.
    auto field = read.Field(key);
    read.FieldError("expected 2 or 3 numbers, got " + std::to_string(v.size()));
    return fallback;
  }
  // With two numbers z becomes 0, not the fallback's z: a scale of [2, 3] with fallback (1, 1, 1)
  // gives (2, 3, 0). Numbers after the third are ignored.
  return glm::vec3(v[0], v[1], v.size() > 2 ? v[2] : 0.0f);
}

using ConditionTypes = engine::BuilderRegistry<BaseTutorialCondition*(GameObject&)>;

// Adds the condition component to `host` and reads the slot that the building conditions share.
// The component's own value is passed as the target, so an absent "targetBuildingSlot" keeps the
// class default and isn't reset to 0.
template <class K>
K& SlotCondition(const json& c, engine::ReadContext& read, GameObject& host) {
  auto& k = host.AddComponent<K>();
  engine::ReadOptional(c, "targetBuildingSlot", k.targetBuildingSlot, read);
  return k;
}

// Maps the kind named in a script entry to a function that adds the component and fills its
// fields. The table is built on first use and then shared. A new condition class must be
// registered here before a script can name it.
const ConditionTypes& Conditions() {
  static const ConditionTypes types = [] {
    ConditionTypes t("tutorial condition");
    t.Register("AnyBuildingUpgradePendingTutorialCondition",
               [](const json& c, engine::ReadContext& read, GameObject& host) {
                 return static_cast<BaseTutorialCondition*>(
                     &SlotCondition<AnyBuildingUpgradePendingTutorialCondition>(c, read, host));
               });
    t.Register("BuildingUpgradeBuyableTutorialCondition",
               [](const json& c, engine::ReadContext& read, GameObject& host) {
                 auto& k = SlotCondition<BuildingUpgradeBuyableTutorialCondition>(c, read, host);
                 k.targetBuildingUpgradeId = Get<int>(c, "targetBuildingUpgradeId", 0, read);
                 // The level falls back to 1, unlike the upgrade id, which falls back to 0.
                 k.targetLevel = Get<int>(c, "targetLevel", 1, read);
                 return static_cast<BaseTutorialCondition*>(&k);
               });
    t.Register("BuildingUpgradePendingTutorialCondition",
               [](const json& c, engine::ReadContext& read, GameObject& host) {
                 auto& k = SlotCondition<BuildingUpgradePendingTutorialCondition>(c, read, host);
                 k.targetBuildingUpgradeId = Get<int>(c, "targetBuildingUpgradeId", 0, read);
                 k.invertCondition = Get<bool>(c, "invertCondition", false, read);
                 k.allowedTillLevel = Get<int>(c, "allowedTillLevel", 0, read);
                 return static_cast<BaseTutorialCondition*>(&k);
               });
    t.Register("EmptyBuildingSlotTutorialCondition", [](const json& c, engine::ReadContext& read, GameObject& host) {
      auto& k = SlotCondition<EmptyBuildingSlotTutorialCondition>(c, read, host);
      k.invertCondition = Get<bool>(c, "invertCondition", false, read);
      return static_cast<BaseTutorialCondition*>(&k);
    });
    t.Register("InstallableBuildingSlotTutorialCondition",
               [](const json& c, engine::ReadContext& read, GameObject& host) {
                 auto& k = SlotCondition<InstallableBuildingSlotTutorialCondition>(c, read, host);
                 k.buildingId = Get<int>(c, "buildingId", 0, read);
                 return static_cast<BaseTutorialCondition*>(&k);
               });
    t.Register("MiniGameTypeTutorialCondition", [](const json& c, engine::ReadContext& read, GameObject& host) {
      auto& k = host.AddComponent<MiniGameTypeTutorialCondition>();
      // The number is cast as it stands, so the values in scripts have to follow the numbering of
      // the enum. Reordering the enum would change the meaning of existing scripts; the same holds
      // for the other enum fields read in this way.
      k.targetMiniGameType = static_cast<MiniGameType>(Get<int>(c, "targetMiniGameType", 0, read));
      return static_cast<BaseTutorialCondition*>(&k);
    });
    return t;
  }();
  return types;
}

/// The "conditions" list of `j`; an entry of an unknown kind is logged and left out.
std::vector<engine::Handle<BaseTutorialCondition>> ReadConditions(const json& j, GameObject& host, BuildContext& ctx) {
  // Stays empty when the list is absent, null or not an array; only the last of these is logged.
  // The result can be shorter than the script's list, so an index here need not match an index
  // there.
  std::vector<engine::Handle<BaseTutorialCondition>> out;
  auto it = j.find("conditions");
  if (it == j.end() || it->is_null()) return out;
  engine::ReadContext& read = *ctx.read;
  auto field = read.Field("conditions");
  if (!it->is_array()) {
    read.TypeError("array", it->type_name());
    return out;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    auto index = read.Index(i);
    // Build returns null for an entry it can't make, and the remaining entries are still read. The
    // made component sits on `host`, the object of the tutorial or step that the condition belongs
    // to.
    if (BaseTutorialCondition* made = Conditions().Build((*it)[i], read, host)) out.emplace_back(made);
  }
  return out;
}

/// What the calls of a step's events may aim at.
struct CallTargets {
  // Stays empty unless the step's builder makes an anchor. A call that aims at "anchor", which is
  // also the default target, then resolves to null.
  engine::Handle<Transform> anchor;
  // The forced tutorial that owns the step. Hints leave it empty, so calls that act on a tutorial
  // have to allow for that.
  engine::Handle<Tutorial> tutorial;
  // The one TutorialEvents component of the script, shared by all its steps and hints; the "Hook"
  // call runs its methods.
  engine::Handle<TutorialEvents> hooks;
};

template <class V>
V* MiniGameView() {
  // The manager is absent when no mini-game scene is up, so null is the normal answer in the town.
  // That lets the target and view lookups below serve both scenes with the same code.
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}

/// The transform of `part(*view)`; null while the view or its part is missing.
template <class V, class Part>
Transform* PartOf(V* view, Part part) {
  // `part` runs only when there is a view, so the lambdas passed in may use their argument without
  // checking it. They may still return null themselves for a part that isn't set.
  auto* made = view ? part(*view) : nullptr;
  return made ? &made->transform() : nullptr;
}

/// A target on a mini-game screen, or null.
Transform* ResolveMiniGameTarget(const std::string& name) {
  if (name == "miniGamePlayButton") {
    auto* view = MiniGameView<MiniGameMainPlayView>();
    // Found by the child's name, not through a field of the view. Renaming that child in the
    // screen's builder would make this target null.
    return view ? view->transform().Find("PlayButton") : nullptr;
  }
  if (name == "joystick") {
    auto* view = MiniGameView<JoyStickView>();
    FloatingJoystick* stick = view ? view->FloatingJoystickControl() : nullptr;
    engine::ui::RectTransform* base = stick ? stick->background.Get() : nullptr;
    return base ? static_cast<Transform*>(base) : nullptr;
  }
  if (name == "chestFreeButton" || name == "chestGemButton") {
    // The lambda can borrow `name` by reference because PartOf runs it before returning and keeps
    // no copy of it.
    return PartOf(MiniGameView<MineOpenChestPopUP>(), [&name](MineOpenChestPopUP& popup) {
      return name == "chestFreeButton" ? popup.freeButton.Get() : popup.gemButton.Get();
    });
  }
  return nullptr;
}

/// A named target resolved when the call runs: the step's anchor or a button of a town or
/// mini-game screen.
Transform* ResolveTarget(const std::string& name, const CallTargets& targets) {
  if (name == "anchor") return targets.anchor.Get();
  // A mini-game name whose screen isn't up also comes back as null here and falls through. None of
  // the town names below match it, so the final result is still null. An unknown name ends in the
  // same way, without a log entry.
  if (Transform* target = ResolveMiniGameTarget(name)) return target;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  if (!ui) return nullptr;
  using Upgrade = BuildingsUpgradeView;
  if (name == "upgradeButton") return PartOf(ui->GetView<Upgrade>(), [](Upgrade& v) { return v.upgradeButton.Get(); });
  if (name == "playButton")
    return PartOf(ui->GetView<Upgrade>(), [](Upgrade& v) { return v.miniGamePlayButtonView.Get(); });
  if (name == "collectButton") return PartOf(ui->GetView<Upgrade>(), [](Upgrade& v) { return v.collectBtn.Get(); });
  if (name == "buildButton") {
    // Two things can be absent: the view itself, which PartOf handles, and its building card,
    // which the lambda checks. The pointer is aimed at the image of the build button.
    return PartOf(ui->GetView<BuildBuildingsView>(), [](BuildBuildingsView& v) {
      NewBuildingUIView* card = v.GetNewBuildingUIView();
      return card ? card->_buildBtnImg.Get() : nullptr;
    });
  }
  return nullptr;
}

using HookMethod = void (TutorialEvents::*)();
// Links the hook names in scripts to methods of TutorialEvents. Each key is part of the script
// format, so renaming one breaks the scripts that use it. A method has to take no arguments and
// return nothing to fit the table.
const std::map<std::string, HookMethod>& Hooks() {
  static const std::map<std::string, HookMethod> hooks = {
      {"TapOnUpgradeButtonOfUpgradeView", &TutorialEvents::TapOnUpgradeButtonOfUpgradeView},
      {"TapOnInstallButtonOfInstallView", &TutorialEvents::TapOnInstallButtonOfInstallView},
      {"TapOnCollectButtonOfUpgradeView", &TutorialEvents::TapOnCollectButtonOfUpgradeView},
      {"TapOnUpgradeViewGoMission", &TutorialEvents::TapOnUpgradeViewGoMission},
      {"OpenMissionsView", &TutorialEvents::OpenMissionsView},
      {"LockMainSceneUI", &TutorialEvents::LockMainSceneUI},
      {"UnlockMainSceneUI", &TutorialEvents::UnlockMainSceneUI},
      {"HideMiniGameMainPlayView", &TutorialEvents::HideMiniGameMainPlayView},
      {"DisableBackButtonInMiniGameMainPlayView", &TutorialEvents::DisableBackButtonInMiniGameMainPlayView},
      {"EnableBackButtonInMiniGameMainPlayView", &TutorialEvents::EnableBackButtonInMiniGameMainPlayView},
      {"DisableUpgradeViewInMiniGameMainPlayView", &TutorialEvents::DisableUpgradeViewInMiniGameMainPlayView},
      {"DisablePauseButtonInMiniGameMainPlayView", &TutorialEvents::DisablePauseButtonInMiniGameMainPlayView},
      {"GoBackToMainScene", &TutorialEvents::GoBackToMainScene},
      {"SetFreeClaimForChest", &TutorialEvents::SetFreeClaimForChest},
      {"FreeClaimChestButtonClick", &TutorialEvents::FreeClaimChestButtonClick},
      {"SetupWaterHoseAtInitialPosition", &TutorialEvents::SetupWaterHoseAtInitialPosition},
  };
  return hooks;
}

/// Where a script's call is wired: the event it joins, the object that holds what it needs, and
/// what it may aim at.
struct CallSite {
  // The three references hold only while the entry is being read. An event handler runs much
  // later, so the builders copy out what they need, as handles or values, before calling Add.
  TutorialEvent& event;
  GameObject& host;
  const CallTargets& targets;
};

using CallTypes = engine::BuilderRegistry<bool(CallSite&)>;

/// When the call's event fires, points `marker` (a hand or a highlighter) at the target the entry
/// names ("anchor" when it names none): `aim(marker, target, targets)`.
template <class K, class Aim>
void AimWhenCalled(K& marker, const json& c, engine::ReadContext& read, CallSite& site, Aim aim) {
  engine::Handle<K> h(&marker);
  // Read now and captured as text, because the read context no longer exists when the event fires.
  // The name itself is resolved at that later time, when the screens are up.
  const std::string target = Get<std::string>(c, "target", "anchor", read);
  // Copied by value: `site.targets` refers to the targets of the step being read, which are gone
  // once that step is finished.
  CallTargets t = site.targets;
  site.event.Add([h, target, t, aim] {
    if (K* k = h.Get()) aim(*k, target, t);
  });
}

/// The calls an event's entries name under "call"; each wires itself and returns whether it did.
const CallTypes& Calls() {
  static const CallTypes types = [] {
    CallTypes calls("tutorial call", "call");
    calls.Register("Chat", [](const json& c, engine::ReadContext& read, CallSite& site) {
      // One controller holds one line, so each further "Chat" call needs its own. With three such
      // calls in Step_0, the first sits on Step_0 itself and the second and third each get a new
      // child named "Chat", because the first is still found on the host every time.
      ChatDescriptionController* chat = site.host.GetComponent<ChatDescriptionController>();
      if (!chat) chat = &site.host.AddComponent<ChatDescriptionController>();
      else chat = &GameObject::Create("Chat", &site.host.transform()).AddComponent<ChatDescriptionController>();
      chat->description = Get<std::string>(c, "text", "", read);
      const std::string place = Get<std::string>(c, "place", "bottom", read);
      // Top is 1, middle is 2, and everything else is 0. A misspelt place therefore acts like
      // "bottom" and is not reported.
      chat->placement = place == "top" ? 1 : place == "middle" ? 2 : 0;
      engine::Handle<ChatDescriptionController> h(chat);
      site.event.Add([h] {
        if (auto* k = h.Get()) k->ActivateChatView();
      });
      return true;
    });
    calls.Register("HideChat", [](const json&, engine::ReadContext&, CallSite& site) {
      // Captures nothing and looks up the overlay when it fires, so it hides whichever chat is up,
      // no matter which step showed it. With no overlay it does nothing.
      site.event.Add([] {
        TutorialElementHandler* overlay = TutorialElementHandler::Instance();
        if (TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr) chat->Hide();
      });
      return true;
    });
    calls.Register("Hand", [](const json& c, engine::ReadContext& read, CallSite& site) {
      // Each call gets its own child object, so several hands in one step, or one at the start and
      // another on the tap, keep separate offsets and flags.
      auto& setter = GameObject::Create("Hand", &site.host.transform()).AddComponent<TutorialHandSetter>();
      setter.offset = Vec3(c, "offset", read);
      setter.rotation = Vec3(c, "rotation", read);
      setter.canPlayTranslateAnimation = Get<bool>(c, "glide", false, read);
      setter.camPosTransformation = Get<bool>(c, "camera", false, read);
      AimWhenCalled(setter, c, read, site, [](TutorialHandSetter& k, const std::string& target, const CallTargets& t) {
        // The target must be set before SetHandAnimation runs. It is looked up afresh each time
        // the event fires, so a screen rebuilt in the meantime is still found; the result may be
        // null.
        k.handTargetTransform = ResolveTarget(target, t);
        k.SetHandAnimation();
      });
      return true;
    });
    calls.Register("HideHand", [](const json&, engine::ReadContext&, CallSite& site) {
      site.event.Add([] {
        if (TutorialElementHandler* overlay = TutorialElementHandler::Instance())
          overlay->SetActiveTapHand(false, nullptr, false);
      });
      return true;
    });
    calls.Register("Highlighter", [](const json& c, engine::ReadContext& read, CallSite& site) {
      auto& setter =
          GameObject::Create("Highlighter", &site.host.transform()).AddComponent<HighlighterSizeController>();
      setter._highlighterType = static_cast<TutorialHighliterType>(Get<int>(c, "type", 1, read));
      const glm::vec3 scale = Vec3(c, "scale", read, glm::vec3(1));
      // Only x and y are used, so a scale given as [1.5, 2] loses nothing by its z reading as 0.
      // With no scale in the entry both factors are 1.
      setter._scale = {scale.x, scale.y};
      setter._offset = Vec3(c, "offset", read);
      setter.camPosTransformation = Get<bool>(c, "camera", false, read);
      setter.canShowHighlighterImage = Get<bool>(c, "image", true, read);
      setter.enableButton = Get<bool>(c, "button", true, read);
      AimWhenCalled(setter, c, read, site,
                    [](HighlighterSizeController& k, const std::string& target, const CallTargets& t) {
                      // "none" passes a null target on purpose and skips the lookup. A name that
                      // can't be resolved arrives as null too, so the controller sees no
                      // difference between the two. The transform is set first because
                      // ActiveHighlighter acts on it.
                      k.SetHighlighterTransform(target == "none" ? nullptr : ResolveTarget(target, t));
                      k.ActiveHighlighter();
                    });
      return true;
    });
    calls.Register("HideHighlighters", [](const json&, engine::ReadContext&, CallSite& site) {
      site.event.Add([] {
        if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetHighLighters();
      });
      return true;
    });
    calls.Register("Hook", [](const json& c, engine::ReadContext& read, CallSite& site) {
      const std::string name = Get<std::string>(c, "name", "", read);
      auto hook = Hooks().find(name);
      // Checked while the script is read, so a wrong name shows up in the log at load and not in
      // the middle of a tutorial. An absent name reads as empty, matches no key and is refused
      // here as well.
      if (hook == Hooks().end()) {
        auto nameField = read.Field("name");
        read.FieldError("unknown hook '" + name + "'; the call is left out");
        return false;
      }
      engine::Handle<TutorialEvents> h = site.targets.hooks;
      HookMethod method = hook->second;
      site.event.Add([h, method] {
        if (auto* k = h.Get()) (k->*method)();
      });
      return true;
    });
    calls.Register("CloseView", [](const json& c, engine::ReadContext& read, CallSite& site) {
      // Only the two town screens compared below can be closed; another name is accepted here and
      // has no effect when the event fires. HideView takes its screen as a template argument, so
      // each further screen needs its own line.
      const std::string view = Get<std::string>(c, "view", "", read);
      site.event.Add([view] {
        MainSceneUIManager* ui = MainSceneUIManager::Instance();
        if (!ui) return;
        if (view == "BuildingsUpgradeView") ui->HideView<BuildingsUpgradeView>();
        if (view == "BuildBuildingsView") ui->HideView<BuildBuildingsView>();
      });
      return true;
    });
    calls.Register("PressMiniGamePlay", [](const json&, engine::ReadContext&, CallSite& site) {
      site.event.Add([] {
        MainSceneUIManager* ui = MainSceneUIManager::Instance();
        // Calls the handler of the play button directly, so the game starts without a tap on that
        // button. It needs the town's upgrade view, and does nothing where that view or the town's
        // UI manager is absent.
        if (auto* view = ui ? ui->GetView<BuildingsUpgradeView>() : nullptr) view->OnButtonClick_StartMiniGamePlay();
      });
      return true;
    });
    const CallTypes::Builder indication = [](const json& c, engine::ReadContext& read, CallSite& site) {
      // One builder serves both "Indication" and "StopIndication" and tells them apart by this
      // field. The registry has already matched it as a string to get here, so at() and get_ref()
      // find what they expect.
      const std::string& call = c.at("call").get_ref<const std::string&>();
      auto& setter =
          GameObject::Create("Indication", &site.host.transform()).AddComponent<TutorialIndicationAnimationSetter>();
      setter.tutorialIndicationAnimationType =
          static_cast<TutorialIndicationAnimationType>(Get<int>(c, "type", 1, read));
      engine::Handle<TutorialIndicationAnimationSetter> h(&setter);
      // Decided while reading and captured as a bool, since `call` is a reference into the script
      // and shouldn't be kept by the handler.
      const bool play = call == "Indication";
      site.event.Add([h, play] {
        if (auto* k = h.Get()) play ? k->SetIndicationAnimation() : k->ResetIndicationAnimation();
      });
      return true;
    };
    calls.Register("Indication", indication);
    calls.Register("StopIndication", indication);
    const CallTypes::Builder watchdog = [](const json& c, engine::ReadContext& read, CallSite& site) {
      const std::string& call = c.at("call").get_ref<const std::string&>();
      // One watch per tutorial: force-stops it once the named target is no longer up (a screen
      // closed under the step), until a later call stops the watch.
      Tutorial* tutorial = site.targets.tutorial.Get();
      // Hints have no tutorial to stop, so both watchdog calls are refused there, with a log
      // entry, and nothing is wired.
      if (!tutorial) {
        read.FieldError("a watchdog needs a forced tutorial; the call is left out");
        return false;
      }
      // The watch is shared by name: whichever call is read first creates the "Watchdog" child
      // under the tutorial, and later calls of any of its steps find it again. This is how a
      // "StopWatchdog" in one step ends the watch that an earlier step began.
      Transform* existing = tutorial->transform().Find("Watchdog");
      GameObject& watcherObject =
          existing ? existing->gameObject() : GameObject::Create("Watchdog", &tutorial->transform());
      auto* watch = watcherObject.GetComponent<ForceEndTutorialStep>();
      // The stop handler is added only together with the component. Adding it at every call would
      // run ForceStopTutorial once per call in the script each time the watch ends.
      if (!watch) {
        watch = &watcherObject.AddComponent<ForceEndTutorialStep>();
        engine::Handle<Tutorial> owner = site.targets.tutorial;
        watch->_onForceEndTutorial.Add([owner] {
          if (auto* k = owner.Get()) k->ForceStopTutorial();
        });
      }
      // Set while the script is read, not when the event fires, so one interval holds for the
      // whole tutorial and the last entry that names one wins. An entry without it keeps the
      // present value: a "Watchdog" with 0.5 followed by a plain "StopWatchdog" leaves 0.5.
      watch->_checkInterval = Get<float>(c, "interval", watch->_checkInterval, read);
      engine::Handle<ForceEndTutorialStep> h(watch);
      if (call == "StopWatchdog") {
        site.event.Add([h] {
          if (auto* k = h.Get()) k->StopIntervalCo();
        });
        return true;
      }
      const std::string target = Get<std::string>(c, "target", "anchor", read);
      CallTargets t = site.targets;
      site.event.Add([h, target, t] {
        auto* k = h.Get();
        if (!k) return;
        // The object is replaced before the timer starts, so a watch used again by a later step
        // checks that step's target and not the previous one. The lookup happens now because the
        // target's screen may not have existed when the script was read.
        k->SetObject(ResolveTarget(target, t));
        k->StartIntervalCo();
      });
      return true;
    };
    calls.Register("Watchdog", watchdog);
    calls.Register("StopWatchdog", watchdog);
    calls.Register("OfferMissionClaim", [](const json&, engine::ReadContext&, CallSite& site) {
      // The claim of a completed mission, which the running tutorial holds back elsewhere.
      site.event.Add([] {
        MainSceneUIManager* ui = MainSceneUIManager::Instance();
        if (auto* claim = ui ? ui->GetView<MissionClaimView>() : nullptr) claim->CanViewMission({});
      });
      return true;
    });
    calls.Register("ForceStop", [](const json&, engine::ReadContext&, CallSite& site) {
      // In a hint this handle is empty, so the call is wired there but has no effect when it
      // fires.
      engine::Handle<Tutorial> h = site.targets.tutorial;
      site.event.Add([h] {
        if (auto* k = h.Get()) k->ForceStopTutorial();
      });
      return true;
    });
    return calls;
  }();
  return types;
}

/// Wires one event's calls; components the calls need go on `host` (the first chat line on the
/// step's own object, so a step that rewrites its line finds it there). An unknown call is
/// logged and left out.
void ReadEvent(const json& step, const char* key, TutorialEvent& event, GameObject& host, const CallTargets& targets,
               BuildContext& ctx) {
  // An absent or null event is normal and leaves the event without calls from the script; any
  // other value that isn't a list is logged.
  auto it = step.find(key);
  if (it == step.end() || it->is_null()) return;
  engine::ReadContext& read = *ctx.read;
  auto field = read.Field(key);
  if (!it->is_array()) {
    read.TypeError("array", it->type_name());
    return;
  }
  CallSite site{event, host, targets};
  for (std::size_t index = 0; index < it->size(); ++index) {
    auto at = read.Index(index);
    // Calls join the event in script order. The result of Build is ignored on purpose: a refused
    // entry has reported itself, and the ones after it still get wired.
    Calls().Build((*it)[index], read, site);
  }
}

/// A world-space pointer anchor for the steps that move one onto their target.
engine::Handle<Transform> MakeAnchor(GameObject& step) {
  // Made as a child of the step, so each step moves its own anchor and two steps can't disturb
  // each other's pointer target.
  return engine::Handle<Transform>(&GameObject::Create("Anchor", &step.transform()).transform());
}

void ReadCommonStepFields(const json& s, BaseTutorialStep& step, GameObject& host, BuildContext& ctx) {
  engine::ReadContext& read = *ctx.read;
  // These fallbacks are written even when the script names no value, so they replace the defaults
  // of the step class. A step blocks the UI unless its entry says otherwise, shows no invisible
  // background flag and waits 0 before the next step.
  step.blockUI = Get<bool>(s, "blockUI", true, read);
  step.backgroundInvisible = Get<bool>(s, "backgroundInvisible", false, read);
  step._waitForStartNextStep = Get<float>(s, "wait", 0.0f, read);
  step.tutorialStepConditions = ReadConditions(s, host, ctx);
}

/// A screen of the loaded scene by its class name: the town's registry, then the mini-game's.
engine::Handle<BaseView> SceneViewByName(const std::string& name) {
  if (name == "MiniGameMainPlayView") return engine::Handle<BaseView>(MiniGameView<MiniGameMainPlayView>());
  if (name == "JoyStickView") return engine::Handle<BaseView>(MiniGameView<JoyStickView>());
  if (name == "MineOpenChestPopUP") return engine::Handle<BaseView>(MiniGameView<MineOpenChestPopUP>());
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  // An empty handle can mean an unknown name or a screen that isn't registered yet, and neither is
  // logged. The fix-ups call this function again until the scene's screens are ready, which
  // settles the second case.
  if (!ui) return {};
  if (name == "BuildingsUpgradeView") return engine::Handle<BaseView>(ui->GetView<BuildingsUpgradeView>());
  if (name == "BuildBuildingsView") return engine::Handle<BaseView>(ui->GetView<BuildBuildingsView>());
  if (name == "MissionClaimView") return engine::Handle<BaseView>(ui->GetView<MissionClaimView>());
  if (name == "MissionView") return engine::Handle<BaseView>(ui->GetView<MissionView>());
  return {};
}

/// The mission a step names by its asset path ("Missions/Mission_03"); null (logged) when the
/// path names no mission.
std::shared_ptr<BaseMissionSO> ReadMission(const json& s, engine::ReadContext& read) {
  const std::string path = Get<std::string>(s, "targetMissionDataSO", "", read);
  // A step without a mission path is allowed and gets null without a log entry. Only a path that
  // is given but doesn't lead to a mission is reported.
  if (path.empty()) return nullptr;
  // The existence check keeps Load from being called on a path with no asset. An asset that
  // doesn't load as a mission also ends as null and takes the same error branch.
  std::shared_ptr<BaseMissionSO> mission =
      engine::Resources::Exists(path) ? engine::Resources::Load<BaseMissionSO>(path) : nullptr;
  if (!mission) {
    auto field = read.Field("targetMissionDataSO");
    read.FieldError("'" + path + "' is not a mission; the step has none");
  }
  return mission;
}

/// What a step builder made: the step, and the same step when it is of the tap family (whose
/// start, tap and end events the script wires).
struct MadeStep {
  BaseTutorialStep* step = nullptr;
  // Null for steps outside the tap family; ReadStep then skips "onStartStep", "onTapAction" and
  // "onEndStep" altogether.
  TapWithActionTutorialStep* tapFamily = nullptr;
};

using StepTypes = engine::BuilderRegistry<MadeStep(GameObject&, CallTargets&, BuildContext&)>;

// Fills both pointers from one object. It compiles only when K derives from
// TapWithActionTutorialStep, so a step of another family can't be passed off as a tap step by
// mistake.
template <class K>
MadeStep Tap(K& k) {
  return {&k, &k};
}

// Registers a tap step with no fields of its own. Its events and common fields are still read, by
// ReadStep, after the component has been added.
template <class K>
void RegisterTap(StepTypes& t, const char* name) {
  t.Register(name, [](const json&, engine::ReadContext&, GameObject& go, CallTargets&, BuildContext&) {
    return Tap(go.AddComponent<K>());
  });
}

/// A whole-number field of step K read from its entry (0 when absent); no field when `key` is null.
template <class K>
struct IntField {
  // The key also serves as the switch: the member pointer is used only when the key is set, so the
  // two have to be given together.
  const char* key = nullptr;
  int K::*field = nullptr;
};

/// A step of the tap family that points the player at an anchor made under its object (the step
/// moves it onto its target when it runs) and keeps it in `anchor`, with `number` read too.
template <class K>
void RegisterAnchoredTap(StepTypes& t, const char* name, engine::Handle<Transform> K::*anchor,
                         IntField<K> number = {}) {
  t.Register(name, [anchor, number](const json& s, engine::ReadContext& read, GameObject& go, CallTargets& targets,
                                    BuildContext&) {
    // Written through the reference into the targets held by ReadStep, which uses them to wire the
    // events afterwards. That is what lets "anchor" in this step's calls resolve to the object
    // made here. The targets are that step's own copy, so the next step starts without an anchor.
    targets.anchor = MakeAnchor(go);
    auto& k = go.AddComponent<K>();
    if (number.key) k.*number.field = Get<int>(s, number.key, 0, read);
    k.*anchor = targets.anchor;
    return Tap(k);
  });
}

/// A step that names a town view by `key`: looked up into `field` once the script is built (the
/// town's screens are registered when their manager wakes).
template <class K, class F>
void ResolveViewLater(K& k, F K::*field, const json& s, const char* key, engine::ReadContext& read, BuildContext& ctx) {
  const std::string view = Get<std::string>(s, key, "", read);
  engine::Handle<K> h(&k);
  // Keeps the name and the member pointer by value and the step by handle, because this runs after
  // reading has ended and may run many times. Until the screen exists it stores an empty handle,
  // and a later run replaces it.
  ctx.fixUps.push_back([h, field, view] {
    if (auto* w = h.Get()) w->*field = SceneViewByName(view);
  });
}

/// A step that names a tutorial kind: resolved once every tutorial of the script exists.
template <class K>
void ResolveTargetTutorial(K& k, const json& s, BuildContext& ctx) {
  const int kind = Get<int>(s, "targetTutorial", 0, *ctx.read);
  engine::Handle<K> h(&k);
  // Capturing `ctx` by reference works because the function is stored inside that same context and
  // is destroyed with it. A shared pointer here would make the context own itself and never be
  // freed. The lookup waits because a step may name a tutorial that comes later in the script.
  ctx.fixUps.push_back([h, kind, &ctx] {
    if (auto* m = h.Get()) m->targetTutorial = ctx.tutorialsByKind[kind];
  });
}

const StepTypes& Steps() {
  // Every builder adds its component and reads only the fields special to that class; ReadStep
  // then handles what steps have in common. A class missing from this table can't be named in a
  // script. Names have to match the scripts letter by letter, odd spellings included.
  static const StepTypes types = [] {
    StepTypes t("tutorial step");
    RegisterTap<TapWithActionTutorialStep>(t, "TapWithActionTutorialStep");
    RegisterTap<PerformActionTutorialStep>(t, "PerformActionTutorialStep");
    RegisterTap<TapAnywhereTutotialStep>(t, "TapAnywhereTutotialStep");
    RegisterTap<TapDownTutotialStep>(t, "TapDownTutotialStep");
    RegisterTap<RootMiniGameJoystickTutotialStep>(t, "RootMiniGameJoystickTutotialStep");
    RegisterTap<WaitForLevelToCompleteTutorialStep>(t, "WaitForLevelToCompleteTutorialStep");
    t.Register("MarkTutorialComleteStep",
               [](const json& s, engine::ReadContext&, GameObject& go, CallTargets&, BuildContext& ctx) {
                 auto& k = go.AddComponent<MarkTutorialComleteStep>();
                 ResolveTargetTutorial(k, s, ctx);
                 // A step outside the tap family: with no second pointer, any of the three tap
                 // events written in its entry stay unread.
                 return MadeStep{&k, nullptr};
               });
    t.Register("ShowBuildingSlotTutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext&) {
                 auto& k = go.AddComponent<ShowBuildingSlotTutorialStep>();
                 k.buildingSlotId = Get<int>(s, "buildingSlotId", 0, read);
                 return MadeStep{&k, nullptr};
               });
    t.Register("TapOnBuildingSlotTutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets& targets, BuildContext&) {
                 // Written out by hand because RegisterAnchoredTap reads at most one whole number,
                 // and this step has a slot id and a flag. As there, the anchor must be in
                 // `targets` before the builder returns.
                 targets.anchor = MakeAnchor(go);
                 auto& k = go.AddComponent<TapOnBuildingSlotTutorialStep>();
                 k.buildingSlotId = Get<int>(s, "buildingSlotId", 0, read);
                 k.immidiateTap = Get<bool>(s, "immidiateTap", false, read);
                 k.buildingTargetTransform = targets.anchor;
                 return Tap(k);
               });
    RegisterAnchoredTap(t, "TapOnBuildingTaskTutorialStep",
                        &TapOnBuildingTaskTutorialStep::buildingTaskTargetTransform);
    RegisterAnchoredTap(t, "TapOnBuildingUpgradeTutorialStep",
                        &TapOnBuildingUpgradeTutorialStep::buildingUpgradeTargetTransform,
                        {"buildingUpgradeId", &TapOnBuildingUpgradeTutorialStep::buildingUpgradeId});
    RegisterAnchoredTap(t, "TapOnBuildingProgressFreeButtonTutorialStep",
                        &TapOnBuildingProgressFreeButtonTutorialStep::installButtonTargetTransform,
                        {"buildingSlotId", &TapOnBuildingProgressFreeButtonTutorialStep::buildingSlotId});
    t.Register("ShowBuildingInstallRequirementTutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext&) {
                 auto& k = go.AddComponent<ShowBuildingInstallRequirementTutorialStep>();
                 k.buildingResourceRequirementType = Get<int>(s, "buildingResourceRequirementType", 0, read);
                 return Tap(k);
               });
    RegisterAnchoredTap(t, "TapGoBuildingInstallRequirementTutorialStep",
                        &TapGoBuildingInstallRequirementTutorialStep::targetTransform,
                        {"buildingResourceRequirementType",
                         &TapGoBuildingInstallRequirementTutorialStep::buildingResourceRequirementType});
    t.Register("RootMiniGameLoopTutotialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext&) {
                 auto& k = go.AddComponent<RootMiniGameLoopTutotialStep>();
                 k.requiredWaterCount = Get<float>(s, "requiredWaterCount", 0.0f, read);
                 return Tap(k);
               });
    t.Register("WaitForTaskCompletionTutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext&) {
                 auto& k = go.AddComponent<WaitForTaskCompletionTutorialStep>();
                 k.targetMissionDataSO = ReadMission(s, read);
                 return Tap(k);
               });
    t.Register("WaitForPopupOpenStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext& ctx) {
                 auto& k = go.AddComponent<WaitForPopupOpenStep>();
                 ResolveViewLater(k, &WaitForPopupOpenStep::popUpToView, s, "popUpToView", read, ctx);
                 return MadeStep{&k, nullptr};
               });
    t.Register("WaitForPopupCloseStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets& targets, BuildContext& ctx) {
                 auto& k = go.AddComponent<WaitForPopupCloseStep>();
                 // This event belongs to the step class itself, so it is read here and not among
                 // the tap events in ReadStep.
                 ReadEvent(s, "addPopUps", k._addPopUps, go, targets, ctx);
                 const auto views = Get<std::vector<std::string>>(s, "popUps", {}, read);
                 engine::Handle<WaitForPopupCloseStep> h(&k);
                 ctx.fixUps.push_back([h, views] {
                   auto* w = h.Get();
                   if (!w) return;
                   // The fix-ups can run once per frame while the scene loads. Without clearing,
                   // each run would append the same screens again.
                   w->_popUps.clear();
                   // A screen that isn't registered yet is left out for now and picked up by a
                   // later run. The list may therefore be short or empty until the scene's screens
                   // are ready.
                   for (const std::string& name : views)
                     if (BaseView* view = SceneViewByName(name).Get()) w->_popUps.emplace_back(&view->gameObject());
                 });
                 return MadeStep{&k, nullptr};
               });
    t.Register("WaterCollectAfterMissionsTutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext& ctx) {
                 auto& k = go.AddComponent<WaterCollectAfterMissionsTutorialStep>();
                 k.requiredWaterCount = Get<float>(s, "requiredWaterCount", 0.0f, read);
                 k.targetMissionDataSO = ReadMission(s, read);
                 ResolveTargetTutorial(k, s, ctx);
                 return Tap(k);
               });
    return t;
  }();
  return types;
}

/// Makes one forced step; null (logged) for an unknown kind.
BaseTutorialStep* ReadStep(const json& s, GameObject& go, CallTargets targets, BuildContext& ctx) {
  // `targets` is a copy owned by this call, which the builder may change by adding an anchor.
  // Building has to come before the events are read, because those copy the targets into their
  // handlers.
  const MadeStep made = Steps().Build(s, *ctx.read, go, targets, ctx);
  if (!made.step) return nullptr;
  if (made.tapFamily) {
    ReadEvent(s, "onStartStep", made.tapFamily->OnStartStep, go, targets, ctx);
    ReadEvent(s, "onTapAction", made.tapFamily->OnTapAction, go, targets, ctx);
    ReadEvent(s, "onEndStep", made.tapFamily->OnEndStep, go, targets, ctx);
  }
  // Read last and for both families of steps. The step's conditions are added to the same object
  // as the step itself.
  ReadCommonStepFields(s, *made.step, go, ctx);
  return made.step;
}

using HintStepTypes = engine::BuilderRegistry<NonIntrusiveTutorialStep*(GameObject&, CallTargets&, BuildContext&)>;

const HintStepTypes& HintSteps() {
  static const HintStepTypes types = [] {
    HintStepTypes t("hint step");
    t.Register("SimpleTapNITutorialStep",
               [](const json& s, engine::ReadContext&, GameObject& go, CallTargets& targets, BuildContext& ctx) {
                 auto& k = go.AddComponent<SimpleTapNITutorialStep>();
                 // Hint steps have no shared tap part as forced steps do, so each builder reads
                 // its own start and end events.
                 ReadEvent(s, "startAction", k.startAction, go, targets, ctx);
                 ReadEvent(s, "endAction", k.endAction, go, targets, ctx);
                 return static_cast<NonIntrusiveTutorialStep*>(&k);
               });
    t.Register("BuildBuildingMissingResourceGoNITutorialStep",
               [](const json& s, engine::ReadContext&, GameObject& go, CallTargets& targets, BuildContext& ctx) {
                 // Must come before the two ReadEvent calls below, since each call copies the
                 // targets as it is wired. With the order reversed, "anchor" would resolve to null
                 // in both events.
                 targets.anchor = MakeAnchor(go);
                 auto& k = go.AddComponent<BuildBuildingMissingResourceGoNITutorialStep>();
                 k.resourceMissingTransform = targets.anchor;
                 ReadEvent(s, "startAction", k.startAction, go, targets, ctx);
                 ReadEvent(s, "endAction", k.endAction, go, targets, ctx);
                 return static_cast<NonIntrusiveTutorialStep*>(&k);
               });
    t.Register("WaitForPanelToOpenNITutorialStep",
               [](const json& s, engine::ReadContext& read, GameObject& go, CallTargets&, BuildContext& ctx) {
                 auto& k = go.AddComponent<WaitForPanelToOpenNITutorialStep>();
                 ResolveViewLater(k, &WaitForPanelToOpenNITutorialStep::targetView, s, "targetView", read, ctx);
                 return static_cast<NonIntrusiveTutorialStep*>(&k);
               });
    return t;
  }();
  return types;
}

NonIntrusiveTutorialStep* ReadHintStep(const json& s, GameObject& go, CallTargets targets, BuildContext& ctx) {
  NonIntrusiveTutorialStep* step = HintSteps().Build(s, *ctx.read, go, targets, ctx);
  // The wait is the only field hint steps share. Unlike forced steps, they have no UI blocking or
  // conditions of their own read from the script.
  if (step) step->_waitForStartNextStep = Get<float>(s, "wait", 0.0f, *ctx.read);
  return step;
}

using TriggerTypes = engine::BuilderRegistry<BaseNonIntrusiveTutorialTrigger*(GameObject&)>;

// Registers a trigger that needs no settings. The component goes on the hint's own object.
template <class K>
void RegisterTrigger(TriggerTypes& t, const char* name) {
  t.Register(name, [](const json&, engine::ReadContext&, GameObject& go) {
    return static_cast<BaseNonIntrusiveTutorialTrigger*>(&go.AddComponent<K>());
  });
}

/// The hint's "trigger", named in the hint entry itself.
const TriggerTypes& Triggers() {
  static const TriggerTypes types = [] {
    TriggerTypes t("hint trigger", "trigger");
    RegisterTrigger<OutOfResourceUpgradeViewNITrigger>(t, "OutOfResourceUpgradeViewNITrigger");
    RegisterTrigger<OutOfResourceInstallViewNITrigger>(t, "OutOfResourceInstallViewNITrigger");
    RegisterTrigger<OutOfCoalResourceCollectNITrigger>(t, "OutOfCoalResourceCollectNITrigger");
    return t;
  }();
  return types;
}

/// Whether the loaded scene's screens are all registered: the town's once its registry has
/// loaded, the mini-game's once its game is ready (the game maps its views as it loads).
bool SceneViewsReady() {
  // One scene's readiness is enough, since either the town or a mini-game is on screen. A town
  // manager that is present but not yet loaded doesn't end the check; the mini-game is still
  // asked.
  if (MainSceneUIManager* town = MainSceneUIManager::Instance(); town && town->IsLoaded()) return true;
  MiniGameplaySceneManager* miniGame = MiniGameplaySceneManager::Instance();
  return miniGame && miniGame->IsLoaded();
}

/// Waits for the scene's screens to be registered, then resolves what the script names by kind or view.
class TutorialScriptFixUps : public engine::Component {
 public:
  // Shared with BuildTutorialsFromScript, which returns long before the screens exist. This
  // reference keeps the fix-ups and the table of kinds alive until the component is destroyed.
  std::shared_ptr<BuildContext> context;

 protected:
  void Start() override { StartRoutine(Resolve()); }

 private:
  engine::Routine Resolve() {
    // Runs all the fix-ups once per frame until the screens are ready, so each of them must give
    // the same result when repeated: they assign or rebuild and don't append.
    while (!SceneViewsReady()) {
      ResolveNow();  // kinds resolve at once; views once they exist
      co_await engine::NextFrame{};
    }
    // This last pass is needed because screens can be registered between the previous pass and the
    // check that ended the loop. When everything is ready at the start, it is the only pass the
    // routine makes.
    ResolveNow();
  }
  void ResolveNow() {
    if (!context) return;
    for (const auto& fix : context->fixUps) fix();
  }
};

}  // namespace

// The town's id is put into the path: id 1 gives "Tutorials/Tovren_1/Tutorials".
std::string TownTutorialScriptPath(int tovrenId) { return engine::Format("Tutorials/Tovren_{0}/Tutorials", tovrenId); }

std::string MiniGameTutorialScriptPath(int tovrenId) {
  return engine::Format("Tutorials/Tovren_{0}/MiniGameTutorials", tovrenId);
}

TownTutorials BuildTutorialsFromScript(const json& script, Transform& parent, const std::string& source) {
  TownTutorials out;
  // Held by a shared pointer because two owners need it: this function while it reads, and the
  // fix-up component for the frames after.
  auto ctx = std::make_shared<BuildContext>();
  ctx->source = source;
  ctx->root = &parent;
  engine::ReadContext read(source);
  // Points at a local object while the context itself lives on, so it has to be cleared again
  // before this function returns.
  ctx->read = &read;
  // Made before any entry is read, because the call targets of every tutorial and hint carry a
  // handle to it.
  auto& hooks = GameObject::Create("TutorialEvents", &parent).AddComponent<TutorialEvents>();
  parent.gameObject().AddComponent<TutorialScriptFixUps>().context = ctx;

  // Each list is read entry by entry, so one bad entry leaves the rest of the script working.
  auto forEach = [&](const char* key, const std::function<void(const json&)>& each) {
    auto it = script.is_object() ? script.find(key) : script.end();
    if (!script.is_object()) read.TypeError("object", script.type_name(), true);
    // An absent or null list just means the script has none of that kind. The object test comes
    // first, so the iterator is looked at only when it came from a real search.
    if (!script.is_object() || it == script.end() || it->is_null()) return;
    auto field = read.Field(key);
    if (!it->is_array()) {
      read.TypeError("array", it->type_name());
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto index = read.Index(i);
      each((*it)[i]);
    }
  };
  auto forEachStep = [&](const json& entry, GameObject& go, const std::function<void(const json&, GameObject&)>& each) {
    // The callers check that `entry` is an object before coming here, and an entry without steps
    // still yields its tutorial or hint.
    auto it = entry.find("steps");
    if (it == entry.end() || it->is_null()) return;
    auto field = read.Field("steps");
    if (!it->is_array()) {
      read.TypeError("array", it->type_name());
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto index = read.Index(i);
      // The object is created before its step is built, so its number follows the script and not
      // the list of made steps. With an unknown second step among three, Step_0, Step_1 and Step_2
      // all exist, while the tutorial runs only the first and third.
      each((*it)[i], GameObject::Create("Step_" + std::to_string(i), &go.transform()));
    }
  };

  forEach("tutorials", [&](const json& entry) {
    GameObject& go = GameObject::Create(Get<std::string>(entry, "name", "Tutorial", read), &parent);
    auto& tutorial = go.AddComponent<Tutorial>();
    tutorial._tutorialType = static_cast<TutorialType>(Get<int>(entry, "tutorialType", 0, read));
    tutorial.tutorialPlayType = static_cast<TutorialPlayType>(Get<int>(entry, "tutorialPlayType", 0, read));
    tutorial._tutorialPlayRepeatConditionType =
        static_cast<TutorialPlayRepeatConditionType>(Get<int>(entry, "repeat", 0, read));
    for (int kind : Get<std::vector<int>>(entry, "preCompleteTutorialTypes", {}, read))
      tutorial._preCompleteTutorialTypes.push_back(static_cast<TutorialType>(kind));
    if (entry.is_object()) tutorial._extraTutorialConditions = ReadConditions(entry, go, *ctx);
    // An entry without "tutorialType" is filed under kind 0. Registering happens before the steps
    // are read, but steps still look kinds up later, so that they can also name tutorials further
    // down the script.
    ctx->tutorialsByKind.emplace(static_cast<int>(tutorial._tutorialType), engine::Handle<Tutorial>(&tutorial));
    CallTargets targets{{}, engine::Handle<Tutorial>(&tutorial), engine::Handle<TutorialEvents>(&hooks)};
    if (entry.is_object()) {
      forEachStep(entry, go, [&](const json& stepJson, GameObject& stepObject) {
        // Each ReadStep call receives its own copy of `targets`, so an anchor made for one step
        // isn't seen by the next. Null steps are dropped, which keeps empty entries out of the
        // running tutorial.
        if (BaseTutorialStep* step = ReadStep(stepJson, stepObject, targets, *ctx))
          tutorial._tutorialSteps.emplace_back(step);
      });
    }
    out.tutorials.push_back(&tutorial);
  });

  forEach("hints", [&](const json& entry) {
    GameObject& go = GameObject::Create(Get<std::string>(entry, "name", "Hint", read), &parent);
    auto& hint = go.AddComponent<NonIntrusiveTutorial>();
    hint._tutorialType = static_cast<NonIntrusiveTutorialType>(Get<int>(entry, "tutorialType", 0, read));
    // A hint whose trigger is unknown is logged and never starts.
    hint._nonIntrusiveTutorialTrigger = Triggers().Build(entry, read, go);
    if (entry.is_object()) hint._extraTutorialConditions = ReadConditions(entry, go, *ctx);
    // The tutorial handle stays empty for hints, which is why the watchdog calls are refused in
    // them and "ForceStop" has no effect.
    CallTargets targets{{}, {}, engine::Handle<TutorialEvents>(&hooks)};
    if (entry.is_object()) {
      forEachStep(entry, go, [&](const json& stepJson, GameObject& stepObject) {
        if (NonIntrusiveTutorialStep* step = ReadHintStep(stepJson, stepObject, targets, *ctx))
          hint._tutorialSteps.emplace_back(step);
      });
    }
    out.hints.push_back(&hint);
  });
  // From here on nothing may read through the context; the fix-ups run without it and use only
  // what they captured.
  ctx->read = nullptr;
  out.readErrors = read.Errors();
  // A first pass at once, so links between tutorials are in place when the caller gets the result,
  // without waiting for a frame. Screens that already exist are found too; the component's routine
  // takes care of the others.
  for (const auto& fix : ctx->fixUps) fix();
  return out;
}

TutorialElementHandler& BuildTutorialOverlay(std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  auto& canvas = MakeScreenCanvas("TutorialOverlay", nullptr, kOverlayOrder, /*active=*/false);
  canvas.SetSortingLayerName("Tutorial");
  GameObject& root = canvas.gameObject();
  auto& loader = root.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  // The caller's list receives this loader, so the overlay's place in it depends on when this
  // function is called.
  order.emplace_back(&loader);
  auto& overlay = root.AddComponent<TutorialElementHandler>();

  // Drawn by the town camera when faded in; every step of the game keeps it transparent.
  GameObject& background = GameObject::Create("Background", &root.transform(), false);
  auto& sprite = background.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(engine::SpriteGenerator::Get("Shape/Square"));
  sprite.SetColor(engine::Color(0.10f, 0.06f, 0.04f, 0.0f));
  overlay.tutorialBackGroundImage = &sprite;

  // An invisible image that catches taps, on the overlay canvas with order 1. Rows lifted to order
  // 2 and the pointers at order 3 stay above it and can still be tapped while it is active.
  GameObject& blocker = MakeFullScreen("UIBlocker", root.transform(), false);
  AddImage(blocker, engine::Color(0, 0, 0, 0), nullptr, true);
  overlay.tutorialUIBlockerImage = &blocker;

  GameObject& pointers = MakeFullScreen("Pointers", root.transform(), true);
  auto& pointerCanvas = pointers.AddComponent<engine::ui::Canvas>();
  // A nested canvas sorts with its parent unless it overrides this. Without it, the layer and
  // order set below would have no effect and lifted rows would cover the highlighters.
  pointerCanvas.SetOverrideSorting(true);
  pointerCanvas.SetSortingLayerName("Tutorial");
  pointerCanvas.SetSortingOrder(kPointerOrder);
  // Each highlighter type gets one entry, made once and used again by all steps. The controllers
  // in a script select one by its type number, so a type must not be left without an entry here.
  overlay.highlighterDatas.push_back(MakeHighlighter(pointers.transform(), overlay,
                                                     TutorialHighliterType::CircleHighlighter, "CircleHighlighter",
                                                     {220, 220}, "Shape/Ring/220", false));
  overlay.highlighterDatas.push_back(MakeHighlighter(pointers.transform(), overlay,
                                                     TutorialHighliterType::FullScreenHighlighter,
                                                     "FullScreenHighlighter", kReference, nullptr, true));
  overlay.highlighterDatas.push_back(MakeHighlighter(pointers.transform(), overlay,
                                                     TutorialHighliterType::ArrowHighlighter, "ArrowHighlighter",
                                                     {540, 160}, "Panel/Outline/40", false));
  overlay.highlighterDatas.push_back(MakeHighlighter(pointers.transform(), overlay,
                                                     TutorialHighliterType::TwoD_ArrowHighlighter,
                                                     "TwoD_ArrowHighlighter", {160, 160}, "Shape/Ring/160", false));
  GameObject& reference = LowerLeftRect("ViewPortPositionReference", root.transform(), {1, 1}, true);
  overlay.viewPortPositionReference = &R(reference);
  // Sibling order is drawing order: the chat is in front of the highlighters, the hand in front of
  // the chat and the joystick hint in front of both. Swapping these lines could let the chat panel
  // cover the hand.
  BuildChat(pointers.transform(), overlay);
  BuildHand(pointers.transform(), overlay);
  BuildJoystickHint(pointers.transform(), overlay);
  return overlay;
}

namespace {

/// The manager and the overlay, then the tutorials of the script at `path` for `town` (none when
/// the town has no such script).
TownTutorials BuildSceneTutorials(Transform& managerParent, std::vector<engine::Handle<ManagerInstanceLoader>>& order,
                                  int town, const std::string& path) {
  // Created inactive, so the loader and the manager are both attached before the object goes live.
  // Its loader joins the list before the overlay's, which is added by BuildTutorialOverlay below.
  GameObject& managerObject = GameObject::CreateInactive("TutorialManager", &managerParent);
  order.emplace_back(&managerObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
  auto& manager = managerObject.AddComponent<TutorialManager>();
  TutorialElementHandler& overlay = BuildTutorialOverlay(order);

  TownTutorials out;
  // Town 0 stands for no player progress, and the asset isn't looked for then. The manager and
  // overlay are built in any case, so a town without a script still has both, with empty lists.
  if (town > 0 && engine::Resources::Exists(path)) {
    if (auto script = engine::Resources::Load<TutorialScriptSO>(path)) {
      GameObject& root = GameObject::Create("Tutorials");
      // Replaces the whole result, which is why the manager and overlay pointers are filled in
      // only after this block. Set earlier, they would be lost here.
      out = BuildTutorialsFromScript(script->script, root.transform(), path);
    }
  } else {
    engine::Log::Info("Town " + std::to_string(town) + " has no tutorial script (" + path +
                      "); no tutorials run there");
  }
  out.manager = &manager;
  out.overlay = &overlay;
  return out;
}

int CurrentTown() {
  const auto progress = PlayerPersistantData::GetMainPlayerProgressData();
  // Without progress data the town is 0, which BuildSceneTutorials takes as having no script.
  return progress ? progress->currentTovrenId : 0;
}

}  // namespace

TownTutorials BuildTownTutorials(Transform& managerParent, std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  // Read once, so the town number and the script path passed on belong to the same town.
  const int town = CurrentTown();
  return BuildSceneTutorials(managerParent, order, town, TownTutorialScriptPath(town));
}

TownTutorials BuildMiniGameTutorials(Transform& managerParent,
                                     std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  const int town = CurrentTown();
  return BuildSceneTutorials(managerParent, order, town, MiniGameTutorialScriptPath(town));
}

}  // namespace game
