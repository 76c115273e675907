// Window and finger coordinates to screen pixels with the origin at the bottom-left.
#include "engine/backend/sdl/SdlInputTranslator.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Window points count y downwards from the top, screen pixels upwards from the bottom. Both axes
// are first scaled by drawable size over window size, then y is taken from the drawable height. In
// the high-DPI case the scale is 2, so x is 100 * 2 = 200 and y is 1280 - 200 * 2 = 880. A window
// size of zero must act as 1 instead of dividing by zero: 5 * 10 = 50 and 10 - 50 = -40.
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

// Finger positions are fractions of the window with y counted from the top, so only the drawable
// size is needed: 0.25 * 720 = 180 and (1 - 0.75) * 1280 = 320.
TEST(SdlInputTranslator, FingersMapFromTheWindowUnitSquare) {
  const glm::vec2 topRight = SdlInputTranslator::NormalisedToScreen({1, 0}, {720, 1280});
  EXPECT_FLOAT_EQ(topRight.x, 720);
  EXPECT_FLOAT_EQ(topRight.y, 1280);
  const glm::vec2 lowQuarter = SdlInputTranslator::NormalisedToScreen({0.25f, 0.75f}, {720, 1280});
  EXPECT_FLOAT_EQ(lowQuarter.x, 180);
  EXPECT_FLOAT_EQ(lowQuarter.y, 320);
}

TEST(SdlInputTranslator, AWheelNotchAwayFromTheUserIsPlusOneWhicheverWayTheSystemReportsIt) {
  std::vector<WheelEvent> got;
  InputSink sink;
  sink.wheel = [&](const WheelEvent& w) { got.push_back(w); };
  SdlInputTranslator translator(sink);
  translator.SetSizes({720, 1280}, {720, 1280});
  auto wheel = [](float y, Uint32 direction, Uint32 which) {
    // SDL_Event is a union, so it is zeroed as a whole before the wheel member is filled in. Both
    // the whole and the precise amount are set, and they agree, as the tests send whole notches.
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = 360;
    e.wheel.mouseY = 640;
    return e;
  };
  // A quick burst, as a fast flick of the wheel gives: all notches reach the game in order.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(translator.Translate(wheel(1, SDL_MOUSEWHEEL_NORMAL, 0)));
  // FLIPPED says that the system has already turned the sign, so -1 has to reach the sink as +1.
  // This is the ninth of the events expected to be +1.
  EXPECT_TRUE(translator.Translate(wheel(-1, SDL_MOUSEWHEEL_FLIPPED, 0))) << "natural scrolling reports it turned";
  EXPECT_TRUE(translator.Translate(wheel(-1, SDL_MOUSEWHEEL_NORMAL, 0)));
  // SDL marks mouse events it makes from touches with this id. Translate still returns true for
  // one, but the sink must not be called.
  EXPECT_TRUE(translator.Translate(wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)))
      << "a touch's copy is input too";
  // Eleven events went in and ten come out: 8 from the burst, 1 flipped, 1 towards the user. The
  // ASSERT also guards got[9] below.
  ASSERT_EQ(got.size(), 10u) << "the wheel SDL makes from a touch is dropped";
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(got[static_cast<std::size_t>(i)].delta.y, 1.0f) << "event " << i;
  EXPECT_FLOAT_EQ(got[9].delta.y, -1.0f) << "towards the user";
  EXPECT_FLOAT_EQ(got[0].position.x, 360.0f);
  // The mouse is 640 from the top of a window 1280 high, so the flipped position is 1280 - 640 =
  // 640.
  EXPECT_FLOAT_EQ(got[0].position.y, 640.0f);
}

}  // namespace
}  // namespace engine::sdl
