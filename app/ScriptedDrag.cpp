/*
 * Plays one scripted drag from a begin-frame hook that steps through waiting, dragging and done,
 * so the press and the first move fall in different frames.
 */
#include "ScriptedDrag.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/time/Time.h"

namespace app {

void InstallScriptedDrag(glm::vec2 from, glm::vec2 to, double start, double duration) {
  enum class Stage { Waiting, Dragging, Done };
  // Shared, because the hook's by-value captures are const while the stage must change and last
  // between frames.
  auto stage = std::make_shared<Stage>(Stage::Waiting);
  engine::Engine::Instance().AddHook(engine::FramePhase::BeginFrame, [=] {
    const double now = engine::Time::unscaledTimeAsDouble();
    auto feed = [](engine::PointerEvent::Type type, glm::vec2 at) {
      engine::PointerEvent e;
      e.type = type;
      e.position = at;
      engine::Input::Feed(e);
    };
    if (*stage == Stage::Waiting && now >= start) {
      feed(engine::PointerEvent::Type::Down, from);
      *stage = Stage::Dragging;
    } else if (*stage == Stage::Dragging) {
      // With start 10 and duration 2, a frame at 11.5 gives 0.75. A duration of zero skips the
      // division and ends the drag on this frame.
      const float t = duration > 0 ? static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0)) : 1.0f;
      feed(engine::PointerEvent::Type::Move, from + (to - from) * t);
      if (t >= 1.0f) {
        feed(engine::PointerEvent::Type::Up, to);
        *stage = Stage::Done;
      }
    }
  });
}

}  // namespace app
