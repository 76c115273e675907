// Gradient: blended and fixed evaluation, held ends, clamped time, and reading.
#include "engine/assets/Gradient.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

// Compares gradients evaluated at chosen times with expected colours, channel by channel, and then
// checks reading them from JSON. Colour keys and alpha keys are separate lists with times of their
// own, so the cases vary them independently. Both tests go through this helper, whose channel
// labels show which part of a colour is off.
void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "red";
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "green";
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "blue";
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "alpha";
}

TEST(GradientTest, EvaluationTable) {
  // Alpha falls from 1 to 0 while red turns to blue, so a quarter of the way gives red 0.75, blue
  // 0.25 and alpha 0.75.
  const Gradient redToBlue({{Color::Red(), 0}, {Color::Blue(), 1}}, {{1, 0}, {0, 1}});
  // Time 0.5 is halfway between 0.25 and 0.75, giving half red and half green. The single alpha
  // key holds 0.2 at every time.
  const Gradient inner({{Color::Red(), 0.25f}, {Color::Green(), 0.75f}}, {{0.2f, 0.5f}});
  // Fixed: each key's colour covers the stretch up to its own time.
  const Gradient fixed({{Color::Red(), 0.25f}, {Color::Green(), 0.5f}, {Color::Blue(), 1}}, {}, GradientMode::Fixed);
  // The alpha of colour keys is ignored; alpha comes only from alpha keys.
  const Gradient clearKeys({{Color(1, 0, 0, 0), 0}}, {});

  // The gradients are held by reference. The unnamed Gradient() in the table lives as long as the
  // array, because it is bound while the aggregate is brace-initialised.
  const struct {
    const char* name;
    const Gradient& gradient;
    float time;
    Color expected;
  } cases[] = {
      {"blend middle", redToBlue, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
      {"blend quarter", redToBlue, 0.25f, {0.75f, 0, 0.25f, 0.75f}},
      {"time below 0 clamps", redToBlue, -3, {1, 0, 0, 1}},
      {"time above 1 clamps", redToBlue, 7, {0, 0, 1, 0}},
      {"before first key holds it", inner, 0.1f, {1, 0, 0, 0.2f}},
      {"after last key holds it", inner, 0.9f, {0, 1, 0, 0.2f}},
      {"blend between inner keys", inner, 0.5f, {0.5f, 0.5f, 0, 0.2f}},
      {"fixed before first key", fixed, 0.1f, {1, 0, 0, 1}},
      {"fixed takes the next key", fixed, 0.3f, {0, 1, 0, 1}},
      {"fixed exactly at a key", fixed, 0.5f, {0, 1, 0, 1}},
      {"fixed just after a key", fixed, 0.51f, {0, 0, 1, 1}},
      {"no keys is white", Gradient(), 0.5f, Color::White()},
      {"colour key alpha ignored", clearKeys, 0.5f, {1, 0, 0, 1}},
      {"NaN time reads as 0", redToBlue, std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectColorNear(c.gradient.Evaluate(c.time), c.expected);
  }
}

TEST(GradientTest, ReadsKeysAndMode) {
  engine::LogCapture capture;
  // The colour keys are listed latest first, so the order checked below can only come from
  // sorting.
  const auto j = nlohmann::json::parse(R"({
      "colorKeys": [{"color": "#0000FF", "time": 1}, {"color": "#FF8800", "time": 0}],
      "alphaKeys": [{"alpha": 0.5, "time": 0}],
      "mode": "Fixed"})");
  engine::ReadContext ctx("g.json");
  Gradient gradient;
  ASSERT_TRUE(engine::ReadValue(j, gradient, ctx));
  EXPECT_EQ(gradient.Mode(), GradientMode::Fixed);
  ASSERT_EQ(gradient.ColorKeys().size(), 2u);
  EXPECT_FLOAT_EQ(gradient.ColorKeys()[0].time, 0) << "keys must be sorted after reading";
  // At time 0 the first sorted key applies: #FF8800 has green 0x88, which is 136 of 255, and the
  // lone alpha key gives 0.5.
  ExpectColorNear(gradient.Evaluate(0), {1, 136 / 255.0f, 0, 0.5f});

  Gradient bad;
  // Two faults in one text: reading must go on after the unknown mode, since both messages are
  // expected.
  EXPECT_FALSE(engine::ReadValue(nlohmann::json::parse(R"({"mode":"Smooth","alphaKeys":[{"time":0}]})"), bad, ctx));
  EXPECT_TRUE(capture.Contains("g.json: field 'mode': unknown value \"Smooth\" (accepted: Blend, Fixed)"));
  EXPECT_TRUE(capture.Contains("g.json: missing field 'alphaKeys[0].alpha'"));
}

}  // namespace
