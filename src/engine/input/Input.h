// Per-frame touch, mouse and key state as game code reads it, built from the backend's raw events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvents.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger this frame. Positions are screen pixels from the bottom-left, y up.
struct Touch {
  /// Small id kept while the finger is down: real fingers count from 0, the mouse is 0, and
  /// the two emulated pinch fingers are kPinchFingerA and kPinchFingerB.
  int fingerId = 0;
  glm::vec2 position{0, 0};
  /// Movement since the last frame, in pixels.
  glm::vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  /// 1 for a single tap, 2 for a double tap (a press within kMultiTapSeconds and
  /// kMultiTapPixels of the previous release), and so on.
  int tapCount = 1;
  /// True for the two fingers that the wheel or a right-drag emulate.
  bool emulated = false;
};

/// Static input state. The backend feeds raw events at any time with `Feed`; `BeginFrame`
/// (a BeginFrame hook, see `Install`) turns the queued events into this frame's state, so every
/// query gives the same answer all frame long. An event that would undo a change already made
/// this frame (a release of a press that began this frame, a key up after its down) waits for
/// the next frame with everything queued after it, so no tap or key press is ever lost.
///
/// Mouse as touch: while no finger is down, the left mouse button is touch 0.
/// Pinch emulation (desktop): both make touchCount 2 with two emulated fingers placed
/// symmetrically about a centre, on a horizontal line, kPinchStartDistance pixels apart at the
/// start:
/// - Mouse wheel: each notch away from the user moves the fingers kPinchPixelsPerNotch pixels
///   further apart (zoom in), each notch towards the user brings them closer. The first wheel
///   frame reports both fingers Began at the cursor; the notches of that frame and the next
///   ones move them (Moved) in the following frames; kWheelPinchHoldSeconds of unscaled time
///   after the last notch both end (Ended), then they are gone.
/// - Right-drag: pressing the right button begins the two fingers about the press point;
///   moving the mouse up by one pixel moves them one pixel further apart (down: closer);
///   releasing the button ends them.
/// The fingers never come closer than kPinchMinDistance pixels: wheel notches that would bring them
/// closer end the pinch there (Ended) and go on in a new one from the start distance, so every
/// notch counts once, in order.
class Input {
 public:
  static constexpr int kPinchFingerA = 1000;
  static constexpr int kPinchFingerB = 1001;
  static constexpr float kPinchStartDistance = 200.0f;
  static constexpr float kPinchPixelsPerNotch = 40.0f;
  static constexpr float kPinchMinDistance = 10.0f;
  static constexpr float kWheelPinchHoldSeconds = 0.25f;
  static constexpr float kMultiTapSeconds = 0.3f;
  static constexpr float kMultiTapPixels = 40.0f;

  // ---- feeding (backend and tests)
  static void Feed(const PointerEvent& event);
  static void Feed(const WheelEvent& event);
  static void Feed(const KeyEvent& event);
  static void Feed(const TextEvent& event);
  /// Turns the queued events into this frame's state. Called once per frame by the hook.
  static void BeginFrame();
  /// Adds the BeginFrame hook to the engine (never twice); Runtime::Start calls it for runs
  /// with input.
  static void Install();
  /// Forgets every event, touch, key and button (tests, engine reset). Keeps the hook.
  static void Reset();

  // ---- test helpers: each feeds the event a backend would
  static void SimulateTouchDown(glm::vec2 position, std::int64_t finger = 0);
  static void SimulateTouchMove(glm::vec2 position, std::int64_t finger = 0);
  static void SimulateTouchUp(glm::vec2 position, std::int64_t finger = 0);
  static void SimulateMouseDown(glm::vec2 position, int button = 0);
  static void SimulateMouseMove(glm::vec2 position);
  static void SimulateMouseUp(glm::vec2 position, int button = 0);
  static void SimulateKey(KeyCode key, bool down);
  static void SimulateText(const std::string& utf8);

  // ---- touches
  static int touchCount();
  /// The touch at `index` (0-based, below touchCount()); a bad index logs and gives a default touch.
  static Touch GetTouch(int index);
  /// Every touch of this frame, valid until the next BeginFrame.
  static const std::vector<Touch>& touches();
  /// Whether this frame's touches are the emulated pinch pair.
  static bool pinchEmulated();

  // ---- mouse
  /// Last known cursor position in screen pixels.
  static glm::vec2 mousePosition();
  /// Whether the device has reported a mouse (any mouse event so far).
  static bool mousePresent();
  /// Held now: 0 left, 1 middle, 2 right.
  static bool GetMouseButton(int button);
  /// Went down (up) this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Wheel notches this frame; +y away from the user.
  static glm::vec2 mouseScrollDelta();

  // ---- keys
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Escape went down this frame (the phone's back key).
  static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
  static bool anyKeyDown();
  /// Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();

  // ---- text entry
  /// Whether an input field has keyboard focus: the backend starts or stops text entry on it.
  static bool textInputActive();
  static void SetTextInputActive(bool active);
};

}  // namespace engine
