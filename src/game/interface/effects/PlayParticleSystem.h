// Plays a list of particle effects together.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace game {

/// Plays when enabled if `isPlayOnEnable`, or on PlayParticle().
class PlayParticleSystem : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystemList;
  bool isPlayOnEnable = false;

  /// Plays each effect of the list, in order; gone entries are skipped.
  void PlayParticle();

 protected:
  void OnEnable() override;
};

}  // namespace game
