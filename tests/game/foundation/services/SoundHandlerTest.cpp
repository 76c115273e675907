// Sound handler: saved switches, per-bus fades, playing by type, and the sound components.
#include "game/foundation/services/SoundHandler.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/services/ButtonClickSound.h"
#include "game/foundation/services/SoundClipPlayer.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using engine::Prefs;

// Runs the sound handler on a silent audio device and an in-memory preference store, then reads
// bus volume, mute, started voices and saved switches directly. MakeHandler activates a handler
// whose fields are already set, and its start-up applies the saved switches to the effects and
// music buses. Fades move with frames of 1/60 s, so the tests count frames to look at a fade
// midway or past its end. The later tests cover playing and stopping by type, single sound
// instances and the two components that play through the handler.
class SoundHandlerTest : public engine::testing::EngineTest {
 protected:
  void Configure(engine::RunSettings& run) override {
    run.store = engine::SqlitePreferenceStore::Open(":memory:");
    run.audio = std::make_unique<engine::SilentAudioDevice>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The shipped manifest and sound assets, on the silent device.
    ASSERT_TRUE(started_.audioLoaded);
  }
  void TearDown() override { EngineTest::TearDown(); }

  // Without an argument the list stays empty and the handler falls back on the default sound
  // assets. A given list is assigned before activation, because the handler registers its sounds
  // while it wakes.
  SoundHandler& MakeHandler(std::vector<std::shared_ptr<SoundSO>> sounds = {}) {
    engine::GameObject& go = engine::GameObject::CreateInactive("SoundHandler");
    loader_ = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
    auto& handler = go.AddComponent<SoundHandler>();
    handler._soundSOs = std::move(sounds);
    go.SetActive(true);
    return handler;
  }
  bool Loaded() const { return loader_.Get() && loader_->Loaded(); }
  static engine::SilentAudioDevice& Device() {
    // The cast is unchecked and holds because Configure, and the test that installs a second
    // device, both use SilentAudioDevice. A test with another device type must not call Device().
    return static_cast<engine::SilentAudioDevice&>(engine::AudioSystem::Device());
  }
  static engine::AudioBus Sfx() { return engine::AudioSystem::GetBus(SoundHandler::SFX_BUS_PATH); }
  static engine::AudioBus Music() { return engine::AudioSystem::GetBus(SoundHandler::MUSIC_BUS_PATH); }
  static std::shared_ptr<SoundSO> SoundOf(SoundType type) {
    auto sound = std::make_shared<SoundSO>();
    sound->soundType = type;
    // The parse result is dereferenced directly, so the text must stay a well-formed GUID.
    sound->_eventRefrence = {*engine::AudioGuid::Parse("6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a41"),
                             "event:/UI/ButtonClick"};
    return sound;
  }

  engine::Handle<ManagerInstanceLoader> loader_;
};

TEST_F(SoundHandlerTest, EmptyStoreStartsBothBusesAudibleAndStoresBothSwitchesAsOne) {
  MakeHandler();
  EXPECT_TRUE(Loaded()) << "the handler reports loading done at the end of its creation";
  EXPECT_FALSE(Music().GetMute());
  EXPECT_FALSE(Sfx().GetMute());
  EXPECT_FLOAT_EQ(Music().GetVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f);
  ASSERT_TRUE(Prefs::HasKey("SFXPlayerPref")) << "a missing switch must be written back at start";
  EXPECT_EQ(Prefs::TypeOf("SFXPlayerPref"), engine::PrefType::Int);
  // The fallback -9 is a value the handler does not store, so a missing key cannot pass for a
  // saved 0 or 1.
  EXPECT_EQ(Prefs::GetInt("SFXPlayerPref", -9), 1);
  EXPECT_EQ(Prefs::GetInt("MusicPlayerPref", -9), 1);
  ASSERT_NE(SoundHandler::Instance()->FindSound(SoundType::ButtonClick), nullptr)
      << "the default sound assets must register the button click";
}

TEST_F(SoundHandlerTest, StoredSwitchValuesDecideTheStartingMuteWithoutFade) {
  struct Case {
    int stored;
    bool muted;
    int rewritten;
  };
  // A stored 2, for example, is not 1, so the bus starts muted and the key is rewritten as 0, just
  // as for -1.
  for (const Case& c : {Case{1, false, 1}, Case{0, true, 0}, Case{2, true, 0}, Case{-1, true, 0}}) {
    SCOPED_TRACE("stored SFXPlayerPref " + std::to_string(c.stored));
    // This also removes the music key, so the music switch counts as missing and starts on in each
    // case.
    Prefs::DeleteAll();
    Prefs::SetInt("SFXPlayerPref", c.stored);
    SoundHandler& handler = MakeHandler();
    EXPECT_EQ(Sfx().GetMute(), c.muted);
    EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f) << "start-up never fades";
    EXPECT_FALSE(handler.IsSFXFading());
    EXPECT_EQ(Prefs::GetInt("SFXPlayerPref", -9), c.rewritten) << "only 1 means on; anything else is written back as 0";
    EXPECT_FALSE(Music().GetMute()) << "the music switch is separate";
    // The next case needs a new handler, because the stored value is read when a handler is
    // created.
    engine::Object::DestroyImmediate(handler.gameObject());
  }
}

TEST_F(SoundHandlerTest, SwitchingEffectsOffRampsItsBusToSilenceOverAboutAThirdOfASecondThenMutes) {
  SoundHandler& handler = MakeHandler();
  Frames(1);
  handler.SetIsSFXOn(false);
  // Since the value is stored before the fade, the choice holds even if the game ends while the
  // bus is still fading.
  EXPECT_EQ(Prefs::GetInt("SFXPlayerPref", -9), 0) << "the switch is saved before the fade";
  EXPECT_FALSE(handler.IsSFXOn());
  float previous = Sfx().GetVolume();
  EXPECT_LT(previous, 1.0f) << "the first fade step runs in the frame that starts it";
  // -1 means not muted yet. The loop keeps the first muted frame, so later muted frames do not
  // move it.
  int mutedAt = -1;
  for (int frame = 1; frame <= 30; ++frame) {
    Frames(1);
    const float volume = Sfx().GetVolume();
    EXPECT_LE(volume, previous) << "frame " << frame << ": fading out must never get louder";
    previous = volume;
    // 0.3 s is 18 frames, and the switch call already ran one step. Frame 8 is therefore step 9 of
    // 18, which puts the bus near 0.5.
    if (frame == 8) {
      EXPECT_NEAR(volume, 0.5f, 0.1f) << "halfway through 0.3 s the bus should be about half loud";
    }
    if (Sfx().GetMute() && mutedAt < 0) mutedAt = frame;
    if (mutedAt < 0) {
      EXPECT_FALSE(Sfx().GetMute());
    }
    EXPECT_FALSE(Music().GetMute()) << "frame " << frame << ": the music bus must be untouched";
    EXPECT_FLOAT_EQ(Music().GetVolume(), 1.0f) << "frame " << frame;
  }
  // The fade's 18 frames, with two frames of room on either side, give the range from 16 to 20.
  EXPECT_GE(mutedAt, 16) << "muted before the fade had run its 0.3 s";
  EXPECT_LE(mutedAt, 20) << "the mute must follow the fade's end";
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 0.0f);
  EXPECT_FALSE(handler.IsSFXFading());
}

TEST_F(SoundHandlerTest, SwitchingEffectsOnUnmutesAtOnceAndRisesFromSilence) {
  // With 0 stored, the bus starts muted but at volume 1, since start-up does not fade. A low
  // volume after the switch therefore shows that the fade itself set the bus back to silence.
  Prefs::SetInt("SFXPlayerPref", 0);
  SoundHandler& handler = MakeHandler();
  Frames(1);
  handler.SetIsSFXOn(true);
  EXPECT_FALSE(Sfx().GetMute()) << "fading in unmutes in the same call";
  EXPECT_LT(Sfx().GetVolume(), 0.1f) << "a fade in starts from silence";
  // 20 frames are just over the 18 that the fade needs.
  Frames(20);
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f);
  EXPECT_FALSE(Sfx().GetMute());
  EXPECT_EQ(Prefs::GetInt("SFXPlayerPref", -9), 1);
}

// With one fade shared by both buses, the music switch stopped the effects fade half way and
// left the effects bus unmuted and half loud although its switch was saved off.
TEST_F(SoundHandlerTest, RegressionMusicFadeDoesNotStopTheEffectsFade) {
  SoundHandler& handler = MakeHandler();
  Frames(1);
  handler.SetIsSFXOn(false);
  // Five frames leave the effects fade about a third done, so it is clearly still running when the
  // music fade starts.
  Frames(5);
  handler.SetIsMusicOn(false);
  EXPECT_TRUE(handler.IsSFXFading()) << "the effects fade must keep running";
  EXPECT_TRUE(handler.IsMusicFading());
  // 30 frames outlast both fades, so from here on the buses show their final state.
  Frames(30);
  EXPECT_TRUE(Sfx().GetMute()) << "effects switch is off, so its bus must end muted";
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 0.0f);
  EXPECT_TRUE(Music().GetMute());
  EXPECT_FLOAT_EQ(Music().GetVolume(), 0.0f);
  EXPECT_EQ(Prefs::GetInt("SFXPlayerPref", -9), 0);
  EXPECT_EQ(Prefs::GetInt("MusicPlayerPref", -9), 0);
}

TEST_F(SoundHandlerTest, ASecondSwitchOfTheSameBusReplacesItsFadeAndRestartsFromSilence) {
  SoundHandler& handler = MakeHandler();
  Frames(1);
  handler.SetIsSFXOn(false);
  Frames(5);
  // About a third of the fade has run, so the volume is near 0.67. Unless it is well above 0.1,
  // the next check could not tell a restart from a continued fade.
  ASSERT_GT(Sfx().GetVolume(), 0.5f);
  handler.SetIsSFXOn(true);
  EXPECT_LT(Sfx().GetVolume(), 0.1f) << "the new fade restarts from silence, not from where the old one stood";
  // The replaced fade-out would have ended about 12 frames after the second switch, so a mute left
  // over from it would show within these 30.
  Frames(30);
  EXPECT_FALSE(Sfx().GetMute()) << "the replaced fade-out must not mute the bus later";
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f);
}

TEST_F(SoundHandlerTest, SwitchWithoutFadeEndsARunningFadeAndLeavesTheBusSteady) {
  SoundHandler& handler = MakeHandler();
  Frames(1);
  // The first argument is the switch state and the second says whether to fade. This call starts a
  // fade-out, and the next one turns the bus on with no fade.
  handler.SetSFXBus(false, true);
  Frames(5);
  handler.SetSFXBus(true, false);
  EXPECT_FALSE(handler.IsSFXFading());
  EXPECT_FALSE(Sfx().GetMute());
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f) << "an interrupted fade must not leave the bus part loud";
  // Running on past the old fade's end shows that it was really stopped and does not lower or mute
  // the bus later.
  Frames(30);
  EXPECT_FALSE(Sfx().GetMute());
  EXPECT_FLOAT_EQ(Sfx().GetVolume(), 1.0f);

  handler.SetMusicBus(false, false);
  EXPECT_TRUE(Music().GetMute());
  EXPECT_FLOAT_EQ(Music().GetVolume(), 1.0f) << "a plain mute keeps the volume";
}

TEST_F(SoundHandlerTest, PlaySoundAnswersTheCallbackFirstAndReusesTheSharedInstance) {
  SoundHandler& handler = MakeHandler();
  auto click = handler.FindSound(SoundType::ButtonClick);
  ASSERT_NE(click, nullptr);
  // Taken after the handler has set up its sounds, so the instance they share is already in the
  // count.
  const std::size_t instances = engine::AudioSystem::InstanceCount();
  bool answered = false;
  handler.PlaySound(SoundType::ButtonClick, [&](bool found) {
    answered = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(Device().StartedVoiceCount(), 0) << "the callback must run before the sound starts";
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(Device().StartedVoiceCount(), 1);
  handler.PlaySound(SoundType::ButtonClick);
  EXPECT_EQ(Device().StartedVoiceCount(), 2);
  EXPECT_EQ(engine::AudioSystem::InstanceCount(), instances) << "playing a registered sound creates nothing";

  engine::LogCapture capture;
  // Starts as true, so the false checked below can come only from the callback.
  bool found = true;
  handler.PlaySound(SoundType::None, [&](bool f) { found = f; });
  EXPECT_FALSE(found);
  EXPECT_EQ(Device().StartedVoiceCount(), 2) << "an unregistered type plays nothing";
  EXPECT_TRUE(capture.Lines().empty()) << "an unregistered type in PlaySound is not an error";
}

TEST_F(SoundHandlerTest, StopAndNewInstancesByType) {
  SoundHandler& handler = MakeHandler();
  engine::LogCapture capture;
  // Starting an unregistered type returns null without a log line, whereas StopSound below does
  // log one for the same type.
  EXPECT_EQ(handler.PlaySoundWithNewInstance(SoundType::None), nullptr);
  EXPECT_TRUE(capture.Lines().empty()) << "no error for a new instance of an unregistered type";
  handler.StopSound(SoundType::None);
  EXPECT_TRUE(capture.Contains("No Sound Type Found Please Create SO and Event For None"));

  auto own = handler.PlaySoundWithNewInstance(SoundType::ButtonClick);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->EventInstance().GetPlaybackState(), engine::PlaybackState::Playing);
  EXPECT_NE(own->EventInstance(), handler.FindSound(SoundType::ButtonClick)->SoundInstance()->EventInstance())
      << "a new instance, not the shared one";
  // The shared instance has to be playing first, or the Stopped state below would prove nothing.
  handler.PlaySound(SoundType::ButtonClick);
  handler.StopSound(SoundType::ButtonClick);
  EXPECT_EQ(handler.FindSound(SoundType::ButtonClick)->SoundInstance()->EventInstance().GetPlaybackState(),
            engine::PlaybackState::Stopped);
  EXPECT_EQ(own->EventInstance().GetPlaybackState(), engine::PlaybackState::Playing)
      << "stopping the type stops only its shared instance";
}

TEST_F(SoundHandlerTest, TwoSoundsOfOneTypeStopTheSetUp) {
  engine::LogCapture capture;
  // These are two separate objects with the same type, so the clash lies in the type and not in a
  // repeated pointer.
  MakeHandler({SoundOf(SoundType::ButtonClick), SoundOf(SoundType::ButtonClick)});
  EXPECT_TRUE(capture.Contains("two sounds are set for ButtonClick"));
  EXPECT_FALSE(Loaded()) << "a configuration error stops the set-up before loading is done";
}

TEST_F(SoundHandlerTest, SoundInstanceIsRecreatedWhenTheAudioSystemDroppedIt) {
  SoundInstance instance(SoundOf(SoundType::ButtonClick)->_eventRefrence);
  EXPECT_FLOAT_EQ(instance.defaultVolume, 1.0f);
  instance.SetVolume(0.4f);
  // Installing a new device drops the instances of the old one, so the SoundInstance is left
  // holding an invalid handle.
  ASSERT_TRUE(engine::AudioSystem::Install(std::make_unique<engine::SilentAudioDevice>()));
  EXPECT_FALSE(instance.EventInstance().IsValid());
  instance.Play();
  EXPECT_TRUE(instance.EventInstance().IsValid()) << "Play must make a fresh instance from the reference";
  EXPECT_EQ(instance.EventInstance().GetPlaybackState(), engine::PlaybackState::Playing);
  // Moving to 0.3 first makes the return to the default of 1 a visible change. Right after Play
  // the volume could already be the default.
  instance.SetVolume(0.3f);
  instance.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(instance.EventInstance().GetVolume(), instance.defaultVolume) << "negative means the default";
}

TEST_F(SoundHandlerTest, SoundInstanceVolumeFadeReachesItsTargetAndDiesWithTheInstance) {
  // Held by a shared pointer so that reset() below can destroy it in the middle of a fade.
  auto instance = std::make_shared<SoundInstance>(SoundOf(SoundType::ButtonClick)->_eventRefrence);
  Frames(1);
  instance->SetVolume(0.2f, true, 0.5f);
  // 0.5 s is 30 frames, so 15 frames is about halfway from 1 to 0.2. The 20 frames further down go
  // past the end.
  Frames(15);
  const float midway = instance->EventInstance().GetVolume();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(instance->EventInstance().GetVolume(), 0.2f);
  instance->SetVolume(1.0f, true, 0.5f);
  Frames(2);
  // Only 2 of the fade's 30 frames have run, so most of it would still lie ahead if it outlived
  // the instance.
  instance.reset();
  Frames(40);  // the fade's tween must have died with its instance (checked by the sanitizers)
}

TEST_F(SoundHandlerTest, ButtonClickSoundPlaysTheClickUnlessItOverridesTheType) {
  MakeHandler();
  engine::GameObject& button = engine::GameObject::Create("Button");
  auto& clickSound = button.AddComponent<ButtonClickSound>();
  // None is not registered, so a voice that starts here can come only from the click used in its
  // place.
  clickSound.soundType = SoundType::None;
  clickSound.PlayButtonClickSound();
  EXPECT_EQ(Device().StartedVoiceCount(), 1) << "without overrideClip the click plays whatever soundType holds";
  clickSound.overrideClip = true;
  clickSound.PlayButtonClickSound();
  EXPECT_EQ(Device().StartedVoiceCount(), 1) << "an overriding unregistered type plays nothing";
}

TEST_F(SoundHandlerTest, SoundClipPlayerPlaysOnEnableAndNamesItsObjectWhenTheTypeIsMissing) {
  MakeHandler();
  // Created inactive so that the type and playOnEnable are set before SetActive enables the
  // player. On an active object it would be enabled before either was set.
  engine::GameObject& speaker = engine::GameObject::CreateInactive("Speaker");
  auto& player = speaker.AddComponent<SoundClipPlayer>();
  player.soundType = SoundType::ButtonClick;
  player.playOnEnable = true;
  speaker.SetActive(true);
  EXPECT_EQ(Device().StartedVoiceCount(), 1);
  // Opened after the successful play, so the captured lines belong to the missing type alone.
  engine::LogCapture capture;
  player.soundType = SoundType::None;
  player.PlaySound();
  // The message joins the type name and the object name with no space between them: "None" and
  // "Speaker" become "NoneSpeaker".
  EXPECT_TRUE(capture.Contains("No Sound Type Found Please Create SO and Event For NoneSpeaker"));
}

}  // namespace
}  // namespace game
