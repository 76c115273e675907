// Camera registry.
#include "game/foundation/managers/CameraCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

// Keeps one program-wide list of cameras by kind, built on first use; Awake writes a camera's
// entry and TryFetchCamera reads it back through a handle.
std::vector<CameraCacheData>& CameraCache::Caches() {
  static std::vector<CameraCacheData> caches;
  return caches;
}

void CameraCache::Awake() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warning("CameraCache on '" + std::string(name()) + "' has no Camera on its object");
    return;
  }
  auto& caches = Caches();
  auto it = std::find_if(caches.begin(), caches.end(),
                         [this](const CameraCacheData& d) { return d.cameraCacheType == cameraCacheType; });
  if (it == caches.end()) {
    caches.emplace_back(cameraCacheType);
    // emplace_back may move the storage and invalidate the iterator, so it is taken again.
    it = caches.end() - 1;
  }
  it->targetCamera = engine::Handle<engine::Camera>(camera);
}

bool CameraCache::TryFetchCamera(CameraCacheType cameraCacheType, engine::Camera*& camera) {
  camera = nullptr;
  for (const auto& d : Caches()) {
    if (d.cameraCacheType != cameraCacheType) continue;
    engine::Camera* c = d.targetCamera.Get();
    // A camera already marked for destruction counts as gone, so callers don't get one about to
    // vanish.
    if (!c || c->IsDestroyPending()) return false;
    camera = c;
    return true;
  }
  return false;
}

}  // namespace game
