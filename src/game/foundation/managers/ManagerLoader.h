// Plain sequential loader: activates its managers one at a time, each once the previous is loaded.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"

namespace game {

/// Starts its activation routine when created. An `Auto` manager is activated and passed in the
/// same frame as its predecessor; a `Manual` one holds the loader until it reports done.
class ManagerLoader : public engine::Component {
 public:
  /// Loaders of the managers to activate, in order (set in the scene).
  std::vector<engine::Handle<ManagerInstanceLoader>> managers;
  /// Free for scene code; the activation routine does not change it.
  float LoadingProgress = 0;

 protected:
  void Awake() override;

 private:
  engine::Routine Activate();
};

}  // namespace game
