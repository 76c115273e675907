// Layout groups, fitters and layout elements, immediate and marked dirty.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::RectTransform;

// Layout groups are given children of known size, rebuilt, and checked by the positions and sizes
// they assign. Panels sit centred on the world origin, so a panel W wide and H high has its
// top-left corner at (-W/2, H/2), and the expected values are offsets from there. Most tests force
// the rebuild themselves after changing settings. The last one leaves it to drawing a canvas,
// which must run the layouts marked dirty first.
class UiLayout : public testing::UiTest {
 protected:
  /// A `size` panel centred at the world origin (no canvas: plain layout maths).
  RectTransform& Panel(glm::vec2 size) {
    auto& rt = static_cast<RectTransform&>(GameObject::Create<RectTransform>("Panel").transform());
    rt.SetSizeDelta(size);
    return rt;
  }
  RectTransform& Child(RectTransform& parent, glm::vec2 size, const std::string& name = "Child") {
    auto& rt = static_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent).transform());
    rt.SetSizeDelta(size);
    return rt;
  }
  // Corners come in the order bottom-left, top-left, top-right, bottom-right, so index 1 is the
  // top-left.
  static glm::vec2 TopLeft(RectTransform& rt) { return glm::vec2(rt.GetWorldCorners()[1]); }
};

TEST_F(UiLayout, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
  RectTransform& panel = Panel({400, 600});
  auto& group = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  group.SetPadding({10, 10, 20, 20});
  group.SetSpacing(5);
  // Expansion is switched off in both directions so that children stack tightly at their own
  // sizes.
  group.SetChildForceExpandWidth(false);
  group.SetChildForceExpandHeight(false);
  RectTransform& a = Child(panel, {100, 50});
  RectTransform& b = Child(panel, {200, 60});
  RectTransform& skipped = Child(panel, {10, 10});
  // An ignored child must add neither height nor a spacing gap, as the preferred height below
  // confirms.
  skipped.gameObject().AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The panel's corner is (-200, 300); left padding 10 and top padding 20 give (-190, 280). The
  // next child starts 50 + 5 lower, at 225.
  EXPECT_EQ(TopLeft(a), glm::vec2(-190, 280));
  EXPECT_EQ(TopLeft(b), glm::vec2(-190, 225));
  EXPECT_EQ(b.rect().size(), glm::vec2(200, 60)) << "sizes are the children's own without control";
  EXPECT_FLOAT_EQ(group.preferredHeight(), 20 + 50 + 5 + 60 + 20);
  // Across the stacking direction the widest child counts, not the sum: 200 plus both paddings.
  EXPECT_FLOAT_EQ(group.preferredWidth(), 10 + 200 + 10);

  group.SetChildAlignment(ui::TextAnchor::UpperCenter);
  group.SetChildControlWidth(true);
  group.SetChildForceExpandWidth(true);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(a.rect().width, 380) << "controlled and expanded to the inner width";
  EXPECT_EQ(TopLeft(a).x, -190);
  group.SetChildControlWidth(false);
  // The controlled pass left this child 380 wide, and giving up control does not bring the old
  // size back, so it is set again.
  a.SetSizeDelta({100, 50});
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(TopLeft(a).x, -50) << "centred: 150 of 400 from the left";
}

// No element sets a flexible size, so the spare width is shared through the group's forced
// expansion, which is on without being asked for. Preferred widths 50 + 100 leave 150 of 300,
// which is 75 each: 125 and 175.
TEST_F(UiLayout, HorizontalGroupSharesSpareSpaceByFlexibleSize) {
  RectTransform& panel = Panel({300, 100});
  auto& group = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  group.SetChildControlWidth(true);
  group.SetChildControlHeight(true);
  RectTransform& a = Child(panel, {10, 10});
  a.gameObject().AddComponent<ui::LayoutElement>().SetPreferredWidth(50);
  RectTransform& b = Child(panel, {10, 10});
  b.gameObject().AddComponent<ui::LayoutElement>().SetPreferredWidth(100);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(a.rect().width, 125) << "preferred plus half of the 150 spare";
  EXPECT_EQ(b.rect().width, 175);
  EXPECT_EQ(TopLeft(b).x, -150 + 125);
  EXPECT_EQ(a.rect().height, 100);
  group.SetChildForceExpandWidth(false);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(a.rect().width, 50) << "without expansion the run keeps preferred sizes";
  panel.SetSizeDelta({90, 100});
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The preferred total of 150 exceeds 90. Only the sum is checked, so the split between the two
  // is left open.
  EXPECT_FLOAT_EQ(a.rect().width + b.rect().width, 90) << "below preferred, children shrink towards min";
}

// A cell advances by 100 + 10 = 110. Three columns need 320 of the 350 units and a fourth would
// need 430. Five cells therefore take two rows, 2 × 100 + 10 = 210 high, and each child's own 5×5
// size is replaced by the cell size.
TEST_F(UiLayout, GridFillsRowsFromTheStartCorner) {
  RectTransform& panel = Panel({350, 400});
  auto& grid = panel.gameObject().AddComponent<ui::GridLayoutGroup>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({10, 10});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Child(panel, {5, 5}, "Cell" + std::to_string(i)));
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(TopLeft(*cells[0]), glm::vec2(-175, 200));
  EXPECT_EQ(TopLeft(*cells[2]), glm::vec2(-175 + 220, 200)) << "three columns fit 350";
  EXPECT_EQ(TopLeft(*cells[3]), glm::vec2(-175, 90));
  EXPECT_EQ(cells[4]->rect().size(), glm::vec2(100, 100));
  EXPECT_FLOAT_EQ(grid.preferredHeight(), 210);

  grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  // The start corner changes the fill order, not where the block sits: two columns still begin at
  // the left edge, but the first cell takes the right one. The fifth cell opens the third row, so
  // its top is 200 - 2 × 110 = -20.
  grid.SetStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(TopLeft(*cells[0]), glm::vec2(-175 + 110, 200)) << "from the right: the first cell is the right one";
  EXPECT_EQ(TopLeft(*cells[4]), glm::vec2(-175 + 110, -20));
}

TEST_F(UiLayout, FitterAndDirtyLayoutsAreRebuiltBeforeDrawing) {
  // Read from the current metrics, so the expected heights hold for whichever font metrics are
  // installed.
  const float line = FontMetrics::Current().LineHeight(10);
  GameObject& canvas = MakeCanvas("Canvas");
  auto& content =
      static_cast<RectTransform&>(GameObject::Create<RectTransform>("Content", &canvas.transform()).transform());
  content.SetSizeDelta({500, 10});
  auto& group = content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  group.SetChildControlHeight(true);
  group.SetChildControlWidth(true);
  // With expansion off, the label's height stays its preferred one, which the fitter then takes
  // for the content.
  group.SetChildForceExpandHeight(false);
  content.gameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
      ui::ContentSizeFitter::FitMode::PreferredSize);
  auto& label = static_cast<RectTransform&>(GameObject::Create<RectTransform>("Label", &content).transform());
  auto& text = label.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(10);
  text.SetText("one line");
  DrawList frame;
  // Nothing forces a rebuild here: building the canvas passes has to run the pending layouts
  // before it uses their sizes.
  ui::AppendCanvasPasses(frame);
  EXPECT_NEAR(content.rect().height, line, 1e-4f) << "the fitter took the text's preferred height";

  text.SetText("one\ntwo\nthree");
  // The group controls heights, so the preferred 40 counts and the row's own height of 10 does
  // not.
  Child(content, {500, 10}, "Row").gameObject().AddComponent<ui::LayoutElement>().SetPreferredHeight(40);
  ui::AppendCanvasPasses(frame);
  EXPECT_NEAR(content.rect().height, 3 * line + 40, 1e-3f) << "a text change and a new child re-ran the layout";
  // The rebuild queue must be drained by the draw, so no layout is carried over to the next one.
  EXPECT_FALSE(ui::LayoutRebuilder::HasPending());
}

}  // namespace
}  // namespace engine
