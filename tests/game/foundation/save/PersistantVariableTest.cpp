// Tests of saved values: plain kinds, JSON records, defaults, broken records and refused writes.
#include "game/foundation/save/PersistantVariable.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PlayerPrefbsHelper.h"

namespace game {
namespace {

using engine::Prefs;
using Json = nlohmann::ordered_json;

/// A small record whose fields are deliberately not in alphabetical order.
struct ProgressRecord {
  int currentTovrenId = 0;
  std::vector<int> currentSavedTovrenDatas;
  std::string label;
  float speed = 1.0f;
};

// The JSON library finds this pair of functions by argument type, so they must stay in the
// record's own namespace. An ordered_json object keeps its keys in the order they were inserted,
// so the order of these assignments is the order of the stored text that the tests compare
// literally.
void to_json(Json& j, const ProgressRecord& r) {
  j = Json::object();
  j["currentTovrenId"] = r.currentTovrenId;
  j["currentSavedTovrenDatas"] = r.currentSavedTovrenDatas;
  j["label"] = r.label;
  j["speed"] = r.speed;
}

// The at() call throws when a key is missing, and get_to() throws when the JSON kind does not fit
// the field. The broken-record cases below depend on both. Reading with a fallback instead would
// turn {"currentTovrenId":2} into a valid record.
void from_json(const Json& j, ProgressRecord& r) {
  j.at("currentTovrenId").get_to(r.currentTovrenId);
  j.at("currentSavedTovrenDatas").get_to(r.currentSavedTovrenDatas);
  j.at("label").get_to(r.label);
  j.at("speed").get_to(r.speed);
}

// Speeds are compared exactly, without a tolerance. That works because the speeds given to
// compared records, such as 0.5 and 1.0, have an exact binary form and survive the trip through
// text.
bool operator==(const ProgressRecord& a, const ProgressRecord& b) {
  return a.currentTovrenId == b.currentTovrenId && a.currentSavedTovrenDatas == b.currentSavedTovrenDatas &&
         a.label == b.label && a.speed == b.speed;
}

// Gives each test an empty in-memory store and a reset preference helper, so no key, cached value
// or saving switch carries over from one test to the next.
class PersistantVariableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
  }
  void TearDown() override {
    // The helper is reset while a store is still installed, and the store is taken away last.
    PlayerPrefbsHelper::ResetForTesting();
    Prefs::Install(nullptr);
  }
};

// These checks run while compiling, so a wrong classification stops the build. Note that bool
// counts as not plain, like a record, although it converts to int.
TEST_F(PersistantVariableTest, PlainKindsChooseTheirStorageForm) {
  static_assert(PersistantVariable<int>::IsInt() && !PersistantVariable<int>::IsFloat());
  static_assert(PersistantVariable<float>::IsFloat() && !PersistantVariable<float>::IsString());
  static_assert(PersistantVariable<std::string>::IsString() && !PersistantVariable<std::string>::IsInt());
  static_assert(!PersistantVariable<ProgressRecord>::kIsPlain && !PersistantVariable<bool>::kIsPlain);
}

TEST_F(PersistantVariableTest, IntFloatAndTextRoundTripAsTheStoresOwnKinds) {
  PersistantVariable<int> music("MusicPlayerPref", 1);
  PersistantVariable<float> volume("volume", 0.5f);
  PersistantVariable<std::string> terms("isAgreeTerms", "no");

  // The variables are read before anything is written, so value and raw text both come from the
  // constructor defaults. The HasKey check below then shows that reading left the store unchanged.
  EXPECT_EQ(music.Value(), 1) << "an absent key must read as the default";
  EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
  EXPECT_EQ(terms.Value(), "no");
  EXPECT_EQ(music.RawValue(), "1");
  EXPECT_EQ(volume.RawValue(), "0.5");
  EXPECT_FALSE(PersistantVariable<int>::HasKey("MusicPlayerPref"));

  music.SetValue(0);
  volume.SetValue(0.1f);
  terms.SetValue("yes");
  EXPECT_EQ(Prefs::TypeOf("MusicPlayerPref"), engine::PrefType::Int);
  EXPECT_EQ(Prefs::TypeOf("volume"), engine::PrefType::Float);
  EXPECT_EQ(Prefs::TypeOf("isAgreeTerms"), engine::PrefType::String);
  EXPECT_EQ(music.Value(), 0);
  // Compared exactly, unlike the 0.5 above: the float read back must be the very one that was
  // written.
  EXPECT_EQ(volume.Value(), 0.1f);
  EXPECT_EQ(terms.Value(), "yes");
  // Widened to double, 0.1f is about 0.10000000149, so text formatted from the double would show
  // those extra digits. The shortest text that still identifies the float is "0.1".
  EXPECT_EQ(volume.RawValue(), "0.1") << "raw text must be the invariant shortest form";

  // With no default given, an absent key falls back to the type's empty value: 0 for int and ""
  // for text.
  PersistantVariable<int> noDefault("absent");
  EXPECT_EQ(noDefault.Value(), 0);
  EXPECT_EQ(PersistantVariable<std::string>("absent").Value(), "");
}

// The helper's own setters leave the store alone while saving is off. A PersistantVariable does
// not consult that switch, so both a plain value and a record must reach the store here.
TEST_F(PersistantVariableTest, WritesGoStraightToTheStoreWhateverTheSavingSwitch) {
  ASSERT_FALSE(PlayerPrefbsHelper::SaveData());
  PersistantVariable<int>("SFXPlayerPref").SetValue(1);
  PersistantVariable<ProgressRecord>("MainPlayerProgressData").SetValue(ProgressRecord{});
  EXPECT_TRUE(Prefs::HasKey("SFXPlayerPref"));
  EXPECT_TRUE(Prefs::HasKey("MainPlayerProgressData"));
  EXPECT_TRUE(Prefs::HasPendingChanges()) << "records are staged for the frame commit, not flushed";
}

TEST_F(PersistantVariableTest, RecordIsStoredAsOrderedJsonText) {
  PersistantVariable<ProgressRecord> progress("MainPlayerProgressData");
  const ProgressRecord written{2, {1, 2}, "Vale", 0.5f};
  progress.SetValue(written);
  EXPECT_EQ(Prefs::GetString("MainPlayerProgressData"),
            R"({"currentTovrenId":2,"currentSavedTovrenDatas":[1,2],"label":"Vale","speed":0.5})")
      << "fields must keep their written order, with no indentation";
  EXPECT_EQ(progress.RawValue(), Prefs::GetString("MainPlayerProgressData"));

  std::optional<ProgressRecord> first = progress.Value();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, written);
  // Changes the returned copy and then reads again. If reads shared one parsed object, the second
  // read would give 99 instead of 2.
  first->currentTovrenId = 99;
  EXPECT_EQ(progress.Value()->currentTovrenId, 2) << "each read must parse its own copy";
}

// Walks through three states that read as no value: an absent key, the stored text "null", and
// stored empty text. In the second state HasKey is true, so the presence of a key does not prove
// that a record can be read.
TEST_F(PersistantVariableTest, RecordWithoutDefaultReadsAsNoValueUntilWritten) {
  PersistantVariable<ProgressRecord> progress("MainPlayerProgressData");
  EXPECT_FALSE(progress.Value().has_value());
  EXPECT_EQ(progress.RawValue(), "");

  progress.SetValue(std::nullopt);
  EXPECT_EQ(Prefs::GetString("MainPlayerProgressData"), "null");
  EXPECT_TRUE(PersistantVariable<ProgressRecord>::HasKey("MainPlayerProgressData"));
  EXPECT_FALSE(progress.Value().has_value());

  Prefs::SetString("MainPlayerProgressData", "");
  EXPECT_FALSE(progress.Value().has_value()) << "stored empty text must read as no value";
}

// The default stands in for a missing key, not for a missing value. Once anything is stored, even
// "null", the stored text decides what is read.
TEST_F(PersistantVariableTest, RecordDefaultAnswersOnlyWhileTheStoreLacksTheKey) {
  const ProgressRecord fallback{1, {1}, "start", 1.0f};
  PersistantVariable<ProgressRecord> progress("MainPlayerProgressData", fallback);
  ASSERT_TRUE(progress.Value().has_value());
  EXPECT_EQ(*progress.Value(), fallback);
  // The raw text of an unwritten record is its default turned into JSON. The whole number 1.0f is
  // printed as 1.0 because the JSON library keeps a decimal part on floating-point values.
  EXPECT_EQ(progress.RawValue(), R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1],"label":"start","speed":1.0})");
  EXPECT_FALSE(Prefs::HasKey("MainPlayerProgressData")) << "reading a default must not write it";

  progress.SetValue(ProgressRecord{3, {}, "", 2.0f});
  EXPECT_EQ(progress.Value()->currentTovrenId, 3);
  progress.SetValue(std::nullopt);
  EXPECT_FALSE(progress.Value().has_value()) << "a stored \"null\" wins over the default";
}

TEST_F(PersistantVariableTest, BrokenJsonRecordReadsAsAbsentKeepsItsTextAndSparesOtherKeys) {
  struct Case {
    const char* name;
    const char* stored;
  };
  // The first and last texts fail in the JSON parser itself. The three between them are valid JSON
  // and fail later, in from_json: "two" is not a number, the second field is missing, and an array
  // has no named members.
  const Case cases[] = {
      {"truncated", R"({"currentTovrenId":2,"curr)"},
      {"wrong field type", R"({"currentTovrenId":"two","currentSavedTovrenDatas":[],"label":"","speed":1})"},
      {"missing field", R"({"currentTovrenId":2})"},
      {"not an object", "[1,2,3]"},
      {"trailing garbage", R"({"currentTovrenId":2} x)"},
  };
  const ProgressRecord fallback{1, {1}, "start", 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the store so that neither the ".corrupt" copy nor the neighbouring keys of one case
    // are still there in the next.
    Prefs::DeleteAll();
    Prefs::SetString("MainPlayerProgressData", c.stored);
    PersistantVariable<ProgressRecord> other("TutorialPlayerData");
    other.SetValue(ProgressRecord{5, {5}, "kept", 1.0f});
    Prefs::SetFloat("gems", 12.0f);

    // Capture starts after the set-up writes, so the count covers just what the reads log.
    engine::LogCapture capture;
    PersistantVariable<ProgressRecord> broken("MainPlayerProgressData");
    EXPECT_FALSE(broken.Value().has_value()) << "a record that fails to parse must read as absent";
    EXPECT_EQ(capture.Lines().size(), 1u) << "exactly one log line per broken record";
    EXPECT_TRUE(capture.Contains("\"MainPlayerProgressData\"")) << "the log line must name the record's key";
    EXPECT_EQ(Prefs::GetString("MainPlayerProgressData.corrupt"), c.stored)
        << "the raw text must be kept under key + \".corrupt\"";
    EXPECT_FALSE(Prefs::HasKey("MainPlayerProgressData")) << "the broken text must be moved aside";

    // The first read moved the text away, so this one finds no key and has nothing to parse or
    // report.
    EXPECT_FALSE(broken.Value().has_value());
    EXPECT_EQ(capture.Lines().size(), 1u) << "a second read must not log again";
    EXPECT_EQ(PersistantVariable<ProgressRecord>("MainPlayerProgressData", fallback).Value(), fallback)
        << "after the move the record's default applies";
    ASSERT_TRUE(other.Value().has_value()) << "other records must be untouched";
    EXPECT_EQ(other.Value()->label, "kept");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("gems"), 12.0f);
  }
}

// The bare number 7 is valid JSON, but a record must be stored as text holding an object. The
// value was stored as an int, yet its ".corrupt" copy is kept as the text "7".
TEST_F(PersistantVariableTest, RecordKeyHoldingANumberIsTreatedAsBroken) {
  Prefs::SetInt("MainPlayerProgressData", 7);
  engine::LogCapture capture;
  EXPECT_FALSE(PersistantVariable<ProgressRecord>("MainPlayerProgressData").Value().has_value());
  EXPECT_EQ(capture.Count("\"MainPlayerProgressData\""), 1);
  EXPECT_EQ(Prefs::GetString("MainPlayerProgressData.corrupt"), "7");
}

// JSON has no form for NaN or infinity, and the JSON library writes them as null. A record saved
// that way would fail in from_json on its next read, so the write is refused and the earlier value
// stays.
TEST_F(PersistantVariableTest, NonFiniteNumbersAreNeverWritten) {
  PersistantVariable<float> volume("volume");
  volume.SetValue(0.75f);
  PersistantVariable<ProgressRecord> progress("MainPlayerProgressData");
  progress.SetValue(ProgressRecord{1, {}, "ok", 1.0f});
  const std::string storedRecord = Prefs::GetString("MainPlayerProgressData");

  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    engine::LogCapture capture;
    volume.SetValue(bad);
    // The id and label also differ from the stored record, so a write that dropped just the bad
    // field would still show up in the comparison.
    progress.SetValue(ProgressRecord{2, {}, "bad", bad});
    EXPECT_EQ(capture.Count("nothing written under \"volume\""), 1);
    EXPECT_EQ(capture.Count("nothing written under \"MainPlayerProgressData\""), 1);
    EXPECT_EQ(volume.Value(), 0.75f) << "the previous value must stay";
    EXPECT_EQ(Prefs::GetString("MainPlayerProgressData"), storedRecord);
  }
}

}  // namespace
}  // namespace game
