// The mini-game scene's tutorials, played headless: the water-root introduction on a first visit
// to the water game and the free first premium chest in the mine.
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
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/progression/tutorials/TutorialScenarioFixture.h"
#include "tests/game/progression/tutorials/WaterRunPlayer.h"

namespace game::testing {
namespace {

// Plays the water game's introduction and the mine's free chest tutorial, each from a started town
// into the mini-game and on to the saved result. Both tests store this record before StartGame, so
// the two town tutorials count as completed and do not get in the way. They then wait for the
// town, open the mini-game through GameManager and move on only when a RunUntil condition holds.
// Waits that later steps depend on are assertions, since going on without the scene would
// dereference missing objects.
constexpr const char* kTownTutorialsDone =
    R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2}]})";

class MiniGameTutorialsScenario : public MiniGameTutorialScenario {
 protected:
  static TutorialChatView& Chat() { return *Overlay()->tutorialChatView.Get(); }
  // Text alone is not enough: the chat must also be active, so a line left in a hidden chat does
  // not count as shown.
  static bool ChatShows(const std::string& text) { return Chat().IsActive() && Chat().ChatText() == text; }
};

TEST_F(MiniGameTutorialsScenario, AFirstWaterVisitPausesOnTheJoystickHintThenLoopsUntilTheWaterIsThere) {
  engine::Prefs::SetString("TutorialPlayerData", kTownTutorialsDone);
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady, 30));
  EXPECT_FALSE(Tutorial::IsRunning) << "the town's tutorials are done";
  // The lesson asks for 20 water, so the storage must hold at least that much; 50 leaves room to
  // spare.
  InventoryManager::Instance()->SetWaterCapacity(50);

  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_TRUE(RunUntil(MiniGameReady, 30));
  ASSERT_TRUE(RunUntil([] { return StateOf(TutorialType::Water_Minigame_Intro) == TutorialState::Running; }, 3))
      << "the mini-game scene offers its tutorials once the game is up";
  EXPECT_FALSE(View<MiniGameMainPlayView>()->BackButton()->gameObject().activeSelf()) << "no way out mid-lesson";
  EXPECT_FALSE(View<RootGameView>()->PauseButton()->gameObject().activeSelf());

  // The greeting, tapped on.
  ASSERT_TRUE(RunUntil(WaitsForATap, 5));
  TapShownHighlighter();

  // The joystick hint: the run is set up and paused, the hand sways over the stick's place.
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  ASSERT_TRUE(RunUntil([scene] { return scene->IsPaused(); }, 5)) << "the game waits on the hint";
  auto* game = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
  EXPECT_FALSE(View<MiniGameMainPlayView>()->IsActive()) << "the start screen made way for the run";
  EXPECT_TRUE(View<JoyStickView>()->IsActive());
  EXPECT_FALSE(Overlay()->IsUIBlockerOn()) << "the stick must take the press";
  Frames(40);
  EXPECT_TRUE(Overlay()->IsIndicationAnimationPlaying(TutorialIndicationAnimationType::JoyStick_Hand_Animation));
  ASSERT_TRUE(Chat().IsActive());
  for (const auto& area : Overlay()->PointedAreas()) {
    // Corner 2 gives the chat's top edge and corner 0 its bottom. For an area from y 200 to 500, a
    // chat ending at 200 or starting at 500 passes, while one from 450 to 600 fails. Only height
    // is compared, so a chat beside the area at the same height fails too.
    const auto corners = static_cast<engine::ui::RectTransform&>(Chat().ViewObject->transform()).GetWorldCorners();
    EXPECT_TRUE(corners[2].y <= area.yMin() || corners[0].y >= area.yMax()) << "the chat keeps clear of the hint";
  }
  // The comparison after thirty frames is exact, with no tolerance: while paused, the hose may not
  // move by even a tiny step.
  const glm::vec3 before = game->WaterHoseObject()->transform().position();
  Frames(30);
  EXPECT_EQ(game->WaterHoseObject()->transform().position(), before) << "paused: the hose stays put";

  // The press on the stick ends the hint and the run goes on.
  FloatingJoystick* stick = View<JoyStickView>()->FloatingJoystickControl();
  const glm::vec2 press = ScreenCentreOf(*stick->background.Get());
  engine::Input::SimulateMouseDown(press);
  // The button stays down over two frames, so the press is processed as a state of its own before
  // the release arrives.
  Frames(2);
  engine::Input::SimulateMouseUp(press);
  EXPECT_FALSE(scene->IsPaused());
  EXPECT_FALSE(Overlay()->IsIndicationAnimationPlaying(TutorialIndicationAnimationType::JoyStick_Hand_Animation));

  // A run left to itself ends short of the water: the retry line counts what is there.
  ASSERT_TRUE(RunUntil([] { return WaitsForATap(); }, 60)) << "the first run ends with the retry line";
  const int water = InventoryManager::Instance()->GetInventoryItemAmount(2);
  // The retry line belongs to a run that falls short, so with 20 or more the text check below
  // would have no meaning.
  ASSERT_LT(water, 20);
  // Built from the amount just read: with 7 in store the chat must say (7/20). The apostrophe is
  // the curly U+2019, and a straight one would not match.
  EXPECT_TRUE(ChatShows("You still need a bit more water (" + std::to_string(water) +
                        "/20) to build the restaurant. Let\u2019s go!"))
      << Chat().ChatText();

  // Tap on: the game starts again; steered runs bring the water in, and the lesson ends.
  WaterRunPlayer player(*game, *stick);
  // Each round taps away the line left by the run before, then steers a new run. Eight rounds are
  // the limit, so a lesson that never completes ends in the failed assertions below and not in an
  // endless loop.
  for (int run = 0; run < 8 && StateOf(TutorialType::Water_Minigame_Intro) != TutorialState::Completed; ++run) {
    if (WaitsForATap()) TapShownHighlighter();
    // The predicate does the playing as well as the checking: whenever it is evaluated it
    // dismisses a full-storage popup and steers. The result is ignored on purpose, as a run that
    // reaches the limit merely ends this round.
    RunUntil(
        [&] {
          // A full storage shows its popup; the player carries on.
          if (auto* full = View<NotEnoughCapacityView>(); full->IsActive() && !full->IsAnimationInProgress())
            full->OnContinueClick();
          player.Steer();
          return WaitsForATap() || StateOf(TutorialType::Water_Minigame_Intro) == TutorialState::Completed;
        },
        60, 1.0 / 30.0);
    // Steering ends here, before the next round taps the highlighter, so a held stick does not mix
    // with that tap.
    player.Release();
  }
  EXPECT_GE(InventoryManager::Instance()->GetInventoryItemAmount(2), 20);
  ASSERT_EQ(StateOf(TutorialType::Water_Minigame_Intro), TutorialState::Completed);
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_TRUE(View<MiniGameMainPlayView>()->BackButton()->gameObject().activeSelf()) << "the way home is back";
  // Looks for this one entry and not for the whole record, so other saved tutorials and their
  // order do not matter.
  EXPECT_NE(engine::Prefs::GetString("TutorialPlayerData").find(R"({"tutorialType":4,"tutorialState":2})"),
            std::string::npos);
}

TEST_F(MiniGameTutorialsScenario, TheFirstPremiumChestInTheMineOpensFreeWithAChatLine) {
  engine::Prefs::SetString("TutorialPlayerData", kTownTutorialsDone);
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady, 30));
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  // The order of the conditions matters: the area manager is tested for null before it is asked
  // about movement, and the mine counts as ready only once its areas stand still.
  ASSERT_TRUE(RunUntil(
      [] { return MiniGameReady() && MineAreaManager::Instance() && !MineAreaManager::Instance()->IsAllAreaMoving(); },
      30));
  Frames(60);
  EXPECT_FALSE(Tutorial::IsRunning) << "the chest tutorial waits for a chest";

  MineChestItem* chest = nullptr;
  // Items without a cell are passed over, because the cell is dereferenced below. The first one
  // that has a cell will do.
  for (MineChestItem* item : engine::FindObjectsOfType<MineChestItem>())
    if (item->Cell()) {
      chest = item;
      break;
    }
  ASSERT_NE(chest, nullptr) << "the first areas hold a premium chest";
  // Dug down to it: its cell is uncovered and its material gone.
  MineBaseCell& cell = *chest->Cell();
  // Stands in for the digging by setting the cell's state directly: not blocked, not locked by a
  // tutorial, and no blocks left to remove. The blocker is optional, hence the null test.
  cell.SetIsBlock(false);
  cell.tutorialLock = false;
  if (cell.mineCellBlocker) cell.mineCellBlocker->currentBlockCount = 0;
  const float gemsBefore = DataManager::Instance()->GetCurrency(2)->Value();
  // The chest may be gone once it has been opened. The handle then gives null, where the raw
  // pointer would dangle, so the later check accepts either a vanished chest or one marked open.
  const engine::Handle<MineChestItem> chestHandle(chest);
  chest->OnItemClicked();

  MineOpenChestPopUP* popup = View<MineOpenChestPopUP>();
  // The view can be fetched while it is still hidden, so the pointer says nothing about the popup
  // being shown; its active state does.
  ASSERT_TRUE(RunUntil([popup] { return popup->IsActive(); }, 5)) << "the chest popup shows";
  ASSERT_TRUE(RunUntil(WaitsForATap, 5)) << "the chest tutorial points at the popup";
  EXPECT_EQ(StateOf(TutorialType::Free_Mini_Game_Chest), TutorialState::Running);
  EXPECT_TRUE(popup->freeButton->gameObject().activeSelf()) << "the paid open gave way to the free one";
  EXPECT_FALSE(popup->gemButton->gameObject().activeSelf());
  EXPECT_TRUE(ChatShows("A treasure chest! Chests cost gems to open, but your first one is on me: tap Open free."));
  TapShownHighlighter();

  ASSERT_TRUE(RunUntil([] { return StateOf(TutorialType::Free_Mini_Game_Chest) == TutorialState::Completed; }, 5));
  EXPECT_TRUE(!chestHandle.Get() || chestHandle->isOpen) << "the chest opened";
  // At least as many, not exactly as many: gems gained on the way do not fail the test, a charge
  // does.
  EXPECT_GE(DataManager::Instance()->GetCurrency(2)->Value(), gemsBefore) << "no gems were taken";
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_NE(engine::Prefs::GetString("TutorialPlayerData").find(R"({"tutorialType":8,"tutorialState":2})"),
            std::string::npos);
}

}  // namespace
}  // namespace game::testing
