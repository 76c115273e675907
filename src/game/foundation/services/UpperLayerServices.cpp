// Default services of the layers above foundation.
#include "game/foundation/services/UpperLayerServices.h"

namespace game {
namespace {

// Keeps one shared service object per type T in a function-local static, made on first use. Get
// copies the pointer out and Install replaces it, so a caller still holding the earlier object
// keeps it alive.
template <class T>
std::shared_ptr<T>& Slot() {
  static std::shared_ptr<T> slot = std::make_shared<T>();
  return slot;
}

template <class T>
void InstallInto(std::shared_ptr<T> services) {
  // Null becomes a fresh default object, so Get does not hand out a null pointer.
  Slot<T>() = services ? std::move(services) : std::make_shared<T>();
}

}  // namespace

std::shared_ptr<ProgressionServices> ProgressionServices::Get() { return Slot<ProgressionServices>(); }
void ProgressionServices::Install(std::shared_ptr<ProgressionServices> s) { InstallInto(std::move(s)); }
std::shared_ptr<InterfaceServices> InterfaceServices::Get() { return Slot<InterfaceServices>(); }
void InterfaceServices::Install(std::shared_ptr<InterfaceServices> s) { InstallInto(std::move(s)); }
std::shared_ptr<TownServices> TownServices::Get() { return Slot<TownServices>(); }
void TownServices::Install(std::shared_ptr<TownServices> s) { InstallInto(std::move(s)); }

}  // namespace game
