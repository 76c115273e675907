// The mine's tool counters keep ids of their own; the pooled effects' late timers; the plus number.
#include "game/minigames/mine/MineEffects.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/minigames/mine/MineVFXManager.h"

#include "tests/game/minigames/mine/MineTestFixture.h"

namespace game::testing {
namespace {

TEST_F(MineTest, TheToolCountersHaveIdsOfTheirOwnSoAToolGainIsNoGemGain) {
  OpenMine();
  const std::vector<Currency*> tools = {MineDataManager::PickAxe(), MineDataManager::Drill(), MineDataManager::Bomb()};
  std::set<int> ids;
  for (Currency* tool : tools) {
    ASSERT_NE(tool, nullptr);
    SCOPED_TRACE(tool->key);
    EXPECT_TRUE(ids.insert(tool->currencyId).second) << "two tools share a currency id";
    for (int foundation : {1, 2, 3})  // coins, gems, population
      EXPECT_NE(tool->currencyId, foundation) << "a tool gain would count for that currency's missions";
  }
  std::vector<int> collected;
  auto sub = CurrencyEvents::onCurrencyCollected.Add([&](int id, int) { collected.push_back(id); });
  MineDataManager::Bomb()->Add(1, {}, glm::vec3(0));
  CurrencyEvents::onCurrencyCollected.Remove(sub);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0], MineDataManager::Bomb()->currencyId);
  EXPECT_NE(collected[0], 2) << "a bomb is not a gem";
}

TEST_F(MineTest, AOneShotsLateRecycleTimerNeitherDestroysTheIdleCopyNorEndsItsNextPlaying) {
  OpenMine();
  MineVFXManager& vfx = *MineVFXManager::Instance();
  ObjectPool& pool = *ObjectPool::Instance();
  engine::Transform& at = Cell(0, 0).transform();

  // A reset recycles the copy; the timer of that playing comes later and must do nothing.
  vfx.PlayAxeAniamtion(at, {});
  ASSERT_EQ(pool.CountSpawned(vfx._axeTool), 1);
  vfx.ResetManager();
  const int idle = pool.CountPooled(vfx._axeTool);
  Frames(60);  // well past the effect's clip (0.5 s)
  EXPECT_EQ(pool.CountPooled(vfx._axeTool), idle) << "the late timer destroyed an idle copy";

  // Again, and this time the copy is handed out anew before the old timer comes.
  vfx.PlayAxeAniamtion(at, {});
  std::vector<engine::GameObject*> first = pool.GetSpawned(vfx._axeTool);
  ASSERT_EQ(first.size(), 1u);
  const engine::Handle<engine::GameObject> watched(first[0]);
  Frames(15);  // 0.25 s into the first playing
  vfx.ResetManager();
  int plays = 0;
  while (!pool.IsSpawned(*watched.Get()) && plays < 20) {
    vfx.PlayAxeAniamtion(at, {});
    ++plays;
  }
  ASSERT_TRUE(pool.IsSpawned(*watched.Get())) << "the watched copy was never handed out again";
  Frames(20);  // past the first playing's end (0.5 s), before the new ones' (0.75 s)
  EXPECT_TRUE(pool.IsSpawned(*watched.Get())) << "the first playing's timer recycled the copy's next playing";
  EXPECT_EQ(pool.CountSpawned(vfx._axeTool), plays);
  Frames(30);
  EXPECT_EQ(pool.CountSpawned(vfx._axeTool), 0) << "each playing recycles its copy at its own end";
}

TEST_F(MineTest, ABreakingCellsPiecesAreNotDestroyedByTheirTimerAfterAReset) {
  OpenMine();
  MineVFXManager& vfx = *MineVFXManager::Instance();
  ObjectPool& pool = *ObjectPool::Instance();
  auto idleCount = [&] { return pool.CountPooled(vfx._dirtParticel) + pool.CountPooled(vfx._stoneParticel); };
  auto spawnedCount = [&] { return pool.CountSpawned(vfx._dirtParticel) + pool.CountSpawned(vfx._stoneParticel); };
  const int before = idleCount();
  Cell(1, 1).PlayCellBreakAnimation(false);
  ASSERT_EQ(spawnedCount(), 1) << "the breaking cell plays its pieces";
  vfx.ResetManager();
  EXPECT_EQ(idleCount(), before);
  Frames(4 * 60);  // past the pieces' 3 s
  EXPECT_EQ(idleCount(), before) << "the late timer destroyed an idle copy";
}

TEST_F(MineTest, ThePlusNumberGrowsItsWidthAndItsHeightByTheirOwnCurves) {
  OpenMine();
  MineVFXManager& vfx = *MineVFXManager::Instance();
  engine::GameObject* copy = ObjectPool::Instance()->Spawn(vfx.plusNumberEffect);
  ASSERT_NE(copy, nullptr);
  auto* plus = copy->GetComponent<PlusNumberEffect>();
  ASSERT_NE(plus, nullptr);
  plus->scaleCurveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  plus->scaleCurveY = engine::AnimationCurve::Constant(0, 1, 0);  // height stays until the end
  plus->PlayAnimation(3);
  Frames(26);  // about half of the 0.85 s
  const glm::vec3 mid = copy->transform().localScale();
  EXPECT_GT(mid.x, 1.15f);
  EXPECT_LT(mid.x, 1.35f);
  EXPECT_FLOAT_EQ(mid.y, 1.0f) << "the height follows scaleCurveY, not the width's curve";
  Frames(40);
  EXPECT_FLOAT_EQ(copy->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(copy->transform().localScale().y, 1.5f) << "a finished tween lands on its end";
}

}  // namespace
}  // namespace game::testing
