// The rope the drill machine hangs on: a chain of points simulated every physics step.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Gradient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include "game/minigames/drill/BaseComponent.h"
#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game {

class SnakeGlowPulse;

/// One point of the rope, world positions this step and last step.
struct RopeSegment {
  glm::vec3 currentPos{0.0f};
  glm::vec3 previousPos{0.0f};
};

/// On the rope's anchor, with the LineRenderer that draws it. Point 0 is pinned to the anchor and
/// the last point to the machine (plus the settings' attachment offset). Past its maximum length
/// L the rope pulls the machine back by a fraction that reaches 1 at L × (1 + stretchLimit),
/// turns toward `ropeColor`, shows `maxLen` near the machine and makes the HUD's upgrade button
/// glow. Between 80 % and 100 % of L it straightens progressively; beyond it is a straight line.
class RopePhysics : public BaseComponent {
 public:
  /// Pull-back fraction from which the marker and the HUD glow are on.
  static constexpr float kGlowThreshold = 0.035f;

  std::shared_ptr<RopeConfig_SO> ropeConfig;
  /// Warning colours of an over-stretched rope.
  engine::Gradient ropeColor;
  /// Marker shown near the machine while over-stretched.
  engine::Handle<engine::GameObject> maxLen;
  /// Played on upgrade; may be empty.
  engine::Handle<SnakeGlowPulse> snakeGlowPulse;

  float _fixedDeltaTime = 0.02f;
  /// The machine's root, held by the far end.
  engine::Handle<engine::Transform> _attachedObject;
  engine::Handle<engine::LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
  /// Rest distance between neighbouring points.
  float segmentLength = 0.0f;
  /// The line's authored colours, read on creation.
  engine::Gradient lineGradient;
  bool isStretched = false;
  bool isFXRunning = false;

  void Initialize() override;
  /// The far end follows the registry's machine object (kept as it is without a registry).
  void SetAttachedObject();
  void Simulate();
  void ApplyConstraints();
  /// Moves every point toward the straight line S→E by the fraction clamp(stretchFactor, 0, 1).
  void AlignRopeSegments(glm::vec3 start, glm::vec3 end, float stretchFactor);
  void UpdateLineRenderer();
  /// The point closest to 2 units above `point`'s position (lower index on ties); zeros without points.
  RopeSegment GetNearestSegment(const engine::Transform& point) const;
  /// Key-wise blend of `a` toward `b` by clamp(t, 0, 1), with a's key counts.
  static engine::Gradient LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t);
  void PlayUpgradeButtonFX();
  void StopUpgradeButtonFX();
  /// Starts the glow pulse when there is one.
  void OnUpgrade();
  /// Kept for the content; does nothing.
  void RefreshRopeSettings() {}
  /// The settings record (the configuration's, so upgrades apply at once).
  const RopeSettings& Settings() const;
  /// One physics step of the rope (what FixedUpdate runs).
  void Step(float fixedDeltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  int Count() const { return static_cast<int>(ropeSegments.size()); }
  glm::vec3 MachineEnd() const;
  float Straightening(float distance) const;

  RopeSettings fallback_;                      // not saved: used without a configuration
  std::shared_ptr<RopeConfig_SO> subscribed_;  // not saved
};

}  // namespace game
