// Builders of the loading scene's global interface: canvas, loading views, toasts and the prompt.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class GlobalUIManager;
class InGameLoadingView;
class LoadingView;
class ManagerInstanceLoader;
class ToastMessageView;
class UserPromptView;

/// Background colours of the five loading views: one warm palette.
struct LoadingPalette {
  static constexpr engine::Color kMainGame{0.96f, 0.66f, 0.36f};   // amber
  static constexpr engine::Color kInGame{0.90f, 0.55f, 0.40f};     // terracotta
  static constexpr engine::Color kDrillGame{0.84f, 0.45f, 0.30f};  // burnt orange
  static constexpr engine::Color kWaterGame{0.93f, 0.74f, 0.50f};  // sand
  static constexpr engine::Color kMineGame{0.70f, 0.47f, 0.34f};   // clay brown
};

/// Template path of the toast that the toast view pools.
inline constexpr const char* kToastTemplatePath = "UI/ToastMessage";

/// Builds, in the scene being built: a root "EventSystem" (with EventSystemHelper), the root
/// "GlobalCanvas" (screen overlay, CanvasScaler 1080×1920, sorting order 100) holding the five
/// loading views, the in-game overlay, the prompt and the toast view (drawn in that order), and
/// an inactive "GlobalUIManager" object under `managerParent` with a Manual
/// ManagerInstanceLoader appended to `order`. The manager loader activates it: it then
/// registers its views, readies the loading views and reports loaded at once; on its first
/// frame it shows the main loading view. Call once, from the loading scene's builder.
GlobalUIManager& BuildGlobalUi(engine::Scene& scene, engine::Transform& managerParent,
                               std::vector<engine::Handle<ManagerInstanceLoader>>& order);
/// The same with the "GlobalUIManager" object at the scene root and active, so it wakes when
/// the scene build ends (tests and the showcase scene).
GlobalUIManager& BuildGlobalUi(engine::Scene& scene);

/// Registers (or replaces) the toast template at kToastTemplatePath.
void RegisterUiTemplates();

/// One loading view (inactive, full screen): panel in `background`, the title "Tovrenvale", a
/// rounded fill bar, "LOADING ({0}%)" and the version line. The back key is off.
LoadingView& BuildLoadingView(engine::Transform& canvas, const std::string& name, engine::Color background);
/// The in-game overlay (inactive): a dimmed screen, a rounded panel, the main and extra lines.
InGameLoadingView& BuildInGameLoadingView(engine::Transform& canvas);
/// The prompt (inactive): a dimmed screen, a rounded panel sliding in, the message and an OK
/// button bound to OnButtonClick_OK.
UserPromptView& BuildUserPrompt(engine::Transform& canvas);
/// The toast view (active, full screen, lets taps through) using the toast template.
ToastMessageView& BuildToastView(engine::Transform& canvas);
/// The toast template's builder: a dark rounded label with a white text that lets taps through.
engine::GameObject& BuildToastMessage(engine::Transform* parent);

}  // namespace game
