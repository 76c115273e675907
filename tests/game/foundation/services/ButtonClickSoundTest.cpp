// Button click sound: bound to its button's click through the real event system, and on the prompt's OK.
#include "game/foundation/services/ButtonClickSound.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/services/SoundHandler.h"
#include "game/interface/views/LoadingView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/LoadingSceneUi.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Taps buttons through simulated mouse input and counts the voices started on a silent audio
// device. The fixture installs that device, wakes a SoundHandler that knows the click sound, and
// offers helpers that build a button and tap its centre. The tests vary when the Button and the
// ButtonClickSound come and go, then compare the voice count, the log or other listeners. The last
// one taps the real prompt's OK button in the global interface.
class ServicesButtonClickSound : public testing::ViewTest {
 protected:
  void Configure(engine::RunSettings& run) override {
    run.store = engine::SqlitePreferenceStore::Open(":memory:");
    run.audio = std::make_unique<engine::SilentAudioDevice>();
  }
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(started_.audioLoaded);
    // The shipped sound assets: the click is registered.
    engine::GameObject& go = engine::GameObject::CreateInactive("SoundHandler");
    go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
    go.AddComponent<SoundHandler>();
    go.SetActive(true);
    ASSERT_NE(SoundHandler::Instance(), nullptr);
    ASSERT_NE(SoundHandler::Instance()->FindSound(SoundType::ButtonClick), nullptr);
  }
  void TearDown() override { ViewTest::TearDown(); }

  static int Clicks() {
    // The cast relies on the device set in Configure. The count covers every sound started so far,
    // not just clicks.
    return static_cast<engine::SilentAudioDevice&>(engine::AudioSystem::Device()).StartedVoiceCount();
  }
  /// A tappable button (image + Button) at the canvas centre, with an event system to tap it
  /// through; the sound is added by the test.
  engine::GameObject& MakeButtonObject(bool withButton = true) {
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Button", &Canvas());
    auto& rect = static_cast<engine::ui::RectTransform&>(go.transform());
    rect.SetSizeDelta({300, 120});
    go.AddComponent<engine::ui::Image>();
    if (withButton) go.AddComponent<engine::ui::Button>();
    return go;
  }
  void TapCentreOf(engine::GameObject& go) {
    const glm::vec2 at = ScreenCentre(static_cast<engine::ui::RectTransform&>(go.transform()));
    engine::Input::SimulateMouseDown(at);
    // A frame runs between press and release so that the event system sees them as two separate
    // states.
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
};

TEST_F(ServicesButtonClickSound, ATapOnTheButtonPlaysTheClickOncePerTap) {
  engine::GameObject& go = MakeButtonObject();
  auto& sound = go.AddComponent<ButtonClickSound>();
  sound.soundType = SoundType::None;  // ignored without overrideClip
  EXPECT_TRUE(sound.IsBound()) << "it binds when it wakes, when the button is already there";
  Frames(1);
  TapCentreOf(go);
  EXPECT_EQ(Clicks(), 1) << "the tap should reach PlayButtonClickSound through onClick";
  TapCentreOf(go);
  // A second listener would have started two voices per tap, giving 4 here instead of 2.
  EXPECT_EQ(Clicks(), 2) << "one click per tap: the listener must be added once, not at wake and again at start";
}

TEST_F(ServicesButtonClickSound, AButtonAddedAfterTheSoundOnAnActiveObjectIsStillBoundByTheStart) {
  // Built without a Button, so the wake finds nothing to bind; the frame after the Button is added
  // must do it.
  engine::GameObject& go = MakeButtonObject(false);
  auto& sound = go.AddComponent<ButtonClickSound>();
  EXPECT_FALSE(sound.IsBound());
  go.AddComponent<engine::ui::Button>();
  Frames(1);
  EXPECT_TRUE(sound.IsBound());
  TapCentreOf(go);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ServicesButtonClickSound, ADestroyedSoundIsNeverCalledWhileTheButtonLivesOn) {
  engine::GameObject& go = MakeButtonObject();
  auto& button = *go.GetComponent<engine::ui::Button>();
  int otherListener = 0;
  // This listener belongs to the button and not to the sound, so it must outlive the sound's
  // destruction.
  button.onClick.Add(&button, [&otherListener] { ++otherListener; });
  // Destroyed straight after being added to a live button, before any frame runs, so the binding
  // made at wake is the one under test.
  engine::Object::DestroyImmediate(go.AddComponent<ButtonClickSound>());
  Frames(1);
  TapCentreOf(go);
  EXPECT_EQ(otherListener, 1) << "the button itself must still click";
  EXPECT_EQ(Clicks(), 0) << "the destroyed component's listener must be skipped (and ASan sees no use after free)";
}

TEST_F(ServicesButtonClickSound, WithoutAButtonItWarnsOnceNamingItsObject) {
  engine::LogCapture capture;
  engine::GameObject& go = MakeButtonObject(false);
  go.AddComponent<ButtonClickSound>();
  // Three frames, so a warning repeated on each frame would push the count above 1.
  Frames(3);
  EXPECT_EQ(capture.Count("ButtonClickSound: no Button on 'Button'"), 1);
}

TEST_F(ServicesButtonClickSound, ThePromptsOkButtonPlaysTheClickWhenTapped) {
  {  // the global interface brings its own event system
    // The scope ends the batch before the first frame runs, so the interface is built as one
    // group.
    engine::Engine::ActivationBatch batch;
    BuildGlobalUi(engine::SceneManager::Instance().GetActiveScene());
  }
  Frames(1);
  GlobalUIManager& ui = *GlobalUIManager::Instance();
  // The loading view is hidden and given ten frames before the prompt opens.
  ui.GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE)->Hide();
  Frames(10);
  UserPromptView& prompt = *ui.GetView<UserPromptView>();
  int calls = 0;
  prompt.Show("Out of coins", [&calls] { ++calls; });
  // Waits until the prompt can be hidden and its animation is over, for at most 120 frames, so the
  // tap meets a button that is ready.
  FramesUntil([&] { return prompt.CanHide() && !prompt.IsAnimationInProgress(); }, 120);
  engine::Transform* ok = prompt.transform().Find("Panel/OkButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->gameObject().GetComponent<ButtonClickSound>(), nullptr) << "the scene should put the sound on OK";
  // Earlier steps may already have started sounds, so the check compares with this count and not
  // with zero.
  const int before = Clicks();
  TapCentreOf(ok->gameObject());
  EXPECT_EQ(calls, 1) << "the OK callback still runs";
  EXPECT_EQ(Clicks(), before + 1) << "the OK tap should play the button click";
}

}  // namespace
}  // namespace game
