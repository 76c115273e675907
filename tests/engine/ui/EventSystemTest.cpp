// Event system: taps through real input, selection, canvas groups, raycast order, drags and relays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::Button;
using ui::RectTransform;

/// Records every pointer event it gets, by name.
class Recorder : public Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler {
 public:
  // Holds the names in order of arrival. Tests compare the whole list, so an extra or misplaced
  // event fails as surely as a missing one.
  std::vector<std::string> events;
  void OnPointerDown(ui::PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(ui::PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(ui::PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(ui::PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(ui::PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(ui::PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(ui::PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(ui::PointerEventData&) override { events.push_back("end"); }
};

// Adds an event system to the base set-up; simulated input reaches the handlers through it.
// Canvases are left to the tests, since several need more than one or a particular sorting order.
class UiEventSystem : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
  }
  // Makes a 300×120 unit button, 200×80 pixels on the test screen, that counts its clicks in
  // `*clicks`. The handler keeps the raw pointer, so the counter has to live for as long as the
  // button can be tapped.
  Button& MakeButton(Transform& parent, const std::string& name, glm::vec2 position, int* clicks) {
    RectTransform& rt = MakeImage(name, parent, position, {300, 120});
    Button& b = rt.gameObject().AddComponent<Button>();
    b.onClick.Add(&b, [clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(UiEventSystem, TapOnAButtonRunsItsClickHandler) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& b = MakeButton(canvas.transform(), "Ok", {100, -200}, &clicks);
  const glm::vec2 at = ScreenCentre(*b.GetComponent<RectTransform>());
  // 720×1280 shows the 1080×1920 canvas at 2/3: (100, -200) units from the centre.
  EXPECT_NEAR(at.x, 360 + 100 * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(at.y, 640 - 200 * 2.0f / 3.0f, 1e-3f);
  Tap(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui::EventSystem::current()->currentSelectedGameObject(), &b.gameObject()) << "a press selects the button";
  // The button reaches 40 pixels above its centre, so 200 pixels up is a miss.
  Tap(at + glm::vec2(0, 200));  // well outside the button
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, APressOnNoInterfaceClearsTheSelection) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& b = MakeButton(canvas.transform(), "Ok", {0, 0}, &clicks);
  Tap(ScreenCentre(*b.GetComponent<RectTransform>()));
  ASSERT_EQ(ui::EventSystem::current()->currentSelectedGameObject(), &b.gameObject());
  // The button spans x from 260 to 460 pixels, so this corner hits nothing. The press alone must
  // clear the selection, before any release.
  Input::SimulateTouchDown({10, 10}, 3);
  Frames(1);
  EXPECT_EQ(ui::EventSystem::current()->currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(ui::EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(UiEventSystem, CanvasGroupsThatBlockNothingOrForbidInteractionTakeNoTap) {
  // `over` is kept apart from `clicks` because the two differ: a button behind a non-blocking
  // group is not hit at all, while one that is merely not interactable still catches the pointer
  // and swallows the tap.
  struct Case {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    bool buttonInteractable;
    bool clicks;
    bool over;
  };
  const Case cases[] = {
      {"open group", true, true, true, true, true},
      {"group lets taps through", false, true, true, false, false},
      {"group not interactable", true, false, true, false, true},
      {"button not interactable", true, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& canvas = MakeCanvas(std::string("Canvas ") + c.name);
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvas.transform());
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    group.SetBlocksRaycasts(c.blocksRaycasts);
    group.SetInteractable(c.interactable);
    int clicks = 0;
    Button& b = MakeButton(panel.transform(), "Button", {0, 0}, &clicks);
    b.SetInteractable(c.buttonInteractable);
    const glm::vec2 at = ScreenCentre(*b.GetComponent<RectTransform>());
    // Hovers first and runs a frame, because the event system works out what lies under the
    // pointer during the frame, not when it is asked.
    Input::SimulateMouseMove(at);
    Frames(1);
    EXPECT_EQ(ui::EventSystem::current()->IsPointerOverGameObject(), c.over);
    Tap(at);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    // Destroyed at once: the next case puts its button in the same place, and a leftover canvas
    // could take its taps.
    Object::DestroyImmediate(canvas);
  }
}

// Stacks images from three canvases on the screen centre and checks the order in which a raycast
// reports them, front to back.
TEST_F(UiEventSystem, RaycastsFollowCanvasSortingThenHierarchy) {
  GameObject& low = MakeCanvas("Low", 5);
  GameObject& high = MakeCanvas("High", 10);
  // The negative order puts this canvas behind the other two, although it is created last.
  GameObject& overlayOnTop = MakeCanvas("Negative", -3);
  RectTransform& a = MakeImage("LowBack", low.transform(), {0, 0}, {400, 400});
  RectTransform& b = MakeImage("LowFront", low.transform(), {0, 0}, {400, 400});
  RectTransform& c = MakeImage("High", high.transform(), {0, 0}, {400, 400});
  RectTransform& d = MakeImage("Negative", overlayOnTop.transform(), {0, 0}, {400, 400});
  // Belongs to the topmost canvas but lies away from the centre, so it must not show up among the
  // hits.
  MakeImage("Elsewhere", high.transform(), {400, 400}, {50, 50});
  GameObject& noTarget = MakeImage("NoTarget", high.transform(), {0, 0}, {400, 400}).gameObject();
  // This image is the last sibling in the highest canvas and would come first if raycasts did not
  // skip it.
  noTarget.GetComponent<ui::Image>()->SetRaycastTarget(false);

  const auto hits = ui::EventSystem::RaycastAll(ScreenCentre(a));
  std::vector<std::string> names;
  for (const auto& h : hits) names.emplace_back(h.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"High", "LowFront", "LowBack", "Negative"}))
      << "higher sorting order first; later siblings over earlier ones";
  ASSERT_EQ(hits.size(), 4u);
  // A larger draw order means drawn later and so nearer to the viewer, which is why the first hit
  // has the larger value.
  EXPECT_GT(hits[0].drawOrder, hits[1].drawOrder);
  EXPECT_EQ(hits[0].sortingOrder, 10);
  (void)b;
  (void)c;
  (void)d;

  // Dropping from 10 to 0 puts High below Low (5), so the front image of Low takes the next hit.
  high.GetComponent<ui::Canvas>()->SetSortingOrder(0);
  EXPECT_EQ(std::string(ui::EventSystem::Raycast(ScreenCentre(a)).gameObject->name()), "LowFront");
  // Leaves LowFront, LowBack and Negative, the three hits expected below.
  high.SetActive(false);
  EXPECT_EQ(ui::EventSystem::RaycastAll(ScreenCentre(a)).size(), 3u) << "inactive canvases take no raycasts";
}

TEST_F(UiEventSystem, PressReleaseAndHoverReachTheHandlersInOrder) {
  GameObject& canvas = MakeCanvas("Canvas");
  RectTransform& rt = MakeImage("Target", canvas.transform(), {0, 0}, {300, 300});
  RectTransform& child = MakeImage("Child", rt, {0, 0}, {100, 100});
  // The recorder sits on the parent while the tap hits the child, which has no handler of its own.
  Recorder& rec = rt.gameObject().AddComponent<Recorder>();
  const glm::vec2 at = ScreenCentre(child);
  Tap(at);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}))
      << "the child's hit walks up to the handler; a release leaves what the pointer entered";
  rec.events.clear();
  // One pixel to the side is still on the child, which reaches 33 pixels each way, so this is a
  // plain enter.
  Input::SimulateMouseMove(at + glm::vec2(1, 0));
  Frames(1);
  // Runs in a frame of its own, apart from the move before it. Two moves in one frame could leave
  // just the last position and no enter to record.
  Input::SimulateMouseMove({5, 5});
  Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter", "exit"})) << "a mouse without a button hovers";
}

// Puts a button on a draggable list, as in a scrolling menu, and moves one finger in steps below
// and above the drag threshold.
TEST_F(UiEventSystem, ADragPastTheThresholdCancelsTheClickOfTheButtonBelow) {
  GameObject& canvas = MakeCanvas("Canvas");
  RectTransform& list = MakeImage("List", canvas.transform(), {0, 0}, {600, 600});
  Recorder& dragger = list.gameObject().AddComponent<Recorder>();
  int clicks = 0;
  Button& b = MakeButton(list, "Row", {0, 0}, &clicks);
  std::vector<std::string> relays;
  // The button's own down and up events are logged apart from the list's, to show which of the two
  // holds the press at each step.
  b.onPointerDown.Add(&b, [&relays](const ui::PointerEventData&) { relays.push_back("down"); });
  b.onPointerUp.Add(&b, [&relays](const ui::PointerEventData&) { relays.push_back("up"); });
  const glm::vec2 at = ScreenCentre(*b.GetComponent<RectTransform>());
  const float threshold = static_cast<float>(ui::EventSystem::current()->pixelDragThreshold());
  // The threshold scales with the screen density: 10 * 320 / 160 = 20 pixels.
  EXPECT_EQ(threshold, 20.0f) << "10 pixels at 160 dpi on the 320 dpi headless screen";

  Input::SimulateTouchDown(at, 9);
  Frames(1);
  // 19 pixels, one short of the threshold, so the press must stay with the button.
  Input::SimulateTouchMove(at + glm::vec2(0, threshold - 1), 9);
  Frames(1);
  EXPECT_EQ(relays, (std::vector<std::string>{"down"})) << "below the threshold nothing drags";
  // 25 pixels from the press. The button gets its "up" now, while the finger is still down, and
  // the list takes over the drag.
  Input::SimulateTouchMove(at + glm::vec2(0, threshold + 5), 9);
  Frames(1);
  EXPECT_EQ(relays, (std::vector<std::string>{"down", "up"})) << "the drag takes the press from the button";
  // The finger comes back to the button before it lifts. A release right on the button would
  // normally click, so zero clicks shows that the drag cancelled it.
  Input::SimulateTouchUp(at, 9);
  Frames(1);
  EXPECT_EQ(clicks, 0);
  // Enter and exit reach the list although the button was hit, since hover includes the parents.
  // Down and up are missing because the button, the nearer handler, took them.
  EXPECT_EQ(dragger.events, (std::vector<std::string>{"enter", "begin", "drag", "end", "exit"}));
}

TEST_F(UiEventSystem, ADisabledEventSystemSendsNothing) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& b = MakeButton(canvas.transform(), "Ok", {0, 0}, &clicks);
  ui::EventSystem* es = ui::EventSystem::current();
  // Switches off the component alone; it must stay the current one, or code that wants to turn it
  // back on could not find it.
  es->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::current(), es) << "the switched-off system stays reachable";
  Tap(ScreenCentre(*b.GetComponent<RectTransform>()));
  EXPECT_EQ(clicks, 0);
  es->SetEnabled(true);
  Tap(ScreenCentre(*b.GetComponent<RectTransform>()));
  // One click, not two: the tap made while the system was off is lost, not delivered late.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, AClickHandlerMayDestroyItsButton) {
  // Deferred: the button's own event is still running when the handler asks.
  GameObject& canvas = MakeCanvas("Canvas");
  RectTransform& rt = MakeImage("Close", canvas.transform(), {0, 0}, {200, 200});
  Button& b = rt.gameObject().AddComponent<Button>();
  GameObject* go = &rt.gameObject();
  b.onClick.Add(&b, [go] { Object::Destroy(*go); });
  // Worked out before the tap because `rt` and `b` must not be used once the handler has destroyed
  // the object.
  const glm::vec2 at = ScreenCentre(rt);
  Tap(at);
  // The deferred removal has to be complete by the time the tap's frames are over.
  EXPECT_EQ(GameObject::Find("Close"), nullptr);
  Tap(at);  // nothing left to hit
}

}  // namespace
}  // namespace engine
