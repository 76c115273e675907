// Toggles and groups, input fields, colour-tint states, and interface fade tweens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::RectTransform;

// Works interface controls the way a player would and checks both their state and what they report
// to listeners. The fixture adds an event system and one canvas to the base set-up, and each test
// places its controls on that canvas. Input is simulated first and takes effect when the next
// frame runs, so a step is an input call, then `Frames` or `Tap`, then the checks. The fade tests
// use the same frames to advance tweens on graphics and groups.
class UiControls : public testing::UiTest {
 protected:
  // The base set-up goes first, since the event system and the canvas are created in the engine it
  // prepares.
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas_ = &MakeCanvas("Canvas");
  }
  ui::Toggle& MakeToggle(const std::string& name, glm::vec2 position, ui::ToggleGroup* group) {
    RectTransform& rt = MakeImage(name, canvas_->transform(), position, {100, 100});
    RectTransform& check = MakeImage(name + "Check", rt, {0, 0}, {50, 50});
    // The checkmark lies on top of the box. Without raycasts on it, a tap in the middle hits the
    // box that carries the toggle.
    check.GetComponent<ui::Image>()->SetRaycastTarget(false);
    auto& t = rt.gameObject().AddComponent<ui::Toggle>();
    t.SetGraphic(check.GetComponent<ui::Image>());
    // Switched off before it joins, so the group starts with no toggle on and no listener hears of
    // it.
    t.SetIsOnWithoutNotify(false);
    t.SetGroup(group);
    return t;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(UiControls, TogglesFlipOnTapAndAGroupKeepsOneOn) {
  auto& group = GameObject::Create("Group").AddComponent<ui::ToggleGroup>();
  ui::Toggle& a = MakeToggle("A", {-200, 0}, &group);
  ui::Toggle& b = MakeToggle("B", {200, 0}, &group);
  std::vector<std::string> log;
  a.onValueChanged.Add(&a, [&log](bool on) { log.push_back(on ? "a on" : "a off"); });
  b.onValueChanged.Add(&b, [&log](bool on) { log.push_back(on ? "b on" : "b off"); });
  const glm::vec2 atA = ScreenCentre(*a.GetComponent<RectTransform>());
  const glm::vec2 atB = ScreenCentre(*b.GetComponent<RectTransform>());

  Tap(atA);
  EXPECT_TRUE(a.isOn());
  EXPECT_EQ(a.graphic()->crossFadeAlpha(), 1) << "the checkmark shows";
  EXPECT_EQ(b.graphic()->crossFadeAlpha(), 0);
  // The group switches A off before B reports itself on, which gives the order "a off", "b on" in
  // the log.
  Tap(atB);
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  // A tap on the toggle that is already on changes nothing, so it must not add a log entry either.
  Tap(atB);
  EXPECT_TRUE(b.isOn()) << "the group does not let its last toggle go off";
  EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on"}));

  group.SetAllowSwitchOff(true);
  // Now the last toggle may go off, which adds "b off" as the fourth entry.
  Tap(atB);
  EXPECT_FALSE(group.AnyTogglesOn());
  // Changes the state silently, so the log stays at the four entries it had after the last tap.
  a.SetIsOnWithoutNotify(true);
  EXPECT_EQ(log.size(), 4u) << "without notify no event";
}

TEST_F(UiControls, InputFieldTakesTypedTextUntilReturn) {
  RectTransform& rt = MakeImage("Field", canvas_->transform(), {0, 0}, {400, 80});
  auto& labelGo = GameObject::Create<RectTransform>("Label", &rt);
  auto& label = labelGo.AddComponent<ui::Text>();
  auto& field = rt.gameObject().AddComponent<ui::InputField>();
  field.SetTextComponent(&label);
  // Limit and content type work together: of "12a34567" the letter is dropped without using up one
  // of the five places, which leaves "12345". Cutting to five characters first would leave "1234".
  field.SetCharacterLimit(5);
  field.SetContentType(ui::ContentType::IntegerNumber);
  std::vector<std::string> changes, ends;
  field.onValueChanged.Add(&field, [&changes](const std::string& s) { changes.push_back(s); });
  field.onEndEdit.Add(&field, [&ends](const std::string& s) { ends.push_back(s); });

  // Sent before the field has focus. The text must be lost, not kept for the moment the field is
  // tapped.
  Input::SimulateText("12");
  Frames(1);
  EXPECT_EQ(field.text(), "") << "typing reaches only a focused field";
  Tap(ScreenCentre(rt));
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(Input::textInputActive()) << "the backend is asked for text entry";
  Input::SimulateText("12a34567");
  Frames(1);
  EXPECT_EQ(field.text(), "12345") << "digits only, five at most";
  EXPECT_EQ(label.text(), "12345");
  Input::SimulateKey(KeyCode::Backspace, true);
  Frames(1);
  EXPECT_EQ(field.text(), "1234");
  Input::SimulateKey(KeyCode::Return, true);
  Frames(1);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(Input::textInputActive());
  // One change per frame of typing, not one per character. Return ends the edit without changing
  // the text, so it appears in `ends` alone.
  EXPECT_EQ(changes, (std::vector<std::string>{"12345", "1234"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"1234"}));

  Tap(ScreenCentre(rt));
  // The field covers about 267×53 pixels around the screen centre, so this corner is well outside.
  // The press by itself ends the edit and sends a second end event; no release is needed.
  Input::SimulateTouchDown({5, 5}, 4);  // a press elsewhere takes the focus away
  Frames(1);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UiControls, ColorTintFollowsPressAndInteractable) {
  RectTransform& rt = MakeImage("Button", canvas_->transform(), {0, 0}, {200, 100});
  auto& button = rt.gameObject().AddComponent<ui::Button>();
  ui::ColorBlock colors;
  // With no fade time the tint jumps to each state's colour, so it can be compared exactly and not
  // somewhere on the way.
  colors.fadeDuration = 0;
  button.SetColors(colors);
  auto* image = rt.GetComponent<ui::Image>();
  EXPECT_EQ(image->tint(), colors.normalColor);
  Input::SimulateTouchDown(ScreenCentre(rt), 2);
  Frames(1);
  EXPECT_EQ(button.currentState(), ui::Selectable::State::Pressed);
  // The state changes in the frame that handles the touch; the tint is read one frame later.
  Frames(1);
  EXPECT_EQ(image->tint(), colors.pressedColor);
  Input::SimulateTouchUp(ScreenCentre(rt), 2);
  Frames(2);
  EXPECT_EQ(image->tint(), colors.selectedColor) << "released: the tapped button stays selected";
  // The group sits on the button's own object and overrides it: the button becomes disabled
  // although its own flag was not touched.
  rt.gameObject().AddComponent<ui::CanvasGroup>().SetInteractable(false);
  Frames(1);
  EXPECT_EQ(button.currentState(), ui::Selectable::State::Disabled);
  EXPECT_EQ(image->tint(), colors.disabledColor);
}

TEST_F(UiControls, FadeTweensLandExactlyAndDieWithTheirTarget) {
  RectTransform& rt = MakeImage("Icon", canvas_->transform(), {0, 0}, {10, 10});
  auto* image = rt.GetComponent<ui::Image>();
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
  auto& group = rt.gameObject().AddComponent<ui::CanvasGroup>();
  UiTweens::Fade(*image, 0.3f, 0.5f);
  // This ease overshoots, which takes the value below 0 on the way from 1 to 0. The end must still
  // be exactly 0.
  UiTweens::Fade(group, 0.0f, 0.25f).SetEase(Ease::OutBack);
  // Ten frames of 0.1 s make 1 s, longer than both fades.
  Frames(10, 0.1);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.3f)) << "a fade leaves the colour and lands on the alpha";
  EXPECT_EQ(group.alpha(), 0.0f);

  GameObject& label = GameObject::Create<RectTransform>("Label", &canvas_->transform());
  auto& text = label.AddComponent<ui::Text>();
  UiTweens::ToColor(text, Color::Red(), 1.0f);
  Frames(5, 0.1);
  // Half of the 1 s tween has run, so it must still be found. The cast looks it up by the address
  // of the `ui::Graphic` part, which need not equal the `ui::Text` pointer.
  EXPECT_TRUE(Tweens::IsTweening(static_cast<const ui::Graphic*>(&text)));
  // Removes the target in mid-tween. `label` and `text` must not be used after this line.
  Object::DestroyImmediate(label);
  Frames(10, 0.1);  // the tween finds its target gone and ends without touching it
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

}  // namespace
}  // namespace engine
