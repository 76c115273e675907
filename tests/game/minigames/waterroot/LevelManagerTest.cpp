// The water-root level: band layout from the pools, drop worth by band, drop refill and emptying.
#include "game/minigames/waterroot/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"

#include "game/foundation/util/Random.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterLevelUtility.h"
#include "game/minigames/waterroot/WaterRootLevelDataSO.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using engine::GameObject;

// Checks the water-root level: which land pieces a band shows and where, what drops are worth, how
// they empty and refill, and whether the authored content can be played. Scene tests fill the
// bands and drops of an inactive LevelManager and then activate it, which lays out the bands and
// readies the drops; Init and SwapTopLand repeat that work later. Layouts draw from the shared
// Random, so it is seeded before each scene test. The path tests use plain piece data without a
// scene, and the content test applies the same DropPositions to the level file.
class WaterLevel : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Random::InitState(42);
  }
  /// A level manager, not yet awake, so the test can fill its records first.
  LevelManager& MakeLevel() {
    GameObject& go = GameObject::CreateInactive("LevelManager");
    return go.AddComponent<LevelManager>();
  }
  // Pieces start active, so a layout also has to hide those it does not choose. Their numbered
  // names let tests compare selections.
  static void Pool(LandPiece& band, int count) {
    for (int i = 0; i < count; ++i) band.pieces.emplace_back(&GameObject::Create("Piece" + std::to_string(i)));
  }
  /// A drop of `layer` with a sprite and a collider, registered with the level.
  static Water& Drop(LevelManager& level, WaterLayer layer) {
    GameObject& go = GameObject::Create("Drop");
    // Water is not handed this collider as it is handed the sprite, yet tests reach it through
    // collectionCollider, so the object must carry one.
    go.AddComponent<engine::CircleCollider2D>(0.2f);
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::SpriteGenerator::Get("Shape/Circle/40"));
    sprite.SetSharedMaterial(std::make_shared<engine::Material>("Drop"));
    auto& water = go.AddComponent<Water>();
    water.waterSprite = &sprite;
    water.waterLayer = layer;
    // The level sets the worth of the drops in this list and refills them, so a drop is registered
    // before the level is activated.
    level.waterObjects.emplace_back(&water);
    return water;
  }
  static std::vector<float> ActiveHeights(const LandPiece& band) {
    std::vector<float> ys;
    for (const auto& piece : band.pieces)
      if (piece->activeSelf()) {
        EXPECT_EQ(piece->transform().position().x, 0.0f);
        EXPECT_EQ(piece->transform().position().z, 0.0f);
        ys.push_back(piece->transform().position().y);
      }
    // The pieces are placed in random order, so heights are sorted from the top down before they
    // are compared.
    std::sort(ys.begin(), ys.end(), std::greater<>());
    return ys;
  }
};

// One layout case: the pool size, the count asked for, the count the band holds afterwards, and
// the expected heights from the top down.
struct LayoutRow {
  const char* name;
  int pool;
  int asked;
  int storedBack;
  std::vector<float> heights;
};

class WaterLevelLayout : public WaterLevel, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(WaterLevelLayout, ShowsTheFirstPiecesOfARandomOrderStackedFromTheStartHeight) {
  const LayoutRow& row = GetParam();
  LevelManager& level = MakeLevel();
  // Each further piece is lowered by the offset, so with a start of -2 and a step of -6 the third
  // sits at -2 - 12 = -14.
  Pool(level.topLandPieces, row.pool);
  level.topLandPieces.numberOfPiecesPerLayer = row.asked;
  level.topLandPieces.initialYPosition = -2.0f;
  level.topLandPieces.yOffset = -6.0f;
  level.gameObject().SetActive(true);  // lays the bands out on creation
  EXPECT_EQ(ActiveHeights(level.topLandPieces), row.heights);
  EXPECT_EQ(level.topLandPieces.numberOfPiecesPerLayer, row.storedBack) << "the record keeps the limited count";
}

// The count is limited to between zero and the pool size: 9 asked of 5 becomes 5, and -1 becomes
// 0.
INSTANTIATE_TEST_SUITE_P(
    Bands, WaterLevelLayout,
    ::testing::Values(LayoutRow{"ThreeOfFive", 5, 3, 3, {-2.0f, -8.0f, -14.0f}},
                      LayoutRow{"MoreThanThePoolShowsAll", 5, 9, 5, {-2.0f, -8.0f, -14.0f, -20.0f, -26.0f}},
                      LayoutRow{"NegativeShowsNone", 5, -1, 0, {}}, LayoutRow{"OneOfOne", 1, 1, 1, {-2.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterLevel, AnEmptyPoolIsLeftAloneAndTheOtherBandsStillLayOut) {
  LevelManager& level = MakeLevel();
  // Had this band been processed, the count would have been limited to 0; a remaining 4 shows that
  // it was skipped.
  level.topLandPieces.numberOfPiecesPerLayer = 4;
  Pool(level.middleLandPieces, 2);
  level.middleLandPieces.numberOfPiecesPerLayer = 1;
  level.middleLandPieces.initialYPosition = -20.0f;
  level.gameObject().SetActive(true);
  EXPECT_EQ(level.topLandPieces.numberOfPiecesPerLayer, 4) << "a band without pieces is not touched";
  EXPECT_EQ(ActiveHeights(level.middleLandPieces), std::vector<float>{-20.0f});
}

TEST_F(WaterLevel, EveryLayoutDrawsAFreshSelectionAndTheSameSeedGivesTheSameOnes) {
  LevelManager& level = MakeLevel();
  Pool(level.topLandPieces, 6);
  level.topLandPieces.numberOfPiecesPerLayer = 2;
  level.gameObject().SetActive(true);
  // Names are collected in pool order, so this compares which pieces are shown and not how they
  // are stacked.
  auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& piece : level.topLandPieces.pieces)
      if (piece->activeSelf()) names.emplace_back(piece->name());
    return names;
  };
  // Activation has already used up some random numbers, so the seed is set again right before the
  // layout to be remembered.
  Random::InitState(7);
  level.SwapTopLand();
  const auto first = shown();
  bool changed = false;
  // Two pieces out of six make 15 possible pairs, so a single repeat would prove nothing. The loop
  // stops at the first layout that differs.
  for (int run = 0; run < 10 && !changed; ++run) {
    level.SwapTopLand();
    changed = shown() != first;
  }
  EXPECT_TRUE(changed) << "ten layouts in a row all showed the same pieces";
  // Seeding again must bring back the first selection, however many draws the loop made.
  Random::InitState(7);
  level.SwapTopLand();
  EXPECT_EQ(shown(), first);
}

TEST_F(WaterLevel, DropsAreWorthTheirBandsCount) {
  LevelManager& level = MakeLevel();
  level.topLandPieces.waterDropCount = 1;
  level.middleLandPieces.waterDropCount = 2;
  level.bottomLandPieces.waterDropCount = 3;
  Water& top = Drop(level, WaterLayer::Top);
  Water& middle = Drop(level, WaterLayer::Middle);
  Water& bottom = Drop(level, WaterLayer::Bottom);
  // A drop that belongs to no band gets no worth.
  Water& none = Drop(level, WaterLayer::None);
  level.gameObject().SetActive(true);
  EXPECT_EQ(top.count, 1);
  EXPECT_EQ(middle.count, 2);
  EXPECT_EQ(bottom.count, 3);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(level.GetWaterDropCount(WaterLayer::None), 0);
}

TEST_F(WaterLevel, ACollectedDropEmptiesThenHidesAndIsFullAgainAtTheNextRun) {
  LevelManager& level = MakeLevel();
  level.middleLandPieces.waterDropCount = 2;
  Water& drop = Drop(level, WaterLayer::Middle);
  level.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(drop.WaveHeight(), 1.0f);

  // Collecting returns the drop's worth at once, while the emptying plays on over the following
  // frames.
  EXPECT_EQ(drop.OnCollect(), 2);
  EXPECT_FALSE(drop.collectionCollider->enabled()) << "a collected drop cannot be collected again";
  Frames(36);  // 0.6 s: half-way through emptying
  EXPECT_NEAR(drop.WaveHeight(), 0.5f, 0.05f);
  EXPECT_TRUE(drop.waterSprite->enabled());
  // Emptying takes 1.2 s, or 72 frames at 60 per second. With the 36 before, 76 have passed, so
  // the wave is at zero and the sprite hidden.
  Frames(40);
  EXPECT_FLOAT_EQ(drop.WaveHeight(), 0.0f);
  EXPECT_FALSE(drop.waterSprite->enabled());

  // A new run must undo all three effects of a pickup: the lowered wave, the hidden sprite and the
  // disabled collider.
  level.Init();
  EXPECT_FLOAT_EQ(drop.WaveHeight(), 1.0f);
  EXPECT_TRUE(drop.waterSprite->enabled());
  EXPECT_TRUE(drop.collectionCollider->enabled());
}

TEST_F(WaterLevel, ADropRefilledWhileStillEmptyingStaysFullAndVisible) {
  // A run restarted within 1.2 s of a pickup refills the drop; the old emptying must not finish it off.
  LevelManager& level = MakeLevel();
  level.topLandPieces.waterDropCount = 1;
  Water& drop = Drop(level, WaterLayer::Top);
  level.gameObject().SetActive(true);
  drop.OnCollect();
  // Stops the emptying part-way, well short of its 72 frames.
  Frames(30);
  level.Init();
  // 30 + 60 = 90 frames since the pickup, so an emptying that was still running would have ended
  // by now and hidden the drop.
  Frames(60);
  EXPECT_FLOAT_EQ(drop.WaveHeight(), 1.0f);
  EXPECT_TRUE(drop.waterSprite->enabled());
  EXPECT_TRUE(drop.collectionCollider->enabled());
}

TEST_F(WaterLevel, ADropDestroyedWhileEmptyingEndsItsAnimationQuietly) {
  LevelManager& level = MakeLevel();
  Water& drop = Drop(level, WaterLayer::Top);
  level.gameObject().SetActive(true);
  drop.OnCollect();
  engine::Object::Destroy(drop.gameObject());
  Frames(90);  // the emptying would have completed here; under ASan this proves nothing reaches the drop
  SUCCEED();
}

TEST_F(WaterLevel, TheAuthoringUtilityCopiesEachDropsSpriteToItsFirstChild) {
  // The threshold is lowered to Debug so that the utility's message can reach the sink.
  engine::Log::SetMinLevel(engine::LogLevel::Debug);
  std::vector<std::string> lines;
  const int sink =
      engine::Log::AddSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  LevelManager& level = MakeLevel();
  GameObject& root = GameObject::Create("LevelRoot");
  root.AddComponent<WaterLevelUtility>();
  Water& drop = Drop(level, WaterLayer::Top);
  drop.gameObject().SetName("Drop-A");
  drop.transform().SetParent(&root.transform());
  GameObject& child = GameObject::Create("Look", &drop.transform());
  // The renderer sits one level below the drop's first child, so the copy has to look further down
  // than the child itself.
  auto& target = GameObject::Create("Sprite", &child.transform()).AddComponent<engine::SpriteRenderer>();
  // The level is never activated here; the utility works from the objects placed under its own
  // root.
  root.GetComponent<WaterLevelUtility>()->SetWaterSprites();
  // The sink writes into a local list, so it is removed before that list is gone.
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(target.sprite(), drop.waterSprite->sprite());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Sprite set in Drop-A"), lines.end());
}

// One path case: the corner points, the distance between drops, and the expected drops in order
// along the path.
struct DropPathRow {
  const char* name;
  std::vector<glm::vec2> path;
  float spacing;
  std::vector<glm::vec2> drops;
};

class WaterLevelDropPath : public ::testing::TestWithParam<DropPathRow> {};

TEST_P(WaterLevelDropPath, DropsFollowTheAuthoredPathAtEvenSpacing) {
  const DropPathRow& row = GetParam();
  WaterRootPieceData piece;
  piece.path = row.path;
  const auto drops = piece.DropPositions(row.spacing);
  // Stops the test on a wrong count, so the loop cannot index past the shorter list.
  ASSERT_EQ(drops.size(), row.drops.size());
  for (std::size_t i = 0; i < drops.size(); ++i) {
    EXPECT_NEAR(drops[i].x, row.drops[i].x, 1e-4f) << "drop " << i;
    EXPECT_NEAR(drops[i].y, row.drops[i].y, 1e-4f) << "drop " << i;
  }
}

// Drops are spaced by length along the path. The straight path is 2 long, so 0.5 gives five drops
// with both ends included. The corner path is 0.8 + 0.6 = 1.4 long and gets drops at 0, 0.5 and
// 1.0, the last lying 0.2 into the second leg; the next, at 1.5, would be past the end.
INSTANTIATE_TEST_SUITE_P(
    Pieces, WaterLevelDropPath,
    ::testing::Values(
        DropPathRow{"Straight", {{0, 1}, {0, -1}}, 0.5f, {{0, 1}, {0, 0.5f}, {0, 0}, {0, -0.5f}, {0, -1}}},
        // The spacing carries over the corner: 0.3 before it, 0.2 after it.
        DropPathRow{"AroundACorner", {{0, 0}, {0.8f, 0}, {0.8f, -0.6f}}, 0.5f, {{0, 0}, {0.5f, 0}, {0.8f, -0.2f}}},
        DropPathRow{"OnePoint", {{1, 2}}, 0.5f, {{1, 2}}},
        // A spacing too small to be meant is held at 0.05, never an endless loop.
        DropPathRow{"ZeroSpacing", {{0, 0}, {0.12f, 0}}, 0.0f, {{0, 0}, {0.05f, 0}, {0.1f, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Whether `point` lies within `margin` of the rotated box `rock`.
bool NearRock(glm::vec2 point, const WaterRootRockData& rock, float margin) {
  // Turning the point back by the rock's angle gives the rock's own frame, where the box lies
  // along the axes and two plain comparisons are enough.
  const float a = glm::radians(-rock.angle);
  const glm::vec2 d = point - rock.centre;
  const glm::vec2 local(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
  // The margin widens both half sizes: a rock 2 wide with a margin of 0.3 counts as near below 1.3
  // from its centre. A point exactly on that edge is not near.
  return std::abs(local.x) < rock.size.x / 2 + margin && std::abs(local.y) < rock.size.y / 2 + margin;
}

TEST(WaterLevelContent, EveryAuthoredDropCanBeReachedAndEveryPieceJoinsTheNext) {
  auto level = engine::Resources::Load<WaterRootLevelDataSO>(WaterRootLevelDataSO::kPath);
  ASSERT_NE(level, nullptr) << "content/Resources/MiniGame/WaterRoot/Level.json must read";
  const WaterRootBandData* bands[] = {&level->top, &level->middle, &level->bottom};
  for (const WaterRootBandData* band : bands) {
    // Strictly more pieces than are shown, so that a layout has a real choice.
    ASSERT_GT(band->pieces.size(), static_cast<std::size_t>(band->numberOfPiecesPerLayer));
    for (std::size_t p = 0; p < band->pieces.size(); ++p) {
      const WaterRootPieceData& piece = band->pieces[p];
      // Pieces are stacked in any order, so each trail must start and end on the centre line.
      EXPECT_EQ(piece.path.front().x, 0.0f) << "piece " << p;
      EXPECT_EQ(piece.path.back().x, 0.0f) << "piece " << p;
      for (const glm::vec2 drop : piece.DropPositions(level->dropSpacing)) {
        // The hose has to get around the drop at the side, so the drop's radius and the hose's
        // radius are both taken off the half width.
        EXPECT_LT(std::abs(drop.x), level->levelHalfWidth - level->dropRadius - level->hoseRadius) << "piece " << p;
        // A drop beyond half the piece's height would lie in the area of the piece stacked above
        // or below.
        EXPECT_LE(std::abs(drop.y), level->pieceHeight / 2) << "piece " << p;
        // Rocks are tested with the hose's radius as margin, so the hose's centre can come to the
        // drop without touching one.
        for (const WaterRootRockData& rock : piece.rocks)
          EXPECT_FALSE(NearRock(drop, rock, level->hoseRadius)) << "piece " << p << " has a drop at (" << drop.x << ", "
                                                                << drop.y << ") the hose cannot reach past a rock";
      }
    }
  }
  EXPECT_EQ(level->top.waterDropCount, 1);
  EXPECT_EQ(level->middle.waterDropCount, 2);
  EXPECT_EQ(level->bottom.waterDropCount, 3);
}

}  // namespace
}  // namespace game
