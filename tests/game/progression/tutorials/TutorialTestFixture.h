// Fixture for tutorial tests: a fresh engine with the interface, an in-memory store, the tutorial
// manager and the overlay the town scene builds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/progression/tutorials/BaseTutorialCondition.h"
#include "game/progression/tutorials/BaseTutorialStep.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/scenes/TownTutorials.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game::testing {

/// A step that records its start and ends only when the test says so.
class RecordingStep : public BaseTutorialStep {
 public:
  int starts = 0;
  int ends = 0;
  void OnStartStep1() override {
    BaseTutorialStep::OnStartStep1();
    ++starts;
  }
  void EndStep() override {
    ++ends;
    BaseTutorialStep::EndStep();
  }
};

/// A condition whose answer the test sets.
class FixedCondition : public BaseTutorialCondition {
 public:
  bool answer = true;
  int asked = 0;
  bool IsTutorialConditionPassed() override {
    ++asked;
    return answer;
  }
};

class TutorialTest : public ViewTest {
 protected:
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    ViewTest::SetUp();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
    TutorialManager::onTutorialComplete.Clear();
  }
  void TearDown() override {
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
    TutorialManager::onTutorialComplete.Clear();
    ViewTest::TearDown();
    PlayerPrefbsHelper::ResetForTesting();
  }

  /// The manager (active at once, so it reads the stored record now).
  TutorialManager& MakeManager() {
    engine::GameObject& go = engine::GameObject::Create("TutorialManager");
    return go.AddComponent<TutorialManager>();
  }
  /// The town's overlay, awake.
  TutorialElementHandler& MakeOverlay() {
    std::vector<engine::Handle<ManagerInstanceLoader>> order;
    TutorialElementHandler& overlay = BuildTutorialOverlay(order);
    overlay.gameObject().SetActive(true);
    return overlay;
  }
  /// A tutorial of `kind` with `steps` recording steps (each on its own child object).
  Tutorial& MakeTutorial(TutorialType kind, int steps, TutorialPlayType play = TutorialPlayType::Auto,
                         TutorialPlayRepeatConditionType repeat = TutorialPlayRepeatConditionType::SINGLE_TIME) {
    engine::GameObject& go = engine::GameObject::Create("Tutorial" + std::to_string(static_cast<int>(kind)));
    auto& tutorial = go.AddComponent<Tutorial>();
    tutorial._tutorialType = kind;
    tutorial.tutorialPlayType = play;
    tutorial._tutorialPlayRepeatConditionType = repeat;
    for (int i = 0; i < steps; ++i) {
      auto& step =
          engine::GameObject::Create("Step" + std::to_string(i), &go.transform()).AddComponent<RecordingStep>();
      tutorial._tutorialSteps.emplace_back(&step);
    }
    return tutorial;
  }
  static RecordingStep& StepOf(Tutorial& tutorial, int index) {
    return *static_cast<RecordingStep*>(tutorial._tutorialSteps[static_cast<std::size_t>(index)].Get());
  }
  static std::string Record() { return engine::Prefs::GetString("TutorialPlayerData"); }
};

}  // namespace game::testing
