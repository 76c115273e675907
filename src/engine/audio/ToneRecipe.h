// Authored description of a generated sound: a waveform and a few enveloped notes.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace engine {

/// Shape of every note of a recipe. Noise ignores the frequency.
enum class Waveform { Sine, Triangle, Square, Noise };

/// One note: a tone from `start` for `seconds`, shaped by a linear attack and release.
struct ToneNote {
  /// Hertz at the note's start. Default 440.
  float frequency = 440.0f;
  /// Hertz at the note's end; 0 keeps `frequency` (no slide).
  float slideTo = 0.0f;
  /// Seconds from the sound's start. Default 0.
  float start = 0.0f;
  /// Length in seconds. Default 0.1.
  float seconds = 0.1f;
  /// Seconds of the rise from silence. Default 0.005.
  float attack = 0.005f;
  /// Seconds of the fall to silence at the note's end. Default 0.05.
  float release = 0.05f;
  /// Linear gain of this note, 0 to 1. Default 1.
  float volume = 1.0f;
};

/// A short sound built from notes, written as a mono 16-bit WAV.
struct ToneRecipe {
  /// Samples per second, 8000 to 48000. Default 44100.
  int sampleRate = 44100;
  Waveform waveform = Waveform::Sine;
  /// Gain of the mix, 0 to 1. Default 0.5 (keeps room for overlapping notes).
  float volume = 0.5f;
  std::vector<ToneNote> notes;

  /// Seconds from the start to the end of the last note (0 without notes).
  double DurationSeconds() const;
};

/// Asset readers; the waveform is written by name ("sine", "triangle", "square", "noise").
void Read(const nlohmann::json& j, Waveform& waveform, ReadContext& ctx);
void Read(const nlohmann::json& j, ToneNote& note, ReadContext& ctx);
void Read(const nlohmann::json& j, ToneRecipe& recipe, ReadContext& ctx);

}  // namespace engine
