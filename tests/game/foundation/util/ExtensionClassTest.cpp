// Map value conversion, gem prices and level order of ExtensionClass.
#include "game/foundation/util/ExtensionClass.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/TimeSpan.h"

namespace game {
namespace {

using nlohmann::json;

// Calls the static helpers of ExtensionClass and compares their results: values looked up in a map
// and converted to a requested type, the gem price of a time span, and the order of levels. The
// map tests share one JSON object with a key for each kind of value, and most pass a default that
// the right answer could not equal. Where a refusal or a saturation should be logged, a LogCapture
// is opened before the calls so that it sees their lines.
struct Vector3Record {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3Record&, const Vector3Record&) = default;
};

// Found by the JSON library through argument-dependent lookup, so it must stay in the record's
// namespace. at() throws on a missing key or a value that is no object, so an incomplete record is
// an error and not a vector with zeros.
void from_json(const json& j, Vector3Record& v) {
  j.at("x").get_to(v.x);
  j.at("y").get_to(v.y);
  j.at("z").get_to(v.z);
}

// The fixed int base makes every int a valid value, so the -4 used below can be held although no
// enumerator has it.
enum class Kind : int { None = 0, Bomb = 2 };

class ExtensionClassMaps : public ::testing::Test {
 protected:
  // "big" is above the int limit of 2,147,483,647 but fits 64 bits. "posText" is a string that
  // holds JSON, while "pos" is a real object. The member is parsed anew for each test.
  json settings = json::parse(R"({
    "count": 3, "big": 3000000000, "negative": -4, "fraction": 2.5, "odd": 3.5,
    "flag": true, "zero": 0, "text": "12", "word": "TRUE", "spaced": " 7 ", "nothing": null,
    "pos": {"x": 1, "y": 2, "z": 3}, "posText": "{\"x\":4,\"y\":5,\"z\":6}", "junk": "abc"
  })");
};

TEST_F(ExtensionClassMaps, GetConvertedGivesTheDefaultWhenMapKeyOrValueIsMissing) {
  // The cast gives the null pointer a map type; a bare nullptr would leave the template nothing to
  // deduce it from.
  EXPECT_EQ(ExtensionClass::GetConverted<int>(static_cast<const json*>(nullptr), "count", 9), 9);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "absent", 9), 9);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "nothing", 9), 9);
  EXPECT_TRUE(ExtensionClass::ContainsItem(&settings, "nothing")) << "a null value still counts as present";
  EXPECT_FALSE(ExtensionClass::ContainsItem(static_cast<const json*>(nullptr), "count"));
}

TEST_F(ExtensionClassMaps, GetConvertedConvertsNumbersBooleansAndTexts) {
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "count", 0), 3);
  EXPECT_EQ(ExtensionClass::GetConverted<std::int64_t>(&settings, "big", 0), 3000000000);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "text", 0), 12);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "spaced", 0), 7);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "flag", 0), 1);
  // Only the pair 2.5 to 2 and 3.5 to 4 pins the rule: rounding halves up would give 3 and 4,
  // cutting the fraction 2 and 3.
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "fraction", 0), 2) << "half to even";
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "odd", 0), 4) << "half to even";
  EXPECT_FLOAT_EQ(ExtensionClass::GetConverted<float>(&settings, "text", 0.0f), 12.0f);
  const json huge = {{"v", 1e300}};
  EXPECT_EQ(ExtensionClass::GetConverted<float>(&huge, "v", 0.0f), std::numeric_limits<float>::infinity())
      << "a double beyond the float range becomes infinity, not an undefined conversion";
  EXPECT_TRUE(ExtensionClass::GetConverted<bool>(&settings, "count", false)) << "non-zero is true";
  // The default is true, so false can only come from converting the 0.
  EXPECT_FALSE(ExtensionClass::GetConverted<bool>(&settings, "zero", true));
  EXPECT_TRUE(ExtensionClass::GetConverted<bool>(&settings, "word", false));
  EXPECT_EQ(ExtensionClass::GetConverted<std::string>(&settings, "count", ""), "3");
  EXPECT_EQ(ExtensionClass::GetConverted<std::string>(&settings, "flag", ""), "True");
  EXPECT_EQ(ExtensionClass::GetConverted<Kind>(&settings, "negative", Kind::None), static_cast<Kind>(-4));
}

TEST_F(ExtensionClassMaps, GetConvertedRefusesOutOfRangeAndUnreadableValues) {
  engine::LogCapture capture;
  // Three refusals follow, each giving back its default: 3e9 for an int, -4 for an unsigned type
  // and "abc" for a number. Each logs one line, hence the count of 3.
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "big", -1), -1) << "3e9 does not fit an int";
  EXPECT_EQ(ExtensionClass::GetConverted<unsigned>(&settings, "negative", 5u), 5u);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&settings, "junk", 8), 8);
  EXPECT_EQ(capture.Count("is not a"), 3);
  EXPECT_TRUE(capture.Contains("\"big\"")) << "the warning must name the key";
}

TEST(ExtensionClassMapKinds, StdMapsWorkLikeJsonObjects) {
  // The whole number 3 as a 64-bit value, as the JSON reader hands saved cell data back.
  const std::map<std::string, json> cells{{"id", json(static_cast<std::int64_t>(3))}};
  const std::unordered_map<std::string, json> remote{{"MA", json("5")}};
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&cells, "id", 0), 3);
  EXPECT_EQ(ExtensionClass::GetConverted<int>(&remote, "MA", 0), 5);
  EXPECT_TRUE(ExtensionClass::ContainsItem(&remote, "MA"));
  EXPECT_FALSE(ExtensionClass::ContainsItem(static_cast<const decltype(cells)*>(nullptr), "id"));
}

TEST_F(ExtensionClassMaps, GetJObjectCastReadsObjectsAndJsonTextAndFallsBackToConversion) {
  EXPECT_EQ(ExtensionClass::GetJObjectCast<Vector3Record>(&settings, "pos", {}), (Vector3Record{1, 2, 3}));
  EXPECT_EQ(ExtensionClass::GetJObjectCast<Vector3Record>(&settings, "posText", {}), (Vector3Record{4, 5, 6}));
  // "12" is itself valid JSON, a number, so a text need not hold an object to be read.
  EXPECT_EQ(ExtensionClass::GetJObjectCast<int>(&settings, "text", 0), 12);
  EXPECT_EQ(ExtensionClass::GetJObjectCast<std::string>(&settings, "junk", ""), "abc")
      << "text that is not JSON falls back to the conversion";
  // Nines differ from a default-built record of zeros, so the checks can tell the caller's
  // fallback from an empty result.
  const Vector3Record fallback{9, 9, 9};
  EXPECT_EQ(ExtensionClass::GetJObjectCast<Vector3Record>(&settings, "absent", fallback), fallback);
  engine::LogCapture capture;
  // "abc" is neither JSON nor convertible to a record, so both steps fail; the fallback comes back
  // and the log names the method.
  EXPECT_EQ(ExtensionClass::GetJObjectCast<Vector3Record>(&settings, "junk", fallback), fallback);
  EXPECT_TRUE(capture.Contains("GetJObjectCast"));
  EXPECT_EQ(ExtensionClass::GetJObjectCast<int>(json("41")), 41);
  // This form takes the value itself and no default, so null gives the type's zero.
  EXPECT_EQ(ExtensionClass::GetJObjectCast<int>(json(nullptr)), 0);
}

TEST(ExtensionClassGems, GemPriceFollowsTheTwoRates) {
  struct Case {
    const char* label;
    engine::TimeSpan span;
    std::int32_t gems;
  };
  // Fractions round up: an hour costs 39, and half of it 20 rather than 19.5. The day is written
  // as 39 for the first hour plus 597 for the other 23, 636 in all, because the second rate starts
  // after 60 minutes. Rounding up also brings the small negative span to 0.
  const Case cases[] = {
      {"zero", engine::TimeSpan::Zero(), 0},      {"1 s", engine::TimeSpan(0, 0, 1), 1},
      {"30 min", engine::TimeSpan(0, 30, 0), 20}, {"60 min", engine::TimeSpan(1, 0, 0), 39},
      {"61 min", engine::TimeSpan(1, 1, 0), 40},  {"1 day", engine::TimeSpan(24, 0, 0), 39 + 597},
      {"-10 s", engine::TimeSpan(0, 0, -10), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExtensionClass::GetGemsCount(c.span), c.gems);
  }
}

TEST(ExtensionClassGems, PriceBeyondTheIntRangeSaturatesWithALogLine) {
  engine::LogCapture capture;
  // The longest spans of either sign must stop at the int limits instead of wrapping, with one log
  // line each.
  EXPECT_EQ(ExtensionClass::GetGemsCount(engine::TimeSpan::MaxValue()), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ExtensionClass::GetGemsCount(engine::TimeSpan::MinValue()), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(capture.Count("do not fit an int; saturated"), 2);
}

TEST(ExtensionClassLevels, CompareLevelOrdersByWorldThenAreaThenLevel) {
  struct Case {
    Level level, other;
    CompareLevelResult expected;
  };
  // Area outranks level, so 1/2/1 is above 1/1/999. The last row sets the highest three-digit area
  // and level against zeros in the next world: the lower fields must not outweigh the world.
  const Case cases[] = {
      {{1, 1, 1}, {1, 1, 1}, CompareLevelResult::Equal},
      {{1, 2, 1}, {1, 1, 999}, CompareLevelResult::Grater},
      {{1, 1, 5}, {2, 1, 1}, CompareLevelResult::Lesser},
      // A 32-bit key wraps from world 2148 on and would put world 3000 before world 2.
      {{3000, 1, 1}, {2, 1, 1}, CompareLevelResult::Grater},
      {{2147, 999, 999}, {2148, 0, 0}, CompareLevelResult::Lesser},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level.world) + "/" + std::to_string(c.level.area) + "/" +
                 std::to_string(c.level.level));
    EXPECT_EQ(ExtensionClass::CompareLevel(c.level, c.other), c.expected);
  }
}

TEST(ExtensionClassLevels, LevelDefaultsCopiesAndClones) {
  Level level;
  EXPECT_EQ(level, Level(1, 1, 1));
  level.Copy(Level(2, 3, 4));
  // Copy fills an existing level and Clone returns a new one. Changing the clone and then checking
  // both shows that the two are separate.
  Level clone = level.Clone();
  clone.level = 9;
  EXPECT_EQ(level, Level(2, 3, 4)) << "a clone must not share fields with its source";
  EXPECT_EQ(clone, Level(2, 3, 9));
}

}  // namespace
}  // namespace game
