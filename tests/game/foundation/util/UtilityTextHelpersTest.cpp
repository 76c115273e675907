// Text, vector, clipboard, animator, scroll and tween helpers of Utility and ExtensionClass.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "game/foundation/util/ExtensionClass.h"
#include "game/foundation/util/Utility.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks what small static helpers return for ordinary, odd and empty input. The text helpers run
// from tables of cases, in which each row pairs an input or a ready result with the text expected
// of it. The helpers that need engine objects share a fixture: a test builds its objects, calls
// the helper, steps the tweens by hand and then reads back the position or text. The clipboard and
// the tweens are static state, so that fixture resets them after each test.
struct RowsCase {
  const char* name;
  const char* json;
  std::vector<std::string> rows;
};

class UtilityGetRows : public ::testing::TestWithParam<RowsCase> {};

// All square brackets go, not just the outer pair, and each object keeps its own braces. So
// {"a":[1,2]} comes back as {"a":1,2}, which is no longer valid JSON: rows with nested arrays are
// changed by the split. Text without a separator gives one row, and empty text gives one empty row
// rather than no rows.
TEST_P(UtilityGetRows, SplitsAnArrayOfObjectsIntoObjectTexts) {
  EXPECT_EQ(Utility::GetRows(GetParam().json), GetParam().rows);
}

// The last argument turns the row's name into the test name. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so a name with blanks would be refused.
INSTANTIATE_TEST_SUITE_P(Cases, UtilityGetRows,
                         ::testing::Values(RowsCase{"OneObjectComesBackUnchanged", R"([{"a":1}])", {R"({"a":1})"}},
                                           RowsCase{"ThreeObjectsKeepTheirBraces",
                                                    R"([{"a":1},{"b":2},{"c":3}])",
                                                    {R"({"a":1})", R"({"b":2})", R"({"c":3})"}},
                                           RowsCase{"NoSplitNoChange", "plain", {"plain"}},
                                           RowsCase{"EmptyText", "", {""}},
                                           RowsCase{"InnerBracketsAreRemovedToo",
                                                    R"([{"a":[1,2]},{"b":3}])",
                                                    {R"({"a":1,2})", R"({"b":3})"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The helper is called while the table is built, before any test body runs, and the row stores its
// result. Only helpers that need no fixture can be tested this way.
struct TextCase {
  const char* name;
  std::string got;
  std::string expected;
};

class UtilityTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(UtilityTexts, GiveTheExpectedText) { EXPECT_EQ(GetParam().got, GetParam().expected); }

// Remove takes out each match and leaves the blanks around it: "coin coins coin" without "coin"
// keeps the first blank, the s and the second blank. The event title drops the accented letter
// along with the punctuation, so only the plain characters of id7 are left.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityTexts,
    ::testing::Values(TextCase{"RemoveEveryOccurrence", Utility::Remove("a-b-c--d", "-"), "abcd"},
                      TextCase{"RemoveAWord", Utility::Remove("coin coins coin", "coin"), " s "},
                      TextCase{"RemoveNothingWhenAbsent", Utility::Remove("abc", "x"), "abc"},
                      TextCase{"RemoveEmptyRemovesNothing", Utility::Remove("abc", ""), "abc"},
                      TextCase{"EventTitleKeepsLettersDigitsUnderscoreDotBlank",
                               ExtensionClass::GetEventTitle("Daily_Bonus 2.0!!"), "Daily_Bonus 2.0"},
                      TextCase{"EventTitleDropsRunsOfOthers", ExtensionClass::GetEventTitle("{\"id\":7}-é"), "id7"},
                      TextCase{"EventTitleOfNothing", ExtensionClass::GetEventTitle(""), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty text counts as zero without a log entry, while text that is not a whole number in the int
// range gives zero and is logged. The caller sees 0 in both cases, so only the log tells them
// apart. A leading sign is accepted, a leading blank is not, and 2147483648 is one past the
// largest int.
TEST(UtilityNumbersFromText, ConvertToIntReadsWholeNumbersAndLogsTheRest) {
  struct Row {
    const char* text;
    int value;
    bool logged;
  };
  for (const Row& row : {Row{"42", 42, false}, Row{"-7", -7, false}, Row{"+5", 5, false}, Row{"", 0, false},
                         Row{"2147483647", 2147483647, false}, Row{"2147483648", 0, true}, Row{"1.5", 0, true},
                         Row{"12a", 0, true}, Row{" 3", 0, true}}) {
    SCOPED_TRACE(row.text);
    // A new capture for each row keeps an entry logged by an earlier row from satisfying this one.
    engine::LogCapture log;
    EXPECT_EQ(Utility::ConvertToInt(row.text), row.value);
    EXPECT_EQ(log.Contains("ConvertToInt"), row.logged);
  }
  EXPECT_EQ(ExtensionClass::GetUTF8ByteSize("abc"), 3);
  EXPECT_EQ(ExtensionClass::GetUTF8ByteSize("é✓"), 5) << "2 + 3 bytes";
  EXPECT_EQ(ExtensionClass::GetUTF8ByteSize(""), 0);
}

// Each component has its own pair of bounds. In the second call x = 3 falls to 1, y = -3 rises to
// -1 and z = 3 rises to its lower bound of 4.
TEST(UtilityVectors, ClampHoldsEachComponentBetweenItsBounds) {
  EXPECT_EQ(ExtensionClass::Clamp({-1, 5, 20}, {0, 0, 0}, {10, 10, 10}), glm::vec3(0, 5, 10));
  EXPECT_EQ(ExtensionClass::Clamp({3, -3, 3}, {-1, -1, 4}, {1, 1, 8}), glm::vec3(1, -1, 4));
}

class UtilityEngineHelpers : public engine::testing::EngineTest {
 protected:
  // The clipboard function installed by a test refers to a local variable of that test, and tweens
  // may still point at its objects. Both are dropped before the base class tears down, so that
  // nothing left over can run in the next test.
  void TearDown() override {
    engine::Clipboard::Reset();
    engine::Tweens::Reset();
    EngineTest::TearDown();
  }
  // Steps the tweens directly, without a frame loop, so a test knows exactly how far each one has
  // run.
  static void Play(float seconds) { engine::Tweens::Update(seconds, seconds); }
};

TEST_F(UtilityEngineHelpers, CopyToClipboardPutsTheTextOnTheClipboard) {
  std::string given;
  engine::Clipboard::Install([&given](const std::string& text) {
    given = text;
    return true;
  });
  // The installed function writes only to the local string, so the two checks cover separate
  // paths: the text handed to that function and the text Clipboard itself gives back.
  Utility::CopyToClipboard("invite 1234");
  EXPECT_EQ(given, "invite 1234");
  EXPECT_EQ(engine::Clipboard::GetText(), "invite 1234");
}

// The lookup goes through the states in order and compares clip names. A state with an empty clip
// is found by its own name instead, as "Shake" is. A null animator, an absent controller and an
// unknown name all give 0, so a caller cannot tell them from a clip without length.
TEST_F(UtilityEngineHelpers, AnimatorClipLengthIsTheFirstStateOfThatClipOrZero) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto state = [](const char* name, const char* clip, float length) {
    engine::AnimatorState s;
    s.name = name;
    s.clip = clip;
    s.length = length;
    return s;
  };
  controller->states.push_back(state("Open", "ChestOpen", 0.75f));
  controller->states.push_back(state("Shake", "", 0.4f));
  // The same clip with another length: a search that took the last match would return 2.0 instead
  // of 0.75.
  controller->states.push_back(state("Again", "ChestOpen", 2.0f));
  auto& animator = engine::GameObject::Create("Chest").AddComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&animator, "ChestOpen"), 0.0f) << "no controller yet";
  animator.SetController(controller);
  EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&animator, "ChestOpen"), 0.75f) << "the first in order";
  EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&animator, "Shake"), 0.4f) << "a state without a clip is its own";
  EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&animator, "Missing"), 0.0f);
  EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(nullptr, "ChestOpen"), 0.0f);
  EXPECT_FLOAT_EQ(ExtensionClass::GetAnimationLength(&animator, "ChestOpen"), 0.75f);
}

// Lengths come from the clips added to the component itself; no controller is involved. Null and
// unknown names give 0 here too.
TEST_F(UtilityEngineHelpers, AnimationClipLengthIsTheComponentsClipOfThatNameOrZero) {
  auto& animation = engine::GameObject::Create("Door").AddComponent<engine::Animation>();
  EXPECT_FLOAT_EQ(Utility::GetAnimationClipLength(&animation, "Open"), 0.0f) << "no clips yet";
  animation.AddClip("Open", 0.6f);
  animation.AddClip("Close", 0.3f);
  EXPECT_FLOAT_EQ(Utility::GetAnimationClipLength(&animation, "Open"), 0.6f);
  EXPECT_FLOAT_EQ(Utility::GetAnimationClipLength(&animation, "Close"), 0.3f);
  EXPECT_FLOAT_EQ(Utility::GetAnimationClipLength(&animation, "Slam"), 0.0f);
  EXPECT_FLOAT_EQ(Utility::GetAnimationClipLength(nullptr, "Open"), 0.0f);
}

TEST_F(UtilityEngineHelpers, ScrollToRectBringsARowToTheViewportMiddleWithinTheRange) {
  engine::GameObject& root = engine::GameObject::Create<engine::ui::RectTransform>("Scroll");
  // The cast is valid because Create was given RectTransform as the kind of transform to make.
  auto& rootRect = static_cast<engine::ui::RectTransform&>(root.transform());
  rootRect.SetSizeDelta({400, 600});
  engine::GameObject& viewport = engine::GameObject::Create<engine::ui::RectTransform>("Viewport", &root.transform());
  auto& viewportRect = static_cast<engine::ui::RectTransform&>(viewport.transform());
  viewportRect.SetSizeDelta({400, 600});
  engine::GameObject& content = engine::GameObject::Create<engine::ui::RectTransform>("Content", &viewport.transform());
  auto& contentRect = static_cast<engine::ui::RectTransform&>(content.transform());
  // With anchors and pivot at the top centre, the anchored y of the content is the distance
  // scrolled: 0 shows the top, and larger values move the content up.
  contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({400, 2000});
  contentRect.SetAnchoredPosition({0, 0});
  auto& scroll = root.AddComponent<engine::ui::ScrollRect>();
  scroll.SetViewport(&viewportRect);
  scroll.SetContent(&contentRect);
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);

  // A row 1000 units down the content: the content moves up by 1000 less half the viewport.
  engine::GameObject& row = engine::GameObject::Create<engine::ui::RectTransform>("Row", &content.transform());
  static_cast<engine::ui::RectTransform&>(row.transform()).SetAnchors({0.5f, 1}, {0.5f, 1});  // rows hang from the top
  static_cast<engine::ui::RectTransform&>(row.transform()).SetAnchoredPosition({0, -1000});
  const glm::vec2 middle = Utility::GetTargetPositionScrollToRect(scroll, row.transform().position());
  EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
  EXPECT_NEAR(middle.y, 700.0f, 1e-3f);
  // The first row cannot come lower than the top; the last no higher than the range (2000 − 600).
  static_cast<engine::ui::RectTransform&>(row.transform()).SetAnchoredPosition({0, -10});
  // 10 - 300 would be -290, which is held at 0. The row at 1990 would need 1690, which is held at
  // 1400.
  EXPECT_NEAR(Utility::GetTargetPositionScrollToRect(scroll, row.transform().position()).y, 0.0f, 1e-3f);
  static_cast<engine::ui::RectTransform&>(row.transform()).SetAnchoredPosition({0, -1990});
  EXPECT_NEAR(Utility::GetTargetPositionScrollToRect(scroll, row.transform().position()).y, 1400.0f, 1e-3f);

  static_cast<engine::ui::RectTransform&>(row.transform()).SetAnchoredPosition({0, -1000});
  Utility::ScrollToRect(scroll, row.transform().position(), false, 0.5f);
  EXPECT_NEAR(contentRect.anchoredPosition().y, 700.0f, 1e-3f) << "without animation at once";
  // Back to the top for the animated run. The row is a child of the content and moves with it, so
  // its world position is read again in the next call.
  contentRect.SetAnchoredPosition({0, 0});
  Utility::ScrollToRect(scroll, row.transform().position(), true, 0.5f);
  // Half of the 0.5 s. An out-quad ease has covered 1 - 0.5 × 0.5 = 0.75 of the way by now, about
  // 525, while a linear one would stand at exactly 350.
  Play(0.25f);
  EXPECT_GT(contentRect.anchoredPosition().y, 350.0f) << "out-quad is past half way at half time";
  EXPECT_LT(contentRect.anchoredPosition().y, 700.0f);
  // Brings the total to 0.55 s, safely past the end in spite of float rounding.
  Play(0.3f);
  EXPECT_NEAR(contentRect.anchoredPosition().y, 700.0f, 1e-3f);
}

TEST_F(UtilityEngineHelpers, AnchorOvershootsAndTheNumberAnimationWriteTheirSteps) {
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Badge");
  auto& rect = static_cast<engine::ui::RectTransform&>(go.transform());
  rect.SetAnchoredPosition({0, 0});
  // The last two arguments are the whole time T and the overshoot share, which also sets the time
  // o of the return step: 0.1 × 1 s here.
  auto beyond = Utility::DoAnchorPosWithOvershoot(rect, {100, 50}, 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(beyond.Duration(), 1.0f);
  Play(0.9f);
  EXPECT_NEAR(rect.anchoredPosition().x, 110.0f, 1e-3f) << "10 % beyond the target after T − o";
  EXPECT_NEAR(rect.anchoredPosition().y, 55.0f, 1e-3f);
  Play(0.11f);
  EXPECT_NEAR(rect.anchoredPosition().x, 100.0f, 1e-3f);

  // The reverse form measures its backward step from where the rect stands, so it has to start
  // from zero again: 20 % of 100 gives -20.
  rect.SetAnchoredPosition({0, 0});
  Utility::DoAnchorPosWithReverseOvershoot(rect, {100, 0}, 1.0f, 0.2f);
  Play(0.2f);
  EXPECT_NEAR(rect.anchoredPosition().x, -20.0f, 1e-3f) << "first 20 % away from the target over o";
  Play(0.81f);
  EXPECT_NEAR(rect.anchoredPosition().x, 100.0f, 1e-3f);

  auto& text = engine::GameObject::Create<engine::ui::RectTransform>("Count").AddComponent<engine::ui::Text>();
  // The {0} in the pattern is replaced by the current number, and the plus sign is kept as it is.
  auto count = Utility::DoNumberAnimation(text, 0, 10, 1.0f, "+{0}");
  EXPECT_FLOAT_EQ(count.Duration(), 1.0f);
  Play(0.5f);
  // Skips the plus sign to get at the number alone.
  const int halfway = std::stoi(text.text().substr(1));
  EXPECT_GT(halfway, 0) << text.text();
  EXPECT_LT(halfway, 10) << "whole numbers on the way";
  Play(0.51f);
  EXPECT_EQ(text.text(), "+10");
}

}  // namespace
}  // namespace game
