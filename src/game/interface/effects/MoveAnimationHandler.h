// The one coordinator of the icon rows that slide out of the screen and back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/interface/effects/MoveAnimation.h"

namespace game {

/// The first handler created becomes Instance; later ones leave it (until it is gone).
class MoveAnimationHandler : public engine::Component {
 public:
  /// The handler, or nullptr.
  static MoveAnimationHandler* Instance() { return instance_.Get(); }

  /// The rows, in order.
  std::vector<engine::Handle<MoveAnimation>> list;
  /// Seconds between two rows. Default 0.05.
  float delay = 0.05f;
  /// One further row, driven by SetRightIcon.
  engine::Handle<MoveAnimation> rightIcons;
  /// The current direction: true shows, false hides.
  bool isShow = false;

  /// Stores the opposite of `isShow`, then runs every row in that direction, `delay` apart: true
  /// slides the icons away along their hide curves, false brings them back.
  void SetIcon(bool isShow);
  /// Runs the right-hand row with the argument as is.
  void SetRightIcon(bool isShow);

 protected:
  void Awake() override;

 private:
  engine::Routine Rows();

  static inline engine::Handle<MoveAnimationHandler> instance_;
  engine::RoutineHandle routine_;
};

}  // namespace game
