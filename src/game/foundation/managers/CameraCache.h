// Program-wide registry of cameras by kind; each camera registers itself when created.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

/// One registry entry: the latest camera of its kind.
struct CameraCacheData {
  engine::Handle<engine::Camera> targetCamera;
  CameraCacheType cameraCacheType = CameraCacheType::MAIN_SCENE_CAMERA;
  CameraCacheData() = default;
  explicit CameraCacheData(CameraCacheType type) : cameraCacheType(type) {}
};

/// Needs a Camera on the same object. The registry holds at most one entry per kind, never
/// removed; a later camera of a kind replaces the earlier one, and an entry whose camera was
/// destroyed fails to fetch until a new one registers.
class CameraCache : public engine::Component {
 public:
  /// The kind this camera registers as (set in the scene).
  CameraCacheType cameraCacheType = CameraCacheType::MAIN_SCENE_CAMERA;

  /// Clears `camera`, then sets it to the live camera of that kind and answers true; false
  /// when none is registered or it was destroyed.
  static bool TryFetchCamera(CameraCacheType cameraCacheType, engine::Camera*& camera);
  /// The registry entries, in registration order of their kinds.
  static const std::vector<CameraCacheData>& cameraCaches() { return Caches(); }
  /// Empties the registry (tests).
  static void ClearCaches() { Caches().clear(); }

 protected:
  void Awake() override;

 private:
  static std::vector<CameraCacheData>& Caches();
};

}  // namespace game
