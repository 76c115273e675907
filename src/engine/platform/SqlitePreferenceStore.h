// Preference store in one SQLite table: rows loaded into memory at open, staged writes committed in one transaction.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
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
  /// row. A save that exists but cannot be opened for writing (full disk, read-only medium) opens
  /// read-only: its values read as saved, writes stay staged in memory, and commits keep trying to
  /// reopen it for writing. On an unopenable or corrupt file logs an error naming the file and
  /// returns nullptr. `vfs` names an SQLite VFS other than the default (tests inject faults).
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, const char* vfs = nullptr);
  /// Commits anything still staged; logs what is lost if that fails.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  /// Tries at once, whatever the back-off says; a try after a failure first reopens the connection
  /// when SQLite may have left it unusable (full disk, I/O error, read-only open).
  bool Commit() override;
  /// After failed commits, waits kFirstRetryDelay before the next try, doubling up to kMaxRetryDelay
  /// (on the boot clock), so commits resume within a second of the disk having room again.
  bool CommitIfDue() override;
  bool IsSaving() const override { return writable_ && failedCommits_ == 0; }

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int def = 0) const override;
  float GetFloat(const std::string& key, float def = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  std::optional<PrefType> TypeOf(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  bool HasPendingChanges() const override;

  /// Path the store was opened with (":memory:" for in-memory stores).
  const std::string& Path() const { return path_; }
  /// Whether the file is open for writing (false after a read-only open, until a reopen succeeds).
  bool IsWritable() const { return writable_; }

  static constexpr double kFirstRetryDelay = 0.05;
  static constexpr double kMaxRetryDelay = 1.0;

 private:
  /// Alternative index equals the PrefType value.
  using Value = std::variant<int, float, std::string>;
  /// The effective value of a key. `present` false is a staged delete; `dirty` marks a change not
  /// yet committed. Committed deletes leave the map, so absent keys cost nothing.
  struct Entry {
    Value value;
    bool present = true;
    bool dirty = false;
    /// The key written right after this one the last time: a frame usually writes the same keys in
    /// the same order, so checking this one first mostly saves the hash lookup. Only a hint (the
    /// key is compared); cleared whenever committed deletes remove entries.
    std::pair<const std::string, Entry>* next = nullptr;
  };
  /// Hashed: every Set looks its key up, and a save holds hundreds of keys sharing long prefixes
  /// (a sorted map compares several of them byte by byte per write). Only Keys() needs an order.
  using Entries = std::unordered_map<std::string, Entry>;
  /// Nodes of an unordered_map keep their address across rehashing; their iterators do not.
  using EntryRef = Entries::value_type*;
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
  using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

  SqlitePreferenceStore(std::string path, std::string vfs);
  /// Opens the connection for writing and sets it up; false with `error` (and `rc`) on failure.
  bool Connect(bool loadRows, std::string& error, int& rc);
  /// Opens the file read-only and loads its rows; the connection is closed again afterwards.
  bool LoadReadOnly(std::string& error);
  /// Schema, pragmas and statements of a writable connection; false with `error` set when unusable.
  bool Initialize(bool loadRows, std::string& error);
  /// Refuses a file that fails SQLite's quick check.
  bool QuickCheck(std::string& error);
  void Disconnect();
  bool Exec(const char* sql, std::string& error);
  bool Prepare(const char* sql, StmtPtr& out, std::string& error);
  bool LoadRows(std::string& error);
  /// Steps a statement to completion and resets it; false with `error` set on failure.
  bool Run(sqlite3_stmt* stmt, std::string& error);
  bool WriteStaged(std::string& error);
  /// Effective value of `key`; nullptr when absent or staged for deletion.
  const Value* Find(const std::string& key) const;
  /// Value of the wanted type, or nullptr (warning once per key when it holds another type).
  const Value* FindTyped(const std::string& key, PrefType wanted) const;
  /// `T` is one of Value's alternatives; the value is compared and assigned in place, without a
  /// temporary Value (a long string is copied into the buffer the key already has).
  template <class T>
  void Stage(const std::string& key, const T& value);
  void MarkDirty(EntryRef entry);
  /// Drops every entry and everything pointing at entries.
  void ClearEntries();
  void WarnOnce(const std::string& tag, const std::string& key, const std::string& line) const;
  double Now() const;

  std::string path_;
  std::string vfs_;
  DbPtr db_;
  StmtPtr begin_;
  StmtPtr commit_;
  StmtPtr rollback_;
  StmtPtr upsert_;
  StmtPtr delete_;
  StmtPtr deleteAll_;
  Entries entries_;
  /// Entries changed since the last commit, in the order of their first change.
  std::vector<EntryRef> dirty_;
  /// The entry written last; the next write first tries its `next`.
  EntryRef lastWritten_ = nullptr;
  /// DeleteAll() staged: the commit clears the table before writing the dirty entries.
  bool clearAll_ = false;
  /// Whether db_ is a connection that may write (false after a read-only open).
  bool writable_ = true;
  /// The last failure may have left the connection unusable: reopen before the next try.
  bool reconnect_ = false;
  /// A commit ran out of disk space in this session: keep the write-ahead log short from then on.
  bool lowSpace_ = false;
  /// Consecutive failed commits; only the first of a run is logged as an error.
  int failedCommits_ = 0;
  /// Boot-clock seconds before which CommitIfDue() does not try again.
  double retryAt_ = 0.0;
  double retryDelay_ = 0.0;
  /// SQLite result of the last failed call on this connection.
  int lastRc_ = 0;
  mutable std::set<std::string> warned_;
};

}  // namespace engine
