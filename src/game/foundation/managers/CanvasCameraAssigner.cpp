// Canvas camera assignment.
#include "game/foundation/managers/CanvasCameraAssigner.h"

#include "engine/ui/Canvas.h"

#include "game/foundation/managers/CameraCache.h"

namespace game {

// Looks the camera up by kind in CameraCache and hands it to the canvas, once from Start or
// whenever AssignCamera is called.
void CanvasCameraAssigner::AssignCamera() {
  auto* canvas = GetComponent<engine::ui::Canvas>();
  engine::Camera* camera = nullptr;
  if (canvas && CameraCache::TryFetchCamera(cameraCacheTypeToAssign, camera)) canvas->SetWorldCamera(camera);
}

}  // namespace game
