// The pulse played over the drill rope on every rope upgrade: a breathing glow line and a running spark.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Gradient.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace game {

/// On the rope's line object. When it first runs it adds a child "LineGlow" line under the rope.
/// A pulse lasts `pulseDuration` seconds of game time: the glow line breathes between half and
/// the full glow width and the rope's colours swing toward `boostGradient`; a particle runs from
/// the machine end to the anchor in `followTime` and is recycled after 1 s.
class SnakeGlowPulse : public engine::Component {
 public:
  /// Particles pooled when the component first runs.
  static constexpr int kParticlePoolSize = 20;
  /// Seconds a particle lives.
  static constexpr float kParticleLifetime = 1.0f;

  engine::Handle<engine::LineRenderer> lineRenderer;
  engine::Gradient normalGradient;
  /// Same key counts as normalGradient.
  engine::Gradient boostGradient;
  /// Radians per second. Default 2.
  float pulseSpeed = 2.0f;
  /// Seconds. Default 2.
  float pulseDuration = 2.0f;
  std::shared_ptr<engine::Material> glowMaterial;
  engine::Color coreColor{1, 1, 1, 1};
  /// Read by nothing.
  engine::Color outerGlowColor{0.5f, 0.5f, 1.0f, 0.5f};
  /// Glow line width relative to the rope line. Default 1.5.
  float glowWidth = 1.5f;
  /// Template of the running particle.
  std::shared_ptr<const engine::Template> PS;
  /// Seconds the particle takes to run the rope. Default 0.5.
  float followTime = 0.5f;
  engine::Gradient outerGlowGradient;
  /// Line length when the last run started.
  float totalDistance = 0.0f;
  engine::Handle<engine::LineRenderer> glowLineRenderer;

  void StartPulsing();
  void StopPulsing();
  void CreatePool();
  /// A pooled particle at (x, y, 0) that runs the rope and is recycled after 1 s.
  void CreateGlowPS(glm::vec2 position);
  /// The point `traveledDistance` along the line measured from its last point toward its first;
  /// the first point when the distance is not reached or there are fewer than two points.
  static glm::vec3 GetPointOnLine(const std::vector<glm::vec3>& points, float traveledDistance);
  /// Whether a pulse runs now.
  bool IsPulsing() const { return pulse_.IsRunning(); }

 protected:
  void Start() override;

 private:
  engine::Routine PulseGlowEffect();
  engine::Routine RunAlongLine(engine::Handle<engine::GameObject> particle);
  engine::Routine RecycleGlowPSAfterTime(engine::Handle<engine::GameObject> particle, float time);
  void EnsureSetUp();
  float RopeWidth() const;

  engine::RoutineHandle pulse_;
  bool setUp_ = false;  // not saved
};

}  // namespace game
