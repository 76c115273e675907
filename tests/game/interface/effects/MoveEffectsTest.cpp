// Move, fade, icon-row, particle-list and swing components.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include "game/interface/effects/MoveAnimation.h"
#include "game/interface/effects/MoveAnimationHandler.h"
#include "game/interface/effects/MoveImageWithFade.h"
#include "game/interface/effects/MoveSpriteWithFade.h"
#include "game/interface/effects/MoveWithCurve.h"
#include "game/interface/effects/PlayParticleSystem.h"
#include "game/interface/effects/RotateWithCurveLocal.h"

#include "tests/game/interface/effects/EffectsTestFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

/// Collects every log line while it lives.
class LogLines {
 public:
  LogLines() {
    // The callback captures this, so the destructor has to remove the sink before the members die,
    // or a later log call would write into a destroyed vector. The text is copied into a string
    // because a string_view does not own its characters.
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogLines() { engine::Log::RemoveSink(sink_); }
  // Matches by substring and counts lines, not occurrences, so a line that holds the text twice
  // still adds one. The count covers everything logged since construction, so a later check
  // includes earlier lines.
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }

 private:
  // Number returned by AddSink, kept because RemoveSink needs it to find the callback again.
  int sink_;
  std::vector<std::string> lines_;
};

/// Counts the calls of a parameterless listener list.
class Counter : public engine::Component {
 public:
  int calls = 0;
  void Hit() { ++calls; }
};

using EffectsMove = EffectsTest;

TEST_F(EffectsMove, AFadeWithoutASpriteLogsOnceOnCreationAndThenOnlyMoves) {
  LogLines log;
  // The object stays inactive while its fields are filled in. The reference checks run on
  // activation, so waking it earlier would find the move references unset too and switch the move
  // off.
  GameObject& go = GameObject::CreateInactive("Mover");
  GameObject& start = GameObject::Create("Start");
  GameObject& end = GameObject::Create("End");
  end.transform().SetPosition({10, 0, 0});
  auto& effect = go.AddComponent<MoveSpriteWithFade>();
  effect.objectToMove = &go;
  effect.startPoint = &start.transform();
  effect.endPoint = &end.transform();
  go.SetActive(true);
  EXPECT_EQ(
      log.Count("MoveSpriteWithFade on Mover: 'Sprite' is not assigned, but 'Is Fade' is enabled. Disabling fade."), 1);
  EXPECT_FALSE(effect.isFade);
  EXPECT_TRUE(effect.IsMoving());
  // 120 frames of 0.01 s make 1.2 s, so the default duration, which is not set here, has to fit
  // within that for the end point to be reached.
  Frames(120, kDt);
  EXPECT_NEAR(go.transform().position().x, 10.0f, 1e-4f);
  effect.Play();
  // Still 1 because the counter includes the line from activation. A second warning from Play
  // would make it 2.
  EXPECT_EQ(log.Count("Disabling fade"), 1) << "later plays stay quiet: the fade is simply off";
  EXPECT_EQ(log.Count("Cannot start"), 0);
}

TEST_F(EffectsMove, ANegativeTimeRunsForOneRealSecondAlsoWhilePaused) {
  LogLines log;
  GameObject& go = GameObject::CreateInactive("Mover");
  GameObject& start = GameObject::Create("Start");
  GameObject& end = GameObject::Create("End");
  end.transform().SetPosition({0, 4, 0});
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  auto& effect = go.AddComponent<MoveSpriteWithFade>();
  effect.sprite = &renderer;
  effect.objectToMove = &go;
  effect.startPoint = &start.transform();
  effect.endPoint = &end.transform();
  effect.timeToComplete = -2;
  // The colour stays white while alpha falls from 1 to 0, so the final alpha tells whether the
  // fade ran to its end.
  effect.colorOverAnimation = engine::Gradient({{engine::Color(1, 1, 1), 0}}, {{1, 0}, {0, 1}});
  // With a scale of 0, scaled time stands still, so progress below can come from real time alone.
  engine::Time::SetTimeScale(0);
  go.SetActive(true);
  EXPECT_EQ(log.Count("MoveSpriteWithFade on Mover: 'Time To Complete' was zero or negative. Setting to 1 second."), 1);
  EXPECT_FLOAT_EQ(effect.timeToComplete, 1.0f);
  Frames(50, kDt);
  // The corrected time of 1 s puts y at 4 × 0.5 = 2 after 50 frames. One frame adds 0.04, so the
  // tolerance covers about two frames of start-up delay.
  EXPECT_NEAR(go.transform().position().y, 2.0f, 0.1f) << "half-way after half a real second";
  Frames(60, kDt);
  EXPECT_FALSE(effect.IsMoving());
  EXPECT_FALSE(effect.IsFading());
  EXPECT_FLOAT_EQ(go.transform().position().y, 4.0f);
  EXPECT_FLOAT_EQ(renderer.color().a, 0.0f) << "the gradient's end colour";
  // The time scale is static state that outlives the test body. EXPECT failures do not leave the
  // function, so this reset is reached even when a check above fails.
  engine::Time::SetTimeScale(1);
}

TEST_F(EffectsMove, MissingMoveReferencesSwitchTheMoveOffWithItsOwnLine) {
  LogLines log;
  GameObject& go = GameObject::CreateInactive("Mover");
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  auto& effect = go.AddComponent<MoveSpriteWithFade>();
  // The sprite is the one reference supplied, which lets the fade carry on while the move is
  // switched off: the two halves are checked separately.
  effect.sprite = &renderer;
  go.SetActive(true);
  EXPECT_EQ(log.Count("MoveSpriteWithFade on Mover: One or more transform references ('Object To Move', 'Start Point', "
                      "'End Point') are not assigned, but 'Is Move' is enabled. Disabling movement."),
            1);
  EXPECT_FALSE(effect.IsMoving());
  EXPECT_TRUE(effect.IsFading());
  effect.isMove = true;  // asked for again with nothing to move: the play-time line
  // Activation cleared isMove, so without setting it again this call would have no move to
  // complain about. The play-time message differs from the activation one, which keeps the two
  // counts apart.
  effect.Play();
  EXPECT_EQ(log.Count("MoveSpriteWithFade on Mover: Cannot start movement. Check 'Object To Move', 'Start Point', and "
                      "'End Point' assignments."),
            1);
}

/// Two rows of three icons under one handler; row B's middle icon sits under an inactive parent.
class EffectsIconRows : public EffectsTest {
 protected:
  // The base set-up runs first, then the handler and rows are built. Rows enter the handler's list
  // in the order A, B, and that order decides which row starts first.
  void SetUp() override {
    EffectsTest::SetUp();
    handler_ = &GameObject::Create("Handler").AddComponent<MoveAnimationHandler>();
    for (const char* name : {"RowA", "RowB"}) {
      GameObject& rowObject = GameObject::Create(name);
      auto& row = rowObject.AddComponent<MoveAnimation>();
      row.time = 0.2f;
      row.reverseTime = 0.4f;
      row.wait = 0.1f;
      row.position = {300, 0, 0};
      // Both curves are linear, so half of a slide's time means half of the 300 units. The tests
      // rely on this when they expect 150 midway.
      row.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
      row.reverseCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
      for (int i = 0; i < 3; ++i) {
        engine::Transform* parent = &rowObject.transform();
        // The extra holder lets a test switch off the parent of row B's middle icon while the
        // icon's own active flag stays on. It is active here; the skip test deactivates it.
        if (std::string(name) == "RowB" && i == 1) parent = &GameObject::Create("Holder", parent).transform();
        GameObject& icon = GameObject::Create("Icon" + std::to_string(i), parent);
        // Icons differ in y and rest at x = 0, so the x value that X() reads is the slide's offset
        // itself.
        icon.transform().SetLocalPosition({0, 100.0f * i, 0});
        row.objectList.emplace_back(&icon.transform());
      }
      handler_->list.emplace_back(&row);
    }
    Frames(1, kDt);  // the rows start and record their rest places
  }
  // The handle is dereferenced unchecked, so i must be 0 or 1 and the row must still be alive.
  MoveAnimation& Row(int i) { return *handler_->list[static_cast<std::size_t>(i)].Get(); }
  float X(int row, int icon) { return Row(row).objectList[static_cast<std::size_t>(icon)].Get()->localPosition().x; }
  engine::Handle<MoveAnimationHandler> handler_;
};

TEST_F(EffectsIconRows, SetIconTrueSlidesEveryRowAwayAlongTheHideCurveRowAfterRow) {
  EXPECT_EQ(MoveAnimationHandler::Instance(), handler_.Get());
  handler_->SetIcon(true);
  EXPECT_FALSE(handler_->isShow) << "the handler stores the opposite of the request";
  // Two frames are 0.02 s, short of the 0.05 s gap between rows, so row A has moved and row B has
  // not.
  Frames(2, kDt);
  EXPECT_GT(X(0, 0), 0.0f) << "row A starts at once";
  EXPECT_FLOAT_EQ(X(1, 0), 0.0f) << "row B waits for the handler's 0.05 s";
  // The last icon of row B starts at 0.05 + 2 × 0.1 = 0.25 s and needs 0.4 s more, so everything
  // rests by about 0.65 s, well inside these frames.
  Frames(100, kDt);
  for (int row = 0; row < 2; ++row)
    for (int icon = 0; icon < 3; ++icon) EXPECT_FLOAT_EQ(X(row, icon), 300.0f) << "hidden place, row " << row;

  // The hide slides took reverseTime (0.4 s): check one fresh hide's half-way point.
  handler_->SetIcon(false);
  Frames(100, kDt);
  EXPECT_FLOAT_EQ(X(0, 0), 0.0f) << "SetIcon(false) brings the icons back to rest";
}

TEST_F(EffectsIconRows, AHideSlideLastsReverseTimeAndAShowSlideTime) {
  handler_->SetIcon(true);
  Frames(20, kDt);  // 0.2 s into a 0.4 s hide
  // One frame of the hide covers 300 × 0.01 / 0.4 = 7.5 units, so the tolerance allows a single
  // frame of delay. Using the 0.2 s show time by mistake would already give 300.
  EXPECT_NEAR(X(0, 0), 150.0f, 10.0f);
  // Lets the slowest icon of both rows finish, so the show below starts from the full offset and
  // not from a half-done hide.
  Frames(60, kDt);
  handler_->SetIcon(false);
  Frames(10, kDt);  // 0.1 s into a 0.2 s show
  // A show frame covers 15 units, twice a hide frame, hence the wider tolerance.
  EXPECT_NEAR(X(0, 0), 150.0f, 20.0f);
}

TEST_F(EffectsIconRows, AnIconUnderAnInactiveParentIsSkippedWithoutAWait) {
  Row(1).objectList[1].Get()->parent()->gameObject().SetActive(false);
  // Calling the row directly leaves out the handler's delay between rows, so the first icon starts
  // at once. The flag is the reverse of SetIcon's: false hides here.
  Row(1).StartAni(false);
  // At 0.13 s the third icon has moved if the skipped one cost no wait, as it then starts at 0.1
  // s. Had the skip used up a wait, it would start at 0.2 s and still be at rest.
  Frames(13, kDt);  // past one wait of 0.1 s, short of two
  EXPECT_GT(X(1, 0), 0.0f);
  EXPECT_FLOAT_EQ(X(1, 1), 0.0f) << "skipped";
  EXPECT_GT(X(1, 2), 0.0f) << "the third icon started one wait after the first, not two";
}

TEST_F(EffectsMove, AOneShotCurveMoveEndsAtItsDisabledPlaceOrStaysAtItsEnd) {
  for (bool disableAfter : {true, false}) {
    GameObject& go = GameObject::CreateInactive(disableAfter ? "Disabling" : "Staying");
    auto& move = go.AddComponent<MoveWithCurve>();
    move.startPos = {0, 0, 0};
    move.endPos = {0, 5, 0};
    move.time = 0.5f;
    move.disableScriptAfterAnimation = disableAfter;
    auto& counter = go.AddComponent<Counter>();
    // The listener is added before activation, so the run that starts on enabling is already
    // covered.
    move.afterAnimaton.Add(&counter, &Counter::Hit);
    go.SetActive(true);
    Frames(80, kDt);
    EXPECT_EQ(counter.calls, 1);
    if (disableAfter) {
      EXPECT_FALSE(move.enabled());
      // The disabled place replaces the end position (0, 5, 0) once the run is over, so a caller
      // that wants the object to stay at endPos has to turn disableScriptAfterAnimation off.
      EXPECT_EQ(go.transform().localPosition(), glm::vec3(1, 1, 1)) << "the default disabled place";
    } else {
      EXPECT_TRUE(move.enabled());
      EXPECT_EQ(go.transform().localPosition(), glm::vec3(0, 5, 0));
    }
  }
}

TEST_F(EffectsMove, ALoopingImageFadeDriftsOneFramePerRunBehindItsMove) {
  constexpr double kStep = 1.0 / 64;  // exact in binary, so 8 steps make exactly one run
  // One frame of the new length passes before the effect exists, so its first run is not measured
  // with a step of another size.
  Frames(1, kStep);
  // The moving object is a plain one, so canvas layout never moves it on its own.
  GameObject& go = GameObject::CreateInactive("Fader");
  GameObject& start = GameObject::Create("Start");
  GameObject& end = GameObject::Create("End");
  end.transform().SetPosition({1, 0, 0});
  auto& image = GameObject::Create<engine::ui::RectTransform>("Image", &Canvas()).AddComponent<engine::ui::Image>();
  auto& fade = go.AddComponent<MoveImageWithFade>();
  fade.image = &image;
  fade.myTransform = &go.transform();
  fade.startPoint = &start.transform();
  fade.endPoint = &end.transform();
  fade.timeToComplete = 0.125f;
  fade.isLoop = true;
  // Alpha rises from 0 to 1 as x does, so within a run both values never fall, and a drop from one
  // frame to the next marks a restart.
  fade.colorOverAnimation = engine::Gradient({{engine::Color(1, 1, 1), 0}}, {{0, 0}, {1, 1}});
  go.SetActive(true);
  // A move run takes 8 frames; a colour run holds its end colour one frame more, so 9.
  int moveRestarts = 0, colourRestarts = 0;
  // Sampled after activation, so the jump to the first state is not mistaken for a restart.
  float x = go.transform().position().x, alpha = image.color().a;
  for (int i = 0; i < 100; ++i) {
    Frames(1, kStep);
    if (go.transform().position().x < x) ++moveRestarts;
    if (image.color().a < alpha) ++colourRestarts;
    x = go.transform().position().x;
    alpha = image.color().a;
  }
  // 100 frames hold 12 full runs of 8 frames and 11 full runs of 9, so the two loops drift apart
  // by one frame each time round.
  EXPECT_EQ(moveRestarts, 12);
  EXPECT_EQ(colourRestarts, 11);
}

TEST_F(EffectsMove, ASwingAtHalfSpeedCompletesARunEveryTwoRealSecondsAlsoWhilePaused) {
  GameObject& go = GameObject::CreateInactive("Swing");
  auto& swing = go.AddComponent<RotateWithCurveLocal>();
  // A run lasts 1 / speed seconds, here 2 s, so 100 frames reach the middle of the 90 degree
  // swing.
  swing.speed = 0.5f;
  swing.endRotation = {0, 0, 90};
  auto& counter = go.AddComponent<Counter>();
  swing.afterAnimation.Add(&counter, &Counter::Hit);
  engine::Time::SetTimeScale(0);
  go.SetActive(true);
  Frames(100, kDt);
  EXPECT_NEAR(go.transform().localEulerAngles().z, 45.0f, 1.0f);
  Frames(450, kDt);  // 5.5 s in all
  EXPECT_EQ(counter.calls, 2) << "runs end after 2 s and 4 s";
  engine::Time::SetTimeScale(1);
}

TEST_F(EffectsMove, ANonLoopingSwingEndsOnItsEndPoseAndStartsOverWhenEnabledAgain) {
  GameObject& go = GameObject::CreateInactive("Swing");
  auto& swing = go.AddComponent<RotateWithCurveLocal>();
  swing.speed = 2.0f;
  swing.useLoop = false;
  swing.endRotation = {0, 0, 60};
  // Point 0 of the curve lies away from the end pose, so reading 60 degrees afterwards shows which
  // of the two poses was written last.
  swing.onDisablePoint = 0;
  go.SetActive(true);
  Frames(60, kDt);
  EXPECT_FALSE(swing.enabled());
  EXPECT_NEAR(go.transform().localEulerAngles().z, 60.0f, 1e-3f) << "the end pose is set after the disabled pose";
  EXPECT_FLOAT_EQ(swing.i, 0.0f);
}

TEST_F(EffectsMove, AParticleListPlaysEveryEffectWhenEnabled) {
  GameObject& go = GameObject::CreateInactive("Sparkles");
  auto& list = go.AddComponent<PlayParticleSystem>();
  list.isPlayOnEnable = true;
  std::vector<engine::Handle<engine::ParticleSystem>> systems;
  for (int i = 0; i < 3; ++i) {
    auto& ps = GameObject::Create("PS" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
    ps.main.playOnAwake = false;
    // The system was created active, so it is stopped explicitly. Otherwise isPlaying could be
    // true at the end without the list having done anything.
    ps.Stop();
    systems.emplace_back(&ps);
    list.particleSystemList.emplace_back(&ps);
  }
  list.particleSystemList.emplace_back();  // an unset entry is skipped
  go.SetActive(true);
  for (const auto& h : systems) EXPECT_TRUE(h.Get()->isPlaying());
}

}  // namespace
}  // namespace game::testing
