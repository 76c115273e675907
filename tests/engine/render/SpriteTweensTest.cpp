// Sprite colour and fade tweens: exact landing, free channels, target lookup and death.
#include "engine/tween/SpriteTweens.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

class RenderSpriteTweensTest : public RenderTest {
 protected:
  SpriteRenderer& MakeSprite() {
    SpriteRenderer& r = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    // The three colour channels differ, so a tween that writes or swaps the wrong one shows up in
    // the comparison.
    r.SetColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    return r;
  }
};

TEST_F(RenderSpriteTweensTest, ColourLandsExactlyOnTheEndValue) {
  SpriteRenderer& r = MakeSprite();
  const Color end(0.7f, 0.123f, 0.9f, 0.35f);
  // OutBack overshoots its end before settling, so an exact landing cannot come from the curve
  // merely creeping up to it.
  SpriteTweens::ColorTo(r, end, 1.0f).SetEase(Ease::OutBack);
  Frames(2, 0.25);
  EXPECT_NE(r.color(), end);
  EXPECT_TRUE(Tweens::IsTweening(&r));
  // Time reaches 0.5 + 0.75 = 1.25 s, past the 1 s duration, so the last step has to be clamped to
  // the end.
  Frames(3, 0.25);
  EXPECT_EQ(r.color(), end) << "a completed tween sits exactly on its end value";
  EXPECT_FALSE(Tweens::IsTweening(&r));
}

TEST_F(RenderSpriteTweensTest, FadeChangesOnlyAlpha) {
  SpriteRenderer& r = MakeSprite();
  SpriteTweens::FadeTo(r, 0.0f, 0.5f);
  Frames(1, 0.25);
  EXPECT_GT(r.color().a, 0.0f);
  EXPECT_LT(r.color().a, 1.0f);
  Frames(2, 0.25);
  EXPECT_EQ(r.color(), Color(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST_F(RenderSpriteTweensTest, KilledByTargetAndStoppedSilentlyWhenTheRendererDies) {
  SpriteRenderer& r = MakeSprite();
  SpriteTweens::FadeTo(r, 0.0f, 1.0f);
  // Kill finds tweens by the target's address and returns how many it ended.
  EXPECT_EQ(Tweens::Kill(&r), 1);
  SpriteRenderer& doomed = MakeSprite();
  bool completed = false;
  SpriteTweens::ColorTo(doomed, Color::Red(), 1.0f).OnComplete([&] { completed = true; });
  Frames(1, 0.25);
  Object::Destroy(doomed.gameObject());
  // These 1.5 s run well past the tween's 1 s length, so a completion callback would have had its
  // chance to fire.
  Frames(6, 0.25);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

}  // namespace
}  // namespace engine::testing
