// An empty manager: a place in a scene for objects that only need to exist once.
#pragma once

#include "game/foundation/managers/Manager.h"

namespace game {

/// Holds nothing of its own; reports itself loaded at once.
class PrefabsHolder : public SerializedManager<PrefabsHolder> {
 protected:
  void OnManagerAwake() override { OnLoadingDone(); }
};

}  // namespace game
