// Records to JSON text and back, and stored values read once.
#include "game/foundation/save/SerializeUtility.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PlayerPrefbsHelper.h"

namespace game {
namespace {

// Checks that records turn into JSON text and back, and that RetrieveAndErasePrefs hands out a
// stored value once. Each test writes through Prefs or PlayerPrefbsHelper, reads through the
// utility and then inspects what is left. The helper's state is static, so the fixture resets it
// before and after each test, around an in-memory store.
class SerializeUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
  }
  void TearDown() override {
    PlayerPrefbsHelper::ResetForTesting();
    engine::Prefs::Install(nullptr);
  }
};

TEST_F(SerializeUtilityTest, RetrieveAndErasePrefsReadsEachKindOnceAndThenTheDefault) {
  engine::Prefs::SetInt("Count", 7);
  engine::Prefs::SetFloat("Ratio", 0.5f);
  engine::Prefs::SetString("Name", "Tovrenvale");
  engine::Prefs::SetString("Levels", R"({"a":1,"b":2})");
  EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<int>("Count", -1), 7);
  EXPECT_FALSE(engine::Prefs::HasKey("Count")) << "read once, then gone";
  // The same call now yields the caller's default of -1, because the first read removed the key.
  EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<int>("Count", -1), -1);
  EXPECT_FLOAT_EQ(SerializeUtility::RetrieveAndErasePrefs<float>("Ratio"), 0.5f);
  EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<std::string>("Name"), "Tovrenvale");
  EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<std::string>("Name", "none"), "none");
  const auto levels = SerializeUtility::RetrieveAndErasePrefs<std::map<std::string, int>>("Levels");
  EXPECT_EQ(levels, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_FALSE(engine::Prefs::HasKey("Levels"));
  // Without a default argument, a missing key gives a value-initialised result, here an empty
  // vector.
  EXPECT_TRUE(SerializeUtility::RetrieveAndErasePrefs<std::vector<int>>("Missing").empty());
}

TEST_F(SerializeUtilityTest, TheCacheIsLeftAloneAndBadTextReadsAsNoValue) {
  PlayerPrefbsHelper::SetSaveData(true);
  PlayerPrefbsHelper::SetInt("Cached", 3);
  EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<int>("Cached"), 3);
  // The erase reaches the store but not the helper's cached copy, so 3 is still returned.
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("Cached"), 3) << "the cache keeps its entry";
  engine::Prefs::SetString("Broken", "{not json");
  engine::LogCapture log;
  EXPECT_TRUE(SerializeUtility::RetrieveAndErasePrefs<std::vector<int>>("Broken").empty());
  EXPECT_TRUE(log.Contains("SerializeUtility"));
  // null is valid JSON but no array; it must read as an empty vector.
  EXPECT_TRUE(SerializeUtility::DeserializeObject<std::vector<int>>("null").empty());
}

TEST_F(SerializeUtilityTest, BothHelpersWriteCompactOrderedJsonAndReadItBack) {
  const std::vector<int> values{3, 1, 2};
  EXPECT_EQ(SerializeUtility::SerializeObject(values), "[3,1,2]");
  EXPECT_EQ(SerializeHelper::Serialize(values, SerializeHelper::SerializerType::BuiltIn), "[3,1,2]");
  // The order comes from std::map, which sorts its keys, not from the order they were listed in.
  EXPECT_EQ(SerializeHelper::Serialize(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})");
  EXPECT_EQ(SerializeHelper::Deserialize<std::vector<int>>("[4,5]"), (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace game
