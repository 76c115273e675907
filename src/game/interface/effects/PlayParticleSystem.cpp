// Particle list player.
#include "game/interface/effects/PlayParticleSystem.h"

namespace game {

// Starts the listed particle effects in one pass, on enable when isPlayOnEnable is set or on
// request.
void PlayParticleSystem::OnEnable() {
  if (isPlayOnEnable) PlayParticle();
}

void PlayParticleSystem::PlayParticle() {
  for (const auto& h : particleSystemList)
    if (engine::ParticleSystem* ps = h.Get()) ps->Play();
}

}  // namespace game
