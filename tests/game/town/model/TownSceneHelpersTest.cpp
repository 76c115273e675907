// Town scene helpers: timed self-deactivation, gameplay-gated clicks, ground sprites, grid ids.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/GameplayManager.h"
#include "game/town/model/GameplayInputButton.h"
#include "game/town/model/GridCellId.h"
#include "game/town/model/ObjectDeactivator.h"
#include "game/town/model/SeamlessGroundSpriteSetter.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Exercises four small scene helpers on live game objects. The deactivator tests advance game time
// in fixed frames and watch the object switch off, the button tests set the gameplay state and
// count clicks, and the ground tests activate tiles that share one material. Grid ids are plain
// values and need no scene. Components that act on activation are configured on an inactive object
// first, because values set later would come too late.
class TownSceneHelpers : public testing::ViewTest {
 protected:
  void TearDown() override {
    // The time scale is static, so a test that pauses the game and fails early would otherwise
    // leave time stopped for the tests after it.
    engine::Time::SetTimeScale(1);
    ViewTest::TearDown();
  }
  /// An active object carrying a deactivator of `waitTime` seconds.
  engine::GameObject& MakeDeactivating(float waitTime) {
    engine::GameObject& go = engine::GameObject::CreateInactive("Flash");
    // Set before activation, since the wait begins when the component is enabled.
    go.AddComponent<ObjectDeactivator>().waitTime = waitTime;
    go.SetActive(true);
    return go;
  }
  GameplayManager& MakeGameplayManager() {
    return engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
  }
  /// Runs `seconds` of game time in frames of 0.1 s.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
};

// ---- ObjectDeactivator

TEST_F(TownSceneHelpers, DeactivatorSwitchesOffAfterItsWaitAndAgainAfterEachEnable) {
  engine::GameObject& go = MakeDeactivating(0.5f);
  // Four frames of 0.1 s reach 0.4 s and two more reach 0.6 s. The checks stay on either side of
  // 0.5 s, so rounding in the summed frame times cannot decide the result.
  Run(0.4);
  EXPECT_TRUE(go.activeSelf()) << "still inside the 0.5 s wait";
  Run(0.2);
  EXPECT_FALSE(go.activeSelf()) << "the wait has passed";

  go.SetActive(true);
  EXPECT_TRUE(go.activeSelf()) << "enabling again must not switch off at once";
  Run(0.4);
  EXPECT_TRUE(go.activeSelf());
  Run(0.2);
  EXPECT_FALSE(go.activeSelf()) << "each enable starts a new wait";
}

TEST_F(TownSceneHelpers, DeactivatorWithNoWaitSwitchesOffInsideTheEnable) {
  for (float waitTime : {0.0f, -1.0f}) {
    SCOPED_TRACE(waitTime);
    // No frame is run between activation and the checks, so the object must already be off when
    // SetActive returns.
    engine::GameObject& go = MakeDeactivating(waitTime);
    EXPECT_FALSE(go.activeSelf()) << "a wait of 0 or less must not last even one frame";
    EXPECT_FALSE(go.activeInHierarchy());
  }
}

TEST_F(TownSceneHelpers, DeactivatorWaitsGameTimeAndRestartsAfterAnEarlyStop) {
  engine::GameObject& go = MakeDeactivating(0.5f);
  // At scale 0 these ten frames add nothing to the wait, although 1.0 s is twice its length.
  engine::Time::SetTimeScale(0);
  Run(1.0);
  EXPECT_TRUE(go.activeSelf()) << "the wait runs on scaled game time, so a paused game keeps the object on";
  engine::Time::SetTimeScale(1);

  auto* deactivator = go.GetComponent<ObjectDeactivator>();
  // 0.3 s pass before the restart and 0.4 s after it. A countdown that carried on would stand at
  // 0.7 s and have switched the object off, while a new one is at 0.4 s and ends only in the next
  // run.
  Run(0.3);
  deactivator->SetEnabled(false);  // stopped early without deactivating the object
  deactivator->SetEnabled(true);
  Run(0.4);
  EXPECT_TRUE(go.activeSelf()) << "the old countdown must be dropped when the component is disabled";
  Run(0.2);
  EXPECT_FALSE(go.activeSelf());
}

// ---- GameplayInputButton

TEST_F(TownSceneHelpers, GameplayButtonClicksOnlyWhilePlayingALevel) {
  struct Row {
    GameplayStateType state;
    int clicks;
  };
  const Row rows[] = {
      {GameplayStateType::NONE, 0}, {GameplayStateType::PLAYING_LEVEL, 1}, {GameplayStateType::LEVEL_OVER, 0}};
  // One manager serves all the rows. The state is written straight into its data, so no transition
  // between states is needed.
  GameplayManager& manager = MakeGameplayManager();
  auto& button = engine::GameObject::Create("Button").AddComponent<GameplayInputButton>();
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.state));
    int clicks = 0;
    // The callback refers to this row's counter, so it is removed at the end of the pass; left in
    // place, the next row's click would write to a variable that is gone.
    const engine::Subscription sub = button.onClickEvent.Add([&clicks] { ++clicks; });
    manager.GetGameplayStateData().gameplayStateType = row.state;
    button.OnPointerClick();
    EXPECT_EQ(clicks, row.clicks);
    button.onClickEvent.Remove(sub);
  }
}

TEST_F(TownSceneHelpers, GameplayButtonWithoutAManagerIgnoresClicksAndWarnsOnce) {
  engine::LogCapture capture;
  auto& button = engine::GameObject::Create("Button").AddComponent<GameplayInputButton>();
  int clicks = 0;
  button.onClickEvent.Add(&button, [&clicks] { ++clicks; });
  button.OnPointerClick();
  // The second click shows that the warning is given once per button and not once per click.
  button.OnPointerClick();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(capture.Count("no GameplayManager"), 1);
}

TEST_F(TownSceneHelpers, GameplayButtonHearsTheEventSystemsClickOnAnInterfaceObject) {
  // Without an event system the simulated mouse input would not be turned into a click on the
  // object; the other button tests avoid this by calling OnPointerClick directly.
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  GameplayManager& manager = MakeGameplayManager();
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Target", &Canvas());
  auto& rect = static_cast<engine::ui::RectTransform&>(go.transform());
  rect.SetSizeDelta({300, 300});
  go.AddComponent<engine::ui::Image>();
  auto& button = go.AddComponent<GameplayInputButton>();
  int clicks = 0;
  button.onClickEvent.Add(&button, [&clicks] { ++clicks; });

  const glm::vec2 at = ScreenCentre(rect);
  auto tap = [&] {
    // Press and release fall in separate frames, so each is processed by an update of its own.
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  };
  tap();
  EXPECT_EQ(clicks, 0) << "outside the playing state a real click changes nothing";
  // Moves the manager into the playing state through its own operation, where the table test above
  // sets the state field by hand.
  manager.GetGameplayStateData().OnGamePlayStart();
  tap();
  EXPECT_EQ(clicks, 1) << "the event system's click must reach the button";
}

// ---- SeamlessGroundSpriteSetter

TEST_F(TownSceneHelpers, GroundSetterGivesEachTileItsSpriteAndLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<engine::Material>();
  const auto grass = engine::SpriteGenerator::Get("Shape/Square");
  const auto sand = engine::SpriteGenerator::Circle(32);
  // Both renderers are kept and checked after the loop, so a second tile that disturbed the first
  // one's sprite or material would be noticed.
  engine::SpriteRenderer* renderers[2] = {};
  const std::shared_ptr<const engine::Sprite> sprites[2] = {grass, sand};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& go = engine::GameObject::CreateInactive("Tile");
    renderers[i] = &go.AddComponent<engine::SpriteRenderer>();
    // The material and the sprite are assigned while the tile is inactive, so they are in place
    // when the setter runs on activation.
    renderers[i]->SetSharedMaterial(shared);
    auto& setter = go.AddComponent<SeamlessGroundSpriteSetter>();
    setter.spriteToSet = sprites[i];
    go.SetActive(true);
    EXPECT_EQ(setter.GetTransformSpriteRenderer(), renderers[i]);
  }
  EXPECT_EQ(renderers[0]->sprite(), grass);
  EXPECT_EQ(renderers[1]->sprite(), sand);
  EXPECT_EQ(renderers[0]->sharedMaterial(), shared) << "tiles must keep sharing the one material";
  EXPECT_EQ(renderers[1]->sharedMaterial(), shared);

  // Created active and without a renderer, so the setter runs at once and has to cope with finding
  // nothing to set.
  auto& bare = engine::GameObject::Create("NoRenderer").AddComponent<SeamlessGroundSpriteSetter>();
  EXPECT_EQ(bare.GetTransformSpriteRenderer(), nullptr) << "an object without a sprite renderer is left alone";
}

// ---- GridCellId

TEST_F(TownSceneHelpers, GridCellIdComparesBothNumbersAndCopiesIndependently) {
  const GridCellId origin;
  EXPECT_EQ(origin.rowNumber, 0);
  EXPECT_EQ(origin.colNumber, 0);
  const GridCellId cell(3, -2);
  struct Row {
    GridCellId other;
    bool equal;
  };
  // The unequal rows differ in the sign of the column, in swapped numbers and in the row alone, so
  // a comparison that ignores signs, order or one of the fields would fail.
  const Row rows[] = {
      {GridCellId(3, -2), true}, {GridCellId(3, 2), false}, {GridCellId(-2, 3), false}, {GridCellId(4, -2), false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.other.rowNumber) + "," + std::to_string(row.other.colNumber));
    EXPECT_EQ(cell.IsEqual(row.other), row.equal);
  }
  GridCellId clone = cell.Clone();
  GridCellId copy(cell);
  EXPECT_TRUE(clone.IsEqual(cell));
  EXPECT_TRUE(copy.IsEqual(cell));
  // Changing the clone from 3 to 9 must break its equality with the source and leave the source at
  // 3.
  clone.rowNumber = 9;
  EXPECT_FALSE(clone.IsEqual(cell));
  EXPECT_EQ(cell.rowNumber, 3) << "a clone must not share state with its source";
}

TEST_F(TownSceneHelpers, GridCellIdJsonKeepsFieldOrderAndReadsBadInputAsZero) {
  // The assignment converts through the type's own JSON writer, and the dumped text then shows the
  // row ahead of the column.
  const nlohmann::ordered_json j = GridCellId(7, 11);
  EXPECT_EQ(j.dump(), R"({"rowNumber":7,"colNumber":11})");
  EXPECT_TRUE(j.get<GridCellId>().IsEqual(GridCellId(7, 11)));

  struct Row {
    const char* text;
    GridCellId expected;
  };
  // A missing or wrongly typed field becomes 0 without affecting the other one, so a text row
  // beside column 2 reads as (0, 2). Input that is not an object gives (0, 0).
  const Row rows[] = {
      {R"({"colNumber":4})", GridCellId(0, 4)},
      {R"({"rowNumber":"5","colNumber":2})", GridCellId(0, 2)},
      {R"([1,2])", GridCellId(0, 0)},
      {R"(null)", GridCellId(0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Starts at 9, 9 so that a zero in the result proves the reader wrote it and did not just
    // leave the field alone.
    GridCellId read(9, 9);
    // Called directly to read into the prepared object; j.get would begin with a default one,
    // whose zeros would hide a field that was never written.
    from_json(nlohmann::ordered_json::parse(row.text), read);
    EXPECT_TRUE(read.IsEqual(row.expected)) << read.rowNumber << "," << read.colNumber;
  }
}

}  // namespace
}  // namespace game
