// Cost of one end-of-frame preference commit that writes 100 keys, on a WAL file and in memory, next
// to SQLite alone doing the same 100 upserts in one transaction on the same kind of file, so the
// store's own share (staging, bookkeeping) shows as the difference within one run.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/platform/SqlitePreferenceStore.h"

namespace {

constexpr int kKeys = 100;

// Gives "building_0_level" to "building_99_level". Callers build the list before their timed loop,
// so making the names is not measured.
std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("building_" + std::to_string(i) + "_level");
  return keys;
}

// Values change every iteration, otherwise the store sees nothing new and skips the commit.
void CommitLoop(benchmark::State& state, engine::SqlitePreferenceStore& store) {
  const std::vector<std::string> keys = MakeKeys();
  int round = 0;
  for (auto _ : state) {
    // Key i gets a value made from round + i, so each value moves up by one per iteration: key 0
    // goes 1, 2, 3 and key 1 goes "level 2", "level 3", "level 4".
    ++round;
    for (int i = 0; i < kKeys; ++i) {
      // Even keys hold integers and odd ones strings, 50 of each. The plain SQLite benchmark below
      // makes the same split, and the two must stay alike to be comparable.
      if (i % 2 == 0) {
        store.SetInt(keys[i], round + i);
      } else {
        store.SetString(keys[i], "level " + std::to_string(round + i));
      }
    }
    if (!store.Commit()) {
      state.SkipWithError("commit failed");
      break;
    }
  }
  // Counts keys rather than commits, so the reported rate is keys per second.
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_PrefsCommit100Keys(benchmark::State& state) {
  std::string dir = "/tmp/tovren_prefsbench_XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so it gets the string's own buffer, and dir names the
  // real folder afterwards.
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  {
    // The inner block ends the store's life before the folder under it is removed.
    auto store = engine::SqlitePreferenceStore::Open(dir + "/prefs.sqlite3");
    if (!store) {
      state.SkipWithError("cannot open the file store");
    } else {
      CommitLoop(state, *store);
    }
  }
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be removed leaves the
  // measurement untouched.
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsCommit100Keys)->Unit(benchmark::kMicrosecond);

void BM_PrefsCommit100KeysInMemory(benchmark::State& state) {
  auto store = engine::SqlitePreferenceStore::Open(":memory:");
  if (!store) {
    state.SkipWithError("cannot open the in-memory store");
    return;
  }
  CommitLoop(state, *store);
}
BENCHMARK(BM_PrefsCommit100KeysInMemory)->Unit(benchmark::kMicrosecond);

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The result is kept before the reset, which readies the statement for its next run. A reset does
// not clear the bound values.
bool Step(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// The floor: the store's table, pragmas and upsert, the same values, and nothing else.
void BM_SqliteAlone100Upserts(benchmark::State& state) {
  std::string dir = "/tmp/tovren_prefsbench_XXXXXX";
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
  const std::string file = dir + "/prefs.sqlite3";
  // The chain stops at the first failure, leaving the later statement handles null. Finalizing a
  // null statement does nothing, so the one clean-up at the end serves both outcomes.
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL") &&
            Exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                 "('int','float','string')), value NOT NULL)") &&
            Exec(db, "PRAGMA ignore_check_constraints=ON") &&
            sqlite3_prepare_v3(db, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v3(db,
                               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE "
                               "SET type = excluded.type, value = excluded.value",
                               -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ok) state.SkipWithError("cannot set up the database");
  const std::vector<std::string> keys = MakeKeys();
  int round = 0;
  for (auto _ : state) {
    if (!ok) break;
    ++round;
    ok = Step(begin);
    for (int i = 0; ok && i < kKeys; ++i) {
      // SQLITE_STATIC makes SQLite read the caller's memory instead of copying it, so keys must
      // stay alive and unchanged until the step has run.
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      if (i % 2 == 0) {
        sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 3, round + i);
        ok = Step(upsert);
      } else {
        // This string dies at the end of the branch, so the step has to run inside it. The next
        // pass binds the third parameter again before stepping.
        const std::string text = "level " + std::to_string(round + i);
        sqlite3_bind_text(upsert, 2, "string", 6, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        ok = Step(upsert);
      }
    }
    // Commits only when all 100 upserts went through.
    ok = ok && Step(commit);
    if (!ok) state.SkipWithError("upsert failed");
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
  // Statements are finalized before the connection closes, and the connection closes before its
  // folder is deleted.
  sqlite3_finalize(begin);
  sqlite3_finalize(commit);
  sqlite3_finalize(upsert);
  sqlite3_close_v2(db);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SqliteAlone100Upserts)->Unit(benchmark::kMicrosecond);

}  // namespace
