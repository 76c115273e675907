// Per-user folder for saves and preferences: --data-dir, else the XDG data home.
#pragma once

#include <filesystem>

namespace engine {

/// Where the game keeps its writable files. Resolved and created on first use, then cached.
class DataFolder {
 public:
  DataFolder() = delete;

  /// Folder in use: the override when set, else $XDG_DATA_HOME/tovrenvale (absolute values only),
  /// else $HOME/.local/share/tovrenvale. Created if missing; when that is impossible logs a warning
  /// and falls back to a folder under the system temp dir. Always absolute.
  static std::filesystem::path Path();
  /// Path()/"prefs.sqlite3", the desktop preference store.
  static std::filesystem::path PrefsFile();
  /// Uses `path` from now on (the --data-dir option); an empty path clears the override.
  static void SetOverride(const std::filesystem::path& path);
  /// Forgets the override and the cached folder so the next Path() resolves from the environment.
  static void ClearOverride();
};

}  // namespace engine
