// Particle emission, simulation and billboards.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Simulates particles on the CPU and draws them as camera-facing quads. Update scales the frame
// time and passes it to Advance, which splits it into short calls to Step; Step moves and removes
// particles, then lets EmitOverCycle decide how many to add through Emit. Play, Stop and Pause
// just steer this through the playing, emitting and paused flags, where playing outlasts emitting
// until the last particle dies. BuildCommands reads the result without changing it.
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
/// Steps longer than this are split so gravity and deaths stay close to a 50 fps simulation.
constexpr float kMaxStep = 0.02f;
/// Absorbs rounding when a running emission total lands on a whole particle.
constexpr double kCountEpsilon = 1e-6;

/// Automatic seeds follow creation order, so headless runs repeat exactly.
std::uint32_t NextAutoSeed() {
  static std::uint32_t next = 0x9E3779B9u;
  next = next * 1664525u + 1013904223u;
  return next;
}

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Clearing also ends playing, so a later Play starts a new cycle and reseeds.
  Stop(ParticleStopBehavior::StopEmittingAndClear);
  Renderer::OnDisable();
}

void ParticleSystem::Update() {
  const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Advance(dt * main.simulationSpeed);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
  seed_ = seed;
  // From here on Reseed restarts this same sequence instead of drawing a new automatic seed.
  autoSeed_ = false;
  rng_.seed(seed_);
}

void ParticleSystem::Reseed() {
  if (autoSeed_) seed_ = NextAutoSeed();
  rng_.seed(seed_);
}

float ParticleSystem::Random01() {
  // The top 24 bits make an exact float in [0, 1) on every standard library.
  return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  // Resuming leaves the cycle time, the generator and the particles where they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_ && emitting_) return;
  // A restart while old particles are still alive begins a new cycle but continues the random
  // sequence.
  if (!playing_) Reseed();
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  rateClock_ = 0;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  // With particles left, playing_ stays set and Step clears it once they have died.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

// Works without Play, since Step moves particles whatever the playing flag says. A zero or
// negative count adds none.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued; a negative limit counts as 0.
  if (particleCount() >= std::max(0, main.maxParticles)) return;
  glm::vec3 position(0.0f);
  glm::vec3 direction(0, 0, 1);
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleShapeType::None: break;
      case ParticleShapeType::Cone: {
        // A draw of 0.25 gives 0.5: a quarter of the disc's area lies within half its radius.
        const float along = std::sqrt(Random01());  // uniform over the disc's area
        const float theta = Random01() * 2.0f * math::kPi;
        // The tilt grows from the axis to the rim. With an angle of 30, a particle halfway out
        // leans 15 degrees.
        const float tilt = along * shape.angle * math::kDeg2Rad;
        position = glm::vec3(std::cos(theta), std::sin(theta), 0.0f) * (along * shape.radius);
        direction = {std::cos(theta) * std::sin(tilt), std::sin(theta) * std::sin(tilt), std::cos(tilt)};
        break;
      }
      case ParticleShapeType::Sphere: {
        // Uniform height plus uniform angle spreads directions evenly over the sphere; two uniform
        // angles would crowd the poles.
        const float z = Random01() * 2.0f - 1.0f;
        const float theta = Random01() * 2.0f * math::kPi;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(theta), ring * std::sin(theta), z};
        // The cube root does the same for volume: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the ball.
        position = direction * (shape.radius * std::cbrt(Random01()));
        break;
      }
      case ParticleShapeType::Box: {
        const float x = Random01() - 0.5f, y = Random01() - 0.5f, z = Random01() - 0.5f;
        position = glm::vec3(x, y, z) * shape.scale;
        break;
      }
    }
  }
  Particle p;
  // Speed, lifetime and size take separate draws in this order. Reordering them, or adding one,
  // changes what a fixed seed produces.
  const float speed = main.startSpeed.Evaluate(Random01());
  // The floor keeps the division by lifetime in BuildCommands away from zero.
  p.lifetime = std::max(1e-4f, main.startLifetime.Evaluate(Random01()));
  p.startSize = main.startSize.Evaluate(Random01());
  p.startColor = main.startColor;
  // World particles take the emitter's transform once, at birth, and do not follow it later. Local
  // ones are transformed when drawn.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

// Covers from up to but not including to, so a burst on the border of two adjoining spans fires in
// the later one and not twice.
void ParticleSystem::EmitOverCycle(double from, double to) {
  if (!emission.enabled) return;
  for (const ParticleBurst& burst : emission.bursts) {
    // Zero or fewer cycles means repeating without a limit; the break at the end of the span ends
    // the loop.
    const int repeats = burst.cycles > 0 ? burst.cycles : std::numeric_limits<int>::max();
    const double interval = std::max(1e-4f, burst.interval);
    for (int k = 0; k < repeats; ++k) {
      const double at = static_cast<double>(burst.time) + interval * k;
      if (at >= to) break;
      if (at >= from) Emit(burst.count);
    }
  }
  const double rate = std::max(0.0f, emission.rateOverTime);
  // Births are the difference of two running totals, so fractions carry over. At 30 a second and
  // steps of 0.02 the totals are 0.6, 1.2, 1.8, 2.4 and 3.0, giving 0, 1, 0, 1 and 1 particles.
  const double before = std::floor(rateClock_ * rate + kCountEpsilon);
  rateClock_ += to - from;
  const double after = std::floor(rateClock_ * rate + kCountEpsilon);
  Emit(static_cast<int>(after - before));
}

void ParticleSystem::Advance(float seconds) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative times.
  if (paused_ || !(seconds > 0)) return;
  while (seconds > 0) {
    // A frame of 0.05 runs as 0.02, 0.02 and 0.01.
    const float dt = std::min(seconds, kMaxStep);
    seconds -= dt;
    Step(dt);
  }
}

void ParticleSystem::Step(float dt) {
  // Existing particles age and move first: those born in this step start at age 0.
  glm::vec3 gravity = kGravity * main.gravityModifier;
  // Local particles are moved in the emitter's space, so world-down has to be turned into that
  // space or it would tilt with the emitter.
  if (main.simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the move already uses this step's gravity.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());

  if (playing_ && emitting_) {
    const double duration = std::max(1e-3f, main.duration);
    double remaining = dt;
    while (remaining > 0 && emitting_) {
      // Stops at the end of the cycle. With duration 1 and cycle time 0.99, a step of 0.02 spends
      // 0.01 here and, when looping, 0.01 in the next cycle, so bursts at time 0 are not skipped.
      const double span = std::min(remaining, duration - cycleTime_);
      EmitOverCycle(cycleTime_, cycleTime_ + span);
      cycleTime_ += span;
      remaining -= span;
      // The tolerance ends the cycle even if rounding leaves cycleTime_ a sliver short.
      if (cycleTime_ >= duration - 1e-9) {
        if (main.looping) {
          cycleTime_ = 0;
        } else {
          cycleTime_ = duration;
          emitting_ = false;
        }
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildCommands(const RenderView& view, RenderOutput& out) const {
  if (particles_.empty()) return;
  TriangleCommand cmd;
  cmd.state.depthWrite = false;
  Color tint = Color::White();
  // Without a material the tint stays white and the command keeps its default texture and blend.
  if (const auto& material = sharedMaterial()) {
    tint = propertyBlock().ResolveColor("_Color", *material);
    cmd.texture = material->mainTexture();
    cmd.state.blend = material->blendMode();
  }
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  const glm::mat4 model = transform().localToWorldMatrix();
  cmd.vertices.reserve(particles_.size() * 4);
  cmd.indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float size = p.startSize;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(life);
    Color color = p.startColor * tint;
    if (colorOverLifetime.enabled) color = color * colorOverLifetime.color.Evaluate(life);
    const glm::vec3 centre = local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position;
    // Half the size along the camera's right and up axes keeps each quad parallel to the view.
    const glm::vec3 r = view.right * (size * 0.5f);
    const glm::vec3 u = view.up * (size * 0.5f);
    // Indices count from this particle's first vertex: the third particle starts at 8 and adds 8,
    // 9, 10, 8, 10, 11.
    const auto base = static_cast<std::uint32_t>(cmd.vertices.size());
    cmd.vertices.push_back({centre - r - u, {0, 1}, color});
    cmd.vertices.push_back({centre + r - u, {1, 1}, color});
    cmd.vertices.push_back({centre + r + u, {1, 0}, color});
    cmd.vertices.push_back({centre - r + u, {0, 0}, color});
    cmd.indices.insert(cmd.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The whole system goes out as one command, with particles in storage order.
  out.transparent.emplace_back(std::move(cmd));
}

}  // namespace engine
