// Rope upgrade pulse: glow line set-up, breathing colours and the particle run.
#include "game/minigames/drill/SnakeGlowPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/ObjectPool.h"

namespace game {

// Plays a timed pulse over the rope: a second, wider line breathes beneath it, the rope's gradient
// swings, and a pooled particle runs its length. Start and StartPulsing both go through
// EnsureSetUp, so whichever comes first builds the glow line. StartPulsing stops the pulse in
// progress, spawns the particle, then starts PulseGlowEffect, whose handle in pulse_ is what
// StopPulsing cancels. The particle's two routines are not tied to that handle, so a particle
// already running finishes its trip after the pulse stops.
void SnakeGlowPulse::Start() { EnsureSetUp(); }

void SnakeGlowPulse::CreatePool() {
  if (ObjectPool* pool = ObjectPool::Instance(); pool && PS) pool->CreatePool(PS, kParticlePoolSize);
}

// Read from the rope each time, so the glow follows a rope whose width changes during a pulse.
float SnakeGlowPulse::RopeWidth() const {
  engine::LineRenderer* line = lineRenderer.Get();
  return line ? line->startWidth() : 0.0f;
}

void SnakeGlowPulse::EnsureSetUp() {
  if (setUp_) return;
  // Set before the work, which makes the set-up a single attempt and keeps a second "LineGlow"
  // child from being added.
  setUp_ = true;
  CreatePool();
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetColorGradient(normalGradient);
  engine::GameObject& glow = engine::GameObject::Create("LineGlow", &transform());
  glow.transform().SetLocalPosition(glm::vec3(0.0f));
  auto& glowLine = glow.AddComponent<engine::LineRenderer>();
  if (glowMaterial) glowLine.SetSharedMaterial(glowMaterial);
  glowLine.SetColorGradient(outerGlowGradient);
  const float width = line->startWidth() * glowWidth;
  glowLine.SetWidth(width, width);
  glowLine.SetPositionCount(line->positionCount());
  glowLine.SetUseWorldSpace(line->useWorldSpace());
  glowLine.SetSortingLayerID(line->sortingLayerID());
  // One step below the rope's order in the same sorting layer, so the wider glow shows only around
  // the rope's edges.
  glowLine.SetSortingOrder(line->sortingOrder() - 1);
  glowLineRenderer = &glowLine;
  if (auto material = line->material()) material->SetColor(coreColor);
}

void SnakeGlowPulse::StartPulsing() {
  if (!isActiveAndEnabled()) return;
  EnsureSetUp();
  // Ends the pulse in progress first; otherwise two routines would write widths and gradients to
  // the same lines. Pulsing again therefore restarts the full duration.
  StopPulsing();
  if (engine::LineRenderer* line = lineRenderer.Get(); line && line->positionCount() > 0) {
    const glm::vec3 first = line->GetPosition(0);
    CreateGlowPS({first.x, first.y});
  }
  pulse_ = StartRoutine(PulseGlowEffect());
}

void SnakeGlowPulse::StopPulsing() {
  if (pulse_) {
    StopRoutine(pulse_);
    pulse_ = {};
  }
  // Zero width hides the glow without deactivating its object, and the next pulse sets the width
  // again. The rope gets its normal gradient back, because the pulse may have been cut off between
  // colours.
  if (engine::LineRenderer* glow = glowLineRenderer.Get()) glow->SetWidth(0.0f, 0.0f);
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetColorGradient(normalGradient);
}

engine::Routine SnakeGlowPulse::PulseGlowEffect() {
  const float start = engine::Time::time();
  const float end = start + pulseDuration;
  while (engine::Time::time() < end) {
    engine::LineRenderer* line = lineRenderer.Get();
    engine::LineRenderer* glow = glowLineRenderer.Get();
    // Leaves the loop rather than the routine, so the clean-up after it still runs when the rope
    // is gone.
    if (!line) break;
    if (glow) {
      glow->SetPositions(line->positions());
      const float w = std::sin((engine::Time::time() - start) * pulseSpeed);
      // The sine runs from -1 to 1, which maps to a factor of 0.5 to 1. A pulse starts at sine 0,
      // factor 0.75: with a rope width of 0.2 and glowWidth 1.5 the glow opens at 0.75 * 0.3 =
      // 0.225.
      const float width = (0.5f + 0.25f * (w + 1.0f)) * RopeWidth() * glowWidth;
      glow->SetWidth(width, width);
      // The same sine rescaled to 0..1 as the blend weight, so the widest glow coincides with the
      // full boost colour. A pulse opens at 0.5, halfway between the gradients.
      const float c = std::clamp((w + 1.0f) / 2.0f, 0.0f, 1.0f);
      const auto& nc = normalGradient.ColorKeys();
      const auto& bc = boostGradient.ColorKeys();
      const auto& na = normalGradient.AlphaKeys();
      const auto& ba = boostGradient.AlphaKeys();
      std::vector<engine::GradientColorKey> colors(nc.size());
      std::vector<engine::GradientAlphaKey> alphas(na.size());
      for (std::size_t i = 0; i < nc.size(); ++i) {
        // Keys are paired by index. A shorter boost list repeats its last key, so with three
        // normal and two boost keys, key 2 blends toward boost key 1; an empty list leaves the
        // normal colour. Key times are taken from the normal gradient.
        const engine::Color to = bc.empty() ? nc[i].color : bc[std::min(i, bc.size() - 1)].color;
        colors[i].time = nc[i].time;
        colors[i].color =
            engine::Color(engine::math::Lerp(nc[i].color.r, to.r, c), engine::math::Lerp(nc[i].color.g, to.g, c),
                          engine::math::Lerp(nc[i].color.b, to.b, c), engine::math::Lerp(nc[i].color.a, to.a, c));
      }
      for (std::size_t i = 0; i < na.size(); ++i) {
        const float to = ba.empty() ? na[i].alpha : ba[std::min(i, ba.size() - 1)].alpha;
        alphas[i] = {engine::math::Lerp(na[i].alpha, to, c), na[i].time};
      }
      line->SetColorGradient(engine::Gradient(std::move(colors), std::move(alphas)));
    }
    co_await engine::NextFrame{};
  }
  // Cleared first so that StopPulsing does not call StopRoutine on the very routine that is
  // executing it.
  pulse_ = {};
  StopPulsing();
}

void SnakeGlowPulse::CreateGlowPS(glm::vec2 position) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !PS) return;
  engine::GameObject* particle = pool->Spawn(PS, nullptr, glm::vec3(position, 0.0f));
  if (!particle) return;
  particle->transform().SetParent(&transform(), true);
  engine::Handle<engine::GameObject> handle(particle);
  // Two independent routines share the particle through a handle. With the defaults the run takes
  // 0.5 s of the 1 s lifetime, so the particle rests at the first point before it is recycled.
  StartRoutine(RecycleGlowPSAfterTime(handle, kParticleLifetime));
  StartRoutine(RunAlongLine(handle));
}

engine::Routine SnakeGlowPulse::RunAlongLine(engine::Handle<engine::GameObject> particle) {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) co_return;
  // A copy taken at the start: the path stays fixed even if the rope changes during the run.
  const std::vector<glm::vec3> points = line->positions();
  totalDistance = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) totalDistance += glm::length(points[i] - points[i - 1]);
  float elapsed = 0.0f;
  // A followTime of zero or less skips the loop, and with it the division below, and puts the
  // particle straight at the first point.
  while (elapsed < followTime) {
    engine::GameObject* go = particle.Get();
    if (!go) co_return;
    go->transform().SetPosition(GetPointOnLine(points, elapsed / followTime * totalDistance));
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The last step in the loop falls short of the full length, so the end point is set explicitly.
  if (engine::GameObject* go = particle.Get(); go && !points.empty()) go->transform().SetPosition(points.front());
}

engine::Routine SnakeGlowPulse::RecycleGlowPSAfterTime(engine::Handle<engine::GameObject> particle, float time) {
  co_await engine::Seconds{time};
  // Looked up only after the wait, since the particle or the pool may have gone in the meantime.
  engine::GameObject* go = particle.Get();
  ObjectPool* pool = ObjectPool::Instance();
  if (go && pool) pool->Recycle(*go);
}

// Walks the segments from the back, summing lengths until the distance falls inside one. For
// (0,0), (3,0), (3,4) and distance 5, the last segment uses up 4, the next has length 3, so the
// fraction is 1/3 and the result (2,0).
glm::vec3 SnakeGlowPulse::GetPointOnLine(const std::vector<glm::vec3>& points, float traveledDistance) {
  if (points.size() < 2) return points.empty() ? glm::vec3(0.0f) : points.front();
  float sum = 0.0f;
  for (std::size_t i = points.size() - 1; i >= 1; --i) {
    const float segment = glm::length(points[i] - points[i - 1]);
    if (sum + segment >= traveledDistance) {
      // A zero-length segment takes fraction 0, which avoids dividing by zero. The clamp makes a
      // negative distance yield the last point.
      const float fraction = segment > 0.0f ? std::clamp((traveledDistance - sum) / segment, 0.0f, 1.0f) : 0.0f;
      return engine::math::LerpUnclamped(points[i], points[i - 1], fraction);
    }
    sum += segment;
  }
  return points.front();
}

}  // namespace game
