/*
 * Keeps one shared services object, created on first use and replaceable through Install.
 */
#include "game/progression/tutorials/TutorialMiniGameServices.h"

namespace game {
namespace {
std::shared_ptr<TutorialMiniGameServices>& Slot() {
  static std::shared_ptr<TutorialMiniGameServices> services = std::make_shared<TutorialMiniGameServices>();
  return services;
}
}  // namespace

// Returned by value, so the object outlives an Install made during a call on it.
std::shared_ptr<TutorialMiniGameServices> TutorialMiniGameServices::Get() { return Slot(); }

void TutorialMiniGameServices::Install(std::shared_ptr<TutorialMiniGameServices> services) {
  Slot() = services ? std::move(services) : std::make_shared<TutorialMiniGameServices>();
}

}  // namespace game
