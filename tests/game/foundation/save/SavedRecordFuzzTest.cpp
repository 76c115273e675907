// A bounded, seeded fuzz run of every saved record's reader: random JSON and mutations of each
// record's real text go through the same read as a start-up. Each input either reads (and then
// writes back to text that reads again) or is refused; nothing crashes or trips a sanitizer.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PersistantVariable.h"
#include "game/foundation/save/PlayerRecords.h"
#include "game/minigames/drill/TilesData.h"
#include "game/minigames/mine/MinePlayerData.h"
#include "game/minigames/upgrades/MachineUpgradeData.h"
#include "game/progression/tutorials/TutorialsPlayerData.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryPlayerData.h"
#include "game/town/model/TovrenPlayerData.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Inputs per record type; eleven types make well over 100,000 in all.
constexpr int kInputsPerRecord = 9500;

// The environment variable replays a run with a chosen seed. strtoul yields 0 for text that does
// not start with a number, so such a value selects seed 0 and not the default.
unsigned Seed() {
  if (const char* s = std::getenv("TOVREN_FUZZ_SEED")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  return 1230u;
}

// Produces test inputs from one random engine, so with the same standard library the same seed and
// texts give the same sequence. A failure can therefore be replayed from the seed and input index
// it reports.
class Fuzzer {
 public:
  // The seed texts must be valid JSON, because parse throws otherwise, and there must be at least
  // one, because Next and MutateTree pick from them.
  Fuzzer(unsigned seed, const std::vector<std::string>& seeds) : random_(seed), seeds_(seeds) {
    for (const auto& text : seeds) CollectNames(Json::parse(text));
    // Pick needs a non-empty range. The seed text {} contributes no names, so this placeholder
    // keeps the name lookups in bounds.
    if (names_.empty()) names_.push_back("x");
  }

  std::string Next() {
    // The four kinds are equally likely: wholly random JSON, a record with its structure changed,
    // a record with its characters changed, and both changes together. The byte edits are what can
    // yield text that no longer parses.
    switch (Pick(4)) {
      case 0: return Dump(RandomValue(3));
      case 1: return MutateTree();
      case 2: return MutateBytes(seeds_[Pick(seeds_.size())]);
      default: return MutateBytes(MutateTree());
    }
  }

 private:
  // Returns 0 to n - 1. n must be at least 1, since 0 - 1 wraps to the largest size_t and the
  // result would index out of bounds.
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  // Gathers member names at every depth. Repeats are kept, so a name that occurs often in the
  // seeds is also picked more often.
  void CollectNames(const Json& j) {
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) {
        names_.push_back(it.key());
        CollectNames(it.value());
      }
    } else if (j.is_array()) {
      for (const auto& item : j) CollectNames(item);
    }
  }

  // Favours the edges where conversions go wrong: both ends of int, the largest 64-bit integer, a
  // double far beyond float range and a negative fraction.
  Json RandomNumber() {
    switch (Pick(8)) {
      case 0: return 0;
      case 1: return -1;
      case 2: return 2147483647;
      // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
      // would give a wider type.
      case 3: return -2147483647 - 1;
      case 4: return 9223372036854775807LL;
      case 5: return 1e300;
      case 6: return -0.5;
      // Small values from -5 to 14. The cast comes before the subtraction; in unsigned arithmetic
      // a pick of 0 would wrap instead of giving -5.
      default: return static_cast<int>(Pick(20)) - 5;
    }
  }

  Json RandomValue(int depth) {
    // At depth 0 only the six scalar cases can be drawn. Each container passes depth - 1 down, so
    // the recursion ends.
    const std::size_t kinds = depth > 0 ? 8 : 6;
    switch (Pick(kinds)) {
      case 0: return nullptr;
      case 1: return Pick(2) == 0;
      case 2:
      case 3: return RandomNumber();
      case 4: return names_[Pick(names_.size())];
      // The last choice is a byte that is not valid UTF-8, which the default dump would reject by
      // throwing; Dump below passes it through.
      case 5: return Json(std::vector<std::string>{"True", "", "2026-12-30T09:00:00.0000000Z", "\xff"}[Pick(4)]);
      case 6: {
        Json a = Json::array();
        for (std::size_t i = Pick(4); i > 0; --i) a.push_back(RandomValue(depth - 1));
        return a;
      }
      default: {
        Json o = Json::object();
        // Up to four members. A name drawn twice overwrites its earlier value, so the object may
        // end up smaller.
        for (std::size_t i = Pick(5); i > 0; --i) o[names_[Pick(names_.size())]] = RandomValue(depth - 1);
        // One object in four also gets a numeric key from -10 to 19, resembling the records that
        // use numbers as map keys.
        if (Pick(4) == 0) o[std::to_string(static_cast<int>(Pick(30)) - 10)] = RandomValue(depth - 1);
        return o;
      }
    }
  }

  // Replaces, removes or adds one node somewhere in a real record.
  std::string MutateTree() {
    Json root = Json::parse(seeds_[Pick(seeds_.size())]);
    for (std::size_t edits = 1 + Pick(3); edits > 0; --edits) {
      // Each edit walks again from the root, because an earlier edit may have moved or removed the
      // node it reached.
      Json* node = &root;
      // Goes one level deeper with a chance of two in three, at most six times, and stops at
      // scalars and empty containers. The root itself can therefore be the node that is changed.
      for (int depth = 0; depth < 6 && node->is_structured() && !node->empty() && Pick(3) != 0; ++depth) {
        auto it = node->begin();
        std::advance(it, static_cast<long>(Pick(node->size())));
        node = &*it;
      }
      switch (Pick(3)) {
        case 0: *node = RandomValue(2); break;
        case 1:
          // An object loses its first member and an array a random element; a scalar or an empty
          // container becomes null instead.
          if (node->is_object() && !node->empty()) node->erase(node->begin());
          else if (node->is_array() && !node->empty())
            node->erase(node->begin() + static_cast<long>(Pick(node->size())));
          else *node = nullptr;
          break;
        default:
          if (node->is_object()) (*node)[names_[Pick(names_.size())]] = RandomValue(2);
          else if (node->is_array())
            node->push_back(Pick(2) ? RandomValue(2) : (node->empty() ? Json() : node->front()));
          else *node = RandomValue(1);
      }
    }
    return Dump(root);
  }

  // Invalid UTF-8 is kept as it is, so the readers see the bytes a damaged file would hold.
  static std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::ignore); }

  std::string MutateBytes(std::string text) {
    // JSON punctuation, digits and the letters of true, false and null, so many edits stay close
    // to valid JSON, plus a backslash and a byte that is invalid in UTF-8.
    static const std::string alphabet = "{}[]\":,0123456789-.eE truefalsnul\\\xff";
    // An edit may empty the text, and Pick cannot take a size of 0, so the loop checks before each
    // round.
    for (std::size_t edits = 1 + Pick(4); edits > 0 && !text.empty(); --edits) {
      const std::size_t at = Pick(text.size());
      switch (Pick(4)) {
        case 0: text[at] = alphabet[Pick(alphabet.size())]; break;
        case 1: text.erase(at, 1 + Pick(4)); break;
        case 2: text.insert(at, 1, alphabet[Pick(alphabet.size())]); break;
        // Cuts the text off as an interrupted write might. A cut at 0 leaves nothing and ends the
        // loop.
        default: text = text.substr(0, at); break;
      }
    }
    return text;
  }

  std::mt19937 random_;
  std::vector<std::string> seeds_;
  std::vector<std::string> names_;
};

// Tallies for one record type. They add up to kInputsPerRecord unless the run stopped early on a
// failure.
struct Outcome {
  int read = 0;
  int refused = 0;
};

template <class T>
Outcome FuzzRecord(const char* key, const std::vector<std::string>& seeds, unsigned seed) {
  Outcome outcome;
  Fuzzer fuzzer(seed, seeds);
  PersistantVariable<T> variable(key);
  for (int i = 0; i < kInputsPerRecord; ++i) {
    const std::string input = fuzzer.Next();
    // Written through Prefs and not through the variable, since SetValue takes a record and could
    // not store malformed text.
    engine::Prefs::SetString(key, input);
    std::optional<T> record = variable.Value();
    if (!record) {
      ++outcome.refused;
      continue;
    }
    ++outcome.read;
    // What was read must be writable as a record that reads again.
    variable.SetValue(record);
    const std::string written = engine::Prefs::GetString(key);
    if (!variable.Value()) {
      ADD_FAILURE() << key << ": input " << i << " read, but its rewrite does not (seed " << seed
                    << ")\ninput: " << input << "\nwritten: " << written;
      // One report per record type is enough; the remaining inputs are skipped.
      break;
    }
  }
  return outcome;
}

template <class T>
std::string TextOf(const T& record) {
  // Takes the seed text from the type's own conversion, so it follows the format as written now.
  // Invalid bytes are replaced, because the Fuzzer constructor has to parse the result.
  Json j = record;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(SavedRecordFuzz, EveryRecordReaderReadsOrRefusesEveryInput) {
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  // The level is global to the process, so it is remembered here and put back before the checks.
  const engine::LogLevel level = engine::Log::MinLevel();
  engine::Log::SetMinLevel(engine::LogLevel::None);  // each refusal logs a line

  MachineUpgradeData drill;
  drill.componentLevels.push_back({"DrillBit", 2, 3, 1.5f});
  PipeUpgradeData pipe;
  pipe.componentLevels.push_back({"Hose", 1, 1, 10.0f});
  TilesData tiles(2, 3);
  // The mine needs at least one cell and one area, otherwise its seed text would offer no nested
  // names or values to mutate.
  MinePlayerData mine;
  auto cell = std::make_shared<MineCellConfig>();
  cell->SetIsCellBLock(false);
  cell->SetInt("Hits", 2);
  mine.SaveCellData(1, 4, cell);
  mine.SaveLoadedAreaData(1, Json{{"AreaPosition", {{"x", 1.0}, {"y", 2.0}, {"z", 0.0}}}});

  // Each record type adds its own offset, 0 to 10, so the default 1230 gives seeds 1230 to 1240
  // and the types do not share one random sequence.
  const unsigned seed = Seed();
  struct Result {
    const char* key;
    Outcome outcome;
  };
  std::vector<Result> results;
  // The fuzzing happens while the argument is evaluated; the lambda only files the finished tally
  // under its key.
  auto run = [&](const char* key, Outcome outcome) { results.push_back({key, outcome}); };
  run("MainPlayerProgressData",
      FuzzRecord<MainPlayerProgressData>("MainPlayerProgressData",
                                         {R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1,2]})"}, seed));
  run("MissionPlayerData",
      FuzzRecord<MissionPlayerData>(
          "MissionPlayerData",
          {R"({"activeMissionIndices":[0,1,2],"completedMissionIndices":[3],"missionProgressData":{"0":0.0,"1":2.0,"2":0.6000000238418579}})"},
          seed + 1));
  run("GameStatsPlayerData", FuzzRecord<GameStatsPlayerPersistantData>("GameStatsPlayerData", {"{}"}, seed + 2));
  run("InventoryPlayerData",
      FuzzRecord<InventoryPlayerData>(
          "InventoryPlayerData",
          {R"({"inventoryItemDatas":[{"id":1,"amount":3},{"id":2,"amount":0},{"id":3,"amount":0},{"id":4,"amount":0}]})"},
          seed + 3));
  run("TovrenPData_1",
      FuzzRecord<TovrenPlayerData>(
          "TovrenPData_1",
          {R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[{"tovrenSlotId":1,"tovrenSlotBuildingTypeId":1,"tovrenSlotBuildingStructureTypeId":1,"tovrenSlotBuildingId":1,"buildingPersistantData":{"IsInstalled":"True"},"buildingFacilityUpgradesData":{"0":0}},{"tovrenSlotId":12,"tovrenSlotBuildingTypeId":7,"tovrenSlotBuildingStructureTypeId":9,"tovrenSlotBuildingId":12,"buildingPersistantData":{"IsInstalled":"False","InstallationEndTime":"2026-12-30T09:05:00.0000000+00:00"},"buildingFacilityUpgradesData":{"0":1,"1":2}}]})"},
          seed + 4));
  run("TutorialPlayerData",
      FuzzRecord<TutorialsPlayerData>(
          "TutorialPlayerData",
          {R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":1},{"tutorialType":2,"tutorialState":0}]})"},
          seed + 5));
  run("IdleEarningData",
      FuzzRecord<IdleEarningData>("IdleEarningData", {R"({"endTime":"2026-12-30T17:10:20.2030727Z"})"}, seed + 6));
  run("DrillUpgradeData", FuzzRecord<MachineUpgradeData>("DrillUpgradeData", {TextOf(drill)}, seed + 7));
  run("PipeUpgradeData", FuzzRecord<PipeUpgradeData>("PipeUpgradeData", {TextOf(pipe)}, seed + 8));
  run("TileData", FuzzRecord<TilesData>("TileData", {TextOf(tiles)}, seed + 9));
  run("MinePlayerData", FuzzRecord<MinePlayerData>("MinePlayerData", {TextOf(mine)}, seed + 10));

  engine::Log::SetMinLevel(level);
  engine::Prefs::Install(nullptr);
  int total = 0;
  for (const Result& r : results) {
    SCOPED_TRACE(r.key);
    total += r.outcome.read + r.outcome.refused;
    // Both outcomes must occur, or the inputs never reached the reader's interesting paths.
    EXPECT_GT(r.outcome.read, 0);
    EXPECT_GT(r.outcome.refused, 0);
  }
  // Eleven types with 9500 inputs each give 104500. The margin is less than half of one type's
  // share, so a run that breaks off early can fail here too.
  EXPECT_GE(total, 100000) << "TOVREN_FUZZ_SEED=" << seed;
}

}  // namespace
}  // namespace game
