// Process-wide write-through cache of int, float and text preferences with per-key change listeners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/event/ListenerList.h"
#include "engine/time/DateTime.h"

namespace game {

/// Values read on every change or frame (currency amounts, mine refill times, tool-shop limits) live
/// here so the store is read at most once per key and kind. Writes reach engine::Prefs only once
/// saving is switched on; until then they live in the cache alone. Cached entries are never
/// refreshed from the store. One listener list per key hears writes of all three kinds.
/// Main thread only; listeners run synchronously inside the setter.
class PlayerPrefbsHelper {
 public:
  using Listeners = engine::ListenerList<>;
  /// Supplies the date and time that names the developer export file.
  using NowProvider = std::function<engine::DateTime()>;

  PlayerPrefbsHelper() = delete;

  /// Cached reads: the first read of a key and kind takes the store's value, or `defaultValue` when
  /// the store lacks it, and later reads return that entry whatever default they pass.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  /// Store reads that bypass (and do not fill) the cache.
  static int GetSavedInt(const std::string& key, int defaultValue = 0);
  static float GetSavedFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetSavedString(const std::string& key, const std::string& defaultValue = "");

  /// Caches the value, stages it in the store when saving is on, then calls the key's listeners.
  static void SetInt(const std::string& key, int value);
  /// A NaN or infinite value logs a warning and changes nothing (no listener is called).
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  /// Whether the store (not the cache) holds the key.
  static bool HasKey(const std::string& key);
  /// Deletes the key from the store and the three caches; its listeners stay and are not called.
  static void DeleteKey(const std::string& key);
  /// Empties the three caches; the store and the listeners are untouched.
  static void DeleteAllKey();
  /// Deletes every key of the store and empties the caches and the listener map.
  static void DeleteAllLocalSaveKey();
  /// Stages every cached entry in the store (ints, then texts, then floats), whatever the switch says.
  static void SaveAllData();

  /// Adds `object->method` to the key's listeners unless that pair is already there.
  template <class T>
  static bool RegisterEvent(const std::string& key, T* object, void (T::*method)()) {
    return ListenersFor(key).Add(object, method);
  }
  /// Adds a callback identified by (`owner`, `id`), skipped once a bound owner is gone.
  template <class Owner>
  static bool RegisterEvent(const std::string& key, const Owner* owner, std::uintptr_t id,
                            std::function<void()> callback) {
    return ListenersFor(key).Add(owner, id, std::move(callback));
  }
  /// Removes `object->method` from the key's listeners when present.
  template <class T>
  static bool DeregisterEvent(const std::string& key, T* object, void (T::*method)()) {
    auto list = FindListeners(key);
    return list && list->Remove(object, method);
  }
  template <class Owner>
  static bool DeregisterEvent(const std::string& key, const Owner* owner, std::uintptr_t id) {
    auto list = FindListeners(key);
    return list && list->Remove(owner, id);
  }
  /// Entries in the key's listener list (0 when it has none).
  static std::size_t ListenerCount(const std::string& key);

  /// Writes the stored values of the cached keys to "Tovrenvale-Data<date time>.txt" in the data
  /// folder, replacing a file of that name. Returns its path, or an empty path (one log line) on failure.
  static std::filesystem::path SaveDataInFile();
  /// Replaces the store and the caches with the contents of an export file. The file is read and
  /// checked first: a missing or malformed file logs one line, changes nothing and returns false.
  /// Listeners are kept and every key with listeners is notified afterwards.
  static bool SaveDataToPrefabs(const std::filesystem::path& filePath);

  /// The saving switch: false at start; the data manager switches it on when it is created.
  static bool SaveData();
  static void SetSaveData(bool on);

  /// Replaces the clock that names export files; an empty function restores engine::Clocks::Now.
  static void SetNowProvider(NowProvider provider);

  /// Forgets caches, listeners, the switch and the now-provider, as at process start (tests only).
  static void ResetForTesting();

 private:
  static Listeners& ListenersFor(const std::string& key);
  static std::shared_ptr<Listeners> FindListeners(const std::string& key);
  static void Notify(const std::string& key);
};

}  // namespace game
