// Buses, event instances, fade-out stops and gains, on the silent device.
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Key of an in-memory JSON resource. SetUp registers it, so these tests read no manifest from
// disk.
constexpr const char* kManifest = "AudioSystemTest/events";
// The parse result is dereferenced while globals are initialised, so these literals must stay in
// the grouped form that AudioGuid::Parse accepts.
const EventReference kClick{*AudioGuid::Parse("11111111-0000-0000-0000-000000000001"), "event:/UI/Click"};
const EventReference kMusic{*AudioGuid::Parse("11111111-0000-0000-0000-000000000002"), "event:/Music/Loop"};
// Well formed, but deliberately absent from TestManifest, for the failed lookup.
const EventReference kUnknown{*AudioGuid::Parse("11111111-0000-0000-0000-0000000000ff"), "event:/Nowhere"};

AudioSettings Settings(const char* manifestPath) {
  AudioSettings settings;
  settings.manifestPath = manifestPath;
  return settings;
}

// In nlohmann initializer lists, a list made up solely of pairs that start with a string becomes
// an object, and other lists become arrays; hence the depth of the braces. The two events differ
// on purpose: the click has a volume of 0.5 and no fadeOut, the music loops, has a 1 s fade-out
// and leaves its volume at the default.
nlohmann::json TestManifest() {
  auto tone = [](double seconds) { return nlohmann::json{{"notes", {{{"frequency", 440}, {"seconds", seconds}}}}}; };
  return {
      {"buses", {"bus:/Music", "bus:/SFX"}},
      {"events",
       {{{"guid", kClick.guid.ToString()},
         {"path", kClick.path},
         {"file", "Click.wav"},
         {"bus", "bus:/SFX"},
         {"volume", 0.5},
         {"tone", tone(0.1)}},
        {{"guid", kMusic.guid.ToString()},
         {"path", kMusic.path},
         {"file", "Loop.wav"},
         {"bus", "bus:/Music"},
         {"loop", true},
         {"fadeOut", 1.0},
         {"tone", tone(2.0)}}}},
  };
}

class AudioSystemTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Install looks the manifest up by this path, so it has to be registered first.
    Resources::RegisterJson(kManifest, TestManifest());
    ASSERT_TRUE(AudioSystem::Install(std::make_unique<SilentAudioDevice>(), Settings(kManifest)));
  }
  void TearDown() override {
    AudioSystem::Shutdown();
    Resources::UnregisterJson(kManifest);
    EngineTest::TearDown();
  }
  // The cast holds only because each Install in this fixture is given a SilentAudioDevice. The
  // device is fetched anew on each call, so the reference stays right after a reinstall.
  static SilentAudioDevice& Device() { return static_cast<SilentAudioDevice&>(AudioSystem::Device()); }
  /// The device voice of an instance is not exposed; with one voice sounding it is the last started.
  static float OnlyVoiceGain() {
    EXPECT_EQ(Device().PlayingVoiceCount(), 1u);
    // Voices are numbered from 1 in the order they start, so the number started so far is also the
    // id of the newest voice. Use this only while the newest voice is the one sounding; after a
    // stop and a later start elsewhere it would read another voice.
    return Device().VoiceGain(Device().StartedVoiceCount());
  }
};

TEST_F(AudioSystemTest, BusesAreFoundByPathAndUnknownPathsGiveInvalidHandles) {
  AudioBus music = AudioSystem::GetBus("bus:/Music");
  AudioBus sfx = AudioSystem::GetBus("bus:/SFX");
  EXPECT_TRUE(music.IsValid());
  EXPECT_TRUE(sfx.IsValid());
  EXPECT_TRUE(AudioSystem::GetBus("bus:/").IsValid()) << "the master bus always exists";
  EXPECT_EQ(sfx.Path(), "bus:/SFX");
  EXPECT_FALSE(sfx.GetMute());
  EXPECT_FLOAT_EQ(sfx.GetVolume(), 1.0f);

  LogCapture capture;
  AudioBus missing = AudioSystem::GetBus("bus:/Ambience");
  EXPECT_FALSE(missing.IsValid());
  EXPECT_TRUE(capture.Contains("no bus 'bus:/Ambience'"));
  // Calls on an invalid handle do nothing but log. The getters then answer with the defaults,
  // unmuted and full volume, so callers need no check of their own.
  missing.SetMute(true);
  EXPECT_TRUE(capture.Contains("AudioBus::SetMute: the bus handle is not valid"));
  EXPECT_FALSE(missing.GetMute());
  EXPECT_FLOAT_EQ(missing.GetVolume(), 1.0f);
}

TEST_F(AudioSystemTest, BusVolumeIsClampedAndNaNRefused) {
  AudioBus sfx = AudioSystem::GetBus("bus:/SFX");
  // Volumes are held to the range 0 to 1: 1.7 becomes 1 and -0.2 becomes 0.
  sfx.SetVolume(1.7f);
  EXPECT_FLOAT_EQ(sfx.GetVolume(), 1.0f);
  sfx.SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.0f);
  // A value that is neither a limit nor the default, so the check below can tell a refused NaN
  // from one that was clamped or reset the bus.
  sfx.SetVolume(0.25f);
  LogCapture capture;
  sfx.SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.25f) << "a NaN must not reach the bus";
  EXPECT_TRUE(capture.Contains("NaN refused"));
}

TEST_F(AudioSystemTest, VoiceGainIsInstanceTimesBusTimesMasterAndZeroWhileMuted) {
  EventInstance click = AudioSystem::CreateInstance(kClick);
  ASSERT_TRUE(click.IsValid());
  EXPECT_FLOAT_EQ(click.GetVolume(), 0.5f) << "an instance starts at the manifest's volume";
  EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped) << "a new instance is not started";
  click.Start();
  EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.5f);

  AudioBus sfx = AudioSystem::GetBus("bus:/SFX");
  AudioBus master = AudioSystem::GetBus("bus:/");
  // Gains multiply: 0.5 for the instance, 0.5 for the bus and 0.8 for the master give 0.2. The
  // voice is already sounding here, so a gain computed only at the start would still read 0.5.
  sfx.SetVolume(0.5f);
  master.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.5f * 0.5f * 0.8f) << "bus changes must reach a sounding voice at once";
  sfx.SetMute(true);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.0f);
  EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.5f) << "muting keeps the volume";
  sfx.SetMute(false);
  // The SFX bus is unmuted first, so the silence that follows can come only from the master.
  master.SetMute(true);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.0f) << "the master mute silences every bus";
  master.SetMute(false);
  AudioSystem::GetBus("bus:/Music").SetMute(true);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.5f * 0.5f * 0.8f) << "another bus's mute must not touch this voice";
  // Raising the instance to 1 leaves bus times master, 0.5 * 0.8 = 0.4. The earlier mutes have
  // left both volumes as they were.
  click.SetVolume(1.0f);
  EXPECT_FLOAT_EQ(OnlyVoiceGain(), 0.5f * 0.8f);
}

TEST_F(AudioSystemTest, OneShotEndsAfterItsLengthAndStaysValidForReplay) {
  EventInstance click = AudioSystem::CreateInstance(kClick);
  click.Start();
  Frames(3);  // 0.05 s of a 0.1 s sound
  EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
  // Seven frames in all, at 1/60 s a frame, come to about 0.117 s, just past the 0.1 s tone.
  Frames(4);
  EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped) << "a one-shot ends by itself";
  EXPECT_TRUE(click.IsValid()) << "an ended instance stays valid";
  // One start before and two here make three started voices. The second of these replaces the
  // voice of the first, which is why only one is playing.
  click.Start();
  click.Start();
  EXPECT_EQ(Device().PlayingVoiceCount(), 1u) << "starting a playing instance restarts it, not layers it";
  EXPECT_EQ(Device().StartedVoiceCount(), 3);
}

TEST_F(AudioSystemTest, FadeOutStopRampsOverTheAuthoredTimeAndImmediateStopSilencesAtOnce) {
  EventInstance music = AudioSystem::CreateInstance(kMusic);
  music.Start();
  Frames(1);
  music.Stop(StopMode::AllowFadeOut);
  EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopping);
  // At 1/60 s a frame, 30 frames are 0.5 s, so a linear ramp from 1 over 1 s stands at 0.5. The
  // tolerance of 0.05 equals three frames of ramp.
  Frames(30);  // half of the 1 s fade-out
  EXPECT_NEAR(OnlyVoiceGain(), 0.5f, 0.05f) << "the fade-out must follow the manifest's 1 s";
  music.Stop(StopMode::AllowFadeOut);
  // Together with the 30 frames before, this makes 61, one more than the 60 the fade needs. Had
  // the second request restarted the ramp, only 31 frames of it would have passed and the state
  // would still be Stopping.
  Frames(31);
  EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped) << "a second fade-out request must not restart the ramp";
  EXPECT_EQ(Device().PlayingVoiceCount(), 0u);

  music.Start();
  // 200 frames are about 3.3 s, longer than the 2 s tone, so the loop must have wrapped at least
  // once.
  Frames(200);
  EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Playing) << "a looped event plays until stopped";
  music.Stop(StopMode::Immediate);
  EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
  EXPECT_EQ(Device().PlayingVoiceCount(), 0u);

  EventInstance click = AudioSystem::CreateInstance(kClick);
  click.Start();
  // The click's manifest entry has no fadeOut, so there is no ramp to wait for and the state is
  // checked without running a frame.
  click.Stop(StopMode::AllowFadeOut);
  EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped) << "without an authored fade-out the stop is immediate";
}

TEST_F(AudioSystemTest, UnknownEventsReleasedInstancesAndReinstallsGiveInvalidHandles) {
  LogCapture capture;
  EventInstance none = AudioSystem::CreateInstance(kUnknown);
  EXPECT_FALSE(none.IsValid());
  EXPECT_TRUE(capture.Contains("no event event:/Nowhere in the manifest"));
  // The failed create still returns an object that can be called; Start on it logs and returns,
  // and it adds nothing to InstanceCount below.
  none.Start();
  EXPECT_TRUE(capture.Contains("EventInstance::Start: the instance is not valid"));

  EventInstance music = AudioSystem::CreateInstance(kMusic);
  music.Start();
  music.Stop(StopMode::AllowFadeOut);
  // Releasing takes the handle away at once, but the instance is kept until its fade is over, so
  // the sound is not cut off.
  music.Release();
  EXPECT_FALSE(music.IsValid()) << "a released handle is invalid at once";
  EXPECT_EQ(AudioSystem::InstanceCount(), 1u) << "a released instance lives until its fade-out ends";
  // 70 frames are about 1.17 s, enough for the 1 s fade to end and the released instance to be
  // dropped.
  Frames(70);
  EXPECT_EQ(AudioSystem::InstanceCount(), 0u);

  EventInstance click = AudioSystem::CreateInstance(kClick);
  AudioBus sfx = AudioSystem::GetBus("bus:/SFX");
  // Installs over a running system, with no Shutdown in between. Handles taken before it must go
  // invalid even though the new install has the same events and buses.
  ASSERT_TRUE(AudioSystem::Install(std::make_unique<SilentAudioDevice>(), Settings(kManifest)));
  EXPECT_FALSE(click.IsValid()) << "instances of the previous install must not alias new ones";
  EXPECT_FALSE(sfx.IsValid()) << "bus handles of the previous install must go stale";
  EXPECT_TRUE(AudioSystem::CreateInstance(kClick).IsValid());
}

TEST_F(AudioSystemTest, FadeOutsKeepAdvancingAfterEngineReset) {
  // Fades advance from a per-frame hook. If nothing put it back after the reset, the music below
  // would stay in Stopping for good instead of ending within the 70 frames.
  Restart();  // the engine reset drops the frame hook
  EventInstance music = AudioSystem::CreateInstance(kMusic);
  music.Start();
  music.Stop(StopMode::AllowFadeOut);
  Frames(70);
  EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped) << "the frame hook was not re-armed after the reset";
}

TEST_F(AudioSystemTest, ManifestErrorsAreLoggedAndTheRestStillLoads) {
  nlohmann::json manifest = TestManifest();
  // The click comes first in the list, so it keeps the id and the later entry is the one refused.
  manifest["events"][1]["guid"] = kClick.guid.ToString();  // the music now reuses the click's id
  // This entry has two oddities: no path, and a bus the manifest does not list. Neither drops it;
  // it falls back to the master bus and is still found by its guid.
  manifest["events"].push_back({{"guid", "22222222-0000-0000-0000-000000000003"},
                                {"file", "Odd.wav"},
                                {"bus", "bus:/Voices"},
                                {"tone", {{"notes", {{{"frequency", 300}, {"seconds", 0.1}}}}}}});
  Resources::RegisterJson("AudioSystemTest/broken", manifest);
  LogCapture capture;
  // Install still reports success, since errors in single entries are logged and do not fail the
  // load.
  ASSERT_TRUE(AudioSystem::Install(std::make_unique<SilentAudioDevice>(), Settings("AudioSystemTest/broken")));
  EXPECT_TRUE(capture.Contains("is used twice; keeping event:/UI/Click"));
  EXPECT_TRUE(capture.Contains("names unknown bus 'bus:/Voices'; it plays on the master bus"));
  EXPECT_TRUE(AudioSystem::HasEvent(kClick));
  EXPECT_TRUE(AudioSystem::HasEvent({*AudioGuid::Parse("22222222-0000-0000-0000-000000000003"), ""}));
  // TearDown unregisters only kManifest, so a test that registers another key must remove it
  // itself.
  Resources::UnregisterJson("AudioSystemTest/broken");

  // Install returns false when the manifest cannot be found, yet the system stays usable with the
  // master bus alone.
  EXPECT_FALSE(AudioSystem::Install(std::make_unique<SilentAudioDevice>(), Settings("AudioSystemTest/absent")));
  EXPECT_TRUE(capture.Contains("only the master bus exists"));
  EXPECT_TRUE(AudioSystem::GetBus("bus:/").IsValid());
}

// Uses no fixture and passes no settings, so Install reads the default manifest, the one the game
// ships with.
TEST(AudioSystemContentTest, ShippedManifestHasTheGameBusesAndEvents) {
  LogCapture capture;
  int problems = 0;
  // The sink holds a reference to the local counter. It is removed straight after Install, before
  // an assertion can leave the test early and destroy the counter while the sink is still
  // registered.
  const int sink = Log::AddSink([&problems](LogLevel level, std::string_view) {
    if (level >= LogLevel::Warning) ++problems;
  });
  const bool loaded = AudioSystem::Install(std::make_unique<SilentAudioDevice>());
  Log::RemoveSink(sink);
  ASSERT_TRUE(loaded) << "content/Resources/Audio/events.json did not load";
  EXPECT_EQ(problems, 0) << "the shipped manifest must read without warnings or errors";
  EXPECT_TRUE(AudioSystem::GetBus("bus:/Music").IsValid());
  EXPECT_TRUE(AudioSystem::GetBus("bus:/SFX").IsValid());
  EXPECT_TRUE(AudioSystem::HasEvent({*AudioGuid::Parse("6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a41"), ""}))
      << "the button click event must be in the manifest";
  // The three buses are Music, SFX and the master bus, which exists without being listed.
  EXPECT_TRUE(capture.Contains("silent device, 2 events on 3 buses"));
  // No TearDown does this here, so the installed system would otherwise stay alive for the next
  // test.
  AudioSystem::Shutdown();
}

}  // namespace
}  // namespace engine
