// Additive synthesis of enveloped notes.
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/WavFile.h"

namespace engine {

namespace {

// Turns a tone recipe into 16-bit mono samples and writes them as a WAV file. Render adds every
// note into one floating-point buffer, shaping each sample from Wave with Envelope, and limits the
// sum only at the end, so overlapping notes mix at full precision. The phase is counted in cycles
// from 0 up to 1.
double Wave(Waveform waveform, double phase, std::uint32_t& noiseState) {
  switch (waveform) {
    case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
    // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back again.
    case Waveform::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Noise:
      noiseState = noiseState * 1664525u + 1013904223u;  // LCG: same noise on every machine
      // The top 24 bits divided by 2^23 give 0 up to just under 2, shifted to the range from -1 to
      // just under 1.
      return static_cast<double>(noiseState >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
  return 0.0;
}

/// Linear rise over `attack`, hold, linear fall over `release` ending at `seconds`.
double Envelope(const ToneNote& note, double t) {
  double gain = 1.0;
  if (note.attack > 0 && t < note.attack) gain = t / note.attack;
  const double left = note.seconds - t;
  // The smaller gain wins when attack and release overlap. In a 0.1 s note with 0.08 s for each,
  // at 0.06 s the attack gives 0.75 and the release 0.5, so 0.5 is used.
  if (note.release > 0 && left < note.release) gain = std::min(gain, std::max(0.0, left / note.release));
  return gain;
}

}  // namespace

std::vector<std::int16_t> ToneGenerator::Render(const ToneRecipe& recipe) {
  const int rate = std::clamp(recipe.sampleRate, 8000, 48000);
  const double seconds = std::min(recipe.DurationSeconds(), kMaxSeconds);
  // Rounded, not ceiled: 0.1f seconds is a hair above 0.1 and must still give 0.1 s of samples.
  const auto count = static_cast<std::size_t>(std::llround(seconds * rate));
  std::vector<double> mix(count, 0.0);
  std::uint32_t noiseState = 0x2545F491u;
  for (const ToneNote& note : recipe.notes) {
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(note.start) * rate)));
    const auto length = static_cast<std::size_t>(std::round(static_cast<double>(note.seconds) * rate));
    double phase = 0.0;
    const double endFrequency = note.slideTo > 0 ? note.slideTo : note.frequency;
    for (std::size_t i = 0; i < length && first + i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double along = note.seconds > 0 ? t / note.seconds : 0.0;
      const double frequency = note.frequency + (endFrequency - note.frequency) * along;
      mix[first + i] += Wave(recipe.waveform, phase, noiseState) * Envelope(note, t) * note.volume;
      // Adding up the phase keeps the wave continuous while the frequency slides; computing it
      // from the time and the current frequency would bend the pitch wrongly.
      phase += frequency / rate;
      phase -= std::floor(phase);
    }
  }
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double v = std::clamp(mix[i] * recipe.volume, -1.0, 1.0);
    samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
  }
  return samples;
}

bool ToneGenerator::WriteWav(const ToneRecipe& recipe, const std::filesystem::path& file) {
  const auto samples = Render(recipe);
  // The rate must be clamped exactly as in Render, or the file would play at the wrong speed and
  // pitch.
  return WavFile::WriteMono16(file, samples, std::clamp(recipe.sampleRate, 8000, 48000));
}

}  // namespace engine
