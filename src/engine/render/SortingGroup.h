// Sorts every renderer below it as one unit at the group's own sorting layer and order.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

/// Renderers under a group sort among themselves by their own layer and order; the group as a
/// whole sorts against everything else by the group's layer, order and position. Groups nest.
class SortingGroup : public Component {
 public:
  int sortingLayerID() const { return sortingLayer_; }
  void SetSortingLayerID(int id);
  const std::string& sortingLayerName() const;
  /// Unknown names log once and map to "Default".
  void SetSortingLayerName(std::string_view name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
