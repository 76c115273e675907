// A fresh game followed through its forced tutorials with taps on the overlay, as a player would.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {

class TutorialScenario : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
  }
  void TearDown() override {
    GameTest::TearDown();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
  }

  static TutorialElementHandler* Overlay() { return TutorialElementHandler::Instance(); }
  /// The highlighter a step shows now, or null.
  static TutorialHighlighterData* ShownHighlighter() {
    TutorialElementHandler* overlay = Overlay();
    if (!overlay) return nullptr;
    for (auto& data : overlay->highlighterDatas)
      if (auto* main = data.mainRectTransform.Get(); main && main->gameObject().activeInHierarchy()) return &data;
    return nullptr;
  }
  static bool WaitsForATap() { return ShownHighlighter() && Overlay()->HasHighlighterTapAction(); }
  static glm::vec2 ScreenCentreOf(engine::ui::RectTransform& rect) {
    engine::ui::UpdateCanvases();
    const auto c = rect.GetWorldCorners();
    return glm::vec2((c[0] + c[2]) * 0.5f);
  }
  void Tap(glm::vec2 at) {
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
  static TutorialState StateOf(TutorialType kind) {
    TutorialManager* manager = TutorialManager::Instance();
    return manager ? manager->GetTutorialState(kind) : TutorialState::NotComplete;
  }
  static BuildingSlot* Slot(int id) {
    TovrenLoader* loader = TovrenLoader::Instance();
    Tovren* town = loader ? loader->GetTovren() : nullptr;
    return town ? town->GetBuildingSlotOfId(id) : nullptr;
  }
  /// Taps whatever the running tutorial points at until `done`; a claim popup that opens on the way
  /// is claimed as the player would. Returns the taps made.
  /// Claim popups tapped on the way.
  int claims = 0;
  template <class Done>
  int FollowTheTutorial(Done done, int maxTaps) {
    int taps = 0;
    while (taps < maxTaps) {
      const bool ready = RunUntil([&] { return done() || WaitsForATap() || ClaimPopupOpen(); }, 10);
      if (!ready || done()) break;
      EXPECT_FALSE(ClaimPopupOpen() && WaitsForATap()) << "a tutorial step points past the open claim popup";
      if (ClaimPopupOpen() && !WaitsForATap()) {
        // The popup is on top and takes the tap on its own button.
        auto* claim = MainSceneUIManager::Instance()->GetView<MissionClaimView>();
        engine::Transform* button = nullptr;
        for (auto* b : claim->gameObject().GetComponentsInChildren<engine::ui::Button>())
          if (b->gameObject().name() == "ClaimButton") button = &b->transform();
        EXPECT_NE(button, nullptr);
        if (button) Tap(ScreenCentreOf(static_cast<engine::ui::RectTransform&>(*button)));
        ++claims;
        Frames(30);
        continue;
      }
      TutorialHighlighterData* shown = ShownHighlighter();
      ExpectChatClearOf(*shown);
      Tap(ScreenCentreOf(static_cast<engine::ui::RectTransform&>(shown->highLighterButton->transform())));
      ++taps;
    }
    return taps;
  }
  /// Taps the button of the highlighter shown now.
  void TapShownHighlighter() {
    TutorialHighlighterData* shown = ShownHighlighter();
    ASSERT_NE(shown, nullptr);
    Tap(ScreenCentreOf(static_cast<engine::ui::RectTransform&>(shown->highLighterButton->transform())));
  }
  /// The chat, when up, leaves the highlighted element (other than the full-screen catcher) in view.
  void ExpectChatClearOf(TutorialHighlighterData& shown) {
    TutorialChatView* chat = Overlay()->tutorialChatView.Get();
    if (shown.tutorialHighliterType == TutorialHighliterType::FullScreenHighlighter || !chat || !chat->IsActive())
      return;
    Frames(1);  // the chat settles after the hand and the highlighter are placed
    engine::ui::UpdateCanvases();
    const auto panel = static_cast<engine::ui::RectTransform&>(chat->ViewObject->transform()).GetWorldCorners();
    const auto target = static_cast<engine::ui::RectTransform&>(shown.highLighterButton->transform()).GetWorldCorners();
    const bool apart = panel[2].x <= target[0].x || target[2].x <= panel[0].x || panel[2].y <= target[0].y ||
                       target[2].y <= panel[0].y;
    EXPECT_TRUE(apart) << "the chat \"" << chat->ChatText() << "\" covers the element the step points at";
  }
  static bool ClaimPopupOpen() {
    MainSceneUIManager* ui = MainSceneUIManager::Instance();
    MissionClaimView* claim = ui ? ui->GetView<MissionClaimView>() : nullptr;
    return claim && claim->IsActive() && claim->CanHide();
  }
};

/// A tutorial scenario that visits the mini-game scene: it resets the 2D world's settings and the
/// water-root game's static event after each test.
class MiniGameTutorialScenario : public TutorialScenario {
 protected:
  void TearDown() override {
    TutorialScenario::TearDown();
    engine::Physics2D::ResetSettings();
    RootMiniGameManager::onRootMiniGameOver.Clear();
  }
  /// A view of the mini-game scene's interface, or null while that scene is not loaded.
  template <class V>
  static V* View() {
    MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
};

}  // namespace game::testing
