// Preference store in one SQLite table: rows loaded into memory at open, staged writes committed in one transaction.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// SQLite backend of PreferenceStore. The file holds exactly one table,
/// `prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)`,
/// so any SQLite client can inspect a save. Files run in WAL mode with synchronous=NORMAL: a killed
/// process loses at most the uncommitted frame and never leaves half a commit.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  /// Opens or creates the store at `path` (":memory:" for a private in-memory store) and loads every
  /// row. On an unopenable or corrupt file logs an error naming the file and returns nullptr.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path);
  /// Commits anything still staged; logs what is lost if that fails.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Commit() override;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int def = 0) const override;
  float GetFloat(const std::string& key, float def = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  std::optional<PrefType> TypeOf(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  bool HasPendingChanges() const override;

  /// Path the store was opened with (":memory:" for in-memory stores).
  const std::string& Path() const { return path_; }

 private:
  /// Alternative index equals the PrefType value.
  using Value = std::variant<int, float, std::string>;
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
  using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

  SqlitePreferenceStore(std::string path, DbPtr db);
  /// Schema, pragmas, statements and rows; false with `error` set when the file is unusable.
  bool Initialize(std::string& error);
  bool Exec(const char* sql, std::string& error);
  bool Prepare(const char* sql, StmtPtr& out, std::string& error);
  bool LoadRows(std::string& error);
  /// Steps a statement to completion and resets it; false with `error` set on failure.
  bool Run(sqlite3_stmt* stmt, std::string& error);
  bool WriteStaged(std::string& error);
  /// Effective value of `key` (staged over committed); nullptr when absent.
  const Value* Find(const std::string& key) const;
  /// Value of the wanted type, or nullptr (warning once per key when it holds another type).
  const Value* FindTyped(const std::string& key, PrefType wanted) const;
  void Stage(const std::string& key, Value value);
  void WarnOnce(const std::string& tag, const std::string& key, const std::string& line) const;

  std::string path_;
  DbPtr db_;
  StmtPtr begin_;
  StmtPtr commit_;
  StmtPtr rollback_;
  StmtPtr upsert_;
  StmtPtr delete_;
  StmtPtr deleteAll_;
  std::map<std::string, Value, std::less<>> committed_;
  /// Staged operations in key order; nullopt stages a delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  /// DeleteAll() staged: the commit clears the table before applying pending_.
  bool clearAll_ = false;
  /// Consecutive failed commits; only the first of a run is logged as an error.
  int failedCommits_ = 0;
  mutable std::set<std::string> warned_;
};

}  // namespace engine
