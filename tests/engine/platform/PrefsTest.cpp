// Tests of the static preference facade: default store, installing, end-of-frame commits, shutdown.
#include "engine/platform/Prefs.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "PlatformTestUtil.h"

namespace engine {
namespace {

using engine::testing::TempDir;

/// Counts commits so the frame hook's decisions are visible; values live in a plain map.
class CountingStore final : public PreferenceStore {
 public:
  explicit CountingStore(int* commits) : commits_(commits) {}
  // Only the int setter records anything; the float and string setters drop their value and leave
  // the store clean, so tests that count commits must write ints.
  void SetInt(const std::string& key, int value) override { Touch(key, value); }
  void SetFloat(const std::string&, float) override {}
  void SetString(const std::string&, const std::string&) override {}
  // Marks the store dirty even when the key was absent, so here a delete always counts as a
  // pending change.
  void DeleteKey(const std::string& key) override {
    ints_.erase(key);
    dirty_ = true;
  }
  void DeleteAll() override {
    ints_.clear();
    dirty_ = true;
  }
  // Counts each call, whether or not anything was dirty. The counter therefore shows whether the
  // facade decided to commit, not whether there was work to do.
  bool Commit() override {
    ++*commits_;
    dirty_ = false;
    return true;
  }
  bool HasKey(const std::string& key) const override { return ints_.count(key) > 0; }
  int GetInt(const std::string& key, int def) const override {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
  }
  float GetFloat(const std::string&, float def) const override { return def; }
  std::string GetString(const std::string&, const std::string& def) const override { return def; }
  std::optional<PrefType> TypeOf(const std::string& key) const override {
    return HasKey(key) ? std::optional<PrefType>(PrefType::Int) : std::nullopt;
  }
  std::vector<std::string> Keys() const override { return {}; }
  bool HasPendingChanges() const override { return dirty_; }

 private:
  void Touch(const std::string& key, int value) {
    ints_[key] = value;
    dirty_ = true;
  }
  int* commits_;
  std::map<std::string, int> ints_;
  bool dirty_ = false;
};

// The facade is static, so an installed store would carry over from one test to the next. Each
// test starts with no store and ends with a shutdown.
class PrefsFacade : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Install(nullptr); }
  void TearDown() override { Prefs::Shutdown(); }
};

TEST_F(PrefsFacade, FirstUseWithoutAStoreInstallsAnInMemoryOneOnce) {
  LogCapture capture;
  EXPECT_FALSE(Prefs::IsInstalled());
  // This write finds no store and makes the facade create one, which is why IsInstalled turns from
  // false to true without any Install call.
  Prefs::SetInt("gold", 5);
  Prefs::SetFloat("zoom", 2.0f);
  Prefs::SetString("town", "Ashford");
  EXPECT_TRUE(Prefs::IsInstalled());
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
  EXPECT_EQ(Prefs::GetFloat("zoom"), 2.0f);
  EXPECT_EQ(Prefs::GetString("town"), "Ashford");
  EXPECT_EQ(Prefs::TypeOf("zoom"), PrefType::Float);
  // Keys come back sorted, not in the order written: the writes were gold, zoom, town.
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"gold", "town", "zoom"}));
  EXPECT_EQ(capture.Count("in-memory store"), 1) << "the fallback is announced once, not per call";
  Prefs::DeleteKey("gold");
  EXPECT_FALSE(Prefs::HasKey("gold"));
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(PrefsFacade, CommitIfDirtyCommitsOnlyFramesThatWrote) {
  int commits = 0;
  Prefs::Install(std::make_unique<CountingStore>(&commits));
  // The new store has dirty_ false, so the hook must return without calling Commit.
  Prefs::CommitIfDirty();
  EXPECT_EQ(commits, 0) << "a frame without writes must not touch storage";
  Prefs::SetInt("frame", 1);
  EXPECT_TRUE(Prefs::HasPendingChanges());
  Prefs::CommitIfDirty();
  EXPECT_EQ(commits, 1);
  // The commit just before cleared dirty_, so a second call in a row leaves the count at 1.
  Prefs::CommitIfDirty();
  EXPECT_EQ(commits, 1);
  Prefs::Save();
  EXPECT_EQ(commits, 2) << "Save commits unconditionally (pause, quit)";
}

TEST_F(PrefsFacade, ReplacingOrShuttingDownCommitsTheOldStore) {
  int commits = 0;
  Prefs::Install(std::make_unique<CountingStore>(&commits));
  Prefs::SetInt("a", 1);
  // Both stores add to the same counter but each has its own map, so the count rises to 1 for the
  // first store while "a" is missing from the second.
  Prefs::Install(std::make_unique<CountingStore>(&commits));
  EXPECT_EQ(commits, 1) << "installing a new store must commit the old one first";
  EXPECT_FALSE(Prefs::HasKey("a"));
  // The second store never received a write, yet the count goes to 2: Shutdown commits without
  // asking whether anything is pending.
  Prefs::Shutdown();
  EXPECT_EQ(commits, 2);
  EXPECT_FALSE(Prefs::IsInstalled());
  Prefs::CommitIfDirty();  // must not resurrect a store after shutdown
  EXPECT_FALSE(Prefs::IsInstalled());
}

TEST_F(PrefsFacade, FileStoreKeepsValuesAcrossShutdown) {
  TempDir dir;
  const auto file = dir.Path() / "prefs.sqlite3";
  ASSERT_TRUE(Prefs::InstallFile(file));
  Prefs::SetInt("gold", 42);
  Prefs::CommitIfDirty();
  // Staged after the last CommitIfDirty, so only the commit inside Shutdown can bring it to the
  // file.
  Prefs::SetString("unsaved-at-quit", "yes");
  Prefs::Shutdown();

  ASSERT_TRUE(Prefs::InstallFile(file));
  EXPECT_EQ(Prefs::GetInt("gold"), 42);
  EXPECT_EQ(Prefs::GetString("unsaved-at-quit"), "yes") << "Shutdown must commit what is still staged";
}

TEST_F(PrefsFacade, UnopenableFileFallsBackToAWorkingMemoryStore) {
  TempDir dir;
  // The parent folder is never created, so the database file cannot be created either.
  const auto file = dir.Path() / "missing-folder" / "prefs.sqlite3";
  LogCapture capture;
  // False means the file is not in use, not that the facade is empty: a memory store is installed
  // and the calls below work on it.
  EXPECT_FALSE(Prefs::InstallFile(file));
  EXPECT_TRUE(capture.Contains("in-memory store instead of '" + file.string() + "'"));
  Prefs::SetInt("gold", 3);
  Prefs::Save();
  EXPECT_EQ(Prefs::GetInt("gold"), 3) << "the session must keep playing with an in-memory store";
}

}  // namespace
}  // namespace engine
