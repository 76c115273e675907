// Raw input events a backend hands to the engine; the Input class turns them into per-frame state.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// Keys the game reads. Escape doubles as the phone's back key.
enum class KeyCode { None, Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, A, D, S, W, F1, F2, F12 };

enum class PointerKind { Mouse, Finger };

/// Positions are screen pixels with the origin at the bottom-left, y up.
struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  PointerKind kind = PointerKind::Mouse;
  /// Finger id from the device; the mouse uses 0. A right mouse button uses button 2.
  std::int64_t id = 0;
  int button = 0;  // 0 left, 1 middle, 2 right (mouse only)
  glm::vec2 position{0, 0};
};

struct WheelEvent {
  glm::vec2 delta{0, 0};  // notches; +y away from the user
  glm::vec2 position{0, 0};
};

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;
};

struct TextEvent {
  char utf8[32] = {0};  // typed text, for input fields
};

}  // namespace engine
