// Shared random generator of the game.
#include "game/foundation/util/Random.h"

#include <chrono>
#include <random>

namespace game {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kFloatSteps = (1ull << 24) - 1;  // 24 random bits give every float step of [0, 1]

struct GeneratorState {
  std::uint64_t state = 0;
  bool seeded = false;
};

GeneratorState& State() {
  static GeneratorState generator;
  return generator;
}

std::uint64_t DeviceSeed() {
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // A device without an entropy source still gets a varying seed from the clock.
  }
  return seed;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  State().state = seed;
  State().seeded = true;
}

std::uint64_t Random::Next() {
  GeneratorState& g = State();
  if (!g.seeded) InitState(DeviceSeed());
  std::uint64_t z = (g.state += kGoldenGamma);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  const auto steps = static_cast<double>(Next() >> 40);
  return static_cast<float>(steps / static_cast<double>(kFloatSteps));
}

float Random::Range(float min, float max) {
  const float t = Value();
  const float value = min + (max - min) * t;
  // Rounding of the blend can step a hair outside the bounds; the ends stay reachable and never passed.
  const float low = min < max ? min : max;
  const float high = min < max ? max : min;
  return value < low ? low : (value > high ? high : value);
}

int Random::Range(int min, int max) {
  const std::uint64_t draw = Next();
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // 64 random bits over a span below 2^32: the modulo bias is under 2^-32.
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

}  // namespace game
