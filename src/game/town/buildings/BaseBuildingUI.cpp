#include "game/town/buildings/BaseBuildingUI.h"

namespace game {
namespace {
TovrenUIManager::ViewProvider& Provider() {
  static TovrenUIManager::ViewProvider provider = nullptr;
  return provider;
}
}  // namespace

BaseBuildingUI* TovrenUIManager::GetWorldView(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView) {
  return Provider() ? Provider()(kind, position, returnInActiveView) : nullptr;
}

void TovrenUIManager::SetViewProvider(ViewProvider provider) { Provider() = provider; }

}  // namespace game
