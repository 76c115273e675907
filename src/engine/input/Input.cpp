// Input queue and per-frame state: fingers, the mouse as touch 0, pinch emulation, keys, text.
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Queues raw input events and turns them into state that stays fixed for a whole frame. The Feed
// overloads only append to the queue; BeginFrame then clears last frame's one-frame flags, applies
// events in order until one has to wait, advances the emulated pinch and rebuilds the touch list.
// Everything lives in one InputState reached through S(), and the query methods just read it. The
// steps of BeginFrame depend on their order, because the pinch needs this frame's scroll and
// fingers, and the touch list needs the finished pinch.
constexpr int kMaxKeys = 64;
constexpr int kMouseButtons = 3;

using QueuedEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// A finger (or the left mouse button acting as one) while it is down and in the frame it ends.
struct Finger {
  bool mouse = false;
  std::int64_t device = 0;
  int id = 0;
  glm::vec2 position{0, 0};
  glm::vec2 framePosition{0, 0};  // where it was when this frame began
  // Set in the frame the press is applied and cleared by the next StartFrame. While it is set, a
  // real finger's release stays in the queue, so the press is seen as Began first.
  bool beganThisFrame = false;
  bool endedThisFrame = false;
  bool canceled = false;
  int tapCount = 1;
};

// Wheel pinches end after an idle time or at the closest distance, Drag pinches with the release
// of the right button. A pinch starts only from None, so the two kinds never mix.
enum class PinchMode { None, Wheel, Drag };

// State of the two emulated fingers. Only the centre and the distance are stored; BuildTouches
// derives both positions from them.
struct Pinch {
  PinchMode mode = PinchMode::None;
  glm::vec2 centre{0, 0};
  float distance = Input::kPinchStartDistance;
  float frameDistance = Input::kPinchStartDistance;  // at the start of this frame
  float dragStartY = 0;
  float pendingPixels = 0;  // wheel notches not yet applied, as pixels of finger distance
  // Zero or negative: the part of a wheel step that lies below kPinchMinDistance. StartFrame reads
  // it after the pinch has ended.
  float carryPixels = 0;    // wheel notches past the closest fingers, for the next pinch
  float idleSeconds = 0;
  bool began = false;
  bool ended = false;
};

// The held arrays last across frames, while the down and up arrays, scroll and text describe one
// frame and are cleared by StartFrame. The queue may keep events from one frame to the next.
struct InputState {
  std::vector<QueuedEvent> queue;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  Pinch pinch;
  glm::vec2 mousePosition{0, 0};
  bool mousePresent = false;
  std::array<bool, kMouseButtons> mouseHeld{};
  std::array<bool, kMouseButtons> mouseDown{};
  std::array<bool, kMouseButtons> mouseUp{};
  glm::vec2 scroll{0, 0};
  std::array<bool, kMaxKeys> keyHeld{};
  std::array<bool, kMaxKeys> keyDown{};
  std::array<bool, kMaxKeys> keyUp{};
  std::string text;
  bool textInputActive = false;
  // Last finger release, for tap counts.
  double lastTapTime = -1e9;
  glm::vec2 lastTapPosition{0, 0};
  int lastTapCount = 0;
  int hookId = 0;
};

// Reset assigns a new value into this same object, so references obtained from here keep pointing
// at the live state.
InputState& S() {
  static InputState* state = new InputState();  // lives for the whole process
  return *state;
}

// Gives -1 for KeyCode::None, whose value is 0, and for values past the arrays, so callers must
// test the sign before indexing.
int KeyIndex(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kMaxKeys ? i : -1;
}

// Skips fingers that ended this frame, which stay in the list until the next StartFrame. The
// pointer goes into a vector, so use it before BeginFinger adds another finger.
Finger* FindFinger(bool mouse, std::int64_t device) {
  for (Finger& f : S().fingers)
    if (f.mouse == mouse && (mouse || f.device == device) && !f.endedThisFrame) return &f;
  return nullptr;
}

Finger* FindEndedFinger(bool mouse, std::int64_t device) {
  for (Finger& f : S().fingers)
    if (f.mouse == mouse && (mouse || f.device == device) && f.endedThisFrame) return &f;
  return nullptr;
}

bool AnyRealFingerDown() {
  for (const Finger& f : S().fingers)
    if (!f.mouse && !f.endedThisFrame) return true;
  return false;
}

// Takes the lowest id not in the list: with 0 and 2 in use it returns 1. A finger that ended this
// frame still holds its id, so two touches of one frame can't share it.
int FreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const Finger& f : S().fingers) used = used || f.id == id;
    if (!used) return id;
  }
}

// The mouse can take id 0 without a search because its caller begins it only when the list is
// empty.
void BeginFinger(bool mouse, std::int64_t device, glm::vec2 position) {
  InputState& s = S();
  Finger f;
  f.mouse = mouse;
  f.device = device;
  f.id = mouse ? 0 : FreeFingerId();
  f.position = f.framePosition = position;
  f.beganThisFrame = true;
  const double now = Time::unscaledTimeAsDouble();
  const bool close = glm::length(position - s.lastTapPosition) <= Input::kMultiTapPixels;
  // A release with count 1 at 1.0 s followed by a nearby press at 1.2 s gives 2; a press at 1.4 s
  // gives 1 again. The far negative start value of lastTapTime makes the first press count as 1.
  f.tapCount = (now - s.lastTapTime <= Input::kMultiTapSeconds && close) ? s.lastTapCount + 1 : 1;
  s.fingers.push_back(f);
}

// Only marks the finger, so BuildTouches can still report its last phase. The tap count is stored
// here and the next BeginFinger builds on it.
void EndFinger(Finger& f, glm::vec2 position, bool canceled) {
  InputState& s = S();
  f.position = position;
  f.endedThisFrame = true;
  f.canceled = canceled;
  s.lastTapTime = Time::unscaledTimeAsDouble();
  s.lastTapPosition = position;
  s.lastTapCount = f.tapCount;
}

/// Applies one event; false when it must wait for the next frame (it would undo a change
/// made this frame).
bool Apply(const PointerEvent& e) {
  InputState& s = S();
  if (e.kind == PointerKind::Mouse) {
    s.mousePresent = true;
    if (e.button < 0 || e.button >= kMouseButtons) return true;
    const auto b = static_cast<std::size_t>(e.button);
    switch (e.type) {
      case PointerEvent::Type::Down: {
        if (s.mouseHeld[b]) return true;  // a repeated down changes nothing
        // A press after a release in the same frame waits, so each frame holds at most one change
        // per button.
        if (s.mouseUp[b]) return false;
        // The mouse becomes touch 0 only once a finger released this frame is gone.
        if (e.button == 0 && !AnyRealFingerDown() && !s.fingers.empty()) return false;
        s.mousePosition = e.position;
        s.mouseHeld[b] = s.mouseDown[b] = true;
        if (e.button == 0 && !AnyRealFingerDown()) BeginFinger(true, 0, e.position);
        // A right press during a wheel pinch or with a real finger down still counts as a button
        // press but starts no drag pinch.
        if (e.button == 2 && s.pinch.mode == PinchMode::None && !AnyRealFingerDown()) {
          s.pinch = Pinch{};
          s.pinch.mode = PinchMode::Drag;
          s.pinch.centre = e.position;
          s.pinch.dragStartY = e.position.y;
          s.pinch.began = true;
        }
        return true;
      }
      case PointerEvent::Type::Move: {
        s.mousePosition = e.position;
        if (Finger* f = FindFinger(true, 0)) f->position = e.position;
        // The distance is computed from the press point, not added up, so clamping loses nothing.
        // Pressed at y 300, a move to 350 gives 250 pixels; a move to 50 would give -50 and is
        // held at 10, and moving back up restores the larger values.
        if (s.pinch.mode == PinchMode::Drag && !s.pinch.ended)
          s.pinch.distance =
              std::max(Input::kPinchMinDistance, Input::kPinchStartDistance + (e.position.y - s.pinch.dragStartY));
        return true;
      }
      case PointerEvent::Type::Up:
      case PointerEvent::Type::Cancel: {
        if (!s.mouseHeld[b]) return true;
        // The release waits while the press is still this frame's news, so a quick click shows as
        // down in one frame and up in the next.
        if (s.mouseDown[b]) return false;
        s.mousePosition = e.position;
        s.mouseHeld[b] = false;
        s.mouseUp[b] = true;
        if (e.button == 0)
          if (Finger* f = FindFinger(true, 0)) EndFinger(*f, e.position, e.type == PointerEvent::Type::Cancel);
        if (e.button == 2 && s.pinch.mode == PinchMode::Drag) s.pinch.ended = true;
        return true;
      }
    }
    return true;
  }
  switch (e.type) {
    case PointerEvent::Type::Down:
      if (FindFinger(false, e.id)) return true;
      // The same device id pressed again in the frame it was lifted waits until the ended finger
      // has left the list. Other fingers may begin at once.
      if (FindEndedFinger(false, e.id)) return false;
      // A real finger takes over from the mouse and from an emulated pinch.
      BeginFinger(false, e.id, e.position);
      return true;
    case PointerEvent::Type::Move:
      if (Finger* f = FindFinger(false, e.id)) f->position = e.position;
      return true;
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel: {
      Finger* f = FindFinger(false, e.id);
      if (!f) return true;
      if (f->beganThisFrame) return false;
      EndFinger(*f, e.position, e.type == PointerEvent::Type::Cancel);
      return true;
    }
  }
  return true;
}

bool Apply(const WheelEvent& e) {
  InputState& s = S();
  s.mousePresent = true;
  s.mousePosition = e.position;
  // Several wheel events in one frame add up, and UpdateWheelPinch later reads the sum.
  s.scroll += e.delta;
  return true;
}

bool Apply(const KeyEvent& e) {
  InputState& s = S();
  const int i = KeyIndex(e.key);
  if (i < 0) return true;
  const auto k = static_cast<std::size_t>(i);
  if (e.down) {
    if (s.keyHeld[k]) return true;  // auto-repeat
    // Like the mouse buttons, a key changes at most once per frame: down then up, or up then down,
    // is spread over two frames.
    if (s.keyUp[k]) return false;
    s.keyHeld[k] = s.keyDown[k] = true;
  } else {
    if (!s.keyHeld[k]) return true;
    if (s.keyDown[k]) return false;
    s.keyHeld[k] = false;
    s.keyUp[k] = true;
  }
  return true;
}

bool Apply(const TextEvent& e) {
  // The length is bounded by the buffer, so text that fills it without a terminating zero is not
  // read past its end.
  S().text.append(e.utf8, strnlen(e.utf8, sizeof(e.utf8)));
  return true;
}

// Runs before any queued event is applied, so what it clears is last frame's result and what it
// keeps is the held state.
void StartFrame() {
  InputState& s = S();
  s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.endedThisFrame; }),
                  s.fingers.end());
  for (Finger& f : s.fingers) {
    // Taken before this frame's moves, so BuildTouches gets the sum of them as one delta.
    f.framePosition = f.position;
    f.beganThisFrame = false;
  }
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.scroll = {0, 0};
  s.text.clear();
  Pinch& p = s.pinch;
  // Copied before the reset below, which would wipe the mode, centre and carried pixels needed to
  // continue the pinch.
  const Pinch last = p;
  if (p.ended) p = Pinch{};
  p.began = false;
  // Must follow the reset, so that a new pinch compares against the start distance and not the old
  // one.
  p.frameDistance = p.distance;
  // Notches that would have brought the fingers closer than they can come go on in a new
  // pinch from the start distance, so none of them is lost.
  if (last.ended && last.mode == PinchMode::Wheel && last.carryPixels != 0 && !AnyRealFingerDown() &&
      !FindFinger(true, 0)) {
    p.mode = PinchMode::Wheel;
    p.centre = last.centre;
    p.began = true;
    p.pendingPixels = last.carryPixels;
  }
}

// Needs the scroll and fingers of this frame, so it runs after the queue. A new pinch only stores
// its notches: one notch up gives Began at 200 pixels, and the next frame moves the fingers to
// 240.
void UpdateWheelPinch() {
  InputState& s = S();
  Pinch& p = s.pinch;
  if (s.scroll.y != 0 && p.mode == PinchMode::None && !AnyRealFingerDown() && !FindFinger(true, 0)) {
    p = Pinch{};
    p.mode = PinchMode::Wheel;
    p.centre = s.mousePosition;
    p.began = true;
    p.pendingPixels = s.scroll.y * Input::kPinchPixelsPerNotch;
    return;
  }
  if (p.mode != PinchMode::Wheel) return;
  if (p.began) {  // a pinch that goes on with carried notches began this frame
    // Fresh notches join the carried ones but are not applied yet, so the Began frame keeps the
    // start distance.
    p.pendingPixels += s.scroll.y * Input::kPinchPixelsPerNotch;
    return;
  }
  p.pendingPixels += s.scroll.y * Input::kPinchPixelsPerNotch;
  if (p.pendingPixels != 0) {
    const float wanted = p.distance + p.pendingPixels;
    p.pendingPixels = 0;
    p.idleSeconds = 0;
    if (wanted < Input::kPinchMinDistance) {
      // The fingers stop at the closest distance and lift; the rest goes on in a new pinch.
      p.distance = Input::kPinchMinDistance;
      // At distance 30 a notch of -40 wants -10: the fingers stop at 10 and -20 is carried. The
      // next frame begins a pinch at 200, and the one after moves it to 180.
      p.carryPixels = wanted - Input::kPinchMinDistance;
      p.ended = true;
      return;
    }
    p.distance = wanted;
    return;
  }
  // Reached only in frames with no pixels to apply. Any notch sets the time back to zero, and
  // unscaled time keeps the hold independent of the game's time scale.
  p.idleSeconds += Time::unscaledDeltaTime();
  if (p.idleSeconds >= Input::kWheelPinchHoldSeconds) p.ended = true;
}

// Began wins over the other phases and leaves the delta at zero, even when a move was applied in
// the same frame as the press.
void BuildTouches() {
  InputState& s = S();
  s.touches.clear();
  for (const Finger& f : s.fingers) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.tapCount = f.tapCount;
    if (f.beganThisFrame) {
      t.phase = TouchPhase::Began;
    } else {
      t.deltaPosition = f.position - f.framePosition;
      if (f.endedThisFrame) {
        t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      } else {
        t.phase = t.deltaPosition != glm::vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
      }
    }
    s.touches.push_back(t);
  }
  const Pinch& p = s.pinch;
  // The emulated pair is added only when no finger is listed, so real and emulated touches never
  // share a frame.
  if (p.mode == PinchMode::None || !s.touches.empty()) return;
  TouchPhase phase = TouchPhase::Stationary;
  if (p.began) {
    phase = TouchPhase::Began;
  } else if (p.ended) {
    phase = TouchPhase::Ended;
  } else if (p.distance != p.frameDistance) {
    phase = TouchPhase::Moved;
  }
  // Each finger gets half of the change: from 200 to 240 pixels the offsets go from 100 to 120, so
  // the deltas are -20 and +20 in x.
  const float half = p.distance * 0.5f;
  const float frameHalf = p.began ? half : p.frameDistance * 0.5f;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    Touch t;
    t.fingerId = side == 0 ? Input::kPinchFingerA : Input::kPinchFingerB;
    t.position = p.centre + glm::vec2(sign * half, 0);
    t.deltaPosition = glm::vec2(sign * (half - frameHalf), 0);
    t.phase = phase;
    t.emulated = true;
    s.touches.push_back(t);
  }
}

}  // namespace

void Input::Feed(const PointerEvent& event) { S().queue.emplace_back(event); }
void Input::Feed(const WheelEvent& event) { S().queue.emplace_back(event); }
void Input::Feed(const KeyEvent& event) { S().queue.emplace_back(event); }
void Input::Feed(const TextEvent& event) { S().queue.emplace_back(event); }

void Input::BeginFrame() {
  InputState& s = S();
  StartFrame();
  std::size_t applied = 0;
  for (; applied < s.queue.size(); ++applied) {
    // The variant's type picks the Apply overload, so a new event type needs its own overload
    // returning whether it was used up.
    const bool done = std::visit([](const auto& e) { return Apply(e); }, s.queue[applied]);
    if (!done) break;
  }
  // Removes just the applied events. The one that had to wait and those behind it stay in order
  // and are tried first next frame.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
  // A real finger or the mouse as touch 0 ends an emulated pinch at once.
  if (s.pinch.mode != PinchMode::None && !s.pinch.began && (AnyRealFingerDown() || FindFinger(true, 0)))
    s.pinch.ended = true;
  UpdateWheelPinch();
  BuildTouches();
}

void Input::Install() {
  InputState& s = S();
  // Engine::Reset drops every hook, so an old id may be stale: remove it (harmless) and add anew.
  if (s.hookId != 0) Engine::Instance().RemoveHook(s.hookId);
  s.hookId = Engine::Instance().AddHook(FramePhase::BeginFrame, [] { Input::BeginFrame(); });
}

void Input::Reset() {
  InputState& s = S();
  // The hook id must survive the reset; otherwise a later Install could not remove the old hook
  // and BeginFrame would run twice per frame.
  const int hook = s.hookId;
  s = InputState{};
  s.hookId = hook;
}

void Input::SimulateTouchDown(glm::vec2 position, std::int64_t finger) {
  Feed(PointerEvent{PointerEvent::Type::Down, PointerKind::Finger, finger, 0, position});
}
void Input::SimulateTouchMove(glm::vec2 position, std::int64_t finger) {
  Feed(PointerEvent{PointerEvent::Type::Move, PointerKind::Finger, finger, 0, position});
}
void Input::SimulateTouchUp(glm::vec2 position, std::int64_t finger) {
  Feed(PointerEvent{PointerEvent::Type::Up, PointerKind::Finger, finger, 0, position});
}
void Input::SimulateMouseDown(glm::vec2 position, int button) {
  Feed(PointerEvent{PointerEvent::Type::Down, PointerKind::Mouse, 0, button, position});
}
void Input::SimulateMouseMove(glm::vec2 position) {
  Feed(PointerEvent{PointerEvent::Type::Move, PointerKind::Mouse, 0, 0, position});
}
void Input::SimulateMouseUp(glm::vec2 position, int button) {
  Feed(PointerEvent{PointerEvent::Type::Up, PointerKind::Mouse, 0, button, position});
}
void Input::SimulateKey(KeyCode key, bool down) { Feed(KeyEvent{key, down}); }
void Input::SimulateText(const std::string& utf8) {
  // Split into events that fit the fixed buffer, never inside a code point.
  std::size_t i = 0;
  while (i < utf8.size()) {
    TextEvent e;
    // Leaves one byte for the terminating zero, so a chunk holds at most 31 bytes. If byte 31
    // continues a character that starts at byte 30, the loop below backs up to 30 and the whole
    // character goes into the next event.
    std::size_t n = std::min(utf8.size() - i, sizeof(e.utf8) - 1);
    while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0u) == 0x80u) --n;
    // Reached when a full chunk has no character boundary; without it the loop would never
    // advance.
    if (n == 0) break;
    std::memcpy(e.utf8, utf8.data() + i, n);
    Feed(e);
    i += n;
  }
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// Returns a copy, so the result stays usable after the next BeginFrame rebuilds the list.
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Warning("Input::GetTouch: index " + std::to_string(index) + " is outside 0.." +
                 std::to_string(static_cast<int>(t.size()) - 1));
    return Touch{};
  }
  return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }
// Testing the first touch is enough, because the list is either all emulated or all real.
bool Input::pinchEmulated() { return !S().touches.empty() && S().touches.front().emulated; }

glm::vec2 Input::mousePosition() { return S().mousePosition; }
bool Input::mousePresent() { return S().mousePresent; }

namespace {
// An unknown button reads as not pressed instead of indexing outside the array.
bool ButtonFlag(const std::array<bool, kMouseButtons>& flags, int button) {
  return button >= 0 && button < kMouseButtons && flags[static_cast<std::size_t>(button)];
}
bool KeyFlag(const std::array<bool, kMaxKeys>& flags, KeyCode key) {
  const int i = KeyIndex(key);
  return i >= 0 && flags[static_cast<std::size_t>(i)];
}
}  // namespace

bool Input::GetMouseButton(int button) { return ButtonFlag(S().mouseHeld, button); }
bool Input::GetMouseButtonDown(int button) { return ButtonFlag(S().mouseDown, button); }
bool Input::GetMouseButtonUp(int button) { return ButtonFlag(S().mouseUp, button); }
glm::vec2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) { return KeyFlag(S().keyHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return KeyFlag(S().keyDown, key); }
bool Input::GetKeyUp(KeyCode key) { return KeyFlag(S().keyUp, key); }
// Mouse buttons count as well as keys; a real finger sets neither array.
bool Input::anyKeyDown() {
  const auto& s = S();
  return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
         std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() { return S().text; }

bool Input::textInputActive() { return S().textInputActive; }
void Input::SetTextInputActive(bool active) { S().textInputActive = active; }

}  // namespace engine
