// Town taps: the press-and-release rule, what a tap ray clicks, and taps through the real control.
#include "game/town/camera/GameplayInteractionRaycaster.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/physics3d/BoxCollider.h"
#include "engine/time/Time.h"

#include "game/foundation/util/WorldInputButton.h"
#include "game/town/buildings/BuildingSlot.h"

#include "tests/game/town/camera/TownCameraTestFixture.h"

namespace game {
namespace {

using engine::GameObject;

// Builds the town and finds the raycaster on its control. Tests place colliders and click counters
// in the world, then either send the raycaster pointer events, hand it a screen point directly, or
// simulate touches that travel through the real input path.
class TownCameraTaps : public testing::TownCameraTest {
 protected:
  void SetUp() override {
    TownCameraTest::SetUp();
    BuildTown();
    // control_ must exist before this lookup, so the town is built first.
    raycaster_ = control_->GetComponent<GameplayInteractionRaycaster>();
  }

  /// A counting world button on its own object.
  WorldInputButton& MakeButton(const std::string& name, int* clicks, engine::Transform* parent = nullptr) {
    auto& button = GameObject::Create(name, parent).AddComponent<WorldInputButton>();
    // The counter is captured by pointer and must outlive the last click on the button.
    button.onClickEvent.Add(&button, [clicks] { ++*clicks; });
    return button;
  }
  /// A tap-layer box of `size` at `position` on `go`.
  static void AddTapBox(GameObject& go, glm::vec3 position, glm::vec3 size) {
    // Taps hit only colliders on this layer. The position is in world space, also for an object
    // that has a parent.
    go.SetLayer(kTownTapLayer);
    go.transform().SetPosition(position);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
  }
  /// An empty slot at `position` whose interact button counts into `clicks`; its own object
  /// carries a world button too, counting into `ownClicks`.
  BuildingSlot& MakeSlot(glm::vec3 position, int* clicks, int* ownClicks) {
    // The collider sits on the slot's own object, next to a world button that must stay silent.
    // The interact button is a child without a collider, so it can be clicked only through the
    // slot.
    GameObject& go = GameObject::Create("Slot");
    AddTapBox(go, position, {8, 1, 8});
    auto& own = go.AddComponent<WorldInputButton>();
    own.onClickEvent.Add(&own, [ownClicks] { ++*ownClicks; });
    auto& slot = go.AddComponent<BuildingSlot>();
    slot.slotInteractButton = &MakeButton("SlotInteract", clicks, &go.transform());
    return slot;
  }
  static engine::ui::PointerEventData At(glm::vec2 position) {
    engine::ui::PointerEventData data;
    data.position = position;
    // The event carries the screen point in two fields; both are filled alike, so a test does not
    // depend on which one is read.
    data.pointerCurrentRaycast.screenPosition = position;
    return data;
  }
  /// Press at `from`, `seconds` of game time in frames of at most 0.25 s, release at `to`.
  void PressAndRelease(glm::vec2 from, glm::vec2 to, float seconds) {
    auto down = At(from);
    raycaster_->OnPointerDown(down);
    // Splits the time into frames, 0.99 s for example into three of 0.25 and one of 0.24. The
    // small threshold stops the loop when subtraction leaves only a rounding remainder.
    while (seconds > 1e-6f) {
      const float step = std::min(seconds, 0.25f);
      Frames(1, step);
      seconds -= step;
    }
    // The release is a new event without the press point, so the raycaster has to go by what it
    // kept from OnPointerDown.
    auto up = At(to);
    raycaster_->OnPointerUp(up);
  }

  GameplayInteractionRaycaster* raycaster_ = nullptr;
};

TEST_F(TownCameraTaps, OnlyAShortCloseReleaseTapsTheSlotUnderIt) {
  int clicks = 0;
  int ownClicks = 0;
  const glm::vec3 slotPosition{5, 0.5f, 5};
  MakeSlot(slotPosition, &clicks, &ownClicks);
  const glm::vec2 press = ScreenOf(slotPosition);
  // From zero, four frames of 0.25 s add up to exactly 1, which the first case needs to hit the
  // limit itself.
  ASSERT_EQ(engine::Time::time(), 0.0f);
  struct Case {
    const char* name;
    glm::vec2 releaseOffset;
    float seconds;
    int expectedClicks;
  };
  // Both limits are exclusive: exactly 1 s and exactly 10 px are no longer taps. The diagonal case
  // has a straight distance of about 9.89 px although its parts sum to 13.99, so it is the
  // distance that counts.
  const Case cases[] = {
      // First, while game time is still a whole number, so the 1 s difference is exact.
      {"exactly 1 s: a long press", {0, 0}, 1.0f, 0},
      {"9.9 px and 0.99 s: a tap", {9.9f, 0}, 0.99f, 1},
      {"diagonal 9.9 px: a tap", {7.0f, 6.99f}, 0.5f, 1},
      {"10 px: a drag", {10, 0}, 0.5f, 0},
      {"far and slow", {40, 0}, 2.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the slot's counter is reset per case; ownClicks runs on, so one wrong click would fail
    // every later case too.
    clicks = 0;
    PressAndRelease(press, press + c.releaseOffset, c.seconds);
    EXPECT_EQ(clicks, c.expectedClicks);
    EXPECT_EQ(ownClicks, 0) << "a slot's own world button is never the one clicked";
  }
}

TEST_F(TownCameraTaps, ADecorationReachesItsSlotALoneButtonGetsItsClickAndOtherHitsNothing) {
  int slotClicks = 0;
  int ownClicks = 0;
  BuildingSlot& slot = MakeSlot({-10, 0.5f, 0}, &slotClicks, &ownClicks);
  GameObject& decoration = GameObject::Create("Roof", &slot.transform());
  // The slot's box covers z from -4 to 4 and this one z from 12 to 16. A click on the slot must
  // therefore come from climbing to the parent, not from hitting the slot's own box.
  AddTapBox(decoration, {-10, 6, 14}, {4, 4, 4});  // a child collider well away from the slot's box
  int loneClicks = 0;
  WorldInputButton& lone = MakeButton("Signpost", &loneClicks);
  AddTapBox(lone.gameObject(), {15, 0.5f, -10}, {3, 1, 3});
  GameObject& rock = GameObject::Create("Rock");
  AddTapBox(rock, {-15, 0.5f, -20}, {3, 1, 3});
  GameObject& otherLayer = GameObject::Create("Fence");
  int fenceClicks = 0;
  otherLayer.AddComponent<WorldInputButton>().onClickEvent.Add(&otherLayer, [&fenceClicks] { ++fenceClicks; });
  otherLayer.transform().SetPosition({20, 0.5f, 20});
  otherLayer.AddComponent<engine::BoxCollider>().SetSize({3, 1, 3});  // on the default layer

  // Calls the tap step directly, without the press-and-release rule, so that only what the ray
  // hits matters.
  raycaster_->OnPointerInteractionDetected(ScreenOf({-10, 6, 14}));
  EXPECT_EQ(slotClicks, 1) << "a child's collider clicks the slot above it";
  raycaster_->OnPointerInteractionDetected(ScreenOf({15, 0.5f, -10}));
  EXPECT_EQ(loneClicks, 1) << "a lone world button gets its own click";
  // Three taps that must click nothing: a tap-layer box without a button, a button whose collider
  // is on another layer, and bare ground.
  raycaster_->OnPointerInteractionDetected(ScreenOf({-15, 0.5f, -20}));
  raycaster_->OnPointerInteractionDetected(ScreenOf({20, 0.5f, 20}));
  raycaster_->OnPointerInteractionDetected(ScreenOf({30, 0, -35}));  // empty ground
  EXPECT_EQ(slotClicks, 1);
  EXPECT_EQ(loneClicks, 1);
  EXPECT_EQ(fenceClicks, 0) << "colliders off the tap layer are not hit";
  EXPECT_EQ(ownClicks, 0);
}

TEST_F(TownCameraTaps, WithoutTheTownCameraATapDoesNothing) {
  int clicks = 0;
  int ownClicks = 0;
  const glm::vec3 slotPosition{0, 0.5f, 0};
  MakeSlot(slotPosition, &clicks, &ownClicks);
  // The screen point is taken while the camera still exists, because it is gone by the time of the
  // tap.
  const glm::vec2 screen = ScreenOf(slotPosition);
  engine::Object::Destroy(Camera().gameObject());
  Frames(1);
  // Starts after the camera has been destroyed, so it records only what the tap itself logs.
  engine::LogCapture capture;
  raycaster_->OnPointerInteractionDetected(screen);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(capture.Lines().empty()) << "a failed camera lookup is quiet";
}

TEST_F(TownCameraTaps, ARealTapOnTheTownControlClicksTheSlotAndAHudTapDoesNot) {
  int clicks = 0;
  int ownClicks = 0;
  const glm::vec3 slotPosition{-5, 0.5f, 10};
  MakeSlot(slotPosition, &clicks, &ownClicks);
  const glm::vec2 at = ScreenOf(slotPosition);
  engine::Input::SimulateTouchDown(at, 3);
  Frames(3);
  // The finger lifts 9 px from where it landed, still under the 10 px limit, so the touch counts
  // as a tap.
  engine::Input::SimulateTouchUp(at + glm::vec2(0, 9), 3);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "press and release on the town control tap the slot under the finger";

  // The same touch is repeated with a display panel in the way. The count stays at the 1 from the
  // first tap, although the slot and the camera have not moved.
  MakeHudPanel({0, 0}, {1, 1});
  engine::Input::SimulateTouchDown(at, 3);
  Frames(1);
  engine::Input::SimulateTouchUp(at, 3);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "a press the display takes never reaches the town";
}

}  // namespace
}  // namespace game
