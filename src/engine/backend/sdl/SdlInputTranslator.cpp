// SDL input translation.
#include "engine/backend/sdl/SdlInputTranslator.h"

#include <cstring>

#include <SDL.h>

namespace engine::sdl {
namespace {

// Turns SDL events into pointer, wheel, key and text events and hands them to the sink's
// callbacks. Translate dispatches on the event type, maps codes through the two lookup helpers and
// converts positions using the sizes last given to SetSizes. It also records which mouse buttons
// and fingers are down; a release without a recorded press is dropped, and CancelAll walks the
// same records to end what is still held. SetSizes has to run before the first event and after
// each resize, because both sizes start at 1 by 1 and positions would be scaled by the wrong
// ratio.
KeyCode KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_a: return KeyCode::A;
    case SDLK_d: return KeyCode::D;
    case SDLK_s: return KeyCode::S;
    case SDLK_w: return KeyCode::W;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F12: return KeyCode::F12;
    default: return KeyCode::None;
  }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0, 1, 2.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_MIDDLE: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    // Extra buttons have no engine number; Translate consumes their events without sending
    // anything.
    default: return -1;
  }
}

}  // namespace

void SdlInputTranslator::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // Clamping to 1 keeps the later division by the window size finite when a size of 0 is passed
  // in.
  windowSize_ = glm::max(windowSize, glm::ivec2(1));
  drawableSize_ = glm::max(drawableSize, glm::ivec2(1));
}

// Scales first, then flips y against the drawable height. With a 400x300 window and an 800x600
// drawable the scale is 2, so window point (100, 50) becomes (200, 600 - 100) = (200, 500).
glm::vec2 SdlInputTranslator::WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // Clamped here as well because this is a public static method whose sizes need not have passed
  // through SetSizes.
  windowSize = glm::max(windowSize, glm::ivec2(1));
  const glm::vec2 scale = glm::vec2(drawableSize) / glm::vec2(windowSize);
  return {windowPoint.x * scale.x, static_cast<float>(drawableSize.y) - windowPoint.y * scale.y};
}

// Needs no window size, since the input is already a fraction: (0.25, 0.25) on an 800x600 drawable
// gives (200, 450).
glm::vec2 SdlInputTranslator::NormalisedToScreen(glm::vec2 normalised, glm::ivec2 drawableSize) {
  return {normalised.x * static_cast<float>(drawableSize.x),
          (1.0f - normalised.y) * static_cast<float>(drawableSize.y)};
}

void SdlInputTranslator::SendPointer(PointerEvent::Type type, PointerKind kind, std::int64_t id, int button,
                                     glm::vec2 position) {
  if (!sink_.pointer) return;
  PointerEvent e;
  e.type = type;
  e.kind = kind;
  e.id = id;
  e.button = button;
  e.position = position;
  sink_.pointer(e);
}

bool SdlInputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The result tells whether the event was input, not whether something was sent, so dropped
      // events also return true.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = ButtonFromSdl(event.button.button);
      if (button < 0) return true;
      // Updated before the release check below, so even a dropped release leaves the latest
      // position for later wheel and Cancel events.
      lastMouse_ = WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, windowSize_,
                                  drawableSize_);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down) {
        mouseButtonsDown_.insert(button);
      } else if (mouseButtonsDown_.erase(button) == 0) {
        return true;  // a release whose press went to another window or was cancelled
      }
      SendPointer(down ? PointerEvent::Type::Down : PointerEvent::Type::Up, PointerKind::Mouse, 0, button, lastMouse_);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      lastMouse_ = WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, windowSize_,
                                  drawableSize_);
      // The set is ordered, so a move carries the lowest held button: with middle (1) and right
      // (2) down it is 1. With nothing held it is 0, so a Move with button 0 does not prove that
      // the left button is down.
      const int button = mouseButtonsDown_.empty() ? 0 : *mouseButtonsDown_.begin();
      SendPointer(PointerEvent::Type::Move, PointerKind::Mouse, 0, button, lastMouse_);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const std::int64_t id = event.tfinger.fingerId;
      const glm::vec2 p = NormalisedToScreen({event.tfinger.x, event.tfinger.y}, drawableSize_);
      PointerEvent::Type type = PointerEvent::Type::Move;
      if (event.type == SDL_FINGERDOWN) {
        fingersDown_[id] = p;
        type = PointerEvent::Type::Down;
      } else if (event.type == SDL_FINGERUP) {
        // A finger already ended by CancelAll is no longer in the map, so its late release is
        // swallowed instead of following the Cancel with an Up.
        if (fingersDown_.erase(id) == 0) return true;
        type = PointerEvent::Type::Up;
      } else {
        auto it = fingersDown_.find(id);
        if (it == fingersDown_.end()) return true;
        // Keeps the stored position current, because CancelAll reports each finger where it was
        // last seen.
        it->second = p;
      }
      SendPointer(type, PointerKind::Finger, id, 0, p);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      WheelEvent w;
      w.delta = {event.wheel.preciseX, event.wheel.preciseY};
      // A flipped device reports the opposite sign; negating restores the normal direction, so a y
      // of -1.5 becomes 1.5.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) w.delta = -w.delta;
#if SDL_VERSION_ATLEAST(2, 26, 0)
      w.position = WindowToScreen({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)},
                                  windowSize_, drawableSize_);
#else
      // Before SDL 2.26 the wheel event has no pointer position, so the one from the last button
      // or motion event stands in.
      w.position = lastMouse_;
#endif
      if (sink_.wheel) sink_.wheel(w);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None && sink_.key) sink_.key(KeyEvent{key, event.type == SDL_KEYDOWN});
      return true;
    }
    case SDL_TEXTINPUT: {
      TextEvent t;
      static_assert(sizeof(t.utf8) >= sizeof(event.text.text), "text events fit");
      std::memcpy(t.utf8, event.text.text, sizeof(event.text.text));
      // The whole SDL array is copied, including bytes after its terminator; the forced final zero
      // guarantees a terminated string whatever the sizes are.
      t.utf8[sizeof(t.utf8) - 1] = '\0';
      if (t.utf8[0] != '\0' && sink_.text) sink_.text(t);
      return true;
    }
    default: return false;
  }
}

// Clearing the records after sending means that a later Up for these pointers is dropped by
// Translate, and that a second call sends nothing.
void SdlInputTranslator::CancelAll() {
  for (int button : mouseButtonsDown_)
    SendPointer(PointerEvent::Type::Cancel, PointerKind::Mouse, 0, button, lastMouse_);
  mouseButtonsDown_.clear();
  for (const auto& [id, position] : fingersDown_)
    SendPointer(PointerEvent::Type::Cancel, PointerKind::Finger, id, 0, position);
  fingersDown_.clear();
}

}  // namespace engine::sdl
