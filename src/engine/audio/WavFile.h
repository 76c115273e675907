// Minimal RIFF/WAVE writer and header reader for the generated sounds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

/// Mono 16-bit PCM only: all the game's sounds are generated in that form.
class WavFile {
 public:
  WavFile() = delete;

  /// Writes `samples` at `sampleRate` to `file` (through a temporary file and a rename, so a
  /// crash never leaves half a sound). Creates the folder. Returns false after a log line.
  static bool WriteMono16(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate);
  /// Seconds of audio in a PCM WAV file, read from its header; nullopt when it is not one.
  static std::optional<double> ReadDurationSeconds(const std::filesystem::path& file);
};

}  // namespace engine
