// Per-manager loading flag.
#include "game/foundation/managers/ManagerInstanceLoader.h"

namespace game {

// Keeps one loaded flag: Awake sets it for Auto loaders, while Manual loaders clear and set it
// through their manager's reports.
void ManagerInstanceLoader::Awake() {
  if (loadingType == LoadingType::Auto) loaded = true;
}

void ManagerInstanceLoader::OnLoadingStart() {
  if (loadingType == LoadingType::Manual) loaded = false;
}

void ManagerInstanceLoader::OnLoadingDone() {
  if (loadingType == LoadingType::Manual) loaded = true;
}

}  // namespace game
