// The top bar's "+N" when the town's water capacity rises: it keeps to the water counter's row
// and sparkles where it lands.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleBurst.h"

#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/hud/PlusNumberEffectUI.h"
#include "game/interface/views/MainView.h"
#include "game/town/model/TovrenManager.h"

#include "tests/game/interface/hud/TownHudFixture.h"

namespace game::testing {
namespace {

using HudPlusNumber = TownHudTest;

// Raises a water capacity gain in a running town and follows the resulting effect one frame at a
// time until its sparkle starts. The two helpers turn a transform's world corners into its upper
// and lower edge, with y growing upwards, so heights of unrelated HUD objects can be compared. The
// highest edge seen on the way must stay below the gem counter, and the sparkle must sit on the
// water counter's number.
float Top(engine::Transform& t) { return static_cast<engine::ui::RectTransform&>(t).GetWorldCorners()[2].y; }
float Bottom(engine::Transform& t) { return static_cast<engine::ui::RectTransform&>(t).GetWorldCorners()[0].y; }

TEST_F(HudPlusNumber, ACapacityRiseStaysUnderTheRowAboveAndSparklesOnTheNumber) {
  StartWithHud();
  InterfaceServices::Get()->ShowMainView();
  Frames(30);
  engine::Transform* water = Main().transform().Find("TopBar/Water");
  engine::Transform* gems = Main().transform().Find("TopBar/Gems");
  ASSERT_NE(water, nullptr);
  ASSERT_NE(gems, nullptr);
  engine::Transform* number = water->Find("Amount");
  ASSERT_NE(number, nullptr);

  // Item 2 is the one the water counter follows. No frame runs between this call and the lookup
  // below, so the counter has to create its effect inside the event.
  TovrenManager::RaiseOnWaterCapacityIncrease(2, 20);
  PlusNumberEffectUI* effect = water->gameObject().GetComponentInChildren<PlusNumberEffectUI>(true);
  ASSERT_NE(effect, nullptr) << "the water counter plays the effect";
  engine::ui::UiParticleBurst* sparkle = effect->feedBackPS.Get();
  ASSERT_NE(sparkle, nullptr) << "the effect has its sparkle";
  // Starts far below any real height, so the first visible frame replaces it.
  float highest = -1e9f;
  bool sparkled = false;
  // Gives the effect 240 frames, about 4 s at 60 frames a second. The loop ends on the first
  // sparkling frame, so the positions read below belong to the moment of landing.
  for (int frame = 0; frame < 240 && !sparkled; ++frame) {
    Frames(1);
    // Where it shows: once it has begun to fade in.
    if (effect->plusText.Get()->color().a > 0.05f)
      highest =
          std::max({highest, Top(effect->plusText.Get()->transform()), Top(effect->inventoryImage.Get()->transform())});
    sparkled = sparkle->isPlaying();
  }
  EXPECT_LT(highest, Bottom(*gems)) << "the +20 rose over the gem counter";
  ASSERT_TRUE(sparkled) << "the sparkle plays where the +20 lands";
  const glm::vec3 at = sparkle->transform().position();
  const glm::vec3 target = number->position();
  EXPECT_NEAR(at.x, target.x, 1.0f);
  EXPECT_NEAR(at.y, target.y, 1.0f);
}

}  // namespace
}  // namespace game::testing
