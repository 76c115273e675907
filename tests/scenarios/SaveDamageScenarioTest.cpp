// Damaged saves: each saved key in turn is damaged in a real save file and the game is started on
// it. Start-up succeeds, only that key resets, its raw text is kept under KEY.corrupt, and every
// other key ends as it does in the same run on the undamaged save.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/util/Random.h"

#include "tests/engine/platform/PlatformTestUtil.h"
#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

using engine::testing::RawDb;
using engine::testing::TempDir;

/// Every row of a save: key → "type|value" as stored.
using Snapshot = std::map<std::string, std::string>;

Snapshot Read(const std::string& file) {
  Snapshot rows;
  RawDb raw(file);
  for (const std::string& row : raw.Rows("SELECT key, type || '|' || value FROM prefs")) {
    const auto bar = row.find('|');
    rows[row.substr(0, bar)] = row.substr(bar + 1);
  }
  return rows;
}

std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

void Write(const std::string& file, const Snapshot& rows) {
  std::filesystem::remove(file);
  RawDb raw(file);
  ASSERT_TRUE(
      raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
               "('int','float','string')), value NOT NULL)"));
  for (const auto& [key, typed] : rows) {
    const auto bar = typed.find('|');
    const std::string type = typed.substr(0, bar);
    const std::string value = typed.substr(bar + 1);
    // Numbers are written as numbers; anything else (a damaged number) as the text it is.
    const bool number =
        type != "string" && !value.empty() && value.find_first_not_of("0123456789.-+eE") == std::string::npos;
    const std::string sqlValue = number ? value : Quote(value);
    ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES(" + Quote(key) + ", " + Quote(type) + ", " + sqlValue + ")")) << key;
  }
}

class SaveDamageScenario : public testing::GameTest {
 protected:
  /// One session on the save in `file_`: start, load the town, play a few seconds, quit.
  bool Session() {
    Random::InitState(20261230);
    engine::Prefs::InstallFile(file_);
    StartGame();
    const bool loaded = RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); });
    Frames(180);
    StopGame();
    engine::Prefs::Install(nullptr);
    return loaded;
  }

  TempDir dir_;
  std::string file_ = dir_.File("prefs.sqlite3");
};

/// Keys the game itself recomputes from another key: the missions measure their progress on the
/// inventory, so a reset inventory rewrites that progress too.
const std::map<std::string, std::set<std::string>> kDerived = {{"InventoryPlayerData", {"MissionPlayerData"}}};

TEST_F(SaveDamageScenario, EachDamagedKeyResetsAloneAndIsKeptAsCorrupt) {
  // A played save: the first session, then a later one.
  ASSERT_TRUE(Session());
  clock_->Advance(engine::TimeSpan::FromHours(2));
  ASSERT_TRUE(Session());
  clock_->Advance(engine::TimeSpan::FromHours(2));
  const Snapshot played = Read(file_);
  ASSERT_GE(played.size(), 10u);
  for (const char* key : {"Coins_big", "Population", "MainPlayerProgressData", "TovrenPData_1", "InventoryPlayerData",
                          "MissionPlayerData", "FirstSessioStartTimePrefsData", "InstallTimePrefsData"}) {
    ASSERT_TRUE(played.count(key)) << key << " is not in the played save";
  }

  ASSERT_NO_FATAL_FAILURE(Write(file_, played));
  ASSERT_TRUE(Session());
  const Snapshot undamaged = Read(file_);

  struct Damage {
    std::string key;
    std::string row;           // "type|value" written in place of the key's row
    std::string rawText;       // what KEY.corrupt must hold
    bool integerText = false;  // the value goes in as an integer into a text row
  };
  std::vector<Damage> damages;
  for (const auto& [key, typed] : played) {
    const std::string type = typed.substr(0, typed.find('|'));
    const std::string value = typed.substr(typed.find('|') + 1);
    // JSON records and the coin amount are damaged in their text; typed values, and texts that are
    // not records, in the stored value itself (a row whose value no longer fits its type), and typed
    // values also by holding text where a number belongs.
    const bool isRecord = type == "string" && !value.empty() && (value.front() == '{' || value.front() == '[');
    if (isRecord) {
      damages.push_back({key, std::string("string|") + R"({"broken":)", R"({"broken":)"});
    } else if (key == "Coins_big") {
      damages.push_back({key, "string|a pile of coins", "a pile of coins"});
    } else if (type == "string") {
      damages.push_back({key, "string|12345", "12345", true});
    } else {
      damages.push_back({key, type + "|garbage", "garbage"});
      damages.push_back({key, "string|lots", "lots"});
    }
  }

  for (const Damage& d : damages) {
    const std::string& key = d.key;
    const std::string& damagedRow = d.row;
    const std::string& rawText = d.rawText;
    SCOPED_TRACE(key + " as " + damagedRow);
    Snapshot damaged = played;
    damaged[key] = damagedRow;
    ASSERT_NO_FATAL_FAILURE(Write(file_, damaged));
    if (d.integerText) {
      // An integer in a text row: the stored value itself does not fit its type.
      RawDb raw(file_);
      ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 12345 WHERE key = " + Quote(key)));
    }

    engine::LogCapture log;
    ASSERT_TRUE(Session()) << "the game must start on a save with a damaged " << key;
    const Snapshot after = Read(file_);
    EXPECT_TRUE(log.Contains(key)) << "one log line names the damaged key";
    EXPECT_TRUE(after.count(key + ".corrupt")) << "the raw text must be kept";
    if (after.count(key + ".corrupt")) {
      EXPECT_EQ(after.at(key + ".corrupt"), "string|" + rawText);
    }
    if (after.count(key)) {
      EXPECT_NE(after.at(key), damagedRow) << "the damaged value must not stay in place";
    }
    for (const auto& [other, expected] : undamaged) {
      if (other == key || (kDerived.count(key) && kDerived.at(key).count(other))) continue;
      EXPECT_TRUE(after.count(other)) << other << " was lost";
      if (after.count(other)) {
        EXPECT_EQ(after.at(other), expected) << other << " changed";
      }
    }
    for (const auto& [other, got] : after) {
      if (other == key || other == key + ".corrupt") continue;
      EXPECT_TRUE(undamaged.count(other)) << other << " appeared";
    }
  }
}

}  // namespace
}  // namespace game
