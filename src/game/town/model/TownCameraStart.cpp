/*
 * Joins the town's camera set-up to the scene's camera controller in a single initialising call,
 * so both must exist by the time it runs.
 */
#include "game/town/model/TownCameraStart.h"

#include "engine/core/Log.h"

#include "game/foundation/managers/MainSceneManager.h"
#include "game/town/camera/SmoothCameraMovementInPlane.h"
#include "game/town/camera/TovrenCameraSetup.h"
#include "game/town/model/Tovren.h"

namespace game {

void StartTownCamera(Tovren& tovren) {
  TovrenCameraSetup* setup = tovren.GetTovrenCameraSetup();
  MainSceneManager* manager = MainSceneManager::Instance();
  // The manager is tested before its handle is read, so a missing scene manager and a missing
  // controller both end as a null movement and share the one warning below.
  SmoothCameraMovementInPlane* movement = manager ? manager->smoothCameraMovementInPlane.Get() : nullptr;
  if (!setup || !movement) {
    engine::Log::Warning("The town has no camera set-up or the scene no camera controller; the camera keeps its place");
    return;
  }
  movement->InitializeCameraMovement(setup->GetCameraMovementConfig(), setup->planeTransforms,
                                     setup->maxPlaneTransforms, setup->initialCameraPositionTransform,
                                     setup->initialZoomLevel);
}

}  // namespace game
