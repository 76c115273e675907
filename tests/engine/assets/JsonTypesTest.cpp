// Colour and glm vector JSON forms, through the asset readers and through nlohmann conversions.
#include "engine/assets/JsonTypes.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace {

using engine::Color;
using engine::ReadContext;
using nlohmann::json;

// Checks that colours and glm vectors read from each of their JSON forms, and that they convert to
// and from JSON through nlohmann's own get and assignment. The two routes fail differently: the
// asset readers return false, log a path and leave the destination alone, while the nlohmann
// conversions throw type_error. The colour table wraps each value in a "tint" field so that error
// paths have a name to show.
TEST(AssetsColorTest, ParsingTable) {
  const struct {
    const char* json;
    bool ok;
    // Traced for "#ff880080": ff is 255/255 = 1, 88 is 136/255 or about 0.533, 00 is 0, and the
    // alpha 80 is 128/255 or about 0.502. Without an alpha the result is 1. A channel of 2 in
    // object form stays 2, as number channels are not clamped on reading.
    Color expected;
    // Null in the rows that succeed; it is used only in the branch for refused values.
    const char* error;
  } cases[] = {
      {R"("#FF8800")", true, {1, 136 / 255.0f, 0, 1}, nullptr},
      {R"("#ff880080")", true, {1, 136 / 255.0f, 0, 128 / 255.0f}, nullptr},
      {R"({"r":0.1,"g":0.2,"b":0.3})", true, {0.1f, 0.2f, 0.3f, 1}, nullptr},
      {R"({"r":0.1,"g":0.2,"b":0.3,"a":0.4})", true, {0.1f, 0.2f, 0.3f, 0.4f}, nullptr},
      {R"({"r":2,"g":0,"b":0})", true, {2, 0, 0, 1}, nullptr},
      {R"([0.1,0.2,0.3])", true, {0.1f, 0.2f, 0.3f, 1}, nullptr},
      {R"([0.1,0.2,0.3,0.4])", true, {0.1f, 0.2f, 0.3f, 0.4f}, nullptr},
      {R"("#FF88")", false, {}, R"(c.json: field 'tint': expected colour "#RRGGBB" or "#RRGGBBAA", got "#FF88")"},
      {R"("FF8800")", false, {}, R"(got "FF8800")"},
      {R"("#GG0000")", false, {}, R"(got "#GG0000")"},
      {R"({"r":1,"g":1})", false, {}, "c.json: missing field 'tint.b'"},
      {R"({"r":1,"g":"x","b":1})", false, {}, "c.json: field 'tint.g': expected number, got string"},
      {R"([1,1])", false, {}, "c.json: field 'tint': expected colour array [r,g,b] or [r,g,b,a], got 2 elements"},
      {R"([1,1,null])", false, {}, "c.json: field 'tint[2]': expected number, got null"},
      {R"(5)", false, {}, "c.json: field 'tint': expected colour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Made anew for each row, so lines from earlier rows cannot match.
    engine::LogCapture capture;
    ReadContext ctx("c.json");
    // Starts from a colour that no row expects, so a partial write of one or two channels would be
    // noticed in the failing rows.
    Color color = Color::Grey();
    const json j = json{{"tint", json::parse(c.json)}};
    EXPECT_EQ(engine::ReadRequired(j, "tint", color, ctx), c.ok);
    if (c.ok) {
      EXPECT_NEAR(color.r, c.expected.r, 1e-6f);
      EXPECT_NEAR(color.g, c.expected.g, 1e-6f);
      EXPECT_NEAR(color.b, c.expected.b, 1e-6f);
      EXPECT_NEAR(color.a, c.expected.a, 1e-6f);
    } else {
      EXPECT_EQ(color, Color::Grey()) << "a bad colour must leave the field untouched";
      EXPECT_TRUE(capture.Contains(c.error)) << "expected log line: " << c.error;
    }
  }
}

TEST(AssetsColorTest, HexRoundTripAndNlohmannConversions) {
  // The dereference relies on the text being well formed. Mixed-case digits are accepted and come
  // back in upper case.
  EXPECT_EQ(engine::ToHexColor(*engine::ParseHexColor("#12AbEf80")), "#12ABEF80");
  // 2 is clamped to FF and -1 to 00. 0.5 * 255 is 127.5, which gives 80 (128), so the conversion
  // rounds; truncating would give 7F.
  EXPECT_EQ(engine::ToHexColor(Color(2, -1, 0.5f, 1)), "#FF0080FF") << "channels clamp to a byte";

  // These channels are exact in binary, so the round trip can be compared with == and needs no
  // tolerance.
  const json written = Color(0.25f, 0.5f, 0.75f, 1);
  EXPECT_EQ(written.get<Color>(), Color(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(json("#00FF00").get<Color>(), Color::Green());
  EXPECT_THROW((void)json("green").get<Color>(), nlohmann::json::type_error)
      << "from_json must throw nlohmann's error, not log";
}

TEST(AssetsVectorTest, ObjectsAndArrays) {
  engine::LogCapture capture;
  ReadContext ctx("v.json");
  // The first five fields are valid and mix object and array forms. "short" has too few elements
  // for a vec3, "half" a fraction for an integer vector, and "noY" lacks a component.
  const json j = json::parse(R"({
    "a": {"x": 1, "y": 2}, "b": [1, 2, 3], "c": {"x":1,"y":2,"z":3,"w":4},
    "q": [0, 0, 0.7071068, 0.7071068], "cell": [3, -4],
    "short": [1, 2], "half": {"x": 1.5, "y": 2}, "noY": {"x": 1}})");
  glm::vec2 a{};
  glm::vec3 b{};
  glm::vec4 c{};
  glm::quat q{};
  glm::ivec2 cell{};
  EXPECT_TRUE(engine::ReadRequired(j, "a", a, ctx));
  EXPECT_TRUE(engine::ReadRequired(j, "b", b, ctx));
  EXPECT_TRUE(engine::ReadRequired(j, "c", c, ctx));
  EXPECT_TRUE(engine::ReadRequired(j, "q", q, ctx));
  EXPECT_TRUE(engine::ReadRequired(j, "cell", cell, ctx));
  EXPECT_EQ(a, glm::vec2(1, 2));
  EXPECT_EQ(b, glm::vec3(1, 2, 3));
  EXPECT_EQ(c, glm::vec4(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(q.w, 0.7071068f) << "quaternion arrays are x, y, z, w; glm stores w separately";
  EXPECT_FLOAT_EQ(q.z, 0.7071068f);
  EXPECT_FLOAT_EQ(q.x, 0);
  EXPECT_EQ(cell, glm::ivec2(3, -4));

  // 9 appears in none of the inputs, so a component that was written before the failure would
  // show.
  glm::vec3 shortVec(9);
  glm::ivec2 half(9);
  glm::vec2 noY(9);
  EXPECT_FALSE(engine::ReadRequired(j, "short", shortVec, ctx));
  EXPECT_FALSE(engine::ReadRequired(j, "half", half, ctx));
  EXPECT_FALSE(engine::ReadRequired(j, "noY", noY, ctx));
  EXPECT_TRUE(capture.Contains("v.json: field 'short': expected vector3 array of 3 numbers, got 2"));
  EXPECT_TRUE(capture.Contains("v.json: field 'half.x': expected integer, got 1.5"));
  EXPECT_TRUE(capture.Contains("v.json: missing field 'noY.y'"));
  EXPECT_EQ(shortVec, glm::vec3(9)) << "a bad vector must leave the field untouched";

  // Writing uses the object form with x, y and z, although reading accepts arrays too.
  const json round = glm::vec3(1, 2, 3);
  EXPECT_EQ(round, json::parse(R"({"x":1.0,"y":2.0,"z":3.0})"));
  EXPECT_EQ(round.get<glm::vec3>(), glm::vec3(1, 2, 3));
  EXPECT_EQ(json::parse("[5,6]").get<glm::ivec2>(), glm::ivec2(5, 6));
  EXPECT_THROW((void)json::parse("[5]").get<glm::vec2>(), nlohmann::json::type_error);
}

}  // namespace
