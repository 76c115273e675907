// Pooled vertical list.
#include "game/foundation/util/ReusableVerticalScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

using engine::ui::RectTransform;

// Shows a long list with few row objects by reusing those that scroll out of the window.
// Initialize measures a row, sizes the content, fills the pool and shows the current window; after
// that each scroll event leads to RefreshVisibility, which hides rows that left and places rows
// that entered. A row's active flag marks it as taken, and visibleItems_ maps data indices to the
// taken rows.
void ReusableVerticalScrollView::Awake() {
  if (auto* scroll = scrollRect.Get())
    scrollSubscription_ = scroll->onValueChanged.Add(this, &ReusableVerticalScrollView::OnScrollValueChanged);
}

void ReusableVerticalScrollView::OnDestroy() {
  if (auto* scroll = scrollRect.Get()) scroll->onValueChanged.Remove(scrollSubscription_);
}

void ReusableVerticalScrollView::OnScrollValueChanged(glm::vec2) { RefreshVisibility(); }

RectTransform* ReusableVerticalScrollView::contentPanel() const {
  auto* scroll = scrollRect.Get();
  return scroll ? scroll->content() : nullptr;
}

float ReusableVerticalScrollView::ViewportHeight() const {
  auto* scroll = scrollRect.Get();
  RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  return viewport ? viewport->rect().height : 0.0f;
}

RectTransform* ReusableVerticalScrollView::MakeRow() {
  RectTransform* content = contentPanel();
  if (!content || !itemPrefab) {
    engine::Log::Error("ReusableVerticalScrollView '" + std::string(name()) + "': no content or no row template");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*itemPrefab, content, false);
  auto* rt = go ? dynamic_cast<RectTransform*>(&go->transform()) : nullptr;
  if (!rt) {
    engine::Log::Error("ReusableVerticalScrollView '" + std::string(name()) +
                       "': the row template is not an interface object");
    if (go) engine::Object::Destroy(*go);
    return nullptr;
  }
  // Anchored and pivoted at the top-left corner, so GetItemPosition can count down from the
  // content's top with negative y.
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  pooledItems_.emplace_back(rt);
  return rt;
}

void ReusableVerticalScrollView::Initialize(int itemCount, PopulateCallback populateCallback) {
  onPopulateItem_ = std::move(populateCallback);
  totalDataCount_ = std::max(itemCount, 0);
  std::erase_if(pooledItems_, [](const auto& h) { return !h.IsAlive(); });
  // One row is needed before anything can be sized; it stays in the pool, so measuring costs no
  // extra object.
  RectTransform* probe = pooledItems_.empty() ? MakeRow() : pooledItems_.front().Get();
  itemHeight_ = (probe ? probe->rect().height : 0.0f) + ItemSpacing;
  if (RectTransform* content = contentPanel()) {
    // There is one gap fewer than rows: 3 rows of 100 with spacing 10 and offsets of 5 give 5 + 5
    // + 330 − 10 = 330. With no rows the spacing can push the sum below zero, hence the floor at
    // 0.
    const float h = BottomOffset + TopOffset + itemHeight_ * static_cast<float>(totalDataCount_) - ItemSpacing;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(h, 0.0f));
  }
  InitializePool();
  RefreshVisibility();
}

void ReusableVerticalScrollView::InitializePool() {
  const float perRow = itemHeight_ > 0 ? itemHeight_ : 1.0f;
  const int count = static_cast<int>(std::ceil(ViewportHeight() / perRow) + 2 * std::ceil(ExtraBufferItems));
  CreatePool(count);
}

void ReusableVerticalScrollView::CreatePool(int count) {
  // Forgetting the shown rows and switching the pooled ones off makes the next RefreshVisibility
  // populate the window's rows again, which a new data set needs.
  visibleItems_.clear();
  std::erase_if(pooledItems_, [](const auto& h) { return !h.IsAlive(); });
  for (auto& h : pooledItems_) h->gameObject().SetActive(false);
  while (static_cast<int>(pooledItems_.size()) < count)
    if (!MakeRow()) break;
}

glm::vec2 ReusableVerticalScrollView::GetItemPosition(int index) const {
  if (index < 0 || index >= totalDataCount_) return {0, 0};
  return {LeftOffset, -static_cast<float>(index) * itemHeight_ - TopOffset};
}

glm::vec3 ReusableVerticalScrollView::GetItemWorldPosition(int index) const {
  RectTransform* content = contentPanel();
  if (!content) return {0, 0, 0};
  // Row positions are measured from the content's top-left corner.
  const engine::ui::Rect r = content->rect();
  const glm::vec2 p = GetItemPosition(index);
  return content->TransformPoint(glm::vec3(r.xMin() + p.x, r.yMax() + p.y, 0));
}

engine::GameObject* ReusableVerticalScrollView::GetItemIfVisible(int index) const {
  auto it = visibleItems_.find(index);
  if (it == visibleItems_.end()) return nullptr;
  RectTransform* rt = it->second.Get();
  return rt ? &rt->gameObject() : nullptr;
}

void ReusableVerticalScrollView::RefreshVisibility() {
  RectTransform* content = contentPanel();
  if (!content || itemHeight_ <= 0) return;
  lastScrollPos_ = content->anchoredPosition().y;
  const int buffer = static_cast<int>(std::ceil(ExtraBufferItems));
  // With rows of 100, a viewport of 450, no top offset and a buffer of 1, a scroll of 250 gives
  // first = 2 − 1 = 1 and end = 5 + 1 + 2 = 8. Rows 1 to 7 are shown: seven, the same count
  // InitializePool asks for.
  const int first = static_cast<int>(std::floor((lastScrollPos_ - TopOffset) / itemHeight_)) - buffer;
  const int start = std::max(first, 0);
  const int end = std::min(totalDataCount_, static_cast<int>(std::ceil(ViewportHeight() / itemHeight_)) + start +
                                                static_cast<int>(std::ceil(2 * ExtraBufferItems)));

  // Rows are released before new ones are placed, so that a row leaving at one edge can serve an
  // index entering at the other in the same pass.
  for (auto it = visibleItems_.begin(); it != visibleItems_.end();) {
    RectTransform* rt = it->second.Get();
    if (!rt || it->first < start || it->first >= end) {
      if (rt) rt->gameObject().SetActive(false);
      it = visibleItems_.erase(it);
    } else {
      ++it;
    }
  }
  for (int index = start; index < end; ++index) {
    if (visibleItems_.count(index)) continue;
    auto free = std::find_if(pooledItems_.begin(), pooledItems_.end(),
                             [](const auto& h) { return h.IsAlive() && !h->gameObject().activeSelf(); });
    if (free == pooledItems_.end()) continue;  // the pool is short; the next refresh tries again
    RectTransform* row = free->Get();
    row->gameObject().SetActive(true);
    row->SetAnchoredPosition(GetItemPosition(index));
    // Recorded before the callback, so GetItemIfVisible already finds the row while it is being
    // populated.
    visibleItems_[index] = engine::Handle<RectTransform>(row);
    if (onPopulateItem_) onPopulateItem_(row->gameObject(), index);
  }
  startIndex_ = start;
}

}  // namespace game
