// Animator: controller assets, triggers, bools and numbers, exit times, Any transitions, Play,
// recorded calls and property curves.
#include "engine/render/Animator.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

using nlohmann::json;

// Runs an Animator frame by frame and checks which state it reaches and what its curves do to the
// transform. The fixture registers this JSON as a resource before each test, and MakeAnimator
// loads it into a new object. Tests set parameters, advance time with Frames and then read the
// state, while the effect of Play is read back without a frame in between. Two further controllers
// carry curves, one is made in code, and one must fail to load. Resources are shared state, so the
// cache is cleared before and after each test.
const char* const kDoor = R"({
  "name": "Door",
  "defaultState": "Closed",
  "parameters": [
    {"name": "Open", "type": "Trigger"},
    {"name": "Broken", "type": "Trigger"},
    {"name": "Walk", "type": "Bool"},
    {"name": "Level", "type": "Int", "default": 1},
    {"name": "Speed", "type": "Float", "default": 0.5}
  ],
  "states": [
    {"name": "Closed", "length": 1, "loop": true},
    {"name": "Opening", "clip": "door_open", "length": 0.5},
    {"name": "Opened", "length": 2, "loop": true},
    {"name": "Walking", "length": 1, "loop": true},
    {"name": "Running", "length": 1, "loop": true},
    {"name": "Smashed", "length": 1}
  ],
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open"}]},
    {"from": "Opening", "to": "Opened", "hasExitTime": true, "exitTime": 1},
    {"from": "Closed", "to": "Walking", "conditions": [{"parameter": "Walk", "mode": "If"}]},
    {"from": "Walking", "to": "Closed", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]},
    {"from": "Walking", "to": "Running", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2},
                                                        {"parameter": "Level", "mode": "Equals", "threshold": 3}]},
    {"from": "Any", "to": "Smashed", "conditions": [{"parameter": "Broken"}]}
  ]
})";

class RenderAnimatorTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Clearing comes before registering, so an asset left by an earlier test cannot stand in for
    // this one.
    Resources::ClearCache();
    Resources::RegisterJson("Animators/Door", json::parse(kDoor));
  }
  void TearDown() override {
    Resources::ClearCache();
    RenderTest::TearDown();
  }
  // No frame has run when this returns, so a state read straight after it is the one SetController
  // entered.
  Animator& MakeAnimator() {
    Animator& a = GameObject::Create("Door").AddComponent<Animator>();
    a.SetController(Resources::Load<AnimatorController>("Animators/Door"));
    return a;
  }
};

TEST_F(RenderAnimatorTest, LoadsTheControllerAndStartsInTheDefaultState) {
  auto controller = Resources::Load<AnimatorController>("Animators/Door");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->states.size(), 6u);
  EXPECT_EQ(controller->FindState("Opening")->clip, "door_open");
  EXPECT_FLOAT_EQ(controller->FindState("Opened")->length, 2.0f);
  Animator& a = MakeAnimator();
  // Read without a frame in between: setting the controller must itself enter the default state
  // and fill in the parameter defaults.
  EXPECT_EQ(a.currentStateName(), "Closed");
  EXPECT_EQ(a.GetInteger("Level"), 1) << "parameters start at their defaults";
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
}

TEST_F(RenderAnimatorTest, TriggerTransitionsThenExitTimeTakesTheNextState) {
  Animator& a = MakeAnimator();
  // Nothing that leads out of Closed holds yet, so idle frames must leave it looping.
  Frames(3);
  EXPECT_EQ(a.currentStateName(), "Closed");
  a.SetTrigger("Open");
  EXPECT_TRUE(a.IsTriggerSet("Open"));
  // The frame that takes the transition starts Opening at time 0, and its own 0.125 s is not
  // counted. The three frames after it add 0.375 s, and 0.375 / 0.5 gives the 0.75 expected below.
  Frames(1, 0.125);
  EXPECT_EQ(a.currentStateName(), "Opening");
  EXPECT_FALSE(a.IsTriggerSet("Open")) << "the transition uses the trigger up";
  Frames(3, 0.125);
  EXPECT_EQ(a.currentStateName(), "Opening");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.75f) << "0.375 s of a 0.5 s clip";
  // Brings the time to exactly 0.5 s, as 0.125 has an exact binary form. Reaching the exit time is
  // enough; it need not be passed.
  Frames(1, 0.125);
  EXPECT_EQ(a.currentStateName(), "Opened") << "exit time 1 reached";
  // A trigger no transition of the current state uses waits, until reset.
  a.SetTrigger("Open");
  // Opened has no transition of its own, and the one from Any waits for Broken, so nothing uses
  // Open up.
  Frames(2);
  EXPECT_TRUE(a.IsTriggerSet("Open"));
  a.ResetTrigger("Open");
  EXPECT_FALSE(a.IsTriggerSet("Open"));
}

TEST_F(RenderAnimatorTest, BoolAndNumberConditions) {
  Animator& a = MakeAnimator();
  a.SetBool("Walk", true);
  Frames(1);
  EXPECT_EQ(a.currentStateName(), "Walking");
  // Running needs Speed above 2 and Level equal to 3. Speed is now 3 but Level still has its
  // default of 1, so one condition of two holds.
  a.SetFloat("Speed", 3.0f);
  Frames(1);
  EXPECT_EQ(a.currentStateName(), "Walking") << "every condition must hold: Level is not 3";
  a.SetInteger("Level", 3);
  Frames(1);
  EXPECT_EQ(a.currentStateName(), "Running");
  a.SetBool("Walk", false);
  Frames(1);
  EXPECT_EQ(a.currentStateName(), "Running") << "only Walking's transitions leave on Walk = false";
  // Walk is already false here, so the next frame can leave Walking at once. Speed 3 and Level 3
  // still open the way to Running too; Closed is expected, the transition listed first in the
  // controller.
  a.Play("Walking");
  Frames(1);
  EXPECT_EQ(a.currentStateName(), "Closed");
}

TEST_F(RenderAnimatorTest, AnyStateTransitionAndPlay) {
  Animator& a = MakeAnimator();
  a.Play("Opened", 0.5f);
  EXPECT_EQ(a.currentStateName(), "Opened");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
  // Play started at 0.5, which is 1 s into the clip. Eight frames add 2 s, one whole play, so the
  // result is 0.5 + 2 / 2 = 1.5 and is not wrapped back into 0 to 1.
  Frames(8, 0.25);  // 2 s of a 2 s clip
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f) << "a looping state counts its plays";
  a.SetTrigger("Broken");
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Smashed"));
  // Taking the transition would use the trigger up, so finding it still set afterwards proves that
  // the transition was skipped.
  a.SetTrigger("Broken");
  Frames(1);
  EXPECT_TRUE(a.IsTriggerSet("Broken")) << "an Any transition does not restart its own target";

  LogCapture capture;
  // An unknown state name must leave the current state playing and only log a message.
  a.Play("Flying");
  EXPECT_EQ(a.currentStateName(), "Smashed");
  EXPECT_TRUE(capture.Contains("no state named 'Flying'"));
}

TEST_F(RenderAnimatorTest, RecordsCallsAndReportsUnknownParametersOnce) {
  Animator& a = MakeAnimator();
  LogCapture capture;
  a.SetTrigger("Open");
  a.SetBool("Walk", true);
  a.SetInteger("Level", 4);
  a.SetFloat("Speed", 1.5f);
  a.Play("Closed");
  a.SetTrigger("Jump");
  a.SetTrigger("Jump");
  // The calls are copied into a vector so that the comparison does not depend on the container
  // behind RecentCalls. Begin and end come from two separate calls, so both must refer to the same
  // container, not to fresh copies. Setting the controller is not in the list, while calls naming
  // an unknown parameter are.
  EXPECT_EQ(std::vector<std::string>(a.RecentCalls().begin(), a.RecentCalls().end()),
            (std::vector<std::string>{"SetTrigger(Open)", "SetBool(Walk, true)", "SetInteger(Level, 4)",
                                      "SetFloat(Speed, 1.5)", "Play(Closed)", "SetTrigger(Jump)", "SetTrigger(Jump)"}));
  EXPECT_EQ(capture.Count("parameter 'Jump' does not exist"), 1);
  EXPECT_FALSE(a.GetBool("Jump"));
  // This reaches the cap only while kRecordedCalls is smaller than the 107 recorded calls made by
  // then, seven above and a hundred here.
  for (int i = 0; i < 100; ++i) a.SetBool("Walk", false);
  EXPECT_EQ(a.RecentCalls().size(), Animator::kRecordedCalls);

  Animator& bare = GameObject::Create("Bare").AddComponent<Animator>();
  bare.SetTrigger("Open");
  // The frame matters as much as the call before it: the update must also cope with having no
  // controller.
  Frames(1);
  EXPECT_EQ(bare.currentStateName(), "") << "no controller: nothing plays, nothing breaks";
}

TEST_F(RenderAnimatorTest, StatePropertyCurvesMoveTheTransform) {
  // Both tangents equal the slope between the keys, so the curve is the straight line y = 2t, and
  // 0.25 s gives 0.5. No default state is named, yet the only state must start.
  Resources::RegisterJson("Animators/Bob", json::parse(R"({
    "states": [{"name": "Bob", "length": 1, "loop": true, "curves": [
      {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                          {"time": 1, "value": 2, "inTangent": 2}]}}]}]})"));
  Animator& a = GameObject::Create("Bobber").AddComponent<Animator>();
  // An x other than zero shows whether the curve writes y alone: overwriting the whole vector
  // would lose the 3.
  a.transform().SetLocalPosition({3, 0, 0});
  a.SetController(Resources::Load<AnimatorController>("Animators/Bob"));
  // The state has been playing since SetController, so this frame's 0.25 s counts in full, unlike
  // a frame that takes a transition.
  Frames(1, 0.25);
  EXPECT_NEAR(a.transform().localPosition().y, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 3.0f) << "unkeyed axes stay";
}

// A controller made in code, where nothing checks the names: parameters in another order than the
// door's, the bool named like the door's trigger, and a transition on a parameter that does not exist.
std::shared_ptr<const AnimatorController> Swapped() {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "Rest";
  // Open stands at index 2 here and at index 0 in the door's list, so a condition tested by a
  // position kept from the door would read the wrong parameter. The first element spells out
  // std::pair because that fixes the type the braced ones convert to.
  for (auto [name, type] : {std::pair{"Ghostly", AnimatorParameterType::Bool},
                            {"Go", AnimatorParameterType::Trigger},
                            {"Open", AnimatorParameterType::Bool}}) {
    AnimatorParameter p;
    p.name = name;
    p.type = type;
    c->parameters.push_back(p);
  }
  for (const char* s : {"Rest", "Away", "Back", "Haunted"}) {
    AnimatorState st;
    st.name = s;
    st.loop = true;
    c->states.push_back(st);
  }
  const auto to = [&](const char* from, const char* target, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.from = from;
    t.to = target;
    t.conditions = std::move(conditions);
    c->transitions.push_back(t);
  };
  // Ghostly exists but Ghost does not, so a loose name match would show. As a transition from Any
  // it is open to every state, and treating an unknown parameter as true would lead to Haunted in
  // the first step.
  to("Any", "Haunted", {{"Ghost"}});
  // A condition given by name alone holds while its parameter is set, for a trigger and a bool
  // alike.
  to("Rest", "Away", {{"Go"}, {"Open"}});
  to("Away", "Back", {{"Open", AnimatorConditionMode::IfNot}});
  return c;
}

TEST_F(RenderAnimatorTest, TransitionsTestTheParametersOfTheControllerInUseAfterASwap) {
  Animator& a = MakeAnimator();
  // Set on the door's controller, where Open is a trigger. After the swap the same name is a bool,
  // which must start false.
  a.SetTrigger("Open");
  a.SetController(Swapped());
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;
    bool goSet;
  };
  // The steps run in order on one Animator, each starting from what the last one left. The fourth
  // also relies on Open still being true: had the transition to Away cleared it, the IfNot
  // condition would lead on to Back.
  const std::vector<Step> steps = {
      {"the door's trigger is gone with its controller", [] {}, "Rest", false},
      {"a trigger alone is not enough, and stays set", [&] { a.SetTrigger("Go"); }, "Rest", true},
      {"both conditions: the trigger is used up, the bool is not", [&] { a.SetBool("Open", true); }, "Away", false},
      {"an unknown parameter never holds", [&] { a.SetBool("Ghostly", true); }, "Away", false},
      {"the bool turned off leads on", [&] { a.SetBool("Open", false); }, "Back", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Frames(1);
    EXPECT_EQ(a.currentStateName(), step.state);
    EXPECT_EQ(a.IsTriggerSet("Go"), step.goSet);
  }
  EXPECT_TRUE(a.GetBool("Ghostly"));
  EXPECT_FALSE(a.GetBool("Open"));
}

// A state that holds a pose puts it back whenever anything else moved the transform, and only the
// keyed axes.
TEST_F(RenderAnimatorTest, AHeldPoseIsPutBackAfterOthersMoveTheTransform) {
  // A curve with a single key has the same value at any time, so the pose is fixed and the frame
  // length does not matter.
  Resources::RegisterJson("Animators/Sit", json::parse(R"({
    "states": [{"name": "Sit", "length": 1, "loop": true, "curves": [
      {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0.1}]}},
      {"property": "localScale.y", "curve": {"keys": [{"time": 0, "value": 0.78}]}},
      {"property": "localEulerAngles.z", "curve": {"keys": [{"time": 0, "value": 30}]}}]}]})"));
  GameObject& holder = GameObject::Create("Seat");
  Animator& a = GameObject::Create("Sitter", &holder.transform()).AddComponent<Animator>();
  a.SetController(Resources::Load<AnimatorController>("Animators/Sit"));
  Transform& t = a.transform();
  struct Step {
    const char* what;
    std::function<void()> act;
    glm::vec3 localPosition, localScale, worldPosition;
    // The expected local angle about y, in degrees. The angle about z is not in the table because
    // it must be 30 after every step.
    float yaw;
  };
  // Edits add up from step to step, and only the keyed axis of each is undone. A position of (2,
  // 5, 0) becomes (2, 0.1, 0), a scale of (3, 3, 3) becomes (3, 0.78, 3), and angles of (0, 90, 0)
  // become (0, 90, 30).
  const std::vector<Step> steps = {
      {"held", [] {}, {0, 0.1f, 0}, {1, 0.78f, 1}, {0, 0.1f, 0}, 0},
      {"moved up and across",
       [&] {
         t.SetLocalPosition({2, 5, 0});
       },
       {2, 0.1f, 0},
       {1, 0.78f, 1},
       {2, 0.1f, 0},
       0},
      {"stretched",
       [&] {
         t.SetLocalScale({3, 3, 3});
       },
       {2, 0.1f, 0},
       {3, 0.78f, 3},
       {2, 0.1f, 0},
       0},
      {"turned",
       [&] {
         t.SetLocalEulerAngles({0, 90, 0});
       },
       {2, 0.1f, 0},
       {3, 0.78f, 3},
       {2, 0.1f, 0},
       90},
      {"its parent moved",
       [&] {
         // Only the parent moves, so the local pose stays as it was and the world z becomes 7. A
         // pose written in world space would not follow.
         holder.transform().SetPosition({0, 0, 7});
       },
       {2, 0.1f, 0},
       {3, 0.78f, 3},
       {2, 0.1f, 7},
       90},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Frames(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(t.localPosition()[i], step.localPosition[i], 1e-5f) << "local position " << i;
      EXPECT_NEAR(t.localScale()[i], step.localScale[i], 1e-5f) << "local scale " << i;
      EXPECT_NEAR(t.position()[i], step.worldPosition[i], 1e-4f) << "world position " << i;
    }
    EXPECT_NEAR(t.localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, step.yaw, 1e-3f);
  }
}

TEST_F(RenderAnimatorTest, BadControllersAreRefusedWithTheFieldNamed) {
  // Holds three mistakes: an undeclared state B, an undeclared parameter Go, and a second
  // transition that nothing could set off. A single load must report them all, so checking cannot
  // stop at the first.
  Resources::RegisterJson("Animators/Bad", json::parse(R"({
    "states": [{"name": "A"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]},
                    {"from": "A", "to": "A"}]})"));
  LogCapture capture;
  EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Bad"), nullptr);
  EXPECT_TRUE(capture.Contains("transitions[0]': no state named 'B'"));
  EXPECT_TRUE(capture.Contains("no parameter named 'Go'"));
  EXPECT_TRUE(capture.Contains("neither conditions nor an exit time"));
}

}  // namespace
}  // namespace engine::testing
