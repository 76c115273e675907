// The game's one shared random generator: every random draw of the game goes through it, so draws interleave.
#pragma once

#include <cstdint>

namespace game {

/// Process-wide, seedable generator (splitmix64: the same seed gives the same draws on every platform).
/// Seeded from the device at first use; tests and replays call InitState. Main thread only.
class Random {
 public:
  /// Restarts the sequence: after InitState(s) the draws are the same as after any other InitState(s).
  static void InitState(std::uint64_t seed);

  /// A float drawn uniformly from [min, max], both ends reachable; min > max draws from [max, min].
  static float Range(float min, float max);
  /// An int drawn uniformly from [min, max), the upper bound never drawn; max ≤ min gives min and still
  /// takes one draw, so a caller's draw count does not depend on the bounds.
  static int Range(int min, int max);
  /// A float drawn uniformly from [0, 1], both ends reachable.
  static float Value();

 private:
  static std::uint64_t Next();
};

}  // namespace game
