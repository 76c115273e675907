// Vertical list that shows any number of rows with a small pool of row objects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// Rows are copies of `itemPrefab`, placed under the scroll area's content from its top-left
/// corner (anchored and pivoted there). Only the rows in the visible window, plus
/// `ExtraBufferItems` on each side, are active; a row object is populated when it enters the
/// window and not again while it stays there. Units are the content's canvas units.
class ReusableVerticalScrollView : public engine::Component {
 public:
  using PopulateCallback = std::function<void(engine::GameObject& row, int index)>;

  /// Rows kept ready beyond the visible ones on each side. Default 1.
  float ExtraBufferItems = 1;
  float LeftOffset = 0;
  float ItemSpacing = 0;
  float TopOffset = 0;
  float BottomOffset = 0;
  /// The scroll area (set in the scene); its content holds the rows.
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  /// The row template; its root must be an interface object.
  std::shared_ptr<const engine::Template> itemPrefab;

  /// The scroll area's content rectangle, or null.
  engine::ui::RectTransform* contentPanel() const;

  /// Sizes the content for `itemCount` rows, readies the pool and shows the window.
  void Initialize(int itemCount, PopulateCallback populateCallback);
  /// Makes enough rows for the viewport plus the buffer on both sides.
  void InitializePool();
  /// Top-left of row `index` in the content, (0, 0) outside 0..count − 1.
  glm::vec2 GetItemPosition(int index) const;
  /// That point in world space.
  glm::vec3 GetItemWorldPosition(int index) const;
  /// The row object showing `index`, or null.
  engine::GameObject* GetItemIfVisible(int index) const;
  /// Refreshes the window after the content moved or the data changed.
  void RefreshVisibility();

  /// Row height plus spacing.
  float ItemHeight() const { return itemHeight_; }
  int TotalDataCount() const { return totalDataCount_; }
  int StartIndex() const { return startIndex_; }
  /// Row objects made so far.
  std::size_t PoolSize() const { return pooledItems_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScrollValueChanged(glm::vec2 position);
  void CreatePool(int count);
  engine::ui::RectTransform* MakeRow();
  float ViewportHeight() const;

  float itemHeight_ = 0;
  std::vector<engine::Handle<engine::ui::RectTransform>> pooledItems_;
  int totalDataCount_ = 0;
  float lastScrollPos_ = 0;
  int startIndex_ = 0;
  std::map<int, engine::Handle<engine::ui::RectTransform>> visibleItems_;
  PopulateCallback onPopulateItem_;
  engine::Subscription scrollSubscription_;
};

}  // namespace game
