// Tests of the SQLite preference store: staging, commit atomicity, type rules, file format, bad files.
#include "engine/platform/SqlitePreferenceStore.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "PlatformTestUtil.h"

namespace engine {
namespace {

using engine::testing::RawDb;
using engine::testing::TempDir;

class SqliteStoreFile : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT can only return from void functions. A failed open therefore still
  // returns null, and callers must check before using the store.
  std::unique_ptr<SqlitePreferenceStore> OpenStore() {
    auto store = SqlitePreferenceStore::Open(file_);
    EXPECT_NE(store, nullptr) << "could not open " << file_;
    return store;
  }

  // Declared before file_, which is built from it. GoogleTest makes a new fixture object for each
  // test, so no test sees another's file.
  TempDir dir_;
  std::string file_ = dir_.File("prefs.sqlite3");
};

TEST(SqliteStoreMemory, ReadsSeeStagedWritesBeforeCommit) {
  // SQLite's special name for a private database held in memory; it vanishes when the connection
  // closes.
  auto store = SqlitePreferenceStore::Open(":memory:");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasPendingChanges());
  store->SetInt("gold", 120);
  store->SetFloat("zoom", 1.25f);
  store->SetString("town", "Ashford");
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("gold"), 120);
  EXPECT_FLOAT_EQ(store->GetFloat("zoom"), 1.25f);
  EXPECT_EQ(store->GetString("town"), "Ashford");
  EXPECT_TRUE(store->HasKey("gold"));
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", 7), 7) << "absent keys must return the caller's default";

  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("gold"), 120) << "committed values must stay readable from memory";
  EXPECT_TRUE(store->Commit()) << "a commit with nothing staged succeeds";
}

TEST(SqliteStoreMemory, ReadingWithAnotherTypeReturnsTheDefault) {
  auto store = SqlitePreferenceStore::Open(":memory:");
  ASSERT_NE(store, nullptr);
  store->SetInt("i", 3);
  store->SetFloat("f", 2.5f);
  // Text that looks like a number: GetInt must still return the default and not parse it to 7.
  store->SetString("s", "7");
  struct Case {
    const char* key;
    PrefType type;
  };
  const Case cases[] = {{"i", PrefType::Int}, {"f", PrefType::Float}, {"s", PrefType::String}};
  LogCapture capture;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key);
    EXPECT_EQ(store->TypeOf(c.key), c.type);
    if (c.type != PrefType::Int) {
      EXPECT_EQ(store->GetInt(c.key, -1), -1);
    }
    if (c.type != PrefType::Float) {
      EXPECT_EQ(store->GetFloat(c.key, -1.0f), -1.0f) << "no int-to-float conversion";
    }
    if (c.type != PrefType::String) {
      EXPECT_EQ(store->GetString(c.key, "def"), "def");
    }
  }
  // Key "i" was read wrongly twice above, once as float and once as string, yet only one line may
  // appear.
  EXPECT_EQ(capture.Count("holds int"), 1) << "a mismatch warns once per key, not on every read";
  EXPECT_EQ(store->TypeOf("absent"), std::nullopt);

  // The key already exists as an int. The last write decides the type, both while it is staged and
  // after the commit below.
  store->SetString("i", "now text");
  EXPECT_EQ(store->TypeOf("i"), PrefType::String) << "writing another type replaces the key";
  EXPECT_EQ(store->GetInt("i", -1), -1);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST(SqliteStoreMemory, NonFiniteFloatsAreRefusedAndLeaveTheKey) {
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float bad : values) {
    SCOPED_TRACE(bad);
    // A new store for each bad value, so nothing left by one round can affect the next.
    auto store = SqlitePreferenceStore::Open(":memory:");
    ASSERT_NE(store, nullptr);
    store->SetFloat("speed", 1.5f);
    ASSERT_TRUE(store->Commit());
    LogCapture capture;
    // One key that exists and one that does not: a refused write must neither change the old value
    // nor create a key.
    store->SetFloat("speed", bad);
    store->SetFloat("fresh", bad);
    EXPECT_TRUE(capture.Contains("NaN or infinite")) << "refusal must be logged";
    EXPECT_FLOAT_EQ(store->GetFloat("speed"), 1.5f);
    EXPECT_FALSE(store->HasKey("fresh"));
    EXPECT_FALSE(store->HasPendingChanges()) << "a refused write must not stage anything";
  }
}

TEST(SqliteStoreMemory, RewritingTheSameValueStagesNothing) {
  auto store = SqlitePreferenceStore::Open(":memory:");
  ASSERT_NE(store, nullptr);
  store->SetInt("volume", 8);
  store->SetFloat("zero", 0.0f);
  ASSERT_TRUE(store->Commit());
  store->SetInt("volume", 8);
  store->SetFloat("zero", 0.0f);
  // Deleting a key that was never stored changes nothing, so it must not count as a pending change
  // either.
  store->DeleteKey("never-set");
  EXPECT_FALSE(store->HasPendingChanges()) << "frames that rewrite unchanged settings must not cost a commit";
  // The two zeros compare equal with ==, so a plain comparison of values would miss this change.
  store->SetFloat("zero", -0.0f);
  EXPECT_TRUE(store->HasPendingChanges()) << "-0.0 differs from 0.0 and must be saved";
}

TEST(SqliteStoreMemory, KeysMergeStagedAndCommittedInSortedOrder) {
  auto store = SqlitePreferenceStore::Open(":memory:");
  ASSERT_NE(store, nullptr);
  store->SetInt("b", 1);
  store->SetInt("d", 1);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Commit());
  store->SetInt("c", 1);
  store->DeleteKey("d");
  // Committed a, b and d, plus staged c, minus the staged delete of d.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b", "c"}));
  store->DeleteAll();
  store->SetInt("z", 1);
  // The rows a and b are still in the table at this point; the staged DeleteAll must hide them,
  // while z, written after it, shows.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"z"}));

  // Byte order, whatever order the keys were written or committed in: capitals before lower case,
  // a prefix before its extensions, UTF-8 after ASCII.
  const std::vector<std::string> sorted = {"",
                                           "B",
                                           "Z9",
                                           "a",
                                           "a.b",
                                           "a_b",
                                           "ab",
                                           "b",
                                           "level_10",
                                           "level_2",
                                           "level_20",
                                           "z",
                                           "\xc3\xa9t\xc3\xa9",
                                           "\xe2\x82\xac"};
  store->DeleteAll();
  // Writes every second key, starting from the end of the list. With 14 entries this picks
  // positions 13, 11, down to 1, which are then committed; the next loop stages 12, 10, down to 0.
  // Committed and staged keys thus alternate through the whole list, and Keys must interleave
  // them.
  for (std::size_t i = 0; i < sorted.size(); i += 2) store->SetInt(sorted[sorted.size() - 1 - i], 1);
  ASSERT_TRUE(store->Commit());
  for (std::size_t i = 1; i < sorted.size(); i += 2) store->SetInt(sorted[sorted.size() - 1 - i], 1);
  EXPECT_EQ(store->Keys(), sorted);
}

TEST_F(SqliteStoreFile, CommitWritesStagedValuesAndReopenReadsThem) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("gold", 120);
    store->SetString("town", "Ashford");
    // A second connection to the same file sees only what has been committed, which makes it the
    // witness for staging.
    RawDb raw(file_);
    EXPECT_TRUE(raw.Rows("SELECT key FROM prefs").empty()) << "staged writes must not reach the file before Commit";
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(raw.Rows("SELECT key, type, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"gold|int|120", "town|string|Ashford"}));
  }
  // The first store was closed at the end of the block, so these values can only come from the
  // file.
  auto reopened = OpenStore();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("gold"), 120);
  EXPECT_EQ(reopened->GetString("town"), "Ashford");
}

TEST_F(SqliteStoreFile, FramesWritingKeysInChangingOrdersSaveExactlyWhatWasWritten) {
  // A frame's writes in order: "-k" deletes k, "*" deletes everything. Even frames write ints,
  // odd frames strings, so keys also change type.
  const std::vector<std::vector<std::string>> frames = {
      {"a", "b", "c", "d"},
      {"a", "b", "c", "d"},
      {"a", "-b", "c", "d"},
      {"a", "b", "c", "d"},
      {"-b"} /* the key after "a" goes */,
      {"a", "b", "c", "d"},
      {"-d"} /* the last one written goes */,
      {"a", "b", "c", "d"},
      {"d", "c", "b", "a"},
      {"a", "-c", "-d", "b"},
      {"a", "c", "e", "a", "a"},
      {"*", "c", "d"},
      {"a", "b", "c", "d"},
      {"b", "-a", "c", "-d"},
      {"d", "a", "b", "c"},
  };
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  std::map<std::string, std::string> model;  // key -> "type|value" as the file holds it
  for (std::size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (std::size_t i = 0; i < frames[f].size(); ++i) {
      const std::string& op = frames[f][i];
      // Unique for each write, so a stale value shows where it came from: frame 10 writes "a" at
      // positions 0, 3 and 4 as 100, 103 and 104, and 104 must win.
      const int value = static_cast<int>(f * 10 + i);
      // The two markers are tested before the plain case, otherwise "*" and "-b" would be stored
      // as keys.
      if (op == "*") {
        store->DeleteAll();
        // The model follows each write at once, while the file catches up only at the commit.
        // Comparing the two after a commit shows whether the batch had the same effect as the
        // single steps in order.
        model.clear();
      } else if (op[0] == '-') {
        store->DeleteKey(op.substr(1));
        model.erase(op.substr(1));
      } else if (f % 2 == 0) {
        store->SetInt(op, value);
        model[op] = "int|" + std::to_string(value);
      } else {
        store->SetString(op, "v" + std::to_string(value));
        model[op] = "string|v" + std::to_string(value);
      }
    }
    ASSERT_TRUE(store->Commit());
    std::vector<std::string> expected;
    // std::map walks its keys in byte order, the same order as SQLite's default text collation for
    // ORDER BY, so the two lists can be compared directly.
    for (const auto& [key, row] : model) {
      expected.push_back(key + "|" + row);
      // Cuts off the type: "int|20" gives "20" and "string|v31" gives "v31".
      const std::string value = row.substr(row.find('|') + 1);
      if (row.starts_with("int|")) {
        EXPECT_EQ(store->GetInt(key, -1), std::stoi(value)) << key;
      } else {
        EXPECT_EQ(store->GetString(key), value) << key;
      }
    }
    RawDb raw(file_);
    // The loop above looks only at keys the model holds. Comparing the full row list also catches
    // rows that should have been deleted.
    EXPECT_EQ(raw.Rows("SELECT key, type, value FROM prefs ORDER BY key"), expected);
  }
}

TEST_F(SqliteStoreFile, ValuesRoundTripExactlyThroughTheFile) {
  // The explicit length is needed; without it the constructor would stop at the NUL and hold just
  // "a".
  const std::string withNul("a\0b", 3);
  // A value with no exact binary form, negative zero, the largest and the smallest positive float,
  // and one near the negative end of the range.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                          -3.4028e38f};
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    store->SetString("utf8", "Tövrenvale — 町");
    store->SetString("empty", "");
    store->SetString("nul", withNul);
    // The empty string is a key like any other, not a sign for "no key".
    store->SetString("", "empty key");
    store->SetInt("it's \"quoted\"", 1);
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(floats[i]);
    // The default 99 equals none of the stored values, so a missing key cannot pass as a correct
    // read.
    float got = store->GetFloat("f" + std::to_string(i), 99.0f);
    EXPECT_EQ(got, floats[i]);
    // Needed beside the comparison above, because -0.0f == 0.0f is true and would hide a lost
    // sign.
    EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << "the sign of zero must survive";
  }
  EXPECT_EQ(store->GetString("utf8"), "Tövrenvale — 町");
  // An empty string could also come from a default, so the type is what proves that the key was
  // stored.
  EXPECT_EQ(store->TypeOf("empty"), PrefType::String);
  EXPECT_EQ(store->GetString("nul"), withNul) << "strings are stored by length, not up to the first NUL";
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_EQ(store->GetInt("it's \"quoted\""), 1) << "keys are bound, never spliced into SQL";
}

TEST_F(SqliteStoreFile, DeleteKeyIsStagedThenCommitted) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  store->SetInt("gone", 1);
  store->SetInt("kept", 2);
  store->SetInt("back", 3);
  ASSERT_TRUE(store->Commit());

  store->DeleteKey("gone");
  store->DeleteKey("back");
  // This key has a staged delete when the write arrives. The write must replace it, so the commit
  // leaves a row with 4 and no delete that runs afterwards.
  store->SetInt("back", 4);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("gone", -1), -1);
  EXPECT_EQ(store->GetInt("back"), 4) << "a write after a delete in the same frame wins";
  RawDb raw(file_);
  EXPECT_EQ(raw.Rows("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string>{"back", "gone", "kept"}))
      << "the delete must wait for Commit";
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"back|4", "kept|2"}));
}

TEST_F(SqliteStoreFile, DeleteAllIsStagedThenClearsTheTableFirst) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  ASSERT_TRUE(store->Commit());

  store->SetInt("early", 1);  // staged before DeleteAll: must go too
  store->DeleteAll();
  store->SetInt("b", 20);
  store->SetString("c", "new");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("early"));
  EXPECT_EQ(store->GetInt("b"), 20);
  RawDb raw(file_);
  // The file still has the two old rows, and "early" never reached it.
  EXPECT_EQ(raw.Rows("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(store->Commit());
  // The table has to be cleared before the staged rows go in; in the other order the new b and c
  // would be wiped as well.
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"b|20", "c|new"}));

  // This time nothing is written after the delete, so the commit has only the clearing to do and
  // must not be skipped as empty.
  store->DeleteAll();
  ASSERT_TRUE(store->Commit());
  EXPECT_TRUE(raw.Rows("SELECT key FROM prefs").empty());
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(SqliteStoreFile, FailedCommitWritesNothingAndKeepsChangesStaged) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  store->SetInt("old", 1);
  ASSERT_TRUE(store->Commit());
  RawDb raw(file_);
  // Makes the insert of one key fail midway through the commit.
  ASSERT_TRUE(
      raw.Exec("CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
               "BEGIN SELECT RAISE(ABORT, 'poisoned key'); END"));
  // The delete shares a transaction with the inserts. When "m" is refused, the row "old" has to
  // come back and neither "a" nor "z" may remain in the file.
  store->DeleteKey("old");
  store->SetInt("a", 1);
  store->SetInt("m", 2);
  store->SetInt("z", 3);
  {
    LogCapture capture;
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(capture.Contains("commit to '" + file_ + "' failed")) << "the failure must be logged with the file";
    EXPECT_TRUE(capture.Contains("poisoned key")) << "the log must carry SQLite's reason";
  }
  EXPECT_EQ(raw.Rows("SELECT key FROM prefs"), (std::vector<std::string>{"old"}))
      << "a failed commit must leave the file exactly as the last good commit (one transaction)";
  EXPECT_TRUE(store->HasPendingChanges());
  // Reads still answer from the staged changes after the failure: the new key is there and the
  // deleted one stays hidden, although the file says otherwise.
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->HasKey("old"));

  ASSERT_TRUE(raw.Exec("DROP TRIGGER poison"));
  EXPECT_TRUE(store->Commit()) << "the kept changes must commit on the next try";
  EXPECT_EQ(raw.Rows("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string>{"a", "m", "z"}));
}

TEST_F(SqliteStoreFile, LockedFileFailsQuietlyUntilItIsFree) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  RawDb raw(file_);
  // Takes SQLite's write lock at once, before any write, so the store's commits find the file busy
  // until this transaction ends.
  ASSERT_TRUE(raw.Exec("BEGIN IMMEDIATE"));
  store->SetInt("frame", 1);
  // One capture covers both failures and the recovery, so the single error and the later line with
  // the number of failed tries are checked on the same run.
  LogCapture capture;
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(capture.Count("failed"), 1) << "a run of failures (one per frame) logs one error, not one per frame";
  ASSERT_TRUE(raw.Exec("COMMIT"));
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(capture.Contains("succeeded after 2 failed tries"));
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'frame'"), (std::vector<std::string>{"1"}));
}

TEST_F(SqliteStoreFile, ClosingCommitsStagedChanges) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // There is no Commit call here; closing the store at the end of the block has to write this
    // value.
    store->SetInt("unsaved", 5);
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("unsaved"), 5);
}

TEST_F(SqliteStoreFile, FileHoldsExactlyThePrefsTableInWalMode) {
  { ASSERT_NE(OpenStore(), nullptr); }
  // The store above was a temporary and is already closed, so the checks see what it left on disk.
  RawDb raw(file_);
  // The text primary key makes SQLite add an index of its own, named sqlite_autoindex and so on;
  // the filter leaves it out.
  EXPECT_EQ(raw.Rows("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%'"),
            (std::vector<std::string>{"table|prefs|CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK "
                                      "(type IN ('int','float','string')), value NOT NULL)"}));
  // Write-ahead logging is recorded in the database file itself, so this separate connection
  // reports it too.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), (std::vector<std::string>{"wal"}));
  EXPECT_FALSE(raw.Exec("INSERT INTO prefs VALUES('k', 'bool', 1)")) << "the CHECK constraint must refuse other types";
}

TEST_F(SqliteStoreFile, HandEditedRowsThatContradictTheirTypeReadAsAbsentAndAreKeptAsCorrupt) {
  {
    RawDb raw(file_);
    // Built by hand in the shape the store itself creates, so that opening accepts the table and
    // the test reaches the bad rows.
    ASSERT_TRUE(
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                 "('int','float','string')), value NOT NULL)"));
    // The CHECK looks only at the type label and the value column has no declared type, so
    // contradicting values go in unchanged. 9999999999 is above the int maximum of 2147483647, 2.5
    // is not whole, and x'41' is a one-byte blob instead of text.
    ASSERT_TRUE(
        raw.Exec("INSERT INTO prefs VALUES('good', 'int', 4), ('text-int', 'int', 'abc'), "
                 "('huge', 'int', 9999999999), ('real-int', 'int', 2.5), ('blob-str', 'string', x'41'), "
                 "('int-float', 'float', 3)"));
  }
  // Expected text of each bad value once kept as a string; the blob byte 0x41 reads as "A". The
  // int-float row is missing here because it counts as readable.
  const std::map<std::string, std::string> raws = {
      {"text-int", "abc"}, {"huge", "9999999999"}, {"real-int", "2.5"}, {"blob-str", "A"}};
  {
    LogCapture capture;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("good"), 4);
    EXPECT_FLOAT_EQ(store->GetFloat("int-float"), 3.0f) << "an integral REAL written by a client is still a float";
    for (const auto& [bad, text] : raws) {
      SCOPED_TRACE(bad);
      EXPECT_FALSE(store->HasKey(bad));
      EXPECT_EQ(capture.Count("key '" + bad + "'"), 1) << "one line names the key";
      // The copy sits under the old key plus ".corrupt", so "huge" is kept as the string
      // "9999999999" under "huge.corrupt".
      EXPECT_EQ(store->GetString(bad + ".corrupt"), text) << "the raw text is kept before anything overwrites it";
    }
    // The game writes the key afresh; the copy survives it.
    store->SetInt("text-int", 7);
  }
  // The store closed at the end of the block and committed, so the copies and the new value are
  // now looked for in the file.
  RawDb raw(file_);
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'text-int'"), (std::vector<std::string>{"7"}));
  for (const auto& [bad, text] : raws) {
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = '" + bad + ".corrupt'"), (std::vector<std::string>{text}));
  }
  EXPECT_TRUE(raw.Rows("SELECT key FROM prefs WHERE key = 'huge'").empty()) << "the unreadable row itself is gone";
}

TEST(SqliteStoreOpen, UnusableFilesGiveNullptrAndNameTheFile) {
  TempDir dir;
  const std::string garbage = dir.File("garbage.sqlite3");
  {
    std::ofstream out(garbage, std::ios::binary);
    for (int i = 0; i < 512; ++i) out << "not a database, just a damaged save ";
  }
  const std::string truncated = dir.File("truncated.sqlite3");
  {
    std::ofstream out(truncated, std::ios::binary);
    // With the NUL that follows, these are the 16 bytes that begin every SQLite 3 database. The
    // file passes for a database by its first bytes, and the trouble lies in the header fields
    // after them.
    out << "SQLite format 3";
    out.put('\0');
    for (int i = 0; i < 4000; ++i) out.put(static_cast<char>(i * 37));
  }
  const std::string foreign = dir.File("foreign.sqlite3");
  {
    RawDb raw(foreign);
    // A sound database whose prefs table has other columns. It has to be refused rather than used
    // or altered.
    ASSERT_TRUE(raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB)"));
  }
  const std::string damaged = dir.File("damaged.sqlite3");
  {
    auto store = SqlitePreferenceStore::Open(damaged);
    ASSERT_NE(store, nullptr);
    // The rows hold over 20,000 bytes, enough to spread over several pages, and closing the store
    // moves them from the log into the main file. The overwrite below therefore hits real data.
    for (int i = 0; i < 200; ++i) store->SetString("building_" + std::to_string(i), std::string(100, 'x'));
  }
  {
    // Overwrites the middle of the b-tree pages, keeping the valid header on page one.
    std::fstream io(damaged, std::ios::binary | std::ios::in | std::ios::out);
    // Skips two pages of 4096 bytes, SQLite's default size, and the loop then overwrites the next
    // two: bytes 8192 to 16383.
    io.seekp(4096 * 2);
    for (int i = 0; i < 4096 * 2; ++i) io.put(static_cast<char>(0xA5 ^ i));
  }
  struct Case {
    std::string path;
    const char* what;
  };
  const Case cases[] = {{garbage, "text file"},
                        {damaged, "damaged pages"},
                        {truncated, "damaged header"},
                        {foreign, "prefs table of another shape"},
                        {dir.File("no/such/folder/prefs.sqlite3"), "missing folder"},
                        {dir.Path().string(), "a folder"},
                        {"", "empty path"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a line logged for an earlier file cannot satisfy the check.
    LogCapture capture;
    EXPECT_EQ(SqlitePreferenceStore::Open(c.path), nullptr);
    // The quotes matter for the empty path, where the line must contain '' and a search without
    // them would match anything.
    EXPECT_TRUE(capture.Contains("'" + c.path + "'")) << "the error line must name the file";
  }
}

}  // namespace
}  // namespace engine
