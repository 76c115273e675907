// The mini-games' screens, entered from the town as a player does, pass the interface toolkit's
// layout check and a label contrast check in the state the player meets them: the drill game's
// heads-up display and upgrade popup, the hose game's pre-run screen, in-run view and popups, and
// the mine's popups.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineUpgradeView.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/Tile.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/RootMiniGamePauseView.h"
#include "game/progression/rewards/ProbabilityReward.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

/// Relative luminance of an sRGB colour, as the web's accessibility guidelines define it.
float Luminance(engine::Color c) {
  // Undoes the sRGB encoding of one channel: very dark values lie on a straight line, the rest on
  // a power curve, so 0.5 becomes about 0.214. Channels are expected in the range 0 to 1, and
  // alpha takes no part.
  auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  // The weights add up to 1, so black gives 0 and white gives 1.
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The order of the arguments does not matter, as the lighter colour always goes on top. Black
// against white gives 1.05 / 0.05 = 21, and two equal colours give 1. The 0.05 also keeps the
// divisor above zero for black.
float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// Labels of the active buttons under `root` that contrast less than 4.5:1 with their face, in
/// the state the button shows now. Only faces whose colour is all in the image's colour (an
/// opaque white shape of the sprite generator) can be judged without pixels; the others are
/// left out.
std::vector<std::string> LowContrastLabels(const engine::Transform& root) {
  std::vector<std::string> found;
  for (engine::ui::Button* button : root.gameObject().GetComponentsInChildren<engine::ui::Button>()) {
    // The cast gives null both for a button without a target graphic and for one whose graphic is
    // not an image; either way there is no face colour to compare with.
    auto* face = dynamic_cast<engine::ui::Image*>(button->targetGraphic());
    if (!face || !face->isActiveAndEnabled() || !face->sprite()) continue;
    const std::string& sprite = face->sprite()->name;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "Shape/x" passes and "My/Shape/x" does not.
    if (sprite.rfind("RoundedRect/", 0) != 0 && sprite.rfind("Shape/", 0) != 0 && sprite.rfind("Bar/", 0) != 0)
      continue;
    const engine::Color faceColor = face->EffectiveColor();
    // A face that lets the background through would have a visible colour that depends on what
    // lies behind it, so it is not judged.
    if (faceColor.a < 0.95f) continue;
    for (engine::ui::Text* label : button->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
      // Labels without a letter or digit, such as a lone "+", are skipped along with hidden ones.
      // The unsigned char parameter matters: std::isalnum is undefined for negative values, which
      // bytes outside ASCII can be where char is signed.
      if (!label->isActiveAndEnabled() ||
          std::none_of(label->text().begin(), label->text().end(), [](unsigned char ch) { return std::isalnum(ch); }))
        continue;
      const float ratio = ContrastRatio(label->EffectiveColor(), faceColor);
      if (ratio < 4.5f)
        found.push_back(std::string(button->gameObject().name()) + " \"" + label->text() +
                        "\": " + std::to_string(ratio) + ":1");
    }
  }
  // An empty result means that no label which could be judged fell below the limit; each entry
  // names the button, its text and the measured ratio.
  return found;
}

// Each test calls Enter first, fetches its screens with View, opens them through the views' own
// handlers or Show, and passes them to ExpectLaidOut once some frames have run.
class MiniGameLayout : public GameTest {
 protected:
  // The base set-up comes first because it stops any runtime still going and installs the empty
  // in-memory store that Enter writes to.
  void SetUp() override {
    GameTest::SetUp();
    engine::Templates::Clear();  // no stand-in game left over from another test
  }
  // Mirrors SetUp in reverse: the templates go first, then the base stops the runtime and removes
  // the store.
  void TearDown() override {
    engine::Templates::Clear();
    GameTest::TearDown();
  }

  /// A player past the first-run tutorials, with a reservoir that has room, enters `type`.
  void Enter(MiniGameType type) {
    // The save has to be written before StartGame, so that the run finds it in the store when it
    // loads. It marks tutorial types 1 to 8 with state 2.
    nlohmann::json tutorials = nlohmann::json::array();
    for (int t = 1; t <= 8; ++t) tutorials.push_back({{"tutorialType", t}, {"tutorialState", 2}});
    engine::Prefs::SetString("TutorialPlayerData", nlohmann::json{{"tutorialPlayerDatas", tutorials}}.dump());
    engine::Prefs::SetString("Coins_big", "2500e0");
    engine::Prefs::Save();
    StartGame();
    // A failed ASSERT leaves only this method, not the test that called it, which is why the tests
    // wrap Enter in ASSERT_NO_FATAL_FAILURE. The limit is 40 seconds of simulated frames, about
    // 2400 of them, not 40 seconds of real time.
    ASSERT_TRUE(RunUntil(TownReady, 40)) << "the town never loaded";
    Frames(30);
    GameManager::Instance()->PlayMiniGame(type);
    ASSERT_TRUE(RunUntil(MiniGameReady, 40)) << "the mini-game never loaded";
    Frames(120);  // the loading view's fade-out, the views' show animations
  }
  // Gives null when the scene's interface manager does not exist, so callers check the result
  // before using it.
  template <class V>
  static V* View() {
    MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
  // Canvases are brought up to date first so the check reads current rectangles. Both expectations
  // are non-fatal: a layout issue does not hide a contrast failure, and the test goes on to its
  // next screen.
  static void ExpectLaidOut(const engine::Transform& screen, const char* name) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto issues = engine::ui::CheckLayout(screen);
    EXPECT_TRUE(issues.empty()) << name << ":\n" << engine::ui::DescribeLayoutIssues(issues);
    const auto faint = LowContrastLabels(screen);
    EXPECT_TRUE(faint.empty()) << name << ": labels a player can hardly read:\n" << ::testing::PrintToString(faint);
  }
};

TEST_F(MiniGameLayout, TheDrillHeadsUpDisplayAndItsUpgradePopup) {
  ASSERT_NO_FATAL_FAILURE(Enter(MiniGameType::ELECTRICITY_DRILL_MINI_GAME));
  MiningView* hud = View<MiningView>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->gameObject().activeInHierarchy());
  ExpectLaidOut(hud->transform(), "drill heads-up display");

  hud->OnClickUpgradeButton();
  // One simulated second for the popup to open and finish its animation before it is measured.
  Frames(60);
  MachineUpgradeView* upgrades = View<MachineUpgradeView>();
  ASSERT_NE(upgrades, nullptr);
  ASSERT_TRUE(upgrades->gameObject().activeInHierarchy());
  ExpectLaidOut(upgrades->transform(), "drill upgrade popup");
}

/// The screen rectangle (pixels) of world points.
engine::ui::Rect ScreenRectOf(const engine::Camera& camera, std::initializer_list<glm::vec3> world) {
  // The bounds start inside out, so the first point replaces both. Points landing at (100, 50) and
  // (160, 110) give the rectangle between those two corners. At least one point is needed for a
  // meaningful result.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& p : world) {
    const glm::vec3 q = camera.WorldToScreenPoint(p);
    lo = glm::min(lo, glm::vec2(q));
    hi = glm::max(hi, glm::vec2(q));
  }
  return engine::ui::Rect::MinMax(lo, hi);
}

TEST_F(MiniGameLayout, AtEitherWallTheMachineIsWholeOnTheScreenAndClearOfTheButtons) {
  ASSERT_NO_FATAL_FAILURE(Enter(MiniGameType::ELECTRICITY_DRILL_MINI_GAME));
  auto* game = BaseMiniGameManager::Instance()->Convert<MiningManager>();
  ASSERT_NE(game, nullptr);
  engine::Camera* camera = MiniGameplaySceneManager::Instance()->SceneCamera();
  engine::GameObject* machine = game->MiningComponents()->MachineObject();
  auto* hull = machine->GetComponent<engine::CircleCollider2D>();
  ASSERT_TRUE(camera && hull);
  engine::ui::Canvas::ForceUpdateCanvases();
  // Every button, the one of the head in use (which takes no presses) too.
  std::vector<engine::ui::Rect> buttons;
  for (engine::ui::Button* button : View<MiningView>()->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
    const auto& rect = static_cast<const engine::ui::RectTransform&>(button->transform());
    // Interface corners are projected with their canvas's camera, while the machine uses the scene
    // camera; both end up in screen pixels and can be compared.
    const engine::Camera* canvasCamera = engine::ui::RectTransformUtility::CanvasCameraOf(rect);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
      const glm::vec2 p = engine::ui::RectTransformUtility::WorldToScreenPoint(canvasCamera, corner);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    buttons.push_back(engine::ui::Rect::MinMax(lo, hi));
  }
  // Pins the number of buttons, so the overlap loop below cannot pass merely because it found
  // none. Adding or removing a button on this display means changing this number.
  ASSERT_EQ(buttons.size(), 4u);
  const engine::ui::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()));
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side < 0 ? "left wall" : "right wall");
    for (int f = 0; f < 120; ++f) {
      // The movement is given again before every frame, for 120 frames or two simulated seconds
      // per side, to bring the machine up against the wall.
      game->machineMovementController.Get()->HandleMovement({side, 0.0f});
      Frames(1);
    }
    Frames(30);  // the camera settles
    const glm::vec3 centre = machine->transform().position() + glm::vec3(hull->offset(), 0.0f);
    const float r = hull->radius();
    // Two opposite corners of the square around the circular hull are enough: a centre at (2, 3)
    // with radius 0.5 gives (1.5, 2.5) and (2.5, 3.5).
    const engine::ui::Rect body = ScreenRectOf(*camera, {centre + glm::vec3(-r, -r, 0), centre + glm::vec3(r, r, 0)});
    // Clipping to the screen leaves the rectangle unchanged only if it lies wholly inside. A body
    // from x = -5 to 55 would be cut to 0 to 55 and differ.
    EXPECT_EQ(engine::ui::Rect::Intersect(body, screen), body) << "the hull reaches past the screen's edge";
    for (const engine::ui::Rect& button : buttons) {
      const engine::ui::Rect overlap = engine::ui::Rect::Intersect(body, button);
      // Zero area is accepted, so the machine may touch a button's edge without overlapping it.
      EXPECT_EQ(overlap.width * overlap.height, 0.0f) << "a button of the heads-up display covers the machine";
    }
  }
  // The depth labels of the tiles in view start inside the screen.
  for (const auto& handle : TileManager::instance.Get()->activeTiles) {
    Tile* tile = handle.Get();
    engine::ui::Text* label = tile ? tile->heightText.Get() : nullptr;
    if (!label || label->text().empty()) continue;
    const auto corners = static_cast<engine::ui::RectTransform&>(label->transform()).GetWorldCorners();
    const engine::ui::Rect rect = ScreenRectOf(*camera, {corners[0], corners[2]});
    // Rows wholly above or below the screen are not visible, so their labels are not judged.
    if (rect.yMax() < 0 || rect.yMin() > screen.yMax()) continue;
    EXPECT_GE(rect.xMin(), 0.0f) << "the depth label \"" << label->text() << "\" is cut at the left edge";
  }
}

// Follows one cluster through three states, intact, detached and restored, comparing the drawn
// size with the collider that matters in each. The same component pointers are read throughout.
TEST_F(MiniGameLayout, DrillPiecesAreDrawnAsBigAsTheyCollide) {
  ASSERT_NO_FATAL_FAILURE(Enter(MiniGameType::ELECTRICITY_DRILL_MINI_GAME));
  TileManager* strip = TileManager::instance.Get();
  ASSERT_NE(strip, nullptr);
  ASSERT_FALSE(strip->activeTiles.empty());
  Tile* tile = strip->activeTiles.front().Get();
  ASSERT_NE(tile, nullptr);
  ASSERT_FALSE(tile->clusters.empty());
  Cluster* cluster = tile->clusters.back().Get();
  ASSERT_NE(cluster, nullptr);
  auto* sprite = cluster->GetComponent<engine::SpriteRenderer>();
  // The sizes compared below exist only on a box and a circle, so another collider shape turns
  // into null here and fails the assertion.
  auto* outline = dynamic_cast<engine::BoxCollider2D*>(cluster->polygonCollider.Get());
  auto* lump = dynamic_cast<engine::CircleCollider2D*>(cluster->breakedCollider.Get());
  ASSERT_TRUE(sprite && outline && lump);
  // Sprites and colliders share the cluster's local units.
  EXPECT_NEAR(sprite->size().x, outline->size().x, 0.01f) << "an intact cluster fills its outline";
  EXPECT_NEAR(sprite->size().y, outline->size().y, 0.01f);

  cluster->Detach({0.0f, 0.0f});
  // The lump is a circle, so its drawn width and height must both equal the diameter: a radius of
  // 0.4 calls for a size of 0.8.
  EXPECT_NEAR(sprite->size().x, 2 * lump->radius(), 0.01f) << "a loose piece is drawn as big as the lump it rolls as";
  EXPECT_NEAR(sprite->size().y, 2 * lump->radius(), 0.01f);

  cluster->isBreaked = false;  // as a restored row puts an intact cluster back
  cluster->SetDebris();
  EXPECT_NEAR(sprite->size().x, outline->size().x, 0.01f);
  EXPECT_NEAR(sprite->size().y, outline->size().y, 0.01f);
}

TEST_F(MiniGameLayout, TheHoseGamesPreRunScreenInRunViewAndPausePopup) {
  ASSERT_NO_FATAL_FAILURE(Enter(MiniGameType::WATER_ROOT_MINI_GAME));
  MiniGameMainPlayView* start = View<MiniGameMainPlayView>();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->gameObject().activeInHierarchy());
  ExpectLaidOut(start->transform(), "hose game pre-run screen");

  start->OnButtonClick_Play();
  auto* manager = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
  ASSERT_NE(manager, nullptr);
  // Waits for the run to begin, at most about 120 frames, since the in-run view is to be checked
  // during play.
  ASSERT_TRUE(RunUntil([manager] { return manager->IsPlaying(); }, 2));
  Frames(30);
  RootGameView* run = View<RootGameView>();
  ASSERT_NE(run, nullptr);
  ExpectLaidOut(run->transform(), "hose game in-run view");

  run->OnPauseClick();
  Frames(60);
  RootMiniGamePauseView* pause = View<RootMiniGamePauseView>();
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->gameObject().activeInHierarchy());
  EXPECT_TRUE(MiniGameplaySceneManager::Instance()->IsPaused());
  ExpectLaidOut(pause->transform(), "hose game pause popup");
  // Leaves the pause before the next popup is shown, so that one is checked on its own.
  pause->OnContinueClick();
  Frames(60);

  auto* full = View<NotEnoughCapacityView>();
  ASSERT_NE(full, nullptr);
  // Shown directly, because Enter starts the player with room in the reservoir.
  full->Show({}, false);
  Frames(60);
  ASSERT_TRUE(full->gameObject().activeInHierarchy());
  ExpectLaidOut(full->transform(), "hose game storage-full popup");
}

TEST_F(MiniGameLayout, TheMinesShortageShopAndChestPopups) {
  ASSERT_NO_FATAL_FAILURE(Enter(MiniGameType::LANDDEEDS_MINING_MINI_GAME));
  ASSERT_TRUE(
      RunUntil([] { return MineAreaManager::Instance() && !MineAreaManager::Instance()->IsAllAreaMoving(); }, 10));
  auto* shortage = View<MineToolNotEnoiughView>();
  ASSERT_NE(shortage, nullptr);
  shortage->Show(MineToolType::Drill, {}, false);
  Frames(60);
  ASSERT_TRUE(shortage->gameObject().activeInHierarchy());
  ExpectLaidOut(shortage->transform(), "mine shortage popup");

  // The shop is reached through the shortage popup's own button, so this step also covers the way
  // from one to the other.
  shortage->OnShopButton();
  Frames(60);
  auto* shop = View<MineItemShopView>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->gameObject().activeInHierarchy());
  ExpectLaidOut(shop->transform(), "mine tool shop");
  shop->OnCloseButton();
  Frames(60);

  auto* chest = View<MineOpenChestPopUP>();
  ASSERT_NE(chest, nullptr);
  // The callbacks do nothing and the reward is default-built, so the popup can be laid out without
  // a chest being opened in the mine.
  chest->Show([] {}, {}, {}, [] {}, std::make_shared<ProbabilityReward>());
  Frames(60);
  ASSERT_TRUE(chest->gameObject().activeInHierarchy());
  ExpectLaidOut(chest->transform(), "mine chest popup");
}

}  // namespace
}  // namespace game::testing
