// Pooled vertical list: pool size, the visible window and population on scroll.
#include <map>

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"

#include "game/foundation/util/ReusableVerticalScrollView.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Checks how many row objects the pooled list makes, which rows it shows and which it populates,
// against a viewport that fits five rows of 100 units. SetUp wires the list while its host is
// still inactive, so the scroll rect and row template are in place before activation. Initialize
// then passes a callback that counts populations per index in populated_; a test clears that map
// before scrolling to see just the rows the scroll brought in.
class UtilWidgetScrollView : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // A viewport 5 rows of 100 units high; its content is anchored at the top.
    engine::GameObject& viewport = engine::GameObject::Create<engine::ui::RectTransform>("Viewport", &Canvas());
    static_cast<engine::ui::RectTransform&>(viewport.transform()).SetSizeDelta({600, 500});
    engine::GameObject& content =
        engine::GameObject::Create<engine::ui::RectTransform>("Content", &viewport.transform());
    auto& contentRect = static_cast<engine::ui::RectTransform&>(content.transform());
    contentRect.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a positive anchored y moves the content up, which scrolls
    // the list down.
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetMovementType(engine::ui::MovementType::Unrestricted);

    auto row = std::make_shared<engine::Template>();
    row->name = "Row";
    row->build = [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Row", parent);
      static_cast<engine::ui::RectTransform&>(go.transform()).SetSizeDelta({600, 100});
      return go;
    };
    engine::GameObject& host = engine::GameObject::CreateInactive("List");
    list_ = &host.AddComponent<ReusableVerticalScrollView>();
    list_->scrollRect = &scroll;
    list_->itemPrefab = row;
    host.SetActive(true);
    content_ = &contentRect;
  }
  ReusableVerticalScrollView& list() { return *list_.Get(); }
  void Initialize(int count) {
    list().Initialize(count, [this](engine::GameObject&, int index) { ++populated_[index]; });
  }
  int VisibleCount(int upTo) {
    int n = 0;
    for (int i = 0; i < upTo; ++i) n += list().GetItemIfVisible(i) != nullptr;
    return n;
  }

  engine::Handle<ReusableVerticalScrollView> list_;
  engine::Handle<engine::ui::RectTransform> content_;
  std::map<int, int> populated_;
};

TEST_F(UtilWidgetScrollView, ThreeRowsInAFiveRowViewportMakeSevenRowObjectsAndShowThree) {
  Initialize(3);
  EXPECT_EQ(list().PoolSize(), 7u) << "5 visible plus one buffer row on each side";
  EXPECT_EQ(VisibleCount(7), 3);
  // Positions run downward from the top, 100 units a row: row 2 sits at -200.
  EXPECT_EQ(list().GetItemPosition(2), glm::vec2(0, -200));
  EXPECT_EQ(list().GetItemPosition(3), glm::vec2(0, 0)) << "outside the data: (0, 0)";
  EXPECT_NEAR(content_->rect().height, 300, 1e-3f);
}

TEST_F(UtilWidgetScrollView, ScrollingPopulatesOnlyTheRowsThatEnterTheWindow) {
  Initialize(20);
  EXPECT_EQ(VisibleCount(20), 7);  // rows 0..6
  populated_.clear();
  content_->SetAnchoredPosition({0, 300});  // three rows down
  list().RefreshVisibility();
  // 300 / 100 puts row 3 at the top edge and the buffer row above it makes the start 2. The
  // seven-row window moves from 0..6 to 2..8, so 7 and 8 are the new rows.
  EXPECT_EQ(list().StartIndex(), 2);
  EXPECT_EQ(list().GetItemIfVisible(1), nullptr) << "a row that left the window is freed";
  EXPECT_NE(list().GetItemIfVisible(8), nullptr);
  EXPECT_EQ(populated_, (std::map<int, int>{{7, 1}, {8, 1}})) << "rows that stay are not populated again";
}

}  // namespace
}  // namespace game
