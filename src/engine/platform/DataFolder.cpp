// Data folder resolution and creation.
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Chooses the data folder once and caches it. Path() returns the cached value or runs Resolve,
// which tries to create the folder named by Candidate and otherwise falls back to the temp
// directory. SetOverride drops the cache, so the next Path() chooses again, while paths already
// handed out still name the old folder.
constexpr const char* kFolderName = "tovrenvale";
constexpr const char* kPrefsFileName = "prefs.sqlite3";

struct DataFolderState {
  std::optional<std::filesystem::path> override;
  std::optional<std::filesystem::path> resolved;
};

DataFolderState& State() {
  static DataFolderState state;
  return state;
}

// Relative values are ignored, as the XDG base directory rules ask.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

// An empty result means there is no candidate. A relative override is resolved against the working
// directory when Path() first needs it, not when it is set: "saves" under /home becomes
// /home/saves.
std::filesystem::path Candidate(const DataFolderState& s) {
  if (s.override) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(*s.override, ec);
    return ec ? *s.override : abs;
  }
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / kFolderName;
  if (auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / kFolderName;
  return {};
}

bool EnsureDirectory(const std::filesystem::path& p, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  // The error code is tested rather than the return value, because create_directories also returns
  // false when the folder already exists.
  if (ec) {
    error = ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(p, ec)) {
    error = "exists but is not a folder";
    return false;
  }
  return true;
}

std::filesystem::path Resolve(const DataFolderState& s) {
  std::filesystem::path wanted = Candidate(s);
  // This text is logged only when `wanted` is empty; otherwise a failing EnsureDirectory
  // overwrites it with its own reason.
  std::string error = "neither XDG_DATA_HOME nor HOME is set to an absolute path";
  if (!wanted.empty() && EnsureDirectory(wanted, error)) {
    Log::Info("Data folder: " + wanted.string());
    return wanted;
  }
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  std::filesystem::path fallback = temp / kFolderName;
  std::string fallbackError;
  // If the subfolder cannot be made either, the temp directory itself is used.
  if (!EnsureDirectory(fallback, fallbackError)) fallback = temp;
  Log::Warning("Data folder: cannot use '" + wanted.string() + "' (" + error + "); using '" + fallback.string() +
               "' instead");
  return fallback;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  DataFolderState& s = State();
  if (!s.resolved) {
    try {
      s.resolved = Resolve(s);
    } catch (const std::exception& e) {  // path conversions may throw on allocation failure
      Log::Error(std::string("Data folder: cannot resolve: ") + e.what());
      // The fallback is cached too, so resolution is not tried again until SetOverride or
      // ClearOverride.
      s.resolved = std::filesystem::path("/tmp");
    }
  }
  return *s.resolved;
}

std::filesystem::path DataFolder::PrefsFile() { return Path() / kPrefsFileName; }

void DataFolder::SetOverride(const std::filesystem::path& path) {
  DataFolderState& s = State();
  if (path.empty()) {
    s.override.reset();
  } else {
    s.override = path;
  }
  s.resolved.reset();
}

void DataFolder::ClearOverride() { SetOverride({}); }

}  // namespace engine
