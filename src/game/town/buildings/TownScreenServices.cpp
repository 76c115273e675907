/*
 * Keeps the one shared screens object in a function-local static, created on first use, so Get()
 * works before any Install().
 */
#include "game/town/buildings/TownScreenServices.h"

namespace game {
namespace {
std::shared_ptr<TownScreenServices>& Slot() {
  static std::shared_ptr<TownScreenServices> services = std::make_shared<TownScreenServices>();
  return services;
}
}  // namespace

std::shared_ptr<TownScreenServices> TownScreenServices::Get() { return Slot(); }

void TownScreenServices::Install(std::shared_ptr<TownScreenServices> services) {
  // A caller that kept the pointer from an earlier Get() goes on using the previous screens.
  Slot() = services ? std::move(services) : std::make_shared<TownScreenServices>();
}

}  // namespace game
