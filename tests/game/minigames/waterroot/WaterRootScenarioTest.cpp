// The whole game headless: from the running town into the water-root game, a steered run, and home again.
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/util/Random.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseObject.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/progression/tutorials/WaterRunPlayer.h"
#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

// Plays one visit to the hose mini-game from the town and back, checking that the water gathered
// stays within the storage capacity and is still there at home. A single test sets the capacity in
// the town, loads the mini-game, then hands the controls to a predicate that acts as the player on
// each call until the run is over or the storage is full. The inventory links the stages: the same
// item id is read before, during and after the run.
constexpr int kWater = 2;

class WaterRootScenario : public GameTest {
 protected:
  // The game-over event is static and the test adds a lambda that captures a local counter by
  // reference. Clearing the event here keeps a later test from calling into a stack frame that is
  // gone.
  void TearDown() override {
    GameTest::TearDown();
    engine::Physics2D::ResetSettings();
    RootMiniGameManager::onRootMiniGameOver.Clear();
  }
  // Dereferences the UI manager directly, so it may be called only once the mini-game scene is up.
  template <class V>
  static V* View() {
    return MiniGameplaySceneUIManager::Instance()->GetView<V>();
  }
};

TEST_F(WaterRootScenario, ARunFromTheTownCollectsWaterWithinTheCapacityAndTheWaterGoesHome) {
  Random::InitState(99);  // the band layout; a changed draw order changes the run, not the asserts
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady, 30)) << "the town never came up";
  InventoryManager& inventory = *InventoryManager::Instance();
  constexpr float kCapacity = 30.0f;
  // Has to be set before the run, since this figure bounds it: the popup branch expects exactly 30
  // held, and the closing checks at most 30.
  inventory.SetWaterCapacity(kCapacity);
  const int before = inventory.GetInventoryItemAmount(kWater);
  ASSERT_EQ(before, 0);

  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_TRUE(RunUntil(MiniGameReady, 30)) << "the water-root game never loaded";
  auto* manager = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
  ASSERT_NE(manager, nullptr);
  auto* play = View<MiniGameMainPlayView>();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(RunUntil([play] { return play->IsActive() && !play->IsAnimationInProgress(); }, 3));

  int overs = 0;
  // Subscribed before Play is pressed, so that even a run that ends at once is counted.
  RootMiniGameManager::onRootMiniGameOver.Add([&overs] { ++overs; });
  play->OnButtonClick_Play();
  FloatingJoystick* stick = View<JoyStickView>()->FloatingJoystickControl();
  ASSERT_NE(stick, nullptr);
  // The stick is tapped once and then only redirected, which this flag ensures. The second flag
  // records which way the run ended, because the two endings leave different screens to go home
  // from.
  bool held = false;
  bool leftFromPopup = false;
  // Steer to the nearest drop below, as a player following the trail would; 30 frames a second.
  // A full storage shows its popup, and the player leaves from it.
  const bool ended = RunUntil(
      [&] {
        // The order of the checks matters: a finished run wins over the popup, and the popup over
        // steering, so the stick is left alone while the popup is up. Returning false asks for
        // another frame.
        if (overs > 0) return true;
        auto* popup = View<NotEnoughCapacityView>();
        if (popup->IsActive()) {
          if (popup->IsAnimationInProgress()) return false;
          EXPECT_TRUE(MiniGameplaySceneManager::Instance()->IsPaused()) << "the popup pauses the run";
          EXPECT_EQ(inventory.GetInventoryItemAmount(kWater), static_cast<int>(kCapacity));
          popup->OnExitClick();
          leftFromPopup = true;
          return true;
        }
        WaterHoseObject* hose = manager->WaterHoseObject();
        if (!manager->IsPlaying() || hose->dead) return false;
        const glm::vec3 p = hose->transform().position();
        if (Water* target = WaterRunPlayer::NextDrop({p.x, p.y})) {
          const glm::vec3 at = target->transform().position();
          if (!held) {
            stick->onTapDown();
            held = true;
          }
          // Only the direction is passed on, not the distance: a drop 3 right and 4 below gives
          // (0.6, -0.8). With no drop found, the stick keeps its last direction.
          stick->onDirection(glm::normalize(glm::vec2(at.x - p.x, at.y - p.y)));
        }
        return false;
      },
      180, 1.0 / 30.0);
  ASSERT_TRUE(ended) << "the run never ended";

  const int collected = inventory.GetInventoryItemAmount(kWater);
  std::printf("water-root scenario: %d water collected of %g capacity\n", collected, kCapacity);
  EXPECT_GE(collected, 15) << "a first run should fill a good part of the starting capacity";
  EXPECT_LE(collected, static_cast<int>(kCapacity)) << "never above the capacity";
  EXPECT_EQ(inventory.LastCollectedItemId(), kWater);
  // The visit's count can equal the whole stock only because the stock was asserted to be 0 at the
  // start.
  EXPECT_EQ(inventory.LastCollectedItemCount(), collected) << "the visit's count is what reached the inventory";
  if (!leftFromPopup) {
    EXPECT_TRUE(View<MiniGameMainPlayView>()->IsActive()) << "the pre-run screen is back";
    View<MiniGameMainPlayView>()->OnButtonClick_GoBack();
  }
  ASSERT_TRUE(RunUntil(TownReady, 30)) << "the town never came back";
  // The instance is fetched anew after the scene change, so the count comes from the manager the
  // town now uses.
  EXPECT_EQ(InventoryManager::Instance()->GetInventoryItemAmount(kWater), collected);
  EXPECT_EQ(BaseMiniGameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game::testing
