// Text layout with the approximate DejaVu metrics, colour tags, and the Text component's sizes.
#include "engine/ui/Text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/ColorTags.h"
#include "engine/ui/TextGenerator.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::TextAnchor;
using ui::TextGenerationSettings;
using ui::TextGenerator;
using ui::TextLayout;

// At size 10 a character is 6 units wide and a line 11.7 units high.
const testing::UiFixedFontMetrics kMetrics;

// Sets only the box and the font size. The remaining fields keep their defaults, and the tests
// below count on those defaults wrapping lines at the width and dropping lines past the height.
TextGenerationSettings Box(float w, float h, int size = 10) {
  TextGenerationSettings s;
  s.size = {w, h};
  s.fontSize = size;
  return s;
}

// Rebuilds lines from runs by their y: runs that share a y are joined, and a new y opens a new
// string. An empty line has no run, so it leaves no entry here; that is why the blank-line case
// checks lineCount separately.
std::vector<std::string> Lines(const TextLayout& l) {
  std::vector<std::string> out;
  // No line is expected at y = -1, so the first run opens a string before out.back() is used.
  float y = -1;
  for (const auto& r : l.runs) {
    if (r.origin.y != y) out.emplace_back();
    y = r.origin.y;
    out.back() += r.utf8;
  }
  return out;
}

TEST(UiTextLayout, WrapsAtSpacesAndInsideWordsLongerThanTheLine) {
  // At 6 units a character, "aaa bbb" takes 42 of the 45 units; one more character would need 48.
  EXPECT_EQ(Lines(TextGenerator::Generate("aaa bbb ccc", Box(45, 100), kMetrics)),
            (std::vector<std::string>{"aaa bbb", "ccc"}));
  // Five characters measure exactly 30, so a line that fills the width still fits, and a word with
  // no space is cut there.
  EXPECT_EQ(Lines(TextGenerator::Generate("abcdefghij", Box(30, 100), kMetrics)),
            (std::vector<std::string>{"abcde", "fghij"}));
  EXPECT_EQ(Lines(TextGenerator::Generate("one\n\ntwo", Box(300, 100), kMetrics)),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(TextGenerator::Generate("one\n\ntwo", Box(300, 100), kMetrics).lineCount, 3)
      << "an empty line still counts";
  auto overflow = Box(30, 100);
  overflow.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  const TextLayout l = TextGenerator::Generate("aaa bbb ccc", overflow, kMetrics);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"aaa bbb ccc"}));
  EXPECT_FLOAT_EQ(l.width, 66);
}

TEST(UiTextLayout, AlignmentPlacesLinesInTheRectangle) {
  struct Case {
    TextAnchor anchor;
    glm::vec2 origin;
  };
  // "ab" is 12 wide and 11.7 high, so in a box of 100 the centred x is (100 - 12) / 2 = 44, the
  // right-aligned x is 88 and the middle y is 44.15.
  const float middleY = (100 - 11.7f) / 2;
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 0}},           {TextAnchor::UpperCenter, {44, 0}},
      {TextAnchor::MiddleCenter, {44, middleY}}, {TextAnchor::MiddleRight, {88, middleY}},
      {TextAnchor::LowerLeft, {0, 100 - 11.7f}}, {TextAnchor::LowerRight, {88, 100 - 11.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    auto s = Box(100, 100);
    s.alignment = c.anchor;
    const TextLayout l = TextGenerator::Generate("ab", s, kMetrics);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_NEAR(l.runs[0].origin.x, c.origin.x, 1e-4f);
    EXPECT_NEAR(l.runs[0].origin.y, c.origin.y, 1e-4f);
  }
}

TEST(UiTextLayout, TruncationLineSpacingAndPreferredSizes) {
  const TextLayout cut = TextGenerator::Generate("a\nb\nc", Box(100, 25), kMetrics);
  // lineCount counts the lines of the text, visibleLineCount the ones inside the box; runs are
  // made just for the visible ones. The second line ends at 23.4, within 25.
  EXPECT_EQ(cut.lineCount, 3);
  EXPECT_EQ(cut.visibleLineCount, 2) << "the third line box would end at 35.1 > 25";
  EXPECT_EQ(Lines(cut), (std::vector<std::string>{"a", "b"}));
  auto spaced = Box(100, 100);
  spaced.lineSpacing = 2;
  EXPECT_NEAR(TextGenerator::Generate("a\nb", spaced, kMetrics).runs[1].origin.y, 23.4f, 1e-4f);
  // The preferred width ignores the box, here 10 wide, and takes the widest line: "abcd" is 4 × 6
  // = 24.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("ab\nabcd", Box(10, 10), kMetrics), 24);
  EXPECT_NEAR(TextGenerator::PreferredHeight("aaa bbb ccc", Box(30, 0), kMetrics), 3 * 11.7f, 1e-4f)
      << "wrapped at the width, whatever the height";
}

TEST(UiTextLayout, BestFitPicksTheLargestSizeThatFits) {
  // The chosen size may exceed the default fontSize of 10. At 15 the line is 17.55 high, under the
  // 20 available.
  auto s = Box(100, 20);
  s.bestFit = true;
  s.minSize = 5;
  s.maxSize = 40;
  // 15: one line of 99 units; 16 would wrap into two lines, 37.4 units high.
  EXPECT_EQ(TextGenerator::Generate("hello world", s, kMetrics).fontSize, 15);
  s.size = {1, 1};
  EXPECT_EQ(TextGenerator::Generate("hello world", s, kMetrics).fontSize, 5) << "nothing fits: the minimum";
  s.size = {1000, 1000};
  EXPECT_EQ(TextGenerator::Generate("hi", s, kMetrics).fontSize, 40) << "everything fits: the maximum";
}

TEST(UiTextLayout, ColourTagsSplitRunsAndKeepPositions) {
  auto s = Box(300, 100);
  // The half alpha of the base colour must reach the tagged runs too, although the tags name
  // opaque colours.
  s.color = Color(0, 0, 0, 0.5f);
  const TextLayout l = TextGenerator::Generate("<color=red>a<color=#00FF00>b</color>c</color>d", s, kMetrics);
  ASSERT_EQ(l.runs.size(), 4u);
  EXPECT_EQ(l.runs[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(l.runs[1].color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(l.runs[2].color, Color(1, 0, 0, 0.5f)) << "closing the inner tag goes back to the outer colour";
  EXPECT_EQ(l.runs[3].color, s.color);
  // Tags take no width: three visible characters of 6 units stand before "d".
  EXPECT_FLOAT_EQ(l.runs[3].origin.x, 18);
  EXPECT_EQ(l.tagged, (std::vector<bool>{true, true, true, false}));
  s.richText = false;
  EXPECT_EQ(TextGenerator::Generate("<b>x</b>", s, kMetrics).runs[0].utf8, "<b>x</b>");
}

struct TagCase {
  const char* name;
  const char* text;
  // Expected both as the plain text of Parse and as the result of Strip, so the two must agree on
  // which tags vanish.
  const char* plain;
  std::size_t ranges;
};

TEST(UiColorTags, ParseTable) {
  // A range is a stretch of one colour: "a<color=blue>b" gives two, while stripped bold or size
  // tags split nothing. A colour that can't be read leaves its opening tag in the text, yet the
  // closing tag still goes.
  const TagCase cases[] = {
      {"plain", "hello", "hello", 1},
      {"bold and italic stripped", "<b>big</b> <i>slanted</i> <size=40>x</size>", "big slanted x", 1},
      {"unknown tag kept", "a <foo> b", "a <foo> b", 1},
      {"bad colour kept as text", "<color=#12>x</color>", "<color=#12>x", 1},
      {"unclosed colour lasts", "a<color=blue>b", "ab", 2},
      {"stray close dropped", "a</color>b", "ab", 1},
      {"quoted name", "<color=\"Orange\">o</color>", "o", 1},
      {"empty", "", "", 0},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RichText r = ColorTags::Parse(c.text, Color::White());
    EXPECT_EQ(r.plain, c.plain);
    EXPECT_EQ(r.ranges.size(), c.ranges);
    EXPECT_EQ(ColorTags::Strip(c.text), c.plain);
  }
}

TEST(UiColorTags, ColourValues) {
  Color c;
  // Eight digits are red, green, blue and alpha, so 80 is 128 and 40 is 64.
  ASSERT_TRUE(ColorTags::TryParseColor("#FF800040", c));
  EXPECT_EQ(c, Color::FromBytes(255, 128, 0, 64));
  // In the short form each digit is doubled: f80 reads as FF8800, hence 136 for green.
  ASSERT_TRUE(ColorTags::TryParseColor("#f80", c));
  EXPECT_EQ(c, Color::FromBytes(255, 136, 0));
  for (const char* name : {"red", "green", "blue", "white", "black", "yellow", "orange", "grey", "gray", "cyan",
                           "magenta", "purple", "brown"})
    EXPECT_TRUE(ColorTags::TryParseColor(name, c)) << name;
  EXPECT_FALSE(ColorTags::TryParseColor("reddish", c));
  EXPECT_FALSE(ColorTags::TryParseColor("#GG0000", c));
  EXPECT_EQ(ColorTags::Wrap("x", Color::FromBytes(255, 0, 16, 255)), "<color=#FF0010FF>x</color>");
  const RichText r = ColorTags::Parse(ColorTags::Wrap("x", Color::FromBytes(1, 2, 3, 4)), Color::White());
  EXPECT_EQ(r.ranges[0].color, Color::FromBytes(1, 2, 3, 4)) << "Wrap and Parse round-trip";
}

using UiTextComponent = testing::UiTest;

TEST_F(UiTextComponent, SizesAndBestFitFollowTheTextAndTheRectangle) {
  // The installed metrics (the real font when a backend loaded it) decide the numbers.
  const FontMetrics& m = FontMetrics::Current();
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& go = GameObject::Create<ui::RectTransform>("Label", &canvas.transform());
  auto& rt = static_cast<ui::RectTransform&>(go.transform());
  // One unit wider than "aaa bbb" pushes "ccc" onto a second line; one unit lower than a line
  // leaves no room for even the first.
  rt.SetSizeDelta({m.MeasureWidth("aaa bbb", 10) + 1, m.LineHeight(10) - 1});
  auto& text = go.AddComponent<ui::Text>();
  text.SetFontSize(10);
  text.SetText("aaa bbb ccc");
  EXPECT_FLOAT_EQ(text.preferredWidth(), m.MeasureWidth("aaa bbb ccc", 10));
  EXPECT_NEAR(text.preferredHeight(), 2 * m.LineHeight(10), 1e-4f) << "wrapped at the rectangle's width";
  EXPECT_EQ(text.layout().visibleLineCount, 0) << "not even one line fits";
  // The text is not set again, so a layout kept from the previous call would still report no
  // visible lines.
  rt.SetSizeDelta({rt.sizeDelta().x, 2 * m.LineHeight(10) + 1});
  EXPECT_EQ(text.layout().visibleLineCount, 2) << "the cached layout follows the rectangle";
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(4);
  text.SetResizeTextMaxSize(30);
  // The rectangle is barely two lines of size 10 high, less than one line of size 30, so the
  // maximum can't be the answer.
  const int fit = text.cachedFontSize();
  EXPECT_GE(fit, 10) << "size 10 fits, so best fit is at least that";
  EXPECT_LT(fit, 30);
  EXPECT_LE(text.layout().height, rt.rect().height);
}

}  // namespace
}  // namespace engine
