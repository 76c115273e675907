// The developer panel's opener, shown only when the developer profile allows it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

/// Put it on an object that stays active, with `mainTransform` the button itself: each time this
/// component is enabled the button's object is shown exactly when the profile allows it.
class DevOptionsButtonView : public engine::Component {
 public:
  engine::Handle<engine::Transform> mainTransform;

  /// Shows or hides the button's object by the current profile's `canShowBuildDevOptionsButton`.
  void CheckForView();
  /// Shows the developer panel (no action, not forced).
  void OnButtonClick_OpenView();

 protected:
  void OnEnable() override { CheckForView(); }
};

}  // namespace game
