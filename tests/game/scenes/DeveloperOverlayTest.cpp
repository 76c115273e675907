// The developer overlay: log viewer and frame-rate text, their canvas, taps, and the profile switch.
#include "game/scenes/DeveloperOverlay.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "game/foundation/services/DevProfileHandler.h"
#include "game/scenes/LoadingSceneUi.h"

#include "tests/game/interface/views/ViewTestFixture.h"
#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

/// The object of that name anywhere in the loaded scenes, active or not.
engine::GameObject* FindAnyObject(std::string_view name) {
  // The first match wins, so a name used twice gives whichever object the engine lists first. No
  // match gives null, which the profile test asserts on before it reads the object.
  for (engine::GameObject* go : engine::Engine::Instance().AllObjects())
    if (go->name() == name) return go;
  return nullptr;
}

// Climbs the parent chain starting at the object itself, so the root counts as lying under itself
// and a hit on the canvas object would also belong to the overlay.
bool IsUnder(const engine::GameObject& go, const engine::GameObject& root) {
  for (const engine::Transform* t = &go.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// Build has to run before the other helpers, because they read the handles it stores in
// canvasObject_ and overlay_.
class ScenesDeveloperOverlay : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The minimum level is shared by the whole process, so it is saved here and put back in
    // TearDown. The tests write with Log::Info, and a stricter level left by other code would keep
    // their lines out of the viewer.
    previousLevel_ = engine::Log::MinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Info);
  }
  void TearDown() override {
    engine::Log::SetMinLevel(previousLevel_);
    ViewTest::TearDown();
  }

  /// The overlay on its own canvas, both parts shown.
  DeveloperOverlay& Build(bool show = true) {
    canvasObject_ = &BuildDeveloperCanvas().gameObject();
    overlay_ = BuildDeveloperOverlay(canvasObject_->transform());
    // Both parts are built hidden. Activating the reporter also fills the log text once, which
    // starts the wait for the next refresh that the refresh test relies on.
    if (show) {
      overlay_.reporterObject->SetActive(true);
      overlay_.fpsDisplayObject->SetActive(true);
    }
    return overlay_;
  }
  engine::GameObject& Part(const char* path) {
    // The path is relative to the reporter object, so a nested part needs its parents named, as in
    // "LogPanel/Close".
    engine::Transform* t = overlay_.reporterObject->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  engine::GameObject& Panel() { return Part("LogPanel"); }
  static engine::ui::RectTransform& RectOf(engine::GameObject& go) {
    // The cast is unchecked, so only objects laid out with a RectTransform may be passed in.
    return static_cast<engine::ui::RectTransform&>(go.transform());
  }
  /// Whether the topmost raycast target at `screen` belongs to the developer canvas.
  bool OverlayTakesTap(glm::vec2 screen) const {
    const auto hit = engine::ui::EventSystem::Raycast(screen);
    // False covers both a tap that hits nothing and one that lands on some other canvas; either
    // way the overlay has not taken it.
    return hit.gameObject.Get() && IsUnder(*hit.gameObject.Get(), *canvasObject_.Get());
  }
  // Press and release are each followed by a frame, so they are handled one after the other and
  // the effect of the click is in place when this returns.
  void Tap(glm::vec2 at) {
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
  const std::string& LogText() const { return overlay_.logText->text(); }

  engine::Handle<engine::GameObject> canvasObject_;
  DeveloperOverlay overlay_;
  engine::LogCapture quiet_;  // keeps the test's own lines off stderr; they still reach the log
  engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

TEST_F(ScenesDeveloperOverlay, BothPartsStartHiddenAndDrawAboveTheLoadingViews) {
  {
    // The inner scope closes the batch before the overlay is built.
    engine::Engine::ActivationBatch batch;
    BuildGlobalUi(engine::SceneManager::Instance().GetActiveScene());
  }
  Build(false);
  EXPECT_FALSE(overlay_.reporterObject->activeSelf()) << "only the profile may show the log viewer";
  EXPECT_FALSE(overlay_.fpsDisplayObject->activeSelf()) << "only the profile may show the frame rate";
  auto* canvas = canvasObject_->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_GT(canvas->sortingOrder(), 100) << "the global canvas sorts at 100";

  overlay_.reporterObject->SetActive(true);
  overlay_.fpsDisplayObject->SetActive(true);
  Frames(2);  // the main loading view shows on the interface manager's first frame
  const auto texts = DrawnTexts();
  // Gives the index of a text in draw order, or the size of the list when it is missing. The
  // ASSERT_LT checks must therefore come first: with 12 texts drawn, a missing "LOG" would give 12
  // and pass as drawn above the title.
  const auto at = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) - texts.begin(); };
  ASSERT_LT(at("Tovrenvale"), static_cast<long>(texts.size())) << "the loading view should be drawn";
  ASSERT_LT(at("FPS --"), static_cast<long>(texts.size())) << "the frame-rate text should be drawn";
  ASSERT_LT(at("LOG"), static_cast<long>(texts.size())) << "the log toggle should be drawn";
  EXPECT_GT(at("FPS --"), at("Tovrenvale")) << "the overlay must draw after (above) the loading view";
  EXPECT_GT(at("LOG"), at("Tovrenvale"));
}

TEST_F(ScenesDeveloperOverlay, TheLogTextKeepsTheNewestLinesOldestFirst) {
  Build();
  for (int i = 0; i < 150; ++i) engine::Log::Info("overlay line " + std::to_string(i));
  Frames(20);
  const std::string& text = LogText();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("overlay line 50\n", 0), 0u)
      << "the first of the newest 100 lines should lead: " << text.substr(0, 40);
  // The expected ending is 16 characters long. No newline follows the last line, which is why 100
  // lines hold 99 newlines in the check below.
  EXPECT_TRUE(text.size() >= 16 && text.compare(text.size() - 16, 16, "overlay line 149") == 0)
      << "the newest line should be last";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kLogViewerMaxLines - 1);
}

TEST_F(ScenesDeveloperOverlay, TheLogTextRefreshesAFewTimesASecondAndOnlyAfterNewLines) {
  Build();
  Frames(1);
  engine::Log::Info("first marker");
  Frames(1);
  EXPECT_EQ(LogText().find("first marker"), std::string::npos)
      << "a line right after the refresh at activation waits for the next refresh slot";
  // Together with the frame above this makes 17 frames, about 0.28 seconds, just past the
  // quarter-second refresh interval.
  Frames(16);
  EXPECT_NE(LogText().find("first marker"), std::string::npos) << "a new line should show within a quarter second";

  // A line every frame for one second: the text may change only a few times.
  std::set<std::string> seen{LogText()};
  // Each message differs, so each refresh gives a new text and the set size counts them. Four
  // refreshes plus the starting text make five; the bounds of 4 and 6 allow for where the second
  // falls against the refresh slots.
  for (int frame = 0; frame < 60; ++frame) {
    engine::Log::Info("busy " + std::to_string(frame));
    Frames(1);
    seen.insert(LogText());
  }
  EXPECT_GE(seen.size(), 4u) << "the text should keep up with a busy log";
  EXPECT_LE(seen.size(), 6u) << "at most about four refreshes a second";

  // Hidden, the panel does no work; shown again, it catches up at once.
  Panel().SetActive(false);
  engine::Log::Info("while hidden");
  // Half a second would cover about two refreshes if the panel were still working while hidden.
  Frames(30);
  EXPECT_EQ(LogText().find("while hidden"), std::string::npos);
  Panel().SetActive(true);
  // No frame has run since the panel was activated, so the refresh must happen within the
  // activation itself.
  EXPECT_NE(LogText().find("while hidden"), std::string::npos) << "showing the panel should refresh it";
}

TEST_F(ScenesDeveloperOverlay, TapsPassThroughExceptOnTheTogglePanelAndClose) {
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  Build();
  Frames(1);
  const glm::vec2 centre(360, 640);
  EXPECT_FALSE(OverlayTakesTap(centre)) << "the middle of the screen must stay free for the game";
  EXPECT_FALSE(OverlayTakesTap(ScreenCentre(RectOf(*overlay_.fpsDisplayObject.Get()))))
      << "the frame-rate display must never catch taps";
  EXPECT_TRUE(OverlayTakesTap(ScreenCentre(RectOf(Panel())))) << "the panel is the scroll area";

  Tap(ScreenCentre(RectOf(Part("LogPanel/Close"))));
  EXPECT_FALSE(Panel().activeSelf()) << "X should hide the panel";
  // The hidden panel still has its rectangle, so this probes the same spot that caught taps while
  // the panel was shown.
  EXPECT_FALSE(OverlayTakesTap(ScreenCentre(RectOf(Panel())))) << "a hidden panel lets taps through";
  const glm::vec2 toggle = ScreenCentre(RectOf(Part("LogToggle")));
  EXPECT_TRUE(OverlayTakesTap(toggle));
  // The panel was closed with X, not with this button, so the first tap opens it only if the
  // toggle goes by the panel's real state. The second tap covers the other direction.
  Tap(toggle);
  EXPECT_TRUE(Panel().activeSelf()) << "LOG should bring the panel back";
  Tap(toggle);
  EXPECT_FALSE(Panel().activeSelf()) << "LOG should switch the panel";
}

TEST_F(ScenesDeveloperOverlay, DraggingThePanelScrollsBackThroughOlderLines) {
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  Build();
  for (int i = 0; i < 120; ++i) engine::Log::Info("scroll line " + std::to_string(i));
  Frames(20);
  auto* scroll = Panel().GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The position is normalised: 0 is the bottom of the content and 1 the top, so scrolling back to
  // older lines raises it.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f) << "the newest lines (the bottom) show first";
  const glm::vec2 start = ScreenCentre(RectOf(Panel()));
  engine::Input::SimulateMouseDown(start);
  Frames(1);
  // Screen y grows upwards, so subtracting moves the pointer down. Ten steps of 20 end at 200, the
  // same point where the button is released, so the release adds no extra movement.
  for (int step = 1; step <= 10; ++step) {
    engine::Input::SimulateMouseMove(start - glm::vec2(0, 20.0f * step));
    Frames(1);
  }
  engine::Input::SimulateMouseUp(start - glm::vec2(0, 200));
  Frames(30);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.05f) << "dragging down should reveal older lines above";
}

TEST_F(ScenesDeveloperOverlay, TheFrameRateIsAveragedOverHalfASecondAndColouredByHowSmooth) {
  struct Case {
    double dt;
    const char* text;
    engine::Color color;
  };
  const Case cases[] = {{1.0 / 60.0, "FPS 60.0", {0.45f, 0.95f, 0.45f}},
                        {1.0 / 40.0, "FPS 40.0", {1.0f, 0.80f, 0.30f}},
                        {1.0 / 20.0, "FPS 20.0", {1.0f, 0.40f, 0.35f}}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Restart the average so the earlier case's frames do not count.
    overlay_.fpsDisplayObject->SetActive(false);
    overlay_.fpsDisplayObject->SetActive(true);
    EXPECT_EQ(overlay_.fpsText->text(), "FPS --");
    // Runs half a second of frames plus one, so that the averaging window has closed: 31 frames at
    // 60 per second, 21 at 40 and 11 at 20.
    Frames(static_cast<int>(0.5 / c.dt) + 1, c.dt);
    EXPECT_EQ(overlay_.fpsText->text(), c.text);
    // Red and green are enough to tell the cases apart: amber and red share a red value of 1.0,
    // but their greens are 0.80 and 0.40.
    EXPECT_FLOAT_EQ(overlay_.fpsText->color().r, c.color.r);
    EXPECT_FLOAT_EQ(overlay_.fpsText->color().g, c.color.g);
  }
}

/// The whole loading scene: the profile of the build decides.
class ScenesDeveloperOverlayInGame : public testing::GameTest {
 protected:
  void TearDown() override {
    // The game is torn down before the level is restored, so no level set during its run or
    // shutdown carries over into later tests.
    GameTest::TearDown();
    engine::Log::SetMinLevel(previousLevel_);
  }
  // Read while the fixture is constructed, which is before SetUp and before the game starts.
  engine::LogLevel previousLevel_ = engine::Log::MinLevel();
};

TEST_F(ScenesDeveloperOverlayInGame, TheShippedProductionBuildHidesBothAndADevelopmentBuildShowsThem) {
  for (const char* build : {"", "DEVELOPMENT", "PRODUCTION"}) {
    const bool development = std::string(build) == "DEVELOPMENT";
    SCOPED_TRACE(*build ? build : "shipped build settings");
    // The override has to be registered before StartGame so that the starting game finds it. A
    // case without a profile name registers nothing and runs on the settings in the assets.
    if (*build)
      engine::Resources::RegisterJson("Settings/MainBuildSettings", {{"currentBuildDevelopmentProfileType", build}});
    StartGame();
    ASSERT_TRUE(RunUntil([] { return DevProfileHandler::Instance() != nullptr; }, 5));
    EXPECT_EQ(DevProfileHandler::Instance()->IsProductionBuild(), !development);
    // The search must include inactive objects, because in a production build both parts exist but
    // stay hidden.
    engine::GameObject* reporter = FindAnyObject("DeveloperLogViewer");
    engine::GameObject* fps = FindAnyObject("FpsDisplay");
    ASSERT_NE(reporter, nullptr) << "the loading scene should build the log viewer";
    ASSERT_NE(fps, nullptr) << "the loading scene should build the frame-rate display";
    EXPECT_EQ(reporter->activeSelf(), development);
    EXPECT_EQ(fps->activeSelf(), development);
    // Removed within the loop so that neither the next case nor a later test inherits this
    // profile; stopping the game lets the next case start afresh.
    engine::Resources::UnregisterJson("Settings/MainBuildSettings");
    StopGame();
  }
}

}  // namespace
}  // namespace game
