// Rope simulation: pins, straightening, distance constraints, over-stretch pull-back and warnings.
#include "game/minigames/drill/RopePhysics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/SnakeGlowPulse.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"

namespace game {
namespace {

// Simulates the rope as a chain of points and lets it hold back the machine at its far end.
// Initialize must lay out the points first, since a step without points does nothing. Each step
// pulls an over-stretched machine back and updates the marker, colours and HUD glow, then eases
// the rest length toward the current distance. After that Simulate moves the points,
// ApplyConstraints pins the ends and restores the spacing, and UpdateLineRenderer draws the
// result. The order matters because the later stages read the machine position that the pull-back
// has just set.
MiningView* Hud() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<MiningView>() : nullptr;
}

}  // namespace

const RopeSettings& RopePhysics::Settings() const { return ropeConfig ? ropeConfig->Settings : fallback_; }

void RopePhysics::Awake() {
  // The manager's configuration replaces the assigned one only when it has one to give.
  if (MachineUpgradeManager* manager = MachineUpgradeManager::Instance())
    if (auto config = manager->GetComponentConfig<RopeConfig_SO>()) ropeConfig = config;
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* line = lineRenderer.Get()) {
    if (line->colorGradient()) {
      lineGradient = *line->colorGradient();
    } else {
      // A line without a gradient gets one built from its two end colours, so LerpGradient has
      // keys to blend from.
      lineGradient = engine::Gradient({{line->startColor(), 0.0f}, {line->endColor(), 1.0f}},
                                      {{line->startColor().a, 0.0f}, {line->endColor().a, 1.0f}});
    }
  }
}

void RopePhysics::OnEnable() {
  // The subscribed configuration is remembered apart from ropeConfig, so OnDisable unsubscribes
  // from the same object even if ropeConfig has been replaced since.
  subscribed_ = ropeConfig;
  if (subscribed_) subscribed_->OnUpgrade.Add(this, &RopePhysics::OnUpgrade);
}

void RopePhysics::OnDisable() {
  if (subscribed_) subscribed_->OnUpgrade.Remove(this, &RopePhysics::OnUpgrade);
  subscribed_.reset();
}

void RopePhysics::OnUpgrade() {
  if (SnakeGlowPulse* pulse = snakeGlowPulse.Get()) pulse->StartPulsing();
}

void RopePhysics::SetAttachedObject() {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  MiningManager* manager = base ? base->Convert<MiningManager>() : nullptr;
  MiningComponents* registry = manager ? manager->MiningComponents() : nullptr;
  // Without a registry the rope keeps whatever machine it was given (none by default).
  if (engine::GameObject* machine = registry ? registry->MachineObject() : nullptr)
    _attachedObject = &machine->transform();
}

void RopePhysics::Initialize() {
  SetAttachedObject();
  const RopeSettings& s = Settings();
  // Fewer than two points would make a rope without ends.
  const int count = std::max(s.segments, 2);
  const float length = s.maxRopeLength;
  // A rope of n points has n - 1 gaps: 11 points over a length of 10 rest 1 apart.
  segmentLength = length / static_cast<float>(count - 1);
  const glm::vec3 anchor = transform().position();
  // Without a machine the rope is laid out straight down from the anchor at its full length.
  const glm::vec3 end = _attachedObject ? MachineEnd() : anchor + glm::vec3(0, -1, 0) * length;
  ropeSegments.assign(static_cast<std::size_t>(count), RopeSegment{});
  for (int i = 0; i < count; ++i) {
    const glm::vec3 p = engine::math::LerpUnclamped(anchor, end, static_cast<float>(i) / static_cast<float>(count - 1));
    // Equal current and previous positions mean that the point starts at rest, because Simulate
    // derives velocity from their difference.
    ropeSegments[static_cast<std::size_t>(i)] = {p, p};
  }
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(count);
  UpdateLineRenderer();
}

glm::vec3 RopePhysics::MachineEnd() const {
  engine::Transform* machine = _attachedObject.Get();
  return machine ? machine->position() + Settings().attachmentOffset : glm::vec3(0.0f);
}

void RopePhysics::FixedUpdate() {
  if (!IsInitialized()) return;
  Step(engine::Time::fixedDeltaTime());
}

void RopePhysics::Step(float fixedDeltaTime) {
  if (ropeSegments.empty()) return;
  _fixedDeltaTime = fixedDeltaTime;
  const RopeSettings& s = Settings();
  const float L = s.maxRopeLength;
  engine::Transform* machine = _attachedObject.Get();
  if (machine) {
    const glm::vec3 anchor = transform().position();
    const glm::vec3 A = MachineEnd();
    // Only x and y count toward the over-stretch test, whereas Simulate and ApplyConstraints
    // measure in three dimensions.
    const float d = glm::length(glm::vec2(A.x - anchor.x, A.y - anchor.y));
    if (d > L) {
      // The span is the stretch allowance, L * stretchLimit. With L = 10 and a limit of 0.2 it is
      // 2, so a distance of 11 gives t = 0.5.
      const float span = L * (s.stretchLimit + 1.0f) - L;
      // Without a stretch allowance the pull-back is complete at once.
      const float t = span > 0.0f ? std::clamp((d - L) / span, 0.0f, 1.0f) : 1.0f;
      glm::vec3 dir = A - anchor;
      const float dirLength = glm::length(dir);
      dir = dirLength < 1e-5f ? glm::vec3(0.0f) : dir / dirLength;
      const glm::vec3 P = anchor + dir * L;
      // The rope's end moves the fraction t of the way back to the point at length L: at distance
      // 11 with t = 0.5 it lands at 10.5. The pull is soft near L and complete at t = 1. The
      // attachment offset is taken off again because A includes it.
      const glm::vec3 pulled = A + t * (P - A);
      machine->SetPosition(pulled - s.attachmentOffset);
      // The factor 9 brings in the warning colours early. LerpGradient clamps it, so they are
      // complete from t = 1/9, about 0.11.
      if (engine::LineRenderer* line = lineRenderer.Get())
        line->SetColorGradient(LerpGradient(lineGradient, ropeColor, 9.0f * t));
      engine::GameObject* marker = maxLen.Get();
      const RopeSegment nearest = GetNearestSegment(*machine);
      if (!isStretched) {
        // On the first over-stretched step the marker jumps to the rope, so it does not slide in
        // from where it was last left. The easing below then follows the nearest point, faster as
        // t grows.
        if (marker) marker->transform().SetPosition(nearest.currentPos);
        isStretched = true;
      }
      if (marker) {
        const glm::vec3 at = marker->transform().position();
        glm::vec3 moved = at + (nearest.currentPos - at) * t;
        moved.z = 0.0f;
        marker->transform().SetPosition(moved);
      }
      // A slight over-stretch shows no warning: with L = 10 and a span of 2, marker and glow come
      // on from a distance of 10.07.
      if (t >= kGlowThreshold) {
        if (marker && !marker->activeSelf()) marker->SetActive(true);
        PlayUpgradeButtonFX();
      } else {
        if (marker && marker->activeSelf()) marker->SetActive(false);
        StopUpgradeButtonFX();
      }
    } else {
      if (engine::GameObject* marker = maxLen.Get(); marker && marker->activeSelf()) marker->SetActive(false);
      isStretched = false;
      StopUpgradeButtonFX();
    }
    // The rest length follows the real distance instead of staying at L / (n - 1). With 11 points,
    // d = 5 and a step of 0.02 s, the share is 0.5 and the blend 0.2, so a rest length of 1
    // becomes 0.9. The clamp prevents overshoot on steps longer than 0.1 s. Initialize makes at
    // least two points, which keeps the divisor above zero.
    const float share = d / static_cast<float>(Count() - 1);
    segmentLength += (share - segmentLength) * std::clamp(_fixedDeltaTime * 10.0f, 0.0f, 1.0f);
  }
  Simulate();
  ApplyConstraints();
  UpdateLineRenderer();
}

// The result is deliberately not clamped, so callers must handle values outside 0 to 1. For L =
// 10, distance 8 gives 0, 9 gives 0.5, 10 gives 1 and 5 gives -1.5. A length of zero or less
// counts as fully straight and avoids the division.
float RopePhysics::Straightening(float distance) const {
  const float L = Settings().maxRopeLength;
  if (L <= 0.0f) return 1.0f;
  return (distance - 0.8f * L) / (0.2f * L);
}

void RopePhysics::Simulate() {
  if (ropeSegments.empty()) return;
  const RopeSettings& s = Settings();
  const glm::vec3 S = ropeSegments.front().currentPos;
  const glm::vec3 E = _attachedObject ? MachineEnd() : ropeSegments.back().currentPos;
  const float D = glm::length(S - E);
  const float f = Straightening(D);
  if (D >= s.maxRopeLength) {
    // At full length the points are simply put on the line, and gravity is skipped so that the
    // rope cannot sag.
    AlignRopeSegments(S, E, 1.0f);
    return;
  }
  // Aligning moves only currentPos, so the shift also enters the velocity computed below and the
  // points keep drifting toward the line.
  if (f > 0.0f) AlignRopeSegments(S, E, std::min(f, 1.0f));
  const float dt2 = _fixedDeltaTime * _fixedDeltaTime;
  for (int i = 1; i + 1 < Count(); ++i) {
    RopeSegment& p = ropeSegments[static_cast<std::size_t>(i)];
    // Verlet integration: velocity is the distance moved since the last step, scaled by damping.
    // previousPos must be saved before currentPos changes, or the motion is lost. Gravity acts
    // along +y, so a hanging rope needs a negative value; -10 at 0.02 s adds -0.004 per step. The
    // loop leaves out both end points.
    const glm::vec3 v = (p.currentPos - p.previousPos) * s.damping;
    p.previousPos = p.currentPos;
    p.currentPos = p.currentPos + v + glm::vec3(0, 1, 0) * s.gravity * dt2;
  }
}

void RopePhysics::AlignRopeSegments(glm::vec3 start, glm::vec3 end, float stretchFactor) {
  const float s = std::clamp(stretchFactor, 0.0f, 1.0f);
  const int n = Count();
  if (n < 2) return;
  for (int i = 0; i < n; ++i) {
    RopeSegment& p = ropeSegments[static_cast<std::size_t>(i)];
    const glm::vec3 onLine = engine::math::LerpUnclamped(start, end, static_cast<float>(i) / static_cast<float>(n - 1));
    p.currentPos = p.currentPos + s * (onLine - p.currentPos);
  }
}

void RopePhysics::ApplyConstraints() {
  const int n = Count();
  if (n < 2) return;
  const bool attached = _attachedObject.IsAlive();
  // The ends are pinned before anything is measured, because the straightening and every pass
  // below work from their positions. Without a live machine the last point stays free.
  ropeSegments.front().currentPos = transform().position();
  if (attached) ropeSegments.back().currentPos = MachineEnd();
  float f = Straightening(glm::length(ropeSegments.front().currentPos - ropeSegments.back().currentPos));
  if (f < 0.0f) {
    f = 0.0f;
  } else if (f > 1.0f) {
    AlignRopeSegments(ropeSegments.front().currentPos, ropeSegments.back().currentPos, 1.0f);
    f = 1.0f;
  } else if (f > 0.0f) {
    AlignRopeSegments(ropeSegments.front().currentPos, ropeSegments.back().currentPos, f);
  }
  // Spacing corrections weaken as the rope straightens: at 90 % of L they run at half strength,
  // and at full length k is 0, so the passes leave the straight line untouched.
  const float k = 1.0f - f;
  const int iterations = Settings().iterations;
  for (int pass = 0; pass < iterations; ++pass) {
    for (int j = 0; j + 1 < n; ++j) {
      RopeSegment& a = ropeSegments[static_cast<std::size_t>(j)];
      RopeSegment& b = ropeSegments[static_cast<std::size_t>(j + 1)];
      const glm::vec3 delta = b.currentPos - a.currentPos;
      const float e = glm::length(delta);
      // Two points in the same place have no direction, so the pair is left alone instead of
      // dividing by zero.
      const glm::vec3 dir = e <= 1e-5f ? glm::vec3(0.0f) : delta / e;
      const float err = e - segmentLength;
      // In a rope of three or more points, a pinned end stays put and its neighbour takes the
      // whole correction, while inner pairs share it. With k = 1, a gap of 1.2 and a rest length
      // of 1, the anchor's neighbour moves 0.2 but inner points move 0.1 each. A gap that is too
      // short gives a negative error and pushes the points apart.
      if (j == 0) {
        b.currentPos -= k * err * dir;
      } else if (j == n - 2 && attached) {
        a.currentPos += k * err * dir;
      } else {
        a.currentPos += k * err * dir * 0.5f;
        b.currentPos -= k * err * dir * 0.5f;
      }
    }
  }
}

void RopePhysics::UpdateLineRenderer() {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  if (line->positionCount() != Count()) line->SetPositionCount(Count());
  for (int i = 0; i < Count(); ++i) line->SetPosition(i, ropeSegments[static_cast<std::size_t>(i)].currentPos);
}

RopeSegment RopePhysics::GetNearestSegment(const engine::Transform& point) const {
  if (ropeSegments.empty()) return RopeSegment{};
  const glm::vec3 target = point.position() + glm::vec3(0, 2, 0);
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < ropeSegments.size(); ++i) {
    const float distance = glm::length(ropeSegments[i].currentPos - target);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return ropeSegments[best];
}

engine::Gradient RopePhysics::LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  const auto& ac = a.ColorKeys();
  const auto& bc = b.ColorKeys();
  const auto& aa = a.AlphaKeys();
  const auto& ba = b.AlphaKeys();
  colors.reserve(ac.size());
  alphas.reserve(aa.size());
  // A warning gradient with fewer keys than the line's holds its last key for the rest.
  for (std::size_t i = 0; i < ac.size(); ++i) {
    // If the other gradient has no keys, the line's own key is used as the target and so stays
    // unchanged.
    const engine::GradientColorKey& to = bc.empty() ? ac[i] : bc[std::min(i, bc.size() - 1)];
    engine::GradientColorKey key;
    key.color = engine::Color(engine::math::LerpUnclamped(ac[i].color.r, to.color.r, t),
                              engine::math::LerpUnclamped(ac[i].color.g, to.color.g, t),
                              engine::math::LerpUnclamped(ac[i].color.b, to.color.b, t),
                              engine::math::LerpUnclamped(ac[i].color.a, to.color.a, t));
    key.time = engine::math::LerpUnclamped(ac[i].time, to.time, t);
    colors.push_back(key);
  }
  for (std::size_t i = 0; i < aa.size(); ++i) {
    const engine::GradientAlphaKey& to = ba.empty() ? aa[i] : ba[std::min(i, ba.size() - 1)];
    alphas.push_back(
        {engine::math::LerpUnclamped(aa[i].alpha, to.alpha, t), engine::math::LerpUnclamped(aa[i].time, to.time, t)});
  }
  return engine::Gradient(std::move(colors), std::move(alphas));
}

void RopePhysics::PlayUpgradeButtonFX() {
  MiningView* hud = Hud();
  // Step calls this on every warning step, and the flag reduces that to one message per change.
  // The flag is set only once a HUD is found, so without one the next step tries again.
  if (!hud || isFXRunning) return;
  isFXRunning = true;
  hud->OnMaxLength(true);
}

void RopePhysics::StopUpgradeButtonFX() {
  MiningView* hud = Hud();
  // As when starting, a missing HUD leaves the flag as it is, so switching off is tried again on a
  // later step.
  if (!hud || !isFXRunning) return;
  isFXRunning = false;
  hud->OnMaxLength(false);
}

}  // namespace game
