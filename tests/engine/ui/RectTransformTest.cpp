// Rect transforms: anchors, pivots, corners, parent resizes and screen conversions.
#include <array>

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::Rect;
using ui::RectTransform;

// Rectangles are placed under a 1000×500 parent centred on the world origin, and local rectangles,
// world corners and anchored positions are compared with values worked out by hand. The parent's
// edges are therefore at x ±500 and y ±250. An anchored position is measured from the anchor point
// to the child's pivot, and sizeDelta is added to the span between the anchors. The last test uses
// a scaled overlay canvas instead, to convert between screen pixels and local units.
class UiRectTransform : public testing::UiTest {
 protected:
  /// A 1000×500 parent at the world origin, pivot in the middle.
  RectTransform& MakeParent() {
    auto& p = static_cast<RectTransform&>(GameObject::Create<RectTransform>("Parent").transform());
    p.SetSizeDelta({1000, 500});
    return p;
  }
  RectTransform& MakeChild(RectTransform& parent) {
    return static_cast<RectTransform&>(GameObject::Create<RectTransform>("Child", &parent).transform());
  }
};

// One row of the placement table: the four inputs and the results they must give. For the
// top-right row, the anchor (500, 250) plus (-10, -10) puts the pivot at (490, 240), and the
// 200×100 rectangle extends left and down from there.
struct PlacementCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Measured from the pivot, so a pivot in the bottom-left corner gives an origin of (0, 0). The
  // row stretched with margins has the size 1000 - 100 by 500 - 50, or 900×450.
  Rect rect;                       // local rectangle
  glm::vec3 bottomLeft, topRight;  // world corners (parent centred at the origin)
};

TEST_F(UiRectTransform, AnchorsPivotAndWorldCorners) {
  const PlacementCase cases[] = {
      {"centred default",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       {-50, -50, 100, 100},
       {-50, -50, 0},
       {50, 50, 0}},
      {"bottom-left corner, pivot at its own corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {0, 0, 100, 50},
       {-490, -230, 0},
       {-390, -180, 0}},
      {"top-right anchor, pivot top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {-200, -100, 200, 100},
       {290, 140, 0},
       {490, 240, 0}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-100, -50},
       {-450, -225, 900, 450},
       {-450, -225, 0},
       {450, 225, 0}},
      {"stretched horizontally, pivot at the bottom",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {0, 30},
       {0, 80},
       {-500, 0, 1000, 80},
       {-500, 30, 0},
       {500, 110, 0}},
  };
  RectTransform& parent = MakeParent();
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new child, destroyed at the end of the pass, so no setting carries over from
    // the row before.
    RectTransform& child = MakeChild(parent);
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchoredPosition);
    child.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(child.rect(), c.rect);
    const auto corners = child.GetWorldCorners();
    EXPECT_EQ(corners[0], c.bottomLeft) << "check the anchor reference point and the pivot offset";
    EXPECT_EQ(corners[2], c.topRight);
    EXPECT_EQ(corners[1], glm::vec3(c.bottomLeft.x, c.topRight.y, 0)) << "corner order: bl, tl, tr, br";
    Object::DestroyImmediate(child.gameObject());
  }
}

TEST_F(UiRectTransform, ParentResizeKeepsAnchoredPositionAndStretches) {
  RectTransform& parent = MakeParent();
  RectTransform& pinned = MakeChild(parent);
  pinned.SetAnchors({1, 0}, {1, 0});
  pinned.SetAnchoredPosition({-20, 20});
  RectTransform& stretched = MakeChild(parent);
  stretched.FillParent();
  RectTransform& grandchild = MakeChild(stretched);
  // Anchored to the top-left of the stretched child, not of the resized parent, so it moves only
  // if the resize travels down two levels.
  grandchild.SetAnchors({0, 1}, {0, 1});

  parent.SetSizeDelta({600, 400});
  EXPECT_EQ(pinned.anchoredPosition(), glm::vec2(-20, 20));
  // The corner is now (300, -200), and the kept offset (-20, 20) leads to (280, -180).
  EXPECT_EQ(pinned.localPosition(), glm::vec3(280, -180, 0)) << "follows the parent's bottom-right corner";
  EXPECT_EQ(stretched.rect().size(), glm::vec2(600, 400));
  EXPECT_EQ(grandchild.localPosition(), glm::vec3(-300, 200, 0)) << "resizes reach the whole subtree";
}

TEST_F(UiRectTransform, OffsetsAndSizeHelpers) {
  RectTransform& parent = MakeParent();
  RectTransform& child = MakeChild(parent);
  child.SetAnchors({0, 0}, {1, 1});
  child.SetOffsetMin({10, 20});
  // Offsets run from the anchor corners to the rectangle's corners, so negative maximums pull the
  // top-right inwards. The width becomes 1000 - 10 - 30 = 960 and the height 500 - 20 - 40 = 440.
  child.SetOffsetMax({-30, -40});
  EXPECT_EQ(child.rect().size(), glm::vec2(960, 440));
  EXPECT_EQ(child.offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(child.offsetMax(), glm::vec2(-30, -40));
  child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(child.rect().width, 300);
  // The anchors still span the parent's 1000 units, so a width of 300 needs 300 - 1000 = -700.
  EXPECT_EQ(child.sizeDelta().x, -700) << "the anchor span is taken out of sizeDelta";
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
  const auto c = child.GetWorldCorners();
  // The top edge lies 15 below the parent's top at 250, and the bottom edge a further 60 down, at
  // 175.
  EXPECT_FLOAT_EQ(c[1].y, 250 - 15);
  EXPECT_FLOAT_EQ(c[0].y, 250 - 75);
}

TEST_F(UiRectTransform, MovingThroughTheTransformUpdatesTheAnchoredPosition) {
  RectTransform& parent = MakeParent();
  RectTransform& child = MakeChild(parent);
  child.SetAnchors({0, 0}, {0, 0});
  child.SetAnchoredPosition({100, 100});
  Tweens::LocalMove(child, {0, 0, 0}, 0.5f);
  // At 60 frames a second, 40 frames outlast the half-second tween, so the exact end position can
  // be compared.
  Frames(40);
  EXPECT_EQ(child.anchoredPosition(), glm::vec2(500, 250)) << "local (0,0) is 500, 250 from the bottom-left anchor";
  child.SetParent(nullptr);
  EXPECT_EQ(child.position(), glm::vec3(0, 0, 0)) << "re-parenting keeps the world position";
}

TEST_F(UiRectTransform, ScreenPointsOnAnOverlayCanvas) {
  GameObject& canvas = MakeCanvas("Canvas");
  RectTransform& r = MakeImage("Box", canvas.transform(), {150, 0}, {300, 300});
  // The canvas must have its screen scale and position before points are converted.
  ui::UpdateCanvases();
  // Canvas units are 2/3 of a pixel on the 720×1280 screen: the box spans 360..560 × 540..740.
  glm::vec2 local;
  // The point is the box's top-right corner in pixels. Local coordinates start at the centred
  // pivot and are in canvas units, so 100 pixels from the centre come back as 150.
  ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {560, 740}, nullptr, local));
  EXPECT_NEAR(local.x, 150, 1e-3f);
  EXPECT_NEAR(local.y, 150, 1e-3f);
  // One pixel inside the bottom-left corner; the next point is one pixel past the left edge.
  EXPECT_TRUE(ui::RectTransformUtility::RectangleContainsScreenPoint(r, {361, 541}));
  EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(r, {359, 600}));
  // The box's centre is 150 units right of the screen's, and 150 × 2/3 = 100 pixels: 360 + 100 =
  // 460.
  const glm::vec2 screen = ui::RectTransformUtility::WorldToScreenPoint(nullptr, r.position());
  EXPECT_NEAR(screen.x, 460, 1e-3f);
  EXPECT_NEAR(screen.y, 640, 1e-3f);
}

}  // namespace
}  // namespace engine
