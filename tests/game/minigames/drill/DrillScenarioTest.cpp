// The drill game played from a running town: enter, dig with the excavator, vacuum the pieces up
// for coal, and go back to the town with the coal in the inventory and the strip saved.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/util/Random.h"
#include "game/interface/views/ToastFX.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/DrillInputController.h"
#include "game/minigames/drill/DrillMiniGameDataSO.h"
#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/ExcavatorCollision.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineUpgradeView.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/Tile.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/drill/Vacuum.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeRewards.h"
#include "game/town/model/InventoryManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

// Plays the drill through the real scenes and simulated input. The static helpers look their
// objects up anew on each call, because the scene flow creates and destroys them; Hud and Machine
// may be used only once the drill has been entered.
class DrillScenario : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Templates::Clear();  // no stand-in game left over from another test
    // A fixed seed makes the game's random draws repeat, so a test meets the same conditions on
    // every run.
    Random::InitState(11);
  }
  void TearDown() override {
    engine::Templates::Clear();
    GameTest::TearDown();
  }

  // Returns with the drill in play and open to input. A failed ASSERT in here leaves only this
  // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void EnterDrillFromTown() {
    StartGame();
    // The transition must be over too, not just the town loaded, before the next scene change is
    // asked for.
    ASSERT_TRUE(RunUntil(
        [] {
          return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded() && SceneLoader::Instance() &&
                 !SceneLoader::Instance()->IsTransitionRunning();
        },
        40))
        << "the town never came up";
    GameManager::Instance()->PlayMiniGame(MiniGameType::ELECTRICITY_DRILL_MINI_GAME);
    ASSERT_TRUE(RunUntil(
        [] {
          // A loaded scene is not yet a running game, so the wait goes on until the play state is
          // Playing. The order of the checks matters: each instance is tested for null before it
          // is used, as this is polled while the scene is still being built.
          return MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
                 !SceneLoader::Instance()->IsTransitionRunning() && Manager() &&
                 Manager()->drillMiniGamePlayState.drillMiniGamePlayStateType == DrillMiniGamePlayStateType::Playing;
        },
        40))
        << "the drill game never started";
    Frames(60);  // the loading view's fade-out takes the taps meanwhile
  }
  // Gives null while no mini-game manager exists, which lets the waiting condition above call it
  // from the start.
  static MiningManager* Manager() {
    BaseMiniGameManager* base = BaseMiniGameManager::Instance();
    return base ? base->Convert<MiningManager>() : nullptr;
  }
  static MiningView* Hud() { return MiniGameplaySceneUIManager::Instance()->GetView<MiningView>(); }
  static engine::Transform& Machine() { return Manager()->MiningComponents()->MachineObject()->transform(); }
  // Item 4 is the coal that the vacuum pays out.
  static int Coal() { return InventoryManager::Instance()->GetInventoryItemAmount(4); }
  // Counts the broken flags in the strip's data and not the objects in the scene. The stored strip
  // is read back in the same structure, so the two counts can be compared.
  static int BrokenPieces() {
    int n = 0;
    for (const auto& row : TileManager::instance.Get()->tilesData.tiles)
      for (const auto& piece : row.debrisStates) n += piece.isBreaked ? 1 : 0;
    return n;
  }
  /// Holds a finger on the joystick area and drags it by `drag` pixels for `seconds`.
  void Steer(glm::vec2 drag, double seconds) {
    // The spot is a share of the screen size, so the finger lands on the same part of the layout
    // at any resolution.
    const glm::vec2 at{engine::Screen::width() * 0.4f, engine::Screen::height() * 0.25f};
    engine::Input::SimulateMouseMove(at);
    // A frame passes between moving, pressing and dragging so that the game sees separate events.
    // The drag has to begin from a press that is already registered at the starting spot.
    Frames(1);
    engine::Input::SimulateMouseDown(at);
    Frames(2);
    engine::Input::SimulateMouseMove(at + drag);
    // Seconds become frames at 60 a second, so 1.5 s holds the drag for 90 frames.
    Frames(static_cast<int>(seconds * 60));
    engine::Input::SimulateMouseUp(at + drag);
    // The release needs frames of its own to be processed before the caller looks at the result or
    // steers again.
    Frames(2);
  }
};

TEST_F(DrillScenario, DigVacuumAndReturnPaysThreeCoalAPieceIntoTheInventory) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  MiningManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  // The camera shows 6 units high and at least 6.792 across, following the machine up and down.
  engine::Camera* camera = MiniGameplaySceneManager::Instance()->SceneCamera();
  // The size depends on the screen's shape: the wider of the two demands wins, so it is compared
  // with the manager's own result for this aspect and not with a constant.
  EXPECT_NEAR(camera->orthographicSize(), manager->RequiredOrthographicSize(camera->aspect()), 1e-4f);
  CameraFollower* follower = MiniGameplaySceneManager::Instance()->CameraFollower();
  EXPECT_EQ(follower->target.Get(), &Machine());
  EXPECT_TRUE(follower->lockXAxis);
  ASSERT_NE(Hud(), nullptr);
  EXPECT_TRUE(Hud()->IsActive());
  EXPECT_TRUE(MiniGameplaySceneUIManager::Instance()->GetView<JoyStickView>()->IsActive());
  EXPECT_TRUE(manager->excavator.Get()->gameObject().activeSelf()) << "every run starts with the excavator";
  EXPECT_FALSE(manager->vacuum.Get()->gameObject().activeSelf());
  // The button of the head in use is disabled and the other one enabled, so a press always means a
  // switch.
  EXPECT_FALSE(Hud()->excavatorButton.Get()->interactable());
  EXPECT_TRUE(Hud()->vacuumButton.Get()->interactable());
  // The tally of collected items starts at zero for the run, which allows it to be compared with
  // the whole coal amount further down.
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemCount(), 0);
  ASSERT_TRUE(engine::Prefs::HasKey("DrillState")) << "the pose is written when the machine is made";

  // Dig: steer down while holding the finger, which also spins the head.
  const float startY = Machine().position().y;
  // The drag points straight down and lasts 4 s, or 240 frames.
  Steer({0.0f, -150.0f}, 4.0);
  EXPECT_LT(Machine().position().y, startY - 2.0f) << "the machine went down";
  // Kept for the comparison with the saved strip at the end of the run.
  const int broken = BrokenPieces();
  EXPECT_GT(broken, 0) << "the excavator broke dirt loose";

  // Vacuum: the piece pile is below; sweep over it with the mouth open.
  Hud()->vacuumButton.Get()->Press();
  EXPECT_TRUE(manager->vacuum.Get()->gameObject().activeSelf());
  EXPECT_FALSE(manager->excavator.Get()->gameObject().activeSelf());
  EXPECT_FALSE(Hud()->vacuumButton.Get()->interactable());
  // Even sweeps go left and odd ones right, each also drifting down by the same drag. The loop
  // ends with the first sweep that brings in coal, or after six sweeps of 1.5 s, so it does not
  // depend on where exactly the pieces came to rest.
  for (int sweep = 0; sweep < 6 && Coal() == 0; ++sweep) Steer({sweep % 2 ? 150.0f : -150.0f, -60.0f}, 1.5);
  const int coal = Coal();
  EXPECT_GT(coal, 0) << "sucked-in pieces pay coal";
  // Four pieces, for example, pay 12. A remainder would mean that some piece paid a different
  // amount.
  EXPECT_EQ(coal % 3, 0) << "three coal a piece";
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemId(), 4);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemCount(), coal);
  // A piece already sucked in that touches the mouth again pays nothing more.
  Cluster* collected = nullptr;
  // Any collected piece will do, so the last one found is kept. Empty handles are skipped, as a
  // cluster may be gone while its tile still lists it.
  for (const auto& t : TileManager::instance.Get()->activeTiles)
    for (const auto& c : t.Get()->clusters)
      if (c.Get() && c.Get()->isCollected) collected = c.Get();
  ASSERT_NE(collected, nullptr);
  auto* mouth = manager->vacuum.Get()->suctionTrigger.Get()->GetComponent<VacuumTrigger>();
  // The trigger handler is called directly with the piece's own collider, so the second touch
  // happens for certain and does not wait on the physics step.
  mouth->OnTriggerEnter2D(*collected->breakedCollider.Get());
  EXPECT_EQ(Coal(), coal);

  // Back to the town: the strip is saved, the HUD hides, the town loads with the coal.
  Hud()->backToSiteButton.Get()->Press();
  // The strip is read back before another frame runs, so the save must have been made by the
  // button press itself and not later in the scene change.
  auto stored = PlayerPersistantData::GetTilesData<TilesData>();
  ASSERT_TRUE(stored);
  int storedBroken = 0;
  for (const auto& row : stored->tiles)
    for (const auto& piece : row.debrisStates) storedBroken += piece.isBreaked ? 1 : 0;
  // The first count was taken before the vacuum sweeps, during which more pieces may have come
  // loose, so the saved number may be higher but not lower.
  EXPECT_GE(storedBroken, broken);
  // Waits for the town's scene, its loader and the end of the transition, since the inventory
  // check below is meant for a town that is fully back.
  ASSERT_TRUE(RunUntil(
      [] {
        return engine::SceneManager::Instance().GetSceneByName("MainScene") && MainSceneLoader::Instance() &&
               MainSceneLoader::Instance()->IsLoaded() && !SceneLoader::Instance()->IsTransitionRunning();
      },
      40))
      << "the town never came back";
  EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene"), nullptr);
  // The amount is compared across the scene change: nothing is lost on the way back and nothing is
  // paid a second time.
  EXPECT_EQ(Coal(), coal);
}

TEST_F(DrillScenario, SwitchingHeadsRestoresFullSpeedAndTheActiveButtonIgnoresPresses) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  MiningManager* manager = Manager();
  ExcavatorCollision* contacts = manager->excavator.Get()->excavatorCollision.Get();
  MovementController* mover = manager->machineMovementController.Get()->GetMovementController();
  // Contacts and slowdown are set by hand, as if the head were deep in dirt. Without a reset at
  // the switch, the 20 contacts and the 0.3 speed would still be there after the press.
  contacts->activeCollisions = 20;
  mover->SetSpeedMultiplier(0.3f);
  Hud()->vacuumButton.Get()->Press();
  EXPECT_EQ(contacts->activeCollisions, 0);
  EXPECT_FLOAT_EQ(mover->SpeedMultiplier(), 1.0f);
  EXPECT_EQ(Hud()->vacuumAnim.Get()->RecentCalls().back(), "Play(ButtonPressed)");
  EXPECT_EQ(Hud()->excavatorAnim.Get()->RecentCalls().back(), "Play(ButtonUp)");
  // The number of animator calls is remembered, so that a press which replayed the same animation
  // would show up as one call more.
  const auto calls = Hud()->vacuumAnim.Get()->RecentCalls().size();
  Hud()->vacuumButton.Get()->Press();  // not interactable now: nothing happens
  EXPECT_EQ(Hud()->vacuumAnim.Get()->RecentCalls().size(), calls);
  // The same check in the other direction, with fresh values, because the first switch has already
  // cleared the earlier ones.
  contacts->activeCollisions = 5;
  mover->SetSpeedMultiplier(0.5f);
  Hud()->excavatorButton.Get()->Press();
  EXPECT_EQ(contacts->activeCollisions, 0);
  EXPECT_FLOAT_EQ(mover->SpeedMultiplier(), 1.0f);
  EXPECT_TRUE(manager->excavator.Get()->gameObject().activeSelf());
  EXPECT_FALSE(manager->vacuum.Get()->gameObject().activeSelf());
}

TEST_F(DrillScenario, GainToastsFloatIndependentlyAndGoAfterOneSecond) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  MiningView* hud = Hud();
  // With a duration above a toast's one-second life, the test can tell that neither the second
  // toast's start nor the first one's end waits for this value.
  hud->toastDuration = 3.0f;  // longer than a toast lives
  hud->CreateToastMessage(3);
  Frames(30);
  hud->CreateToastMessage(6);
  std::vector<std::string> texts;
  for (auto* fx : hud->gameObject().GetComponentsInChildren<ToastFX>()) texts.push_back(fx->Message()->text());
  // Sorted because the order of the toasts among the children is not part of the rule.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+3", "+6"}));
  // The first toast is now 30 + 32 = 62 frames old, just over a second, and the second only 32.
  // Another 30 frames bring the second to 62 as well.
  Frames(32);
  EXPECT_EQ(hud->gameObject().GetComponentsInChildren<ToastFX>().size(), 1u) << "the first went 1 s after it appeared";
  Frames(30);
  EXPECT_TRUE(hud->gameObject().GetComponentsInChildren<ToastFX>().empty());
}

TEST_F(DrillScenario, TheRopeGlowTurnsTheUpgradeButtonGlowOnAndOffAndTheUpgradePopupOpens) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  MiningView* hud = Hud();
  hud->OnMaxLength(true);
  EXPECT_TRUE(hud->_buttonGlowObj.Get()->activeSelf());
  // Reporting the same state twice must leave the glow on: the call sets the state and does not
  // toggle it.
  hud->OnMaxLength(true);
  EXPECT_TRUE(hud->_buttonGlowObj.Get()->activeSelf());
  hud->OnMaxLength(false);
  EXPECT_FALSE(hud->_buttonGlowObj.Get()->activeSelf());

  // Digging straight down past the rope's length over-stretches it, which tells the HUD itself.
  const glm::vec2 at{engine::Screen::width() * 0.4f, engine::Screen::height() * 0.25f};
  // The gesture is written out here because Steer lifts the finger before it returns, while the
  // glow has to be checked with the finger still down.
  engine::Input::SimulateMouseMove(at);
  Frames(1);
  engine::Input::SimulateMouseDown(at);
  Frames(2);
  engine::Input::SimulateMouseMove(at + glm::vec2(0.0f, -150.0f));
  // Five seconds of steady pull, enough to run out the starting rope and stay pressed against its
  // end.
  Frames(300);
  EXPECT_TRUE(hud->_buttonGlowObj.Get()->activeSelf()) << "held against the rope's end, the upgrade button glows";
  engine::Input::SimulateMouseUp(at);
  // Two seconds for the rope to draw the machine back within its length, which is what ends the
  // glow.
  Frames(120);
  EXPECT_FALSE(hud->_buttonGlowObj.Get()->activeSelf())
      << "released, the rope pulls the machine back and the glow ends";

  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  hud->OnClickUpgradeButton();
  MachineUpgradeView* popup = ui->GetView<MachineUpgradeView>();
  ASSERT_NE(popup, nullptr);
  // The popup is given half a second to open, and the same again to close, before its state is
  // read.
  Frames(30);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(popup->componentUpgradeViews.size(), 3u);
  popup->OnClickCloseButton();
  Frames(30);
  EXPECT_FALSE(popup->IsActive());
}

TEST_F(DrillScenario, EnteringBreaksNothingOnTheSurface) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  // Two idle seconds give an overlap between the machine and the surface time to show up as broken
  // pieces.
  Frames(120);
  EXPECT_EQ(BrokenPieces(), 0) << "the machine starts clear of the surface clusters";
}

TEST_F(DrillScenario, TheHullStaysInsideTheStripAndLoosePiecesStayInsideTheWalls) {
  ASSERT_NO_FATAL_FAILURE(EnterDrillFromTown());
  const auto data = DrillMiniGameDataSO::LoadOrDefault();
  // The strip is centred on x 0, so half its width is the distance to either wall, and absolute
  // values cover both sides at once.
  const float inner = data->tileWidth / 2;  // the walls' inner faces
  // Loose pieces along both walls of the top rows.
  for (const auto& t : TileManager::instance.Get()->activeTiles)
    for (const auto& c : t.Get()->clusters)
      if (Cluster* cluster = c.Get(); cluster && std::abs(cluster->transform().position().x) > inner - 1.2f &&
                                      cluster->transform().position().y > -6.0f)
        cluster->Detach({0.0f, 0.0f});
  // Without a loose piece the last loop would have nothing to check and the test would pass
  // without proving anything.
  ASSERT_GT(BrokenPieces(), 0);
  engine::CircleCollider2D* hull =
      Manager()->MiningComponents()->MachineObject()->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(hull, nullptr);
  // The furthest the hull's circle reaches from the centre line: the distance of its centre plus
  // its radius. A centre at x -2 with radius 0.5 reaches 2.5, the same as one at x 2.
  auto hullReach = [&] { return std::abs(Machine().position().x + hull->offset().x) + hull->radius(); };
  float widest = 0.0f;
  // The fastest the data allows, into each wall and along it, up and down.
  for (int pass = 0; pass < 4; ++pass) {
    // Passes 0 and 2 push left, 1 and 3 push right, so each wall is met twice, the second time
    // after a full crossing.
    const float side = pass % 2 ? 1.0f : -1.0f;
    for (int f = 0; f < 150; ++f) {
      // Movement is fed straight to the controller, past the joystick, and again for each frame.
      // The first 75 frames press down along the wall and the other 75 back up.
      Manager()->machineMovementController.Get()->HandleMovement({side, f < 75 ? -0.6f : 0.6f});
      Frames(1);
      // The widest reach is taken after every frame, since a hull that dipped into a wall and was
      // pushed out again would look fine at the end.
      widest = std::max(widest, hullReach());
    }
  }
  EXPECT_LE(widest, inner + 1e-3f) << "the hull never reaches into a wall";
  for (const auto& t : TileManager::instance.Get()->activeTiles)
    for (const auto& c : t.Get()->clusters) {
      Cluster* cluster = c.Get();
      // Pieces still fixed in the dirt and those already sucked in are left out; the wall rule
      // concerns just the loose ones.
      if (!cluster || !cluster->isBreaked || cluster->isCollected) continue;
      EXPECT_LT(std::abs(cluster->transform().position().x), inner) << "a loose piece went through a wall";
    }
}

// Works on the configuration alone without entering the game, and ties the rope's upgrades to the
// strip's layout: changing lengths, tile height or tile count on one side can break the other.
TEST_F(DrillScenario, TheLongestRopeReachesTheStripsFirstShiftAndGoesOnGrowing) {
  const auto data = DrillMiniGameDataSO::LoadOrDefault();
  auto rope = BaseComponentConfig_SO::LoadAs<RopeConfig_SO>("MiniGame/Upgrades/RopeConfig");
  ASSERT_TRUE(rope && rope->UpgradeData());
  float longest = rope->defaultLength;
  // Levels count from 1 up to and including the total. Each reward is an addition and not a new
  // length, so a default of 5 with rewards of 1 and 2 would end at 8.
  for (int level = 1; level <= rope->UpgradeData()->GetTotalUpgradeCount(); ++level) {
    auto reward = std::dynamic_pointer_cast<RopeUpgradeReward>(rope->UpgradeData()->GetUpgradeReward(level));
    ASSERT_NE(reward, nullptr);
    longest += reward->maxRopeLength;
  }
  // Hanging straight down at full length, the machine's origin is the rope's end less its offset.
  const float lowest = data->anchorPosition.y - longest - rope->Settings.attachmentOffset.y;
  // A downward shift comes when the machine is more than (tiles - 2) tile heights below the top tile.
  const float shiftAt = -data->tileHeight * static_cast<float>(data->initTileCount - 2);
  // Depth is negative, so lower means smaller. With six tiles of height 3, for example, the shift
  // comes at -3 * (6 - 2) = -12: a lowest point of -13 would pass and one of -11 would not.
  EXPECT_LT(lowest, shiftAt) << "a fully upgraded rope reaches the first new row";
  EXPECT_TRUE(rope->IsInifiniteUpgrade()) << "and the rope can go on growing for the rows below";
}

}  // namespace
}  // namespace game
