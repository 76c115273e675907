// The interface's particle burst: flies out from its rect's centre, fades, ends, takes no taps.
#include "engine/ui/UiParticleBurst.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

class UiParticles : public testing::UiTest {
 protected:
  // Collects what the burst appends to an empty list, so an idle burst shows up as an empty
  // vector.
  static std::vector<DrawCommand> Draw(const ui::UiParticleBurst& burst) {
    std::vector<DrawCommand> out;
    burst.AppendDrawCommands(out, ui::GraphicDrawContext{});
    return out;
  }
  /// Mean distance of the drawn quads' centres from the rect's centre, and their alpha.
  static std::pair<float, float> Spread(const std::vector<DrawCommand>& out) {
    const auto& triangles = std::get<TriangleCommand>(out.at(0));
    float distance = 0;
    for (std::size_t q = 0; q + 3 < triangles.vertices.size(); q += 4) {
      // Vertices q and q + 2 are opposite corners of a quad, so their midpoint is its centre. The
      // distance is taken from the origin, which stands for the rect's centre.
      const glm::vec3 centre = (triangles.vertices[q].position + triangles.vertices[q + 2].position) * 0.5f;
      distance += glm::length(glm::vec2(centre));
    }
    // The first vertex's alpha stands for the whole burst.
    return {distance / static_cast<float>(triangles.vertices.size() / 4), triangles.vertices[0].color.a};
  }
};

TEST_F(UiParticles, ABurstFliesOutFadesAndEndsWithoutTakingTaps) {
  GameObject& canvas = MakeCanvas("Hud");
  GameObject& go = GameObject::Create<ui::RectTransform>("Sparkle", &canvas.transform());
  static_cast<ui::RectTransform&>(go.transform()).SetSizeDelta({40, 40});
  auto& burst = go.AddComponent<ui::UiParticleBurst>();
  burst.count = 8;
  burst.lifetime = 0.5f;
  EXPECT_FALSE(burst.raycastTarget());
  EXPECT_TRUE(Draw(burst).empty()) << "idle, it draws nothing";

  burst.Play();
  EXPECT_EQ(burst.particleCount(), 8u);
  const auto start = Draw(burst);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(std::get<TriangleCommand>(start[0]).vertices.size(), 32u) << "one quad a particle";
  // Each quad is two triangles, so 8 particles need 8 × 6 indices.
  EXPECT_EQ(std::get<TriangleCommand>(start[0]).indices.size(), 48u);
  const auto [startSpread, startAlpha] = Spread(start);

  // Still inside the 0.5 s lifetime, so there are quads left to measure.
  Frames(12);  // 0.2 s
  const auto [laterSpread, laterAlpha] = Spread(Draw(burst));
  EXPECT_GT(laterSpread, startSpread + 10) << "the particles fly outwards";
  EXPECT_LT(laterAlpha, startAlpha) << "and fade";

  // 42 frames in all, about 0.7 s.
  Frames(30);  // past its lifetime
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_TRUE(Draw(burst).empty());

  burst.Play();  // again, the same burst
  // Exact equality of floats: a replay must start from the same particle placement as the first
  // play, not from a new random one or from where the last one ended.
  EXPECT_EQ(Spread(Draw(burst)).first, startSpread);
}

}  // namespace
}  // namespace engine
