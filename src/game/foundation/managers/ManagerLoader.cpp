// Sequential manager activation.
#include "game/foundation/managers/ManagerLoader.h"

#include "engine/core/GameObject.h"

namespace game {

void ManagerLoader::Awake() { StartRoutine(Activate()); }

engine::Routine ManagerLoader::Activate() {
  if (managers.empty()) co_return;
  std::size_t current = 0;
  auto activate = [this](std::size_t i) {
    if (auto* l = managers[i].Get()) l->gameObject().SetActive(true);
  };
  activate(current);
  for (;;) {
    // A missing entry counts as loaded, so a removed manager cannot hold the loader for good.
    auto* entry = managers[current].Get();
    if (!entry || entry->Loaded()) {
      if (++current >= managers.size()) co_return;
      activate(current);
      continue;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
