// Window and finger coordinates to screen pixels with the origin at the bottom-left.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SdlInputTranslator.h"

namespace engine::sdl {
namespace {

TEST(SdlInputTranslator, WindowPointsFlipYAndScaleToDrawablePixels) {
  struct Case {
    const char* name;
    glm::vec2 window;
    glm::ivec2 windowSize, drawableSize;
    glm::vec2 screen;
  };
  const Case cases[] = {
      {"top-left corner", {0, 0}, {720, 1280}, {720, 1280}, {0, 1280}},
      {"bottom-left corner", {0, 1280}, {720, 1280}, {720, 1280}, {0, 0}},
      {"centre", {360, 640}, {720, 1280}, {720, 1280}, {360, 640}},
      {"high-DPI doubles", {100, 200}, {360, 640}, {720, 1280}, {200, 880}},
      {"zero window size is safe", {5, 5}, {0, 0}, {10, 10}, {50, -40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec2 got = SdlInputTranslator::WindowToScreen(c.window, c.windowSize, c.drawableSize);
    EXPECT_FLOAT_EQ(got.x, c.screen.x);
    EXPECT_FLOAT_EQ(got.y, c.screen.y);
  }
}

TEST(SdlInputTranslator, FingersMapFromTheWindowUnitSquare) {
  const glm::vec2 topRight = SdlInputTranslator::NormalisedToScreen({1, 0}, {720, 1280});
  EXPECT_FLOAT_EQ(topRight.x, 720);
  EXPECT_FLOAT_EQ(topRight.y, 1280);
  const glm::vec2 lowQuarter = SdlInputTranslator::NormalisedToScreen({0.25f, 0.75f}, {720, 1280});
  EXPECT_FLOAT_EQ(lowQuarter.x, 180);
  EXPECT_FLOAT_EQ(lowQuarter.y, 320);
}

}  // namespace
}  // namespace engine::sdl
