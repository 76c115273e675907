// Sorting group settings.
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayers.h"

namespace engine {

// Keeps the group's layer id valid: ids are checked here and names go through SortingLayers, so an
// unknown one is stored as Default, not as given.
void SortingGroup::SetSortingLayerID(int id) {
  if (!SortingLayers::IsValid(id)) {
    SortingLayers::NameOf(id);  // logs the bad id once
    id = SortingLayers::kDefault;
  }
  sortingLayer_ = id;
}

const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

void SortingGroup::SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }

}  // namespace engine
