// Turns SDL input events into the engine's raw input events, in drawable pixels with y up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include <glm/glm.hpp>

#include "engine/input/InputEvents.h"

union SDL_Event;

namespace engine::sdl {

/// Where translated events go; unset members drop their events.
struct InputSink {
  std::function<void(const PointerEvent&)> pointer;
  std::function<void(const WheelEvent&)> wheel;
  std::function<void(const KeyEvent&)> key;
  std::function<void(const TextEvent&)> text;
};

/// Converts mouse, finger, wheel, key and text events. Mouse events that SDL synthesises from
/// touches are dropped, so a finger is reported once. Key repeats are dropped (Input keeps the
/// held state). Remembers pressed pointers so CancelAll can end them when the window goes away.
class SdlInputTranslator {
 public:
  explicit SdlInputTranslator(InputSink sink = {}) : sink_(std::move(sink)) {}

  /// Window size in SDL's window units and drawable size in pixels (they differ on high-DPI).
  void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  /// Forwards the event when it is input; returns whether it was.
  bool Translate(const SDL_Event& event);
  /// Sends Cancel for every pointer still down (focus lost, minimised).
  void CancelAll();

  /// A point in window units (origin top-left, y down) in drawable pixels (origin bottom-left, y up).
  static glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);
  /// A finger position normalised 0..1 over the window (y down) in drawable pixels, y up.
  static glm::vec2 NormalisedToScreen(glm::vec2 normalised, glm::ivec2 drawableSize);

 private:
  void SendPointer(PointerEvent::Type type, PointerKind kind, std::int64_t id, int button, glm::vec2 position);

  InputSink sink_;
  glm::ivec2 windowSize_{1, 1};
  glm::ivec2 drawableSize_{1, 1};
  glm::vec2 lastMouse_{0, 0};
  std::set<int> mouseButtonsDown_;
  std::map<std::int64_t, glm::vec2> fingersDown_;  // last position of each finger down
};

}  // namespace engine::sdl
