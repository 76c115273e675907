// Preference cache, its listeners and the developer export and import.
#include "game/foundation/save/PlayerPrefbsHelper.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Clocks.h"

#include "game/foundation/save/SavedValueCheck.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kExportPrefix = "Tovrenvale-Data";
constexpr const char* kExportSuffix = ".txt";
// ':' is replaced afterwards; the date uses '-' so the name holds no path separator.
constexpr const char* kExportTimeFormat = "yyyy-MM-dd HH:mm:ss";
// These names are both written by the export and looked up by the import, so changing one makes
// existing export files lose that member. The error text in ParseExport spells them out again.
constexpr const char* kIntMember = "intPrefab";
constexpr const char* kStringMember = "stringPrefab";
constexpr const char* kFloatMember = "floatPrefab";

// Shared state behind all the static methods. Getters fill the map of their kind on first use;
// setters change it, optionally write through to the store, and then notify listeners of the key.
// The kinds are separate, so one key can sit in several maps at once. Export takes its key list
// from these maps, and import replaces them whole.
struct CacheState {
  std::map<std::string, int, std::less<>> intPrefs;
  std::map<std::string, std::string, std::less<>> stringPrefs;
  std::map<std::string, float, std::less<>> floatPrefs;
  // Shared so a notice in progress keeps its list alive if a listener clears the map.
  std::map<std::string, std::shared_ptr<PlayerPrefbsHelper::Listeners>, std::less<>> onValueChange;
  // While false, setters change only the cache, and SaveAllData is what carries the values to the
  // store.
  bool saveData = false;
  // When empty, CurrentTime falls back to the engine clock.
  PlayerPrefbsHelper::NowProvider now;
};

CacheState& State() {
  static CacheState state;
  return state;
}

engine::DateTime CurrentTime() {
  const CacheState& s = State();
  return s.now ? s.now() : engine::Clocks::Now();
}

// Only ASCII reaches the file: ensure_ascii escapes every other character, which keeps it lossless.
std::string Dump(const Json& json) { return json.dump(-1, ' ', true, Json::error_handler_t::replace); }

// Holding area for an import: values gather here until the whole file has passed its checks, so a
// bad entry near the end can't leave the live caches half replaced.
struct ImportedPrefs {
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, float, std::less<>> floats;
};

// Parses one member's text into a map; false with `error` set when any entry has the wrong kind.
template <class Map, class Convert>
bool ParseMember(const Json& root, const char* member, Map& out, std::string& error, Convert convert) {
  auto it = root.find(member);
  // A missing member is accepted and leaves its map empty, so after the import that kind has no
  // values at all.
  if (it == root.end()) return true;
  if (!it->is_string()) {
    error = std::string("member \"") + member + "\" is not text";
    return false;
  }
  // The member is text that itself contains JSON, hence a second parse. With exceptions turned
  // off, malformed text gives a discarded value, tested next.
  Json inner = Json::parse(it->template get_ref<const std::string&>(), nullptr, false);
  if (inner.is_discarded() || !inner.is_object()) {
    error = std::string("member \"") + member + "\" does not hold a JSON object";
    return false;
  }
  for (auto& [key, value] : inner.items()) {
    // out[key] creates the entry before the conversion is tried. After a failure a default value
    // may remain there, which is harmless because ParseExport then discards the whole result.
    if (!convert(value, out[key])) {
      error = std::string("member \"") + member + "\" has a bad value under \"" + key + "\"";
      return false;
    }
  }
  return true;
}

std::optional<ImportedPrefs> ParseExport(const std::string& text, std::string& error) {
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // At least one known member is required; otherwise any JSON object, even {}, would pass and the
  // import would wipe every preference.
  if (!root.contains(kIntMember) && !root.contains(kStringMember) && !root.contains(kFloatMember)) {
    error = "none of \"intPrefab\", \"stringPrefab\", \"floatPrefab\" is present";
    return std::nullopt;
  }
  ImportedPrefs prefs;
  auto toInt = [](const Json& v, int& out) {
    if (!v.is_number_integer()) return false;
    // Unsigned values are compared before any signed conversion. 18446744073709551615 read as a
    // signed 64-bit number would turn into -1 and slip through the range test below; here it is
    // refused, as is 3000000000.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  };
  auto toFloat = [](const Json& v, float& out) {
    // Whole numbers are accepted too, so 2 is read as 2.0.
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The range is tested as a double because converting a value beyond the float range is
    // undefined. 1e39 is refused, since the largest float is about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
  };
  auto toString = [](const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  };
  if (!ParseMember(root, kIntMember, prefs.ints, error, toInt) ||
      !ParseMember(root, kFloatMember, prefs.floats, error, toFloat) ||
      !ParseMember(root, kStringMember, prefs.strings, error, toString)) {
    return std::nullopt;
  }
  return prefs;
}

}  // namespace

// Serves from the cache and goes to the store only on a miss. Whatever that read returns is
// cached, the default included: if the key is not stored, GetInt("a", 5) followed by GetInt("a",
// 9) gives 5 both times, and SaveAllData would later write that 5. GetFloat and GetString work the
// same way.
int PlayerPrefbsHelper::GetInt(const std::string& key, int defaultValue) {
  auto& cache = State().intPrefs;
  auto it = cache.find(key);
  if (it == cache.end()) {
    // Runs only on a cache miss and before the typed read, with the kind that is about to be
    // requested.
    KeepMistypedValue(key, engine::PrefType::Int);
    it = cache.emplace(key, engine::Prefs::GetInt(key, defaultValue)).first;
  }
  return it->second;
}

float PlayerPrefbsHelper::GetFloat(const std::string& key, float defaultValue) {
  auto& cache = State().floatPrefs;
  auto it = cache.find(key);
  if (it == cache.end()) {
    KeepMistypedValue(key, engine::PrefType::Float);
    it = cache.emplace(key, engine::Prefs::GetFloat(key, defaultValue)).first;
  }
  return it->second;
}

std::string PlayerPrefbsHelper::GetString(const std::string& key, const std::string& defaultValue) {
  auto& cache = State().stringPrefs;
  auto it = cache.find(key);
  if (it == cache.end()) {
    KeepMistypedValue(key, engine::PrefType::String);
    it = cache.emplace(key, engine::Prefs::GetString(key, defaultValue)).first;
  }
  return it->second;
}

// Bypasses the cache in both directions: a value set while saving is off is not seen here, and the
// result is not remembered.
int PlayerPrefbsHelper::GetSavedInt(const std::string& key, int defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue);
}

float PlayerPrefbsHelper::GetSavedFloat(const std::string& key, float defaultValue) {
  return engine::Prefs::GetFloat(key, defaultValue);
}

std::string PlayerPrefbsHelper::GetSavedString(const std::string& key, const std::string& defaultValue) {
  return engine::Prefs::GetString(key, defaultValue);
}

// The listeners run last, so they already see the new value in the cache and, with saving on, in
// the store. They are told even when the value is unchanged, so a listener that sets its own key
// again re-enters this method.
void PlayerPrefbsHelper::SetInt(const std::string& key, int value) {
  State().intPrefs[key] = value;
  if (State().saveData) engine::Prefs::SetInt(key, value);
  Notify(key);
}

void PlayerPrefbsHelper::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity: an export would hold null in its place, and the import refuses
  // null as a float. The early return also skips the listeners.
  if (!std::isfinite(value)) {
    engine::Log::Warning("PlayerPrefbsHelper: refused a non-finite float for \"" + key + "\"; value kept");
    return;
  }
  State().floatPrefs[key] = value;
  if (State().saveData) engine::Prefs::SetFloat(key, value);
  Notify(key);
}

void PlayerPrefbsHelper::SetString(const std::string& key, const std::string& value) {
  State().stringPrefs[key] = value;
  if (State().saveData) engine::Prefs::SetString(key, value);
  Notify(key);
}

// Asks the store only, so a key that was set while saving is off can be readable through GetInt
// and still be reported as absent.
bool PlayerPrefbsHelper::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }

// Removes the key from the store at once, whatever the saving switch says, and from all three
// kinds. Listeners stay registered but are not told.
void PlayerPrefbsHelper::DeleteKey(const std::string& key) {
  CacheState& s = State();
  engine::Prefs::DeleteKey(key);
  s.intPrefs.erase(key);
  s.stringPrefs.erase(key);
  s.floatPrefs.erase(key);
}

// Clears the caches only. The store keeps its values, so the next getter call reads them again,
// while values that were never saved are lost.
void PlayerPrefbsHelper::DeleteAllKey() {
  CacheState& s = State();
  s.intPrefs.clear();
  s.stringPrefs.clear();
  s.floatPrefs.clear();
}

// Besides the stored values and caches, this drops every listener list, without notifying anyone.
// The saving switch and the clock provider stay as set.
void PlayerPrefbsHelper::DeleteAllLocalSaveKey() {
  engine::Prefs::DeleteAll();
  DeleteAllKey();
  State().onValueChange.clear();
}

// Writes every cached value regardless of the saving switch. A key cached under several kinds is
// written once per kind, the float last.
void PlayerPrefbsHelper::SaveAllData() {
  const CacheState& s = State();
  for (const auto& [key, value] : s.intPrefs) engine::Prefs::SetInt(key, value);
  for (const auto& [key, value] : s.stringPrefs) engine::Prefs::SetString(key, value);
  for (const auto& [key, value] : s.floatPrefs) engine::Prefs::SetFloat(key, value);
}

std::size_t PlayerPrefbsHelper::ListenerCount(const std::string& key) {
  // Uses FindListeners rather than ListenersFor so that counting does not add an empty list for
  // the key.
  auto list = FindListeners(key);
  return list ? list->Count() : 0;
}

// Covers only keys that are in the caches, which means keys read or set since the caches were last
// cleared. Returns the path of the written file, or an empty path after any failure; exceptions
// are logged and not passed on.
std::filesystem::path PlayerPrefbsHelper::SaveDataInFile() {
  try {
    std::string name = kExportPrefix + CurrentTime().ToString(kExportTimeFormat) + kExportSuffix;
    // A time of 13:07:09 becomes 13-07-09, because Windows does not allow ':' in file names.
    for (char& c : name)
      if (c == ':') c = '-';

    // The stored values, not the cached ones; keys the store lacks (or holds as another kind) are left out.
    const CacheState& s = State();
    Json ints = Json::object();
    Json strings = Json::object();
    Json floats = Json::object();
    for (const auto& [key, cached] : s.intPrefs)
      if (engine::Prefs::TypeOf(key) == engine::PrefType::Int) ints[key] = engine::Prefs::GetInt(key);
    for (const auto& [key, cached] : s.stringPrefs)
      if (engine::Prefs::TypeOf(key) == engine::PrefType::String) strings[key] = engine::Prefs::GetString(key);
    // The float widens to double exactly and is printed with enough digits to restore it, so the
    // import gets the same float back.
    for (const auto& [key, cached] : s.floatPrefs)
      if (engine::Prefs::TypeOf(key) == engine::PrefType::Float) floats[key] = engine::Prefs::GetFloat(key);

    Json root = Json::object();
    // Each map is dumped to text and stored as a string, so {"a":5} appears in the file as
    // "{\"a\":5}". ParseMember expects this double encoding.
    root[kIntMember] = Dump(ints);
    root[kStringMember] = Dump(strings);
    root[kFloatMember] = Dump(floats);
    const std::string text = Dump(root);

    const std::filesystem::path path = engine::DataFolder::Path() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check because buffered output may be written only now; a full disk might
    // not show up until this point.
    out.close();
    if (!out) {
      engine::Log::Error("PlayerPrefbsHelper: cannot write the export file '" + path.string() + "'");
      return {};
    }
    engine::Log::Info("PlayerPrefbsHelper: exported preferences to '" + path.string() + "'");
    return path;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlayerPrefbsHelper: export failed: ") + e.what());
    return {};
  }
}

// Checks the entire file before changing anything, then replaces the store and caches and
// notifies. Every false return happens before the first change.
bool PlayerPrefbsHelper::SaveDataToPrefabs(const std::filesystem::path& filePath) {
  std::optional<ImportedPrefs> prefs;
  try {
    std::error_code ec;
    // The error_code overload reports trouble without throwing. A directory gives the same message
    // as a missing path.
    if (!std::filesystem::is_regular_file(filePath, ec)) {
      engine::Log::Warning("File Not exist: " + filePath.string());
      return false;
    }
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Catches a file that could not be opened. An empty file gets past this and is refused by
    // ParseExport, because empty text is not JSON.
    if (!in) {
      engine::Log::Error("PlayerPrefbsHelper: cannot read '" + filePath.string() + "'; nothing changed");
      return false;
    }
    const std::string text = buffer.str();
    std::string error;
    prefs = ParseExport(text, error);
    if (!prefs) {
      engine::Log::Error("PlayerPrefbsHelper: cannot import '" + filePath.string() + "': " + error +
                         "; nothing changed");
      return false;
    }
    engine::Log::Info("PlayerPrefbsHelper: importing '" + filePath.string() + "': " + text);
  } catch (const std::exception& e) {
    engine::Log::Error("PlayerPrefbsHelper: cannot import '" + filePath.string() + "': " + e.what() +
                       "; nothing changed");
    return false;
  }

  // Only a checked file gets this far: from here the store and the caches hold exactly its values.
  CacheState& s = State();
  // Wiping first removes stored keys that the file does not mention; SaveAllData then writes the
  // new values even when the saving switch is off.
  engine::Prefs::DeleteAll();
  s.intPrefs = std::move(prefs->ints);
  s.stringPrefs = std::move(prefs->strings);
  s.floatPrefs = std::move(prefs->floats);
  SaveAllData();

  // Every value may have changed, so every key that someone listens to hears about it. The keys are
  // taken first since a listener may register or clear lists while it runs.
  std::vector<std::string> keys;
  keys.reserve(s.onValueChange.size());
  for (const auto& entry : s.onValueChange) keys.push_back(entry.first);
  // Notify looks the key up again, so a list cleared by an earlier listener is simply skipped.
  for (const auto& key : keys) Notify(key);
  return true;
}

bool PlayerPrefbsHelper::SaveData() { return State().saveData; }

void PlayerPrefbsHelper::SetSaveData(bool on) { State().saveData = on; }

void PlayerPrefbsHelper::SetNowProvider(NowProvider provider) { State().now = std::move(provider); }

// Drops caches, listeners, the saving switch and the clock provider. Stored preferences remain.
void PlayerPrefbsHelper::ResetForTesting() { State() = CacheState{}; }

// Creates the list on first request. The map owns it, so the returned reference should not be kept
// across DeleteAllLocalSaveKey or ResetForTesting, which clear the map.
PlayerPrefbsHelper::Listeners& PlayerPrefbsHelper::ListenersFor(const std::string& key) {
  auto& map = State().onValueChange;
  auto it = map.find(key);
  if (it == map.end()) it = map.emplace(key, std::make_shared<Listeners>()).first;
  return *it->second;
}

std::shared_ptr<PlayerPrefbsHelper::Listeners> PlayerPrefbsHelper::FindListeners(const std::string& key) {
  auto& map = State().onValueChange;
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

void PlayerPrefbsHelper::Notify(const std::string& key) {
  // The local shared pointer lasts until Invoke returns. A key without a list is ignored.
  if (auto list = FindListeners(key)) list->Invoke();
}

}  // namespace game
