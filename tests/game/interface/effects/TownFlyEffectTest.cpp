// The town's effects view: built with the heads-up display, six effects, coins fly from a place on
// the screen and land on the coin counter.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

#include "game/foundation/managers/ObjectPool.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"

#include "tests/game/interface/effects/EffectsTestFixture.h"
#include "tests/game/interface/hud/TownHudFixture.h"

namespace game::testing {
namespace {

// Both helpers dereference what they look up without a check, so they can be called only after
// StartWithHud has built the town and its display.
class EffectsTownFly : public TownHudTest {
 protected:
  static VFXView& Vfx() { return *Ui().GetView<VFXView>(); }
  static engine::Transform& CoinIcon() {
    return Main().GetComponentInChildren<CoinCurrencyTopbarComponent>(true)->CurrencyImage()->transform();
  }
};

TEST_F(EffectsTownFly, TheTownRegistersAnEffectsViewWithAllSixEffectsAimedAtItsCounters) {
  StartWithHud();
  VFXView* view = Ui().GetView<VFXView>();
  ASSERT_NE(view, nullptr) << "the town scene registers its effects view";
  EXPECT_TRUE(view->IsActive()) << "effects run only while the view is active";
  // A null effect ends the test here, before the checks below dereference the pointers.
  for (CurrencyAnimation* effect :
       {view->NoteAnimation(), view->Gem(), view->LandDeedsAnimation(), view->PickAxe(), view->Bomb(), view->Drill()})
    ASSERT_NE(effect, nullptr);
  EXPECT_EQ(view->NoteAnimation()->endPos.Get(), &CoinIcon());
  EXPECT_GT(view->NoteAnimation()->speed, 0.0f) << "settings read from Effects/CoinFly";
  EXPECT_EQ(view->GetMineToolAnimation(8), view->PickAxe());
}

TEST_F(EffectsTownFly, CoinsFlyFromThePlaceOfTheRewardAndLandOnTheCoinCounter) {
  StartWithHud();
  InterfaceServices::Get()->ShowMainView();
  Frames(30);
  // 25 does not divide evenly among seven icons (7 × 3 = 21), so the sum at the end also shows
  // that the remainder of 4 was not lost.
  const int earned = 25;
  const glm::vec3 from(360.0f, 640.0f, 0.0f);  // the middle of the screen, as a reward popup would be

  CurrencyAnimation& coins = *Vfx().NoteAnimation();
  auto& recorder = coins.gameObject().AddComponent<LandingRecorder>();
  // Registered before the start so that no landing can be missed.
  coins.RegisterObjectAnimationComplete(&recorder, &LandingRecorder::OnGeneral);
  coins.UIStartAnimation(from, earned, false, "UI", 0);
  ASSERT_TRUE(coins.IsAnimationInProgress()) << "the reward starts the coin effect";
  // Counted right after the start, before landings can change the list; later checks compare
  // against this number.
  const std::size_t icons = coins.AnimatedObjects().size();
  EXPECT_EQ(icons, 7u) << "at most seven icons carry a reward";
  std::vector<glm::vec3> lastSeen;
  for (int i = 0; i < 600 && coins.IsAnimationInProgress(); ++i) {
    // Refilled before each frame, so after the loop it holds the positions from just before the
    // final landing.
    lastSeen.clear();
    for (const auto& h : coins.AnimatedObjects())
      if (auto* icon = h.Get()) lastSeen.push_back(icon->transform().position());
    Frames(1);
  }
  EXPECT_FALSE(coins.IsAnimationInProgress()) << "every coin landed within 10 s";
  EXPECT_EQ(recorder.landings.size(), icons);
  int carried = 0;
  for (const auto& l : recorder.landings) carried += l.points;
  EXPECT_EQ(carried, earned) << "the icons carry the whole amount between them";
  // Calling back() on an empty vector is undefined, so the test stops here if no icon was ever
  // seen.
  ASSERT_FALSE(lastSeen.empty());
  // The position is one frame old, and the distance of 80 leaves room for that last step.
  EXPECT_LT(glm::length(lastSeen.back() - CoinIcon().position()), 80.0f) << "the last coin ends on the counter's icon";
  // At least, not exactly: the count covers the whole pool, which may hold other objects as well.
  EXPECT_EQ(ObjectPool::Instance()->CountAllPooled() >= static_cast<int>(icons), true)
      << "landed coins wait in the pool for the next reward";
}

}  // namespace
}  // namespace game::testing
