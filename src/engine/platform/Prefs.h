// Process-wide preference facade the game calls, backed by one installed PreferenceStore.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace engine {

/// Static preference API. The main loop calls CommitIfDirty() at the end of every frame and Save()
/// on pause and quit, so a crash loses at most the frame in progress. Main thread only.
class Prefs {
 public:
  Prefs() = delete;

  /// Replaces the store; the previous one is committed and released. nullptr just releases it.
  static void Install(std::unique_ptr<PreferenceStore> store);
  /// Installs the SQLite store at `file`; when it cannot be opened logs and installs an in-memory
  /// store instead (the session still plays, it just is not saved). Returns whether the file opened.
  static bool InstallFile(const std::filesystem::path& file);
  /// The installed store; installs an in-memory SQLite store (with one info line) when there is none.
  static PreferenceStore& Store();
  /// Whether a store is installed (without installing the in-memory default).
  static bool IsInstalled();

  static void SetInt(const std::string& key, int value);
  /// NaN or infinite values log a warning and store nothing.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Commits staged changes now (pause, quit, after an important event).
  static void Save();
  /// End-of-frame hook: commits only when something is staged; after failed commits it retries
  /// with the store's back-off rather than every frame.
  static void CommitIfDirty();
  /// Whether the session's progress reaches storage: false while the save could only be opened
  /// read-only, could not be opened at all (in-memory store), or its last commit failed.
  static bool IsSaving();
  /// Commits and releases the store; a later call installs the in-memory default again.
  static void Shutdown();

  static bool HasKey(const std::string& key);
  /// `def` when absent or of another type.
  static int GetInt(const std::string& key, int def = 0);
  /// `def` when absent or of another type (int keys are not converted).
  static float GetFloat(const std::string& key, float def = 0.0f);
  /// `def` when absent or of another type.
  static std::string GetString(const std::string& key, const std::string& def = "");
  static std::optional<PrefType> TypeOf(const std::string& key);
  /// Sorted keys, for the developer export.
  static std::vector<std::string> Keys();
  static bool HasPendingChanges();
};

}  // namespace engine
