// The whole game headless: from the running town into the mine, a dig that pays land deeds, and home.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/util/Random.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineButtons.h"
#include "game/minigames/mine/MineCurrencies.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MiningHelper.h"
#include "game/minigames/mine/MiningMiniGameManager.h"
#include "game/town/model/InventoryManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

// Adds the mine's ready check, the deed count and a simulated tap to the full game fixture. A test
// starts the game, waits for the town, enters the mine and waits for MineReady before it touches
// the field.
class MineScenario : public GameTest {
 protected:
  // Polled while the scene is still loading, so the mini-game loader and the field are each tested
  // for null before they are used. A loaded scene is not enough: the transition must have ended
  // and the areas must stand still, or a tap would aim at a moving cell.
  static bool MineReady() {
    return engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") &&
           MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           !SceneLoader::Instance()->IsTransitionRunning() && MineAreaManager::Instance() &&
           !MineAreaManager::Instance()->IsAllAreaMoving();
  }
  // Asks the inventory rather than the mine, so the same count can be taken in the town before the
  // visit, during it and after the return.
  static int LandDeeds() { return InventoryManager::Instance()->GetInventoryItemAmount(1); }
  /// Taps the screen point of a cell as a finger would: press, a resting frame, release.
  void TapCell(const MineBaseCell& cell) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    engine::Camera* camera = nullptr;
    ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera));
    // The point is projected once and used for the whole tap, so the field must not be sliding
    // when this is called.
    const glm::vec3 screen = camera->WorldToScreenPoint(cell.transform().position());
    engine::Input::SimulateTouchDown({screen.x, screen.y});
    // Each phase of the touch gets a frame of its own; sent together, the press and the release
    // would fall into the same frame.
    Frames(1);
    engine::Input::SimulateTouchMove({screen.x, screen.y});
    Frames(1);
    engine::Input::SimulateTouchUp({screen.x, screen.y});
    Frames(1);
  }
};

TEST_F(MineScenario, EnterTheMineFromTheTownDigLandDeedsAndReturnWithThem) {
  // Seeded before the game starts, so the random draws made during loading also repeat from run to
  // run.
  Random::InitState(11);
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady)) << "the town never loaded";
  // The deeds owned at the start are remembered, and the later checks are relative to them, so the
  // test does not depend on the starting inventory.
  const int before = LandDeeds();

  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_TRUE(RunUntil(MineReady, 30)) << "the mine never came up";
  Frames(60);  // the shaft's slide in
  MineAreaManager* field = MineAreaManager::Instance();
  // Rows are counted across the whole field: 3 areas of 6 rows give 18 entries.
  ASSERT_EQ(field->miningCells.size(), 18u) << "three areas of six rows make the grid";
  ASSERT_EQ(field->areas.size(), 3u);
  EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, MineToolType::PickAxe) << "entry selects the pick-axe";
  ASSERT_NE(MineDataManager::PickAxe(), nullptr);
  EXPECT_FLOAT_EQ(MineDataManager::PickAxe()->Value(), 80.0f) << "a first visit starts with a full pick-axe";

  // The first area's top row holds one land deed at column 1 (the authored first visit).
  MineBaseCell* deedCell = field->CellAt(0, 1);
  ASSERT_NE(deedCell, nullptr);
  ASSERT_NE(deedCell->Item(), nullptr) << "the authored land deed lies in the top row";
  // No tool is chosen here. The tap relies on the pick-axe that entering the mine selected, which
  // was checked above.
  TapCell(*deedCell);
  Frames(90);  // the strike lands, the cell breaks and the deed pays out
  // One tap must pay exactly one deed and cost one unit, taking the pick-axe from 80 to 79. A
  // strike handled twice would show up in one of these counts.
  EXPECT_EQ(LandDeeds(), before + 1) << "one deed for one pick-axe hit";
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemCount(), 1);
  EXPECT_FLOAT_EQ(MineDataManager::PickAxe()->Value(), 79.0f) << "one unit per use";
  EXPECT_FALSE(deedCell->HasItem());

  // Home through the screen's back button: the deeds stay in the inventory.
  MiniGameplaySceneUIManager::Instance()->GetView<MineMainView>()->OnButtonClick_GoBack();
  ASSERT_TRUE(RunUntil(TownReady, 30)) << "the back button leads to the town";
  // Counted again in the town, because leaving the mine must neither lose the deed nor pay it a
  // second time.
  EXPECT_EQ(LandDeeds(), before + 1);
  EXPECT_FALSE(engine::Prefs::GetString("MinePlayerData").empty()) << "the mine saved its field";
}

// Two layouts have to agree: the anchors are world positions in the shaft seen through the mine's
// camera, the buttons lie on the overlay canvas. Each anchor is projected to the screen and must
// fall inside its button's rectangle, and a tap on that button must then select the tool.
TEST_F(MineScenario, EachToolButtonSitsOverItsShaftAnchorAndATapOnItSelectsItsTool) {
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady)) << "the town never loaded";
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_TRUE(RunUntil(MineReady, 30));
  Frames(60);
  engine::Camera* camera = nullptr;
  ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera));
  MineMainView* view = MiniGameplaySceneUIManager::Instance()->GetView<MineMainView>();
  MineAreaManager* field = MineAreaManager::Instance();
  // The holder is the transform the view hands out for a tool. The button itself is searched for
  // beneath it, and its toolType is compared with the expected one, so swapped holders are caught.
  struct Case {
    const char* name;
    MineToolType tool;
    engine::Transform* anchor;
    engine::Transform* holder;
  };
  // The bomb last: the entry already selected the pick-axe, so each tap changes the selection.
  const Case cases[] = {
      {"drill", MineToolType::Drill, field->drillButtonPosition.Get(), view->GetDrillTransform()},
      {"pick-axe", MineToolType::PickAxe, field->axeButtonPosition.Get(), view->GetPickAxeTransform()},
      {"bomb", MineToolType::Bomb, field->bombButtonPosition.Get(), view->GetBombTransform()},
  };
  // Starts far left of any screen so that the first button passes. After that each left edge must
  // lie beyond the previous right edge, which rejects overlapping buttons as well as a wrong
  // order.
  float lastLeft = -1e9f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.anchor, nullptr);
    ASSERT_NE(c.holder, nullptr);
    BaseMiningToolButton* button = c.holder->gameObject().GetComponentInChildren<BaseMiningToolButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->toolType, c.tool);
    // On the overlay canvas world space is screen pixels.
    auto& rect = static_cast<engine::ui::RectTransform&>(button->transform());
    // Corner 0 supplies the smallest x and y and corner 2 the largest, so these two are enough for
    // the checks below.
    const auto corners = rect.GetWorldCorners();
    const glm::vec2 anchor(camera->WorldToScreenPoint(c.anchor->position()));
    EXPECT_TRUE(anchor.x >= corners[0].x && anchor.x <= corners[2].x && anchor.y >= corners[0].y &&
                anchor.y <= corners[2].y)
        << "anchor at " << anchor.x << "," << anchor.y << "; button from " << corners[0].x << "," << corners[0].y
        << " to " << corners[2].x << "," << corners[2].y;
    EXPECT_GT(corners[0].x, lastLeft) << "the buttons stand side by side, left to right";
    lastLeft = corners[2].x;
    EXPECT_GE(corners[0].x, 0);
    EXPECT_LE(corners[2].x, engine::Screen::width());
    EXPECT_GE(corners[0].y, 0);

    // The tap goes to the middle of the button, not to the anchor, so the selection check does not
    // depend on where the anchor lies within the rectangle.
    const glm::vec2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine::Input::SimulateTouchDown(centre);
    Frames(1);
    engine::Input::SimulateTouchUp(centre);
    // The selection is read only after the release has been given two frames to take effect.
    Frames(2);
    EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, c.tool) << "a tap on the button selects its tool";
  }
}

// Calls the view's handler directly, so this covers what the back key leads to, not how the key
// press reaches the view.
TEST_F(MineScenario, TheBackKeyInTheMineLeadsHomeInsteadOfStrandingThePlayer) {
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady)) << "the town never loaded";
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_TRUE(RunUntil(MineReady, 30));
  Frames(60);
  // Regression: the back key used to hide the screen only, which closed the mine in place.
  MiniGameplaySceneUIManager::Instance()->GetView<MineMainView>()->OnBackButtonPressed();
  ASSERT_TRUE(RunUntil(TownReady, 30)) << "the back key leads to the town";
}

// The remaining seconds are noted on leaving, time passes in the town, and the value is compared
// after coming back. The whole absence must stay under the 30 s of one refill, or a unit would
// return and the count would no longer be 79.
TEST_F(MineScenario, ThePickAxeCountdownCatchesUpWithTheTimeSpentInTheTown) {
  StartGame();
  ASSERT_TRUE(RunUntil(TownReady)) << "the town never loaded";
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_TRUE(RunUntil(MineReady, 30));
  Frames(60);
  CurrencyTimeBasePickAxe* pick = MineDataManager::PickAxe();
  ASSERT_NE(pick, nullptr);
  // Dropping below the full 80 is what starts the countdown, so one unit is taken away first.
  pick->Add(-1.0f, {});
  ASSERT_TRUE(pick->IsCounting());
  // 10 s in the mine (a pick-axe comes back every 30 s), the clock and the frames together.
  for (int i = 0; i < 10 * 10; ++i) {
    // The fake clock and the frame step advance by the same 0.1 s, so wall time and frame time
    // agree. The 100 steps make 10 s and leave about 20 of the 30 s.
    clock_->Advance(engine::TimeSpan::FromSeconds(0.1));
    Frames(1, 0.1);
  }
  const int leaving = pick->RemainingSeconds();
  EXPECT_NEAR(leaving, 30 - 10, 2);
  MiniGameplaySceneUIManager::Instance()->GetView<MineMainView>()->OnButtonClick_GoBack();
  ASSERT_TRUE(RunUntil(
      [this] {
        // The condition moves the clock as a side effect, a sixtieth of a second per call, so that
        // time also passes while RunUntil waits for the scene change.
        clock_->Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
        return TownReady();
      },
      30));
  // Eight seconds in the town.
  for (int i = 0; i < 8 * 10; ++i) {
    clock_->Advance(engine::TimeSpan::FromSeconds(0.1));
    Frames(1, 0.1);
  }
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_TRUE(RunUntil(
      [this] {
        clock_->Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
        return MineReady();
      },
      30));
  // Fetched again because the mine has been closed and reopened since the first pointer was taken.
  pick = MineDataManager::PickAxe();
  EXPECT_FLOAT_EQ(pick->Value(), 79.0f);
  // If 20 s were left on leaving, at most 13 may remain now. The 8 s in the town are checked as 7
  // to allow for whole-second rounding; a countdown that stood still there would keep too much.
  EXPECT_LE(pick->RemainingSeconds(), leaving - 7) << "the time in the town counts";
}

}  // namespace
}  // namespace game::testing
