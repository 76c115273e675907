// Renders tone recipes to samples and WAV files, so no recorded audio has to ship.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/ToneRecipe.h"

namespace engine {

/// Deterministic: the same recipe always gives the same samples (noise uses a fixed seed).
class ToneGenerator {
 public:
  ToneGenerator() = delete;

  /// Longest sound a recipe may describe, in seconds; longer recipes are cut there.
  static constexpr double kMaxSeconds = 30.0;

  /// Mono 16-bit samples of the recipe, clipped to full scale.
  static std::vector<std::int16_t> Render(const ToneRecipe& recipe);
  /// Renders and writes `file`. Returns false after a log line.
  static bool WriteWav(const ToneRecipe& recipe, const std::filesystem::path& file);
};

}  // namespace engine
