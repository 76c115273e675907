// Tests of the preference cache: cached and staged reads, the saving switch, listeners, export and import.
#include "game/foundation/save/PlayerPrefbsHelper.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

/// Fresh folder under /tmp, removed with its contents when the object dies.
class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
    // literal. If it fails, path_ stays empty, and users can test for that.
    std::string pattern = "/tmp/tovren_prefbs_XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    // The error_code overload reports a failure through ec instead of throwing, as an exception
    // must not leave a destructor. The empty check skips the case where no folder was made.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // Copying is ruled out because two objects with the same path would both delete the folder, the
  // first while the other still used it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

/// A listener that records its name in a shared journal each time it hears a change.
struct Recorder : engine::Trackable {
  // The journal is borrowed, not owned, and must outlive the recorder's last notice. Some tests
  // pass null, which works just because OnChanged is not called on those recorders.
  Recorder(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
  void OnChanged() { journal->push_back(name); }
  std::string name;
  std::vector<std::string>* journal;
};

// Gives each test an empty in-memory store together with an empty cache, no listeners and saving
// switched off. The cache is shared by the whole process, so without the reset one test's values
// would answer another test's reads.
class PlayerPrefbsHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
  }
  void TearDown() override {
    PlayerPrefbsHelper::ResetForTesting();
    Prefs::Install(nullptr);
  }
  /// A new session over the same store: the process-wide cache starts empty again.
  static void Restart() { PlayerPrefbsHelper::ResetForTesting(); }
};

// A read that finds nothing stored puts the caller's default into the cache. The first caller
// therefore decides: after a read with 3, a read with 7 still returns 3. Two places that read one
// key with different defaults depend on which of them runs first.
TEST_F(PlayerPrefbsHelperTest, FirstReadOfAMissingKeyFixesItsDefaultForTheSession) {
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("mine_refills", 3), 3);
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("mine_refills", 7), 3) << "a cached entry must not take a later default";
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("mine_refills")) << "a read must not write the store";
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 1.5f), 1.5f);
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 9.0f), 1.5f);
  EXPECT_EQ(PlayerPrefbsHelper::GetString("tool_limit", "a"), "a");
  EXPECT_EQ(PlayerPrefbsHelper::GetString("tool_limit", "b"), "a");
}

TEST_F(PlayerPrefbsHelperTest, StoreIsReadOnceThenTheCacheAnswers) {
  Prefs::SetInt("coins", 5);
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("coins", 0), 5);
  // Changes the store without the helper's knowledge, so that cache and store hold different
  // numbers, 5 and 9, and each read shows where it got its answer.
  Prefs::SetInt("coins", 9);
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("coins", 0), 5) << "the cache must never be refreshed from the store";
  EXPECT_EQ(PlayerPrefbsHelper::GetSavedInt("coins", 0), 9) << "GetSaved* must bypass the cache";
  EXPECT_EQ(PlayerPrefbsHelper::GetSavedInt("absent", 4), 4);
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetSavedFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefbsHelper::GetSavedString("absent", "x"), "x");
}

// Each kind has a cache of its own, so writing text under a key leaves the cached int alone.
// Saving is off here, so the store stays empty and the float read falls through to its default.
TEST_F(PlayerPrefbsHelperTest, KindsAreCachedSeparatelyUnderOneKey) {
  PlayerPrefbsHelper::SetInt("shared", 4);
  PlayerPrefbsHelper::SetString("shared", "four");
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("shared", 0), 4);
  EXPECT_EQ(PlayerPrefbsHelper::GetString("shared", ""), "four");
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("shared", 0.25f), 0.25f);
}

TEST_F(PlayerPrefbsHelperTest, WritesWhileSavingIsOffLiveOnlyInTheCache) {
  ASSERT_FALSE(PlayerPrefbsHelper::SaveData()) << "saving must start switched off";
  PlayerPrefbsHelper::SetFloat("gems", 5.0f);
  PlayerPrefbsHelper::SetInt("refills", 2);
  PlayerPrefbsHelper::SetString("limit", "x");
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 0.0f), 5.0f);
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("gems"));
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("refills"));
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("limit"));
  EXPECT_FALSE(Prefs::HasPendingChanges()) << "nothing may be staged while saving is off";

  // The switch acts on later writes. The values set above stay in the cache until they are written
  // again or SaveAllData is called.
  PlayerPrefbsHelper::SetSaveData(true);
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("gems")) << "switching saving on must not copy earlier writes";

  // Dropping the cache removes the one place that held 5, so the read falls back to its default of
  // 0.
  Restart();
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 0.0f), 0.0f) << "an unsaved write must not survive a restart";
}

// Needs a store in a real file, because an in-memory one would lose its contents when opened a
// second time.
TEST_F(PlayerPrefbsHelperTest, WritesWhileSavingIsOnAreStagedAndCommittedByTheFrame) {
  ScratchDir dir;
  const std::string file = (dir.Path() / "prefs.sqlite3").string();
  Prefs::Install(engine::SqlitePreferenceStore::Open(file));
  PlayerPrefbsHelper::SetSaveData(true);

  PlayerPrefbsHelper::SetInt("refills", 2);
  PlayerPrefbsHelper::SetFloat("gems", 5.5f);
  PlayerPrefbsHelper::SetString("limit", "3|4");
  EXPECT_TRUE(Prefs::HasPendingChanges()) << "the setters stage and must not flush by themselves";
  EXPECT_EQ(PlayerPrefbsHelper::GetSavedInt("refills", 0), 2) << "staged writes must be visible to store reads";

  // The order matters: commit puts the staged values into the file, a newly opened store then
  // reads that file, and the restart empties the cache. Without the restart the cache would answer
  // and the checks would pass even if nothing had been saved.
  Prefs::CommitIfDirty();
  Prefs::Install(engine::SqlitePreferenceStore::Open(file));
  Restart();
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("refills", 0), 2);
  EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 0.0f), 5.5f);
  EXPECT_EQ(PlayerPrefbsHelper::GetString("limit", ""), "3|4");
}

TEST_F(PlayerPrefbsHelperTest, SaveAllDataWritesEveryCachedEntryWhateverTheSwitch) {
  PlayerPrefbsHelper::SetInt("a", 1);
  PlayerPrefbsHelper::SetString("b", "two");
  PlayerPrefbsHelper::SetFloat("c", 3.0f);
  // The result is not used. The call is made for its side effect of putting the default 8 into the
  // cache.
  PlayerPrefbsHelper::GetInt("defaulted", 8);
  // Saving is still off at this point, so this call alone brings the four entries into the store.
  PlayerPrefbsHelper::SaveAllData();
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  EXPECT_EQ(Prefs::GetString("b"), "two");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("c"), 3.0f);
  EXPECT_EQ(Prefs::GetInt("defaulted"), 8) << "a default-filled entry is a cached entry too";
}

TEST_F(PlayerPrefbsHelperTest, NonFiniteFloatIsRefusedWithoutNotice) {
  // Saving is on so that the store check below has a value to compare: 2 must remain in both the
  // cache and the store. That value is set before the listener is registered, which keeps it out
  // of the journal.
  PlayerPrefbsHelper::SetSaveData(true);
  PlayerPrefbsHelper::SetFloat("gems", 2.0f);
  std::vector<std::string> journal;
  Recorder r("r", &journal);
  PlayerPrefbsHelper::RegisterEvent("gems", &r, &Recorder::OnChanged);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    engine::LogCapture capture;
    PlayerPrefbsHelper::SetFloat("gems", bad);
    EXPECT_EQ(capture.Count("non-finite float for \"gems\""), 1);
    EXPECT_FLOAT_EQ(PlayerPrefbsHelper::GetFloat("gems", 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("gems"), 2.0f);
  }
  EXPECT_TRUE(journal.empty()) << "a refused write must not notify";
}

// Listeners belong to the key and not to a kind, so the int, float and text setters reach the same
// list. Three writes to two listeners give six entries, in the order of registration, and the
// listener on the other key hears none of them.
TEST_F(PlayerPrefbsHelperTest, EveryKindOfWriteNotifiesTheKeysListenersOnceInOrder) {
  std::vector<std::string> journal;
  Recorder first("first", &journal), second("second", &journal), other("other", &journal);
  EXPECT_TRUE(PlayerPrefbsHelper::RegisterEvent("coins", &first, &Recorder::OnChanged));
  EXPECT_TRUE(PlayerPrefbsHelper::RegisterEvent("coins", &second, &Recorder::OnChanged));
  EXPECT_FALSE(PlayerPrefbsHelper::RegisterEvent("coins", &first, &Recorder::OnChanged))
      << "duplicates must be refused";
  PlayerPrefbsHelper::RegisterEvent("gems", &other, &Recorder::OnChanged);
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("coins"), 2u);

  PlayerPrefbsHelper::SetInt("coins", 1);
  PlayerPrefbsHelper::SetFloat("coins", 1.0f);
  PlayerPrefbsHelper::SetString("coins", "1");
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second", "first", "second"}));

  journal.clear();
  // An entry is matched by its owner as well as its method: this owner uses the same method but is
  // registered under a different key, so nothing is removed. An unknown key also gives false and
  // does not gain a list.
  EXPECT_FALSE(PlayerPrefbsHelper::DeregisterEvent("coins", &other, &Recorder::OnChanged));
  EXPECT_FALSE(PlayerPrefbsHelper::DeregisterEvent("nobody", &other, &Recorder::OnChanged));
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("nobody"), 0u);
  EXPECT_TRUE(PlayerPrefbsHelper::DeregisterEvent("coins", &first, &Recorder::OnChanged));
  PlayerPrefbsHelper::SetInt("coins", 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
}

TEST_F(PlayerPrefbsHelperTest, ListenerReadsTheNewValueDuringTheNotice) {
  struct Reader : engine::Trackable {
    // The setter must update the cache before it notifies. Saving is off, so the store cannot
    // supply the value, and a notice sent too early would make this read return -1.
    void OnChanged() { seen = PlayerPrefbsHelper::GetFloat("gems", -1.0f); }
    float seen = 0.0f;
  } reader;
  PlayerPrefbsHelper::RegisterEvent("gems", &reader, &Reader::OnChanged);
  PlayerPrefbsHelper::SetFloat("gems", 12.0f);
  EXPECT_FLOAT_EQ(reader.seen, 12.0f);
}

// Pins down the effect of removing a list entry during a notice. At position 0 the quitter removes
// itself, which moves second from 1 to 0 and third from 2 to 1. The walk goes on at position 1 and
// so calls third. The next write starts again from 0 and reaches both.
TEST_F(PlayerPrefbsHelperTest, ListenerRemovingItselfMakesTheNextMissThatNotice) {
  std::vector<std::string> journal;
  struct Quitter : engine::Trackable {
    explicit Quitter(std::vector<std::string>* j) : journal(j) {}
    void OnChanged() {
      journal->push_back("quitter");
      PlayerPrefbsHelper::DeregisterEvent("coins", this, &Quitter::OnChanged);
    }
    std::vector<std::string>* journal;
  } quitter(&journal);
  Recorder second("second", &journal), third("third", &journal);
  PlayerPrefbsHelper::RegisterEvent("coins", &quitter, &Quitter::OnChanged);
  PlayerPrefbsHelper::RegisterEvent("coins", &second, &Recorder::OnChanged);
  PlayerPrefbsHelper::RegisterEvent("coins", &third, &Recorder::OnChanged);

  PlayerPrefbsHelper::SetInt("coins", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"quitter", "third"}))
      << "the walk goes by position with the length re-read, so the entry shifted into the quitter's place is skipped";
  journal.clear();
  PlayerPrefbsHelper::SetInt("coins", 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"second", "third"}));
}

TEST_F(PlayerPrefbsHelperTest, ListenerWhoseOwnerIsGoneIsSkipped) {
  std::vector<std::string> journal;
  Recorder kept("kept", &journal);
  {
    // This recorder is destroyed at the end of the inner block without deregistering. Its entry
    // must not be called afterwards, as the method would run on a dead object. Being derived from
    // Trackable is what lets the helper notice that the owner is gone.
    Recorder gone("gone", &journal);
    PlayerPrefbsHelper::RegisterEvent("coins", &gone, &Recorder::OnChanged);
  }
  PlayerPrefbsHelper::RegisterEvent("coins", &kept, &Recorder::OnChanged);
  PlayerPrefbsHelper::SetInt("coins", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST_F(PlayerPrefbsHelperTest, ListenerClearingEveryListDuringANoticeIsSafe) {
  int calls = 0;
  Recorder owner("owner", nullptr);
  // Registers a plain callable through the overload that takes an owner, a number and a function.
  // The recorder serves just as the owner here, so its null journal is not touched.
  PlayerPrefbsHelper::RegisterEvent("coins", &owner, 1, [&calls] {
    ++calls;
    // Empties the listener lists while one of them is being walked and this very callback is
    // running. The notice must end cleanly without going on through the cleared list.
    PlayerPrefbsHelper::DeleteAllLocalSaveKey();
  });
  PlayerPrefbsHelper::SetInt("coins", 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("coins"), 0u);
}

TEST_F(PlayerPrefbsHelperTest, DeleteKeyKeepsListenersSilentAndRegistered) {
  PlayerPrefbsHelper::SetSaveData(true);
  PlayerPrefbsHelper::SetInt("coins", 5);
  // Puts a second kind under the same key, so the test can show that one DeleteKey call removes
  // both cache entries as well as the stored value.
  PlayerPrefbsHelper::SetString("coins", "five");
  std::vector<std::string> journal;
  Recorder r("r", &journal);
  PlayerPrefbsHelper::RegisterEvent("coins", &r, &Recorder::OnChanged);

  PlayerPrefbsHelper::DeleteKey("coins");
  EXPECT_TRUE(journal.empty()) << "DeleteKey must not notify";
  EXPECT_FALSE(PlayerPrefbsHelper::HasKey("coins"));
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("coins", 1), 1) << "the int cache entry must be gone";
  EXPECT_EQ(PlayerPrefbsHelper::GetString("coins", "d"), "d") << "the text cache entry must be gone";
  // The listener has heard nothing so far, so the single journal entry must come from this write.
  PlayerPrefbsHelper::SetInt("coins", 6);
  EXPECT_EQ(journal.size(), 1u) << "listeners must still be registered after DeleteKey";
}

TEST_F(PlayerPrefbsHelperTest, DeleteAllKeyEmptiesOnlyTheCaches) {
  PlayerPrefbsHelper::SetSaveData(true);
  PlayerPrefbsHelper::SetInt("coins", 5);
  Prefs::SetInt("coins", 8);  // written behind the cache's back
  std::vector<std::string> journal;
  Recorder r("r", &journal);
  PlayerPrefbsHelper::RegisterEvent("coins", &r, &Recorder::OnChanged);

  // Before this call the cache holds 5 and the store 8. Reading 8 afterwards shows that the cache
  // entry went while the stored value stayed.
  PlayerPrefbsHelper::DeleteAllKey();
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("coins", 0), 8) << "after DeleteAllKey the next read must go to the store";
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("coins"), 1u);
}

TEST_F(PlayerPrefbsHelperTest, DeleteAllLocalSaveKeyEmptiesStoreCachesAndListeners) {
  PlayerPrefbsHelper::SetSaveData(true);
  PlayerPrefbsHelper::SetInt("coins", 5);
  // This record goes directly to the store and is unknown to the cache. Its removal shows that the
  // whole store is emptied, and not just the keys the helper has seen.
  Prefs::SetString("MainPlayerProgressData", "{}");
  Recorder r("r", nullptr);
  PlayerPrefbsHelper::RegisterEvent("coins", &r, &Recorder::OnChanged);

  PlayerPrefbsHelper::DeleteAllLocalSaveKey();
  EXPECT_TRUE(Prefs::Keys().empty());
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("coins", 0), 0);
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("coins"), 0u);
}

// ---- Developer export and import -------------------------------------------------------------------

class PlayerPrefbsHelperFileTest : public PlayerPrefbsHelperTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the helper, which turns saving off again. The
    // switch set at the end of this method would be lost if the order were reversed.
    PlayerPrefbsHelperTest::SetUp();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with
    // an empty folder path.
    ASSERT_FALSE(dir_.Path().empty()) << "could not make a temp folder";
    engine::DataFolder::SetOverride(dir_.Path());
    // A fixed clock makes the time in the export's file name predictable.
    PlayerPrefbsHelper::SetNowProvider([] { return engine::DateTime(2024, 5, 1, 13, 45, 10); });
    PlayerPrefbsHelper::SetSaveData(true);
  }
  void TearDown() override {
    // The folder itself is removed later, when the fixture object is destroyed, so it outlives
    // both the override and the store.
    engine::DataFolder::ClearOverride();
    PlayerPrefbsHelperTest::TearDown();
  }
  static std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are for the exact comparison. A file that cannot be
    // opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path WriteFile(const std::string& name, const std::string& text) {
    fs::path path = dir_.Path() / name;
    // The name may contain a folder, as in "content/export.txt", so the parent folders are made
    // first.
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  /// A small saved state: cached values, one record written straight to the store, and one listener.
  void SeedState() {
    PlayerPrefbsHelper::SetInt("refills", 3);
    PlayerPrefbsHelper::SetFloat("gems", 40.0f);
    PlayerPrefbsHelper::SetString("limit", "2");
    Prefs::SetString("MainPlayerProgressData", "{\"currentTovrenId\":1}");
  }
  /// Everything an import could change, as one comparable text.
  static std::string Snapshot() {
    std::string s;
    for (const auto& key : Prefs::Keys()) {
      s += key + "=";
      // The key was just listed by the store, so it has a type and the optional can be
      // dereferenced.
      switch (*Prefs::TypeOf(key)) {
        case engine::PrefType::Int: s += std::to_string(Prefs::GetInt(key)); break;
        case engine::PrefType::Float: s += std::to_string(Prefs::GetFloat(key)); break;
        case engine::PrefType::String: s += Prefs::GetString(key); break;
      }
      s += ";";
    }
    // These reads go through the cache, and a missing entry would be filled with the fallback
    // given here. Call this after SeedState, which sets all three keys; otherwise taking the
    // snapshot would itself change the cache.
    s += "cache:" + std::to_string(PlayerPrefbsHelper::GetInt("refills", -1)) + "," +
         std::to_string(PlayerPrefbsHelper::GetFloat("gems", -1.0f)) + "," +
         PlayerPrefbsHelper::GetString("limit", "-");
    return s;
  }

  ScratchDir dir_;
};

// The export takes its keys from the caches but its values from the store. A key that is cached
// yet not stored is left out, and so is a stored key that was not cached.
TEST_F(PlayerPrefbsHelperFileTest, ExportWritesStoredValuesOfCachedKeysAsAscii) {
  PlayerPrefbsHelper::SetInt("refills", 3);
  Prefs::SetInt("refills", 4);  // the file carries what is stored, not what is cached
  // The two bytes C3 A9 are the UTF-8 form of the character U+00E9. The export writes it as an
  // escape, and since the inner JSON is itself a string in the outer JSON, the backslash appears
  // twice in the file.
  PlayerPrefbsHelper::SetString("name", "Caf\xC3\xA9");
  PlayerPrefbsHelper::SetFloat("gems", 2.5f);
  PlayerPrefbsHelper::GetInt("never_saved", 9);      // cached only through its default
  Prefs::SetString("MainPlayerProgressData", "{}");  // never cached

  const fs::path path = PlayerPrefbsHelper::SaveDataInFile();
  ASSERT_FALSE(path.empty()) << "the export must report where it wrote";
  // The name carries the fixed clock's time, 13:45:10, with dashes in place of the colons.
  EXPECT_EQ(path, dir_.Path() / "Tovrenvale-Data2024-05-01 13-45-10.txt");
  EXPECT_EQ(
      ReadFile(path),
      R"({"intPrefab":"{\"refills\":4}","stringPrefab":"{\"name\":\"Caf\\u00e9\"}","floatPrefab":"{\"gems\":2.5}"})");
}

TEST_F(PlayerPrefbsHelperFileTest, ExportThenImportRestoresTheExportedState) {
  SeedState();
  PlayerPrefbsHelper::SetString("name", "Caf\xC3\xA9");
  // 0.1 has no exact binary form, so this value shows whether the export writes enough digits to
  // rebuild the same float.
  PlayerPrefbsHelper::SetFloat("ratio", 0.1f);
  const fs::path path = PlayerPrefbsHelper::SaveDataInFile();
  ASSERT_FALSE(path.empty());

  // Moves the state away from the export in two ways, with changed values and with a new key. The
  // import has to undo both.
  PlayerPrefbsHelper::SetInt("refills", 0);
  PlayerPrefbsHelper::SetFloat("gems", 1.0f);
  PlayerPrefbsHelper::SetInt("later", 5);
  ASSERT_TRUE(PlayerPrefbsHelper::SaveDataToPrefabs(path));

  EXPECT_EQ(Prefs::GetInt("refills"), 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("gems"), 40.0f);
  EXPECT_EQ(Prefs::GetFloat("ratio"), 0.1f) << "floats must come back bit for bit";
  EXPECT_EQ(Prefs::GetString("name"), "Caf\xC3\xA9") << "escaped text must come back unchanged";
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("refills", -1), 3);
  EXPECT_FALSE(Prefs::HasKey("later")) << "after an import only the file's values exist";
  // The seeded record went directly to the store, so it was not cached and is not in the file.
  // Importing therefore loses it: an export is not a full backup of the store.
  EXPECT_FALSE(Prefs::HasKey("MainPlayerProgressData")) << "an import replaces the whole store";
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("later", -1), -1) << "the cache must hold only the file's values";
}

TEST_F(PlayerPrefbsHelperFileTest, ImportOfAMissingFileChangesNothing) {
  SeedState();
  // Taken before the log capture starts, so that the capture covers the import alone.
  const std::string before = Snapshot();
  engine::LogCapture capture;
  EXPECT_FALSE(PlayerPrefbsHelper::SaveDataToPrefabs(dir_.Path() / "nothing-here.txt"));
  EXPECT_EQ(capture.Count("File Not exist"), 1);
  EXPECT_EQ(capture.Lines().size(), 1u) << "a missing file is worth exactly one log line";
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlayerPrefbsHelperFileTest, ImportOfAMalformedFileChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The first seven break the file's shape: outer JSON, known members, or the JSON text inside a
  // member. The rest have a sound shape but a value that does not fit. 4294967296 is 2 to the
  // power 32 and would wrap to 0 in a 32-bit int; 1e300 is far above the largest float, about
  // 3.4e38. The last one has a good int before a bad float, so values must be checked before the
  // store is changed, or refills would already be 9.
  const Case cases[] = {
      {"not JSON", "{\"intPrefab\": "},
      {"empty file", ""},
      {"array", "[1,2]"},
      {"no known member", "{\"other\":\"{}\"}"},
      {"member not text", "{\"intPrefab\":{\"refills\":1}}"},
      {"member text not an object", "{\"intPrefab\":\"[1]\"}"},
      {"member text not JSON", "{\"stringPrefab\":\"{oops\"}"},
      {"int out of range", "{\"intPrefab\":\"{\\\"refills\\\":4294967296}\"}"},
      {"int given as text", "{\"intPrefab\":\"{\\\"refills\\\":\\\"3\\\"}\"}"},
      {"float out of range", "{\"floatPrefab\":\"{\\\"gems\\\":1e300}\"}"},
      {"text given as number", "{\"stringPrefab\":\"{\\\"limit\\\":2}\"}"},
      {"good member then bad", "{\"intPrefab\":\"{\\\"refills\\\":9}\",\"floatPrefab\":\"{\\\"gems\\\":null}\"}"},
  };
  SeedState();
  Recorder r("r", nullptr);
  // Registered to show that a rejected import leaves the listener lists alone. Its journal is
  // null, so a notice sent by mistake would crash the test.
  PlayerPrefbsHelper::RegisterEvent("refills", &r, &Recorder::OnChanged);
  const std::string before = Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same file name is used for each case; opening it for writing discards the previous text.
    const fs::path path = WriteFile("bad.txt", c.text);
    engine::LogCapture capture;
    EXPECT_FALSE(PlayerPrefbsHelper::SaveDataToPrefabs(path));
    EXPECT_EQ(capture.Lines().size(), 1u) << "a malformed file is worth exactly one log line";
    EXPECT_TRUE(capture.Contains("cannot import")) << "the line must say the import failed";
    EXPECT_EQ(Snapshot(), before) << "a rejected file must leave store and cache as they were";
    EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("refills"), 1u);
  }
}

TEST_F(PlayerPrefbsHelperFileTest, ImportKeepsTheGamesListenersAndNotifiesThem) {
  SeedState();
  const fs::path path = PlayerPrefbsHelper::SaveDataInFile();
  ASSERT_FALSE(path.empty());
  // Makes the current value differ from the exported 3. It is set before the bar registers, so it
  // does not add to the count of notices.
  PlayerPrefbsHelper::SetInt("refills", 0);

  // A top bar that shows the value it reads when told of a change.
  struct TopBar : engine::Trackable {
    void OnChanged() {
      ++notices;
      shown = PlayerPrefbsHelper::GetInt("refills", -1);
    }
    int notices = 0;
    int shown = -1;
  } bar;
  PlayerPrefbsHelper::RegisterEvent("refills", &bar, &TopBar::OnChanged);

  // Store and cache must both hold the imported values before the notice goes out, because the bar
  // reads through the helper while it is being told.
  ASSERT_TRUE(PlayerPrefbsHelper::SaveDataToPrefabs(path));
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("refills"), 1u) << "an import must not drop the game's listeners";
  EXPECT_EQ(bar.notices, 1) << "listeners must hear that the import changed their key";
  EXPECT_EQ(bar.shown, 3) << "a listener must read the imported value";

  PlayerPrefbsHelper::SetInt("refills", 7);
  EXPECT_EQ(bar.notices, 2) << "listeners must keep firing on writes after an import";
  EXPECT_EQ(bar.shown, 7);
}

TEST_F(PlayerPrefbsHelperFileTest, ImportUsesThePathAsGiven) {
  // A folder named "content" must not be rewritten to "file" on the way in.
  const fs::path path = WriteFile("content/export.txt", R"({"intPrefab":"{\"refills\":11}"})");
  ASSERT_TRUE(PlayerPrefbsHelper::SaveDataToPrefabs(path));
  EXPECT_EQ(Prefs::GetInt("refills"), 11);
  EXPECT_EQ(PlayerPrefbsHelper::GetInt("refills", 0), 11);
  EXPECT_EQ(PlayerPrefbsHelper::GetFloat("gems", -1.0f), -1.0f) << "a member left out leaves its cache empty";
}

}  // namespace
}  // namespace game
