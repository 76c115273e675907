// World and interface pointer relays: the tap rule and the event-system helpers.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

#include "game/foundation/util/EventSystemHelper.h"
#include "game/foundation/util/UIInputButton.h"
#include "game/foundation/util/UIRayUtility.h"
#include "game/foundation/util/WorldInputButton.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Drives the pointer handlers and counts what reaches their listeners. The world button is called
// directly with hand-made event data, while the interface relay gets simulated mouse input that
// passes through an actual event system, one frame for each change. Blocking that system, or
// having none, must silence the relay and make the pointer questions answer no.
class UtilWidgetInput : public testing::ViewTest {};

TEST_F(UtilWidgetInput, WorldButtonTapsOnlyWhenQuickShortAndInteractable) {
  struct Row {
    const char* name;
    int frames;  // frames of `frameSeconds` between press and release
    double frameSeconds;
    float pixels;  // distance between press and release
    bool interactable;
    bool taps;
  };
  // Both limits are exclusive: 0.99 s and 9 px still tap, 1 s or 10 px do not. The second row uses
  // steps of 0.25 because they add up to exactly 1 in binary, so the limit itself is tested.
  const Row rows[] = {
      {"0.99 s and 9 px", 3, 0.33, 9, true, true},
      {"exactly 1 s", 4, 0.25, 0, true, false},
      {"exactly 10 px", 1, 0.1, 10, true, false},
      {"not interactable", 1, 0.1, 0, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new button for each row, so no press or listener carries over.
    auto& button = engine::GameObject::Create(row.name).AddComponent<WorldInputButton>();
    button.SetInteractable(row.interactable);
    int clicks = 0;
    button.onClickEvent.Add(&button, [&clicks] { ++clicks; });
    engine::ui::PointerEventData data;
    data.position = {100, 100};
    button.OnPointerDown(&data);
    Frames(row.frames, row.frameSeconds);
    // The same event object serves press and release, so its press position is already overwritten
    // when OnPointerUp receives it.
    data.position = {100 + row.pixels, 100};
    button.OnPointerUp(&data);
    EXPECT_EQ(clicks, row.taps ? 1 : 0);
  }
}

// This call carries no press, time or distance, so the interactable flag alone decides: the first
// click counts, the second is dropped.
TEST_F(UtilWidgetInput, WorldButtonClickFromTheTownsTapHandlingRespectsInteractable) {
  auto& button = engine::GameObject::Create("Button").AddComponent<WorldInputButton>();
  int clicks = 0;
  button.onClickEvent.Add(&button, [&clicks] { ++clicks; });
  button.OnPointerClick();
  button.SetInteractable(false);
  button.OnPointerClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UtilWidgetInput, InterfaceRelayAndPointerQuestionsFollowTheRealEventSystem) {
  engine::GameObject& es = engine::GameObject::Create("EventSystem");
  auto& system = es.AddComponent<engine::ui::EventSystem>();
  auto& helper = es.AddComponent<EventSystemHelper>();
  EXPECT_EQ(EventSystemHelper::EventSystem(), &system);

  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Relay", &Canvas());
  static_cast<engine::ui::RectTransform&>(go.transform()).SetSizeDelta({300, 300});
  // The image gives the rect a surface for the pointer to hit.
  go.AddComponent<engine::ui::Image>();
  auto& relay = go.AddComponent<UIInputButton>();
  std::vector<std::string> events;
  relay.onPointerDownEvent_Data.Add(&relay, [&](const engine::ui::PointerEventData&) { events.push_back("down"); });
  relay.onPointerUpEvent_Data.Add(&relay, [&](const engine::ui::PointerEventData&) { events.push_back("up"); });
  relay.onClickEvent_Data.Add(&relay, [&](const engine::ui::PointerEventData&) { events.push_back("click"); });

  const glm::vec2 at = ScreenCentre(static_cast<engine::ui::RectTransform&>(go.transform()));
  engine::Input::SimulateMouseDown(at);
  // The event system handles simulated input during a frame, so each press and release needs one
  // before its effect can be checked.
  Frames(1);
  EXPECT_TRUE(EventSystemHelper::IsPointerOverUIObject());
  EXPECT_TRUE(UIRayUtility::IsPointerOverUIElement("Relay"));
  EXPECT_FALSE(UIRayUtility::IsPointerOverUIElement("Elsewhere"));
  engine::Input::SimulateMouseUp(at);
  Frames(1);
  // The click comes last, after the release that completes it.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

  // The same press and release as before, now blocked: the list has to stay at its three entries.
  helper.BlockInputs(true);
  EXPECT_TRUE(helper.AreInputsBlocked());
  engine::Input::SimulateMouseDown(at);
  Frames(1);
  engine::Input::SimulateMouseUp(at);
  Frames(1);
  EXPECT_EQ(events.size(), 3u) << "a blocked event system sends nothing";
  helper.BlockInputs(false);
  EXPECT_FALSE(helper.AreInputsBlocked());
}

// No event system is created here; the helpers have to cope with that and report nothing under the
// pointer.
TEST_F(UtilWidgetInput, PointerQuestionsWithoutAnEventSystemAnswerNo) {
  EXPECT_FALSE(EventSystemHelper::IsPointerOverUIObject());
  EXPECT_TRUE(UIRayUtility::GetEventSystemRaycastResults().empty());
}

}  // namespace
}  // namespace game
