// The flying icon's sorting.
#include "game/interface/effects/AnimateObject.h"

namespace game {

// Layer name and order change together on the icon's own canvas; a null canvas returns before
// either.
void AnimateObject::SetSortingOrder(const std::string& layerName, int sortingOrder) {
  engine::ui::Canvas* own = canvas.Get();
  if (!own) return;
  own->SetSortingLayerName(layerName);
  own->SetSortingOrder(sortingOrder);
}

}  // namespace game
