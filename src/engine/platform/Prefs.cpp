// Preference facade: owns the installed store and forwards every call to it.
#include "engine/platform/Prefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace engine {
namespace {

// Keeps the game running without preferences if even an in-memory SQLite database cannot be had.
class DiscardingStore final : public PreferenceStore {
 public:
  void SetInt(const std::string&, int) override {}
  void SetFloat(const std::string&, float) override {}
  void SetString(const std::string&, const std::string&) override {}
  void DeleteKey(const std::string&) override {}
  void DeleteAll() override {}
  bool Commit() override { return true; }
  bool HasKey(const std::string&) const override { return false; }
  int GetInt(const std::string&, int def) const override { return def; }
  float GetFloat(const std::string&, float def) const override { return def; }
  std::string GetString(const std::string&, const std::string& def) const override { return def; }
  std::optional<PrefType> TypeOf(const std::string&) const override { return std::nullopt; }
  std::vector<std::string> Keys() const override { return {}; }
  bool HasPendingChanges() const override { return false; }
};

struct PrefsState {
  std::unique_ptr<PreferenceStore> store;
  /// The save file could not be opened at all: the in-memory store in its place saves nothing.
  bool inPlaceOfFile = false;
  // The store commits (and may log) when the process exits; touching the log first makes it
  // outlive this object, since function statics are destroyed in reverse order of construction.
  PrefsState() { Log::MinLevel(); }
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::unique_ptr<PreferenceStore> OpenMemoryStore() {
  if (auto store = SqlitePreferenceStore::Open(":memory:")) return store;
  Log::Error("Prefs: no in-memory SQLite store available; preferences are discarded this session");
  return std::make_unique<DiscardingStore>();
}

}  // namespace

void Prefs::Install(std::unique_ptr<PreferenceStore> store) {
  PrefsState& s = State();
  if (s.store) s.store->Commit();
  // Release the old store before the new one takes its place, so a file store is closed first.
  s.store.reset();
  s.store = std::move(store);
  s.inPlaceOfFile = false;
}

bool Prefs::InstallFile(const std::filesystem::path& file) {
  if (auto store = SqlitePreferenceStore::Open(file.string())) {
    Install(std::move(store));
    return true;
  }
  Log::Warning("Prefs: using an in-memory store instead of '" + file.string() +
               "'; this session's preferences will not be saved");
  Install(OpenMemoryStore());
  State().inPlaceOfFile = true;
  return false;
}

PreferenceStore& Prefs::Store() {
  PrefsState& s = State();
  if (!s.store) {
    Log::Info("Prefs: no preference store installed; using an in-memory store (nothing is saved)");
    s.store = OpenMemoryStore();
  }
  return *s.store;
}

bool Prefs::IsInstalled() { return State().store != nullptr; }

void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Save() {
  if (PrefsState& s = State(); s.store) s.store->Commit();
}

void Prefs::CommitIfDirty() {
  if (PrefsState& s = State(); s.store && s.store->HasPendingChanges()) s.store->CommitIfDue();
}

bool Prefs::IsSaving() {
  const PrefsState& s = State();
  return !s.inPlaceOfFile && (!s.store || s.store->IsSaving());
}

void Prefs::Shutdown() { Install(nullptr); }

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
int Prefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
float Prefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) { return Store().GetString(key, def); }
std::optional<PrefType> Prefs::TypeOf(const std::string& key) { return Store().TypeOf(key); }
std::vector<std::string> Prefs::Keys() { return Store().Keys(); }
bool Prefs::HasPendingChanges() { return IsInstalled() && State().store->HasPendingChanges(); }

}  // namespace engine
