// SQLite preference store: loading, staging and the one-transaction commit.
#include "engine/platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace engine {
namespace {

// Keeps preferences in a hash map that answers all reads, and uses SQLite to fill that map and to
// save changes. Open connects, checks and loads the file, or falls back to reading it without
// write access. Setters and deletes change map entries and queue pointers to them in a dirty list,
// which Commit replays inside one transaction. When a commit fails, the queue stays as it was, a
// retry time is set and the connection may be reopened without reloading rows. Since the queue and
// the write-order hints point straight into the map, entries may be erased only together with
// whatever refers to them.
constexpr const char* kMemoryPath = ":memory:";
/// Suffix of the key under which a value that cannot be read is kept, as the game keeps broken records.
constexpr const char* kCorruptSuffix = ".corrupt";
/// Longest a commit waits for another connection's lock before giving up until the next frame.
constexpr int kBusyTimeoutMs = 100;

// The value column has no declared type, so SQLite applies no affinity and keeps the storage class
// that was bound. LoadRows depends on this when it compares a row's storage class with its type
// name.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";
// On a key that already exists the type changes together with the value, so a key rewritten from
// int to string never keeps a type that contradicts its value.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// sqlite3_open_v2 leaves a null handle when it cannot allocate one, so there is no connection to
// ask for a message in that case.
std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
// Float keys compare by bits so that writing -0.0 over 0.0 is still a change worth saving.
template <>
bool SameValue<float>(const float& a, const float& b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Failures after which SQLite may have left the connection (or its WAL) unusable until it reopens.
bool NeedsReconnect(int rc) {
  // Extended result codes keep their primary code in the low byte: SQLITE_IOERR_WRITE is 778, and
  // 778 & 0xff gives 10, which is SQLITE_IOERR. Lock conflicts such as SQLITE_BUSY fall to the
  // default, because the same connection can simply try again later.
  switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_PROTOCOL:
    case SQLITE_MISUSE: return true;
    default: return false;
  }
}

// Failures of opening for writing that leave the saved values readable.
bool IsWriteFailure(int rc) {
  // SQLITE_CORRUPT and SQLITE_NOTADB are left out on purpose of the cases below: Open must refuse
  // such a file instead of falling back to reading it.
  switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return true;
    default: return false;
  }
}

// A path as an SQLite URI path: only the characters that URIs give meaning to are escaped.
std::string UriPath(const std::string& path) {
  std::string out = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      // Each escaped byte becomes a percent sign and two hex digits, high half first. '?' is 0x3F,
      // so "a?b" becomes "file:a%3Fb"; left as it is, the '?' would end the path and start the
      // query part.
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      out += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// sqlite3_close_v2 puts off the real close while statements are still open, so the file is
// released at once only if they are finalized first, as Disconnect does.
void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

// Tries a full read-write connection first and falls back to LoadReadOnly only for failures that
// IsWriteFailure accepts on an existing regular file. A missing file in a directory that cannot be
// written therefore yields nullptr, since there is nothing to read.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, const char* vfs) {
  if (path.empty()) {
    Log::Error("Prefs: cannot open preference file '': empty path (use \":memory:\" for an in-memory store)");
    return nullptr;
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, vfs ? vfs : ""));
  std::string error;
  int rc = SQLITE_OK;
  if (store->Connect(true, error, rc)) return store;
  std::error_code ec;
  if (path != kMemoryPath && IsWriteFailure(rc) && std::filesystem::is_regular_file(path, ec)) {
    // The player's game is still in the file: read it, and keep trying to write it later.
    store->ClearEntries();
    std::string readError;
    if (store->LoadReadOnly(readError)) {
      store->writable_ = false;
      // LoadReadOnly leaves no connection behind, so the first commit with staged changes has to
      // go through Connect. That reopen keeps the map as it is.
      store->reconnect_ = true;
      Log::Error("Prefs: cannot write preference file '" + path + "' (" + error +
                 "); opened it read-only, changes are kept in memory until it can be written again");
      return store;
    }
    error += "; read-only: " + readError;
  }
  Log::Error("Prefs: cannot use preference file '" + path + "' (corrupt or not a preference file?): " + error);
  return nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::string vfs)
    : path_(std::move(path)), vfs_(std::move(vfs)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // The commit here ignores any retry delay, because this is the last chance to write. In the
  // message below, a staged DeleteAll counts as one change: three dirty entries plus a clear are
  // reported as 4.
  if (!HasPendingChanges()) return;
  if (!Commit()) {
    Log::Error("Prefs: " + std::to_string(dirty_.size() + (clearAll_ ? 1 : 0)) + " unsaved change(s) to '" + path_ +
               "' lost at close");
  }
}

bool SqlitePreferenceStore::Connect(bool loadRows, std::string& error, int& rc) {
  // The prepared statements belong to the old connection, so they have to go before a new handle
  // is stored.
  Disconnect();
  sqlite3* raw = nullptr;
  rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                       vfs_.empty() ? nullptr : vfs_.c_str());
  db_.reset(raw);  // closes the handle on every path, even when open failed
  if (rc != SQLITE_OK) {
    // The message lives in the handle, so it must be copied before Disconnect closes it.
    error = "cannot open: " + DbError(raw);
    Disconnect();
    return false;
  }
  // Cleared so that a code from an earlier failure is not mistaken for this one. If Initialize
  // fails without recording a code, the caller gets the generic SQLITE_ERROR, which does not count
  // as a write failure.
  lastRc_ = SQLITE_OK;
  if (!Initialize(loadRows, error)) {
    rc = lastRc_ != SQLITE_OK ? lastRc_ : SQLITE_ERROR;
    Disconnect();
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::LoadReadOnly(std::string& error) {
  // A read-only medium may also refuse the shared-memory file: then read the file as it stands,
  // which is only safe while no write-ahead log holds newer commits.
  std::error_code ec;
  const auto walSize = std::filesystem::file_size(path_ + "-wal", ec);
  // file_size sets ec when there is no log file, and the returned size means nothing then, so ec
  // is tested first. An empty log holds no commits and counts as none.
  const bool noWal = ec || walSize == 0;
  std::vector<std::pair<std::string, int>> attempts = {{path_, SQLITE_OPEN_READONLY}};
  // immutable=1 makes SQLite skip locking and ignore the log, so this attempt is added only when
  // no log content could be missed. The parameter is understood only with SQLITE_OPEN_URI, which
  // is why the path is escaped here and passed unchanged in the first attempt.
  if (noWal) attempts.emplace_back(UriPath(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  for (const auto& [name, flags] : attempts) {
    Disconnect();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    db_.reset(raw);
    if (rc != SQLITE_OK) {
      error = DbError(raw);
      continue;
    }
    // A failed attempt may have left entries behind, and the next one must not mix its rows with
    // them.
    ClearEntries();
    if (QuickCheck(error) && LoadRows(error)) {
      Disconnect();
      return true;
    }
  }
  Disconnect();
  ClearEntries();
  return false;
}

void SqlitePreferenceStore::Disconnect() {
  // Statements are finalized before the connection they were prepared on, so that closing db_
  // takes effect immediately. Calling this with nothing open is harmless.
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
  db_.reset();
}

bool SqlitePreferenceStore::QuickCheck(std::string& error) {
  // A table scan alone misses a damaged index; the check is cheap at preference sizes.
  StmtPtr check;
  // The argument 1 stops the check at the first problem. A sound file answers with the single row
  // "ok"; any other text is treated as damage.
  if (!Prepare("PRAGMA quick_check(1)", check, error)) return false;
  if (sqlite3_step(check.get()) != SQLITE_ROW) {
    lastRc_ = sqlite3_errcode(db_.get());
    error = DbError(db_.get());
    return false;
  }
  const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
  std::string result = verdict ? reinterpret_cast<const char*>(verdict) : "";
  if (result != "ok") {
    // The statement itself succeeded, so SQLite reports no error code. Setting one by hand makes
    // Open reject the file, as SQLITE_CORRUPT is not a write failure.
    lastRc_ = SQLITE_CORRUPT;
    error = "integrity check failed: " + result;
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::Initialize(bool loadRows, std::string& error) {
  // Set before the first statement, so that the switch to WAL and the table creation also wait
  // briefly for another connection's lock.
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  if (path_ != kMemoryPath) {
    // journal_mode answers with the mode now in force; a filesystem without shared memory keeps the old one.
    StmtPtr mode;
    if (!Prepare("PRAGMA journal_mode=WAL", mode, error)) return false;
    int rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) {
      lastRc_ = sqlite3_errcode(db_.get());
      error = DbError(db_.get());
      return false;
    }
    const unsigned char* text = sqlite3_column_text(mode.get(), 0);
    std::string got = text ? reinterpret_cast<const char*>(text) : "";
    if (got != "wal") Log::Warning("Prefs: '" + path_ + "' runs in journal mode '" + got + "' instead of WAL");
    if (!Exec("PRAGMA synchronous=NORMAL", error)) return false;
    if (loadRows && !QuickCheck(error)) return false;
  }
  // On a disk that ran full the log is checkpointed often, so it is reused before it needs more room.
  if (lowSpace_ && path_ != kMemoryPath && !Exec("PRAGMA wal_autocheckpoint=8", error)) return false;
  if (!Exec(kCreateTable, error)) return false;
  // The CHECK on `type` guards outside clients; this connection only ever binds PrefTypeName values.
  // Enforcing it here would make every upsert open a statement journal, which costs ~4x per key.
  if (!Exec("PRAGMA ignore_check_constraints=ON", error)) return false;
  // Preparing resolves table names, so this has to follow the creation of prefs. The statements
  // are kept for the life of the connection and reused by each commit.
  if (!Prepare("BEGIN IMMEDIATE", begin_, error) || !Prepare("COMMIT", commit_, error) ||
      !Prepare("ROLLBACK", rollback_, error) || !Prepare(kUpsert, upsert_, error) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", delete_, error) ||
      !Prepare("DELETE FROM prefs", deleteAll_, error)) {
    return false;
  }
  // Rows are read at open only. On a reopen the map is newer than the file, and loading would
  // overwrite staged changes with old values.
  return !loadRows || LoadRows(error);
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  lastRc_ = sqlite3_extended_errcode(db_.get());
  // Keeps lastRc_ from reading as success after a failure, which would hide the cause from Connect
  // and Commit.
  if (lastRc_ == SQLITE_OK) lastRc_ = rc;
  error = message ? message : DbError(db_.get());
  // SQLite allocated the message, so it must be released with sqlite3_free, and only after it has
  // been copied into error. A null message is accepted.
  sqlite3_free(message);
  return false;
}

bool SqlitePreferenceStore::Prepare(const char* sql, StmtPtr& out, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  // The persistent flag tells SQLite that the statement will be kept and reused. When preparing
  // fails, raw is null, so out ends up empty.
  int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  if (rc == SQLITE_OK) return true;
  lastRc_ = rc;
  error = DbError(db_.get());
  return false;
}

bool SqlitePreferenceStore::LoadRows(std::string& error) {
  StmtPtr select;
  if (!Prepare("SELECT key, type, value FROM prefs", select, error)) return false;
  int rc = SQLITE_OK;
  std::vector<std::pair<std::string, std::string>> damaged;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.get();
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The length comes from column_bytes, not from the terminator, so a key containing a zero byte
    // is kept whole.
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    std::optional<PrefType> type = PrefTypeFromName(typeText ? typeText : "");
    // Read before any column_text call on the value, because such a call may convert it and the
    // reported type is undefined after that.
    int storage = sqlite3_column_type(s, 2);
    // Rows edited by hand may disagree with their type; set them aside rather than guess a value.
    bool usable = false;
    if (type == PrefType::Int && storage == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      // SQLite integers have 64 bits. A row holding 3000000000 does not fit a 32-bit int, so it is
      // set aside with the text "3000000000" instead of being cut down to a wrong number.
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        entries_.insert_or_assign(key, Entry{Value(static_cast<int>(v))});
        usable = true;
      }
    } else if (type == PrefType::Float && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      double v = sqlite3_column_double(s, 2);
      // The range is tested on the double, because converting one beyond the float range is
      // undefined. An integer such as 3 in a float row is accepted and loads as 3.0.
      if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
        entries_.insert_or_assign(key, Entry{Value(static_cast<float>(v))});
        usable = true;
      }
    } else if (type == PrefType::String && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      entries_.insert_or_assign(
          key, Entry{Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2))))});
      usable = true;
    }
    if (!usable) {
      const char* raw = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      damaged.emplace_back(key, std::string(raw ? raw : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2))));
      Log::Warning("Prefs: key '" + key + "' in '" + path_ + "' holds a value that does not fit its type '" +
                   (typeText ? typeText : "") + "'; it reads as absent and its raw text is kept under '" + key +
                   kCorruptSuffix + "'");
    }
  }
  // The loop also ends on an error. A partly filled map would look like a save with missing keys,
  // so it is emptied and the load fails.
  if (rc != SQLITE_DONE) {
    lastRc_ = sqlite3_errcode(db_.get());
    error = DbError(db_.get());
    ClearEntries();
    return false;
  }
  // The copy is staged before anything can overwrite the row, and the bad row goes with the same commit.
  for (const auto& [key, raw] : damaged) {
    // Staging waits until the scan is over, so a copy cannot be replaced by a row read later. If
    // "a.corrupt" is itself damaged and was handled first, staging the copy of "a" turns its
    // delete entry back into a present value.
    Stage(key + kCorruptSuffix, raw);
    // The entry is created as a staged delete, which reads as absent and removes the row at the
    // next commit. If the key is already in the map, for example as the copy just staged for
    // another damaged key, it is left alone.
    auto [it, added] = entries_.try_emplace(key, Entry{Value(0), false});
    if (added) MarkDirty(&*it);
  }
  return true;
}

bool SqlitePreferenceStore::Run(sqlite3_stmt* stmt, std::string& error) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    lastRc_ = sqlite3_extended_errcode(db_.get());
    if ((lastRc_ & 0xff) == SQLITE_OK) lastRc_ = rc;
    error = DbError(db_.get());
  }
  // The error text was copied above, before this reset. Resetting also matters after a failure,
  // since the statement cannot be run again properly until it is reset.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqlitePreferenceStore::WriteStaged(std::string& error) {
  // BEGIN IMMEDIATE takes the write lock up front, so a conflict with another writer shows here,
  // before any row is changed. Any later failure returns with the transaction still open, and
  // Commit rolls it back.
  if (!Run(begin_.get(), error)) return false;
  // Must come before the entries: keys set after DeleteAll are in dirty_ and would be wiped if the
  // table were cleared last.
  if (clearAll_ && !Run(deleteAll_.get(), error)) return false;
  sqlite3_stmt* const upsert = upsert_.get();
  sqlite3_stmt* const remove = delete_.get();
  for (const EntryRef ref : dirty_) {
    const std::string& key = ref->first;
    const Entry& entry = ref->second;
    sqlite3_stmt* s = nullptr;
    if (!entry.present) {
      s = remove;
      // SQLITE_STATIC makes SQLite use the entry's own bytes without a copy. That holds because
      // the entry is not changed before the step below, and each key binds every parameter anew.
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    } else {
      s = upsert;
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      // The variant index doubles as the PrefType, so reordering the alternatives of Value would
      // write wrong type names.
      const std::string_view typeName = PrefTypeName(static_cast<PrefType>(entry.value.index()));
      sqlite3_bind_text(s, 2, typeName.data(), static_cast<int>(typeName.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&entry.value)) {
        sqlite3_bind_int64(s, 3, *i);
      } else if (const float* f = std::get_if<float>(&entry.value)) {
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
      } else {
        const std::string& text = std::get<std::string>(entry.value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    // Bindings are overwritten by the next key, so the statement is only reset here.
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
      lastRc_ = sqlite3_extended_errcode(db_.get());
      if ((lastRc_ & 0xff) == SQLITE_OK) lastRc_ = rc;
      error = DbError(db_.get());
      return false;
    }
  }
  return Run(commit_.get(), error);
}

double SqlitePreferenceStore::Now() const { return Clocks::BootElapsed().TotalSeconds(); }

bool SqlitePreferenceStore::CommitIfDue() {
  if (!HasPendingChanges()) return true;
  // The delay applies only after a failure. The first try after a read-only open is not held back,
  // because no commit has failed yet.
  if (failedCommits_ > 0 && Now() < retryAt_) return false;
  return Commit();
}

bool SqlitePreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  std::string error;
  bool ok = false;
  lastRc_ = SQLITE_OK;
  if (reconnect_ || !db_) {
    int rc = SQLITE_OK;
    // Passes false so that the map and its staged changes survive the reopen and are written
    // straight away.
    if (Connect(false, error, rc)) {
      reconnect_ = false;
      if (!writable_) Log::Info("Prefs: '" + path_ + "' can be written again");
      writable_ = true;
      ok = WriteStaged(error);
    } else {
      lastRc_ = rc;
    }
  } else {
    ok = WriteStaged(error);
  }
  if (!ok) {
    // Saved first, because a failing rollback would overwrite lastRc_ and the checks below would
    // judge the wrong error.
    const int failure = lastRc_;
    // Still inside the transaction when a statement (or COMMIT itself) failed: undo all of it.
    if (db_ && !sqlite3_get_autocommit(db_.get())) {
      std::string ignored;
      Run(rollback_.get(), ignored);
    }
    if (!db_ || NeedsReconnect(failure)) reconnect_ = true;
    if ((failure & 0xff) == SQLITE_FULL) lowSpace_ = true;
    if (failedCommits_++ == 0) {
      Log::Error("Prefs: commit to '" + path_ + "' failed: " + error + "; changes kept staged for the next try");
    }
    // Successive failures wait 0.05, 0.1, 0.2, 0.4, 0.8 and then 1.0 seconds, and stay at 1.0
    // until a commit succeeds.
    retryDelay_ = retryDelay_ <= 0.0 ? kFirstRetryDelay : std::min(retryDelay_ * 2.0, kMaxRetryDelay);
    retryAt_ = Now() + retryDelay_;
    return false;
  }
  bool erased = false;
  // Runs only after the transaction succeeded. Until then the dirty flags and delete entries must
  // stay, or a retry would skip them.
  for (const EntryRef ref : dirty_) {
    if (ref->second.present) {
      ref->second.dirty = false;
    } else {
      // Erasing one node leaves the addresses of the others valid, so the remaining pointers in
      // dirty_ can still be followed.
      entries_.erase(entries_.find(ref->first));
      erased = true;
    }
  }
  dirty_.clear();
  if (erased) {
    // Any hint may have pointed at an erased entry.
    for (auto& [key, entry] : entries_) entry.next = nullptr;
    lastWritten_ = nullptr;
  }
  clearAll_ = false;
  retryDelay_ = 0.0;
  retryAt_ = 0.0;
  if (failedCommits_ > 0) {
    Log::Info("Prefs: commit to '" + path_ + "' succeeded after " + std::to_string(failedCommits_) + " failed tries");
    failedCommits_ = 0;
    // The write-ahead log only restarts after a checkpoint; on a nearly full disk give its space back now.
    if (path_ != kMemoryPath)
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  return true;
}

const SqlitePreferenceStore::Value* SqlitePreferenceStore::Find(const std::string& key) const {
  auto it = entries_.find(key);
  // A staged delete is still in the map until it is committed, so finding the key is not enough to
  // call it present.
  return it == entries_.end() || !it->second.present ? nullptr : &it->second.value;
}

const SqlitePreferenceStore::Value* SqlitePreferenceStore::FindTyped(const std::string& key, PrefType wanted) const {
  const Value* v = Find(key);
  // Types are not converted: GetFloat on a key holding the int 3 returns the caller's default,
  // after one warning. An absent key returns null without a warning.
  if (!v || static_cast<PrefType>(v->index()) == wanted) return v;
  WarnOnce("type:", key,
           "Prefs: key '" + key + "' holds " + std::string(PrefTypeName(static_cast<PrefType>(v->index()))) +
               ", read as " + std::string(PrefTypeName(wanted)) + "; returning the default");
  return nullptr;
}

void SqlitePreferenceStore::MarkDirty(EntryRef entry) {
  // Each entry may be queued only once. Commit erases deleted entries while walking dirty_, so a
  // second pointer to the same entry would refer to freed memory.
  if (entry->second.dirty) return;
  entry->second.dirty = true;
  dirty_.push_back(entry);
}

void SqlitePreferenceStore::ClearEntries() {
  // The pointers in dirty_ and lastWritten_ refer to nodes of entries_, so they are dropped before
  // the nodes are destroyed.
  dirty_.clear();
  lastWritten_ = nullptr;
  entries_.clear();
}

template <class T>
void SqlitePreferenceStore::Stage(const std::string& key, const T& value) {
  // With writes repeating as A, B, C, the hint stored in A leads directly to B. A wrong or missing
  // hint costs one lookup, after which the previous entry is pointed at the key actually written.
  EntryRef ref = lastWritten_ ? lastWritten_->second.next : nullptr;
  bool added = false;
  if (!ref || ref->first != key) {
    auto found = entries_.try_emplace(key);
    ref = &*found.first;
    added = found.second;
    if (lastWritten_) lastWritten_->second.next = ref;
  }
  lastWritten_ = ref;
  Entry& entry = ref->second;
  if (T* held = std::get_if<T>(&entry.value)) {
    // Rewriting the value already in effect is common (settings saved every frame) and needs no commit.
    if (!added && entry.present && SameValue(*held, value)) return;
    *held = value;
  } else {
    entry.value.template emplace<T>(value);
  }
  entry.present = true;
  MarkDirty(ref);
}

void SqlitePreferenceStore::WarnOnce(const std::string& tag, const std::string& key, const std::string& line) const {
  // The tag keeps the kinds of warning apart, so a type warning for a key does not silence a later
  // one about a NaN. The set is not cleared, so each is logged once in the life of the store.
  if (warned_.insert(tag + key).second) Log::Warning(line);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) { Stage(key, value); }

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    WarnOnce("nan:", key, "Prefs: SetFloat('" + key + "') ignored a NaN or infinite value; key left as it was");
    return;
  }
  Stage(key, value);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) { Stage(key, value); }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  // The entry stays as a marker, because the commit needs its key to delete the row. Replacing the
  // value frees a long string right away.
  it->second.present = false;
  it->second.value = Value(0);
  MarkDirty(&*it);
}

void SqlitePreferenceStore::DeleteAll() {
  // Changes staged earlier are dropped, since the clear makes them pointless. Keys set from here
  // on are queued again and written after the table is emptied.
  ClearEntries();
  clearAll_ = true;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

int SqlitePreferenceStore::GetInt(const std::string& key, int def) const {
  const Value* v = FindTyped(key, PrefType::Int);
  return v ? std::get<int>(*v) : def;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float def) const {
  const Value* v = FindTyped(key, PrefType::Float);
  return v ? std::get<float>(*v) : def;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& def) const {
  const Value* v = FindTyped(key, PrefType::String);
  return v ? std::get<std::string>(*v) : def;
}

std::optional<PrefType> SqlitePreferenceStore::TypeOf(const std::string& key) const {
  const Value* v = Find(key);
  if (!v) return std::nullopt;
  // Valid because Value lists its alternatives in PrefType order.
  return static_cast<PrefType>(v->index());
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, entry] : entries_)
    if (entry.present) keys.push_back(key);
  // The map has no useful order of its own; sorting gives callers the same list for the same keys.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A staged DeleteAll counts even with no dirty entries, because the rows in the file still have to
// be removed.
bool SqlitePreferenceStore::HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

}  // namespace engine
