// AnimationCurve: Hermite evaluation with interval-scaled tangents, clamped ends, steps, and reading.
#include "engine/assets/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Evaluates hand-built curves at chosen times against values worked out from the cubic Hermite
// formula, then checks inserting a key and reading curves from JSON. A Keyframe here lists time,
// value, in tangent and out tangent, so a segment is shaped by the left key's fourth number and
// the right key's third. The reading test captures the log, because a bad key shows up both as a
// false result and as a message.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurveTest, EvaluationTable) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  // Both tangents are flat, so the curve is 3t² − 2t³: at 0.25 that is 0.1875 − 0.03125 = 0.15625.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Tangent 10 at both ends of a 0→1 rise: the cubic swings past 1, then below 0 (never clamped).
  const AnimationCurve steep({Keyframe{0, 0, 0, 10}, Keyframe{1, 1, 10, 0}});
  // Over an interval of 2 the tangents count twice: 0.5 here, 0.25 if they were not scaled.
  const AnimationCurve wide({Keyframe{0, 0, 0, 1}, Keyframe{2, 0, -1, 0}});
  // An infinite tangent on either side of a segment turns it into a step. This curve has it
  // leaving the left key and the next one has it entering the right key; both hold 1 until time 1.
  const AnimationCurve stepOut({Keyframe{0, 1, 0, kInf}, Keyframe{1, 5, 0, 0}});
  const AnimationCurve stepIn({Keyframe{0, 1, 0, 0}, Keyframe{1, 5, -kInf, 0}});
  // The slopes of 1 must not extend the curve: it is 7 at every time.
  const AnimationCurve single({Keyframe{3, 7, 1, 1}});
  // A jump: two keys share time 1, so the curve leaves 1 at value 5.
  const AnimationCurve jump({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 0}, Keyframe{1, 5, 0, 0}, Keyframe{2, 5, 0, 0}});
  // Given in reverse order. Once sorted this is a line of slope 2, so time 1 gives 2.
  const AnimationCurve unsorted({Keyframe{2, 4, 2, 2}, Keyframe{0, 0, 2, 2}});

  // For steep at 0.25 the terms are 10 × 0.140625 from the left tangent, 1 × 0.15625 from the
  // right value and 10 × −0.046875 from the right tangent, together 1.09375. For wide at its
  // middle each tangent adds 0.125 × 2 = 0.25, together 0.5.
  const CurveCase cases[] = {
      {"linear before first key holds first value", linear, -1, 0},
      {"linear at first key", linear, 0, 0},
      {"linear quarter", linear, 0.5f, 1},
      {"linear middle", linear, 1, 2},
      {"linear at last key", linear, 2, 4},
      {"linear after last key holds last value", linear, 10, 4},
      {"ease middle", ease, 0.5f, 0.5f},
      {"ease quarter is smoothstep", ease, 0.25f, 0.15625f},
      {"steep tangents overshoot the upper key early", steep, 0.25f, 1.09375f},
      {"steep tangents undershoot the lower key late", steep, 0.75f, -0.09375f},
      {"tangents scale with key interval", wide, 1, 0.5f},
      {"infinite out tangent holds left value", stepOut, 0.99f, 1},
      {"step reaches right value at its key", stepOut, 1, 5},
      {"infinite in tangent holds left value", stepIn, 0.5f, 1},
      {"single key before", single, -5, 7},
      {"single key after", single, 50, 7},
      {"jump just before", jump, 0.999f, 0.999f},
      {"jump at shared time takes later key", jump, 1, 5},
      {"jump after", jump, 1.5f, 5},
      {"keys are sorted by time", unsorted, 1, 2},
      {"no keys", AnimationCurve(), 0.5f, 0},
      {"NaN time gives first value", linear, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is absolute, and a NaN result fails it.
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << "at t=" << c.time;
  }
}

TEST(AnimationCurveTest, ConstantAndAddKey) {
  const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 3) << "t=" << t;

  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  // The new time lies between the keys at 0 and 1, so the returned index is 1 and the old last key
  // moves to 2.
  EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 10, 0, 0}), 1) << "a key lands at its time's index";
  EXPECT_EQ(curve.Length(), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 10);
}

TEST(AnimationCurveTest, ReadsKeysWithStepStringsAndReportsBadKeys) {
  // Created before any reading so that it holds the message checked at the end.
  engine::LogCapture capture;
  const auto j = nlohmann::json::parse(R"({"keys": [
      {"time": 0, "value": 2, "inTangent": 0, "outTangent": "Infinity", "inWeight": 0.3},
      {"time": 1, "value": 6}]})");
  engine::ReadContext ctx("curve.json");
  AnimationCurve curve;
  ASSERT_TRUE(engine::ReadValue(j, curve, ctx));
  ASSERT_EQ(curve.Length(), 2);
  // With a flat tangent instead of a step, the middle between 2 and 6 would be 4.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2) << "\"Infinity\" must read as a step tangent";
  EXPECT_FLOAT_EQ(curve.Keys()[0].inWeight, 0.3f);

  AnimationCurve bare;
  ASSERT_TRUE(engine::ReadValue(nlohmann::json::parse(R"([{"time":0,"value":1}])"), bare, ctx));
  EXPECT_FLOAT_EQ(bare.Evaluate(4), 1) << "a bare key array is accepted";

  AnimationCurve broken;
  // Only the second key lacks its value, so the message has to carry index 1 along with the name
  // given to the context.
  EXPECT_FALSE(engine::ReadValue(nlohmann::json::parse(R"({"keys":[{"time":0,"value":0},{"time":1}]})"), broken, ctx));
  EXPECT_TRUE(capture.Contains("curve.json: missing field 'keys[1].value'"));
}

}  // namespace
