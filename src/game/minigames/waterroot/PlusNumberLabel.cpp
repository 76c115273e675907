// The pickup label's short life.
#include "game/minigames/waterroot/PlusNumberLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Runs the label's whole life as one routine that moves and fades it each frame, then destroys its
// object.
void PlusNumberLabel::Start() { StartRoutine(RiseAndFade()); }

engine::Routine PlusNumberLabel::RiseAndFade() {
  const glm::vec3 start = transform().position();
  // Held as a handle because the text may be destroyed while the routine waits between frames.
  engine::Handle<engine::ui::Text> text(GetComponentInChildren<engine::ui::Text>(true));
  const engine::Color colour = text ? text->color() : engine::Color::White();
  float elapsed = 0.0f;
  while (elapsed < lifetime) {
    const float t = lifetime > 0.0f ? std::clamp(elapsed / lifetime, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(start + glm::vec3(0.0f, rise * t, 0.0f));
    // The fade starts slowly and ends fast: halfway through, 75% of the starting alpha is left.
    if (auto* label = text.Get()) label->SetColor({colour.r, colour.g, colour.b, colour.a * (1.0f - t * t)});
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  engine::Object::Destroy(gameObject());
}

}  // namespace game
