// SQLite preference store: loading, staging and the one-transaction commit.
#include "engine/platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
/// Longest a commit waits for another connection's lock before giving up until the next frame.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Float keys compare by bits so that writing -0.0 over 0.0 is still a change worth saving.
bool SameValue(const std::variant<int, float, std::string>& a, const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path) {
  if (path.empty()) {
    Log::Error("Prefs: cannot open preference file '': empty path (use \":memory:\" for an in-memory store)");
    return nullptr;
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbPtr db(raw);  // closes the handle on every path, even when open failed
  if (rc != SQLITE_OK) {
    Log::Error("Prefs: cannot open preference file '" + path + "': " + DbError(raw));
    return nullptr;
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
  std::string error;
  if (!store->Initialize(error)) {
    Log::Error("Prefs: cannot use preference file '" + path + "' (corrupt or not a preference file?): " + error);
    return nullptr;
  }
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, DbPtr db) : path_(std::move(path)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (!db_ || !HasPendingChanges()) return;
  if (!Commit()) {
    Log::Error("Prefs: " + std::to_string(pending_.size() + (clearAll_ ? 1 : 0)) + " unsaved change(s) to '" + path_ +
               "' lost at close");
  }
}

bool SqlitePreferenceStore::Initialize(std::string& error) {
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  if (path_ != kMemoryPath) {
    // journal_mode answers with the mode now in force; a filesystem without shared memory keeps the old one.
    StmtPtr mode;
    if (!Prepare("PRAGMA journal_mode=WAL", mode, error)) return false;
    int rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) {
      error = DbError(db_.get());
      return false;
    }
    const unsigned char* text = sqlite3_column_text(mode.get(), 0);
    std::string got = text ? reinterpret_cast<const char*>(text) : "";
    if (got != "wal") Log::Warning("Prefs: '" + path_ + "' runs in journal mode '" + got + "' instead of WAL");
    if (!Exec("PRAGMA synchronous=NORMAL", error)) return false;
    // A table scan alone misses a damaged index; the check is cheap at preference sizes.
    StmtPtr check;
    if (!Prepare("PRAGMA quick_check(1)", check, error)) return false;
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
      error = DbError(db_.get());
      return false;
    }
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    std::string result = verdict ? reinterpret_cast<const char*>(verdict) : "";
    if (result != "ok") {
      error = "integrity check failed: " + result;
      return false;
    }
  }
  if (!Exec(kCreateTable, error)) return false;
  // The CHECK on `type` guards outside clients; this connection only ever binds PrefTypeName values.
  // Enforcing it here would make every upsert open a statement journal, which costs ~4x per key.
  if (!Exec("PRAGMA ignore_check_constraints=ON", error)) return false;
  if (!Prepare("BEGIN IMMEDIATE", begin_, error) || !Prepare("COMMIT", commit_, error) ||
      !Prepare("ROLLBACK", rollback_, error) || !Prepare(kUpsert, upsert_, error) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", delete_, error) || !Prepare("DELETE FROM prefs", deleteAll_, error)) {
    return false;
  }
  return LoadRows(error);
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : DbError(db_.get());
  sqlite3_free(message);
  return false;
}

bool SqlitePreferenceStore::Prepare(const char* sql, StmtPtr& out, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  if (rc == SQLITE_OK) return true;
  error = DbError(db_.get());
  return false;
}

bool SqlitePreferenceStore::LoadRows(std::string& error) {
  StmtPtr select;
  if (!Prepare("SELECT key, type, value FROM prefs", select, error)) return false;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.get();
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    std::optional<PrefType> type = PrefTypeFromName(typeText ? typeText : "");
    int storage = sqlite3_column_type(s, 2);
    // Rows edited by hand may disagree with their type; skip them rather than guess a value.
    bool usable = false;
    if (type == PrefType::Int && storage == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        committed_.insert_or_assign(key, Value(static_cast<int>(v)));
        usable = true;
      }
    } else if (type == PrefType::Float && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      double v = sqlite3_column_double(s, 2);
      if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
        committed_.insert_or_assign(key, Value(static_cast<float>(v)));
        usable = true;
      }
    } else if (type == PrefType::String && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      committed_.insert_or_assign(key, Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)))));
      usable = true;
    }
    if (!usable) {
      Log::Warning("Prefs: skipping key '" + key + "' in '" + path_ + "': stored value does not fit its type '" +
                   (typeText ? typeText : "") + "'");
    }
  }
  if (rc != SQLITE_DONE) {
    error = DbError(db_.get());
    committed_.clear();
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::Run(sqlite3_stmt* stmt, std::string& error) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = DbError(db_.get());
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqlitePreferenceStore::WriteStaged(std::string& error) {
  if (!Run(begin_.get(), error)) return false;
  if (clearAll_ && !Run(deleteAll_.get(), error)) return false;
  for (const auto& [key, op] : pending_) {
    sqlite3_stmt* s = nullptr;
    if (!op) {
      s = delete_.get();
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    } else {
      s = upsert_.get();
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      std::string_view typeName = PrefTypeName(static_cast<PrefType>(op->index()));
      sqlite3_bind_text(s, 2, typeName.data(), static_cast<int>(typeName.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&*op)) {
        sqlite3_bind_int64(s, 3, *i);
      } else if (const float* f = std::get_if<float>(&*op)) {
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
      } else {
        const std::string& text = std::get<std::string>(*op);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (!Run(s, error)) return false;
  }
  return Run(commit_.get(), error);
}

bool SqlitePreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  std::string error;
  if (!WriteStaged(error)) {
    // Still inside the transaction when a statement (or COMMIT itself) failed: undo all of it.
    if (!sqlite3_get_autocommit(db_.get())) {
      std::string ignored;
      Run(rollback_.get(), ignored);
    }
    if (failedCommits_++ == 0) {
      Log::Error("Prefs: commit to '" + path_ + "' failed: " + error + "; changes kept staged for the next try");
    }
    return false;
  }
  if (clearAll_) committed_.clear();
  for (auto& [key, op] : pending_) {
    if (op) {
      committed_.insert_or_assign(key, std::move(*op));
    } else {
      committed_.erase(key);
    }
  }
  pending_.clear();
  clearAll_ = false;
  if (failedCommits_ > 0) {
    Log::Info("Prefs: commit to '" + path_ + "' succeeded after " + std::to_string(failedCommits_) + " failed tries");
    failedCommits_ = 0;
  }
  return true;
}

const SqlitePreferenceStore::Value* SqlitePreferenceStore::Find(const std::string& key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
  if (clearAll_) return nullptr;
  auto it = committed_.find(key);
  return it == committed_.end() ? nullptr : &it->second;
}

const SqlitePreferenceStore::Value* SqlitePreferenceStore::FindTyped(const std::string& key, PrefType wanted) const {
  const Value* v = Find(key);
  if (!v || static_cast<PrefType>(v->index()) == wanted) return v;
  WarnOnce("type:", key,
           "Prefs: key '" + key + "' holds " + std::string(PrefTypeName(static_cast<PrefType>(v->index()))) +
               ", read as " + std::string(PrefTypeName(wanted)) + "; returning the default");
  return nullptr;
}

void SqlitePreferenceStore::Stage(const std::string& key, Value value) {
  // Rewriting the value already in effect is common (settings saved every frame) and needs no commit.
  if (const Value* current = Find(key); current && SameValue(*current, value)) return;
  pending_.insert_or_assign(key, std::move(value));
}

void SqlitePreferenceStore::WarnOnce(const std::string& tag, const std::string& key, const std::string& line) const {
  if (warned_.insert(tag + key).second) Log::Warning(line);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) { Stage(key, Value(value)); }

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    WarnOnce("nan:", key, "Prefs: SetFloat('" + key + "') ignored a NaN or infinite value; key left as it was");
    return;
  }
  Stage(key, Value(value));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) { Stage(key, Value(value)); }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  if (!Find(key)) return;
  pending_.insert_or_assign(key, std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
  pending_.clear();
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
  return static_cast<PrefType>(v->index());
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  std::set<std::string, std::less<>> keys;
  if (!clearAll_) {
    for (const auto& [key, value] : committed_) keys.insert(key);
  }
  for (const auto& [key, op] : pending_) {
    if (op) {
      keys.insert(key);
    } else {
      keys.erase(key);
    }
  }
  return {keys.begin(), keys.end()};
}

bool SqlitePreferenceStore::HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

}  // namespace engine
