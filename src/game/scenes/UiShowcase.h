// A small screenshot scene: a toast and a prompt over a loading view.
#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Scene name of the showcase.
inline constexpr const char* kUiShowcaseSceneName = "UiShowcase";

/// Builds the global interface (manager active) and a director that, from the first frame on,
/// fills the main loading view to 64 %, shows the prompt (shown again a second after each OK)
/// and keeps one toast on screen.
void BuildUiShowcase(engine::Scene& scene);
/// Registers BuildUiShowcase as scene "UiShowcase".
void RegisterUiShowcaseScene();

}  // namespace game
