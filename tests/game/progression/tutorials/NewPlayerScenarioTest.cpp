// A new player from the first start through every forced tutorial, in the town, the mine and the
// water-root game, tapping only what the tutorials and popups put in front of them.
#include <string>

#include "engine/core/Find.h"
#include "engine/physics2d/Physics2D.h"

#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/FloatingJoystick.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineCellBlocker.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/progression/tutorials/TutorialScenarioFixture.h"
#include "tests/game/progression/tutorials/WaterRunPlayer.h"

namespace game::testing {
namespace {

class NewPlayerScenario : public MiniGameTutorialScenario {
 protected:
  static bool Done(TutorialType kind) { return StateOf(kind) == TutorialState::Completed; }
  static bool JoystickHintUp() {
    return Overlay() &&
           Overlay()->IsIndicationAnimationPlaying(TutorialIndicationAnimationType::JoyStick_Hand_Animation);
  }
};

TEST_F(NewPlayerScenario, FromTheFirstStartThroughEveryForcedTutorialWithoutADeadEnd) {
  StartGame();

  // The town: the welcome, then the first upgrade, which ends by pressing Play at the land-deed office.
  ASSERT_TRUE(RunUntil([] { return Tutorial::IsRunning; }, 30)) << "the welcome starts on the first start";
  FollowTheTutorial([] { return Done(TutorialType::Welcome_Intro); }, 12);
  ASSERT_TRUE(Done(TutorialType::Welcome_Intro)) << "stuck in the welcome";
  FollowTheTutorial([] { return Done(TutorialType::House_Upgrade); }, 14);
  ASSERT_TRUE(Done(TutorialType::House_Upgrade)) << "stuck in the first upgrade";
  EXPECT_EQ(claims, 2) << "both missions were claimed on the way";

  // The mine: the first premium chest opens free.
  ASSERT_TRUE(RunUntil(
      [] { return MiniGameReady() && MineAreaManager::Instance() && !MineAreaManager::Instance()->IsAllAreaMoving(); },
      30))
      << "the upgrade tutorial's Play leads into the mine";
  Frames(60);
  EXPECT_FALSE(Tutorial::IsRunning);
  MineChestItem* chest = nullptr;
  for (MineChestItem* item : engine::FindObjectsOfType<MineChestItem>())
    if (item->Cell()) {
      chest = item;
      break;
    }
  ASSERT_NE(chest, nullptr);
  // Dug down to it (the digging itself is the mine's own scenario).
  MineBaseCell& cell = *chest->Cell();
  cell.SetIsBlock(false);
  cell.tutorialLock = false;
  if (cell.mineCellBlocker) cell.mineCellBlocker->currentBlockCount = 0;
  chest->OnItemClicked();
  ASSERT_TRUE(RunUntil(WaitsForATap, 5)) << "the chest tutorial points at the free open";
  TapShownHighlighter();
  ASSERT_TRUE(RunUntil([] { return Done(TutorialType::Free_Mini_Game_Chest); }, 5)) << "stuck at the chest";
  EXPECT_FALSE(Tutorial::IsRunning);

  // Home, then to the water roots with the reservoir's first tank.
  View<MineMainView>()->OnButtonClick_GoBack();
  ASSERT_TRUE(RunUntil(TownReady, 30));
  // Back in town, the task list is shown and its first Go pressed.
  ASSERT_TRUE(RunUntil([] { return StateOf(TutorialType::Missions_View) == TutorialState::Running; }, 5))
      << "the task-list tutorial follows the mine";
  FollowTheTutorial([] { return Done(TutorialType::Missions_View); }, 6);
  ASSERT_TRUE(Done(TutorialType::Missions_View)) << "stuck in the task list";
  // The task's Go may lead into a mini-game; the player comes home from it.
  Frames(30);
  ASSERT_TRUE(RunUntil([] { return TownReady() || MiniGameReady(); }, 30));
  if (MiniGameReady()) {
    MiniGameplaySceneManager::Instance()->QuitMiniGame();
    ASSERT_TRUE(RunUntil(TownReady, 30));
  }
  Frames(60);
  EXPECT_FALSE(Tutorial::IsRunning) << "no town tutorial is left to run";
  InventoryManager::Instance()->SetWaterCapacity(50);
  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_TRUE(RunUntil(MiniGameReady, 30));

  // The water-root introduction: greeting, the joystick hint, runs until the water is in, closing line.
  auto* game = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
  FloatingJoystick* stick = View<JoyStickView>()->FloatingJoystickControl();
  WaterRunPlayer player(*game, *stick);
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  for (int i = 0; i < 40 && !Done(TutorialType::Water_Minigame_Intro); ++i) {
    RunUntil(
        [&] {
          if (!MiniGameReady()) return true;
          if (auto* full = View<NotEnoughCapacityView>(); full->IsActive() && !full->IsAnimationInProgress())
            full->OnContinueClick();
          player.Steer();
          return WaitsForATap() || JoystickHintUp() || Done(TutorialType::Water_Minigame_Intro);
        },
        60, 1.0 / 30.0);
    player.Release();
    ASSERT_TRUE(MiniGameReady()) << "the water-root game was left mid-lesson";
    if (Done(TutorialType::Water_Minigame_Intro)) break;
    if (JoystickHintUp()) {
      EXPECT_TRUE(scene->IsPaused()) << "the game waits on the hint";
      // The hint waits for a press on the stick.
      const glm::vec2 press = ScreenCentreOf(*stick->background.Get());
      engine::Input::SimulateMouseDown(press);
      Frames(2);
      engine::Input::SimulateMouseUp(press);
      continue;
    }
    if (WaitsForATap()) TapShownHighlighter();
  }
  ASSERT_TRUE(Done(TutorialType::Water_Minigame_Intro)) << "stuck in the water-root introduction";
  EXPECT_FALSE(Tutorial::IsRunning);
  View<MiniGameMainPlayView>()->OnButtonClick_GoBack();
  ASSERT_TRUE(RunUntil(TownReady, 30)) << "the way home is open again";

  const std::string record = engine::Prefs::GetString("TutorialPlayerData");
  for (int kind : {1, 2, 4, 7, 8})
    EXPECT_NE(record.find("{\"tutorialType\":" + std::to_string(kind) + ",\"tutorialState\":2}"), std::string::npos)
        << "kind " << kind << " in " << record;
  EXPECT_EQ(record.find("\"tutorialState\":1"), std::string::npos) << "nothing is left running: " << record;
}

}  // namespace
}  // namespace game::testing
