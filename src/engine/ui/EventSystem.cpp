// Pointer processing and interface raycasts.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Turns touches and mouse input into handler calls on interface objects. Update refreshes the
// canvases, raycasts each pointer and takes a touch through press, move, drag and release, while
// the mouse pointer just hovers and scrolls. Touch state is kept per finger in pointers_ between
// updates, and hover state for the mouse in mouse_. Handlers may destroy objects or disable this
// system in the middle of a step, which is why many steps look objects up again through handles
// and why map entries are removed before release handlers run.
constexpr float kDoubleClickSeconds = 0.3f;

struct Systems {
  std::vector<Handle<EventSystem>> enabled;  // in the order they were enabled
  // Fallback for current() when no system in the list is active and enabled.
  Handle<EventSystem> last;
};

Systems& S() {
  static auto* systems = new Systems();  // lives for the whole process
  return *systems;
}

// Finds the nearest shared ancestor, counting each object as its own ancestor. Null when either is
// null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
  Systems& s = S();
  // The earliest enabled system wins; one enabled later takes over once those before it are
  // switched off.
  for (const auto& h : s.enabled)
    if (EventSystem* e = h.Get(); e && e->isActiveAndEnabled()) return e;
  return s.last.Get();
}

void EventSystem::OnEnable() {
  Systems& s = S();
  s.enabled.erase(
      std::remove_if(s.enabled.begin(), s.enabled.end(), [](const Handle<EventSystem>& h) { return !h.IsAlive(); }),
      s.enabled.end());
  s.enabled.emplace_back(this);
  s.last = Handle<EventSystem>(this);
}

void EventSystem::OnDisable() {
  // Objects still pressed, dragged or hovered get their closing calls here; otherwise they would
  // stay in that state after the system stops updating.
  ReleaseAll();
  Systems& s = S();
  s.enabled.erase(std::remove_if(s.enabled.begin(), s.enabled.end(),
                                 [this](const Handle<EventSystem>& h) { return !h.IsAlive() || h.Get() == this; }),
                  s.enabled.end());
}

int EventSystem::pixelDragThreshold() const {
  // Scales from 160 dpi and rounds: a setting of 5 at 240 dpi is 7.5, so 8 pixels. The result is
  // at least 1, even for a setting of 0.
  return std::max(1, static_cast<int>(static_cast<float>(dragThreshold_) * Screen::dpi() / 160.0f + 0.5f));
}

void EventSystem::SetPixelDragThreshold(int pixelsAt160Dpi) { dragThreshold_ = std::max(0, pixelsAt160Dpi); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // Blocks a select or deselect handler from starting another change inside this one, which would
  // interleave the two sets of calls.
  if (selecting_) {
    Log::Warning("EventSystem: SetSelectedGameObject called while a selection change is under way; ignored");
    return;
  }
  GameObject* old = selected_.Get();
  if (old == selected) return;
  selecting_ = true;
  // Deselect handlers run while selected_ still names the old object; select handlers already see
  // the new one.
  ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = Handle<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected_.Get(), [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
  UpdateCanvases();
  std::vector<RaycastResult> results;
  const auto batches = CanvasCollector::Collect();
  // Both loops run backwards through the drawing order, so the topmost hit comes first. Raycast
  // relies on this when it takes the front result.
  for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
    for (auto g = b->graphics.rbegin(); g != b->graphics.rend(); ++g) {
      // Neither alpha nor visible is tested, so a fully faded graphic or a mask's hidden one can
      // still be hit.
      if (!g->blocksRaycasts || !g->graphic->raycastTarget()) continue;
      if (g->clip && !g->clip->Contains(screenPoint)) continue;
      RectTransform* rt = g->graphic->rectTransform();
      glm::vec3 world;
      if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint, b->camera, world)) continue;
      const glm::vec2 local(rt->InverseTransformPoint(world));
      // Testing in the rectangle's local space follows its true shape when it is rotated, unlike
      // the upright screen clip above.
      if (!rt->rect().Contains(local) || !g->graphic->IsRaycastLocationValid(local)) continue;
      RaycastResult r;
      r.gameObject = Handle<GameObject>(&g->graphic->gameObject());
      r.graphic = Handle<Graphic>(g->graphic);
      r.screenPosition = screenPoint;
      r.worldPosition = world;
      r.drawOrder = g->drawOrder;
      r.sortingLayer = b->sortingLayer;
      r.sortingOrder = b->sortingOrder;
      results.push_back(r);
    }
  }
  return results;
}

RaycastResult EventSystem::Raycast(glm::vec2 screenPoint) {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  glm::vec2 position;
  bool found = false;
  if (pointerId < 0 && Input::mousePresent()) {
    position = Input::mousePosition();
    found = true;
  }
  // A negative id means the mouse if present, else the first touch that is not emulated; other ids
  // must match a finger.
  for (const Touch& t : Input::touches()) {
    if (found || t.emulated) continue;
    if (pointerId < 0 || t.fingerId == pointerId) {
      position = t.position;
      found = true;
    }
  }
  if (!found) {
    // A finger with no current touch is tested at its last stored position; an unknown one is over
    // nothing.
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    position = it->second.position;
  }
  return Raycast(position).isValid();
}

void EventSystem::Update() {
  UpdateCanvases();
  bool anyTouch = false;
  for (const Touch& t : Input::touches()) anyTouch = anyTouch || !t.emulated;
  // Hover gives way to the touch first, so a press does not see a late exit of its own target.
  if (anyTouch) {
    HandleEnterExit(mouse_, nullptr);
  } else if (Input::mousePresent()) {
    // The delta needs the old position, so it is computed before the position is overwritten.
    mouse_.delta = Input::mousePosition() - mouse_.position;
    mouse_.position = Input::mousePosition();
    mouse_.pointerCurrentRaycast = Raycast(mouse_.position);
    HandleEnterExit(mouse_, mouse_.pointerCurrentRaycast.gameObject.Get());
  }

  // Each pointer is processed on a copy written back afterwards: a handler may switch the
  // system off, which releases and forgets every pointer.
  std::set<int> seen;
  for (const Touch& t : Input::touches()) {
    if (t.emulated) continue;
    // A handler for an earlier touch may have disabled the system, and ReleaseAll has then already
    // closed the remaining pointers.
    if (!isActiveAndEnabled()) return;
    seen.insert(t.fingerId);
    // A new touch starts from blank data even if its finger id was used before. A finger first
    // seen in a later phase gets a default entry, so it can hover but has no press to click or
    // drag.
    PointerEventData data = t.phase == TouchPhase::Began ? PointerEventData{} : pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    data.delta = t.phase == TouchPhase::Began ? glm::vec2(0) : t.position - data.position;
    data.position = t.position;
    data.pointerCurrentRaycast = Raycast(t.position);
    const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Removed before the release handlers run, so that a handler disabling the system does not
    // make ReleaseAll release this pointer a second time.
    if (ends) pointers_.erase(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began:
        HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessTouchPress(data);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        ProcessMove(data);
        ProcessDrag(data);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        ProcessMove(data);
        ProcessRelease(data, true);
        break;
    }
    // Storing the copy after the system was disabled would bring back a pointer that ReleaseAll
    // has already closed.
    if (!ends && isActiveAndEnabled()) pointers_[t.fingerId] = std::move(data);
  }
  // Pointers whose touch vanished without an end (an input reset) are released quietly.
  std::vector<int> vanished;
  for (const auto& [id, data] : pointers_)
    if (!seen.count(id)) vanished.push_back(id);
  for (int id : vanished) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    PointerEventData data = std::move(it->second);
    pointers_.erase(it);
    // The press still gets its pointer-up, end-drag and exit calls, but no click.
    data.eligibleForClick = false;
    ProcessRelease(data, true);
  }
  if (!isActiveAndEnabled()) return;
  ProcessScroll();
}

void EventSystem::ProcessTouchPress(PointerEventData& data) {
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
  data.eligibleForClick = true;
  data.dragging = false;
  // Set before any handler runs, so OnPointerDown or OnInitializePotentialDrag can turn it off to
  // make the drag begin without the minimum distance.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // A press outside the selected object clears the selection; a press on one of its children that
  // has no select handler of its own keeps it.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);

  Handle<GameObject> hitHandle(hit);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Down handlers may have destroyed the object hit, so it is read again through the handle.
  hit = hitHandle.Get();
  // Without a down handler the nearest click handler becomes the pressed object, so a component
  // that implements just the click still gets it on release.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime();
  data.clickCount =
      (pressed && pressed == lastPress_.Get() && now - lastPressTime_ < kDoubleClickSeconds) ? data.clickCount + 1 : 1;
  lastPress_ = Handle<GameObject>(pressed);
  lastPressTime_ = now;
  data.clickTime = now;
  data.pointerPress = Handle<GameObject>(pressed);
  data.rawPointerPress = hitHandle;
  // The drag target is searched for separately and may be a parent of the pressed object, as with
  // a button inside a scrolling list. ProcessDrag settles which of them keeps the pointer.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  data.pointerDrag = Handle<GameObject>(drag);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold());
    const glm::vec2 moved = data.position - data.pressPosition;
    // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
    // against 100 and starts the drag.
    if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  GameObject* press = data.pointerPress.Get();
  // When another object takes the drag, the pressed one gets its pointer-up now and loses the
  // click. Clearing pointerPress keeps ProcessRelease from sending a second up.
  if (press && press != data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  if (data.IsPointerMoving())
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&data](IDragHandler& h) { h.OnDrag(data); });
}

// Closes a pointer in a fixed order: up, click, end of drag, then exits. The fields are reset
// after the handlers, which can therefore still read them.
void EventSystem::ProcessRelease(PointerEventData& data, bool exitAll) {
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
  if (GameObject* press = data.pointerPress.Get()) {
    Handle<GameObject> keep(press);
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    press = keep.Get();
    hit = data.pointerCurrentRaycast.gameObject.Get();
    // The click needs the release to resolve to the pressed object itself, so letting go over a
    // child without its own click handler still counts.
    if (press && data.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press)
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  if (exitAll) HandleEnterExit(data, nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  // With no new target, or when the old one is gone, everything still listed as hovered is exited.
  // After a destroyed target, surviving parents therefore get an exit and then a fresh enter.
  if (!newEnter || !data.pointerEnter.Get()) {
    const auto hovered = data.hovered;
    data.hovered.clear();
    for (const auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&data](IPointerExitHandler& x) { x.OnPointerExit(data); });
    if (!newEnter) {
      data.pointerEnter.Reset();
      return;
    }
  }
  GameObject* old = data.pointerEnter.Get();
  if (old == newEnter) return;
  Handle<GameObject> target(newEnter);
  // Moving from C in A/B/C to D in A/D, the common root is A: C and B exit, D enters and A hears
  // nothing.
  GameObject* common = CommonRoot(old, newEnter);
  Handle<GameObject> commonHandle(common);
  if (old) {
    std::vector<Handle<GameObject>> leaving;
    // The chain is recorded before any call, since an exit handler may reparent or destroy objects
    // on it.
    for (GameObject* t = old; t && t != common; t = t->parent()) leaving.emplace_back(t);
    for (const auto& h : leaving) {
      data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), h), data.hovered.end());
      ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&data](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
  }
  data.pointerEnter = target;
  std::vector<Handle<GameObject>> entering;
  // If an exit handler destroyed the new target, this loop finds nothing to enter.
  for (GameObject* t = target.Get(); t && t != commonHandle.Get(); t = t->parent()) entering.emplace_back(t);
  for (const auto& h : entering) {
    data.hovered.push_back(h);
    ExecuteEvents::Execute<IPointerEnterHandler>(h.Get(), [&data](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
  }
}

void EventSystem::ProcessScroll() {
  const glm::vec2 delta = Input::mouseScrollDelta();
  if (delta == glm::vec2(0)) return;
  // Scrolling uses its own event data, leaving the mouse's hover state untouched.
  PointerEventData data;
  data.position = Input::mousePosition();
  data.scrollDelta = delta;
  data.pointerCurrentRaycast = Raycast(data.position);
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                  [&data](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ReleaseAll() {
  std::map<int, PointerEventData> pointers;
  // Swapping empties pointers_ before any handler runs, so a nested call finds no touch to release
  // twice.
  pointers.swap(pointers_);
  for (auto& [id, data] : pointers) {
    data.eligibleForClick = false;
    ProcessRelease(data, true);
  }
  HandleEnterExit(mouse_, nullptr);
}

}  // namespace engine::ui
