// A simple particle emitter: lifetime, speed, size and colour at birth, rate and bursts, shapes,
// gravity, colour and size over lifetime, drawn as camera-facing quads.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A constant, or a value picked uniformly between two constants for each particle.
struct MinMaxFloat {
  float min = 0;
  float max = 0;

  MinMaxFloat() = default;
  /// Implicit, so a plain number reads as a constant.
  MinMaxFloat(float constant) : min(constant), max(constant) {}
  MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  /// The value at `random01` in 0..1 between min and max.
  float Evaluate(float random01) const { return min + (max - min) * random01; }
};

/// `count` particles at `time` seconds into each cycle, repeated `cycles` times (0 = for the
/// whole cycle) every `interval` seconds.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleShapeType { None, Cone, Sphere, Box };
/// Local: particles move with the emitter's transform. World: they stay where they were born.
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
  /// Seconds of one cycle. Default 5.
  float duration = 5.0f;
  /// Restarts the cycle at its end; otherwise emission stops after one cycle. Default true.
  bool looping = true;
  MinMaxFloat startLifetime{5.0f};
  /// World units a second, along the shape's direction.
  MinMaxFloat startSpeed{5.0f};
  /// Quad edge in world units.
  MinMaxFloat startSize{1.0f};
  Color startColor = Color::White();
  /// Multiple of (0, −9.81, 0) world units per second squared. Default 0.
  float gravityModifier = 0;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  /// Plays when enabled. Default true.
  bool playOnAwake = true;
  int maxParticles = 1000;
  /// Runs on unscaled time (plays while the time scale is 0). Default false.
  bool useUnscaledTime = false;
  float simulationSpeed = 1.0f;
};

struct ParticleEmissionModule {
  bool enabled = true;
  /// Particles a second while emitting. Default 10.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
};

/// Cone: from a disc of `radius` in the local xy plane, along +z spread up to `angle` degrees.
/// Sphere: from inside a ball of `radius`, outwards. Box: from inside `scale`, along +z.
/// None (or disabled): from the origin along +z.
struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25.0f;
  float radius = 1.0f;
  glm::vec3 scale{1, 1, 1};
};

/// Colour multiplied over the particle's life (0 at birth, 1 at death).
struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  Gradient color;
};

/// Size multiplied by the curve over the particle's life (0 at birth, 1 at death).
struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  AnimationCurve size;
};

struct Particle {
  glm::vec3 position{0, 0, 0};  // in the simulation space
  glm::vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor = Color::White();
};

/// Playing: emitting until stopped (or until the end of a non-looping cycle), then alive until
/// its last particle dies. Paused: nothing moves. Emit works in any state; emitted particles
/// move whenever the system is not paused. Random numbers come from `randomSeed` (reapplied on
/// each Play from a stopped state) unless `useAutoRandomSeed`, which takes a fresh seed then.
class ParticleSystem : public Renderer {
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleColorOverLifetimeModule colorOverLifetime;
  ParticleSizeOverLifetimeModule sizeOverLifetime;

  // ---- control
  /// Starts (or resumes from a pause, or restarts emission after Stop).
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause();
  /// Removes every particle.
  void Clear() { particles_.clear(); }
  /// Emits `count` particles now (up to maxParticles).
  void Emit(int count);
  /// Advances the simulation by `seconds` as a frame would (Update calls it with the frame delta).
  void Advance(float seconds);

  // ---- random numbers
  /// Fixes the seed (and turns off the automatic seed); applied at once and on each Play.
  void SetRandomSeed(std::uint32_t seed);
  std::uint32_t randomSeed() const { return seed_; }
  bool useAutoRandomSeed() const { return autoSeed_; }
  void SetUseAutoRandomSeed(bool automatic) { autoSeed_ = automatic; }

  // ---- queries
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return static_cast<float>(cycleTime_); }
  const std::vector<Particle>& particles() const { return particles_; }

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Step(float dt);
  void EmitOverCycle(double from, double to);
  void EmitOne();
  float Random01();
  void Reseed();

  std::vector<Particle> particles_;
  std::mt19937 rng_;
  std::uint32_t seed_ = 0;
  bool autoSeed_ = true;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  double cycleTime_ = 0;
  double rateClock_ = 0;  // emitting seconds since Play, for the rate's running total
};

}  // namespace engine
