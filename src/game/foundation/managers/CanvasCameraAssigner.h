// Gives its canvas the registered camera of a kind on the canvas's first frame.
#pragma once

#include "engine/core/Component.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

/// Needs a Canvas on the same object; without a registered camera the canvas is left as it is.
class CanvasCameraAssigner : public engine::Component {
 public:
  /// Set in the scene. Default GLOBAL_UI_CAMERA.
  CameraCacheType cameraCacheTypeToAssign = CameraCacheType::GLOBAL_UI_CAMERA;

  /// Sets the canvas's render camera to the registered camera, when there is one.
  void AssignCamera();

 protected:
  void Start() override { AssignCamera(); }
};

}  // namespace game
