// The layout check: clipped texts, buttons past the screen edge, buttons under other elements.
#include "engine/ui/LayoutCheck.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::LayoutIssueKind;
using ui::RectTransform;

// Small canvases are built with known faults, and the tests compare the issues that the layout
// check returns, or the screen rectangles of the buttons that can be pressed. The fixture swaps
// the shared font metrics for fixed-width ones, so that text sizes can be worked out by hand, and
// puts the earlier ones back afterwards. Canvases are updated before a check so that it reads
// current geometry. Positions are offsets from the parent's centre, and later siblings or a higher
// canvas order draw on top.
class UiLayoutCheck : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    previous_ = FontMetrics::CurrentShared();
    FontMetrics::Install(std::make_shared<testing::UiFixedFontMetrics>());
  }
  void TearDown() override {
    // The metrics are shared beyond this fixture, so without this step later tests in the same
    // process would measure text with the fixed widths.
    FontMetrics::Install(previous_);
    UiTest::TearDown();
  }
  std::shared_ptr<const FontMetrics> previous_;
  GameObject* bar_ = nullptr;
  ui::Text& MakeLabel(const char* name, Transform& parent, glm::vec2 size, const char* text, int fontSize) {
    GameObject& go = GameObject::Create<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<RectTransform&>(go.transform()).SetSizeDelta(size);
    auto& label = go.AddComponent<ui::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // With this off a label takes no taps, so the one on a button's face does not stand between
    // the tap and the button.
    label.SetRaycastTarget(false);
    return label;
  }
  RectTransform& MakeButton(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = MakeImage(name, parent, position, size);
    rect.gameObject().AddComponent<ui::Button>();
    return rect;
  }
  std::vector<ui::LayoutIssue> Check(const Transform& root) {
    ui::UpdateCanvases();
    return ui::CheckLayout(root);
  }
};

// Guards against false reports: the label on the button's own face and the panel drawn beneath it
// must not count as covering it. Ok spans y -250 to -150, well below the title at -40 to 40.
TEST_F(UiLayoutCheck, AWellLaidOutPanelPasses) {
  GameObject& canvas = MakeCanvas("Hud");
  RectTransform& panel = MakeImage("Panel", canvas.transform(), {0, 0}, {800, 600});
  RectTransform& ok = MakeButton("Ok", panel, {0, -200}, {300, 100});
  MakeLabel("Label", ok, {300, 100}, "OK", 40);
  MakeLabel("Title", panel, {700, 80}, "Settings", 50);
  const auto issues = Check(canvas.transform());
  EXPECT_TRUE(issues.empty()) << ui::DescribeLayoutIssues(issues);
}

TEST_F(UiLayoutCheck, ReportsTextsThatNeedMoreRoomThanTheirRectangle) {
  GameObject& canvas = MakeCanvas("Hud");
  // 0.6 em per character: 12 characters at 40 need 288 units on one line.
  MakeLabel("Wrapped", canvas.transform(), {200, 50}, "Hold 5 deeds", 40);  // two lines, room for one
  auto& wide = MakeLabel("Overflowing", canvas.transform(), {100, 60}, "5601/50", 40);
  // Without wrapping the text stays on one line: 7 characters × 24 = 168 units in a rectangle 100
  // wide.
  wide.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  MakeLabel("Fits", canvas.transform(), {300, 60}, "Hold 5 deeds", 40);
  auto& hidden = MakeLabel("Hidden", canvas.transform(), {10, 10}, "not drawn", 40);
  // Zero alpha draws nothing, so this text is left out although it is far too big for 10×10.
  hidden.SetColor(Color(1, 1, 1, 0));
  const auto issues = Check(canvas.transform());
  // An ASSERT, because indexing a shorter vector below would be undefined behaviour. The indices
  // also rely on issues coming in the order the labels were created.
  ASSERT_EQ(issues.size(), 2u) << ui::DescribeLayoutIssues(issues);
  EXPECT_EQ(issues[0].kind, LayoutIssueKind::TextDoesNotFit);
  EXPECT_EQ(issues[0].path, "Hud/Wrapped");
  EXPECT_EQ(issues[1].path, "Hud/Overflowing");
}

TEST_F(UiLayoutCheck, ReportsButtonsPastTheScreenEdgeButNotOnesScrolledOutOfTheirList) {
  GameObject& canvas = MakeCanvas("Hud");  // 1080×1920 units on the 720×1280 screen
  // Spans x 400 to 600 while the canvas ends at 540, so 60 units stick out.
  MakeButton("HalfOut", canvas.transform(), {500, 0}, {200, 100});
  RectTransform& list = MakeImage("List", canvas.transform(), {0, 0}, {400, 400});
  list.gameObject().AddComponent<ui::RectMask2D>();
  // Spans y 550 to 650, wholly outside the list's mask at -200 to 200 though still within the
  // canvas. The mask hides it, and a player can scroll it back, so it is no issue.
  MakeButton("ScrolledAway", list, {0, 600}, {200, 100});
  auto issues = Check(canvas.transform());
  ASSERT_EQ(issues.size(), 1u) << ui::DescribeLayoutIssues(issues);
  EXPECT_EQ(issues[0].kind, LayoutIssueKind::OffScreen);
  EXPECT_EQ(issues[0].path, "Hud/HalfOut");
}

TEST_F(UiLayoutCheck, ReportsAButtonThatAnElementDrawnAboveItCovers) {
  GameObject& canvas = MakeCanvas("Hud");
  RectTransform& play = MakeButton("Play", canvas.transform(), {0, -300}, {400, 120});
  MakeLabel("Label", play, {400, 120}, "PLAY", 40);
  RectTransform& close = MakeButton("Close", canvas.transform(), {300, 300}, {100, 100});
  GameObject& front = MakeCanvas("MissionBar", 5);
  // The bar spans y -390 to -270 and Play -360 to -240, so Play's centre at -300 lies under it.
  MakeImage("Bar", front.transform(), {0, -330}, {900, 120});  // over the lower half of Play
  GameObject& seeThrough = MakeImage("Glass", canvas.transform(), {300, 300}, {300, 300}).gameObject();
  seeThrough.GetComponent<ui::Image>()->SetRaycastTarget(false);  // drawn above Close but takes no taps
  (void)close;
  const auto issues = Check(canvas.transform());
  ASSERT_EQ(issues.size(), 1u) << ui::DescribeLayoutIssues(issues);
  EXPECT_EQ(issues[0].kind, LayoutIssueKind::Covered);
  EXPECT_EQ(issues[0].path, "Hud/Play");
  // Only Hud was passed as the root, yet the covering element belongs to another canvas: the
  // search for covers goes beyond the checked subtree.
  EXPECT_NE(issues[0].detail.find("MissionBar/Bar"), std::string::npos) << issues[0].detail;

  // A count drawn over the button hides its face even though it takes no taps.
  bar_ = &front;
  // Takes the bar out, so that the count is the only thing left that can cover Play.
  front.SetActive(false);
  // Added last under Hud, so it draws above Play. It spans x -40 to 160 and y -330 to -270, inside
  // the button.
  MakeLabel("Count", canvas.transform(), {200, 60}, "4/15", 40).rectTransform()->SetAnchoredPosition({60, -300});
  const auto textOver = Check(canvas.transform());
  ASSERT_EQ(textOver.size(), 1u) << ui::DescribeLayoutIssues(textOver);
  EXPECT_EQ(textOver[0].kind, LayoutIssueKind::Covered);
  EXPECT_NE(textOver[0].detail.find("4/15"), std::string::npos) << textOver[0].detail;

  // A button that cannot be pressed is not the player's to reach.
  play.gameObject().GetComponent<ui::Button>()->SetInteractable(false);
  // The count still lies over Play here, so the empty result comes from the button being
  // non-interactable alone.
  EXPECT_TRUE(Check(canvas.transform()).empty());
}

TEST_F(UiLayoutCheck, PressableRectsLeaveOutButtonsUnderAPopupsBackdrop) {
  GameObject& hud = MakeCanvas("Hud");
  MakeButton("Go", hud.transform(), {0, -300}, {200, 100});
  MakeButton("Menu", hud.transform(), {0, 300}, {200, 100});
  GameObject& screens = MakeCanvas("Screens", 5);
  RectTransform& popup = MakeImage("Popup", screens.transform(), {0, 0}, {0, 0});
  // Stretching replaces the zero size given above, so the backdrop spans its whole canvas.
  popup.FillParent();  // the modal backdrop: it takes every tap beside its panel
  MakeButton("Close", popup, {0, 300}, {100, 100});
  popup.gameObject().SetActive(false);
  ui::UpdateCanvases();
  EXPECT_EQ(ui::PressableScreenRects(hud.transform()).size(), 2u) << "with the popup closed";
  popup.gameObject().SetActive(true);
  ui::UpdateCanvases();
  EXPECT_TRUE(ui::PressableScreenRects(hud.transform()).empty()) << "both lie under the backdrop";
  EXPECT_EQ(ui::PressableScreenRects(screens.transform()).size(), 1u) << "the popup's own button";
  // Without the raycast every visible button counts, the covered ones too.
  EXPECT_EQ(ui::VisiblePressableScreenRects(hud.transform()).size(), 2u);
  EXPECT_EQ(ui::VisiblePressableScreenRects(screens.transform()).size(), 1u);
  popup.gameObject().SetActive(false);
  // No canvas update comes between closing the popup and this query; the inactive backdrop must
  // stop blocking at once.
  EXPECT_EQ(ui::PressableScreenRects(hud.transform()).size(), 2u);
  // Asked about one area, only the button lying in it is looked at.
  const std::vector<ui::Rect> all = ui::PressableScreenRects(hud.transform());
  // Go and Menu are 500 units apart, so the area of one cannot touch the other.
  const std::vector<ui::Rect> one = ui::PressableScreenRects(hud.transform(), {all[0]});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], all[0]);
}

}  // namespace
}  // namespace engine
