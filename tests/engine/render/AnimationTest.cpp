// The named clip list: unique names in first-added order, lengths that are never negative.
#include "engine/render/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {
namespace {

// Adds four clips to one component, one of them under a repeated name, then reads the list back by
// count, by position and by exact name.
class AnimationTest : public EngineTest {};

TEST_F(AnimationTest, ClipsAreFoundByNameAndARepeatedNameTakesTheNewLength) {
  auto& animation = GameObject::Create("Chest").AddComponent<Animation>();
  EXPECT_EQ(animation.GetClip("Open"), nullptr) << "no clips yet";
  animation.AddClip("Open", 0.75f);
  animation.AddClip("Shake", 0.4f);
  animation.AddClip("Open", 1.25f);
  animation.AddClip("Broken", -2.0f);

  // Four calls leave three entries: the second Open overwrites 0.75 with 1.25 and keeps slot 0.
  ASSERT_EQ(animation.clipCount(), 3u) << "a repeated name replaces, it does not add";
  EXPECT_EQ(animation.clips()[0].name, "Open") << "first-added order is kept";
  // Asserted, not just expected, because the next line dereferences the pointer and a null would
  // crash the run.
  ASSERT_NE(animation.GetClip("Open"), nullptr);
  EXPECT_FLOAT_EQ(animation.GetClip("Open")->length, 1.25f);
  EXPECT_FLOAT_EQ(animation.GetClip("Shake")->length, 0.4f);
  EXPECT_FLOAT_EQ(animation.GetClip("Broken")->length, 0.0f) << "a negative length counts as 0";
  EXPECT_EQ(animation.GetClip("open"), nullptr) << "names match exactly";
}

}  // namespace
}  // namespace engine::testing
