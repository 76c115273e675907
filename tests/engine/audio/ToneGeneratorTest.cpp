// Generated sounds: rendering, WAV files, recipe reading and event ids.
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/assets/JsonRead.h"
#include "engine/audio/EventReference.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

#include "tests/engine/platform/PlatformTestUtil.h"

namespace engine {
namespace {

// A short 440 Hz note at 8000 samples a second, a low rate that keeps the counts small: the attack
// takes 80 samples and the release 160.
ToneRecipe Beep(float seconds = 0.1f, float volume = 0.5f) {
  ToneRecipe recipe;
  recipe.sampleRate = 8000;
  recipe.volume = volume;
  recipe.notes.push_back(ToneNote{.frequency = 440, .seconds = seconds, .attack = 0.01f, .release = 0.02f});
  return recipe;
}

// Works in int, where the magnitude of -32768 fits; as a 16-bit value it would not. An empty list
// gives 0.
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(AudioToneGeneratorTest, RenderCoversTheNotesAndStartsAndEndsInSilence) {
  const auto samples = ToneGenerator::Render(Beep());
  ASSERT_EQ(samples.size(), 800u) << "0.1 s at 8000 Hz";
  EXPECT_EQ(samples.front(), 0) << "the attack must start from silence (no click)";
  EXPECT_LT(std::abs(static_cast<int>(samples.back())), 400) << "the release must end near silence";
  // Half of full scale is 16383.5. The margin of 400 leaves room because a sample need not fall
  // exactly on the crest of the wave.
  EXPECT_NEAR(Peak(samples), 0.5 * 32767, 400) << "peak follows the recipe volume";
  EXPECT_EQ(samples, ToneGenerator::Render(Beep())) << "rendering must be deterministic";
}

TEST(AudioToneGeneratorTest, OverlappingNotesAreClippedNotWrapped) {
  // Full volume and a square wave keep most samples near the limit, so adding the same note three
  // times overflows 16 bits unless the mix is clipped.
  ToneRecipe single = Beep(0.1f, 1.0f);
  single.waveform = Waveform::Square;
  ToneRecipe triple = single;
  triple.notes.push_back(single.notes[0]);
  triple.notes.push_back(single.notes[0]);
  const auto one = ToneGenerator::Render(single);
  const auto three = ToneGenerator::Render(triple);
  // Clipping is symmetric: a floor of -32768 would make Peak return 32768 and fail this check.
  EXPECT_EQ(Peak(three), 32767) << "three full-scale notes must clip at full scale";
  ASSERT_EQ(one.size(), three.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    // An integer wrap would flip the sign of a loud sample.
    ASSERT_EQ(one[i] > 0, three[i] > 0) << "sample " << i;
    // Identical notes add in step, so clipping may limit the growth but can never make a sample
    // quieter than it was in the single note.
    ASSERT_GE(std::abs(static_cast<int>(three[i])), std::abs(static_cast<int>(one[i]))) << "sample " << i;
  }
}

TEST(AudioToneGeneratorTest, WavRoundTripsItsLengthAndHeader) {
  testing::TempDir dir;
  // The folder "sub" does not exist yet, so the writer has to create it.
  const auto file = dir.Path() / "sub" / "beep.wav";
  ASSERT_TRUE(ToneGenerator::WriteWav(Beep(0.25f), file)) << "the folder must be created";
  auto seconds = WavFile::ReadDurationSeconds(file);
  ASSERT_TRUE(seconds.has_value());
  EXPECT_NEAR(*seconds, 0.25, 1e-6);
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // A 44-byte header, then 0.25 s * 8000 = 2000 mono samples of two bytes each: 4044 bytes.
  ASSERT_EQ(bytes.size(), 44u + 2000u * 2u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // WAV header fields are little-endian, so the checks at offsets 20, 22 and 34 read the low byte
  // of the format, the channel count and the bits per sample.
  EXPECT_EQ(bytes[20], 1) << "PCM";
  EXPECT_EQ(bytes[22], 1) << "mono";
  EXPECT_EQ(bytes[34], 16) << "16-bit";
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << "the temporary file must be renamed away";

  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the next line reads it.
  std::ofstream(dir.Path() / "text.wav") << "not a sound";
  EXPECT_FALSE(WavFile::ReadDurationSeconds(dir.Path() / "text.wav").has_value());
  EXPECT_FALSE(WavFile::ReadDurationSeconds(dir.Path() / "absent.wav").has_value());
}

TEST(AudioToneGeneratorTest, RecipeReaderNamesTheBadField) {
  struct Case {
    const char* name;
    nlohmann::json json;
    const char* expected;
  };
  const Case cases[] = {
      {"unknown waveform",
       {{"waveform", "saw"}, {"notes", {{{"frequency", 440}, {"seconds", 0.1}}}}},
       "field 'waveform'"},
      {"no notes", {{"notes", nlohmann::json::array()}}, "a tone needs at least one note"},
      {"negative length", {{"notes", {{{"frequency", 440}, {"seconds", -1}}}}}, "seconds > 0"},
      {"missing frequency", {{"notes", {{{"seconds", 0.1}}}}}, "missing field 'notes[0].frequency'"},
      {"rate out of range", {{"sampleRate", 96000}, {"notes", {{{"frequency", 440}, {"seconds", 0.1}}}}}, "sampleRate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    // A new context and a new capture for each case, so an error from one recipe cannot make the
    // next one pass.
    ReadContext ctx("tone.json");
    ToneRecipe recipe;
    ReadValue(c.json, recipe, ctx);
    EXPECT_FALSE(ctx.Ok());
    EXPECT_TRUE(capture.Contains(c.expected)) << "expected an error containing: " << c.expected;
  }
}

TEST(AudioGuidTest, ParsesTheGroupedFormAndPrintsItBack) {
  const char* text = "6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a41";
  auto guid = AudioGuid::Parse(text);
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(guid->parts[0], 0x6d1f3a52u);
  // The id is stored as four 32-bit words taken in reading order, regardless of the hyphens: the
  // second word joins the groups 8c4b and 4e27.
  EXPECT_EQ(guid->parts[1], 0x8c4b4e27u);
  EXPECT_EQ(guid->parts[2], 0x9b1a2f5cu);
  EXPECT_EQ(guid->parts[3], 0x7d3e9a41u);
  EXPECT_EQ(guid->ToString(), text);
  EXPECT_EQ(AudioGuid::Parse("{6D1F3A52-8C4B-4E27-9B1A-2F5C7D3E9A41}"), guid) << "braces and upper case are accepted";
  // In order: empty, too short, no hyphens, a hyphen one place off, a digit that is not
  // hexadecimal, and an opening brace without its partner.
  for (const char* bad : {"", "6d1f3a52", "6d1f3a528c4b4e279b1a2f5c7d3e9a41", "6d1f3a5-28c4b-4e27-9b1a-2f5c7d3e9a41",
                          "6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a4g", "{6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a41"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(AudioGuid::Parse(bad).has_value());
  }
  EXPECT_TRUE(AudioGuid{}.IsNull());
}

}  // namespace
}  // namespace engine
