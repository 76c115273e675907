// Creates the town from its resource asset, makes the first-run record and sets the slots up.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"

namespace engine {
class Transform;
}

namespace game {

/// Every subsystem reaches the town through `TovrenLoader::Instance()->GetTovren()`. Never reports
/// itself loaded, so its loading type is Auto.
class TovrenLoader : public SerializedManager<TovrenLoader> {
 public:
  static constexpr const char* TOVRENS_PATH = "Tovrens/Tovren_{0}/";
  static constexpr const char* TOVREN_SO_NAME_FORMAT = "Tovren_{0}";

  /// The load routine of town `tovrenId`: asset, one frame, the town object, first-run record, slot
  /// set-up. A call while it runs returns the running routine.
  engine::RoutineHandle LoadTovren(int tovrenId);
  /// Loads the town's resource asset (nullptr, logged, when it is missing).
  std::shared_ptr<TovrenResourceDataSO> LoadTovrenData(int tovrenId);
  /// First-run set-up: only when no record exists under the town's key.
  void CheckForInitialDataSetInTovren();

  /// The created town, or nullptr before it exists.
  Tovren* GetTovren() const { return genTovren.Get(); }

  engine::Handle<engine::Transform> tovrenParent;
  std::shared_ptr<TovrenResourceDataSO> _tovrenResourceDataSO;
  engine::Handle<Tovren> genTovren;

 private:
  engine::Routine LoadRoutine(int tovrenId);
  engine::RoutineHandle loadRoutine_;
};

}  // namespace game
